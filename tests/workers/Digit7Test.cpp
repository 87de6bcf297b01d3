#include "workers/VeclFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

// The rule set for 7 on hand-made features in slot 3. The plain 7 is 20 columns wide, too narrow for any
// top-band test that measures against the whole grid width, and its ink box (rows 4 to 40) keeps the rule
// set for 1 from accepting it, so it is judged by the rule set's own tests alone.

namespace {

using veclfixture::BayKind;
using veclfixture::bayList;
using veclfixture::Counts;
using veclfixture::inkBlock;
using veclfixture::setInkBox;
using Region = Vecl::RegionRecord;

constexpr int kArea = 3;

// A region of `cells` cells whose mean point lies at the fractions (fx, fy) of the slot's ink box.
Region at(const Vecl& v, double fx, double fy, int cells = 100) {
    return veclfixture::inInkBox(v, kArea, fx, fy, cells);
}

// A one-cell-wide line of ink from (x0, y0) to (x1, y1), y0 < y1.
void inkLine(Vecl& v, int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y) {
        const int x = static_cast<int>(std::lround(x0 + (x1 - x0) * double(y - y0) / (y1 - y0)));
        inkBlock(v, kArea, x, y, x, y);
    }
}

// The plain 7: a bar along the top two rows, a slanting stroke down to the bottom, one lower-left bay.
void plainSeven(Vecl& v) {
    setInkBox(v, kArea, 6, 25, 4, 40);
    v.slot(kArea).curvature = 1.0;
    inkBlock(v, kArea, 6, 4, 25, 5);
    inkLine(v, 25, 6, 14, 40);
    v.lowerLeftBays = {at(v, 0.4, 0.3)};
}

class Digit7 : public ::testing::Test {
  protected:
    Vecl& fresh(void (*shape)(Vecl&) = plainSeven) {
        vp = std::make_unique<Vecl>();
        shape(*vp);
        return *vp;
    }
    bool rc(bool skipFalsePositive) { return vp->rc(2, kArea, skipFalsePositive); }

    std::unique_ptr<Vecl> vp;
};

struct Mutation {
    std::string name;
    bool skipFalsePositive;
    std::function<void(Vecl&)> change;
    bool expected;
};

TEST_F(Digit7, mutationsOfThePlainSeven) {
    const std::vector<Mutation> cases = {
        {"as drawn", false, [](Vecl&) {}, true},
        {"as drawn, filter off", true, [](Vecl&) {}, true},
        {"no lower-left bay", false, [](Vecl& v) { v.lowerLeftBays.clear(); }, false},
        {"no lower-left bay, filter off", true, [](Vecl& v) { v.lowerLeftBays.clear(); }, false},
        {"big loop", false, [](Vecl& v) { v.bigLoops = {at(v, 0.5, 0.5)}; }, false},
        {"loop at 3", true, [](Vecl& v) { v.loopsAt3 = {at(v, 0.5, 0.5)}; }, false},
        {"loop at 4", true, [](Vecl& v) { v.loopsAt4 = {at(v, 0.5, 0.5)}; }, false},
        {"top bay low on the left", true, [](Vecl& v) { v.topBays = {at(v, 0.3, 0.5)}; }, false},
        {"top bay high on the right", false, [](Vecl& v) { v.topBays = {at(v, 0.7, 0.1)}; }, true},
        {"upper-left bay at the bottom", true, [](Vecl& v) { v.upperLeftBays = {at(v, 0.5, 0.9)}; }, false},
        {"lower-right bay at the top", true, [](Vecl& v) { v.lowerRightBays = {at(v, 0.5, 0.05)}; }, false},
        {"left bay high on the left", false, [](Vecl& v) { v.leftBays = {at(v, 0.2, 0.25)}; }, false},
        {"left bay high on the left, filter off", true, [](Vecl& v) { v.leftBays = {at(v, 0.2, 0.25)}; },
         true},
        {"no bar", true,
         [](Vecl& v) {
             v.slot(kArea).areaGrid = {};
             inkLine(v, 25, 4, 14, 40);
         },
         false},
        {"wide bottom", true, [](Vecl& v) { inkBlock(v, kArea, 6, 38, 12, 40); }, false},
    };
    for (const Mutation& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(fresh());
        EXPECT_EQ(rc(c.skipFalsePositive), c.expected);
    }
}

// The lower bound of the left bays' window is the double below 0.042: 36 times it, plus 4, is 5.512, while
// with 0.042 the bound lies above 5.512.
TEST_F(Digit7, leftBayOnTheUlpBelowBoundPasses) {
    Vecl& v = fresh();
    Region left;
    left.cells = 125;
    left.sumX = 125 * 15;
    left.sumY = 689;
    left.minX = left.maxX = 15;
    left.minY = left.maxY = 5;
    v.leftBays = {left};
    EXPECT_TRUE(rc(false));
    EXPECT_LT(689.0 / 125, 4 + 36 * 0.042);
}

// Two left bays and one right bay: the right bay must not lie left of both (equal is not left).
TEST_F(Digit7, rightBayLeftOfBothLeftBays) {
    struct Case {
        double right, left0, left1;
        bool expected;
    };
    const Case cases[] = {
        {0.2, 0.5, 0.6, false}, {0.5, 0.5, 0.6, true}, {0.55, 0.5, 0.6, true}, {0.55, 0.6, 0.5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.right << " against " << c.left0 << ", " << c.left1);
        Vecl& v = fresh();
        v.leftBays = {at(v, c.left0, 0.3), at(v, c.left1, 0.3)};
        v.rightBays = {at(v, c.right, 0.6)};
        EXPECT_EQ(rc(true), c.expected);
    }
}

// A right bay above and left of a left bay rejects; equal mean x or y does not.
TEST_F(Digit7, rightBayAboveAndLeftOfALeftBay) {
    struct Case {
        std::vector<std::array<double, 2>> rights;
        bool expected;
    };
    const std::vector<Case> cases = {
        {{{0.3, 0.3}}, false},
        {{{0.3, 0.6}}, true},
        {{{0.6, 0.3}}, true},
        {{{0.8, 0.8}}, true},
        {{{0.8, 0.8}, {0.3, 0.3}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.rights));
        Vecl& v = fresh();
        v.leftBays = {at(v, 0.6, 0.6)};
        for (const auto& r : c.rights)
            v.rightBays.push_back(at(v, r[0], r[1]));
        EXPECT_EQ(rc(true), c.expected);
    }
}

// One left or right bay with one bottom and one lower-left bay: the bar is measured against the grid width,
// over 5 rows up to curvature 2.3 and over 7 rows above it.
TEST_F(Digit7, barWidthByCurvature) {
    struct Case {
        double curvature;
        bool rightShape;
        bool secondLowerLeft;
        int top5;
        int top7;
        bool expected;
    };
    const Case cases[] = {
        {2.3, false, false, 23, 23, true},  {2.3, false, false, 22, 31, false},
        {2.31, false, false, 22, 23, true}, {2.31, false, false, 22, 22, false},
        {2.3, true, false, 22, 31, false},  {2.3, true, false, 23, 23, true},
        {2.3, false, true, 22, 22, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "curvature " << c.curvature << " right " << c.rightShape << " second "
                     << c.secondLowerLeft << " columns " << c.top5 << "/" << c.top7);
        Vecl& v = fresh([](Vecl& w) {
            // A wide 7 in rows 4 to 44, out of the reach of the rule set for 1.
            setInkBox(w, kArea, 0, 31, 4, 44);
            w.bottomBays = {at(w, 0.5, 0.5)};
            w.lowerLeftBays = {at(w, 0.4, 0.3)};
            inkLine(w, 31, 11, 16, 44);
        });
        v.slot(kArea).curvature = c.curvature;
        inkBlock(v, kArea, 0, 4, c.top5 - 1, 4);
        inkBlock(v, kArea, 0, 10, c.top7 - 1, 10);
        if (c.rightShape)
            v.rightBays = {at(v, 0.8, 0.8)};
        else
            v.leftBays = {at(v, 0.5, 0.5)};
        if (c.secondLowerLeft)
            v.lowerLeftBays.push_back(at(v, 0.45, 0.35));
        EXPECT_EQ(rc(true), c.expected);
    }
}

// When the rule set for 1 accepts the stroke, ink across most of the grid width at the top makes a 7 at once,
// before the bottom band that would reject this one.
TEST_F(Digit7, strokeOfAOneUnderAWideTop) {
    struct Case {
        std::string name;
        double lowerLeftY; // 0.6 puts the lower-left bay where the rule set for 1 objects
        int top2, top5, top7;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"21 columns in the top 2 rows", 0.3, 21, 21, 21, true},
        {"20 columns in the top 2 rows", 0.3, 20, 20, 20, false},
        {"31 columns in the top 7 rows", 0.3, 20, 20, 31, true},
        {"30 columns in the top 7 rows", 0.3, 20, 20, 30, false},
        {"23 columns in the top 5 rows", 0.3, 20, 23, 23, true},
        {"22 columns in the top 5 rows", 0.3, 20, 22, 22, false},
        {"not the stroke of a 1", 0.6, 32, 32, 32, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vecl& v = fresh([](Vecl& w) {
            setInkBox(w, kArea, 0, 31, 0, 47);
            w.slot(kArea).curvature = 1.0;
            inkBlock(w, kArea, 0, 44, 9, 47);
        });
        v.lowerLeftBays = {at(v, 0.4, c.lowerLeftY)};
        inkBlock(v, kArea, 0, 0, c.top2 - 1, 1);
        inkBlock(v, kArea, 0, 4, c.top5 - 1, 4);
        inkBlock(v, kArea, 0, 6, c.top7 - 1, 6);
        EXPECT_EQ(rc(false), c.expected);
    }
}

// ---- count vetoes ----

// A 7 whose top rows are inked across the grid, with `n` entries in each bay list, each where no window
// reaches it: only the count vetoes can reject it.
bool acceptsCounts(const Counts& n, bool skipFalsePositive = false) {
    auto v = std::make_unique<Vecl>();
    setInkBox(*v, kArea, 0, 31, 4, 40);
    inkBlock(*v, kArea, 0, 4, 31, 10);
    const std::array<std::array<double, 2>, 8> spots{
        {{0.5, 0.5}, {0.8, 0.8}, {0.7, 0.1}, {0.5, 0.5}, {0.5, 0.5}, {0.5, 0.5}, {0.6, 0.5}, {0.5, 0.5}}};
    for (std::size_t i = 0; i < 8; ++i)
        bayList(*v, BayKind(i)) = Vecl::RegionList(n[i], at(*v, spots[i][0], spots[i][1]));
    return v->rc(1, kArea, skipFalsePositive);
}

TEST(Digit7Counts, countVetoCases) {
    struct Case {
        Counts n;
        bool accepted;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0}, false}, {{0, 0, 0, 0, 0, 0, 0, 1}, true},
        {{1, 0, 0, 0, 0, 0, 0, 1}, true},  {{0, 1, 1, 0, 0, 0, 0, 1}, true},
        {{1, 0, 0, 0, 0, 0, 0, 0}, false}, {{3, 0, 0, 0, 0, 0, 0, 0}, false},
        {{0, 1, 1, 0, 0, 1, 0, 1}, false}, {{0, 1, 0, 0, 0, 0, 1, 1}, false},
        {{1, 0, 2, 0, 0, 0, 2, 1}, false}, {{1, 0, 1, 0, 0, 0, 2, 1}, true},
        {{1, 0, 2, 0, 0, 0, 1, 1}, true},  {{1, 0, 3, 0, 0, 0, 3, 1}, false},
        {{2, 0, 2, 0, 2, 0, 0, 1}, false}, {{1, 0, 2, 0, 2, 0, 0, 1}, true},
        {{2, 0, 2, 0, 1, 0, 0, 1}, true},  {{1, 1, 1, 1, 1, 1, 1, 1}, true},
        {{2, 2, 2, 2, 2, 2, 2, 2}, false}, {{1, 0, 0, 2, 2, 0, 2, 1}, false},
        {{1, 0, 0, 0, 2, 2, 2, 1}, false}, {{1, 2, 0, 0, 0, 2, 2, 1}, false},
        {{1, 2, 0, 0, 0, 2, 1, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.n));
        EXPECT_EQ(acceptsCounts(c.n), c.accepted);
    }
    EXPECT_TRUE(acceptsCounts({2, 2, 2, 2, 2, 2, 2, 2}, true));
}

TEST(Digit7Counts, allowedBayPatternsPerFirstHalf) {
    // Allowed second halves for each first half (left, right, top, bottom as bits 3 to 0).
    const std::array<int, 16> expected{5, 6, 4, 6, 2, 7, 1, 8, 8, 8, 8, 7, 8, 8, 8, 8};
    const std::array<int, 16> allowed =
        veclfixture::passingByFirstHalf([](const Counts& n) { return acceptsCounts(n); });
    EXPECT_EQ(allowed, expected);
    EXPECT_EQ(std::accumulate(allowed.begin(), allowed.end(), 0), 102);
}

} // namespace
