#include "workers/Vecl.h"

// The small tests through which the rule sets look at a symbol: whether a bay or loop lies in a window of
// the ink box (or of the whole grid), how much of the ink's width is covered near its top or bottom, and
// whether the top edge of the ink falls in a staircase from left to right.

namespace {

// Cell (x, y) of a grid; anything outside the grid holds no ink.
bool inkAt(const Vecl::Grid& g, long x, long y) {
    if (x < 0 || y < 0 || x >= static_cast<long>(g.size()) || y >= static_cast<long>(g[0].size()))
        return false;
    return g[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] == Vecl::CELL_INK;
}

// Share of the ink columns that hold ink in rows firstRow..lastRow, compared with maxValue.
bool bandExceeds(const Vecl& v, const Vecl::AreaSlot& s, long firstRow, long lastRow, double maxValue,
                 bool absolute) {
    long covered = 0;
    for (long x = s.inkMinX; x <= static_cast<long>(s.inkMaxX); ++x) {
        for (long y = firstRow; y <= lastRow; ++y) {
            if (inkAt(s.areaGrid, x, y)) {
                ++covered;
                break;
            }
        }
    }
    const double divisor =
        absolute ? v.gridWidth : static_cast<double>(s.inkMaxX) - static_cast<double>(s.inkMinX) + 1;
    return maxValue < static_cast<double>(covered) / divisor;
}

struct TopProfile {
    int rises = 0;
    int steps = 0;
    int gaps = 0;
    bool lastWasRise = true;
};

// Walks the top edge of the ink (first ink row within the twelve rows from inkMinY) column by column.
TopProfile topProfile(const Vecl::AreaSlot& s) {
    TopProfile p;
    bool linked = false;
    long last = 0;
    const long firstRow = s.inkMinY;
    for (long x = s.inkMinX; x <= static_cast<long>(s.inkMaxX); ++x) {
        long top = -1;
        for (long y = firstRow; y <= firstRow + 11; ++y) {
            if (inkAt(s.areaGrid, x, y)) {
                top = y;
                break;
            }
        }
        if (top < 0) {
            linked = false;
            ++p.gaps;
        } else if (!linked) {
            last = top;
            linked = true;
        } else if (top < last) {
            ++p.rises;
            p.lastWasRise = true;
            last = top;
        } else {
            if (top - last <= 1 && top > last) {
                ++p.steps;
                p.lastWasRise = false;
            }
            last = top;
        }
    }
    return p;
}

bool wideEnoughForProfile(const Vecl::AreaSlot& s) {
    return static_cast<double>(s.inkMaxX) - static_cast<double>(s.inkMinX) >= 16;
}

} // namespace

bool Vecl::ad(int area, const RegionRecord& trap, bool useOnlyAverage, bool absolutePosition, double minX,
              double maxX, double minY, double maxY) const {
    double xLow, xHigh, yLow, yHigh;
    if (absolutePosition) {
        xLow = (gridWidth - 1) * minX;
        xHigh = (gridWidth - 1) * maxX;
        yLow = (gridHeight - 1) * minY;
        yHigh = (gridHeight - 1) * maxY;
    } else {
        if (area < 1 || area > 3)
            return false;
        const AreaSlot& s = slot(area);
        const double inkMinX = s.inkMinX;
        const double inkMaxX = s.inkMaxX;
        const double inkMinY = s.inkMinY;
        const double inkMaxY = s.inkMaxY;
        xLow = inkMinX + (inkMaxX - inkMinX) * minX;
        xHigh = inkMinX + (inkMaxX - inkMinX) * maxX;
        yLow = inkMinY + (inkMaxY - inkMinY) * minY;
        yHigh = inkMinY + (inkMaxY - inkMinY) * maxY;
    }
    if (useOnlyAverage) {
        const double x = static_cast<double>(trap.sumX) / static_cast<double>(trap.cells);
        const double y = static_cast<double>(trap.sumY) / static_cast<double>(trap.cells);
        return xLow <= x && x <= xHigh && yLow <= y && y <= yHigh;
    }
    return static_cast<double>(trap.minX) >= xLow && static_cast<double>(trap.maxX) <= xHigh &&
           static_cast<double>(trap.minY) >= yLow && static_cast<double>(trap.maxY) <= yHigh;
}

unsigned Vecl::bf(int area, const RegionList& traps, bool useOnlyAverage, bool absolutePosition, double minX,
                  double maxX, double minY, double maxY) const {
    unsigned count = 0;
    for (const RegionRecord& trap : traps)
        if (ad(area, trap, useOnlyAverage, absolutePosition, minX, maxX, minY, maxY))
            ++count;
    return count;
}

bool Vecl::ae(int area, int depth, double maxValue, bool absolute) const {
    const AreaSlot& s = slot(area);
    const long first = s.inkMinY;
    return bandExceeds(*this, s, first, first + depth - 1, maxValue, absolute);
}

bool Vecl::af(int area, int depth, double maxValue, bool absolute) const {
    const AreaSlot& s = slot(area);
    const long last = s.inkMaxY;
    return bandExceeds(*this, s, last - depth, last, maxValue, absolute);
}

bool Vecl::bc(int area) const {
    const AreaSlot& s = slot(area);
    if (!wideEnoughForProfile(s))
        return false;
    const TopProfile p = topProfile(s);
    return p.steps > 5 && (p.rises == 0 || (p.rises == 1 && p.lastWasRise));
}

bool Vecl::bb(int area) const {
    const AreaSlot& s = slot(area);
    if (!wideEnoughForProfile(s))
        return false;
    const TopProfile p = topProfile(s);
    return p.rises == 0 && p.gaps <= 12 && p.steps > 5;
}
