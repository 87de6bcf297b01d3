/*
 * Provides the default clock as milliseconds with fractions; its zero point is arbitrary, so only
 * differences between two readings mean anything.
 */
#include "platform/Backend.h"

#include <chrono>

namespace platform {

double Backend::realTimeMs() const {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

} // namespace platform
