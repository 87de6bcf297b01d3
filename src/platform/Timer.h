#pragma once

#include "platform/EventDispatcher.h"

#include <memory>

namespace platform {

// Raises "timer" every delay milliseconds, repeatCount times (0: without end), then
// "timerComplete". A timer that has completed fires once more after the full delay when started
// again; stop() and reset() cancel the period under way.
class Timer : public EventDispatcher {
  public:
    explicit Timer(double delay, int repeatCount = 0);
    ~Timer() override;

    void start();
    void stop();
    void reset();
    bool running() const { return mRunning; }
    int currentCount() const { return mCurrentCount; }
    double delay() const { return mDelay; }
    // Changing the delay of a running timer starts its period again.
    void setDelay(double ms);
    int repeatCount() const { return mRepeatCount; }
    void setRepeatCount(int n);

  private:
    // Called by the runtime when the period ends.
    friend class Runtime;
    void fire();

    double mDelay;
    int mRepeatCount;
    int mCurrentCount = 0;
    bool mRunning = false;
    // Cleared by the destructor; fire() keeps a copy across its handlers.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

} // namespace platform
