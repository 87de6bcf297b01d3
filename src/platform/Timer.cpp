#include "platform/Timer.h"

#include "platform/Runtime.h"
#include "platform/TimerEvent.h"
#include "platform/internal/ThreadCheck.h"

#include <algorithm>

namespace platform {

Timer::Timer(double delay, int repeatCount)
    : mDelay(std::max(0.0, delay)), mRepeatCount(std::max(0, repeatCount)) {}

Timer::~Timer() {
    PLATFORM_CHECK_MAIN_THREAD("Timer::~Timer");
    *mAlive = false;
    if (auto* rt = Runtime::current())
        rt->unscheduleTimer(this);
}

void Timer::start() {
    PLATFORM_CHECK_MAIN_THREAD("Timer::start");
    if (mRunning)
        return;
    mRunning = true;
    Runtime::get().scheduleTimer(this, Runtime::get().now() + mDelay);
}

void Timer::stop() {
    PLATFORM_CHECK_MAIN_THREAD("Timer::stop");
    if (!mRunning)
        return;
    mRunning = false;
    if (auto* rt = Runtime::current())
        rt->unscheduleTimer(this);
}

void Timer::reset() {
    stop();
    mCurrentCount = 0;
}

void Timer::setDelay(double ms) {
    PLATFORM_CHECK_MAIN_THREAD("Timer::setDelay");
    mDelay = std::max(0.0, ms);
    if (mRunning) {
        Runtime::get().unscheduleTimer(this);
        Runtime::get().scheduleTimer(this, Runtime::get().now() + mDelay);
    }
}

void Timer::setRepeatCount(int n) {
    PLATFORM_CHECK_MAIN_THREAD("Timer::setRepeatCount");
    mRepeatCount = std::max(0, n);
    if (mRunning && mRepeatCount > 0 && mCurrentCount >= mRepeatCount)
        stop();
}

void Timer::fire() {
    PLATFORM_CHECK_MAIN_THREAD("Timer::fire");
    if (!mRunning)
        return;
    ++mCurrentCount;
    bool done = mRepeatCount > 0 && mCurrentCount >= mRepeatCount;
    if (done) {
        mRunning = false;
    } else {
        Runtime::get().scheduleTimer(this, Runtime::get().now() + mDelay);
    }
    // A handler may destroy the timer (an effect removing itself on its last tick): after the
    // dispatch, members are read only if it is still alive.
    std::shared_ptr<bool> alive = mAlive;
    TimerEvent tick(TimerEvent::TIMER);
    dispatchEvent(tick);
    if (!*alive)
        return;
    // A handler may have restarted or stopped the timer; completion is reported only if it is still done.
    if (done && !mRunning) {
        TimerEvent complete(TimerEvent::TIMER_COMPLETE);
        dispatchEvent(complete);
    }
}

} // namespace platform
