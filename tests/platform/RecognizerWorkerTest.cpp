/*
 * Runs the recogniser in a worker and talks to it over two channels, one for requests and one for
 * replies. A listener collects the replies in a list while the tests advance the headless runtime
 * until enough have come. Warnings are picked out of the trace output and kept under a mutex, as
 * they may be written on the worker's thread. The tests cover the order of replies, malformed
 * messages and a channel that was not published.
 */
#include "workers/RecognizerWorker.h"
#include "headless/HeadlessRuntime.h"
#include "platform/MessageChannel.h"
#include "platform/Trace.h"
#include "platform/Worker.h"
#include "platform/WorkerDomain.h"
#include "support/RecognitionRequests.h"
#include "workers/RecognizerEntry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {

using Channel = std::shared_ptr<platform::MessageChannel>;
using Reply = RecognitionReply;

class RecognizerWorkerTest : public testing::Test {
  protected:
    void SetUp() override {
        RecognizerWorker::registerEntry();
        platform::setTraceCapture([this](const std::string& line) {
            // rfind with position 0 can only match at the start, so this keeps just the lines that
            // begin with the prefix.
            if (line.rfind("recognizer:", 0) != 0)
                return;
            std::lock_guard lock(mLinesMutex);
            mLines.push_back(line);
        });
    }
    void TearDown() override {
        platform::WorkerDomain::shutdown();
        // The capture holds a pointer to this fixture, so it must be removed before the fixture is
        // destroyed.
        platform::setTraceCapture({});
    }

    // The game screen's set-up: channels created and published before the worker starts. A property
    // named in `leaveOut` is not published.
    std::shared_ptr<platform::Worker> startRecognizer(const std::string& leaveOut = "") {
        const std::string name = RECOGNIZER_ENTRY_NAME;
        auto worker =
            platform::WorkerDomain::current().createWorker(platform::ByteArray(name.begin(), name.end()));
        if (!worker)
            return nullptr;
        auto self = platform::Worker::current();
        toMain = worker->createMessageChannel(self);
        toWorker = self->createMessageChannel(worker);
        // Both channels exist even when one is left out; only the shared property is missing. A
        // test can therefore still send on toWorker.
        if (leaveOut != "workerToMain")
            worker->setSharedProperty("workerToMain", toMain);
        if (leaveOut != "mainToWorker")
            worker->setSharedProperty("mainToWorker", toWorker);
        toMain->addEventListener(platform::Event::CHANNEL_MESSAGE, [this](platform::Event&) {
            // A message that is not a Reply is stored as an empty one. It still counts as an
            // answer but equals no expected reply, so the comparison fails.
            replies.push_back(toMain->receive<Reply>().value_or(Reply{}));
        });
        worker->start();
        return worker;
    }

    // The recogniser's warnings.
    std::vector<std::string> capturedLines() {
        // Returns a copy made under the lock, so callers can read it while the worker goes on
        // writing.
        std::lock_guard lock(mLinesMutex);
        return mLines;
    }

    testsupport::HeadlessRuntime headless;
    Channel toWorker, toMain;
    std::vector<Reply> replies;

  private:
    std::mutex mLinesMutex;
    std::vector<std::string> mLines;
};

// Scribbles only: every reply is known whatever the digit rules say.
Reply expectedFor(int n) {
    Reply reply(9, -1);
    reply[0] = 10;
    // For n = 2 the reply is 10, 10, 10 and then six times -1. From 7 on only one entry after the
    // first is filled, the same as for n = 1.
    for (int k = 1; k <= (n >= 7 ? 1 : n); ++k)
        reply[static_cast<std::size_t>(k)] = 10;
    return reply;
}

TEST_F(RecognizerWorkerTest, AnswersEveryRequestInOrder) {
    ASSERT_NE(startRecognizer(), nullptr);
    const int count = 100;
    std::vector<RecognitionRequest> sent;
    for (int i = 0; i < count; ++i) {
        sent.push_back(requestfixture::scribbles(1 + i % 7));
        toWorker->send(sent.back());
    }
    ASSERT_TRUE(headless.advanceUntil([&] { return replies.size() >= count; }))
        << replies.size() << " replies";
    // Runs on after the last expected reply, so that a surplus one would arrive and break the
    // exact count below.
    headless.advance(100);
    ASSERT_EQ(replies.size(), static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(replies[static_cast<std::size_t>(i)], expectedFor(1 + i % 7)) << "reply " << i;
        EXPECT_EQ(sent[static_cast<std::size_t>(i)], requestfixture::scribbles(1 + i % 7)) << "request " << i;
    }
}

TEST_F(RecognizerWorkerTest, MalformedMessagesGetOneRejectionEach) {
    ASSERT_NE(startRecognizer(), nullptr);
    const Reply rejected{10, 10, -1, -1, -1, -1, -1, -1, -1};
    toWorker->send(RecognitionRequest{});
    toWorker->send(std::string("not a request"));
    toWorker->send(std::vector<double>{1, 2, 3});
    // Two scribbles are sent because the reply to one would be equal to the rejection, and the two
    // could not be told apart.
    toWorker->send(requestfixture::scribbles(2)); // and the worker still reads what follows
    ASSERT_TRUE(headless.advanceUntil([&] { return replies.size() >= 4; }));
    headless.advance(100);
    EXPECT_EQ(replies, (std::vector<Reply>{rejected, rejected, rejected, expectedFor(2)}));
}

TEST_F(RecognizerWorkerTest, AMissingChannelLeavesTheWorkerIdleWithOneWarning) {
    // On a thread without the properties (here the main thread): no recogniser.
    EXPECT_EQ(RecognizerWorker::create(), nullptr);
    ASSERT_EQ(capturedLines().size(), 1u);

    for (const char* missing : {"workerToMain", "mainToWorker"}) {
        // Lines pile up over the test: 1 before the first round and 2 before the second, so each
        // round looks for exactly one more.
        const std::size_t before = capturedLines().size();
        auto worker = startRecognizer(missing);
        ASSERT_NE(worker, nullptr);
        ASSERT_TRUE(headless.advanceUntil([&] { return capturedLines().size() > before; }));
        const auto lines = capturedLines();
        ASSERT_EQ(lines.size(), before + 1) << missing;
        EXPECT_NE(lines.back().find(missing), std::string::npos) << lines.back();
        toWorker->send(requestfixture::scribbles(1));
        headless.advance(100);
        EXPECT_TRUE(replies.empty()) << missing;
        // A worker without its channels does not end by itself; it stays running and silent until
        // it is terminated here.
        EXPECT_EQ(worker->state(), platform::Worker::State::Running);
        worker->terminate();
    }
}

} // namespace
