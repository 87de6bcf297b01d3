#pragma once

#include "platform/KeyboardEvent.h"
#include "platform/MouseEvent.h"

// The device back key on a screen: it does what the screen's back or close button does, and nothing else
// sees it. Other keys are left alone.
class BackKey {
  public:
    // Hands the back key to the button's handler as `tap`.
    template <class Screen>
    static void press(platform::KeyboardEvent& event, Screen& screen,
                      void (Screen::*onButton)(platform::MouseEvent&),
                      platform::MouseEvent tap = platform::MouseEvent(platform::MouseEvent::CLICK)) {
        if (take(event))
            (screen.*onButton)(tap);
    }

  private:
    // For the back key: cancels its default action (the platform would leave the program) and stops it
    // at once; true. Other keys: false, the event untouched.
    static bool take(platform::KeyboardEvent& event);
};
