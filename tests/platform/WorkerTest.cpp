/*
 * Exercises workers and message channels, mainly through an echo worker: the main thread sends
 * requests on one channel, the worker's thread answers on another, and the replies reach the main
 * thread's listener as the runtime advances. startEcho publishes both channels and the main
 * thread's id as shared properties, which the Echo constructor looks up by name, so they have to
 * be set before the worker starts. Each test ends by shutting down the worker domain while the
 * fixture's runtime is still alive.
 */
#include "platform/Worker.h"
#include "headless/HeadlessRuntime.h"
#include "platform/HeadlessBackend.h"
#include "platform/MessageChannel.h"
#include "platform/Runtime.h"
#include "platform/WorkerDomain.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace platform;

namespace {

using Request = std::vector<double>;
using Channel = std::shared_ptr<MessageChannel>;

// Copies by length and not up to a terminator, so control characters and an empty name pass
// through unchanged.
ByteArray bytesOf(const std::string& text) {
    return ByteArray(text.begin(), text.end());
}

// Written on the worker's thread and read on the main thread, hence atomic. It is global because
// it has to outlive the Echo whose end it records.
std::atomic<std::thread::id> gEchoDestroyedOn;

// Answers every request with a copy of it plus one marker: whether it ran on the main thread.
class Echo {
  public:
    // Each any_cast needs the exact type that startEcho stored and throws if the property is
    // absent or of another type. The listener is added last, when the members that onMessage uses
    // are already set.
    Echo()
        : mIn(std::any_cast<Channel>(Worker::current()->getSharedProperty("mainToWorker"))),
          mOut(std::any_cast<Channel>(Worker::current()->getSharedProperty("workerToMain"))),
          mMainThread(std::any_cast<std::thread::id>(Worker::current()->getSharedProperty("mainThread"))) {
        mIn->addEventListener(Event::CHANNEL_MESSAGE, this, &Echo::onMessage);
    }
    ~Echo() {
        // Takes the same object and method as the registration, so the channel, which others may
        // still hold, keeps no pointer to a destroyed Echo.
        mIn->removeEventListener(Event::CHANNEL_MESSAGE, this, &Echo::onMessage);
        gEchoDestroyedOn = std::this_thread::get_id();
    }

    void onMessage(Event&) {
        // Takes one message per event. If none of the right type is there, the reply starts with
        // -1 in place of the request.
        Request reply = mIn->receive<Request>().value_or(Request{-1});
        // On the worker's thread the request {7, 0.5} comes back as {7, 0.5, 0}; a final 1 would
        // mean the main thread had handled it.
        reply.push_back(std::this_thread::get_id() == mMainThread ? 1 : 0);
        mOut->send(reply);
    }

  private:
    Channel mIn, mOut;
    std::thread::id mMainThread;
};

// The initialiser runs with the program's other statics, so "echo" is registered before a test
// asks for it.
const bool gRegistered = [] {
    WorkerDomain::registerEntry("echo", [] { return std::make_shared<Echo>(); });
    return true;
}();

class WorkerTest : public testing::Test {
  protected:
    WorkerTest() { rt.advance(100); }
    // Workers end before the runtime they report to.
    void TearDown() override { WorkerDomain::shutdown(); }

    bool advanceUntil(const std::function<bool()>& done) { return headless.advanceUntil(done); }

    // The recogniser's set-up: reply channel created on the worker for the main thread, request channel
    // the other way, both published before start.
    std::shared_ptr<Worker> startEcho(Channel& toWorker, Channel& toMain) {
        // The name ends in a newline although the entry is registered as "echo", so the lookup has
        // to accept the extra character.
        auto worker = WorkerDomain::current().createWorker(bytesOf("echo\n"));
        if (!worker)
            return nullptr;
        // The worker that creates a channel is its sender, and the argument is its receiver.
        toMain = worker->createMessageChannel(Worker::current());
        toWorker = Worker::current()->createMessageChannel(worker);
        worker->setSharedProperty("workerToMain", toMain);
        worker->setSharedProperty("mainToWorker", toWorker);
        worker->setSharedProperty("mainThread", std::this_thread::get_id());
        return worker;
    }

    // Must stay declared before rt, which binds to the runtime inside it. Members are built in
    // this order, and before the constructor body advances the clock.
    testsupport::HeadlessRuntime headless;
    Runtime& rt = headless.runtime();
};

TEST_F(WorkerTest, EchoAnswersABurstInOrderOnTheRightThreads) {
    Channel toWorker, toMain;
    auto worker = startEcho(toWorker, toMain);
    ASSERT_NE(worker, nullptr);
    EXPECT_FALSE(worker->isPrimordial());
    EXPECT_TRUE(Worker::current()->isPrimordial());

    const auto mainThread = std::this_thread::get_id();
    std::vector<Request> replies;
    int offMainThread = 0;
    int inHandler = 0, nested = 0;
    toMain->addEventListener(Event::CHANNEL_MESSAGE, [&](Event&) {
        if (std::this_thread::get_id() != mainThread)
            ++offMainThread;
        // The old value is tested: anything but zero means that this call began while an earlier
        // one was still running.
        if (inHandler++)
            ++nested;
        if (auto r = toMain->receive<Request>())
            replies.push_back(*r);
        --inHandler;
    });

    const int n = 10000;
    // Sent before start: they wait for the worker's listener.
    Request request{0, 0.5};
    toWorker->send(request);
    worker->start();
    EXPECT_EQ(worker->state(), Worker::State::Running);
    for (int i = 1; i < n; ++i) {
        // One buffer for every request: the channel must copy it.
        request[0] = i;
        toWorker->send(request);
    }
    // The clock has not been advanced since the first send, so even replies that the worker has
    // already sent must still be waiting.
    EXPECT_TRUE(replies.empty()) << "replies come from the main loop, not from inside send()";

    ASSERT_TRUE(advanceUntil([&] { return replies.size() >= n; })) << replies.size() << " replies";
    // The wait above ends as soon as n replies are in; this extra time lets a surplus one show up
    // before the exact count.
    rt.advance(100);
    ASSERT_EQ(replies.size(), static_cast<std::size_t>(n)) << "one reply per request";
    for (int i = 0; i < n; ++i) {
        // Checks three things at once: the order, the copying of the reused buffer (otherwise
        // early replies could carry later numbers), and the final 0 for the worker's thread.
        ASSERT_EQ(replies[i], (Request{double(i), 0.5, 0})) << "reply " << i;
    }
    EXPECT_EQ(offMainThread, 0);
    EXPECT_EQ(nested, 0);
    EXPECT_FALSE(toMain->messageAvailable());
    EXPECT_FALSE(toWorker->messageAvailable());

    EXPECT_TRUE(worker->terminate());
    EXPECT_EQ(worker->state(), Worker::State::Terminated);
    EXPECT_NE(gEchoDestroyedOn.load(), mainThread) << "the worker's object ends on the worker's thread";
    // Only the call that ends the worker returns true; repeating it returns false.
    EXPECT_FALSE(worker->terminate());
    toWorker->send(Request{1}); // to a terminated worker: kept, never answered, no harm
    rt.advance(100);
    EXPECT_EQ(replies.size(), static_cast<std::size_t>(n));
}

TEST_F(WorkerTest, UnknownEntryGivesNoWorker) {
    for (std::string name : {"no such entry", "", "\x01\x02 binary"}) {
        // Capturing starts anew for each name, so the count below covers one failed call and its
        // single line of output.
        testing::internal::CaptureStderr();
        EXPECT_EQ(WorkerDomain::current().createWorker(bytesOf(name)), nullptr);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("no worker entry point"), std::string::npos) << err;
    }
}

TEST_F(WorkerTest, MainThreadChannelDeliversOnALaterFrameOnly) {
    auto self = Worker::current();
    // The same worker is sender and receiver, so no second thread takes part.
    auto channel = self->createMessageChannel(self);
    std::vector<int> got;
    int inOuterHandler = 0, nested = 0;
    channel->addEventListener(Event::CHANNEL_MESSAGE, [&](Event&) {
        if (inOuterHandler)
            ++nested;
        got.push_back(channel->receive<int>().value_or(-1));
    });

    // A send from inside a frame handler must not run the channel's handler there and then.
    Event frameLike("custom");
    EventDispatcher source;
    source.addEventListener("custom", [&](Event&) {
        ++inOuterHandler;
        channel->send(1);
        channel->send(2);
        --inOuterHandler;
    });
    source.dispatchEvent(frameLike);
    EXPECT_TRUE(got.empty());
    EXPECT_TRUE(channel->messageAvailable());
    // 17 ms is just over one frame at 60 per second, and both messages arrive within it.
    rt.advance(17);
    EXPECT_EQ(got, (std::vector<int>{1, 2}));
    EXPECT_EQ(nested, 0);

    // A message of another type than asked for is consumed and reported.
    channel->send(std::string("wrong type"));
    // Capturing can start after the send because the type mismatch is reported when the handler
    // calls receive, during the advance.
    testing::internal::CaptureStderr();
    rt.advance(17);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("dropped"), std::string::npos);
    // The -1 comes from the handler's value_or: the event still fired, but receive<int> had no int
    // to return.
    EXPECT_EQ(got, (std::vector<int>{1, 2, -1}));
}

TEST_F(WorkerTest, SharedPropertiesAndStateOfANewWorker) {
    Channel toWorker, toMain;
    auto worker = startEcho(toWorker, toMain);
    ASSERT_NE(worker, nullptr);
    EXPECT_EQ(worker->state(), Worker::State::New);
    EXPECT_FALSE(worker->getSharedProperty("unknown").has_value());
    // Compares the pointers, so the property has to hold the very same channel and not an equal
    // one.
    EXPECT_EQ(std::any_cast<Channel>(worker->getSharedProperty("workerToMain")), toMain);
    EXPECT_EQ(worker->createMessageChannel(nullptr), nullptr);
    // Never started: terminating it is quiet and leaves nothing running.
    EXPECT_TRUE(worker->terminate());
    testing::internal::CaptureStderr();
    // A terminated worker can't be started again: the call leaves a message on stderr and the
    // state as it was.
    worker->start();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("ignored"), std::string::npos);
    EXPECT_EQ(worker->state(), Worker::State::Terminated);
}

TEST_F(WorkerTest, ShutdownStopsRunningWorkersMidBurst) {
    Channel toWorker, toMain;
    auto worker = startEcho(toWorker, toMain);
    ASSERT_NE(worker, nullptr);
    int replies = 0;
    // Counts events without receiving the messages.
    toMain->addEventListener(Event::CHANNEL_MESSAGE, [&](Event&) { ++replies; });
    worker->start();
    for (int i = 0; i < 5000; ++i)
        toWorker->send(Request{double(i)});
    // How many of the 5000 requests are answered by now depends on thread timing, so the checks
    // below fix only an upper limit and that the count stops growing.
    WorkerDomain::shutdown();
    EXPECT_EQ(worker->state(), Worker::State::Terminated);
    // Replies already queued on the main loop are still delivered; nothing arrives after them.
    rt.advance(17);
    // Taken after one frame has delivered what was queued; the next 100 ms must not add to it.
    int settled = replies;
    rt.advance(100);
    EXPECT_EQ(replies, settled);
    EXPECT_LE(replies, 5000);
}

} // namespace
