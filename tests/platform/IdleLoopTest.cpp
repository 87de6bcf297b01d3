// The main loop with the real clock: a still screen costs nothing until something is due.

#include "platform/Runtime.h"
#include "platform/SdlBackend.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"
#include "platform/Timer.h"
#include "platform/TimerEvent.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <thread>
#include <utility>

using namespace platform;

namespace {

// A window whose clock moves only while the loop waits; it records every wait.
class SleepRecorder : public Backend {
  public:
    int pixelWidth() const override { return 100; }
    int pixelHeight() const override { return 100; }
    void pollInput(std::vector<InputEvent>& out) override {
        if (quitOnNextPoll)
            out.push_back({InputEvent::Kind::Quit});
    }
    void present(const std::uint32_t*, int, int, int, const std::vector<Area>& changed) override {
        ++presented;
        lastPresented = changed;
    }
    void waitForInput(double timeoutMs) override {
        waits.push_back(timeoutMs);
        // Without a deadline only input ends the wait: here, the window being closed after a while.
        if (std::isinf(timeoutMs)) {
            clock += 60000;
            quitOnNextPoll = true;
        } else {
            clock += timeoutMs;
        }
    }
    void waitForWork(double timeoutMs) override {
        waits.push_back(timeoutMs);
        clock += timeoutMs;
    }
    void wake() override {}
    double realTimeMs() const override { return clock; }

    double clock = 0;
    std::vector<double> waits;
    int presented = 0;
    std::vector<Area> lastPresented;
    bool quitOnNextPoll = false;
};

TEST(IdleLoop, StillScreenSleepsUntilTheNextTimerOrInput) {
    auto backend = std::make_unique<SleepRecorder>();
    SleepRecorder& window = *backend;
    Runtime rt(std::move(backend), Runtime::Clock::Real);
    auto box = std::make_shared<Sprite>();
    box->graphics().beginFill(0xFF0000);
    box->graphics().drawRect(0, 0, 10, 10);
    rt.stage().addChild(box);

    // A timer in 1.5 s moves the box; then nothing is due at all.
    Timer timer(1500, 1);
    int fired = 0;
    timer.addEventListener(TimerEvent::TIMER, [&](Event&) {
        ++fired;
        box->setX(20);
    });
    timer.start();
    EXPECT_EQ(rt.run(), 0);

    EXPECT_EQ(fired, 1);
    EXPECT_EQ(window.presented, 2) << "the first frame and the one after the timer";
    // Sleeps: once until the timer, once until input; never frame by frame.
    ASSERT_GE(window.waits.size(), 2u);
    EXPECT_LE(window.waits.size(), 4u);
    EXPECT_NEAR(window.waits.front(), 1500, 17);
    EXPECT_TRUE(std::isinf(window.waits.back()));
    EXPECT_LT(rt.frameCount(), 6u);
}

TEST(IdleLoop, AnEmptyStageStillShowsOneWholeFirstFrame) {
    // The frame's pixels exist before anything is drawn; that is no frame shown yet.
    auto backend = std::make_unique<SleepRecorder>();
    SleepRecorder& window = *backend;
    Runtime rt(std::move(backend), Runtime::Clock::Real);
    EXPECT_EQ(rt.run(), 0);
    EXPECT_EQ(window.presented, 1);
    EXPECT_EQ(window.lastPresented, (std::vector<Backend::Area>{{0, 0, 100, 100}}));
    EXPECT_LE(rt.frameCount(), 3u);
}

TEST(IdleLoop, FrameListenersStillGetEveryFrame) {
    auto backend = std::make_unique<SleepRecorder>();
    SleepRecorder& window = *backend;
    Runtime rt(std::move(backend), Runtime::Clock::Real);
    auto ticker = std::make_shared<Sprite>();
    int frames = 0;
    ticker->addEventListener(Event::ENTER_FRAME, [&](Event&) {
        if (++frames == 30)
            rt.quit();
    });
    rt.stage().addChild(ticker);
    rt.run();
    EXPECT_EQ(frames, 30);
    for (double w : window.waits)
        EXPECT_LE(w, 1000.0 / 60 + 0.01);
}

// A pointer that keeps moving over a still screen: input is always queued, so a wait for input returns
// at once. The window is closed after 30 frames.
class MovingPointer : public SleepRecorder {
  public:
    void pollInput(std::vector<InputEvent>& out) override {
        if (++polls == 30)
            out.push_back({InputEvent::Kind::Quit});
        out.push_back({InputEvent::Kind::PointerMove, double(polls % 50), 10});
    }
    void waitForInput(double timeoutMs) override {
        waits.push_back(timeoutMs);
        clock += 0.01;
    }
    int polls = 0;
};

TEST(IdleLoop, MovingPointerBetweenFramesDoesNotSpin) {
    auto backend = std::make_unique<MovingPointer>();
    MovingPointer& window = *backend;
    Runtime rt(std::move(backend), Runtime::Clock::Real);
    auto box = std::make_shared<Sprite>();
    box->graphics().beginFill(0xFF0000);
    box->graphics().drawRect(0, 0, 10, 10);
    rt.stage().addChild(box);
    rt.run();
    EXPECT_EQ(window.polls, 30);
    EXPECT_LE(window.waits.size(), 3u * 30) << "the loop sleeps until the next frame, not until input";
    EXPECT_NEAR(rt.now(), 29 * 1000.0 / 60, 20);
}

// A worker's reply lands 2 ms into the first wait between two frames.
class ReplyBetweenFrames : public SleepRecorder {
  public:
    void waitForWork(double timeoutMs) override {
        if (reply) {
            waits.push_back(timeoutMs);
            clock += 2;
            Runtime::get().post(std::exchange(reply, nullptr));
            return;
        }
        SleepRecorder::waitForWork(timeoutMs);
    }
    std::function<void()> reply;
};

TEST(IdleLoop, PostedTaskBetweenFramesIsDrawnWhenItArrives) {
    auto backend = std::make_unique<ReplyBetweenFrames>();
    ReplyBetweenFrames& window = *backend;
    Runtime rt(std::move(backend), Runtime::Clock::Real);
    auto ticker = std::make_shared<Sprite>();
    ticker->addEventListener(Event::ENTER_FRAME, [](Event&) {});
    rt.stage().addChild(ticker);
    auto box = std::make_shared<Sprite>();
    rt.stage().addChild(box);
    std::uint64_t framesAtReply = 0;
    int presentedAtSecondFrame = 0;
    window.reply = [&] {
        framesAtReply = rt.frameCount();
        box->graphics().beginFill(0xFF0000);
        box->graphics().drawRect(0, 0, 10, 10);
    };
    ticker->addEventListener(Event::ENTER_FRAME, [&](Event&) {
        if (rt.frameCount() == 2) {
            presentedAtSecondFrame = window.presented;
            rt.quit();
        }
    });
    rt.run();
    EXPECT_EQ(framesAtReply, 1u);
    EXPECT_EQ(presentedAtSecondFrame, 2) << "the first frame, then the reply's without waiting for a frame";
    EXPECT_NEAR(rt.now(), 1000.0 / 60, 1);
}

TEST(IdleLoop, OffscreenWindowWakesForPostedTasksAndTimers) {
    // Real time: a worker's task posted while the loop sleeps without any deadline ends the sleep.
    Runtime rt(std::make_unique<SdlBackend>("idle", 64, 48), Runtime::Clock::Real);
    auto start = std::chrono::steady_clock::now();
    bool timerFired = false;
    rt.callLater(30, [&] { timerFired = true; });
    std::thread worker([&rt] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        rt.post([&rt] { rt.quit(7); });
    });
    int code = rt.run();
    worker.join();
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(code, 7);
    EXPECT_TRUE(timerFired);
    // The loop's own fallback wake is a second away: well before it, the post was seen.
    EXPECT_LT(ms, 900);
}

} // namespace
