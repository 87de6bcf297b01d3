#pragma once

#include "platform/Event.h"

namespace platform {

// Pointer events; on the device a finger, on the desktop the mouse.
class MouseEvent : public Event {
  public:
    static constexpr const char* CLICK = "click";
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* MOUSE_OUT = "mouseOut";
    static constexpr const char* MOUSE_OVER = "mouseOver";

    explicit MouseEvent(std::string type, bool bubbles = true, bool cancelable = false, double localX = 0,
                        double localY = 0)
        : Event(std::move(type), bubbles, cancelable), localX(localX), localY(localY) {}

    // Relative to the event's target.
    double localX = 0;
    double localY = 0;
    double stageX = 0;
    double stageY = 0;
    bool buttonDown = false;
};

} // namespace platform
