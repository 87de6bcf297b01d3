#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace platform {

// The queue of work for one thread: a worker's own loop, or the main loop. Other threads hand events
// over through it, so that each event is dispatched on its receiver's thread. Used inside the platform
// layer only.
class Mailbox {
  public:
    // A worker's mailbox, emptied by run() on the worker's thread.
    Mailbox() = default;
    Mailbox(const Mailbox&) = delete;
    Mailbox& operator=(const Mailbox&) = delete;

    // The main thread's mailbox: tasks become Runtime::post tasks and run at the start of the next frame.
    static std::shared_ptr<Mailbox> main();
    // Main thread: connects the main mailbox to the runtime in use; the runtime's constructor calls it.
    static void attachMainLoop();
    // Disconnects the main mailbox; tasks for the main thread are dropped until the next attach. The
    // runtime's destructor calls it before it goes, while other threads may still deliver.
    static void detachMainLoop();

    // Any thread: queues task for this mailbox's thread. False (the task is dropped) once closed, or for
    // the main mailbox while no runtime is attached.
    bool deliver(std::function<void()> task);

    // Worker thread: runs the tasks in arrival order until close(); discards what is left.
    void run();
    // Any thread: run() returns after the task it is running; later deliveries are dropped.
    void close();

    // Worker thread, before anything of the worker runs: this thread empties the mailbox.
    void bindToCurrentThread();
    // For the debug thread checks: true on the thread that empties this mailbox (the main thread for the
    // main mailbox), and on any thread while that thread is not known yet.
    bool onOwnerThread() const;

  private:
    explicit Mailbox(bool main) : mMain(main) {}

    const bool mMain = false;
    std::mutex mMutex;
    std::condition_variable mWake;
    std::deque<std::function<void()>> mTasks;
    bool mClosed = false;
    std::atomic<std::thread::id> mThread{};
};

} // namespace platform
