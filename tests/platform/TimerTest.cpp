/*
 * Checks timers and frame events against a clock that the tests move forward with advance, which
 * lets tick times be compared exactly. A test creates its runtime before its timers and sprites,
 * so these are destroyed first, while the runtime still exists. Handlers record the runtime's time
 * or count calls, and the expectations read those records after each advance.
 */
#include "platform/Timer.h"
#include "headless/HeadlessRuntime.h"
#include "platform/Sprite.h"
#include "platform/TimerEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

TEST(Timer, RepeatsAndCompletes) {
    testsupport::HeadlessRuntime rt;
    Timer t(100, 3);
    std::vector<double> ticks;
    int completes = 0;
    t.addEventListener(TimerEvent::TIMER, [&](Event&) { ticks.push_back(rt.runtime().now()); });
    t.addEventListener(TimerEvent::TIMER_COMPLETE, [&](Event&) { ++completes; });
    t.start();
    rt.advance(1000);
    // The third tick at 300 uses up the repeat count, so the remaining 700 ms add nothing.
    EXPECT_EQ(ticks, (std::vector<double>{100, 200, 300}));
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.running());
    EXPECT_EQ(t.currentCount(), 3);
}

TEST(Timer, EndlessWhenRepeatCountIsZero) {
    testsupport::HeadlessRuntime rt;
    Timer t(50);
    int ticks = 0;
    t.addEventListener(TimerEvent::TIMER, [&](Event&) { ++ticks; });
    t.start();
    rt.advance(1000);
    // 1000 / 50 = 20, so the tick due exactly at the end of the advance is included.
    EXPECT_EQ(ticks, 20);
    EXPECT_TRUE(t.running());
    t.stop();
    rt.advance(1000);
    EXPECT_EQ(ticks, 20);
}

TEST(Timer, FiredOneShotRearmsOnStart) {
    testsupport::HeadlessRuntime rt;
    Timer t(2000, 1);
    std::vector<double> fired;
    t.addEventListener(TimerEvent::TIMER, [&](Event&) { fired.push_back(rt.runtime().now()); });
    t.start();
    rt.advance(2500);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_FALSE(t.running());
    t.start(); // at 2500: once more after the full delay
    // Stops at 4499, one millisecond before the second shot is due at 2500 + 2000 = 4500.
    rt.advance(1999);
    EXPECT_EQ(fired.size(), 1u);
    rt.advance(1);
    EXPECT_EQ(fired, (std::vector<double>{2000, 4500}));
}

TEST(Timer, ResetThenStartRestartsFullPeriod) {
    testsupport::HeadlessRuntime rt;
    Timer t(1000, 1);
    std::vector<double> fired;
    t.addEventListener(TimerEvent::TIMER, [&](Event&) { fired.push_back(rt.runtime().now()); });
    t.start();
    rt.advance(700);
    t.reset();
    EXPECT_EQ(t.currentCount(), 0);
    t.start();
    // The restart at 700 makes the timer due at 1700, and this reaches 1699. Had the 700 ms
    // already elapsed been kept, it would have fired at 1000.
    rt.advance(999);
    EXPECT_TRUE(fired.empty());
    rt.advance(1);
    EXPECT_EQ(fired, (std::vector<double>{1700}));
}

TEST(Timer, InterleavesWithFramesInTimeOrder) {
    testsupport::HeadlessRuntime rt;
    std::vector<std::string> log;
    auto ticker = std::make_shared<Sprite>();
    ticker->addEventListener(Event::ENTER_FRAME, [&](Event&) {
        // int() cuts the fraction off, so the frame at 16.7 ms is logged as 16.
        log.push_back("frame@" + std::to_string(int(rt.runtime().now())));
    });
    Timer t(25, 1);
    t.addEventListener(TimerEvent::TIMER,
                       [&](Event&) { log.push_back("timer@" + std::to_string(int(rt.runtime().now()))); });
    t.start();
    rt.advance(40);
    // Frames at 0, 16.7, 33.3 ms; the timer at 25 between the second and third.
    EXPECT_EQ(log, (std::vector<std::string>{"frame@0", "frame@16", "timer@25", "frame@33"}));
}

TEST(Timer, HandlersMayStopAndDestroyTimers) {
    testsupport::HeadlessRuntime rt;
    auto a = std::make_unique<Timer>(10);
    auto b = std::make_unique<Timer>(10);
    int bTicks = 0;
    // This resets the unique_ptr and so destroys the timer; it is not Timer::reset(). Both timers
    // are due at 10 ms and a was started first, so b is gone before its own tick.
    a->addEventListener(TimerEvent::TIMER, [&](Event&) { b.reset(); });
    b->addEventListener(TimerEvent::TIMER, [&](Event&) { ++bTicks; });
    a->start();
    b->start();
    rt.advance(100);
    EXPECT_EQ(bTicks, 0);
}

// An effect that drops its own timer from the timer's handler: nothing of the timer may be touched
// afterwards (ASan reports it), and a timer destroyed on its last tick reports no completion.
TEST(Timer, HandlerMayDropTheLastOwnerOfItsTimer) {
    // With 3 repeats the drop falls on the last tick, where a completion would follow; with 0 it
    // falls in the middle of an endless run.
    for (int repeatCount : {3, 0}) {
        SCOPED_TRACE(repeatCount);
        testsupport::HeadlessRuntime rt;
        auto timer = std::make_shared<Timer>(10, repeatCount);
        int ticks = 0, completes = 0;
        // The handler captures the shared_ptr by reference. A copy would be a second owner, and
        // the reset below would not destroy the timer.
        timer->addEventListener(TimerEvent::TIMER, [&](Event&) {
            if (++ticks == 3)
                timer.reset();
        });
        timer->addEventListener(TimerEvent::TIMER_COMPLETE, [&](Event&) { ++completes; });
        timer->start();
        rt.advance(100);
        EXPECT_EQ(timer, nullptr);
        EXPECT_EQ(ticks, 3);
        EXPECT_EQ(completes, 0);
    }
}

TEST(Timer, EnterFrameStopsWhenListenerGoes) {
    testsupport::HeadlessRuntime rt;
    int frames = 0;
    {
        auto s = std::make_shared<Sprite>();
        s->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++frames; });
        rt.advance(100);
        // Frames fall at about 0, 16.7, 33.3, 50, 66.7 and 83.3 ms, which makes six.
        EXPECT_EQ(frames, 6);
    }
    // The sprite died at the end of the block and its listener with it, so the clock moves on to
    // 200 without another count.
    rt.advance(100);
    EXPECT_EQ(frames, 6);
    EXPECT_EQ(getTimer(), 200);
}
