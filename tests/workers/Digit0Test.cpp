/*
 * Checks the yes-or-no verdict on whether the features in one slot make a 0. Bays, loops and ink
 * are written straight into a Vecl instead of being scanned from a drawing: plainZero() lays down
 * features that pass, and a case then changes what it is about. Most tables pair a value on a
 * limit with one just past it. The last argument of the call, skipFalsePositive, lifts some vetoes
 * but not others, so several tables carry a second expected result for it. Cases use a fresh Vecl,
 * or overwrite the list under test, so that nothing is left over from the one before.
 */
#include "ClosedLoopFixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <functional>
#include <vector>

using namespace veclfixture;

namespace {

// A bay of kind k where a 0 may have it: near the ink box's edge on its open side, outside the inner 90 %.
Vecl::RegionRecord edgeBay(BayKind k) {
    // The rows go by the number of the kind. The inner 90 % of the ink box is columns 6-24 and
    // rows 6-42. Kind 0 lands at x 5.4, left of it. Kind 7 lands at (6.2, 42.4): inside by its
    // column but outside by its row, which is enough.
    constexpr double at[8][2] = {{0.02, 0.5},   {0.98, 0.5},   {0.5, 0.02},   {0.5, 0.98},
                                 {0.045, 0.04}, {0.952, 0.96}, {0.955, 0.04}, {0.06, 0.96}};
    return bayAt(at[k][0], at[k][1]);
}

// Adds `n` edge bays of kind k.
void addBays(Vecl& v, BayKind k, int n) {
    // The copies share one allowed position, so raising n changes the count and nothing else. They
    // are added to what the list already holds.
    for (int i = 0; i < n; ++i)
        bayList(v, k).push_back(edgeBay(k));
}

// One edge bay of every kind whose bit is set in `present` (bit k for kind k).
void addKinds(Vecl& v, unsigned present) {
    for (int k = 0; k < 8; ++k)
        if (present & (1u << k))
            addBays(v, static_cast<BayKind>(k), 1);
}

TEST(Digit0Test, aPlainZeroIsAZeroWhateverTheStrokeCount) {
    for (int strokes : {1, 2, 5}) {
        Vecl v;
        plainZero(v, 2);
        EXPECT_TRUE(v.rj(strokes, 2, false)) << strokes;
        EXPECT_TRUE(v.rj(strokes, 2, true)) << strokes;
    }
}

struct CountCase {
    const char* name;
    std::vector<std::pair<BayKind, int>> bays;
    bool expected;
    bool relaxed; // with skipFalsePositive
};

// Refused cases mostly sit next to an accepted one that is a single bay smaller: three bays of
// kind L pass and four do not, top plus bottom passes at 1 + 1 and fails at 2 + 1. With the flag
// on, all of them pass.
TEST(Digit0Test, countVetoes) {
    const CountCase cases[] = {
        {"nT 1, nB 1", {{T, 1}, {B, 1}}, true, true},
        {"nT 2, nB 1: top plus bottom above 2", {{T, 2}, {B, 1}}, false, true},
        {"nL 3", {{L, 3}}, true, true},
        {"nL 4: left, lower-right, upper-right sum", {{L, 4}}, false, true},
        {"nL 2, nR 2", {{L, 2}, {R, 2}}, false, true},
        {"nL 2, nR 1", {{L, 2}, {R, 1}}, true, true},
        {"nLT 2, nRB 1, nLB 1: sum of three above 3", {{LT, 2}, {RB, 1}, {LB, 1}}, false, true},
        {"nLT 1, nRB 1, nLB 1", {{LT, 1}, {RB, 1}, {LB, 1}}, true, true},
        {"nR 2, nT 2, nRT 2", {{R, 2}, {T, 2}, {RT, 2}}, false, true},
        {"nR 1, nT 2, nRT 2", {{R, 1}, {T, 2}, {RT, 2}}, true, true},
    };
    for (const CountCase& c : cases) {
        for (bool skip : {false, true}) {
            Vecl v;
            plainZero(v, 1);
            for (const auto& [kind, n] : c.bays)
                addBays(v, kind, n);
            EXPECT_EQ(v.rj(1, 1, skip), skip ? c.relaxed : c.expected) << c.name << (skip ? " relaxed" : "");
        }
    }
}

// With one bay per kind, the combination decides and not the number: {L, T, B} passes while {L, T,
// RB}, just as large, does not. The flag lifts this veto as well.
TEST(Digit0Test, presenceSetsOfBayKinds) {
    const std::pair<unsigned, bool> cases[] = {
        {kinds({L, R}), true},
        {kinds({L, T, B}), true},
        {kinds({L, T, RB}), false},
        {kinds({LT, RT, LB}), false},
        {kinds({L, R, T, LT, RB}), true},
        {kinds({L, R, T, B}), false},
        {kinds({L, R, T, LT}), true},
        {kinds({L, R, T, B, LT}), false},
        {kinds({L, R, T, B, LT, RB}), false},
        {kinds({R, T, B, LT, RB, LB}), false},
    };
    for (const auto& [present, expected] : cases) {
        Vecl v;
        plainZero(v, 1);
        addKinds(v, present);
        EXPECT_EQ(v.rj(1, 1, false), expected) << present;
        Vecl relaxed;
        plainZero(relaxed, 1);
        addKinds(relaxed, present);
        EXPECT_TRUE(relaxed.rj(1, 1, true)) << present;
    }
}

// Tries all 256 subsets of the eight kinds and sorts the accepted ones by size; 1 + 8 + 28 + 46 +
// 47 + 20 = 150. There are 56 subsets of three kinds, so 10 of those are refused. The test above
// pins down which sets pass, this one how many.
TEST(Digit0Test, oneHundredFiftyOfTheBaySetsAreAllowed) {
    // Allowed sets by size: all of 0, 1 and 2 kinds, 46 of 3, 47 of 4, 20 of 5, none larger.
    std::array<int, 9> allowed{};
    for (unsigned present = 0; present < 256; ++present) {
        Vecl v;
        plainZero(v, 1);
        addKinds(v, present);
        if (v.rj(1, 1, false))
            ++allowed[static_cast<std::size_t>(std::popcount(present))];
    }
    EXPECT_EQ(allowed, (std::array<int, 9>{1, 8, 28, 46, 47, 20, 0, 0, 0}));
}

struct WindowCase {
    const char* name;
    std::function<void(Vecl&)> add;
    bool expected;
    bool relaxed;
};

TEST(Digit0Test, bayAndLoopWindows) {
    const WindowCase cases[] = {
        {"empty lists", [](Vecl&) {}, true, true},
        {"left bay on the ink box's left edge", [](Vecl& v) { v.leftBays = {bayAt(0, 0.5)}; }, true, true},
        {"right bay there", [](Vecl& v) { v.rightBays = {bayAt(0, 0.5)}; }, false, true},
        {"left bay in the middle", [](Vecl& v) { v.leftBays = {bayAt(0.5, 0.5)}; }, false, true},
        {"second left bay off its window",
         [](Vecl& v) {
             // The first bay is where a left bay may be, so the refusal has to come from the
             // second: the window applies beyond the first entry of a list.
             v.leftBays = {bayAt(0.02, 0.5), bayAt(0.98, 0.5)};
         },
         false, true},
        {"top bay on the top edge", [](Vecl& v) { v.topBays = {bayAt(0.5, 0)}; }, true, true},
        {"bottom bay on the top edge", [](Vecl& v) { v.bottomBays = {bayAt(0.5, 0)}; }, false, true},
        {"a second big loop, off centre",
         [](Vecl& v) { v.bigLoops.push_back(region(50, 8, 12, 6, 10, 10, 14)); }, false, false},
        {"a loop at 3 on the margin, beside the big loop",
         [](Vecl& v) { v.loopsAt3 = {region(10, 6, 24, 5, 7, 23, 25)}; }, false, true},
    };
    for (const WindowCase& c : cases) {
        for (bool skip : {false, true}) {
            Vecl v;
            plainZero(v, 1);
            c.add(v);
            EXPECT_EQ(v.rj(1, 1, skip), skip ? c.relaxed : c.expected) << c.name << (skip ? " relaxed" : "");
        }
    }
}

// A 0 on an ink box 5 columns wide and 3 rows high (columns 0-5, rows 0-3, all ink), with one big loop.
// On it a mean point at x 0.21 lies exactly on 0.042 of the width rounded one step down, and one at y 0.075
// exactly on 0.025 of the height rounded one step down: with the plain quotients both would lie outside.
void tinyZero(Vecl& v) {
    setInkBox(v, 1, 0, 5, 0, 3);
    inkBlock(v, 1, 0, 0, 5, 3);
    // The loop must not fail for its own sake here. The margins are 5 / 2.5 = 2 columns and 3 /
    // 2.5 = 1.2 rows, and its box (columns 1-4, rows 1-2) reaches into them on all four sides,
    // with its mean point in the exact middle.
    v.bigLoops = {region(4, 2.5, 1.5, 1, 4, 1, 2)};
}

TEST(Digit0Test, twoWindowBoundsLieOneStepBelowTheirQuotients) {
    // These check the premise in floating point: the mean 21 / 100 comes out below 5 * 0.042, and
    // 3 / 40 below 3 * 0.025. If they did not, the cases below would pass without touching the
    // rounded-down bound. The refused means, 20 / 100 and 2 / 40, are one cell step lower.
    ASSERT_LT(21.0 / 100, 5 * (42 / 1000.0));
    ASSERT_LT(3.0 / 40, 3 * (25 / 1000.0));
    {
        Vecl v;
        tinyZero(v);
        ASSERT_TRUE(v.rj(1, 1, false));
        v.upperLeftBays = {region(100, 0.21, 1.5, 0, 0, 1, 1)};
        EXPECT_TRUE(v.rj(1, 1, false));
        v.upperLeftBays = {region(100, 0.2, 1.5, 0, 0, 1, 1)};
        EXPECT_FALSE(v.rj(1, 1, false));
    }
    {
        Vecl v;
        tinyZero(v);
        v.lowerLeftBays = {region(40, 2.5, 0.075, 2, 2, 0, 0)};
        EXPECT_TRUE(v.rj(1, 1, false));
        v.lowerLeftBays = {region(40, 2.5, 0.05, 2, 2, 0, 0)};
        EXPECT_FALSE(v.rj(1, 1, false));
    }
}

TEST(Digit0Test, bandsNeedInkInFiveOfTheGridsColumns) {
    // Bottom band: rows 34-44; top band: rows 4-13.
    for (bool top : {false, true}) {
        for (int columns : {4, 5}) {
            Vecl v;
            plainZero(v, 1);
            v.me();
            const int thinRow = top ? 13 : 34;
            const int fullRow = top ? 44 : 4;
            // The other band gets a full row of 21 columns, so the verdict hangs on the thin row
            // alone. That row lies on the inner edge of its band, and with 5 columns it covers
            // 5-9.
            inkBlock(v, 1, 5, fullRow, 25, fullRow);
            inkBlock(v, 1, 5, thinRow, 5 + columns - 1, thinRow);
            EXPECT_EQ(v.rj(1, 1, false), columns == 5) << (top ? "top " : "bottom ") << columns;
        }
    }
}

struct LoopChoice {
    const char* name;
    int big, at3, at4;
    int good; // which list's first entry is the spanning loop: 0 big, 3 at3, 4 at4, -1 none
    bool expected;
};

// The lists are tried in the order big, at 3, at 4, and the first whose count is neither 0 nor 2
// is judged. With two at 3 and one at 4, the loop at 4 decides. A count of three is not passed
// over: it refuses the 0 even when the next list holds a good loop.
TEST(Digit0Test, theJudgedLoopPassesOverCountsOfZeroAndTwo) {
    const LoopChoice cases[] = {
        {"no loop", 0, 0, 0, -1, false},
        {"one big loop", 1, 1, 1, 0, true},
        {"one big loop, small", 1, 1, 1, 3, false},
        {"three big loops", 3, 0, 0, -1, false},
        {"one loop at 3", 0, 1, 0, 3, true},
        {"two at 3, one at 4", 0, 2, 1, 4, true},
        {"two at 3, one at 4, small", 0, 2, 1, 3, false},
        {"three at 3", 0, 3, 1, 4, false},
        {"two at 3, two at 4", 0, 2, 2, 4, false},
        {"two big loops, one at 3", 2, 1, 0, 3, true},
        {"two big loops, one at 3, small", 2, 1, 1, 4, false},
    };
    // Small loops sit in the middle but span nothing.
    const Vecl::RegionRecord small = region(9, 15, 24, 14, 16, 23, 25);
    for (const LoopChoice& c : cases) {
        Vecl v;
        plainZero(v, 1);
        v.bigLoops.assign(static_cast<std::size_t>(c.big), small);
        v.loopsAt3.assign(static_cast<std::size_t>(c.at3), small);
        v.loopsAt4.assign(static_cast<std::size_t>(c.at4), small);
        Vecl::RegionList* good = c.good == 0 ? &v.bigLoops : c.good == 3 ? &v.loopsAt3 : &v.loopsAt4;
        // front() needs a list that is not empty, so a row's `good` has to name one with a count
        // of at least 1. For -1 the pointer is left unused.
        if (c.good >= 0)
            good->front() = zeroLoop();
        EXPECT_EQ(v.rj(1, 1, false), c.expected) << c.name;
    }
}

TEST(Digit0Test, theLoopReachesIntoTheOuterFortyPercentOnEverySide) {
    // Margins W / 2.5 = 8 and H / 2.5 = 16: minX <= 13, maxX >= 17, minY <= 20, maxY >= 28.
    const std::array<int, 5> cases[] = {
        {13, 17, 20, 28, 1}, {14, 22, 10, 38, 0}, {8, 16, 10, 38, 0}, {8, 22, 21, 38, 0}, {8, 22, 10, 27, 0},
    };
    // The first row stands on all four limits at once. Each later row moves one side a single cell
    // past its limit and keeps the other three well clear, so a failure names the side.
    for (const auto& [minX, maxX, minY, maxY, expected] : cases) {
        Vecl v;
        plainZero(v, 1);
        v.bigLoops = {region(200, 15, 24, minX, maxX, minY, maxY)};
        EXPECT_EQ(v.rj(1, 1, false), expected == 1) << minX << " " << maxX << " " << minY << " " << maxY;
    }
}

struct CentreCase {
    const char* name;
    double cx, cy;
    int innerBays; // 0, 1 (left) or 2 (left and right)
    bool expected;
};

// The middle third is enough with up to one inner bay; two inner bays narrow it to the middle
// fifth. Row 18 is (18 - 4) / 40 = 0.35 of the height: below 17.33 in the grid but short of 20, so
// it passes with one bay and fails with two.
TEST(Digit0Test, theLoopCentreLiesInTheMiddle) {
    // Ink box rows 4-44: middle fifth 20-28, middle third 17.33-30.67; columns 5-25: cx 12.2-17.8.
    const CentreCase cases[] = {
        {"top of the middle fifth, two inner bays", 15, 20, 2, true},
        {"bottom of the middle fifth, two inner bays", 15, 28, 2, true},
        {"at 0.35, two inner bays", 15, 18, 2, false},
        {"at 0.35, one inner bay", 15, 18, 1, true},
        {"below the fifth, one inner bay", 15, 28.25, 1, true},
        {"below the fifth, two inner bays", 15, 28.25, 2, false},
        {"at 0.3, no inner bay", 15, 16, 0, false},
        {"below the third", 15, 31, 0, false},
        {"left of 0.36", 12, 24, 0, false},
        {"right of 0.64", 18, 24, 0, false},
    };
    for (const CentreCase& c : cases) {
        Vecl v;
        plainZero(v, 1);
        // Judged from loopsAt3, whose window lets an off-centre loop through.
        v.bigLoops.clear();
        v.loopsAt3 = {region(200, c.cx, c.cy, 8, 22, 10, 38)};
        if (c.innerBays >= 1)
            v.leftBays = {bayAt(0.2, 0.5)};
        if (c.innerBays >= 2)
            v.rightBays = {bayAt(0.8, 0.5)};
        EXPECT_EQ(v.rj(1, 1, false), c.expected) << c.name;
    }
}

TEST(Digit0Test, atMostOneOppositePairOfInnerBays) {
    {
        Vecl v;
        plainZero(v, 1);
        v.leftBays = {bayAt(0.2, 0.5)};
        v.rightBays = {bayAt(0.8, 0.5)};
        EXPECT_TRUE(v.rj(1, 1, false));
        v.upperLeftBays = {bayAt(0.2, 0.2)};
        v.lowerRightBays = {bayAt(0.8, 0.8)};
        EXPECT_FALSE(v.rj(1, 1, false));
    }
    {
        Vecl v;
        plainZero(v, 1);
        v.leftBays = {bayAt(0.2, 0.5)};
        v.rightBays = {bayAt(0.8, 0.5)};
        v.topBays = {bayAt(0.5, 0.2)};
        v.bottomBays = {bayAt(0.5, 0.8)};
        // The flag is on so that the combination of kinds and the bay positions do not count,
        // which leaves the second opposite pair as the reason to refuse. Removing the bottom bay
        // breaks that pair, and three inner bays pass.
        EXPECT_FALSE(v.rj(1, 1, true));
        v.bottomBays.clear();
        EXPECT_TRUE(v.rj(1, 1, true));
    }
}

TEST(Digit0Test, readsOnlyTheSlotItIsAskedAbout) {
    Vecl v;
    plainZero(v, 3);
    EXPECT_TRUE(v.rj(1, 3, false));
    // The loop lists belong to the Vecl and not to a slot, so both calls see the same big loop;
    // the ink box and the ink are what differ.
    EXPECT_FALSE(v.rj(1, 1, false)); // slot 1 has no ink box for the loop to lie in
}

} // namespace
