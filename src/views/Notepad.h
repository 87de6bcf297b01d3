#pragma once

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

class AssetClass;
class Main;

// The scratch pad of the game screen: a coloured sheet to work a task out on in white ink. Nothing on
// it is stored or recognised.
class Notepad : public platform::Sprite {
  public:
    // The packaged button images of the notepad and the reset buttons.
    static const AssetClass& ImgBtnShowNotepad();
    static const AssetClass& ImgBtnHideNotepad();
    static const AssetClass& ImgBtnHideNotepadTop();
    static const AssetClass& ImgBtnResetNotepad();
    static const AssetClass& ImgBtnResetNotepadTop();

    explicit Notepad(Main* app);
    ~Notepad() override;

    void resetBoard();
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
    unsigned mBrushRadius = 5;
    unsigned mBrushSize = 11;
    unsigned mBrushVectorLength = 121;
    unsigned mNumOfBrushes = 5;
    unsigned mCurrentBrush = 0;
    bool mSomethingPainted = false;
    std::shared_ptr<platform::Bitmap> mImgBg;
    std::shared_ptr<platform::BitmapData> mImgBoardBitmapData;
    std::shared_ptr<platform::Bitmap> mImgBoard;
    platform::Rectangle mBoardResetRectangle;
    Main* mApp;
    platform::Rectangle mBoardRect{0, 0, 11, 11};
    std::vector<std::uint32_t> mBoardVector;
    std::vector<std::vector<std::uint32_t>> mBrushes;
    double mLastX = NAN;
    double mLastY = NAN;

  private:
    void setListeners(bool add);
    bool mListening = false;
};
