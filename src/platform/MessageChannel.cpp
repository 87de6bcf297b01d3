/*
 * Passes values between threads in two steps: send() queues the value, then has the receiver's
 * mailbox deliver an event, whose listener calls receive(). The event does not carry the value, so
 * a listener that drains the queue at one event may find nothing at the next.
 */
#include "platform/MessageChannel.h"
#include "platform/Trace.h"

#include "platform/internal/Mailbox.h"
#include "platform/internal/ThreadCheck.h"

#include <cxxabi.h>

#include <cstdlib>
#include <iostream>

namespace platform {

namespace {
std::string typeName(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // Copied before the free, as the demangled name is allocated with malloc. On failure the raw
    // name serves, and free accepts the null.
    std::string result = status == 0 && name ? name : type.name();
    std::free(name);
    return result;
}
} // namespace

MessageChannel::MessageChannel(std::shared_ptr<Mailbox> receiver) : mReceiver(std::move(receiver)) {}

MessageChannel::~MessageChannel() = default;

void MessageChannel::checkThread(const char* call) const {
    PLATFORM_CHECK_THREAD(mReceiver->onOwnerThread(), call, "the channel's receiving thread");
    (void)call;
}

void MessageChannel::send(std::any value) {
    {
        // Queued before the event is handed on, so the message is there when the listener looks;
        // unlocked first, so the mailbox is not called with the queue held.
        std::lock_guard lock(mMutex);
        mQueue.push_back(std::move(value));
    }
    // One event per message; it holds no reference, so a channel nobody keeps simply goes away.
    std::weak_ptr<MessageChannel> weak = weak_from_this();
    mReceiver->deliver([weak] {
        if (auto channel = weak.lock()) {
            Event e(Event::CHANNEL_MESSAGE);
            channel->dispatchEvent(e);
        }
    });
}

bool MessageChannel::messageAvailable() const {
    std::lock_guard lock(mMutex);
    return !mQueue.empty();
}

std::any MessageChannel::receive() {
    std::lock_guard lock(mMutex);
    if (mQueue.empty())
        return {};
    std::any value = std::move(mQueue.front());
    mQueue.pop_front();
    return value;
}

void MessageChannel::reportWrongType(const std::type_info& wanted, const std::type_info& held) {
    platform::warn() << "channel message dropped: expected " << typeName(wanted) << ", got " << typeName(held)
                     << "\n";
}

} // namespace platform
