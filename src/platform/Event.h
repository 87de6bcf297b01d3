/*
 * Holds the state of one dispatch: what happened, how far it has come and what handlers decided
 * about it. DisplayObject::dispatchEvent writes target and phase, and reads the stop flag before
 * each object it visits. No method lowers the flags again, so a stopped event dispatched a second
 * time reaches no listener there.
 */
#pragma once

#include <string>

namespace platform {

class EventDispatcher;

// An event travelling through the display list or sent by a dispatcher. Handlers read its fields
// directly; the dispatcher fills in target, currentTarget and eventPhase.
class Event {
  public:
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* ADDED = "added";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* CHANNEL_MESSAGE = "channelMessage";
    static constexpr const char* SOUND_COMPLETE = "soundComplete";
    static constexpr const char* IO_ERROR = "ioError";

    static constexpr int CAPTURING_PHASE = 1;
    static constexpr int AT_TARGET = 2;
    static constexpr int BUBBLING_PHASE = 3;

    // In the initialisers the names in parentheses are the parameters, not the members.
    explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
        : type(std::move(type)), bubbles(bubbles), cancelable(cancelable) {}
    virtual ~Event() = default;
    // A copy takes the flags along: the copy of a stopped event is stopped too.
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    std::string type;
    bool bubbles = false;
    bool cancelable = false;
    // Plain pointers that own nothing. A dispatch keeps shared objects alive only until it
    // returns.
    EventDispatcher* target = nullptr;
    EventDispatcher* currentTarget = nullptr;
    int eventPhase = AT_TARGET;

    void preventDefault() {
        // Without cancelable the call has no effect, and dispatchEvent still returns true.
        if (cancelable)
            mDefaultPrevented = true;
    }
    bool isDefaultPrevented() const { return mDefaultPrevented; }
    void stopPropagation() { mPropagationStopped = true; }
    void stopImmediatePropagation() {
        // Both flags are raised, because dispatchEvent looks only at this one between objects.
        mPropagationStopped = true;
        mImmediatePropagationStopped = true;
    }
    bool propagationStopped() const { return mPropagationStopped; }
    bool immediatePropagationStopped() const { return mImmediatePropagationStopped; }

  private:
    bool mDefaultPrevented = false;
    bool mPropagationStopped = false;
    bool mImmediatePropagationStopped = false;
};

} // namespace platform
