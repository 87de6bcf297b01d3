#include "platform/ListenerScope.h"

#include <algorithm>
#include <utility>

namespace platform {

ListenerScope::~ListenerScope() {
    reset();
}

ListenerId ListenerScope::add(EventDispatcher& target, const std::string& type,
                              EventDispatcher::Handler handler, bool useCapture, int priority) {
    const ListenerId id = target.addEventListener(type, std::move(handler), useCapture, priority);
    EventDispatcher::Key key;
    key.id = id;
    remember(target, type, key, useCapture);
    return id;
}

void ListenerScope::remember(EventDispatcher& target, const std::string& type,
                             const EventDispatcher::Key& key, bool useCapture) {
    // Dispatchers that went, and a listener remembered already, take no room: an owner that listens on
    // each new channel, or adds and removes the same handler again and again, keeps a short list.
    std::erase_if(mEntries, [](const Entry& e) { return e.target.expired(); });
    const bool known = std::any_of(mEntries.begin(), mEntries.end(), [&](const Entry& e) {
        return e.target.lock().get() == &target && e.type == type && e.key == key &&
               e.useCapture == useCapture;
    });
    if (!known)
        mEntries.push_back({target.lifetime(), type, key, useCapture});
}

void ListenerScope::reset() {
    for (const auto& e : mEntries) {
        if (auto target = e.target.lock())
            target->removeListener(e.type, e.key, e.useCapture);
    }
    mEntries.clear();
}

} // namespace platform
