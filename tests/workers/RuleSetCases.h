#pragma once

// Helpers for rule-set cases: one ink box for slot 1, regions placed by their mean point in fractions of
// it, and the bay counts written as eight numbers.

#include "workers/BayCounts.h"
#include "workers/Vecl.h"
#include "workers/VeclFixture.h"

#include <array>
#include <cmath>

namespace rulesetcases {

// Slot 1's ink box: columns 1-31 (width 30) and rows 4-44 (height 40), centred on the grid's middle row.
constexpr unsigned INK_MIN_X = 1;
constexpr unsigned INK_MAX_X = 31;
constexpr unsigned INK_MIN_Y = 4;
constexpr unsigned INK_MAX_Y = 44;

inline double gridX(double fx) {
    return INK_MIN_X + (double(INK_MAX_X) - double(INK_MIN_X)) * fx;
}
inline double gridY(double fy) {
    return INK_MIN_Y + (double(INK_MAX_Y) - double(INK_MIN_Y)) * fy;
}

inline void useInkBox(Vecl& v) {
    veclfixture::setInkBox(v, 1, INK_MIN_X, INK_MAX_X, INK_MIN_Y, INK_MAX_Y);
}

// A region of `cells` cells whose mean lies at (fx, fy) of slot 1's ink box, its box one cell around it.
inline Vecl::RegionRecord at(double fx, double fy, int cells = 10) {
    const double x = gridX(fx);
    const double y = gridY(fy);
    return veclfixture::region(cells, x, y, int(std::floor(x)) - 1, int(std::ceil(x)) + 1,
                               int(std::floor(y)) - 1, int(std::ceil(y)) + 1);
}

// A region of `cells` cells whose mean lies at (fx, fy) of the ink box that slot 1 holds now.
inline Vecl::RegionRecord atIn(Vecl& v, double fx, double fy, int cells = 10) {
    const Vecl::AreaSlot& s = v.slot(1);
    const double x = s.inkMinX + (double(s.inkMaxX) - double(s.inkMinX)) * fx;
    const double y = s.inkMinY + (double(s.inkMaxY) - double(s.inkMinY)) * fy;
    return veclfixture::region(cells, x, y, int(std::floor(x)) - 1, int(std::ceil(x)) + 1,
                               int(std::floor(y)) - 1, int(std::ceil(y)) + 1);
}

// A region of `cells` cells whose mean lies at grid row y; x extents as given.
inline Vecl::RegionRecord atRow(double y, int minX, int maxX, int cells = 10) {
    return veclfixture::region(cells, (minX + maxX) / 2.0, y, minX, maxX, int(std::floor(y)) - 1,
                               int(std::ceil(y)) + 1);
}

using veclfixture::Counts;

inline bool vetoed(const BayCounts::Vetoes& vetoes, const Counts& counts) {
    return BayCounts(counts).vetoedBy(vetoes);
}

// True when one of the comparisons alone holds, whatever the bay pattern.
inline bool comparisonHolds(const BayCounts::Vetoes& vetoes, const Counts& counts) {
    const BayCounts n(counts);
    for (const BayCounts::Comparison& c : vetoes.comparisons)
        if (n.holds(c))
            return true;
    return false;
}

// The number of admitted patterns for each first half (left, right, top, bottom signs as bits 3-0).
inline std::array<int, 16> admittedByFirstHalf(const BayCounts::Vetoes& vetoes) {
    std::array<int, 16> perRow{};
    for (std::size_t p = 0; p < 256; ++p)
        if (vetoes.allowed.test(p))
            ++perRow[p >> 4];
    return perRow;
}

} // namespace rulesetcases
