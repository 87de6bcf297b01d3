#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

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
    // Main thread: connects the main mailbox to the runtime in use. The platform calls it whenever the
    // game sets up something that will hand events to the main thread.
    static void attachMainLoop();
    // Disconnects the main mailbox; tasks for the main thread are dropped until the next attach. Must run
    // before the runtime is destroyed, while other threads may still deliver.
    static void detachMainLoop();

    // Any thread: queues task for this mailbox's thread. False (the task is dropped) once closed, or for
    // the main mailbox while no runtime is attached.
    bool deliver(std::function<void()> task);

    // Worker thread: runs the tasks in arrival order until close(); discards what is left.
    void run();
    // Any thread: run() returns after the task it is running; later deliveries are dropped.
    void close();

  private:
    explicit Mailbox(bool main) : mMain(main) {}

    const bool mMain = false;
    std::mutex mMutex;
    std::condition_variable mWake;
    std::deque<std::function<void()>> mTasks;
    bool mClosed = false;
};

} // namespace platform
