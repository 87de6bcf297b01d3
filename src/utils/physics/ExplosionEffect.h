#pragma once

#include "platform/Sprite.h"

#include <functional>
#include <memory>

namespace platform {
class Timer;
class TimerEvent;
} // namespace platform

// A short animation where something was hit, run by its own 17 ms timer: it animates on every tick but the
// last, and on the last it removes itself from the world sprite its creator added it to, then makes its
// call-back, if it has one. The call-back is skipped when the world has been stopped since the effect was
// made (its run number moved on): a stopped game is not called back into.
class ExplosionEffect : public platform::Sprite {
  public:
    ~ExplosionEffect() override;

    void onExplosionTimer(platform::TimerEvent& event);

    // Ticks handled so far.
    int mCounter = 0;

  protected:
    // ticks: the timer's repeat count, the last tick included. worldRun: the world's run number, read now and
    // again before the call-back; null without a call-back.
    ExplosionEffect(int ticks, const unsigned* worldRun = nullptr, std::function<void()> whenDone = {});

    // Places the effect in its world's coordinates and starts the timer.
    void start(double x, double y);
    // One tick of the animation, mCounter already raised.
    virtual void animate() = 0;

    std::unique_ptr<platform::Timer> mExplosionTimer;

  private:
    const int mTicks;
    const unsigned* mWorldRun;
    const unsigned mRun;
    std::function<void()> mWhenDone;
};
