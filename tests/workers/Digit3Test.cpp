/*
 * Checks the rule set for 3, called as `rg`, by starting from one accepted 3 and altering it until
 * the answer flips. `makeThree` builds that 3; the mutation and left-bay tests construct a fresh
 * `Vecl` for each run, apply `makeThree`, replace some features and then ask `rg`. Passing true as
 * its last argument skips the false-positive filter, which leaves the remaining tests to decide.
 * The last three tests bypass `rg` and query the count veto table and the window veto table
 * directly, so a changed table entry shows up there on its own.
 */
#include "workers/RuleSetCases.h"
#include "workers/WindowVeto.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

using namespace rulesetcases;
using veclfixture::region;

namespace {

// A 3 as the scanners see it: left bays at rows 14 and 34 (right edges 16), a right bay at row 24 reaching
// in to column 12, one upper-left bay near the bottom and one lower-left bay near the top.
void makeThree(Vecl& v) {
    useInkBox(v);
    v.slot(1).curvature = 3.0;
    // The two left bays lie on either side of the right bay's row (14 < 24 < 34), and their right
    // edges at 16 pass its left edge at 12. The two-left-bay test below depends on both relations.
    v.leftBays = {region(10, 13, 14, 8, 16, 10, 18), region(10, 13, 34, 8, 16, 30, 38)};
    v.rightBays = {region(10, 19, 24, 12, 26, 22, 26)};
    v.upperLeftBays = {at(0.5, 0.8)};
    v.lowerLeftBays = {at(0.5, 0.2)};
}

// One change to the accepted 3 with the answer for both filter settings. False with the filter and
// true without it means that only the filter objects; false for both means that a test outside the
// filter rejects.
struct Mutation {
    std::string name;
    std::function<void(Vecl&)> change;
    int strokes;
    bool withFilter;    // answer with skipFalsePositive false
    bool withoutFilter; // answer with skipFalsePositive true
};

} // namespace

TEST(Digit3, MutationsOfAnAcceptedThree) {
    const Mutation cases[] = {
        {"as built", [](Vecl&) {}, 1, true, true},
        {"curvature exactly 2.41", [](Vecl& v) { v.slot(1).curvature = 2.41; }, 1, true, true},
        {"curvature just below 2.41", [](Vecl& v) { v.slot(1).curvature = std::nextafter(2.41, 0.0); }, 1,
         false, false},
        {"no right bay", [](Vecl& v) { v.rightBays.clear(); }, 1, false, false},
        {"upper-right bay in the bottom quarter", [](Vecl& v) { v.upperRightBays = {at(0.5, 0.8)}; }, 1,
         false, false},
        {"lower-right bay near the top", [](Vecl& v) { v.lowerRightBays = {at(0.5, 0.1)}; }, 1, false, false},
        {"two strokes, big lower-right bay in the upper left",
         [](Vecl& v) { v.lowerRightBays = {at(0.3, 0.22, 21)}; }, 2, false, false},
        {"two strokes, 20-cell lower-right bay there",
         [](Vecl& v) { v.lowerRightBays = {at(0.3, 0.22, 20)}; }, 2, true, true},
        {"one stroke, big lower-right bay there", [](Vecl& v) { v.lowerRightBays = {at(0.3, 0.22, 21)}; }, 1,
         true, true},
        {"two top and two lower-right bays (count comparison)",
         [](Vecl& v) {
             // Two of each are needed: the count table below vetoes two top bays with two
             // lower-right bays but admits two with one.
             v.topBays = {at(0.5, 0.5), at(0.4, 0.5)};
             v.lowerRightBays = {at(0.5, 0.5), at(0.4, 0.5)};
         },
         1, false, true},
        {"bottom bay, two upper-left bays, no lower-left bay (bay pattern)",
         [](Vecl& v) {
             v.bottomBays = {at(0.5, 0.5)};
             v.upperLeftBays.push_back(at(0.6, 0.8));
             // The missing lower-left bay matters here: in the count table below, single left,
             // right, bottom and upper-left bays are vetoed without it and admitted with it.
             v.lowerLeftBays.clear();
         },
         1, false, true},
        {"top bay low on the left", [](Vecl& v) { v.topBays = {at(0.1, 0.7)}; }, 1, false, true},
        {"lower-left bay at the left edge", [](Vecl& v) { v.lowerLeftBays = {at(0.12, 0.2)}; }, 1, false,
         true},
        {"a big loop", [](Vecl& v) { v.bigLoops = {at(0.5, 0.5, 50)}; }, 1, false, true},
        {"loops at both dilations",
         [](Vecl& v) {
             // Unlike the big loop above, this rejects even when the filter is skipped.
             v.loopsAt3 = {at(0.5, 0.5)};
             v.loopsAt4 = {at(0.5, 0.5)};
         },
         1, false, false},
    };
    for (const Mutation& c : cases) {
        for (bool skip : {false, true}) {
            Vecl v;
            // Must run before the change, because it assigns whole lists and would overwrite the
            // mutation.
            makeThree(v);
            c.change(v);
            EXPECT_EQ(v.rg(c.strokes, 1, skip), skip ? c.withoutFilter : c.withFilter)
                << c.name << (skip ? " (filter skipped)" : "");
        }
    }
}

// The split is the middle row 23.5 unless both left bays lie on the same side of it. For rows 10
// and 20 it becomes 13.5, so one bay falls on each side, and the right bay at 15 lies between
// them. The right bay must also start no further right than the lower bay's right edge.
TEST(Digit3, TwoLeftBaysAreSeparatedByOneOfThreeSplitHeights) {
    struct Case {
        double upperY, lowerY, rightY;
        int upperMaxX, lowerMaxX, rightMinX;
        bool expected;
    };
    const Case cases[] = {
        {14, 34, 24, 16, 16, 12, true},    // split at the grid's middle row
        {10, 20, 15, 16, 16, 12, true},    // both above the middle: split 13.5
        {28, 40, 34, 16, 16, 12, true},    // both below: split 33.5
        {13.5, 20, 15, 16, 16, 12, false}, // a bay exactly at the split counts for neither side
        {10, 20, 20, 16, 16, 12, false},   // the right bay level with a left bay
        {10, 20, 25, 16, 16, 12, false},   // the right bay below both
        {14, 34, 24, 16, 14, 14, true},    // right bay's left edge on the lower bay's right edge
        {14, 34, 24, 16, 14, 15, false},   // ... one column further right
    };
    for (const Case& c : cases) {
        Vecl v;
        makeThree(v);
        v.leftBays = {atRow(c.upperY, 8, c.upperMaxX, 2), atRow(c.lowerY, 8, c.lowerMaxX, 2)};
        v.rightBays = {atRow(c.rightY, c.rightMinX, 26, 2)};
        EXPECT_EQ(v.rg(1, 1, true), c.expected)
            << "left bays at " << c.upperY << " and " << c.lowerY << ", right bay at " << c.rightY;
    }
}

// With a single left bay, a diagonal bay stands in for the other bowl. A left bay at 34 takes the
// highest lower-left bay, 12 rather than 18; one at 14 takes the lowest upper-left bay, 34 rather
// than 30. The candidate must reach the right bay's left edge at 12, so a right edge of 16 passes
// and 10 fails. On equal rows the first entry is kept, which makes list order matter.
TEST(Digit3, OneLeftBayAndTheOtherBowlAsADiagonalBay) {
    struct Case {
        std::string name;
        double leftY;
        std::vector<Vecl::RegionRecord> lowerLeft;
        std::vector<Vecl::RegionRecord> upperLeft;
        bool expected;
    };
    const Case cases[] = {
        {"left bay low, highest lower-left bay above it", 34, {atRow(18, 8, 16), atRow(12, 8, 16)}, {}, true},
        {"lower-left bays only in the lower half", 34, {atRow(30, 8, 16), atRow(26, 8, 16)}, {}, false},
        {"equal candidates: the first, reaching far enough, stays",
         34,
         {atRow(14, 8, 16), atRow(14, 8, 10)},
         {},
         true},
        {"equal candidates: the first, too short, stays",
         34,
         {atRow(14, 8, 10), atRow(14, 8, 16)},
         {},
         false},
        {"left bay at the middle row: neither test", 23.5, {atRow(14, 8, 16), atRow(12, 8, 16)}, {}, false},
        {"left bay high, lowest upper-left bay below it", 14, {}, {atRow(30, 8, 16), atRow(34, 8, 16)}, true},
        {"equal upper-left candidates: the first, too short, stays",
         14,
         {},
         {atRow(34, 8, 10), atRow(34, 8, 16)},
         false},
        {"left bay at the middle row, upper-left bays",
         23.5,
         {},
         {atRow(30, 8, 16), atRow(34, 8, 16)},
         false},
        {"left bay high with both pairs: the second test decides",
         14,
         {atRow(18, 8, 16), atRow(12, 8, 16)},
         {atRow(30, 8, 16), atRow(34, 8, 16)},
         true},
    };
    for (const Case& c : cases) {
        // Loops at both dilations must turn every accepted case into a rejection and leave the
        // rejected ones rejected.
        for (bool loopsAtBoth : {false, true}) {
            Vecl v;
            makeThree(v);
            v.leftBays = {atRow(c.leftY, 8, 16, 2)};
            v.rightBays = {atRow(24, 12, 26)};
            v.lowerLeftBays = c.lowerLeft;
            v.upperLeftBays = c.upperLeft;
            if (loopsAtBoth) {
                v.loopsAt3 = {at(0.5, 0.5)};
                v.loopsAt4 = {at(0.5, 0.5)};
            }
            EXPECT_EQ(v.rg(1, 1, true), c.expected && !loopsAtBoth)
                << c.name << (loopsAtBoth ? " (loops at both dilations)" : "");
        }
    }
}

TEST(Digit3, CountVetoes) {
    struct Case {
        Counts counts;
        // True means vetoed here, the opposite sense of the `expected` fields above.
        bool expected;
    };
    //                   L  R  T  B LT RB RT LB
    const Case cases[] = {
        {{1, 1, 0, 0, 1, 0, 0, 1}, false}, {{1, 1, 1, 0, 1, 0, 0, 1}, false},
        {{1, 1, 0, 1, 1, 0, 0, 1}, false}, {{1, 1, 0, 0, 1, 1, 0, 1}, false},
        {{1, 1, 1, 1, 1, 0, 0, 1}, false}, {{1, 1, 0, 1, 1, 0, 0, 0}, true},
        {{2, 2, 0, 0, 1, 0, 0, 1}, true},  {{2, 1, 0, 0, 1, 0, 0, 1}, false},
        {{0, 1, 0, 0, 1, 0, 0, 1}, true},  {{1, 0, 0, 0, 1, 0, 0, 1}, true},
        {{1, 1, 2, 0, 1, 2, 0, 1}, true},  {{1, 1, 2, 0, 1, 1, 0, 1}, false},
        {{1, 1, 0, 0, 2, 0, 0, 1}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vetoed(BayCounts::digit3Vetoes(), c.counts), c.expected)
            << ::testing::PrintToString(c.counts);
}

TEST(Digit3, AdmittedBayPatternsPerFirstHalf) {
    // Indexed by the presence of left, right, top and bottom bays, in that bit order. Entries left
    // at zero are checked too: no pattern lacking a left or a right bay may be admitted. The four
    // set entries add up to 38 patterns.
    std::array<int, 16> expected{};
    expected[0b1100] = 12;
    expected[0b1101] = 9;
    expected[0b1110] = 9;
    expected[0b1111] = 8;
    EXPECT_EQ(admittedByFirstHalf(BayCounts::digit3Vetoes()), expected);
}

TEST(Digit3, LowerLeftWindowStartsOneStepBelowItsDecimal) {
    // The index ties this test to the table's order, so inserting or removing an earlier entry
    // means updating 15. The list check that follows helps to expose a shifted entry.
    const WindowVeto& veto = WindowVeto::digit3Vetoes()[15];
    EXPECT_EQ(veto.list, &Vecl::lowerLeftBays);
    // The comparison is exact: a bound written as plain 0.035 would fail, although it is only one
    // representable double higher.
    EXPECT_EQ(veto.window.minY, std::nextafter(0.035, 0.0));
}
