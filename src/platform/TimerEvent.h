/*
 * Adds no data to the base event; Timer::fire sends it on each tick and, when done, once more.
 */
#pragma once

#include "platform/Event.h"

namespace platform {

class TimerEvent : public Event {
  public:
    static constexpr const char* TIMER = "timer";
    static constexpr const char* TIMER_COMPLETE = "timerComplete";

    explicit TimerEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable) {}
};

} // namespace platform
