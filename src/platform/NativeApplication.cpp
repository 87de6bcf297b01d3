/*
 * Forwards to Runtime::get(), which aborts when no runtime exists.
 */
#include "platform/NativeApplication.h"

#include "platform/Runtime.h"

namespace platform {

NativeApplication& NativeApplication::nativeApplication() {
    return Runtime::get().nativeApplication();
}

} // namespace platform
