#include "platform/internal/ThreadCheck.h" // the checks themselves are under test
#include "headless/HeadlessRuntime.h"
#include "platform/EventDispatcher.h"
#include "platform/MessageChannel.h"
#include "platform/Sprite.h"
#include "platform/Timer.h"
#include "platform/Worker.h"
#include "platform/WorkerDomain.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

using namespace platform;

namespace {
void onOtherThread(const std::function<void()>& work) {
    std::thread t(work);
    t.join();
}
} // namespace

#if PLATFORM_THREAD_CHECKS

// Display objects, events and timers belong to the thread that made the runtime; touching them from
// another thread stops the program and names the call.
TEST(ThreadCheckDeathTest, MainThreadObjectsUsedFromAnotherThreadAbort) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* call;
        std::function<void(Sprite&, Timer&)> use;
    };
    const Case cases[] = {
        {"EventDispatcher::addEventListener",
         [](Sprite& s, Timer&) { s.addEventListener("x", [](Event&) {}); }},
        {"EventDispatcher::dispatchEvent",
         [](Sprite& s, Timer&) {
             Event e("x");
             s.dispatchEvent(e);
         }},
        {"DisplayObject change", [](Sprite& s, Timer&) { s.setX(10); }},
        {"Timer::start", [](Sprite&, Timer& t) { t.start(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_DEATH(
            {
                testsupport::HeadlessRuntime rt;
                auto sprite = std::make_shared<Sprite>();
                sprite->addEventListener("x", [](Event&) {});
                Timer timer(10);
                onOtherThread([&] { c.use(*sprite, timer); });
            },
            c.call);
    }
}

// A channel's listeners belong to its receiver: the main thread may not listen on a channel that a
// running worker receives.
TEST(ThreadCheckDeathTest, ChannelListenersBelongToTheReceivingThread) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    static std::atomic<bool> started{false};
    WorkerDomain::registerEntry("idle", [] { started = true; });
    EXPECT_DEATH(
        {
            testsupport::HeadlessRuntime rt;
            auto worker = WorkerDomain::current().createWorker(ByteArray{'i', 'd', 'l', 'e'});
            auto toWorker = Worker::current()->createMessageChannel(worker);
            worker->start();
            while (!started)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            toWorker->addEventListener(Event::CHANNEL_MESSAGE, [](Event&) {});
        },
        "EventDispatcher::addEventListener");
}

#endif

// The main thread is whichever made the runtime; without a runtime nothing is shared and nothing is
// checked, so plain objects may be used on any thread.
TEST(ThreadCheck, MainThreadIsTheRuntimesThread) {
    int calls = 0;
    onOtherThread([&] {
        EventDispatcher d;
        d.addEventListener("x", [&](Event&) { ++calls; });
        Event e("x");
        d.dispatchEvent(e);
    });
    EXPECT_EQ(calls, 1);

    testsupport::HeadlessRuntime rt;
    EXPECT_TRUE(threadcheck::onMainThread());
    bool otherIsMain = true;
    onOtherThread([&] { otherIsMain = threadcheck::onMainThread(); });
    EXPECT_FALSE(otherIsMain);
}
