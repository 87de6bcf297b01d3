/*
 * Runs the rule set for 6, `Vecl::rd`, on bay and loop lists written by hand, and checks the count
 * and window tables behind its filter directly. The `rd` tests share one path: `makeSix` builds a
 * shape that is accepted, a case changes or replaces some of its lists, and the verdict is
 * compared with the expected one. Each case starts from a fresh `Vecl`, so nothing carries over.
 * The table tests need no shape: they pass bare counts, bit patterns or row numbers to `BayCounts`
 * and `WindowVeto`.
 */
#include "workers/RuleSetCases.h"
#include "workers/WindowVeto.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <string>

using namespace rulesetcases;
using veclfixture::region;

namespace {

// A 6: a right bay in the upper part (the opening above the loop), a lower-right bay, one big loop low in
// the ink box.
void makeSix(Vecl& v) {
    // `at()` is given no `Vecl`, so its fractions cannot follow the slot's box. The slot has to
    // hold the box those fractions refer to, or the positions below would mean something else to
    // `rd`.
    useInkBox(v);
    v.rightBays = {at(0.5, 0.3)};
    v.lowerRightBays = {at(0.4, 0.4)};
    v.bigLoops = {at(0.5, 0.7, 60)};
}

// The two expectations tell which stage rejects. False with the filter and true without it means
// that the filter alone objects; false in both means that a rule outside the filter rejects as
// well.
struct Mutation {
    std::string name;
    std::function<void(Vecl&)> change;
    bool withFilter;
    bool withoutFilter;
};

void expectMutations(const std::vector<Mutation>& cases) {
    for (const Mutation& c : cases) {
        // The shape is rebuilt for both filter settings, and the change is applied after `makeSix`
        // so that it can clear or overwrite what was built.
        for (bool skip : {false, true}) {
            Vecl v;
            makeSix(v);
            c.change(v);
            EXPECT_EQ(v.rd(1, 1, skip), skip ? c.withoutFilter : c.withFilter)
                << c.name << (skip ? " (filter skipped)" : "");
        }
    }
}

} // namespace

TEST(Digit6, MutationsOfAnAcceptedSix) {
    // The rows at 23.5 and 23.6 bracket a strict bound: a mean of exactly 23.5 is rejected even
    // without the filter, while 23.6 passes that rule and is stopped by the filter alone.
    expectMutations({
        {"as built", [](Vecl&) {}, true, true},
        {"no loop", [](Vecl& v) { v.bigLoops.clear(); }, false, false},
        {"loop with its mean on the grid's middle row",
         [](Vecl& v) { v.bigLoops = {region(10, 16, 23.5, 14, 18, 20, 27)}; }, false, false},
        {"loop with its mean just below the middle row, above the loop window",
         [](Vecl& v) { v.bigLoops = {region(10, 16, 23.6, 14, 18, 20, 27)}; }, false, true},
        {"loop in the top third", [](Vecl& v) { v.bigLoops = {at(0.5, 0.3, 60)}; }, false, false},
        {"two big loops", [](Vecl& v) { v.bigLoops.push_back(at(0.5, 0.6, 60)); }, false, false},
        {"one upper-left bay", [](Vecl& v) { v.upperLeftBays = {at(0.3, 0.5)}; }, true, true},
        {"two upper-left bays",
         [](Vecl& v) {
             v.upperLeftBays = {at(0.3, 0.5), at(0.2, 0.4)};
         },
         false, false},
        {"one top bay (bay pattern)", [](Vecl& v) { v.topBays = {at(0.5, 0.5)}; }, false, true},
        {"two top bays",
         [](Vecl& v) {
             // One top bay is rejected by the filter only; the second one makes the rejection
             // independent of it.
             v.topBays = {at(0.5, 0.5), at(0.4, 0.6)};
         },
         false, false},
        {"bottom bay in the second window near the top", [](Vecl& v) { v.bottomBays = {at(0.6, 0.05)}; },
         true, true},
        {"bottom bay in neither window", [](Vecl& v) { v.bottomBays = {at(0.6, 0.2)}; }, false, true},
        {"two right bays in the upper part", [](Vecl& v) { v.rightBays.push_back(at(0.3, 0.4)); }, false,
         false},
        {"right bay at the right edge", [](Vecl& v) { v.rightBays.push_back(at(0.8, 0.5)); }, false, false},
        {"two loops at four cells, one of them new",
         [](Vecl& v) {
             // The big loop from `makeSix` is still there. With it, two loops at four cells are
             // accepted as long as one of them is new; the next case removes the big loop and the
             // same two lists are rejected.
             v.loopsAt4 = {at(0.5, 0.7), at(0.4, 0.6)};
             v.newLoopsAt4 = {at(0.4, 0.6)};
         },
         true, true},
        {"two loops at four cells and no other loop",
         [](Vecl& v) {
             v.bigLoops.clear();
             v.loopsAt4 = {at(0.5, 0.7), at(0.4, 0.6)};
             v.newLoopsAt4 = {at(0.4, 0.6)};
         },
         false, false},
        {"one loop at four cells and no other loop",
         [](Vecl& v) {
             v.bigLoops.clear();
             v.loopsAt4 = {at(0.5, 0.7)};
             v.newLoopsAt4 = {at(0.5, 0.7)};
         },
         true, true},
        {"two new loops at four cells",
         [](Vecl& v) {
             // Differs from the accepted case with a big loop only in that both loops count as
             // new, which is enough to reject.
             v.loopsAt4 = {at(0.5, 0.7), at(0.4, 0.6)};
             v.newLoopsAt4 = v.loopsAt4;
         },
         false, false},
    });
}

TEST(Digit6, SmallLoopsNearTheTop) {
    struct Case {
        double fy;
        int width, height;
        bool expected;
    };
    // At 0.2 of the box height, loops of height 8 and 9 reject and those of height 6 pass, even at
    // width 12. The last case shows that size does not matter at mid-height.
    const Case cases[] = {
        {0.2, 2, 9, false}, {0.2, 10, 8, false}, {0.2, 10, 6, true},
        {0.2, 12, 6, true}, {0.5, 12, 12, true}, // outside the window, however large
    };
    for (const Case& c : cases) {
        Vecl v;
        makeSix(v);
        const double x = gridX(0.5);
        const double y = gridY(c.fy);
        // Width and height are differences between the outer cells, not cell counts. Subtracting
        // the halved size and adding the full one keeps odd sizes exact: height 9 gives rows y - 4
        // to y + 5, where halving on both sides would give 8.
        v.smallLoops = {region(10, x, y, int(x) - c.width / 2, int(x) - c.width / 2 + c.width,
                               int(y) - c.height / 2, int(y) - c.height / 2 + c.height)};
        EXPECT_EQ(v.rd(1, 1, true), c.expected)
            << "width " << c.width << " height " << c.height << " at " << c.fy;
    }
}

TEST(Digit6, FinalDecision) {
    struct Case {
        std::string name;
        bool rightBay;
        std::vector<Vecl::RegionRecord> top, upperRight, lowerRight;
        bool expected;
    };
    // A right bay needs a companion: alone it is rejected, with a lower-right or an upper-right
    // bay it is accepted. Without a right bay, one upper-right bay can carry the decision, either
    // next to one top bay or alone near the top.
    const Case cases[] = {
        {"no right bay: one top and one upper-right bay low",
         false,
         {at(0.5, 0.5)},
         {at(0.5, 0.5)},
         {},
         true},
        {"no right bay: one top bay, no upper-right bay", false, {at(0.5, 0.5)}, {}, {}, false},
        {"no right bay: one top bay, two upper-right bays",
         false,
         {at(0.5, 0.5)},
         {at(0.5, 0.5), at(0.4, 0.6)},
         {},
         false},
        {"no right bay: a lone upper-right bay near the top", false, {}, {at(0.5, 0.25)}, {}, true},
        {"no right bay: upper-right bay near the top and a lower-right bay",
         false,
         {},
         {at(0.5, 0.25)},
         {at(0.4, 0.4)},
         false},
        {"right bay alone", true, {}, {}, {}, false},
        {"right bay and a lower-right bay", true, {}, {}, {at(0.4, 0.4)}, true},
        {"right bay and an upper-right bay low", true, {}, {at(0.5, 0.5)}, {}, true},
    };
    for (const Case& c : cases) {
        Vecl v;
        makeSix(v);
        if (!c.rightBay)
            v.rightBays.clear();
        // All three lists are replaced, so an empty one in the table also removes the lower-right
        // bay that `makeSix` added. The big loop stays in every case.
        v.topBays = c.top;
        v.upperRightBays = c.upperRight;
        v.lowerRightBays = c.lowerRight;
        // The filter is skipped so that its count and pattern vetoes cannot hide the outcome of
        // the final decision.
        EXPECT_EQ(v.rd(1, 1, true), c.expected) << c.name;
    }
}

TEST(Digit6, CountVetoes) {
    struct Case {
        Counts counts;
        // A comparison that holds implies a veto, but not the reverse. Counts 0 1 1 0 1 1 0 0 meet
        // no comparison and are still vetoed by their pattern; raising the sixth count to 2 keeps
        // the pattern and makes a comparison hold too.
        bool comparison; // some comparison holds
        bool vetoed;     // comparison or bay pattern
    };
    //                   L  R  T  B LT RB RT LB
    const Case cases[] = {
        {{2, 0, 2, 0, 0, 0, 1, 0}, true, true},   {{2, 0, 1, 0, 0, 0, 1, 0}, false, false},
        {{1, 0, 0, 0, 2, 0, 1, 0}, true, true},   {{1, 1, 0, 0, 1, 0, 1, 0}, false, false},
        {{1, 0, 0, 0, 0, 1, 0, 0}, true, true},   {{0, 1, 1, 0, 1, 2, 0, 0}, true, true},
        {{0, 1, 1, 0, 1, 1, 0, 0}, false, true},  {{2, 2, 0, 2, 0, 0, 1, 0}, true, true},
        {{2, 2, 0, 1, 0, 0, 1, 0}, false, false}, {{0, 1, 0, 0, 0, 1, 0, 0}, false, false},
        {{0, 2, 0, 0, 0, 2, 0, 0}, false, false}, {{0, 1, 0, 0, 0, 0, 0, 0}, true, true},
        {{0, 0, 0, 0, 0, 0, 1, 0}, false, false}, {{0, 0, 0, 0, 0, 0, 0, 0}, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(comparisonHolds(BayCounts::digit6Vetoes(), c.counts), c.comparison)
            << ::testing::PrintToString(c.counts);
        EXPECT_EQ(vetoed(BayCounts::digit6Vetoes(), c.counts), c.vetoed)
            << ::testing::PrintToString(c.counts);
    }
}

TEST(Digit6, AdmittedBayPatternsByNumberOfBayLists) {
    // Nine entries, because a pattern of eight bits can have 0 to 8 of them set.
    std::array<int, 9> perNumber{};
    for (unsigned p = 0; p < 256; ++p)
        if (BayCounts::digit6Vetoes().allowed.test(p))
            ++perNumber[std::size_t(std::popcount(p))];
    // Adds up to 94 admitted patterns of 256. Neither the empty nor the full pattern is among
    // them, and the single one with one bay list is the lone upper-right bay that passes in
    // `CountVetoes`.
    const std::array<int, 9> expected{0, 1, 3, 15, 29, 28, 15, 3, 0};
    EXPECT_EQ(perNumber, expected);
}

TEST(Digit6, WindowsOneStepBelowTheirDecimals) {
    const auto table = WindowVeto::digit6Vetoes();
    // Rows are addressed by position, so adding or moving a row in the table shifts these indices.
    // The list is checked along with the bound to show that the intended row was read.
    EXPECT_EQ(table[6].list, &Vecl::topBays);
    // `nextafter` towards 0 gives the adjacent smaller double, and the comparison is exact, so a
    // bound written as plain 0.035 would fail here.
    EXPECT_EQ(table[6].window.minX, std::nextafter(0.035, 0.0));
    EXPECT_EQ(table[20].list, &Vecl::lowerRightBays);
    EXPECT_EQ(table[20].window.minY, std::nextafter(0.025, 0.0));
    EXPECT_EQ(table[31].list, &Vecl::bigLoops);
    EXPECT_EQ(table[31].window.minX, std::nextafter(0.14, 0.0));
}
