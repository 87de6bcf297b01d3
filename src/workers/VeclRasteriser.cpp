/*
 * Draws the strokes of each slot as ink cells on its grid, scaled to fit and centred. Along the
 * way it records the extent of the ink and sums up how sharply the strokes bend; a last pass
 * counts the ink cells. The strokes and box must be loaded before mc runs, and the bay, loop and
 * rule steps work on what it leaves. Extents and counts start afresh on each call, but the grid
 * and the curvature are added to as they stand.
 */
#include "workers/ToInt.h"
#include "workers/Vecl.h"

#include <cmath>

namespace {

// Any segment between two points inside the grid needs fewer than 50 steps; the bound only stops a
// runaway on coordinates far outside the box, whose cells would not be drawn anyway.
constexpr int MAX_FILL_STEPS = 1 << 16;

struct Vec {
    double x = 0;
    double y = 0;
};

} // namespace

void Vecl::mc() {
    // Minima start high and maxima at 0 so that plotted points pull them in. A slot with no
    // plotted point keeps minimum 100 and maximum 0, and a loop from one to the other runs zero
    // times.
    for (AreaSlot& s : slots) {
        s.inkCells = 0;
        s.inkMinX = 100;
        s.inkMinY = 100;
        s.lowerMinX = 100;
        s.inkMaxX = 0;
        s.inkMaxY = 0;
        s.upperMaxX = 0;
        s.lowerMaxX = 0;
    }

    const int columns = static_cast<int>(gridWidth);
    const int rows = static_cast<int>(gridHeight);

    for (AreaSlot& s : slots) {
        const double w = s.boxRight - s.boxLeft;
        const double h = s.boxBottom - s.boxTop;
        // Dividing size - 1 puts the far edge of the box on the last cell. The smaller scale
        // serves both axes, which keeps the proportions, and the spare cells are split evenly. On
        // a 41 by 41 grid a box 160 wide and 80 high gets scale 0.25, fills 20 of the 40 rows and
        // has yOff 10.
        const double sx = (gridWidth - 1) / w;
        const double sy = (gridHeight - 1) / h;
        double scale;
        int xOff = 0;
        int yOff = 0;
        if (sx < sy) {
            scale = sx;
            yOff = toInt(((gridHeight - 1) - sx * h) / 2);
        } else {
            scale = sy;
            xOff = toInt(((gridWidth - 1) - sy * w) / 2);
        }

        // Cells off the grid (points outside the box) are never written.
        auto setCell = [&](int x, int y) {
            if (x < 0 || x >= columns || y < 0 || y >= rows)
                return false;
            s.areaGrid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = CELL_INK;
            return true;
        };
        // Only stroke points move the extents; the fill cells between them go through setCell
        // alone. A segment that crosses gridMidY therefore counts in each half only by its end
        // points.
        auto plot = [&](Vec p) {
            const int cx = toInt(p.x) + xOff;
            const int cy = toInt(p.y) + yOff;
            if (!setCell(cx, cy))
                return;
            const auto x = static_cast<unsigned>(cx);
            const auto y = static_cast<unsigned>(cy);
            if (x < s.inkMinX)
                s.inkMinX = x;
            if (x > s.inkMaxX)
                s.inkMaxX = x;
            if (y < s.inkMinY)
                s.inkMinY = y;
            if (y > s.inkMaxY)
                s.inkMaxY = y;
            // Row gridMidY itself belongs to the upper half.
            if (y <= gridMidY) {
                if (x > s.upperMaxX)
                    s.upperMaxX = x;
            } else {
                if (x < s.lowerMinX)
                    s.lowerMinX = x;
                if (x > s.lowerMaxX)
                    s.lowerMaxX = x;
            }
        };
        auto scaled = [&](const std::vector<double>& stroke, std::size_t j) {
            return Vec{(stroke[j] - s.boxLeft) * scale, (stroke[j + 1] - s.boxTop) * scale};
        };

        for (const std::vector<double>& stroke : s.strokes) {
            // A trailing odd number has no partner and is ignored.
            const std::size_t n = stroke.size();
            // A stroke of one point passes this test and leaves a single dot.
            if (n < 2)
                continue;
            Vec prev = scaled(stroke, 0);
            plot(prev);
            Vec prevSeg;
            double prevLen = 0;
            Vec window[3];

            for (std::size_t j = 2; j + 1 < n; j += 2) {
                const Vec p = scaled(stroke, j);
                const Vec d{p.x - prev.x, p.y - prev.y};

                // Stepping one cell along the longer axis keeps the other step at 1 or less, so
                // the line has no gaps. From (2,3) to (6,5) the step is 0.5 and the fill visits
                // (3,3.5), (4,4) and (5,4.5); plot then draws the end point.
                if (std::fabs(d.x) > std::fabs(d.y) && std::fabs(d.x) > 1) {
                    const double step = d.y / std::fabs(d.x);
                    double xx = prev.x;
                    double yy = prev.y;
                    for (int k = 0; std::fabs(p.x - xx) > 1 && k < MAX_FILL_STEPS; ++k) {
                        xx = d.x < 0 ? xx - 1 : xx + 1;
                        yy += step;
                        setCell(toInt(xx) + xOff, toInt(yy) + yOff);
                    }
                } else if (std::fabs(d.y) > 1) {
                    const double step = d.x / std::fabs(d.y);
                    double xx = prev.x;
                    double yy = prev.y;
                    for (int k = 0; std::fabs(p.y - yy) > 1 && k < MAX_FILL_STEPS; ++k) {
                        yy = d.y < 0 ? yy - 1 : yy + 1;
                        xx += step;
                        setCell(toInt(xx) + xOff, toInt(yy) + yOff);
                    }
                }
                plot(p);

                // Curvature: how far the point lies from the previous segment's direction continued,
                // averaged over four points so that jitter cancels out.
                const double len = std::sqrt(d.x * d.x + d.y * d.y);
                // Stretches the previous segment to the length of this one, so going straight on
                // gives a deviation of zero. After (1,0), a segment (0,2) has ratio 2 and
                // deviation (2,-2). With no previous length, at the start or after a repeated
                // point, ratio 0 avoids a division by zero.
                const double ratio = prevLen == 0 ? 0 : len / prevLen;
                const Vec dev{prev.x + prevSeg.x * ratio - p.x, prev.y + prevSeg.y * ratio - p.y};
                // At j = 10 the window holds the deviations of j = 4, 6 and 8. The one of j = 2,
                // which had no previous segment, has dropped out, so a stroke adds curvature only
                // from its sixth point on.
                if (j > 8) {
                    const double mx = (dev.x + window[0].x + window[1].x + window[2].x) / 4;
                    const double my = (dev.y + window[0].y + window[1].y + window[2].y) / 4;
                    const double m = std::sqrt(mx * mx + my * my);
                    if (m > 0.01)
                        s.curvature += m;
                }
                window[0] = window[1];
                window[1] = window[2];
                window[2] = dev;

                prevSeg = d;
                prevLen = len;
                prev = p;
            }
        }
    }

    // Counted from the finished grid, because strokes that cross or overlap write the same cell
    // more than once.
    for (AreaSlot& s : slots) {
        int count = 0;
        for (const auto& column : s.areaGrid)
            for (int cell : column)
                if (cell == CELL_INK)
                    ++count;
        s.inkCells = count;
    }
}
