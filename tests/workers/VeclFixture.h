#pragma once

// Feature fixtures for the recogniser's rule sets: a region placed by its mean point and box, and a slot's
// ink box, set directly on a Vecl so that one rule set can be asked on hand-made features.

#include "workers/Vecl.h"

#include <cmath>

namespace veclfixture {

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

// Fills the cells of slot `area`'s grid from (x0, y0) to (x1, y1) inclusive with ink.
inline void inkBlock(Vecl& v, int area, int x0, int y0, int x1, int y1) {
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y)
            v.grid(area)[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = 1;
}

} // namespace veclfixture
