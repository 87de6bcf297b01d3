#include "utils/FixedRounding.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

double roundToPlaces(double value, int places) {
    if (places < 0 || places > 15)
        throw std::invalid_argument("roundToPlaces: places must be 0-15");
    if (!std::isfinite(value))
        return value;
    const double magnitude = std::fabs(value);
    char text[400]; // the longest fixed form of a double with sixteen decimals fits
    char* end = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::fixed, places).ptr;
    // to_chars settles an exact tie to even, fixed-point formatting away from zero. A tie at the last
    // decimal needs an odd multiple of 2^-(places + 1): one more decimal then ends in 5, so dropping it
    // and raising the digit before it never carries.
    const double scaled = std::ldexp(magnitude, places + 1);
    if (std::trunc(scaled) == scaled && std::fmod(scaled, 2) == 1) {
        end =
            std::to_chars(text, text + sizeof text, magnitude, std::chars_format::fixed, places + 1).ptr - 1;
        ++end[-1];
    }
    double rounded = 0;
    std::from_chars(text, end, rounded);
    return value < 0 ? -rounded : rounded;
}
