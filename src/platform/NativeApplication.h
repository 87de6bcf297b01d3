#pragma once

#include "platform/EventDispatcher.h"

namespace platform {

// The running application: it hears every key press ("keyDown") and is told when the program goes
// to the background ("deactivate") and comes back ("activate").
class NativeApplication : public EventDispatcher {
  public:
    // The application object of the runtime in use.
    static NativeApplication& nativeApplication();
};

} // namespace platform
