#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

class Mailbox;
class MessageChannel;

// A thread running an entry point compiled into the program (see WorkerDomain), or the primordial
// worker: the main thread. Workers share nothing but message channels and the shared properties set
// before start(). A started worker runs until terminate() or WorkerDomain::shutdown().
class Worker : public std::enable_shared_from_this<Worker> {
  public:
    enum class State { New, Running, Terminated };

    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // The worker whose thread calls: on the main thread (or any thread that is no worker) the primordial one.
    static std::shared_ptr<Worker> current();

    bool isPrimordial() const { return mPrimordial; }
    State state() const;

    // Starts the thread: it runs the entry point (which creates the worker's objects and registers its
    // listeners), then dispatches the worker's events one at a time until terminated.
    void start();
    // Stops the worker after the event it is handling and waits for its thread; the worker's objects are
    // destroyed on that thread. False when it was already terminated.
    bool terminate();

    // Values the worker reads, typically its message channels (std::shared_ptr<MessageChannel>).
    // Set them before start(); getSharedProperty gives an empty std::any for an unknown key.
    void setSharedProperty(const std::string& key, std::any value);
    std::any getSharedProperty(const std::string& key) const;

    // A channel on which this worker sends to receiver; "channelMessage" events arrive on the receiver's
    // thread. nullptr (with a message) without a receiver.
    std::shared_ptr<MessageChannel> createMessageChannel(const std::shared_ptr<Worker>& receiver);

  private:
    friend class WorkerDomain;
    using Entry = std::function<std::shared_ptr<void>()>;

    Worker(bool primordial, std::string name, Entry entry);
    static std::shared_ptr<Worker> primordial();
    void run();

    const bool mPrimordial;
    const std::string mName;
    Entry mEntry;
    std::shared_ptr<Mailbox> mMailbox;

    mutable std::mutex mMutex;
    State mState = State::New;
    std::map<std::string, std::any> mShared;

    std::mutex mJoinMutex;
    std::thread mThread;
};

} // namespace platform
