/*
 * Keeps the listeners of each event type in a vector sorted by falling priority and runs them when
 * an event is dispatched. Member functions and numbered handlers share addListener and
 * removeListener and differ just in their Key. invokeListeners walks a copy of the vector, so the
 * active flag on the shared Listener is what tells a running dispatch that an entry has been
 * removed. When the last listener of a type goes, its map entry is erased before
 * listenerTypeRemoved is called.
 */
#include "platform/EventDispatcher.h"
#include "platform/Trace.h"
#include "platform/internal/ThreadCheck.h"

#include <algorithm>
#include <iostream>

namespace platform {

// Starts at 1 because member function keys keep id 0. One counter serves all dispatchers, even
// those whose subclass gives them to another thread, hence atomic.
std::atomic<ListenerId> EventDispatcher::sNextId{1};

EventDispatcher::~EventDispatcher() {
    // Any dispatch still running holds its own copies of the listener list: make sure none of them runs.
    for (auto& [type, list] : mListeners) {
        for (auto& l : list)
            l->active = false;
    }
}

void EventDispatcher::checkThread(const char* call) const {
    PLATFORM_CHECK_MAIN_THREAD(call);
    (void)call;
}

void EventDispatcher::reportWrongEventType(const Event& e) {
    platform::warn() << "event \"" << e.type
                     << "\" reached a handler expecting another event class; ignored\n";
}

ListenerId EventDispatcher::addEventListener(const std::string& type, Handler handler, bool useCapture,
                                             int priority) {
    Key k;
    k.id = sNextId++;
    addListener(type, k, std::move(handler), useCapture, priority);
    return k.id;
}

void EventDispatcher::removeEventListener(const std::string& type, ListenerId id, bool useCapture) {
    Key k;
    k.id = id;
    removeListener(type, k, useCapture);
}

void EventDispatcher::addListener(const std::string& type, Key key, Handler handler, bool useCapture,
                                  int priority) {
    checkThread("EventDispatcher::addEventListener");
    auto& list = mListeners[type];
    for (auto& l : list) {
        // A repeated registration for the same phase keeps the first one: the new handler and
        // priority are dropped. The other phase counts as a separate listener.
        if (l->key == key && l->useCapture == useCapture)
            return;
    }
    auto listener = std::make_shared<Listener>(Listener{key, std::move(handler), useCapture, priority, true});
    // Higher priority first; equal priority keeps the order of registration.
    auto pos = std::find_if(list.begin(), list.end(), [&](auto& l) { return l->priority < priority; });
    // With priorities 5, 0, 0 in the list, a new 3 goes in at index 1 and a new 0 at the end.
    list.insert(pos, std::move(listener));
    if (list.size() == 1)
        listenerTypeAdded(type);
}

void EventDispatcher::removeListener(const std::string& type, const Key& key, bool useCapture) {
    checkThread("EventDispatcher::removeEventListener");
    auto it = mListeners.find(type);
    if (it == mListeners.end())
        return;
    auto& list = it->second;
    for (auto l = list.begin(); l != list.end(); ++l) {
        // The flag is cleared before the erase, while the iterator is valid. addListener admits no
        // duplicates, so the loop can stop at the first match.
        if ((*l)->key == key && (*l)->useCapture == useCapture) {
            (*l)->active = false;
            list.erase(l);
            break;
        }
    }
    if (list.empty()) {
        mListeners.erase(it);
        listenerTypeRemoved(type);
    }
}

std::weak_ptr<EventDispatcher> EventDispatcher::lifetime() {
    // The deleter does nothing, so this pointer never frees the dispatcher, and locking the weak
    // pointer does not keep it alive.
    if (!mLifetime)
        mLifetime = std::shared_ptr<EventDispatcher>(this, [](EventDispatcher*) {});
    return mLifetime;
}

void EventDispatcher::removeEventListeners(const void* owner) {
    checkThread("EventDispatcher::removeEventListeners");
    // Numbered handlers have a null owner in their key, so a null argument would otherwise match
    // them all.
    if (!owner)
        return;
    // Emptied types are noted first and erased after the loop, because erasing a map entry inside
    // it would invalidate the iterator.
    std::vector<std::string> emptied;
    for (auto& [type, list] : mListeners) {
        std::erase_if(list, [owner](const std::shared_ptr<Listener>& l) {
            if (l->key.owner != owner)
                return false;
            l->active = false;
            return true;
        });
        if (list.empty())
            emptied.push_back(type);
    }
    for (const auto& type : emptied) {
        mListeners.erase(type);
        listenerTypeRemoved(type);
    }
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    auto it = mListeners.find(type);
    return it != mListeners.end() && !it->second.empty();
}

void EventDispatcher::invokeListeners(Event& event, bool capturePhase) {
    checkThread("EventDispatcher::dispatchEvent");
    auto it = mListeners.find(event.type);
    if (it == mListeners.end())
        return;
    // Handlers may add or remove listeners: run over a copy; removed ones are skipped.
    auto snapshot = it->second;
    event.currentTarget = this;
    for (auto& l : snapshot) {
        // Checked at each turn, so a listener removed by an earlier handler is skipped; one added
        // meanwhile is not in the copy and waits for the next event.
        if (!l->active || l->useCapture != capturePhase)
            continue;
        try {
            l->handler(event);
        } catch (const HandlerError&) {
            throw; // from a nested dispatch: it already names its event
        } catch (const std::exception& e) {
            throw HandlerError(event.type, e.what());
        } catch (...) {
            throw HandlerError(event.type, "unknown exception");
        }
        if (event.immediatePropagationStopped())
            break;
    }
}

bool EventDispatcher::dispatchEvent(Event& event) {
    event.target = this;
    event.eventPhase = Event::AT_TARGET;
    // Passing false leaves out the listeners added with useCapture.
    invokeListeners(event, false);
    return !event.isDefaultPrevented();
}

} // namespace platform
