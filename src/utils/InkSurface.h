#pragma once

#include "platform/ListenerScope.h"
#include "platform/Rectangle.h"
#include "platform/Sprite.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Bitmap;
class BitmapData;
class MouseEvent;
} // namespace platform

class Main;

// A surface written on with a finger: ink is stamped with soft, slightly noisy round brushes into a
// transparent bitmap, every few pixels along the stroke so a fast one stays unbroken. The handwriting
// boards and the notepad are such surfaces; each adds what it does with a stroke through the hooks.
class InkSurface : public platform::Sprite {
  public:
    ~InkSurface() override;

    void prepareBrush();
    std::uint32_t getRandomColor(double radiusX, double radiusY, double radiusSquare);
    void enablePainting();
    void disablePainting();
    void startPaint(platform::MouseEvent& event);
    void directPaint(double x, double y);
    void stopPaint(platform::MouseEvent& event);
    void painOnMove(platform::MouseEvent& event);

    std::uint32_t mBoardResetColor = 0;
    bool mPaintModeActive = false;
    unsigned mBrushRadius;
    unsigned mBrushSize = 0;
    unsigned mBrushVectorLength = 0;
    unsigned mNumOfBrushes;
    unsigned mCurrentBrush = 0;
    std::shared_ptr<platform::Bitmap> mImgBoard;
    std::shared_ptr<platform::BitmapData> mImgBoardBitmapData;
    platform::Rectangle mBoardResetRectangle;
    Main* mApp;
    platform::Rectangle mBoardRect;
    std::vector<std::uint32_t> mBoardVector;
    std::vector<std::vector<std::uint32_t>> mBrushes;
    double mLastX = NAN;
    double mLastY = NAN;
    // The ink colour, taken once when the brushes are made.
    std::uint32_t mInkColor;

  protected:
    // Makes the ink bitmap, the size of area (whole pixels), adds it as the only child so far, and
    // prepares the brushes. Stamps along a stroke are strokeStep pixels apart on the longer axis.
    InkSurface(Main* app, const platform::Rectangle& area, unsigned brushRadius, unsigned numOfBrushes,
               std::uint32_t inkColor, double strokeStep);

    // A stroke began at (mLastX, mLastY); a move of it to (x, y) was painted; it ended; disablePainting
    // cut it off before its end.
    virtual void onStrokeStart() {}
    virtual void onStrokeMove(double, double) {}
    virtual void onStrokeEnd() {}
    virtual void onStrokeCutOff() {}

  private:
    void setListeners(bool add);
    platform::ListenerScope mListeners;
    double mStrokeStep;
};
