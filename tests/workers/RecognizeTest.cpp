/*
 * Runs whole requests through recognize and checks the nine numbers of the reply. In these
 * requests entry k holds the reading of area k, 10 where no digit is found, and entries without a
 * reading are -1. Areas are read in batches of three on the same slots, so the tests also check
 * that nothing leaks between batches or between requests. The first test looks at the two resets,
 * mf for the slots and md for the feature lists.
 */
#include "support/RecognitionRequests.h"
#include "workers/Vecl.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using namespace requestfixture;
using Reply = RecognitionReply;

TEST(RecognizeTest, ResetsClearWhatTheyOwnOnly) {
    Vecl v;
    v.loadSlot(2, square(20));
    v.mc();
    // Set by hand to something other than its reset value, so that the reset can be seen.
    v.slot(2).areaResult = 4;
    v.thickGrid3[3][3] = Vecl::CELL_HOLE;
    const Vecl::RegionRecord bay{5, 1, 1, 0, 1, 0, 1};
    v.leftBays = {bay};
    v.newLoopsAt4 = {bay};
    v.rescanBays = {bay};

    v.mf();
    const Vecl::AreaSlot& s = v.slot(2);
    EXPECT_TRUE(s.strokes.empty());
    EXPECT_EQ(s.strokeCount, 0);
    // Left and top restart high and right and bottom at 0, so that taking minimum and maximum over
    // new points gives their box.
    EXPECT_EQ((std::vector<double>{s.boxLeft, s.boxTop, s.boxRight, s.boxBottom, s.curvature}),
              (std::vector<double>{9999, 9999, 0, 0, 0}));
    EXPECT_EQ(s.areaResult, 100);
    EXPECT_EQ(s.areaGrid, Vecl::Grid{});
    EXPECT_GT(s.inkCells, 0) << "ink counts belong to the rasteriser's own reset";
    EXPECT_EQ(v.thickGrid3[3][3], Vecl::CELL_HOLE) << "the loop finder rebuilds the thick grids itself";

    v.md();
    EXPECT_TRUE(v.leftBays.empty());
    EXPECT_TRUE(v.newLoopsAt4.empty());
    EXPECT_EQ(v.rescanBays, Vecl::RegionList{bay});
}

TEST(RecognizeTest, RepliesFollowTheNumberOfAreas) {
    // The premise of the fixture: a scribble is far over the dispatcher's ink limit.
    Vecl probe;
    probe.mf();
    probe.loadSlot(1, scribble(20));
    probe.mc();
    // If scribbles stayed under the limit, the replies of 10 below would no longer rest on the ink
    // test.
    ASSERT_GT(probe.slot(1).inkCells, 200);

    const std::pair<int, Reply> cases[] = {
        {1, {10, 10, -1, -1, -1, -1, -1, -1, -1}},
        {3, {10, 10, 10, 10, -1, -1, -1, -1, -1}},
        {4, {10, 10, 10, 10, 10, -1, -1, -1, -1}},
        {6, {10, 10, 10, 10, 10, 10, 10, -1, -1}},
        // Seven or more: not read at all.
        {7, {10, 10, -1, -1, -1, -1, -1, -1, -1}},
        {8, {10, 10, -1, -1, -1, -1, -1, -1, -1}},
    };
    Vecl v; // one recogniser for all: nothing carries over from one request to the next
    for (const auto& [n, want] : cases) {
        const RecognitionRequest request = scribbles(n);
        EXPECT_EQ(v.recognize(request), want) << n << " areas";
        EXPECT_EQ(request, scribbles(n)) << "the caller's list is not changed";
    }
}

TEST(RecognizeTest, ARejectionInTheSecondBatchKeepsTheOtherDigits) {
    const RecognitionRequest firstThree{square(20), cross(120), square(220)};
    RecognitionRequest four = firstThree;
    four.push_back(scribble(320));

    Vecl v;
    // The digits for these shapes are not fixed here; this reply serves as the baseline for the
    // longer request.
    const Reply alone = v.recognize(firstThree);
    ASSERT_EQ(alone.size(), 9u);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_GE(alone[k], 0) << k;
        EXPECT_LE(alone[k], 10) << k;
    }
    EXPECT_EQ((Reply(alone.begin() + 4, alone.end())), (Reply{-1, -1, -1, -1, -1}));

    // The fourth area opens a second batch, which reuses the slots; the first three readings must
    // already be stored by then.
    const Reply reply = v.recognize(four);
    EXPECT_EQ(reply[0], 10);
    EXPECT_EQ((Reply(reply.begin() + 1, reply.begin() + 4)), (Reply(alone.begin() + 1, alone.begin() + 4)));
    EXPECT_EQ((Reply(reply.begin() + 4, reply.end())), (Reply{10, -1, -1, -1, -1}));

    // The same request on a fresh recogniser, and again on the used one: the same reply.
    EXPECT_EQ(Vecl().recognize(four), reply);
    EXPECT_EQ(v.recognize(four), reply);
}

TEST(RecognizeTest, InputTheBoardsNeverSendGetsOneReplyEach) {
    EXPECT_EQ(Vecl().recognize({}), (Reply{10, 10, -1, -1, -1, -1, -1, -1, -1}));

    // A trailing odd number is ignored.
    AreaRecord odd = scribble(20);
    odd.vectors[0].push_back(7);
    EXPECT_EQ(Vecl().recognize({odd}), Vecl().recognize({scribble(20)}));

    const double nan = std::numeric_limits<double>::quiet_NaN();
    AreaRecord noStrokes = square(20);
    noStrokes.vectors.clear();
    AreaRecord shortStrokes = square(20);
    // An empty stroke, one with half a point and one with a single point: none has a segment to
    // draw.
    shortStrokes.vectors = {{}, {3}, {25, 110}};
    AreaRecord outside = square(20);
    outside.vectors.push_back({-1e12, 5, 1e12, 1e9, nan, 3});
    AreaRecord noBox = square(20);
    noBox.topLeftX = nan;
    noBox.bottomRightY = -std::numeric_limits<double>::infinity();
    for (const AreaRecord& r : {noStrokes, shortStrokes, outside, noBox}) {
        // The valid square beside each odd record makes it a request of two areas, so the comma
        // and minus checks meet the odd input too. Only the reply's length and range are fixed,
        // not the digits.
        const Reply reply = Vecl().recognize({r, square(120)});
        ASSERT_EQ(reply.size(), 9u);
        for (int value : reply)
            EXPECT_TRUE(value >= -1 && value <= 10) << value;
    }
}

} // namespace
