/*
 * Checks Vecl::ra on a plain 9 that is accepted as built and on changed copies of it, often in
 * pairs on either side of a limit. The slot given to plainNine must be the one passed to ra. The
 * plain 9 holds one lower-left bay, which a change has to clear or count in. The last two
 * arguments of ra, skipFalsePositive and skipProbably4Check, turn off groups of tests, and cases
 * set them so that the test they aim at is reached. Outside tinyNine the ink box spans rows 4 to
 * 44, so a fraction y means row 4 + 40 * y.
 */
#include "ClosedLoopFixtures.h"

#include <gtest/gtest.h>

#include <functional>

using namespace veclfixture;

namespace {

// A bay of kind k where a 9 may have it.
Vecl::RegionRecord nineBay(BayKind k) {
    // Indexed by the numeric value of the kind, so the rows must stay in BayKind's order and k
    // must be 0 to 7. Each pair is (x, y) as fractions of the ink box.
    constexpr double at[8][2] = {{0.5, 0.8}, {0.9, 0.3}, {0.5, 0.1}, {0.5, 0.9},
                                 {0.5, 0.3}, {0.8, 0.8}, {0.8, 0.3}, {0.3, 0.75}};
    return bayAt(at[k][0], at[k][1]);
}

// A 9's loop and ink, curvature 2.6 (above the limit of the upper-bay test), with one bay of every kind in
// `signature` (bit k for kind k).
void nineWithBays(Vecl& v, unsigned signature) {
    plainNine(v, 1);
    v.slot(1).curvature = 2.6;
    // Without this the lower-left bay of the plain 9 would stay, and signatures with and without
    // the LB bit would look alike.
    v.lowerLeftBays.clear();
    for (int k = 0; k < 8; ++k)
        if (signature & (1u << k))
            bayList(v, static_cast<BayKind>(k)).push_back(nineBay(static_cast<BayKind>(k)));
}

TEST(Digit9Test, aPlainNineIsANineWhateverTheStrokeCount) {
    // The stroke count is varied with both flags off and both on, and must not change the result.
    for (int strokes : {1, 3, 6}) {
        Vecl v;
        plainNine(v, 2);
        EXPECT_TRUE(v.ra(strokes, 2, false, false)) << strokes;
        EXPECT_TRUE(v.ra(strokes, 2, true, true)) << strokes;
    }
}

TEST(Digit9Test, curvatureGate) {
    struct Case {
        double curvature;
        bool skipProbably4Check;
        bool expected;
    };
    // 1.3 itself passes and 1.29 fails, unless skipProbably4Check turns the gate off.
    for (const Case c : {Case{1.3, false, true}, Case{1.29, false, false}, Case{1.29, true, true}}) {
        Vecl v;
        plainNine(v, 1);
        v.slot(1).curvature = c.curvature;
        EXPECT_EQ(v.ra(1, 1, false, c.skipProbably4Check), c.expected) << c.curvature;
    }
}

TEST(Digit9Test, signatures) {
    // An extra bay can turn the result either way, so the rule is no simple limit on the number of
    // kinds. Adding RB to LT and LB rejects, while adding R to L, B, LT, RB and RT makes a
    // rejected signature acceptable.
    const std::pair<unsigned, bool> cases[] = {
        {kinds({L, LT}), true},
        {kinds({L, B, LT, RB, RT}), false},
        {kinds({L, R, B, LT, RB, RT}), true},
        {kinds({LT, RB, LB}), false},
        {kinds({LT, LB}), true},
        {kinds({LB}), true},
        {kinds({L}), false},
        {kinds({LT}), false},
        {kinds({T, LT, RT, LB}), false},
        {kinds({L, T, LT, RT, LB}), true},
    };
    for (const auto& [signature, expected] : cases) {
        Vecl v;
        nineWithBays(v, signature);
        EXPECT_EQ(v.ra(1, 1, false, false), expected) << signature;
    }
    // Left out whole with skipFalsePositive: the last decision alone needs a left and an upper-left bay.
    Vecl v;
    nineWithBays(v, kinds({L, B, LT, RB, RT}));
    EXPECT_TRUE(v.ra(1, 1, true, false));
}

TEST(Digit9Test, oneHundredFortyNineSignaturesAreAccepted) {
    // Runs through all 256 subsets of the eight kinds, with at most one bay per kind. The total
    // reveals that the accepted set changed in size but not which signature moved; the named
    // signatures in the test above help to find it.
    int accepted = 0;
    for (unsigned signature = 0; signature < 256; ++signature) {
        Vecl v;
        nineWithBays(v, signature);
        if (v.ra(1, 1, false, false))
            ++accepted;
    }
    EXPECT_EQ(accepted, 149);
}

// The change is applied to a fresh plain 9 in slot 1, so cases do not affect each other.
struct Case {
    const char* name;
    std::function<void(Vecl&)> change;
    bool expected;
};

// With the default flags no group of tests is left out. A case aimed at a later test may need
// skipFalsePositive, or an earlier veto could reject first and hide it.
void runCases(const std::vector<Case>& cases, bool skipFalsePositive = false,
              bool skipProbably4Check = false) {
    for (const Case& c : cases) {
        Vecl v;
        plainNine(v, 1);
        c.change(v);
        EXPECT_EQ(v.ra(1, 1, skipFalsePositive, skipProbably4Check), c.expected) << c.name;
    }
}

TEST(Digit9Test, countVetoesAndListWindows) {
    // The push_back calls add to the one lower-left bay of the plain 9, which gives the nLB 2 of
    // the names.
    runCases({
        {"nL 2 with nLB 2",
         [](Vecl& v) {
             v.leftBays = {nineBay(L), nineBay(L)};
             v.lowerLeftBays.push_back(nineBay(LB));
         },
         false},
        {"nL 1 with nLB 2",
         [](Vecl& v) {
             v.leftBays = {nineBay(L)};
             v.lowerLeftBays.push_back(nineBay(LB));
         },
         true},
        {"nR 2 and nB 2 and nLB 2",
         [](Vecl& v) {
             // One left bay is kept here, and the case before shows that it goes with two
             // lower-left bays, so the rejection needs the doubled right and bottom bays.
             v.leftBays = {nineBay(L)};
             v.rightBays = {nineBay(R), nineBay(R)};
             v.bottomBays = {nineBay(B), nineBay(B)};
             v.lowerLeftBays.push_back(nineBay(LB));
         },
         false},
        {"left bay on the left edge", [](Vecl& v) { v.leftBays = {bayAt(0.0, 0.8)}; }, false},
        {"left bay high on the left", [](Vecl& v) { v.leftBays = {bayAt(0.15, 0.3)}; }, false},
        {"second entry off its window",
         [](Vecl& v) {
             // The first entry is a good one, so a check that looked at the first entry alone
             // would accept this case.
             v.topBays = {nineBay(T), bayAt(0.5, 0.99)};
         },
         false},
        {"second entry in its window",
         [](Vecl& v) {
             v.topBays = {nineBay(T), bayAt(0.5, 0.98)};
         },
         true},
        {"no bay at all", [](Vecl& v) { v.lowerLeftBays.clear(); }, false},
    });
}

TEST(Digit9Test, theBigLoopsMeanPointAt0447OfTheHeightIsLow) {
    // Ink rows 4-44: 4 + 40 * 0.447 = 21.88 = 547 / 25 exactly. Inside the every-entry window, counted by the
    // none window below it.
    ASSERT_EQ(547.0 / 25, 4 + 40 * 0.447);
    Vecl v;
    plainNine(v, 1);
    // 25 cells at mean row 21.88 give a row sum of 547, which puts the mean exactly on the bound.
    // The rejection disappears with skipFalsePositive, so it belongs to that group.
    v.bigLoops = {region(25, 15, 21.88, 8, 22, 6, 22)};
    EXPECT_FALSE(v.ra(1, 1, false, false));
    EXPECT_TRUE(v.ra(1, 1, true, false));
    // A row sum of 546, the next lower mean that 25 cells can have, is off the bound and passes.
    v.bigLoops = {region(25, 15, 21.84, 8, 22, 6, 22)};
    EXPECT_TRUE(v.ra(1, 1, false, false));
}

// A 9 on an ink box 5 columns wide and 3 rows high: a mean point at y 0.075 lies exactly on 0.025 of the
// height rounded one step down, one at y 0.087 on 0.029 rounded one step down; with the plain quotients
// both would lie outside.
void tinyNine(Vecl& v) {
    // The whole box is inked, so the top band is fully covered, and the big loop's mean is at 0.5
    // / 3 of the height, well in the upper half. The bays under test are left to the caller.
    setInkBox(v, 1, 0, 5, 0, 3);
    inkBlock(v, 1, 0, 0, 5, 3);
    v.slot(1).curvature = 2.0;
    v.bigLoops = {region(4, 2.5, 0.5, 1, 4, 0, 1)};
}

TEST(Digit9Test, twoWindowBoundsLieOneStepBelowTheirQuotients) {
    // These two checks guard the numbers: only if the means lie below the rounded products can the
    // cases below tell the lowered bounds from the plain ones.
    ASSERT_LT(3.0 / 40, 3 * 0.025);
    ASSERT_LT(87.0 / 1000, 3 * 0.029);
    {
        Vecl v;
        tinyNine(v);
        // A first run without a lower-right bay must succeed, so that later results depend on that
        // bay alone.
        v.lowerLeftBays = {region(40, 2.5, 2.0, 2, 2, 2, 2)};
        ASSERT_TRUE(v.ra(1, 1, false, false));
        // 40 cells at 0.075 have a row sum of 3, just on the lowered bound; 0.05 is a sum of 2 and
        // falls outside.
        v.lowerRightBays = {region(40, 2.5, 0.075, 2, 2, 0, 0)};
        EXPECT_TRUE(v.ra(1, 1, false, false));
        v.lowerRightBays = {region(40, 2.5, 0.05, 2, 2, 0, 0)};
        EXPECT_FALSE(v.ra(1, 1, false, false));
    }
    {
        Vecl v;
        tinyNine(v);
        // Here the lower-left bay is both the one under test and the sole bay of the 9. Row sums
        // of 87 and 86 over 1000 cells lie on the bound and just outside it.
        v.lowerLeftBays = {region(1000, 2.5, 0.087, 2, 2, 0, 0)};
        EXPECT_TRUE(v.ra(1, 1, false, false));
        v.lowerLeftBays = {region(1000, 2.5, 0.086, 2, 2, 0, 0)};
        EXPECT_FALSE(v.ra(1, 1, false, false));
    }
}

TEST(Digit9Test, zoneTests) {
    // The names count from first to last, maximum minus minimum: rows 30 to 42 are "12 rows"
    // there, but 13 when both ends are included, as in the comment below.
    runCases({
        // Right bays low in the middle: one column, or two when at least 13 rows tall.
        {"low right bay two columns wide",
         [](Vecl& v) { v.rightBays = {region(50, 16, 38, 15, 17, 30, 44)}; }, false},
        {"low right bay one column, 11 rows",
         [](Vecl& v) { v.rightBays = {region(50, 16, 38, 16, 17, 30, 41)}; }, false},
        {"low right bay one column, 12 rows",
         [](Vecl& v) { v.rightBays = {region(50, 16, 38, 16, 17, 30, 42)}; }, true},
        {"low right bay a single column", [](Vecl& v) { v.rightBays = {region(50, 16, 38, 16, 16, 30, 31)}; },
         true},
        {"wide right bay outside the zone",
         [](Vecl& v) {
             // The first bay is five columns wide but has its mean at row 10, so the width limit
             // for low bays does not touch it.
             v.rightBays = {region(50, 23, 10, 20, 25, 8, 12), region(50, 16, 38, 16, 16, 30, 31)};
         },
         true},
        {"three loops at 3", [](Vecl& v) { v.loopsAt3.assign(3, nineLoop()); }, false},
        {"three loops at 4", [](Vecl& v) { v.loopsAt4.assign(3, nineLoop()); }, false},
        {"upper-right bay low on the right", [](Vecl& v) { v.upperRightBays = {bayAt(0.8, 0.65)}; }, false},
        {"upper-right bay low on the left", [](Vecl& v) { v.upperRightBays = {bayAt(0.2, 0.7005)}; }, false},
        {"two lower-right bays on the right",
         [](Vecl& v) {
             // The count matters here: a single lower-right bay at (0.8, 0.5) is accepted in the
             // curvature 3 test further down.
             v.lowerRightBays = {bayAt(0.8, 0.5), bayAt(0.8, 0.6)};
         },
         false},
        {"loops at 3 and at 4 low",
         [](Vecl& v) {
             // Both loops have their mean at row 34. The next case keeps just the loop at 3 and is
             // accepted.
             v.loopsAt3 = {region(10, 12, 34, 10, 14, 32, 36)};
             v.loopsAt4 = {region(10, 12, 34, 10, 14, 32, 36)};
         },
         false},
        {"a loop at 3 low only", [](Vecl& v) { v.loopsAt3 = {region(10, 12, 34, 10, 14, 32, 36)}; }, true},
    });
}

TEST(Digit9Test, zoneTestsThatTheCountVetoesOtherwiseAnticipate) {
    // Runs with skipFalsePositive. The count vetoes already reject two left with two lower-left
    // bays, so this zone test can show its effect only when they are off.
    runCases(
        {
            {"two left bays and two lower-left bays",
             [](Vecl& v) {
                 v.leftBays = {nineBay(L), bayAt(0.6, 0.8)};
                 v.lowerLeftBays.push_back(bayAt(0.6, 0.6));
             },
             false},
            {"one left bay and two lower-left bays",
             [](Vecl& v) {
                 v.leftBays = {nineBay(L)};
                 v.lowerLeftBays.push_back(bayAt(0.6, 0.6));
             },
             true},
            {"big loop low, upper loop at 3",
             [](Vecl& v) {
                 // The last case uses the same loop at 3 with the big loop left high and is
                 // accepted, so it is the low big loop, mean row 30, that rejects here.
                 v.bigLoops = {region(50, 15, 30, 10, 20, 26, 34)};
                 v.loopsAt3 = {region(100, 15, 18, 8, 22, 10, 30)};
             },
             false},
            {"big loop high, upper loop at 3",
             [](Vecl& v) { v.loopsAt3 = {region(100, 15, 18, 8, 22, 10, 30)}; }, true},
        },
        true);
}

TEST(Digit9Test, topBandMustCoverMoreThanHalfTheColumns) {
    // 21 ink columns: 10 covered is 0.476, 11 is 0.524.
    for (int columns : {10, 11}) {
        for (bool skip : {false, true}) {
            Vecl v;
            plainNine(v, 1);
            v.me();
            inkBlock(v, 1, 5, 4, 5 + columns - 1, 4);
            // Here skip is passed as skipProbably4Check. With it set, even 10 of 21 columns are
            // enough.
            EXPECT_EQ(v.ra(1, 1, false, skip), columns == 11 || skip) << columns << " " << skip;
        }
    }
}

TEST(Digit9Test, upperBaysUnderLowCurvature) {
    // Two top bays and an upper-left bay in the top 70 %: more than 2.
    for (double curvature : {2.4, 2.5}) {
        for (bool skip : {false, true}) {
            Vecl v;
            plainNine(v, 1);
            v.slot(1).curvature = curvature;
            // Top bays at y 0.1 and an upper-left bay at 0.3 make three in the upper part. They
            // reject at curvature 2.4 but not at 2.5, nor when the check is skipped.
            v.topBays = {nineBay(T), nineBay(T)};
            v.upperLeftBays = {nineBay(LT)};
            EXPECT_EQ(v.ra(1, 1, false, skip), curvature >= 2.5 || skip) << curvature << " " << skip;
        }
    }
}

TEST(Digit9Test, lowerRightWithTwoLowerLeftAndAnUpperRightBayUnderCurvature3) {
    for (double curvature : {2.9, 3.0}) {
        Vecl v;
        plainNine(v, 1);
        v.slot(1).curvature = curvature;
        // Needed for the accepted run at 3.0: with two lower-left bays and no left bay the final
        // decision would reject at any curvature.
        v.leftBays = {nineBay(L)};
        v.lowerRightBays = {bayAt(0.8, 0.5)};
        v.lowerLeftBays = {bayAt(0.3, 0.5), bayAt(0.3, 0.6)};
        v.upperRightBays = {nineBay(RT)};
        EXPECT_EQ(v.ra(1, 1, false, false), curvature >= 3.0) << curvature;
    }
}

TEST(Digit9Test, upperLoop) {
    runCases({
        {"two big loops above", [](Vecl& v) { v.bigLoops.push_back(nineLoop()); }, false},
        {"no big loop, two loops at 3 above",
         [](Vecl& v) {
             v.bigLoops.clear();
             v.loopsAt3 = {nineLoop(), nineLoop()};
         },
         false},
        {"two big loops above, one loop at 3",
         [](Vecl& v) {
             // Two big loops above are rejected by themselves, as in the first case; a single
             // upper loop at 3 is enough to make up for them.
             v.bigLoops.push_back(nineLoop());
             v.loopsAt3 = {region(100, 15, 18, 8, 22, 10, 30)};
         },
         true},
        {"loop at 3 only, mean row 23.4",
         [](Vecl& v) {
             // The big loop is removed so that the loop at 3 must serve as the upper loop. Its
             // mean is at (23.4 - 4) / 40 = 0.485 of the height; 23.5 gives 0.4875 and is too low.
             v.bigLoops = {};
             v.loopsAt3 = {region(10, 15, 23.4, 10, 20, 10, 30)};
         },
         true},
        {"loop at 3 only, mean row 23.5",
         [](Vecl& v) {
             v.bigLoops = {};
             v.loopsAt3 = {region(10, 15, 23.5, 10, 20, 10, 30)};
         },
         false},
        {"loop at 3 reaching below 0.66",
         [](Vecl& v) {
             // 0.66 of the height is row 30.4, so a loop ending at row 30 fits and one ending at
             // row 31 does not.
             v.bigLoops = {};
             v.loopsAt3 = {region(10, 15, 20, 10, 20, 10, 31)};
         },
         false},
        {"loop at 4 within 0.64",
         [](Vecl& v) {
             v.bigLoops = {};
             v.loopsAt4 = {region(10, 15, 20, 10, 20, 10, 29)};
         },
         true},
        {"loop at 4 reaching below 0.64",
         [](Vecl& v) {
             // 0.64 of the height is row 29.6: row 30 is too low for a loop at 4, though a loop at
             // 3 may reach it.
             v.bigLoops = {};
             v.loopsAt4 = {region(10, 15, 20, 10, 20, 10, 30)};
         },
         false},
        {"a low loop at 3 does not clear the big loop's find",
         [](Vecl& v) { v.loopsAt3 = {region(10, 15, 30, 10, 20, 26, 34)}; }, true},
    });
}

TEST(Digit9Test, smallLoopsAtTheBottom) {
    // Ink box rows 4-44: the bottom window starts at row 32; columns 7-23.
    struct Size {
        // Differences between the last and first column or row, not cell counts. Width and height
        // are judged together: width 9 allows height 7 but not 8, width 10 allows 6 but not 7.
        // Height 10 rejects even at width 0.
        int w, h;
        bool expected;
    };
    for (const Size s : {Size{0, 10, false}, Size{9, 8, false}, Size{9, 7, true}, Size{10, 7, false},
                         Size{10, 6, true}, Size{8, 9, true}}) {
        Vecl v;
        plainNine(v, 1);
        v.smallLoops = {region(20, 15, 38, 10, 10 + s.w, 34, 34 + s.h)};
        EXPECT_EQ(v.ra(1, 1, false, false), s.expected) << s.w << " x " << s.h;
    }
    Vecl v;
    plainNine(v, 1);
    // This loop is 10 by 10, larger than sizes rejected above, and reaches down to row 36. It
    // passes because its mean, row 31, is above the window's start at row 32.
    v.smallLoops = {region(20, 15, 31, 10, 20, 26, 36)}; // mean above the window
    EXPECT_TRUE(v.ra(1, 1, false, false));
}

TEST(Digit9Test, finalDecisionOnTheLeftBays) {
    // With skipFalsePositive, so that only the last decision sees the left-side bays.
    runCases(
        {
            {"no left bay, two lower-left bays", [](Vecl& v) { v.lowerLeftBays.push_back(nineBay(LB)); },
             false},
            {"no left bay, one lower-left bay", [](Vecl&) {}, true},
            {"one left bay, nothing else on the left",
             [](Vecl& v) {
                 // The plain 9's own lower-left bay has to go, or the left bay would not be alone
                 // on the left side.
                 v.lowerLeftBays.clear();
                 v.leftBays = {nineBay(L)};
             },
             false},
            {"one left bay and an upper-left bay",
             [](Vecl& v) {
                 v.lowerLeftBays.clear();
                 v.leftBays = {nineBay(L)};
                 v.upperLeftBays = {nineBay(LT)};
             },
             true},
            {"one left bay and two lower-left bays",
             [](Vecl& v) {
                 // With a left bay present two lower-left bays are accepted, while the first case
                 // shows them rejected without one.
                 v.leftBays = {nineBay(L)};
                 v.lowerLeftBays.push_back(nineBay(LB));
             },
             true},
        },
        true);
}

} // namespace
