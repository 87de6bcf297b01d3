/*
 * Checks the geometric questions a Vecl answers about a slot: whether regions lie in a window, how
 * much of a band of rows is inked, and whether the top edge steps down in single rows. The tests
 * set ink boxes, regions and grid cells directly, without any strokes, so a result depends on
 * nothing but the values in the case. Most are tables with pairs of cases that lie just on either
 * side of a limit. Tables that draw on the grid take a new Vecl for each row, since ink from one
 * case would count in the next.
 */
#include "workers/VeclFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace veclfixture;

namespace {

// One question to ad: the region, the two mode flags, and the window as fractions. With
// useOnlyAverage the mean point decides, otherwise the whole box does.
struct WindowCase {
    const char* name;
    Vecl::RegionRecord region;
    bool useOnlyAverage;
    bool absolute;
    double minX, maxX, minY, maxY;
    bool inside;
};

// Ink box of slot 1 for the relative cases: columns 10-20, rows 4-44.
TEST(WindowTest, edgesAreInsideAndBoundsFollowTheInkBoxOrTheGrid) {
    // The relative mean cases have the window x 12.5-15 and y 14-24, since 10 + 10 * 0.25 = 12.5
    // and 4 + 40 * 0.25 = 14. Four cells let a mean move in quarter steps: 12.25 is stored as the
    // sum 49, 12.5 as 50. Their boxes sit at 0, outside the window, so a pass shows that the box
    // was not consulted.
    const WindowCase cases[] = {
        // Relative: x 10 + 10 f, y 4 + 40 f.
        {"mean on the low corner", region(4, 12.5, 14, 0, 0, 0, 0), true, false, 0.25, 0.5, 0.25, 0.5, true},
        {"mean on the high corner", region(4, 15, 24, 0, 0, 0, 0), true, false, 0.25, 0.5, 0.25, 0.5, true},
        {"mean a quarter cell left", region(4, 12.25, 14, 0, 0, 0, 0), true, false, 0.25, 0.5, 0.25, 0.5,
         false},
        {"mean a quarter cell low", region(4, 15, 24.25, 0, 0, 0, 0), true, false, 0.25, 0.5, 0.25, 0.5,
         false},
        {"box is the ink box", region(1, 15, 20, 10, 20, 4, 44), false, false, 0, 1, 0, 1, true},
        {"box one column wider", region(1, 15, 20, 10, 21, 4, 44), false, false, 0, 1, 0, 1, false},
        {"box one row higher", region(1, 15, 20, 10, 20, 3, 44), false, false, 0, 1, 0, 1, false},
        {"box inside, mean far outside", region(1, 99, 99, 10, 20, 4, 44), false, false, 0, 1, 0, 1, true},
        // Absolute: x 31 f, y 47 f, whatever the ink box.
        {"absolute box is the grid", region(1, 0, 0, 0, 31, 0, 47), false, true, 0, 1, 0, 1, true},
        {"absolute box past column 31", region(1, 0, 0, 0, 32, 0, 47), false, true, 0, 1, 0, 1, false},
        {"absolute box past row 47", region(1, 0, 0, 0, 31, 0, 48), false, true, 0, 1, 0, 1, false},
        {"absolute scale 31 and 47", region(2, 15.5, 23.5, 0, 0, 0, 0), true, true, 0.5, 0.5, 0.5, 0.5, true},
        {"absolute mean left of 31/2", region(4, 15.25, 23.5, 0, 0, 0, 0), true, true, 0.5, 1, 0, 1, false},
    };
    Vecl v;
    setInkBox(v, 1, 10, 20, 4, 44);
    for (const WindowCase& c : cases) {
        EXPECT_EQ(v.ad(1, c.region, c.useOnlyAverage, c.absolute, c.minX, c.maxX, c.minY, c.maxY), c.inside)
            << c.name;
        // The list form must agree with the single form. Holding the region twice tells a count of
        // 2 from a plain yes.
        const Vecl::RegionList list{c.region, c.region};
        EXPECT_EQ(v.bf(1, list, c.useOnlyAverage, c.absolute, c.minX, c.maxX, c.minY, c.maxY),
                  c.inside ? 2u : 0u)
            << c.name;
    }
}

TEST(WindowTest, relativeWindowNeedsASlotAbsoluteDoesNot) {
    Vecl v;
    const Vecl::RegionRecord r = region(1, 5, 5, 5, 5, 5, 5);
    // Slots run from 1 to 3, so these are the numbers just outside and a negative one. A relative
    // window has no ink box to scale and must refuse; an absolute one scales the grid and never
    // needs the slot.
    for (int area : {0, 4, -1}) {
        EXPECT_FALSE(v.ad(area, r, true, false, 0, 1, 0, 1)) << area;
        EXPECT_EQ(v.bf(area, {r}, true, false, 0, 1, 0, 1), 0u) << area;
        EXPECT_TRUE(v.ad(area, r, true, true, 0, 1, 0, 1)) << area;
    }
    EXPECT_EQ(v.bf(1, {}, true, true, 0, 1, 0, 1), 0u);
}

TEST(WindowTest, emptyExtentsAreNoWindowEvenFarOut) {
    // A slot without ink keeps min 100, max 0: the window runs backwards and holds nothing. Unsigned
    // arithmetic on the extents would stretch it over everything above 100.
    Vecl v;
    // For fraction 1 the upper bound is 100 + (0 - 100) = 0, so 200 lies beyond it. In unsigned
    // arithmetic 0 - 100 would wrap to a huge number and let the region in.
    const Vecl::RegionRecord far = region(1, 200, 200, 200, 200, 200, 200);
    EXPECT_FALSE(v.ad(2, far, true, false, 0, 1, 0, 1));
    EXPECT_FALSE(v.ad(2, far, false, false, 0, 1, 0, 1));
}

TEST(WindowTest, mixedFractionsUseTheirOwnAxis) {
    // x from 10 + 10 * 0.1 = 11 to 10 + 10 * 0.9 = 19; y from 4 + 40 * 0.75 = 34 to 44.
    Vecl v;
    setInkBox(v, 3, 10, 20, 4, 44);
    EXPECT_TRUE(v.ad(3, region(4, 11, 34, 0, 0, 0, 0), true, false, 0.1, 0.9, 0.75, 1.0));
    // The sum 135 over 4 cells is 33.75, a quarter row above the window, while x is still on its
    // edge. The next case does the same for x alone, at 19.25 against 19.
    EXPECT_FALSE(v.ad(3, region(4, 11, 33.75, 0, 0, 0, 0), true, false, 0.1, 0.9, 0.75, 1.0));
    EXPECT_FALSE(v.ad(3, region(4, 19.25, 40, 0, 0, 0, 0), true, false, 0.1, 0.9, 0.75, 1.0));
    EXPECT_TRUE(v.ad(3, region(4, 19, 44, 0, 0, 0, 0), true, false, 0.1, 0.9, 0.75, 1.0));
}

// ---- bands ----

struct BandCase {
    const char* name;
    bool top;            // ae, else af
    unsigned minY, maxY; // ink rows; ink columns 0-31 unless narrow
    unsigned maxX;       // last ink column
    int row;             // the row that gets ink
    int columns;         // how many columns of that row, from column 0
    int depth;
    double maxValue;
    bool absolute;
    bool expected;
};

TEST(WindowTest, bandsCountInkedColumnsOfTheirRows) {
    // A band passes when its inked columns, divided by 32 if absolute or by the ink columns if
    // relative, exceed maxValue: 5 / 32 = 0.156 passes 0.15 and 4 / 32 = 0.125 does not. The two
    // bands differ in size for one depth: depth 10 reads rows 5-14 at the top, ten rows, but 30-40
    // at the bottom, eleven. In the strict case 3 / 20 equals 0.15 and fails; dividing by the
    // width 19 would give 0.158. The last two bands run past the grid, to rows -7 and 55, and must
    // still find ink on its edge rows.
    const BandCase cases[] = {
        {"top depth 10: last row read", true, 5, 40, 31, 14, 5, 10, 0.15, true, true},
        {"top depth 10: row 11 not read", true, 5, 40, 31, 15, 5, 10, 0.15, true, false},
        {"bottom depth 10: first of 11 rows", false, 5, 40, 31, 30, 5, 10, 0.15, true, true},
        {"bottom depth 10: row 12 not read", false, 5, 40, 31, 29, 5, 10, 0.15, true, false},
        {"absolute: 5 of 32 pass 0.15", true, 5, 40, 31, 5, 5, 10, 0.15, true, true},
        {"absolute: 4 of 32 fail", true, 5, 40, 31, 5, 4, 10, 0.15, true, false},
        {"absolute ignores a narrow ink box", true, 5, 40, 9, 5, 4, 10, 0.15, true, false},
        {"relative: 2 of 10 ink columns", true, 5, 40, 9, 5, 2, 10, 0.15, false, true},
        {"relative: 2 of 20 ink columns", true, 5, 40, 19, 5, 2, 10, 0.15, false, false},
        {"strictly above the share", false, 5, 40, 19, 40, 3, 10, 0.15, false, false},
        {"bottom band reaching above row 0", false, 0, 3, 31, 0, 5, 10, 0.15, true, true},
        {"top band reaching below row 47", true, 40, 47, 31, 47, 5, 15, 0.15, true, true},
    };
    for (const BandCase& c : cases) {
        Vecl v;
        setInkBox(v, 2, 0, c.maxX, c.minY, c.maxY);
        inkBlock(v, 2, 0, c.row, c.columns - 1, c.row);
        EXPECT_EQ(c.top ? v.ae(2, c.depth, c.maxValue, c.absolute) : v.af(2, c.depth, c.maxValue, c.absolute),
                  c.expected)
            << c.name;
    }
}

TEST(WindowTest, bandsReadOnlyTheInkColumnsAndOnlyInk) {
    Vecl v;
    setInkBox(v, 1, 10, 20, 5, 40);
    inkBlock(v, 1, 0, 5, 9, 5);   // left of the ink box
    inkBlock(v, 1, 21, 5, 31, 5); // right of it
    // With a limit of 0, a single counted column would be enough, so this shows that none of the
    // ink on either side is counted.
    EXPECT_FALSE(v.ae(1, 10, 0.0, true));
    v.grid(1)[10][5] = Vecl::CELL_MARK;
    v.grid(1)[11][5] = Vecl::CELL_SEED;
    // Marked and seed cells are inside the ink box but are not ink, so the share is still 0. One
    // ink cell then tips it.
    EXPECT_FALSE(v.ae(1, 10, 0.0, true));
    v.grid(1)[12][5] = Vecl::CELL_INK;
    EXPECT_TRUE(v.ae(1, 10, 0.0, true));
}

TEST(WindowTest, bandsOfAnEmptySlotCoverNothing) {
    Vecl v; // extents 100 / 0
    EXPECT_FALSE(v.ae(3, 10, 0.0, false));
    EXPECT_FALSE(v.af(3, 10, 0.0, true));
    // The share is 0 and is still compared with the limit: 0 is above -0.5, so an empty slot is
    // not simply answered with false.
    EXPECT_TRUE(v.ae(3, 10, -0.5, true));
}

// ---- top profile ----

// Ink box from column 0 over tops.size() columns, rows from `minY`; tops[i] is column i's top as an offset
// from minY (ink from there down to the bottom of the box), -1 for a column with no ink in the twelve rows
// read (it gets ink lower down instead).
void drawProfile(Vecl& v, const std::vector<int>& tops, int minY = 4) {
    // The box is always 31 rows high, so a column that starts at offset 12 still gets ink. The
    // list must not be empty, as size() - 1 would wrap.
    const int maxY = minY + 30;
    setInkBox(v, 1, 0, static_cast<unsigned>(tops.size() - 1), static_cast<unsigned>(minY),
              static_cast<unsigned>(maxY));
    for (int x = 0; x < static_cast<int>(tops.size()); ++x) {
        // Offsets 0-11 are the rows read, so 12 is the first one that leaves the column looking
        // empty.
        const int top = tops[static_cast<std::size_t>(x)] < 0 ? 12 : tops[static_cast<std::size_t>(x)];
        inkBlock(v, 1, x, minY + top, x, maxY);
    }
}

struct ProfileCase {
    const char* name;
    std::vector<int> tops;
    bool bc;
    bool bb;
};

TEST(WindowTest, topProfileCountsOneRowFallsRisesAndGaps) {
    // A fall is a top one row lower than in the column just before it, and six are needed. Most
    // profiles have 17 columns, width 16, the smallest that is tested. In the case across a gap,
    // the step from 3 to 4 has an empty column between, which leaves five falls; in the next case
    // the top resumes at 3, so all six count. bc puts up with one rise after the last fall and
    // with thirteen gaps, where bb refuses both.
    const ProfileCase cases[] = {
        {"six one-row falls, else flat", {0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 6, 6, 6, 6, 6, 6}, true, true},
        {"width 15 is never tested", {0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 6, 6, 6, 6, 6, 6}, false, false},
        {"five falls are not enough", {0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 5, 5, 5, 5, 5, 5}, false, false},
        {"a rise after the sixth fall", {0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 6, 6, 5, 5, 5, 5}, true, false},
        {"a rise before the last fall", {0, 0, 0, 0, 1, 2, 3, 4, 5, 4, 5, 5, 5, 5, 5, 5, 5}, false, false},
        {"two rises after the last fall", {0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 6, 5, 5, 4, 4, 4}, false, false},
        {"five falls and one of two rows", {0, 0, 0, 1, 2, 3, 4, 5, 7, 7, 7, 7, 7, 7, 7, 7, 7}, false, false},
        {"a fall across a gap is no step",
         {0, 0, 0, 1, 2, 3, -1, 4, 5, 6, 6, 6, 6, 6, 6, 6, 6},
         false,
         false},
        {"a gap between falls", {0, 0, 1, 2, 3, -1, 3, 4, 5, 6, 6, 6, 6, 6, 6, 6, 6}, true, true},
        {"twelve gaps", {0, 1, 2, 3, 4, 5, 6, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, true, true},
        {"thirteen gaps",
         {0, 1, 2, 3, 4, 5, 6, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
         true,
         false},
    };
    for (const ProfileCase& c : cases) {
        Vecl v;
        drawProfile(v, c.tops);
        EXPECT_EQ(v.bc(1), c.bc) << c.name;
        EXPECT_EQ(v.bb(1), c.bb) << c.name;
    }
}

TEST(WindowTest, topProfileOfAnEmptySlotIsFalse) {
    // No ink box is set, so the extents are still 100 and 0 and there are no columns to follow.
    Vecl v;
    EXPECT_FALSE(v.bc(2));
    EXPECT_FALSE(v.bb(2));
}

} // namespace
