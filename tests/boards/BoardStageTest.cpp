// The boards on a headless stage, written on through pointer events as the game screen would see them.

#include "BoardFixtures.h"

#include "platform/BitmapData.h"
#include "platform/Stage.h"
#include "platform/Timer.h"
#include "utils/Board.h"
#include "utils/FractionBoard.h"
#include "utils/FractionRAM.h"
#include "utils/RAM.h"
#include "views/Notepad.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Checks how strokes begin, end and get abandoned when pointer events go through the stage instead
// of straight to the handlers, and what they leave in the areas, the request channel and the
// renderer. A test puts a board on the stage with painting enabled, plays pointer events into the
// runtime's backend with a frame after each, then reads the results. Pointer positions are stage
// points, while the expected vectors, boxes and pixels are local to the board. The host is shared
// by the boards of a test, and takeRequests() empties its channel, so each count covers only what
// was sent since the previous call.
class BoardStageTest : public boardfixtures::BoardTest {
  protected:
    // Placed as the game screen places its boards, so local and stage points differ by 100.
    template <class B> std::shared_ptr<B> onStage() {
        auto board = std::make_shared<B>(nullptr, &host);
        board->setX(-100);
        board->setY(-100);
        board->setKeepAliveCoordiantes(10, 10);
        rt.stage().addChild(board);
        board->enablePainting();
        return board;
    }

    // Takes stage points and needs at least one. Local points are 100 larger on both axes, so
    // (200, 200) is stored as (300, 300). With lift false the stroke stays open for the test to
    // end in some other way.
    void write(const std::vector<std::pair<double, double>>& points, bool lift = true) {
        auto& in = rt.backend();
        in.pointerDown(points[0].first, points[0].second);
        rt.frame();
        for (std::size_t i = 1; i < points.size(); ++i) {
            in.pointerMove(points[i].first, points[i].second);
            rt.frame();
        }
        if (lift) {
            in.pointerUp(points.back().first, points.back().second);
            rt.frame();
        }
    }
};

TEST_F(BoardStageTest, strokeIsSentOnceAsACopyOfTheAreas) {
    auto board = onStage<Board>();
    write({{200, 200}, {230, 205}, {260, 210}});

    // The board and the stage both hear the release; the stroke ends once.
    auto requests = host.takeRequests();
    ASSERT_EQ(requests.size(), 1u);
    ASSERT_EQ(requests[0].size(), 1u);
    EXPECT_EQ(requests[0][0].vectors, (std::vector<std::vector<double>>{{300, 300, 330, 305, 360, 310}}));
    // The box reaches 12 beyond the outermost points: 300 - 12 = 288 on the left and 310 + 12 =
    // 322 at the bottom.
    EXPECT_EQ(requests[0][0].topLeftX, 288);
    EXPECT_EQ(requests[0][0].bottomRightY, 322);
    // Local x of the two moves; the down at 300 is not reported.
    EXPECT_EQ(host.renderer.paints, (std::vector<double>{330, 360}));
    EXPECT_GT(boardfixtures::alphaOf(board->mImgBoardBitmapData->getPixel32(360, 310)), 0u);

    write({{500, 200}, {530, 260}});
    // Clears the board while the second request still waits in the channel. That request must keep
    // both areas, which it could not if it shared the board's own list.
    board->resetBoard();
    requests.push_back(host.takeRequests().at(0));
    EXPECT_EQ(requests[0].size(), 1u);
    EXPECT_EQ(requests[1].size(), 2u);
    EXPECT_EQ(requests[1][1].vectors.at(0), (std::vector<double>{600, 300, 630, 360}));
}

TEST_F(BoardStageTest, leavingTheWindowEndsTheStrokeLikeLiftingIt) {
    auto board = onStage<Board>();
    write({{200, 200}, {240, 200}}, false);
    rt.backend().pointerLeave();
    rt.frame();
    EXPECT_FALSE(board->mPaintModeActive);
    EXPECT_EQ(host.takeRequests().size(), 1u);
    EXPECT_TRUE(board->mKeepAliveTimer->running());

    // The release that arrives after the pointer has left must neither send the stroke again nor
    // store it a second time.
    rt.backend().pointerUp(240, 200);
    rt.frame();
    EXPECT_TRUE(host.takeRequests().empty());
    EXPECT_EQ(board->mRAM->mAreas.at(0).vectors.size(), 1u);
}

TEST_F(BoardStageTest, movingOntoAnotherObjectEndsTheStrokeThere) {
    auto board = onStage<Board>();
    auto panel = std::make_shared<platform::Sprite>();
    panel->graphics().beginFill(0xFFFFFF);
    panel->graphics().drawRect(600, 0, 400, 800);
    // Added after the board, so it lies on top and takes the pointer from stage x 600 to 1000.
    rt.stage().addChild(panel);

    // The moves to 700 and 750 land on the panel. The stroke therefore ends with its last point on
    // the board, local (400, 300), and the release over the panel sends nothing more.
    write({{200, 200}, {300, 200}, {700, 200}, {750, 200}});
    auto requests = host.takeRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].at(0).vectors, (std::vector<std::vector<double>>{{300, 300, 400, 300}}));
}

TEST_F(BoardStageTest, interruptedStrokeIsForgottenOnAFractionBoard) {
    auto board = onStage<FractionBoard>();
    write({{200, 200}, {230, 260}});
    // Drained so that the emptiness check after the tap sees only what the interrupted stroke, its
    // late release and the tap might send.
    host.takeRequests();
    // Cut off mid-stroke, as closing a fraction board does: its first move had made a new area.
    write({{400, 200}, {420, 200}, {440, 210}}, false);
    ASSERT_EQ(board->mFractionRAM->mAreas.size(), 2u);
    // Drops both the area opened by the unfinished stroke and its collected points, leaving the
    // finished stroke's area alone.
    board->disablePainting();
    EXPECT_EQ(board->mFractionRAM->mAreas.size(), 1u);
    EXPECT_TRUE(board->mFractionRAM->mCurVector.empty());
    rt.backend().pointerUp(440, 210);
    rt.frame();

    board->enablePainting();
    rt.tap(600, 600);
    EXPECT_EQ(board->mFractionRAM->mAreas.size(), 1u);
    EXPECT_TRUE(host.takeRequests().empty());

    write({{600, 200}, {640, 200}});
    auto requests = host.takeRequests();
    ASSERT_EQ(requests.size(), 1u);
    ASSERT_EQ(requests[0].size(), 2u);
    // Only the new stroke's points: nothing of the interrupted one may lead into it.
    EXPECT_EQ(requests[0][1].vectors, (std::vector<std::vector<double>>{{700, 300, 740, 300}}));
    EXPECT_TRUE(host.renderer.paints.empty());
}

TEST_F(BoardStageTest, interruptedMergeLeavesABoxCoveringTheMergedAreas) {
    auto board = onStage<Board>();
    write({{200, 200}, {230, 200}, {230, 260}});
    write({{400, 200}, {430, 200}, {430, 260}});
    // From inside the first area into the second: merged at once, then cut off.
    write({{210, 230}, {420, 230}}, false);
    board->disablePainting();
    const auto& areas = board->mRAM->mAreas;
    ASSERT_EQ(areas.size(), 1u);
    // The two finished strokes; the interrupted one is not among them.
    EXPECT_EQ(areas[0].vectors.size(), 2u);
    EXPECT_EQ(areas[0].topLeftX, 288);
    // Right edge of the second area, 430 + 100 + 12 = 542, while the left edge, 200 + 100 - 12 =
    // 288, comes from the first. The merged box has to span both even though the merging stroke
    // never finished.
    EXPECT_EQ(areas[0].bottomRightX, 542);
    EXPECT_EQ(areas[0].bottomRightY, 372);
}

TEST_F(BoardStageTest, disabledBoardIgnoresThePointer) {
    auto board = onStage<Board>();
    board->disablePainting();
    write({{200, 200}, {240, 200}});
    EXPECT_TRUE(board->mRAM->mAreas.empty());
    EXPECT_TRUE(host.takeRequests().empty());
}

// Pointer sequences a second finger or an unusual X server delivers: a new down while a stroke is open
// ends that stroke first, on every kind of board.
TEST_F(BoardStageTest, aSecondDownEndsTheOpenStrokeOnEveryBoard) {
    struct Step {
        char kind; // 'd'own, 'm'ove, 'u'p
        double x = 0, y = 0;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        // Expected once all steps have run. A down without a move counts for neither, as the first
        // case shows.
        std::size_t areas, requests;
    };
    const std::vector<Case> cases = {
        {"down, down, up", {{'d', 600, 400}, {'d', 0, 0}, {'u', 0, 0}}, 0, 0},
        {"down, move, down, move, up",
         {{'d', 200, 200}, {'m', 230, 260}, {'d', 500, 200}, {'m', 530, 260}, {'u', 530, 260}},
         2,
         2},
        {"down, move, up, up", {{'d', 200, 200}, {'m', 230, 260}, {'u', 230, 260}, {'u', 230, 260}}, 1, 1},
        {"up without a down, then a stroke",
         {{'u', 300, 300}, {'d', 200, 200}, {'m', 230, 260}, {'u', 0, 0}},
         1,
         1},
    };
    auto run = [&](const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            if (s.kind == 'd')
                rt.backend().pointerDown(s.x, s.y);
            else if (s.kind == 'm')
                rt.backend().pointerMove(s.x, s.y);
            else
                rt.backend().pointerUp(s.x, s.y);
            rt.frame();
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int kind = 0; kind < 2; ++kind) {
            SCOPED_TRACE(kind == 0 ? "answer board" : "fraction board");
            std::shared_ptr<HandwritingBoard> board;
            // Points into the store of the board held by the shared pointer above, so it is valid
            // only while that board lives.
            const std::vector<AreaRecord>* areas = nullptr;
            if (kind == 0) {
                auto b = onStage<Board>();
                areas = &b->mRAM->mAreas;
                board = b;
            } else {
                auto b = onStage<FractionBoard>();
                areas = &b->mFractionRAM->mAreas;
                board = b;
            }
            run(c.steps);
            EXPECT_FALSE(board->mPaintModeActive);
            EXPECT_EQ(areas->size(), c.areas);
            EXPECT_EQ(host.takeRequests().size(), c.requests);
            // Each stroke is an area of its own: none carries the points of another.
            for (const AreaRecord& area : *areas)
                EXPECT_EQ(area.vectors, (std::vector<std::vector<double>>{area.vectors.at(0)}));
            // The next stroke is a stroke like any other.
            write({{900, 200}, {930, 260}});
            // The extra stroke starts at local x 1000, far right of the boxes left by the steps,
            // so it adds an area instead of merging into one.
            EXPECT_EQ(areas->size(), c.areas + 1);
            EXPECT_EQ(host.takeRequests().size(), 1u);
            // Takes the board off the stage so that the next one, placed at the same spot, is not
            // sharing the pointer with it.
            rt.stage().removeChild(board.get());
        }
        SCOPED_TRACE("notepad");
        // Built without a host, so only its paint mode and its ink can be checked.
        auto notepad = std::make_shared<Notepad>(nullptr);
        notepad->setX(-100);
        notepad->setY(-100);
        rt.stage().addChild(notepad);
        notepad->enablePainting();
        run(c.steps);
        EXPECT_FALSE(notepad->mPaintModeActive);
        // No ink joins the end of one stroke to the start of the next.
        EXPECT_EQ(boardfixtures::alphaOf(notepad->mImgBoardBitmapData->getPixel32(465, 330)), 0u);
        rt.stage().removeChild(notepad.get());
    }
}

} // namespace
