#pragma once

#include "platform/Event.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace platform {

using ListenerId = std::uint64_t;

// A handler that throws ends the dispatch with this error, which names the event type: on the main
// thread it leaves the runtime's loop and ends the program; a worker logs it and goes on.
class HandlerError : public std::runtime_error {
  public:
    HandlerError(const std::string& eventType, const std::string& what)
        : std::runtime_error("a handler of \"" + eventType + "\" failed: " + what), mEventType(eventType) {}
    const std::string& eventType() const { return mEventType; }

  private:
    std::string mEventType;
};

// Registers handlers by event type and calls them in priority order, then in the order added.
// A handler given as (object, member function) is one listener however often it is added, as the
// game expects; a free function is identified by the id addEventListener returns.
// Listeners never own their objects: remove a member listener before its object goes away, or add it
// through a ListenerScope member of that object, which does so when the object goes.
class EventDispatcher {
  public:
    using Handler = std::function<void(Event&)>;

    EventDispatcher() = default;
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    template <class T, class E>
    void addEventListener(const std::string& type, T* owner, void (T::*method)(E&), bool useCapture = false,
                          int priority = 0) {
        static_assert(std::is_base_of_v<Event, E>, "handlers take an Event or a subclass");
        Handler h = [owner, method](Event& e) {
            if (auto* typed = dynamic_cast<E*>(&e)) {
                (owner->*method)(*typed);
            } else {
                reportWrongEventType(e);
            }
        };
        addListener(type, memberKey(owner, method), std::move(h), useCapture, priority);
    }

    template <class T, class E>
    void removeEventListener(const std::string& type, T* owner, void (T::*method)(E&),
                             bool useCapture = false) {
        removeListener(type, memberKey(owner, method), useCapture);
    }

    // Removes every listener added with owner as its object, of every type and phase: what an object's
    // destructor calls on the dispatchers it listens to. A null owner removes nothing.
    void removeEventListeners(const void* owner);

    ListenerId addEventListener(const std::string& type, Handler handler, bool useCapture = false,
                                int priority = 0);
    void removeEventListener(const std::string& type, ListenerId id, bool useCapture = false);

    bool hasEventListener(const std::string& type) const;

    // Sends the event to this object's own listeners; display objects also run the capture and
    // bubble phases through their parents. Returns false when a handler prevented the default.
    virtual bool dispatchEvent(Event& event);

  protected:
    // Runs the listeners registered for event.type in the given phase on this object.
    void invokeListeners(Event& event, bool capturePhase);
    // Debug builds: stops the program when the calling thread does not own this object's listeners; the
    // main thread owns them unless a subclass says otherwise.
    virtual void checkThread(const char* call) const;
    // Told when the first listener of a type arrives and the last one leaves.
    virtual void listenerTypeAdded(const std::string&) {}
    virtual void listenerTypeRemoved(const std::string&) {}

  private:
    friend class ListenerScope;

    struct Key {
        const void* owner = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> method{};
        ListenerId id = 0;
        bool operator==(const Key&) const = default;
    };
    struct Listener {
        Key key;
        Handler handler;
        bool useCapture = false;
        int priority = 0;
        bool active = true;
    };

    template <class T, class M> static Key memberKey(T* owner, M method) {
        static_assert(sizeof(M) <= sizeof(Key::method), "member function pointer too large");
        Key k;
        k.owner = owner;
        std::memcpy(k.method.data(), &method, sizeof(M));
        return k;
    }
    static void reportWrongEventType(const Event& e);

    void addListener(const std::string& type, Key key, Handler handler, bool useCapture, int priority);
    void removeListener(const std::string& type, const Key& key, bool useCapture);
    // Expires when this dispatcher is destroyed: how a ListenerScope tells that it is gone.
    std::weak_ptr<EventDispatcher> lifetime();

    std::unordered_map<std::string, std::vector<std::shared_ptr<Listener>>> mListeners;
    // Owns nothing: made when a scope first asks for lifetime().
    std::shared_ptr<EventDispatcher> mLifetime;
    static std::atomic<ListenerId> sNextId;
};

} // namespace platform
