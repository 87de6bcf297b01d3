/*
 * Checks how cm finds the closed loops of an area: it thickens the ink by 1, 3 and 4 cells into
 * three separate grids and files the holes that remain. Holes after thickening by 1 are split by
 * size into big and small loops; the thicker copies add loops that appear only once an opening has
 * closed. cj decides whether such a hole is worth keeping, by comparing its box with those of
 * loops already filed. The expected records are worked out by hand from the drawn ink.
 */
#include "workers/VeclFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {

using veclfixture::inkBlock;
using veclfixture::rec;
using Record = Vecl::RegionRecord;
using Records = Vecl::RegionList;

// The cases fill this by position, so the order of the fields is part of their meaning.
struct Loops {
    Records big, small, at3, at4, new4;
    bool operator==(const Loops&) const = default;
};

Loops loopsOf(const Vecl& v) {
    return {v.bigLoops, v.smallLoops, v.loopsAt3, v.loopsAt4, v.newLoopsAt4};
}

void printTo(const Records& list, std::ostream* os) {
    *os << "[";
    for (const Record& r : list)
        *os << " {" << r.cells << "," << r.sumX << "," << r.sumY << "," << r.minX << "," << r.maxX << ","
            << r.minY << "," << r.maxY << "}";
    *os << " ]";
}

// GoogleTest finds this overload through the namespace of Loops and uses it to print both sides of
// a failed comparison, so its name and namespace must stay as they are.
void PrintTo(const Loops& l, std::ostream* os) {
    for (const Records* list : {&l.big, &l.small, &l.at3, &l.at4, &l.new4})
        printTo(*list, os);
}

// A C open to the right: rows 4 and 43 and column 4, column 27 except the rows of the opening.
void openC(Vecl& v, int gapFrom, int gapTo) {
    inkBlock(v, 1, 4, 4, 27, 4);
    inkBlock(v, 1, 4, 43, 27, 43);
    inkBlock(v, 1, 4, 4, 4, 43);
    // The opening covers rows gapFrom to gapTo inclusive: 20 and 27 leave eight rows free.
    inkBlock(v, 1, 27, 4, 27, gapFrom - 1);
    inkBlock(v, 1, 27, gapTo + 1, 27, 43);
}

TEST(LoopFinderTest, ShapesFileTheirHolesByThickness) {
    // The C's inside spans columns 5-26 and rows 5-42. Thickening by 4 leaves columns 9-22 and
    // rows 9-38: 14 * 30 = 420 cells, with sums 420 * 15.5 and 420 * 23.5. An opening of eight
    // rows loses four from each end and closes; thickening by 3 would leave two rows open.
    const Record c4 = rec(420, 6510, 9870, 9, 22, 9, 38);
    struct Case {
        const char* name;
        std::function<void(Vecl&)> draw;
        Loops want;
    };
    const Case cases[] = {
        {"rectangle: the thicker copies' holes lie inside the big loop",
         [](Vecl& v) {
             // Thickening by 1 leaves columns 10-22 and rows 10-36, so 13 * 27 = 351 cells.
             inkBlock(v, 1, 8, 8, 8, 38);
             inkBlock(v, 1, 24, 8, 24, 38);
             inkBlock(v, 1, 8, 8, 24, 8);
             inkBlock(v, 1, 8, 38, 24, 38);
         },
         {{rec(351, 5616, 8073, 10, 22, 10, 36)}, {}, {}, {}, {}}},
        {"ring around 3 x 3: one cell left after thickening by 1",
         [](Vecl& v) {
             inkBlock(v, 1, 9, 19, 9, 23);
             inkBlock(v, 1, 13, 19, 13, 23);
             inkBlock(v, 1, 9, 19, 13, 19);
             inkBlock(v, 1, 9, 23, 13, 23);
         },
         {{}, {rec(1, 11, 21, 11, 11, 21, 21)}, {}, {}, {}}},
        {"C with an 8-row opening: closed by thickening by 4 only",
         [](Vecl& v) { openC(v, 20, 27); },
         {{}, {}, {}, {c4}, {c4}}},
        {"C with a 6-row opening: the 4-hole lies inside the 3-hole",
         [](Vecl& v) { openC(v, 21, 26); },
         {{}, {}, {rec(512, 7936, 12032, 8, 23, 8, 39)}, {c4}, {}}},
        {"straight stroke", [](Vecl& v) { inkBlock(v, 1, 5, 30, 26, 30); }, {}},
    };
    for (const Case& c : cases) {
        Vecl v;
        c.draw(v);
        // Copied before the call, because cm works on v itself and the grid is compared
        // afterwards.
        const Vecl::Grid ink = v.grid(1);
        v.cm(1);
        EXPECT_EQ(loopsOf(v), c.want) << c.name;
        EXPECT_EQ(v.grid(1), ink) << c.name << ": the area grid is only read";
        for (const Vecl::Grid* g : {&v.thickGrid1, &v.thickGrid3, &v.thickGrid4})
            for (const auto& column : *g)
                for (int cell : column)
                    ASSERT_TRUE(cell == 1 || cell == 2 || cell == 3)
                        << c.name << ": no cell left at " << cell;
    }
}

TEST(LoopFinderTest, ThickeningAddsOneRingPerPass) {
    Vecl v;
    // One inked cell, far enough from the edges that even the 9 x 9 square made by thickening by 4
    // is not cut off.
    inkBlock(v, 1, 15, 20, 15, 20);
    v.cm(1);
    // Ink within 1, 3, 4 cells in both x and y; the rest is outside.
    const std::pair<const Vecl::Grid*, int> copies[] = {
        {&v.thickGrid1, 1}, {&v.thickGrid3, 3}, {&v.thickGrid4, 4}};
    for (const auto& [g, k] : copies)
        for (int x = 0; x < 32; ++x)
            for (int y = 0; y < 48; ++y) {
                const bool near = std::abs(x - 15) <= k && std::abs(y - 20) <= k;
                ASSERT_EQ((*g)[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)], near ? 1 : 2)
                    << "by " << k << " at " << x << "," << y;
            }
}

TEST(LoopFinderTest, HolesOfMoreThanFortyCellsAreBig) {
    // A box three columns wide: thickening by 1 leaves a one-column hole two rows shorter than the inside.
    for (int bottom : {44, 45}) {
        Vecl v;
        inkBlock(v, 1, 10, 1, 10, bottom);
        inkBlock(v, 1, 14, 1, 14, bottom);
        inkBlock(v, 1, 10, 1, 14, 1);
        inkBlock(v, 1, 10, bottom, 14, bottom);
        v.cm(1);
        // The hole is column 12, rows 3 to bottom - 2: 40 cells for bottom 44, which is still
        // small, and 41 for 45, which is big.
        const int cells = bottom - 4;
        // The sum of the rows is first plus last, times the count, halved. Multiplying first keeps
        // it exact: 45 * 40 / 2 = 900 and 46 * 41 / 2 = 943.
        Records hole{rec(cells, 12 * cells, (3 + bottom - 2) * cells / 2, 12, 12, 3, bottom - 2)};
        if (cells == 40) {
            EXPECT_EQ(v.smallLoops, hole);
            EXPECT_TRUE(v.bigLoops.empty());
        } else {
            EXPECT_EQ(v.bigLoops, hole);
            EXPECT_TRUE(v.smallLoops.empty());
        }
    }
}

TEST(LoopFinderTest, NestingIsStrictAndDepthFourAlsoSeesLoopsAtThree) {
    Vecl v;
    // The lists are set by hand and cm is not run, so cj sees just these two loops. It answers
    // true for a loop that is not strictly inside one of them; a single shared edge is enough to
    // count as outside.
    v.bigLoops = {rec(100, 0, 0, 10, 20, 10, 30)};
    v.loopsAt3 = {rec(100, 0, 0, 5, 25, 5, 40)};
    struct Case {
        Record loop;
        bool depth3, depth4;
    };
    const Case cases[] = {
        {rec(4, 0, 0, 11, 19, 11, 29), false, false}, // inside the big loop
        {rec(4, 0, 0, 10, 19, 11, 29), true, false},  // shares the big loop's left edge; inside loopsAt3
        {rec(4, 0, 0, 11, 19, 11, 30), true, false},  // shares its bottom edge
        {rec(4, 0, 0, 5, 19, 11, 29), true, true},    // shares the left edge of both
        {rec(4, 0, 0, 1, 2, 1, 2), true, true},       // outside both
    };
    for (const Case& c : cases) {
        EXPECT_EQ(v.cj(c.loop, 3), c.depth3) << c.loop.minX << "-" << c.loop.maxX << "," << c.loop.minY;
        EXPECT_EQ(v.cj(c.loop, 4), c.depth4) << c.loop.minX << "-" << c.loop.maxX << "," << c.loop.minY;
    }
}

} // namespace
