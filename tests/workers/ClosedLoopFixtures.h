#pragma once

// Hand-made features of a plain 0 and a plain 9 in one slot, for the rule sets of the closed-loop digits
// and for the dispatcher. Both use the ink box columns 5-25 (width 20) and rows 4-44 (height 40).

#include "workers/VeclFixture.h"

#include <cmath>

namespace veclfixture {

constexpr unsigned INK_MIN_X = 5;
constexpr unsigned INK_MAX_X = 25;
constexpr unsigned INK_MIN_Y = 4;
constexpr unsigned INK_MAX_Y = 44;

// A bay of 100 cells whose mean point lies at the fractions (fx, fy) of the ink box above (to 1/100 of a
// cell); its box is the cell of the mean point.
inline Vecl::RegionRecord bayAt(double fx, double fy) {
    const double x = INK_MIN_X + (INK_MAX_X - INK_MIN_X) * fx;
    const double y = INK_MIN_Y + (INK_MAX_Y - INK_MIN_Y) * fy;
    const int cx = static_cast<int>(std::lround(x));
    const int cy = static_cast<int>(std::lround(y));
    return region(100, x, y, cx, cx, cy, cy);
}

// The ink box, with ink across its top three and bottom three rows.
inline void inkFrame(Vecl& v, int area) {
    setInkBox(v, area, INK_MIN_X, INK_MAX_X, INK_MIN_Y, INK_MAX_Y);
    inkBlock(v, area, INK_MIN_X, INK_MIN_Y, INK_MAX_X, INK_MIN_Y + 2);
    inkBlock(v, area, INK_MIN_X, INK_MAX_Y - 2, INK_MAX_X, INK_MAX_Y);
}

// The hole of a 0: spanning the ink box, its mean point (15, 24) in the middle.
inline Vecl::RegionRecord zeroLoop() {
    return region(200, 15, 24, 8, 22, 10, 38);
}

// A plain 0: no bay, one big loop.
inline void plainZero(Vecl& v, int area) {
    inkFrame(v, area);
    v.bigLoops = {zeroLoop()};
}

// The loop of a 9: in the upper part, mean row 14.
inline Vecl::RegionRecord nineLoop() {
    return region(150, 15, 14, 8, 22, 6, 22);
}

// A plain 9: one upper big loop, one bay open to the lower left, curvature 2.
inline void plainNine(Vecl& v, int area) {
    inkFrame(v, area);
    v.slot(area).curvature = 2.0;
    v.bigLoops = {nineLoop()};
    v.lowerLeftBays = {bayAt(0.3, 0.75)};
}

} // namespace veclfixture
