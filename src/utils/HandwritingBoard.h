#pragma once

#include "platform/Rectangle.h"
#include "utils/InkSurface.h"

#include <cmath>
#include <memory>

namespace platform {
class Timer;
class TimerEvent;
} // namespace platform

class AreaStore;
class IBoardHost;

// A surface the child writes an answer on: the pointer points go to the board's stroke store, and the
// store's areas are sent to the recogniser at the end of every stroke it accepts. While no stroke is
// under way a timer re-stamps a fixed patch every 500 ms. Board and FractionBoard add their own store,
// beneath the ink so the highlight boxes lie under it.
class HandwritingBoard : public InkSurface {
  public:
    static constexpr int BOARD_WIDTH = 1480;
    static constexpr int BOARD_HEIGHT = 1000;

    // gameView must not be null; app may be.
    HandwritingBoard(Main* app, IBoardHost* gameView);
    ~HandwritingBoard() override;

    void setKeepAliveCoordiantes(double x, double y);
    void resetBoard();
    void resetPartial(const platform::Rectangle& resetArea);
    void directPaintKeepAlive();
    void activateKeepAlive();
    void deactivateKeepAlive();
    void onKeepAlive(platform::TimerEvent& event);

    std::unique_ptr<platform::Timer> mKeepAliveTimer;
    IBoardHost* mGameView;
    double mKeepAliveX = NAN;
    double mKeepAliveY = NAN;

  protected:
    virtual AreaStore& store() = 0;
    // A stroke began; a point of it was painted (after the store has it).
    virtual void strokeStarted() {}
    virtual void pointPainted(double) {}

  private:
    void onStrokeStart() final;
    void onStrokeMove(double x, double y) final;
    void onStrokeEnd() final;
    // Also drops the stroke from the store, so the next stroke starts clean.
    void onStrokeCutOff() final;
};
