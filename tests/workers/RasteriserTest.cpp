#include "workers/Vecl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using Stroke = std::vector<double>;

// Loads slot `area` with strokes and the unpadded box of their points, then rasterises.
void drawInBoxOfPoints(Vecl& v, int area, const std::vector<Stroke>& strokes) {
    Vecl::AreaSlot& s = v.slot(area);
    s.strokes = strokes;
    s.strokeCount = static_cast<int>(strokes.size());
    for (const Stroke& stroke : strokes)
        for (std::size_t i = 0; i + 1 < stroke.size(); i += 2) {
            s.boxLeft = std::min(s.boxLeft, stroke[i]);
            s.boxRight = std::max(s.boxRight, stroke[i]);
            s.boxTop = std::min(s.boxTop, stroke[i + 1]);
            s.boxBottom = std::max(s.boxBottom, stroke[i + 1]);
        }
}

// A box of 31 x 47 pixels maps one pixel to one cell with no offset.
void drawOneToOne(Vecl& v, int area, const std::vector<Stroke>& strokes) {
    Vecl::AreaSlot& s = v.slot(area);
    s.strokes = strokes;
    s.strokeCount = static_cast<int>(strokes.size());
    s.boxLeft = 0;
    s.boxTop = 0;
    s.boxRight = 31;
    s.boxBottom = 47;
}

int cell(Vecl& v, int area, int x, int y) {
    return v.grid(area)[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

struct Extents {
    int inkCells;
    unsigned inkMinX, inkMaxX, inkMinY, inkMaxY, upperMaxX, lowerMinX, lowerMaxX;
};

Extents extentsOf(const Vecl::AreaSlot& s) {
    return {s.inkCells, s.inkMinX, s.inkMaxX, s.inkMinY, s.inkMaxY, s.upperMaxX, s.lowerMinX, s.lowerMaxX};
}

void expectExtents(const Extents& got, const Extents& want, const char* name) {
    EXPECT_EQ(got.inkCells, want.inkCells) << name;
    EXPECT_EQ(got.inkMinX, want.inkMinX) << name;
    EXPECT_EQ(got.inkMaxX, want.inkMaxX) << name;
    EXPECT_EQ(got.inkMinY, want.inkMinY) << name;
    EXPECT_EQ(got.inkMaxY, want.inkMaxY) << name;
    EXPECT_EQ(got.upperMaxX, want.upperMaxX) << name;
    EXPECT_EQ(got.lowerMinX, want.lowerMinX) << name;
    EXPECT_EQ(got.lowerMaxX, want.lowerMaxX) << name;
}

TEST(RasteriserTest, ScalesCentresAndRecordsExtents) {
    struct Case {
        const char* name;
        std::vector<Stroke> strokes;
        Extents want;
    };
    const Case cases[] = {
        // Height 0: the width fills columns 0-31, centred on row 23.
        {"horizontal 100 px", {{0, 0, 100, 0}}, {32, 0, 31, 23, 23, 31, 100, 0}},
        // Width 0: the height fills rows 0-47 in column 15.
        {"vertical 100 px", {{0, 0, 0, 100}}, {48, 15, 15, 0, 47, 15, 15, 15}},
        // 47 / 35 * 35 falls just short of 47.
        {"vertical 35 px", {{0, 0, 0, 35}}, {47, 15, 15, 0, 46, 15, 15, 15}},
        // A square fills the width; the first point shows the vertical offset.
        {"square side 100", {{0, 0, 100, 100}}, {32, 0, 31, 8, 39, 0, 31, 31}},
        // 31 / 30 * 30 exceeds 31, which moves the centred ink up by one row.
        {"square side 30", {{0, 0, 30, 30}}, {32, 0, 31, 7, 38, 0, 31, 31}},
        // Every coordinate is 0 * infinity: all points on (0, 0).
        {"zero-size box", {{5, 5, 5, 5, 5, 5}}, {1, 0, 0, 0, 0, 0, 100, 0}},
    };
    for (const Case& c : cases) {
        Vecl v;
        drawInBoxOfPoints(v, 1, c.strokes);
        v.mc();
        expectExtents(extentsOf(v.slot(1)), c.want, c.name);
    }

    Vecl v;
    drawInBoxOfPoints(v, 1, {{0, 0, 100, 0}});
    v.mc();
    for (int x = 0; x < 32; ++x)
        EXPECT_EQ(cell(v, 1, x, 23), 1) << x;
    drawInBoxOfPoints(v, 2, {{0, 0, 0, 100}});
    v.mf();
    drawInBoxOfPoints(v, 2, {{0, 0, 0, 100}});
    v.mc();
    for (int y = 0; y < 48; ++y)
        EXPECT_EQ(cell(v, 2, 15, y), 1) << y;
    EXPECT_EQ(v.slot(1).inkCells, 0) << "the reset slot 1 was drawn again, empty";
}

TEST(RasteriserTest, HalfExtentsSeeStrokePointsOnlyAndStrokesStayApart) {
    Vecl v;
    // Two ends only: the filled line crosses both halves without moving the half extents.
    drawOneToOne(v, 1, {{2, 2, 29, 44}});
    // Two strokes: nothing is drawn between the end of one and the start of the next.
    drawOneToOne(v, 2, {{2, 2, 2, 10}, {20, 30, 20, 40}});
    v.mc();

    const Vecl::AreaSlot& diagonal = v.slot(1);
    EXPECT_EQ(diagonal.upperMaxX, 2u);
    EXPECT_EQ(diagonal.lowerMinX, 29u);
    EXPECT_EQ(diagonal.lowerMaxX, 29u);
    EXPECT_EQ(cell(v, 1, 15, 23), 1) << "the line between the ends is filled";

    EXPECT_EQ(v.slot(2).inkCells, 9 + 11);
    for (int x = 3; x < 20; ++x)
        for (int y = 0; y < 48; ++y)
            ASSERT_EQ(cell(v, 2, x, y), 0) << x << "," << y;

    // Slot 3 had no strokes: empty extents, no ink.
    expectExtents(extentsOf(v.slot(3)), {0, 100, 0, 100, 0, 0, 100, 0}, "empty slot");
}

TEST(RasteriserTest, LineFillingNeedsMoreThanOneCell) {
    Vecl v;
    // 0.8 cells apart diagonally, across a cell corner: two cells, nothing filled in between.
    drawOneToOne(v, 1, {{4.9, 4.9, 5.7, 5.7}});
    // 2.5 rows apart: the two rows between are filled.
    drawOneToOne(v, 2, {{10.5, 10.5, 10.5, 13}});
    v.mc();
    EXPECT_EQ(v.slot(1).inkCells, 2);
    EXPECT_EQ(cell(v, 1, 4, 4), 1);
    EXPECT_EQ(cell(v, 1, 5, 5), 1);
    EXPECT_EQ(v.slot(2).inkCells, 4);
    EXPECT_EQ(cell(v, 2, 10, 11), 1);
    EXPECT_EQ(cell(v, 2, 10, 12), 1);
}

TEST(RasteriserTest, CurvatureStartsAtTheSixthPointOfEachStroke) {
    auto curvatureOf = [](const std::vector<Stroke>& strokes) {
        Vecl v;
        drawOneToOne(v, 1, strokes);
        v.mc();
        return v.slot(1).curvature;
    };
    Stroke straight;
    for (int i = 0; i < 12; ++i) {
        straight.push_back(1 + 2 * i);
        straight.push_back(3 + 3.5 * i);
    }
    EXPECT_EQ(curvatureOf({straight}), 0);

    // Straight for four segments, then a 45-degree turn at the last point.
    const Stroke fivePoints{0, 10, 2, 10, 4, 10, 6, 10, 8, 12};
    const Stroke sixPoints{0, 10, 2, 10, 4, 10, 6, 10, 8, 10, 10, 12};
    EXPECT_EQ(curvatureOf({fivePoints}), 0);
    // The turn's deviation is (2 * sqrt 2 - 2, -2), averaged with three zero deviations.
    const double turn = std::hypot((2 * std::sqrt(2.0) - 2) / 4, 0.5);
    EXPECT_NEAR(curvatureOf({sixPoints}), turn, 1e-12);
    EXPECT_NEAR(curvatureOf({sixPoints, fivePoints, sixPoints}), 2 * turn, 1e-12) << "summed over strokes";
}

TEST(RasteriserTest, StrayInputWritesNothingOffTheGrid) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    Vecl v;
    // Points far outside the box, a trailing odd number, a stroke of one number, not-a-number.
    drawOneToOne(v, 1, {{10, 10, 10, 20, 7}, {3}, {-1e9, 5, 1e9, 5}, {nan, nan, 4, 4}, {inf, 30, 20, -inf}});
    v.mc();
    const Vecl::AreaSlot& s = v.slot(1);
    EXPECT_LE(s.inkMaxX, 31u);
    EXPECT_LE(s.inkMaxY, 47u);
    EXPECT_EQ(cell(v, 1, 10, 15), 1);
    EXPECT_EQ(cell(v, 1, 4, 4), 1);
    // The segments with infinite or huge ends finish in bounded time (reaching here shows it).
    int counted = 0;
    for (const auto& column : s.areaGrid)
        counted += static_cast<int>(std::count(column.begin(), column.end(), 1));
    EXPECT_EQ(s.inkCells, counted);
}

} // namespace
