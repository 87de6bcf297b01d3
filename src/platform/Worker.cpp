#include "platform/Worker.h"
#include "platform/Trace.h"

#include "platform/MessageChannel.h"
#include "platform/WorkerDomain.h"
#include "platform/internal/Mailbox.h"

#include <exception>
#include <iostream>

namespace platform {

namespace {
// The worker whose thread this is; null on the main thread and any other thread that is no worker.
thread_local Worker* tCurrent = nullptr;
} // namespace

Worker::Worker(bool primordial, std::string name, Entry entry)
    : mPrimordial(primordial), mName(std::move(name)), mEntry(std::move(entry)),
      mMailbox(primordial ? Mailbox::main() : std::make_shared<Mailbox>()) {
    if (primordial)
        mState = State::Running;
}

Worker::~Worker() {
    mMailbox->close();
    std::lock_guard lock(mJoinMutex);
    if (mThread.joinable()) {
        // Only reachable when the worker itself dropped the last reference; it is leaving its loop.
        if (mThread.get_id() == std::this_thread::get_id()) {
            mThread.detach();
        } else {
            mThread.join();
        }
    }
}

std::shared_ptr<Worker> Worker::primordial() {
    // Never destroyed: workers may ask for it while the program's statics are torn down.
    static auto* main = new std::shared_ptr<Worker>(new Worker(true, "main", {}));
    return *main;
}

std::shared_ptr<Worker> Worker::current() {
    // A running worker is held by the domain until its thread has ended, so this cannot be the last owner.
    if (tCurrent)
        return tCurrent->shared_from_this();
    return primordial();
}

Worker::State Worker::state() const {
    std::lock_guard lock(mMutex);
    return mState;
}

void Worker::start() {
    {
        std::lock_guard lock(mMutex);
        if (mPrimordial || mState != State::New) {
            platform::warn() << "worker \"" << mName << "\": start() ignored, it is "
                             << (mState == State::Running ? "already running" : "terminated") << "\n";
            return;
        }
        mState = State::Running;
    }
    std::lock_guard lock(mJoinMutex);
    mThread = std::thread([this] { run(); });
}

void Worker::run() {
    tCurrent = this;
    mMailbox->bindToCurrentThread();
    std::shared_ptr<void> document;
    bool started = true;
    try {
        document = mEntry();
    } catch (const std::exception& e) {
        platform::warn() << "worker \"" << mName << "\" failed to start: " << e.what() << "\n";
        started = false;
    } catch (...) {
        platform::warn() << "worker \"" << mName << "\" failed to start\n";
        started = false;
    }
    if (started)
        mMailbox->run();
    // The worker's objects end on the thread that used them.
    document.reset();
    tCurrent = nullptr;
}

bool Worker::terminate() {
    if (mPrimordial) {
        platform::warn() << "the main worker cannot be terminated\n";
        return false;
    }
    auto self = shared_from_this(); // forgetting it below may drop the last other reference
    bool wasActive;
    {
        std::lock_guard lock(mMutex);
        wasActive = mState != State::Terminated;
        mState = State::Terminated;
    }
    mMailbox->close();
    bool ended = true;
    {
        std::lock_guard lock(mJoinMutex);
        if (mThread.joinable()) {
            if (mThread.get_id() == std::this_thread::get_id()) {
                ended = false; // called by the worker itself: the thread is joined at shutdown
            } else {
                mThread.join();
            }
        }
    }
    if (ended)
        WorkerDomain::forget(this);
    return wasActive;
}

void Worker::setSharedProperty(const std::string& key, std::any value) {
    std::lock_guard lock(mMutex);
    mShared[key] = std::move(value);
}

std::any Worker::getSharedProperty(const std::string& key) const {
    std::lock_guard lock(mMutex);
    auto it = mShared.find(key);
    return it == mShared.end() ? std::any() : it->second;
}

std::shared_ptr<MessageChannel> Worker::createMessageChannel(const std::shared_ptr<Worker>& receiver) {
    if (!receiver) {
        platform::warn() << "createMessageChannel: no receiving worker given\n";
        return nullptr;
    }
    return std::shared_ptr<MessageChannel>(new MessageChannel(receiver->mMailbox));
}

} // namespace platform
