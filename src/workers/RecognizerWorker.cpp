/*
 * Runs the recogniser behind a pair of message channels. The registered entry calls create(),
 * which fetches both channels from the current worker's shared properties and builds the object;
 * from then on each channel message passes through onRequest() to Vecl, and the result goes out on
 * the reply channel. Failures become an ordinary "not recognised" reply.
 */
#include "workers/RecognizerWorker.h"

#include "platform/Event.h"
#include "platform/MessageChannel.h"
#include "platform/Trace.h"
#include "platform/Worker.h"
#include "platform/WorkerDomain.h"
#include "workers/RecognizerEntry.h"

#include <exception>
#include <utility>

namespace {

// The channel a shared property holds; nullptr when it is missing or holds anything else.
RecognizerWorker::Channel channelProperty(const platform::Worker& worker, const char* name) {
    std::any value = worker.getSharedProperty(name);
    // The pointer form of any_cast yields nullptr for an empty or differently typed value instead
    // of throwing, so both cases fall through to the return below.
    if (auto* channel = std::any_cast<RecognizerWorker::Channel>(&value))
        return *channel;
    return nullptr;
}

RecognitionReply notRecognised() {
    // Gives 10, 10 and then seven times -1: status and first digit say "not recognised", the rest
    // "nothing".
    RecognitionReply reply(REPLY_SIZE, REPLY_NONE);
    reply[REPLY_STATUS] = REPLY_NOT_RECOGNISED;
    reply[REPLY_FIRST_DIGIT] = REPLY_NOT_RECOGNISED;
    return reply;
}

} // namespace

void RecognizerWorker::registerEntry() {
    platform::WorkerDomain::registerEntry(RECOGNIZER_ENTRY_NAME, [] { return create(); });
}

std::shared_ptr<RecognizerWorker> RecognizerWorker::create() {
    auto worker = platform::Worker::current();
    Channel requests = channelProperty(*worker, "mainToWorker");
    Channel replies = channelProperty(*worker, "workerToMain");
    // When both channels are missing, the warning names only mainToWorker.
    if (!requests || !replies) {
        // Throwing here would leave a worker without its loop and the requests piling up.
        platform::warn() << "recognizer: no " << (requests ? "workerToMain" : "mainToWorker")
                         << " channel; the recogniser stays idle";
        return nullptr;
    }
    return std::make_shared<RecognizerWorker>(std::move(requests), std::move(replies));
}

RecognizerWorker::RecognizerWorker(Channel requests, Channel replies)
    : mRequests(std::move(requests)), mReplies(std::move(replies)), mVecl(platform::trace) {
    mListeners.add(*mRequests, platform::Event::CHANNEL_MESSAGE, this, &RecognizerWorker::onRequest);
}

// One reply for every event: a missing or wrongly typed message reads as "not recognised".
void RecognizerWorker::onRequest(platform::Event&) {
    // Each branch below fills this in, so the single send at the end answers with a full nine-slot
    // reply even after an exception.
    RecognitionReply reply;
    if (auto request = mRequests->receive<RecognitionRequest>()) {
        try {
            reply = mVecl.recognize(std::move(*request));
        } catch (const std::exception& e) {
            platform::warn() << "recognizer: " << e.what();
            reply = notRecognised();
        } catch (...) {
            platform::warn() << "recognizer: request failed";
            reply = notRecognised();
        }
    } else {
        reply = notRecognised();
    }
    mReplies->send(reply);
}
