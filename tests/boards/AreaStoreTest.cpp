// The stroke and area store's gestures, written as point lists: what each stroke leaves in the area list,
// what it answers, what it erases and whom it tells.

#include "BoardFixtures.h"

#include "platform/Trace.h"
#include "utils/AreaStore.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using boardfixtures::FakeBoardHost;
using Points = std::vector<std::pair<double, double>>;

// The rules without a bitmap: erasing is recorded instead.
class RecordingStore : public AreaStore {
  public:
    explicit RecordingStore(FakeBoardHost& host) : AreaStore(nullptr, &host), mHost(host) {}
    std::vector<platform::Rectangle> partials;

    // Runs one stroke through the store as the board would: start, one point per move, save.
    bool write(const Points& points) {
        startNewVector(points[0].first, points[0].second);
        for (std::size_t i = 1; i < points.size(); ++i)
            updateVector(points[i].first, points[i].second);
        return saveNewArea();
    }

    std::vector<unsigned> shownSlots() const {
        std::vector<unsigned> out;
        for (const auto& child : children()) {
            for (unsigned i = 0; i < SPRITE_POOL_SIZE; ++i) {
                if (mSpritesPool[i] == child)
                    out.push_back(i);
            }
        }
        return out;
    }

  protected:
    void resetOwnerBoard() override {
        mHost.calls.push_back("resetBoard");
        reset();
    }
    void resetOwnerPartial(const platform::Rectangle& area) override { partials.push_back(area); }

  private:
    FakeBoardHost& mHost;
};

// A symbol of three points from (x, y): its box is (x - 12, y - 12, x + 42, y + 72).
Points digit(double x, double y = 100) {
    return {{x, y}, {x + 30, y}, {x + 30, y + 60}};
}

struct ExpectedArea {
    double left, top, right, bottom;
    std::vector<double> strokeStartXs; // first x of each stroke, in order
    unsigned spriteIndex;
};

struct Gesture {
    const char* name;
    std::vector<Points> before;
    Points stroke;
    bool sent;
    std::vector<ExpectedArea> areas;
    std::vector<unsigned> shown;
    std::vector<platform::Rectangle> erased;
    std::vector<std::string> calls;
    std::vector<std::string> traced;
};

void PrintTo(const Gesture& g, std::ostream* os) {
    *os << g.name;
}

class AreaStoreGestures : public boardfixtures::BoardTest, public ::testing::WithParamInterface<Gesture> {};

TEST_P(AreaStoreGestures, leaveTheAreasErasuresAndCallsExpected) {
    const Gesture& g = GetParam();
    RecordingStore store(host);
    for (const auto& p : g.before)
        store.write(p);
    store.partials.clear();
    host.calls.clear();
    std::vector<std::string> traced;
    platform::setTraceCapture([&](const std::string& line) { traced.push_back(line); });

    bool sent = store.write(g.stroke);
    platform::setTraceCapture({});

    EXPECT_EQ(sent, g.sent);
    ASSERT_EQ(store.mAreas.size(), g.areas.size());
    for (std::size_t i = 0; i < g.areas.size(); ++i) {
        SCOPED_TRACE("area " + std::to_string(i));
        const AreaRecord& a = store.mAreas[i];
        const ExpectedArea& e = g.areas[i];
        EXPECT_EQ(a.topLeftX, e.left);
        EXPECT_EQ(a.topLeftY, e.top);
        EXPECT_EQ(a.bottomRightX, e.right);
        EXPECT_EQ(a.bottomRightY, e.bottom);
        std::vector<double> starts;
        for (const auto& s : a.vectors)
            starts.push_back(s.at(0));
        EXPECT_EQ(starts, e.strokeStartXs);
        EXPECT_EQ(a.spriteIndex, e.spriteIndex);
    }
    EXPECT_EQ(store.shownSlots(), g.shown);
    EXPECT_EQ(store.partials, g.erased);
    EXPECT_EQ(host.calls, g.calls);
    EXPECT_EQ(traced, g.traced);
    EXPECT_TRUE(store.mCurVector.empty());
}

class AreaStoreTest : public boardfixtures::BoardTest {};

const std::vector<std::string> CLEAR_ALL = {"resetButtonOff", "step10", "resetBoard"};

INSTANTIATE_TEST_SUITE_P(
    Rules, AreaStoreGestures,
    ::testing::Values(
        Gesture{"tap", {digit(100)}, {{50, 50}}, false, {{88, 88, 142, 172, {100}, 0}}, {0}, {}, {}, {}},
        Gesture{"tapInsideAnArea",
                {digit(100)},
                {{110, 110}},
                false,
                {{88, 88, 142, 172, {100}, 0}},
                {0},
                {},
                {},
                {}},
        Gesture{"firstStroke", {}, digit(100), true, {{88, 88, 142, 172, {100}, 0}}, {0}, {}, {}, {}},
        // Starting on the padded corner joins the area, though the stroke is shaped like a strike-out.
        Gesture{"joinFromTheBoxCorner",
                {digit(100)},
                {{88, 88}, {140, 190}, {60, 60}},
                true,
                {{48, 48, 152, 202, {100, 88}, 0}},
                {0},
                {},
                {},
                {}},
        // Outside, then into area 1, then into area 0: one area, strokes in index order, the next slot.
        Gesture{"mergeTwoAreas",
                {digit(100), digit(300)},
                {{400, 130}, {380, 130}, {330, 130}, {120, 130}},
                true,
                {{88, 88, 412, 172, {100, 300, 400}, 2}},
                {2},
                {},
                {},
                {}},
        Gesture{"sortedByLeftEdge",
                {digit(300)},
                digit(100),
                true,
                {{88, 88, 142, 172, {100}, 1}, {288, 88, 342, 172, {300}, 0}},
                {0, 1},
                {},
                {},
                {}},
        Gesture{"clearAllWiderThan800",
                {digit(100)},
                {{300, 400}, {1200, 400}},
                false,
                {},
                {},
                {},
                CLEAR_ALL,
                {}},
        Gesture{"exactly800IsNoClearAll",
                {digit(100)},
                {{300, 400}, {1076, 400}},
                true,
                {{88, 88, 142, 172, {100}, 0}, {288, 388, 1088, 412, {300}, 1}},
                {0, 1},
                {},
                {},
                {}},
        Gesture{"clearAllAcrossEveryAreaAfterAHit",
                {digit(100), digit(300)},
                {{60, 50}, {320, 130}, {400, 50}},
                false,
                {},
                {},
                {},
                CLEAR_ALL,
                {}},
        // Started inside an area, so never a strike-out; entering another still counts for clear-all.
        Gesture{"clearAllCountsEntriesOfAStrokeStartedInAnArea",
                {digit(100), digit(300)},
                {{110, 130}, {320, 130}, {400, 50}, {60, 50}},
                false,
                {},
                {},
                {},
                CLEAR_ALL,
                {}},
        Gesture{"acrossEveryAreaWithoutAHitIsANewArea",
                {digit(100), digit(300)},
                {{60, 50}, {400, 50}},
                true,
                {{48, 38, 412, 62, {60}, 2}, {88, 88, 142, 172, {100}, 0}, {288, 88, 342, 172, {300}, 1}},
                {0, 1, 2},
                {},
                {},
                {}},
        // The stroke's end reaches above the lower neighbour: erased only there, the main box stops at it.
        Gesture{"strikeOutBesideANeighbour",
                {digit(100), digit(300, 150)},
                {{70, 190}, {110, 130}, {200, 60}, {310, 40}},
                true,
                {{288, 138, 342, 222, {300}, 1}},
                {1},
                {{288, 33, 29, 105}, {58, 28, 230, 174}},
                {},
                {"SPECIAL CLEAR"}},
        Gesture{"strikeOutOfTheLastArea",
                {digit(100)},
                {{70, 190}, {110, 130}, {128, 60}},
                false,
                {},
                {},
                {{58, 48, 84, 154}},
                {"resetButtonOff", "step10"},
                {}},
        // The same strike-out reaching past the area on both sides is a clear-all: that rule comes first.
        Gesture{"strikeOutPastBothSidesClearsAll",
                {digit(100)},
                {{70, 190}, {110, 130}, {160, 60}},
                false,
                {},
                {},
                {},
                CLEAR_ALL,
                {}},
        // A bar across the only symbol, overhanging it on one side by no more than a quarter of its
        // height, is ink: a 5's top bar and a 7's crossbar written last.
        Gesture{"fivesTopBarWrittenLastIsInk",
                {{{110, 100}, {100, 140}, {130, 140}, {140, 170}, {100, 180}}},
                {{80, 95}, {120, 94}, {170, 92}},
                true,
                {{68, 80, 182, 192, {110, 80}, 0}},
                {0},
                {},
                {},
                {}},
        Gesture{"sevensCrossbarWrittenLastIsInk",
                {{{90, 100}, {140, 100}, {110, 190}}},
                {{70, 150}, {125, 148}, {165, 146}},
                true,
                {{58, 88, 177, 202, {90, 70}, 0}},
                {0},
                {},
                {},
                {}},
        // Past the symbol by more than that on both sides, or through it from above to below: a wipe.
        Gesture{"wipeThroughAOneDigitAnswer",
                {digit(100)},
                {{20, 130}, {120, 130}, {240, 130}},
                false,
                {},
                {},
                {},
                CLEAR_ALL,
                {}},
        Gesture{"wipeThroughATwoDigitAnswer",
                {digit(100), digit(300)},
                {{60, 130}, {120, 130}, {320, 130}, {400, 130}},
                false,
                {},
                {},
                {},
                CLEAR_ALL,
                {}},
        Gesture{"secondHitIsNoStrikeOut",
                {digit(100), digit(300), digit(500)},
                {{70, 190}, {110, 130}, {200, 190}, {320, 130}, {360, 60}},
                true,
                {{58, 48, 372, 202, {100, 300, 70}, 3}, {488, 88, 542, 172, {500}, 2}},
                {2, 3},
                {},
                {},
                {}}),
    [](const ::testing::TestParamInfo<Gesture>& info) { return std::string(info.param.name); });

TEST_F(AreaStoreTest, strokeHoldsExactlyItsEventPoints) {
    RecordingStore store(host);
    ASSERT_TRUE(store.write({{100.5, 100.25}, {130, 100}, {130, 160}}));
    ASSERT_EQ(store.mAreas.size(), 1u);
    EXPECT_EQ(store.mAreas[0].vectors,
              (std::vector<std::vector<double>>{{100.5, 100.25, 130, 100, 130, 160}}));
}

TEST_F(AreaStoreTest, firstMoveOutsideMakesAnEmptyAreaAtOnce) {
    RecordingStore store(host);
    store.startNewVector(100, 100);
    EXPECT_TRUE(store.mAreas.empty());
    store.updateVector(110, 100);
    ASSERT_EQ(store.mAreas.size(), 1u);
    EXPECT_TRUE(store.mAreas[0].vectors.empty());
    EXPECT_EQ(store.mAreas[0].spriteIndex, AreaStore::NO_SPRITE);
    EXPECT_EQ(store.mCurrentArea, 0u);
}

TEST_F(AreaStoreTest, resetDuringAStrokeLetsItGoOnAsANewOne) {
    RecordingStore store(host);
    store.write(digit(100));
    store.startNewVector(70, 190);
    store.updateVector(110, 130); // a hit on area 0
    store.reset();
    store.updateVector(200, 60);
    store.updateVector(300, 60);
    EXPECT_TRUE(store.saveNewArea());
    ASSERT_EQ(store.mAreas.size(), 1u);
    EXPECT_EQ(store.mAreas[0].vectors, (std::vector<std::vector<double>>{{200, 60, 300, 60}}));
}

// A start that was never ended is dropped by the next start, whether it had moved or not.
TEST_F(AreaStoreTest, aStartWhileAStrokeIsOpenDropsTheOpenOne) {
    RecordingStore store(host);
    store.startNewVector(700, 500);
    store.startNewVector(100, 100);
    EXPECT_FALSE(store.saveNewArea());
    EXPECT_TRUE(store.mAreas.empty());

    store.write(digit(100));
    store.startNewVector(300, 100);
    store.updateVector(330, 100);
    store.updateVector(330, 160);
    EXPECT_TRUE(store.write(digit(500)));
    ASSERT_EQ(store.mAreas.size(), 2u);
    EXPECT_EQ(store.mAreas[1].vectors, (std::vector<std::vector<double>>{{500, 100, 530, 100, 530, 160}}));
}

TEST_F(AreaStoreTest, highlightRingContinuesAfterReset) {
    RecordingStore store(host);
    store.write(digit(100));
    store.write(digit(300));
    store.reset();
    EXPECT_TRUE(store.shownSlots().empty());
    store.write(digit(500));
    EXPECT_EQ(store.mAreas.at(0).spriteIndex, 2u);
    EXPECT_EQ(store.shownSlots(), std::vector<unsigned>{2});

    const auto& box = store.mSpritesPool[2];
    EXPECT_DOUBLE_EQ(box->alpha(), 0.1);
    EXPECT_FALSE(box->mouseEnabled());
    // The rounded box covers the area, with half the 2-pixel border outside it.
    platform::Rectangle b = box->getBounds(box.get());
    EXPECT_DOUBLE_EQ(b.x, 487);
    EXPECT_DOUBLE_EQ(b.width, 56);
}

TEST_F(AreaStoreTest, ninthAreaHidesEveryHighlightUntilEightRemain) {
    RecordingStore store(host);
    for (int i = 0; i < 8; ++i)
        store.write(digit(50 + 100 * i));
    EXPECT_EQ(store.shownSlots().size(), 8u);
    store.write(digit(850));
    EXPECT_EQ(store.mAreas.size(), 9u);
    EXPECT_TRUE(store.shownSlots().empty());
    double minX = store.mAbsoluteMinX, maxX = store.mAbsoluteMaxX;

    // Still nine: adding to an area shows nothing and leaves the x extent alone.
    store.write({{860, 110}, {870, 120}});
    EXPECT_TRUE(store.shownSlots().empty());
    EXPECT_EQ(store.mAbsoluteMaxX, maxX);

    // Strike out the last area: eight remain, and the next stroke added brings its area's box back.
    EXPECT_TRUE(store.write({{830, 190}, {870, 130}, {890, 60}}));
    EXPECT_EQ(store.mAreas.size(), 8u);
    EXPECT_TRUE(store.shownSlots().empty());
    store.write({{60, 110}, {70, 120}});
    EXPECT_EQ(store.shownSlots(), std::vector<unsigned>{0});
    EXPECT_EQ(store.mAbsoluteMinX, minX);
}

TEST_F(AreaStoreTest, strikeOutKeepsTheXExtentOfTheRemovedArea) {
    RecordingStore store(host);
    store.write(digit(100));
    store.write(digit(300));
    ASSERT_TRUE(store.write({{270, 190}, {310, 130}, {360, 60}}));
    ASSERT_EQ(store.mAreas.size(), 1u);
    EXPECT_EQ(store.mAbsoluteMaxX, 342);
}

TEST_F(AreaStoreTest, ringReusesASlotStillMarkingAnOlderArea) {
    RecordingStore store(host);
    for (int i = 0; i < 8; ++i)
        store.write(digit(50 + 100 * i));
    // Striking out the last area frees slot 7, but the ring has come round to slot 0.
    ASSERT_TRUE(store.write({{730, 190}, {770, 130}, {790, 60}}));
    store.write(digit(850));
    ASSERT_EQ(store.mAreas.size(), 8u);
    EXPECT_EQ(store.mAreas[7].spriteIndex, 0u);
    EXPECT_EQ(store.mAreas[0].spriteIndex, 0u);
    EXPECT_EQ(store.shownSlots(), (std::vector<unsigned>{1, 2, 3, 4, 5, 6, 0}));
    EXPECT_DOUBLE_EQ(store.mSpritesPool[0]->getBounds(store.mSpritesPool[0].get()).x, 837);
}

} // namespace
