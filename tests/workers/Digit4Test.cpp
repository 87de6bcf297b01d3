#include "workers/VeclFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

// The rule set for 4 on hand-made features: an open 4 in slot 2 whose ink box is 29 columns by 31 rows, its
// top bay between the slanting stroke and the stem and its lower-left bay under the crossbar.

namespace {

using veclfixture::BayKind;
using veclfixture::bayList;
using veclfixture::Counts;
using veclfixture::inkArch;
using veclfixture::inkBlock;
using veclfixture::setInkBox;
using Region = Vecl::RegionRecord;

constexpr int kArea = 2;

// A region of `cells` cells whose mean point lies at the fractions (fx, fy) of the slot's ink box.
Region at(const Vecl& v, double fx, double fy, int cells = 100) {
    return veclfixture::inInkBox(v, kArea, fx, fy, cells);
}

// A region with an exact mean sumX / cells, sumY / cells.
Region exact(int cells, int sumX, int sumY) {
    Region r;
    r.cells = cells;
    r.sumX = sumX;
    r.sumY = sumY;
    r.minX = r.maxX = sumX / cells;
    r.minY = r.maxY = sumY / cells;
    return r;
}

// The one bay of the fixtures' arch (inkArch) open to the lower left, with its mean inside the pocket
// window of this fixture's ink box (x 20.08 of 0-28, y 12.42 of 0-30).
const Region kArchBay{12, 241, 149, 18, 21, 11, 15};

// The open 4: ink box, curvature, the top bay and the lower-left bay; the grids stay empty.
void openFour(Vecl& v) {
    setInkBox(v, kArea, 0, 28, 0, 30);
    v.slot(kArea).curvature = 3.0;
    v.topBays = {at(v, 0.55, 0.4)};
    v.lowerLeftBays = {at(v, 0.45, 0.8)};
}

class Digit4 : public ::testing::Test {
  protected:
    Vecl& fresh() {
        vp = std::make_unique<Vecl>();
        openFour(*vp);
        return *vp;
    }
    bool rf(bool skipFalsePositive) { return vp->rf(1, kArea, skipFalsePositive); }

    std::unique_ptr<Vecl> vp;
};

TEST_F(Digit4, acceptsTheOpenFourWithAndWithoutTheFilter) {
    fresh();
    EXPECT_TRUE(rf(false));
    EXPECT_TRUE(rf(true));
}

struct Mutation {
    std::string name;
    bool skipFalsePositive;
    std::function<void(Vecl&)> change;
    bool expected;
};

TEST_F(Digit4, mutationsOfTheOpenFour) {
    const std::vector<Mutation> cases = {
        // False-positive filter.
        {"left bay at the right edge", false, [](Vecl& v) { v.leftBays = {at(v, 0.99, 0.5)}; }, false},
        {"left bay at the right edge, filter off", true, [](Vecl& v) { v.leftBays = {at(v, 0.99, 0.5)}; },
         true},
        {"two left and two lower-left bays", false,
         [](Vecl& v) {
             v.leftBays = {at(v, 0.5, 0.5), at(v, 0.5, 0.5)};
             v.lowerLeftBays.push_back(at(v, 0.2, 0.4));
         },
         false},
        {"two left and two lower-left bays, filter off", true,
         [](Vecl& v) {
             v.leftBays = {at(v, 0.5, 0.5), at(v, 0.5, 0.5)};
             v.lowerLeftBays.push_back(at(v, 0.2, 0.4));
         },
         true},
        // Edge vetoes, which run without the filter too.
        {"top bay in the bottom band", true, [](Vecl& v) { v.topBays.push_back(at(v, 0.55, 0.9)); }, false},
        {"bottom bay in the bottom band", true, [](Vecl& v) { v.bottomBays = {at(v, 0.5, 0.9)}; }, false},
        {"bottom bay near the top", true, [](Vecl& v) { v.bottomBays = {at(v, 0.5, 0.2)}; }, false},
        {"bottom bay in the middle", true, [](Vecl& v) { v.bottomBays = {at(v, 0.5, 0.5)}; }, true},
        {"upper-left bay low", true, [](Vecl& v) { v.upperLeftBays = {at(v, 0.5, 0.85)}; }, false},
        {"upper-right bay low", true, [](Vecl& v) { v.upperRightBays = {at(v, 0.5, 0.9)}; }, false},
        {"lower-left bay at the bottom", true, [](Vecl& v) { v.lowerLeftBays.push_back(at(v, 0.5, 0.95)); },
         false},
        {"lower-left bay at the top", true, [](Vecl& v) { v.lowerLeftBays.push_back(at(v, 0.5, 0.1)); },
         false},
        {"big loop in the lower half", true, [](Vecl& v) { v.bigLoops = {at(v, 0.5, 0.6)}; }, false},
        {"loop at 3 in the lower half", true, [](Vecl& v) { v.loopsAt3 = {at(v, 0.5, 0.6)}; }, false},
        {"loop at 4 in the lower half", true, [](Vecl& v) { v.loopsAt4 = {at(v, 0.5, 0.6)}; }, false},
        {"loop at 4 in the lower half with an upper-right bay left", true,
         [](Vecl& v) {
             v.loopsAt4 = {at(v, 0.5, 0.6)};
             v.upperRightBays = {at(v, 0.2, 0.5)};
         },
         true},
        // Bands and the top edge.
        {"wide bottom band", false, [](Vecl& v) { inkBlock(v, kArea, 0, 28, 9, 30); }, false},
        {"top edge descending in steps", false,
         [](Vecl& v) {
             for (int x = 0; x <= 28; ++x)
                 inkBlock(v, kArea, x, std::min(x, 11), x, std::min(x, 11));
         },
         false},
        // The middle bay.
        {"no middle bay", false, [](Vecl& v) { v.topBays.clear(); }, false},
        {"upper-right bay in the middle instead", false,
         [](Vecl& v) {
             v.topBays.clear();
             v.upperRightBays = {at(v, 0.5, 0.5)};
         },
         true},
        // The lower-left bay: anything but exactly one in its window needs the rescan, which finds nothing
        // here.
        {"lower-left bay left of its window", false, [](Vecl& v) { v.lowerLeftBays = {at(v, 0.2, 0.4)}; },
         false},
        {"two lower-left bays in the window", false,
         [](Vecl& v) { v.lowerLeftBays.push_back(at(v, 0.6, 0.5)); }, false},
        {"no lower-left bay", true, [](Vecl& v) { v.lowerLeftBays.clear(); }, false},
    };
    for (const Mutation& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(fresh());
        EXPECT_EQ(rf(c.skipFalsePositive), c.expected);
    }
}

// Bounds are inclusive and used exactly; two of them lie one unit in the last place below a short decimal.
TEST_F(Digit4, windowBoundsAreInclusiveAndExact) {
    const std::vector<Mutation> cases = {
        // 0.851 of 0-30 is 25.53: in the every-entry window of the bottom bays and in the veto below it.
        {"bottom bay at 0.851", false, [](Vecl& v) { v.bottomBays = {exact(100, 1400, 2553)}; }, false},
        {"bottom bay at 0.849", false, [](Vecl& v) { v.bottomBays = {at(v, 0.5, 0.849)}; }, true},
        // 0.81 of 0-30 is 24.3: the lower band of the top bays includes it.
        {"top bay at 0.81", true, [](Vecl& v) { v.topBays.push_back(exact(10, 140, 243)); }, false},
        // The left bound of the upper-right window is the double below 0.042: 28 times it is 1.176, while 28
        // times 0.042 is above.
        {"upper-right bay on the left bound", false,
         [](Vecl& v) { v.upperRightBays = {exact(125, 147, 1875)}; }, true},
        // The top bound of the lower-left window is the double below 0.203: 30 times it is 6.09.
        {"lower-left bay on the top bound", false,
         [](Vecl& v) { v.lowerLeftBays.push_back(exact(100, 1400, 609)); }, true},
    };
    for (const Mutation& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(fresh());
        EXPECT_EQ(rf(c.skipFalsePositive), c.expected);
    }
    // The bounds the two cases above stand on.
    EXPECT_NE(28 * 0.042, 147.0 / 125);
    EXPECT_NE(30 * 0.203, 609.0 / 100);
}

// Below curvature 2.5 the rule set for 9 is asked: its yes replaces both the narrow-top test (8 rows) and the
// middle bay; from 2.5 up a 10-row narrow-top test applies and the middle bay is needed.
TEST_F(Digit4, curvatureBranch) {
    struct Case {
        double curvature;
        int wideRow; // -1 for none
        bool loopAbove;
        bool middleBay;
        bool expected;
    };
    // Wide ink in row 9 is inside the 10-row band only, in row 7 inside both.
    const Case cases[] = {
        {3.0, 9, false, true, false},  {2.5, 9, false, true, false},   {2.4, 9, false, true, true},
        {2.4, 7, false, true, false},  {2.4, 7, true, true, true},     {2.4, -1, true, false, true},
        {2.5, -1, true, false, false}, {2.4, -1, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "curvature " << c.curvature << " row " << c.wideRow << " loop "
                                        << c.loopAbove << " middle bay " << c.middleBay);
        Vecl& v = fresh();
        v.slot(kArea).curvature = c.curvature;
        // Wide ink in one row of the top band: 15 of the 29 ink columns.
        if (c.wideRow >= 0)
            inkBlock(v, kArea, 0, c.wideRow, 14, c.wideRow);
        // A closed top makes the shape a 9 for the relaxed rule set: one big loop in the upper part.
        if (c.loopAbove) {
            Region loop = at(v, 0.5, 0.4);
            loop.minY = 8;
            loop.maxY = 16;
            v.bigLoops = {loop};
        }
        if (!c.middleBay)
            v.topBays.clear();
        EXPECT_EQ(rf(false), c.expected);
    }
}

TEST_F(Digit4, twoLeftAndTwoLowerLeftBaysRejectBelowTheCurvatureLimitEvenWithoutTheFilter) {
    Vecl& v = fresh();
    v.leftBays = {at(v, 0.5, 0.5), at(v, 0.5, 0.5)};
    v.lowerLeftBays.push_back(at(v, 0.2, 0.4));
    v.slot(kArea).curvature = 2.4;
    EXPECT_FALSE(rf(true));
    v.lowerLeftBays.pop_back();
    EXPECT_TRUE(rf(true));
}

// The rescan of the dilated ink: marks of the loop finder are cleared first, the scratch list is replaced.
TEST_F(Digit4, rescanFindsTheLowerLeftBayInTheDilatedInk) {
    Vecl& v = fresh();
    Vecl::Grid marked{};
    for (auto& column : marked)
        column.fill(Vecl::CELL_MARK);
    inkArch(marked);
    for (int x = 10; x <= 20; ++x)
        for (int y = 20; y <= 30; ++y)
            marked[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = Vecl::CELL_HOLE;
    Vecl::Grid arch{};
    inkArch(arch);

    struct Case {
        std::string name;
        std::vector<Region> lowerLeft;
        bool rescans;
    };
    const std::vector<Case> cases = {
        {"no lower-left bay", {}, true},
        {"two in the window", {at(v, 0.45, 0.8), at(v, 0.6, 0.5)}, true},
        {"one outside the window", {at(v, 0.2, 0.4)}, true},
        {"one in the window", {at(v, 0.45, 0.8)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        v.lowerLeftBays = c.lowerLeft;
        v.thickGrid3 = marked;
        v.rescanBays = {Region{}, Region{}};
        EXPECT_TRUE(rf(false));
        if (c.rescans) {
            EXPECT_EQ(v.rescanBays, Vecl::RegionList{kArchBay});
            EXPECT_EQ(v.thickGrid3, arch);
        } else {
            EXPECT_EQ(v.rescanBays.size(), 2u);
            EXPECT_EQ(v.thickGrid3, marked);
        }
    }
}

TEST_F(Digit4, rescanWithoutABayInItsWindowRejects) {
    Vecl& v = fresh();
    v.lowerLeftBays.clear();
    EXPECT_FALSE(rf(false));
    EXPECT_TRUE(v.rescanBays.empty());
    // With the ink box lower down, the arch's bay lies above the window.
    setInkBox(v, kArea, 0, 28, 20, 45);
    v.topBays = {at(v, 0.55, 0.4)};
    inkArch(v.thickGrid3);
    EXPECT_FALSE(rf(false));
    EXPECT_EQ(v.rescanBays, Vecl::RegionList{kArchBay});
}

// ---- count vetoes ----

class Digit4Counts : public Digit4 {
  protected:
    // Fills the eight bay lists with `n` entries each, placed where no window or edge veto reaches them. The
    // lower-left bays lie outside the pocket window, so a call that passes the filter goes on to the rescan,
    // which replaces the scratch list.
    bool passesFilter(const Counts& n, bool skipFalsePositive = false) {
        Vecl& v = fresh();
        const std::array<std::array<double, 2>, 8> spots{{{0.5, 0.5},
                                                          {0.5, 0.5},
                                                          {0.55, 0.4},
                                                          {0.5, 0.5},
                                                          {0.5, 0.5},
                                                          {0.5, 0.5},
                                                          {0.5, 0.5},
                                                          {0.2, 0.4}}};
        for (std::size_t i = 0; i < 8; ++i)
            bayList(v, BayKind(i)) = Vecl::RegionList(n[i], at(v, spots[i][0], spots[i][1]));
        v.rescanBays = {Region{}};
        v.rf(1, kArea, skipFalsePositive);
        return v.rescanBays.empty();
    }
};

TEST_F(Digit4Counts, countVetoCases) {
    struct Case {
        Counts n;
        bool passes;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0}, false}, {{0, 0, 0, 0, 0, 0, 0, 1}, true},
        {{0, 0, 1, 0, 0, 0, 0, 0}, true},  {{1, 0, 0, 0, 0, 0, 0, 0}, false},
        {{3, 0, 0, 0, 0, 0, 0, 0}, false}, {{2, 0, 0, 0, 0, 0, 0, 2}, false},
        {{1, 0, 0, 0, 0, 0, 0, 2}, true},  {{2, 0, 0, 0, 0, 0, 0, 1}, true},
        {{0, 0, 0, 3, 3, 3, 0, 1}, false}, {{0, 0, 0, 3, 3, 1, 0, 1}, true},
        {{0, 0, 1, 1, 0, 0, 0, 1}, true},  {{0, 0, 2, 2, 0, 0, 0, 2}, false},
        {{0, 0, 3, 3, 0, 0, 0, 3}, false}, {{1, 1, 1, 1, 1, 1, 1, 1}, true},
        {{2, 2, 2, 2, 2, 2, 2, 2}, false}, {{2, 0, 0, 0, 2, 0, 0, 2}, false},
        {{0, 0, 0, 1, 0, 2, 0, 2}, false}, {{0, 0, 0, 1, 0, 1, 0, 2}, true},
        {{0, 2, 0, 2, 0, 0, 0, 2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.n));
        EXPECT_EQ(passesFilter(c.n), c.passes);
    }
    EXPECT_TRUE(passesFilter({2, 2, 2, 2, 2, 2, 2, 2}, true));
}

TEST_F(Digit4Counts, allowedBayPatternsPerFirstHalf) {
    // Allowed second halves for each first half (left, right, top, bottom as bits 3 to 0).
    const std::array<int, 16> expected{9, 11, 13, 9, 12, 9, 10, 8, 8, 9, 12, 10, 9, 9, 11, 9};
    const std::array<int, 16> allowed =
        veclfixture::passingByFirstHalf([this](const Counts& n) { return passesFilter(n); });
    EXPECT_EQ(allowed, expected);
    EXPECT_EQ(std::accumulate(allowed.begin(), allowed.end(), 0), 158);
}

} // namespace
