#pragma once

#include <cmath>
#include <cstdint>

// A Number as a 32-bit int: truncated toward zero and wrapped like an integer register; NaN and the
// infinities give 0 (a plain cast is undefined for those and for values out of range). Header-only, so
// that the recogniser and the game share it without either linking the other.
inline int toInt(double value) {
    if (!std::isfinite(value))
        return 0;
    constexpr double kTwo32 = 4294967296.0;
    double wrapped = std::fmod(std::trunc(value), kTwo32);
    if (wrapped < 0)
        wrapped += kTwo32;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(wrapped));
}
