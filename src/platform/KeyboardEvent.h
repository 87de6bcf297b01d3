#pragma once

#include "platform/Event.h"

namespace platform {

class KeyboardEvent : public Event {
  public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    explicit KeyboardEvent(std::string type, bool bubbles = true, bool cancelable = false,
                           unsigned charCode = 0, unsigned keyCode = 0)
        : Event(std::move(type), bubbles, cancelable), charCode(charCode), keyCode(keyCode) {}

    unsigned charCode = 0;
    unsigned keyCode = 0;
};

// Key codes the game reads.
namespace Keyboard {
constexpr unsigned BACK = 16777238; // the device back key (Escape on the desktop)
constexpr unsigned ENTER = 13;
constexpr unsigned SPACE = 32;
constexpr unsigned S = 83;
} // namespace Keyboard

} // namespace platform
