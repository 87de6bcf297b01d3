#include "platform/internal/Mailbox.h"
#include "platform/Trace.h"

#include "platform/Runtime.h"
#include "platform/internal/ThreadCheck.h"

#include <exception>
#include <iostream>

namespace platform {

namespace {
// Other threads reach the runtime only through this pointer and only under its lock; the runtime's own
// "current" pointer belongs to the main thread.
struct MainLink {
    std::mutex mutex;
    Runtime* runtime = nullptr;
};
// Never destroyed: a worker or the audio thread may deliver while statics are torn down.
MainLink& mainLink() {
    static auto* link = new MainLink;
    return *link;
}
} // namespace

std::shared_ptr<Mailbox> Mailbox::main() {
    static auto* mailbox = new std::shared_ptr<Mailbox>(new Mailbox(true));
    return *mailbox;
}

void Mailbox::attachMainLoop() {
    Runtime* rt = Runtime::current();
    auto& link = mainLink();
    std::lock_guard lock(link.mutex);
    link.runtime = rt;
}

void Mailbox::detachMainLoop() {
    auto& link = mainLink();
    std::lock_guard lock(link.mutex);
    link.runtime = nullptr;
}

bool Mailbox::deliver(std::function<void()> task) {
    if (mMain) {
        auto& link = mainLink();
        std::lock_guard lock(link.mutex);
        if (!link.runtime)
            return false;
        link.runtime->post(std::move(task));
        return true;
    }
    {
        std::lock_guard lock(mMutex);
        if (mClosed)
            return false;
        mTasks.push_back(std::move(task));
    }
    mWake.notify_one();
    return true;
}

void Mailbox::run() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mMutex);
            mWake.wait(lock, [this] { return mClosed || !mTasks.empty(); });
            if (mClosed)
                break;
            task = std::move(mTasks.front());
            mTasks.pop_front();
        }
        // A failing handler must not take the worker down with it.
        try {
            task();
        } catch (const std::exception& e) {
            platform::warn() << "worker: an event handler failed: " << e.what() << "\n";
        } catch (...) {
            platform::warn() << "worker: an event handler failed\n";
        }
    }
    std::deque<std::function<void()>> left;
    {
        std::lock_guard lock(mMutex);
        left.swap(mTasks);
    }
}

void Mailbox::bindToCurrentThread() {
    mThread = std::this_thread::get_id();
}

bool Mailbox::onOwnerThread() const {
    if (mMain)
        return threadcheck::onMainThread();
    std::thread::id owner = mThread;
    return owner == std::thread::id() || owner == std::this_thread::get_id();
}

void Mailbox::close() {
    {
        std::lock_guard lock(mMutex);
        mClosed = true;
    }
    mWake.notify_all();
}

} // namespace platform
