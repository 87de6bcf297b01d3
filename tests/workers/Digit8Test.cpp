/*
 * Checks Vecl::rb on a hand-made 8, and the veto tables for 8 on their own. The mutation test
 * builds a fresh accepted 8 for each run, applies one change and calls rb with the filter on and
 * then skipped, so a wrong result points to that change. The table tests work without a Vecl
 * object: they hand bay counts straight to the count vetoes, or read the bounds of one window
 * veto. Positions are fractions of an ink box in rows 4 to 44, so a fraction y means row 4 + 40 *
 * y.
 */
#include "workers/RuleSetCases.h"
#include "workers/WindowVeto.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

using namespace rulesetcases;

namespace {

// An 8: big loops at y 0.25 and 0.75 of the ink box (grid rows 14 and 34), a left and a right bay at the
// waist (row 24).
void makeEight(Vecl& v) {
    // `at` is not given the Vecl and so cannot read its ink box; the fractions below fit only the
    // box that is set here.
    useInkBox(v);
    v.bigLoops = {at(0.5, 0.25, 60), at(0.5, 0.75, 60)};
    v.leftBays = {at(0.2, 0.5)};
    v.rightBays = {at(0.8, 0.5)};
}

// One change to the accepted 8 and the two results it must give: withFilter for skip = false,
// withoutFilter for skip = true.
struct Mutation {
    std::string name;
    std::function<void(Vecl&)> change;
    bool withFilter;
    bool withoutFilter;
};

} // namespace

TEST(Digit8, MutationsOfAnAcceptedEight) {
    // The two results differ only for the right bay at the left edge, which the skippable filter
    // alone rejects. The other rejections hold with the filter skipped too, so they come from
    // tests that the flag does not turn off.
    const Mutation cases[] = {
        {"as built", [](Vecl&) {}, true, true},
        {"no upper loop", [](Vecl& v) { v.bigLoops = {at(0.5, 0.75, 60)}; }, false, false},
        {"upper loop between 45 % and 55 %", [](Vecl& v) { v.bigLoops[0] = at(0.5, 0.5, 60); }, false, false},
        {"higher upper loop found first: a later, lower one does not replace it",
         [](Vecl& v) {
             // Rows 12 and 20 compete as the upper loop, and the only side bay is at row 16. It
             // lies between the loops if row 12 is kept, but above both if row 20 replaced it.
             v.bigLoops = {at(0.5, 0.2, 60), at(0.5, 0.75, 60)};
             v.loopsAt4 = {at(0.5, 0.4)};
             v.leftBays = {at(0.2, 0.3)};
             v.rightBays.clear();
         },
         true, true},
        {"lower upper loop found first: a later, higher one replaces it",
         [](Vecl& v) {
             // The same rows as in the case before, with the lists swapped: the big loop is now at
             // row 20 and the loop at 4 at row 12. The bay at row 16 is between the loops only
             // after the replacement.
             v.bigLoops = {at(0.5, 0.4, 60), at(0.5, 0.75, 60)};
             v.loopsAt4 = {at(0.5, 0.2)};
             v.leftBays = {at(0.2, 0.3)};
             v.rightBays.clear();
         },
         true, true},
        {"the lowest of two lower loops counts",
         [](Vecl& v) {
             // Lower loops at rows 28 and 36, bay at row 32: acceptance shows that the band
             // reaches down to row 36.
             v.bigLoops = {at(0.5, 0.25, 60), at(0.5, 0.6, 60)};
             v.loopsAt3 = {at(0.5, 0.8)};
             v.leftBays = {at(0.2, 0.7)};
             v.rightBays.clear();
         },
         true, true},
        {"small loop of 30 cells stands in for the upper loop",
         [](Vecl& v) {
             v.bigLoops = {at(0.5, 0.75, 60)};
             v.smallLoops = {at(0.5, 0.25, 30)};
         },
         true, true},
        {"small loop of 29 cells does not",
         [](Vecl& v) {
             v.bigLoops = {at(0.5, 0.75, 60)};
             v.smallLoops = {at(0.5, 0.25, 29)};
         },
         false, false},
        {"small loop with a top bay",
         [](Vecl& v) {
             // Accepted, so the top bay alone does no harm; the next case adds just a lower-left
             // bay at row 28 and is rejected.
             v.bigLoops = {at(0.5, 0.75, 60)};
             v.smallLoops = {at(0.5, 0.25, 30)};
             v.topBays = {at(0.5, 0.1)};
         },
         true, true},
        {"small loop with a top bay and a lower-left bay in the mid band",
         [](Vecl& v) {
             v.bigLoops = {at(0.5, 0.75, 60)};
             v.smallLoops = {at(0.5, 0.25, 30)};
             v.topBays = {at(0.5, 0.1)};
             v.lowerLeftBays = {at(0.3, 0.6)};
         },
         false, false},
        {"no bay on the left, one right bay at the waist", [](Vecl& v) { v.leftBays.clear(); }, true, true},
        {"no bay on the left, a right bay and a top bay",
         [](Vecl& v) {
             v.leftBays.clear();
             v.topBays = {at(0.5, 0.1)};
         },
         false, false},
        {"first left bay above the loops outside the band, second at the waist",
         [](Vecl& v) {
             // The bay at row 8 lies above the upper loop at row 14. The right bay is cleared so
             // that it cannot serve as the waist bay, and the result then hangs on which left bay
             // comes first in the list.
             v.leftBays = {at(0.2, 0.1), at(0.2, 0.5)};
             v.rightBays.clear();
         },
         false, false},
        {"the same two left bays the other way round",
         [](Vecl& v) {
             v.leftBays = {at(0.2, 0.5), at(0.2, 0.1)};
             v.rightBays.clear();
         },
         true, true},
        {"the only waist bay level with the upper loop",
         [](Vecl& v) {
             // Row 14 is exactly the row of the upper loop, so equality does not count as lying
             // between the loops.
             v.leftBays = {at(0.2, 0.25)};
             v.rightBays.clear();
         },
         false, false},
        {"three loops at three cells",
         [](Vecl& v) {
             v.loopsAt3 = {at(0.5, 0.25), at(0.5, 0.75), at(0.4, 0.75)};
         },
         false, false},
        {"right bay at the left edge", [](Vecl& v) { v.rightBays = {at(0.02, 0.5)}; }, false, true},
        {"a top and a bottom bay",
         [](Vecl& v) {
             v.topBays = {at(0.5, 0.1)};
             v.bottomBays = {at(0.5, 0.9)};
         },
         false, false},
        {"two left and two right bays",
         [](Vecl& v) {
             // The count vetoes reject two left with two right bays as well, but this case must
             // fail even with the filter skipped.
             v.leftBays.push_back(at(0.2, 0.6));
             v.rightBays.push_back(at(0.8, 0.6));
         },
         false, false},
    };
    for (const Mutation& c : cases) {
        for (bool skip : {false, true}) {
            Vecl v;
            // The 8 must be built before the change runs, since some changes edit entries in
            // place, such as bigLoops[0].
            makeEight(v);
            c.change(v);
            EXPECT_EQ(v.rb(1, 1, skip), skip ? c.withoutFilter : c.withFilter)
                << c.name << (skip ? " (filter skipped)" : "");
        }
    }
}

// A veto comes either from a comparison of counts or from the pattern of kinds present.
// Neighbouring rows differ in little: 2 left and 2 right bays trip a comparison, 2 and 1 do not.
// One bay of each kind trips no comparison, yet its pattern is vetoed.
TEST(Digit8, CountVetoes) {
    struct Case {
        Counts counts;
        bool comparison; // some comparison holds
        bool vetoed;     // comparison or bay pattern
    };
    //                   L  R  T  B LT RB RT LB
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0}, false, true},  {{1, 0, 0, 0, 0, 0, 0, 0}, false, false},
        {{3, 0, 0, 0, 0, 0, 0, 0}, false, false}, {{0, 1, 0, 0, 0, 0, 0, 0}, false, false},
        {{0, 0, 1, 0, 0, 0, 0, 0}, false, true},  {{0, 0, 0, 1, 0, 0, 0, 0}, false, true},
        {{2, 2, 0, 0, 0, 0, 0, 0}, true, true},   {{3, 3, 0, 0, 0, 0, 0, 0}, true, true},
        {{2, 1, 0, 0, 0, 0, 0, 0}, false, false}, {{1, 1, 1, 1, 1, 1, 1, 1}, false, true},
        {{0, 0, 0, 0, 1, 1, 1, 1}, false, true},  {{1, 0, 0, 0, 1, 1, 1, 1}, false, false},
        {{0, 0, 0, 0, 1, 0, 0, 1}, false, false}, {{0, 0, 1, 0, 1, 0, 1, 0}, false, false},
        {{0, 0, 1, 0, 0, 1, 0, 1}, false, true},  {{0, 0, 0, 1, 0, 1, 0, 1}, false, false},
        {{0, 0, 0, 1, 1, 0, 1, 0}, false, true},  {{1, 0, 1, 0, 1, 0, 0, 0}, false, true},
        {{1, 0, 1, 0, 0, 0, 1, 0}, false, false}, {{0, 1, 1, 0, 0, 0, 1, 0}, false, true},
        {{0, 1, 1, 0, 1, 0, 0, 0}, false, false}, {{1, 0, 2, 0, 2, 0, 2, 0}, true, true},
        {{1, 0, 1, 0, 2, 0, 2, 0}, false, false}, {{1, 0, 0, 0, 2, 2, 0, 0}, true, true},
        {{1, 0, 0, 0, 2, 1, 0, 0}, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(comparisonHolds(BayCounts::digit8Vetoes(), c.counts), c.comparison)
            << ::testing::PrintToString(c.counts);
        EXPECT_EQ(vetoed(BayCounts::digit8Vetoes(), c.counts), c.vetoed)
            << ::testing::PrintToString(c.counts);
    }
}

// Each entry counts the admitted patterns out of the 16 second halves. With an empty first half 14
// remain, the two missing ones being no bay at all and all four corner kinds, both listed in
// CountVetoes. The zeros stand where top and bottom bays occur together.
TEST(Digit8, AdmittedBayPatternsPerFirstHalf) {
    // Rows ----, ---+, --+-, --++, ..., ++++ in bit order.
    const std::array<int, 16> expected{14, 7, 7, 0, 16, 11, 12, 0, 16, 11, 12, 0, 16, 16, 16, 0};
    EXPECT_EQ(admittedByFirstHalf(BayCounts::digit8Vetoes()), expected);
}

TEST(Digit8, LowerLeftWindowStartsOneStepBelowItsDecimal) {
    // The index relies on the order of the table, so the list is checked first to show that entry
    // 7 is still the lower-left one.
    const WindowVeto& veto = WindowVeto::digit8Vetoes()[7];
    EXPECT_EQ(veto.list, &Vecl::lowerLeftBays);
    // The comparison is exact: a bound written as plain 0.025 would fail, though it differs by one
    // double only.
    EXPECT_EQ(veto.window.minY, std::nextafter(0.025, 0.0));
}
