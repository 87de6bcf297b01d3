#pragma once

// Feature fixtures for the recogniser's rule sets: a region placed by its mean point and box, a slot's ink
// box, ink on a grid and the eight bay lists, set directly on a Vecl so that one rule set can be asked on
// hand-made features; and a Vecl whose rule sets a test scripts.

#include "workers/Vecl.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace veclfixture {

// A region record written out field by field, as the scanners report it.
inline Vecl::RegionRecord rec(int cells, int sumX, int sumY, int minX, int maxX, int minY, int maxY) {
    return {cells, sumX, sumY, minX, maxX, minY, maxY};
}

// A region of `cells` cells whose mean point is (meanX, meanY) (sums rounded to whole cells) and whose box
// is minX-maxX, minY-maxY.
inline Vecl::RegionRecord region(int cells, double meanX, double meanY, int minX, int maxX, int minY,
                                 int maxY) {
    Vecl::RegionRecord r;
    r.cells = cells;
    r.sumX = static_cast<int>(std::lround(meanX * cells));
    r.sumY = static_cast<int>(std::lround(meanY * cells));
    r.minX = minX;
    r.maxX = maxX;
    r.minY = minY;
    r.maxY = maxY;
    return r;
}

// A region of `cells` cells whose box is a single point-like block around (x, y): mean and box agree.
inline Vecl::RegionRecord regionAt(int cells, int x, int y) {
    return region(cells, x, y, x, x, y, y);
}

// A region of `cells` cells whose mean point lies at the fractions (fx, fy) of slot `area`'s ink box; its
// box is the cell of the mean point.
inline Vecl::RegionRecord inInkBox(const Vecl& v, int area, double fx, double fy, int cells = 100) {
    const Vecl::AreaSlot& s = v.slot(area);
    const double x = s.inkMinX + (static_cast<double>(s.inkMaxX) - s.inkMinX) * fx;
    const double y = s.inkMinY + (static_cast<double>(s.inkMaxY) - s.inkMinY) * fy;
    Vecl::RegionRecord r;
    r.cells = cells;
    r.sumX = static_cast<int>(std::lround(x * cells));
    r.sumY = static_cast<int>(std::lround(y * cells));
    r.minX = r.maxX = static_cast<int>(x);
    r.minY = r.maxY = static_cast<int>(y);
    return r;
}

// Sets the ink extents of slot `area`; the half extents follow the box.
inline void setInkBox(Vecl& v, int area, unsigned minX, unsigned maxX, unsigned minY, unsigned maxY) {
    Vecl::AreaSlot& s = v.slot(area);
    s.inkMinX = minX;
    s.inkMaxX = maxX;
    s.inkMinY = minY;
    s.inkMaxY = maxY;
    s.upperMaxX = maxX;
    s.lowerMinX = minX;
    s.lowerMaxX = maxX;
}

// Sets the cells of a grid from (x0, y0) to (x1, y1) inclusive to `value`.
inline void inkRect(Vecl::Grid& g, int x0, int y0, int x1, int y1, int value = Vecl::CELL_INK) {
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y)
            g[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = value;
}

// Fills the cells of slot `area`'s grid from (x0, y0) to (x1, y1) inclusive with ink.
inline void inkBlock(Vecl& v, int area, int x0, int y0, int x1, int y1) {
    inkRect(v.grid(area), x0, y0, x1, y1);
}

// An arch: ink on row 10 from column 8 to 22 and on columns 8 and 22 from row 10 to 40.
inline void inkArch(Vecl::Grid& g) {
    inkRect(g, 8, 10, 22, 10);
    inkRect(g, 8, 10, 8, 40);
    inkRect(g, 22, 10, 22, 40);
}

// The eight kinds of bay, in the order the rule sets count them.
enum BayKind { L, R, T, B, LT, RB, RT, LB };

inline Vecl::RegionList& bayList(Vecl& v, BayKind k) {
    Vecl::RegionList* lists[] = {&v.leftBays,      &v.rightBays,      &v.topBays,        &v.bottomBays,
                                 &v.upperLeftBays, &v.lowerRightBays, &v.upperRightBays, &v.lowerLeftBays};
    return *lists[k];
}

// The bit mask of the given kinds (bit k for kind k).
inline unsigned kinds(std::initializer_list<BayKind> ks) {
    unsigned mask = 0;
    for (BayKind k : ks)
        mask |= 1u << k;
    return mask;
}

// Bay counts, one per kind in the order above.
using Counts = std::array<unsigned, 8>;

// How many of the 256 patterns of at most one bay per kind `passes` lets through, for each first half
// (left, right, top, bottom present as bits 3 to 0).
inline std::array<int, 16> passingByFirstHalf(const std::function<bool(const Counts&)>& passes) {
    std::array<int, 16> perFirstHalf{};
    for (unsigned pattern = 0; pattern < 256; ++pattern) {
        Counts n{};
        for (unsigned i = 0; i < 8; ++i)
            n[i] = (pattern >> (7 - i)) & 1u;
        perFirstHalf[pattern >> 4] += passes(n) ? 1 : 0;
    }
    return perFirstHalf;
}

// The digit of each rule set, in the order the dispatcher asks them.
constexpr int RULE_SET_ORDER[10] = {0, 1, 2, 3, 5, 6, 8, 9, 4, 7};

// A recogniser that keeps its trace lines, for tests that script its rule sets.
struct TracedVecl {
    std::vector<std::string> lines;
    Vecl v{[this](const std::string& line) { lines.push_back(line); }};

    // Every area the rule sets are asked about reads as `digit` (10: as no digit), whatever its features.
    void readEveryAreaAs(int digit) {
        for (int i = 0; i < 10; ++i)
            v.ruleSets[static_cast<std::size_t>(i)] = [digit, i](Vecl&, int, int) {
                return RULE_SET_ORDER[i] == digit;
            };
    }
};

} // namespace veclfixture
