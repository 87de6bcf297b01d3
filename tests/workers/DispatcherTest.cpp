/*
 * Pins down how ma turns the features of one area into a digit: it turns away implausible shapes,
 * then asks ten rule sets in table order and returns the digit of the first that accepts, or 10.
 * Most tests swap the table for recorders, so the calls made, and not just the result, show which
 * path was taken. Features are dummy regions put straight into the lists, since only their number
 * matters there. The last test goes through mb, which calls ma for the slots that have strokes.
 */
#include "ClosedLoopFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

using namespace veclfixture;

namespace {

// position is the index in the rule table, which is not the digit itself; RULE_SET_ORDER maps one
// to the other.
struct Call {
    int position;
    int numOfVectors;
    int area;
    bool operator==(const Call&) const = default;
};

// Replaces the dispatcher's rule table by recorders; the positions in `accepting` answer true.
struct RecordingTable {
    std::vector<Call> calls;
    std::set<int> accepting;

    // The recorders keep a pointer to this table, so it must stay in place for as long as v may
    // call them. accepting is read at call time and may also be set after install.
    void install(Vecl& v) {
        for (int i = 0; i < 10; ++i)
            v.ruleSets[static_cast<std::size_t>(i)] = [this, i](Vecl&, int n, int area) {
                calls.push_back({i, n, area});
                return accepting.count(i) > 0;
            };
    }
};

// The thirteen lists that ma must leave empty. rescanBays is kept out because it has to survive
// the call.
std::vector<Vecl::RegionList*> featureLists(Vecl& v) {
    return {&v.leftBays,       &v.rightBays,      &v.topBays,       &v.bottomBays, &v.upperLeftBays,
            &v.lowerRightBays, &v.upperRightBays, &v.lowerLeftBays, &v.bigLoops,   &v.smallLoops,
            &v.loopsAt3,       &v.loopsAt4,       &v.newLoopsAt4};
}

// Replaces what the list held, so a later fill of the same list wins over an earlier one.
void fill(Vecl::RegionList& list, int n) {
    list.assign(static_cast<std::size_t>(n), regionAt(5, 10, 10));
}

TEST(DispatcherTest, asksTheRuleSetsInOrderUntilOneAccepts) {
    {
        Vecl v;
        RecordingTable table;
        table.install(v);
        EXPECT_EQ(v.ma(3, 2), 10);
        ASSERT_EQ(table.calls.size(), 10u);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(table.calls[static_cast<std::size_t>(i)], (Call{i, 3, 2}));
    }
    for (int accepted = 0; accepted < 10; ++accepted) {
        Vecl v;
        RecordingTable table;
        // Position 9 accepts as well, so taking the last acceptance instead of the first would
        // show: with accepted = 2 the calls must stop after positions 0, 1 and 2, which makes
        // three.
        table.accepting = {accepted, 9};
        table.install(v);
        EXPECT_EQ(v.ma(1, 1), RULE_SET_ORDER[accepted]) << accepted;
        ASSERT_EQ(table.calls.size(), static_cast<std::size_t>(accepted + 1)) << accepted;
        EXPECT_EQ(table.calls.back().position, accepted);
    }
}

TEST(DispatcherTest, defaultTableIsTheMemberRuleSetsInDigitOrder) {
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Vecl::ruleSetDigits[static_cast<std::size_t>(i)], RULE_SET_ORDER[i]);
    // The default table asks with every flag false: a 0 that only the relaxed rule set takes (two left and
    // two right bays) is no 0, a plain one is.
    {
        Vecl v;
        plainZero(v, 1);
        EXPECT_EQ(v.ma(1, 1), 0);
    }
    {
        Vecl v;
        plainZero(v, 1);
        v.leftBays = {bayAt(0.02, 0.5), bayAt(0.02, 0.6)};
        v.rightBays = {bayAt(0.98, 0.5), bayAt(0.98, 0.6)};
        // Proves that the relaxed run does take this shape; without it the next check could pass
        // merely because the shape is no 0 at all.
        ASSERT_TRUE(v.rj(1, 1, true));
        EXPECT_NE(v.ma(1, 1), 0);
    }
    // Likewise for 9, asked eighth: a low curvature only the relaxed run lets through.
    for (double curvature : {2.0, 1.29}) {
        // The first seven rule sets are silenced so that none of them can claim the shape before
        // position 7 is asked. The curvatures lie on either side of 1.3. For 1.29 only "not 9" is
        // checked, as a later rule set may still accept.
        Vecl v;
        plainNine(v, 1);
        v.slot(1).curvature = curvature;
        for (std::size_t i = 0; i < 7; ++i)
            v.ruleSets[i] = [](Vecl&, int, int) { return false; };
        ASSERT_TRUE(v.ra(1, 1, true, true));
        if (curvature >= 1.3)
            EXPECT_EQ(v.ma(1, 1), 9);
        else
            EXPECT_NE(v.ma(1, 1), 9);
    }
}

struct LimitCase {
    const char* name;
    std::function<void(Vecl&)> setUp;
    bool rejected;
};

// Limits come in pairs, the largest count that passes and the next one up. The recorders accept
// nothing, so ma returns 10 whether or not the shape is rejected; only the number of recorded
// calls, 0 or 10, tells the two apart.
TEST(DispatcherTest, implausibleShapesAreRejectedBeforeAnyRuleSet) {
    const LimitCase cases[] = {
        {"ink 200", [](Vecl& v) { v.slot(1).inkCells = 200; }, false},
        {"ink 201", [](Vecl& v) { v.slot(1).inkCells = 201; }, true},
        {"ink of another slot", [](Vecl& v) { v.slot(2).inkCells = 500; }, false},
        {"nL 4", [](Vecl& v) { fill(v.leftBays, 4); }, false},
        {"nL 5", [](Vecl& v) { fill(v.leftBays, 5); }, true},
        {"nR 4", [](Vecl& v) { fill(v.rightBays, 4); }, false},
        {"nR 5", [](Vecl& v) { fill(v.rightBays, 5); }, true},
        {"nT 3", [](Vecl& v) { fill(v.topBays, 3); }, false},
        {"nT 4", [](Vecl& v) { fill(v.topBays, 4); }, true},
        {"nB 3", [](Vecl& v) { fill(v.bottomBays, 3); }, false},
        {"nB 4", [](Vecl& v) { fill(v.bottomBays, 4); }, true},
        {"nLT 3", [](Vecl& v) { fill(v.upperLeftBays, 3); }, false},
        {"nLT 4", [](Vecl& v) { fill(v.upperLeftBays, 4); }, true},
        {"nRB 4", [](Vecl& v) { fill(v.lowerRightBays, 4); }, false},
        {"nRB 5", [](Vecl& v) { fill(v.lowerRightBays, 5); }, true},
        {"nRT 3", [](Vecl& v) { fill(v.upperRightBays, 3); }, false},
        {"nRT 4", [](Vecl& v) { fill(v.upperRightBays, 4); }, true},
        {"nLB 3", [](Vecl& v) { fill(v.lowerLeftBays, 3); }, false},
        {"nLB 4", [](Vecl& v) { fill(v.lowerLeftBays, 4); }, true},
        {"nBig 2", [](Vecl& v) { fill(v.bigLoops, 2); }, false},
        {"nBig 3", [](Vecl& v) { fill(v.bigLoops, 3); }, true},
        {"nAt3 3", [](Vecl& v) { fill(v.loopsAt3, 3); }, false},
        {"nAt3 4", [](Vecl& v) { fill(v.loopsAt3, 4); }, true},
        {"nAt4 3", [](Vecl& v) { fill(v.loopsAt4, 3); }, false},
        {"nAt4 4", [](Vecl& v) { fill(v.loopsAt4, 4); }, true},
        {"many small loops and new loops",
         [](Vecl& v) {
             // Fifty of each is far above the limits of the other lists, which shows that these
             // two lists neither have a small limit nor count towards the sum of bays.
             fill(v.smallLoops, 50);
             fill(v.newLoopsAt4, 50);
         },
         false},
        {"bays summing to 12",
         [](Vecl& v) {
             fill(v.leftBays, 4);
             fill(v.rightBays, 4);
             fill(v.lowerRightBays, 4);
         },
         false},
        {"bays summing to 13, each within its limit",
         [](Vecl& v) {
             // 4 + 4 + 4 + 1 = 13: no list breaks its own limit, so only the limit on the sum can
             // reject this.
             fill(v.leftBays, 4);
             fill(v.rightBays, 4);
             fill(v.lowerRightBays, 4);
             fill(v.topBays, 1);
         },
         true},
        {"the eight bay kinds at 2, 1, 2, 1, 2, 1, 2, 1",
         [](Vecl& v) {
             // The sum is exactly 12 with all eight kinds present, so counting any kind twice
             // would push it over the limit and reject the shape.
             fill(v.leftBays, 2);
             fill(v.rightBays, 1);
             fill(v.topBays, 2);
             fill(v.bottomBays, 1);
             fill(v.upperLeftBays, 2);
             fill(v.lowerRightBays, 1);
             fill(v.upperRightBays, 2);
             fill(v.lowerLeftBays, 1);
         },
         false},
    };
    for (const LimitCase& c : cases) {
        Vecl v;
        RecordingTable table;
        table.install(v);
        c.setUp(v);
        EXPECT_EQ(v.ma(1, 1), 10) << c.name;
        EXPECT_EQ(table.calls.size(), c.rejected ? 0u : 10u) << c.name;
    }
}

TEST(DispatcherTest, anAreaOutsideTheSlotsHasNoInkTest) {
    Vecl v;
    RecordingTable table;
    table.install(v);
    for (Vecl::AreaSlot& s : v.slots)
        s.inkCells = 1000;
    // Every slot holds far more than 200 ink cells, so reading the ink of any slot for area 5
    // would reject the shape and leave no calls.
    EXPECT_EQ(v.ma(1, 5), 10);
    EXPECT_EQ(table.calls.size(), 10u);
}

TEST(DispatcherTest, everyReturnLeavesTheFeatureListsEmptyButNotTheRescanList) {
    struct Outcome {
        const char* name;
        std::set<int> accepting;
        bool reject;
        int result;
    };
    // In the rejected case position 0 would accept if asked, so a result of 10 also proves that
    // the rule sets were skipped.
    const Outcome outcomes[] = {
        {"accepted", {3}, false, 3},
        {"none accepts", {}, false, 10},
        {"rejected", {0}, true, 10},
    };
    for (const Outcome& o : outcomes) {
        Vecl v;
        RecordingTable table;
        table.accepting = o.accepting;
        table.install(v);
        for (Vecl::RegionList* list : featureLists(v))
            fill(*list, 1);
        // Three big loops are one over the limit of 2.
        if (o.reject)
            fill(v.bigLoops, 3);
        fill(v.rescanBays, 2);
        EXPECT_EQ(v.ma(1, 1), o.result) << o.name;
        for (Vecl::RegionList* list : featureLists(v))
            EXPECT_TRUE(list->empty()) << o.name;
        EXPECT_EQ(v.rescanBays.size(), 2u) << o.name;
    }
}

TEST(DispatcherTest, featureRunReadsEverySlotWithStrokesAndOnlyThose) {
    Vecl v;
    RecordingTable table;
    table.install(v);
    // Overrides the recorder at position 0 after install, so that area 3 is accepted at once and
    // area 1 by nobody. That gives ten calls for slot 1 and one for slot 3, eleven in all.
    v.ruleSets[0] = [&table](Vecl&, int n, int area) {
        table.calls.push_back({0, n, area});
        return area == 3;
    };
    v.slot(1).strokeCount = 2;
    v.slot(3).strokeCount = 1;
    v.mb();
    EXPECT_EQ(v.slot(1).areaResult, 10);
    // Slot 2 has no strokes and keeps 100, the value for "not read", which differs from 10 for
    // "read, but no digit".
    EXPECT_EQ(v.slot(2).areaResult, 100);
    EXPECT_EQ(v.slot(3).areaResult, 0);
    ASSERT_EQ(table.calls.size(), 11u);
    EXPECT_EQ(table.calls.front(), (Call{0, 2, 1}));
    EXPECT_EQ(table.calls.back(), (Call{0, 1, 3}));
}

} // namespace
