#pragma once

#include "platform/EventDispatcher.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

// The listeners an object adds to dispatchers, removed together when the scope is reset or destroyed.
// Held as a member of the listening object, it removes the object's handlers from every dispatcher still
// there when the object goes, so no dispatcher calls into a destroyed object; a dispatcher that went first
// is skipped. A listener may still be removed by hand on its dispatcher; the scope then has nothing left
// to do for it. Belongs to the thread that owns the dispatchers' listeners.
class ListenerScope {
  public:
    ListenerScope() = default;
    ~ListenerScope();
    ListenerScope(const ListenerScope&) = delete;
    ListenerScope& operator=(const ListenerScope&) = delete;

    // target.addEventListener(type, owner, method, ...), remembered.
    template <class T, class E>
    void add(EventDispatcher& target, const std::string& type, T* owner, void (T::*method)(E&),
             bool useCapture = false, int priority = 0) {
        target.addEventListener(type, owner, method, useCapture, priority);
        remember(target, type, EventDispatcher::memberKey(owner, method), useCapture);
    }

    // target.addEventListener(type, handler, ...), remembered; returns the listener's id.
    ListenerId add(EventDispatcher& target, const std::string& type, EventDispatcher::Handler handler,
                   bool useCapture = false, int priority = 0);

    // Removes every listener added through this scope from the dispatchers still there; the scope can be
    // used again afterwards.
    void reset();
    bool empty() const { return mEntries.empty(); }

  private:
    struct Entry {
        std::weak_ptr<EventDispatcher> target;
        std::string type;
        EventDispatcher::Key key;
        bool useCapture = false;
    };

    void remember(EventDispatcher& target, const std::string& type, const EventDispatcher::Key& key,
                  bool useCapture);

    std::vector<Entry> mEntries;
};

} // namespace platform
