/*
 * A plain pair of coordinates that starts at the origin.
 */
#pragma once

namespace platform {

struct Point {
    double x = 0;
    double y = 0;
};

} // namespace platform
