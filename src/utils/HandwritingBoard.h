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
class Timer;
class TimerEvent;
} // namespace platform

class AreaStore;
class IBoardHost;
class Main;

// A surface written on with a finger: ink is stamped with soft, slightly noisy round brushes into a
// transparent bitmap, the pointer points go to the board's stroke store, and the store's areas are sent
// to the recogniser at the end of every stroke it accepts. While no stroke is under way a timer
// re-stamps a fixed patch every 500 ms. Board and FractionBoard add their own store.
class HandwritingBoard : public platform::Sprite {
  public:
    static constexpr int BOARD_WIDTH = 1480;
    static constexpr int BOARD_HEIGHT = 1000;

    // gameView must not be null; app may be.
    HandwritingBoard(Main* app, IBoardHost* gameView);
    ~HandwritingBoard() override;

    void setKeepAliveCoordiantes(double x, double y);
    void resetBoard();
    void resetPartial(const platform::Rectangle& resetArea);
    void prepareBrush();
    std::uint32_t getRandomColor(double radiusX, double radiusY, double radiusSquare);
    void enablePainting();
    // Also drops a stroke cut off by it, so the next stroke starts clean.
    void disablePainting();
    void startPaint(platform::MouseEvent& event);
    void directPaint(double x, double y);
    void stopPaint(platform::MouseEvent& event);
    void painOnMove(platform::MouseEvent& event);
    void directPaintKeepAlive();
    void activateKeepAlive();
    void deactivateKeepAlive();
    void onKeepAlive(platform::TimerEvent& event);

    std::uint32_t mBoardResetColor = 0;
    bool mPaintModeActive = false;
    unsigned mBrushRadius = 7;
    unsigned mBrushSize = 15;
    unsigned mBrushVectorLength = 225;
    unsigned mNumOfBrushes = 7;
    unsigned mCurrentBrush = 0;
    std::shared_ptr<platform::Bitmap> mImgBoard;
    std::shared_ptr<platform::BitmapData> mImgBoardBitmapData;
    platform::Rectangle mBoardResetRectangle{0, 0, BOARD_WIDTH, BOARD_HEIGHT};
    std::unique_ptr<platform::Timer> mKeepAliveTimer;
    Main* mApp;
    platform::Rectangle mBoardRect{0, 0, 15, 15};
    std::vector<std::uint32_t> mBoardVector;
    std::vector<std::vector<std::uint32_t>> mBrushes;
    IBoardHost* mGameView;
    double mKeepAliveX = NAN;
    double mKeepAliveY = NAN;
    double mLastX = NAN;
    double mLastY = NAN;
    // The ink colour, taken once when the brushes are made.
    std::uint32_t mInkColor = 0;

  protected:
    virtual AreaStore& store() = 0;
    // A stroke began; a point of it was painted (after the store has it).
    virtual void strokeStarted() {}
    virtual void pointPainted(double) {}

  private:
    void setListeners(bool add);
    bool mListening = false;
};
