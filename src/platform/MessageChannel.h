#pragma once

#include "platform/EventDispatcher.h"

#include <any>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <typeinfo>

namespace platform {

class Mailbox;

// A one-way FIFO between two workers (threads). send() copies the value in and never blocks; every
// send gives one "channelMessage" event on the receiver's thread: on the main thread through the main
// loop (at the start of a frame, never inside another handler), on a worker through its own loop.
// Listeners are added on the receiver's side only. Messages are plain values: anything shared through
// a pointer inside a message is not protected.
class MessageChannel : public EventDispatcher, public std::enable_shared_from_this<MessageChannel> {
  public:
    ~MessageChannel() override;

    // Any thread. The queue has no limit.
    void send(std::any value);
    void send(const char* text) { send(std::string(text ? text : "")); }

    bool messageAvailable() const;

    // The oldest message, taken off the queue; an empty std::any when none is waiting. Never waits.
    std::any receive();

    // The oldest message as a T; nullopt when none is waiting, or (with a message on stderr, the message
    // being consumed) when it holds another type.
    template <class T> std::optional<T> receive() {
        std::any value = receive();
        if (!value.has_value())
            return std::nullopt;
        if (T* typed = std::any_cast<T>(&value))
            return std::move(*typed);
        reportWrongType(typeid(T), value.type());
        return std::nullopt;
    }

  private:
    friend class Worker;
    explicit MessageChannel(std::shared_ptr<Mailbox> receiver);
    static void reportWrongType(const std::type_info& wanted, const std::type_info& held);
    void checkThread(const char* call) const override;

    std::shared_ptr<Mailbox> mReceiver;
    mutable std::mutex mMutex;
    std::deque<std::any> mQueue;
};

} // namespace platform
