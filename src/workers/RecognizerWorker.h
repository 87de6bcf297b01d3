#pragma once

// The recogniser's side of the worker thread: reads the two message channels that the game screen
// published, answers every request on one with a reply on the other. Made on the worker's thread by the
// entry point that registerEntry() installs.

#include "platform/ListenerScope.h"
#include "workers/RecognitionMessages.h"
#include "workers/Vecl.h"

#include <memory>

namespace platform {
class Event;
class MessageChannel;
} // namespace platform

class RecognizerWorker {
  public:
    using Channel = std::shared_ptr<platform::MessageChannel>;

    // Installs the entry point under RECOGNIZER_ENTRY_NAME (replacing a stand-in of that name). Call it
    // before the first worker is created.
    static void registerEntry();

    // On the worker's thread: the recogniser listening on the current worker's "mainToWorker" channel and
    // answering on "workerToMain". nullptr, after one line on stderr, when either is missing.
    static std::shared_ptr<RecognizerWorker> create();

    RecognizerWorker(Channel requests, Channel replies);
    RecognizerWorker(const RecognizerWorker&) = delete;
    RecognizerWorker& operator=(const RecognizerWorker&) = delete;

  private:
    void onRequest(platform::Event& event);

    Channel mRequests;
    Channel mReplies;
    Vecl mVecl;
    platform::ListenerScope mListeners;
};
