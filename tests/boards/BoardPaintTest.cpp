// Ink on the boards: the brushes, the stamps and their spacing, what reaches the store and the renderer,
// and the keep-alive patch.

#include "BoardFixtures.h"

#include "platform/BitmapData.h"
#include "platform/Random.h"
#include "platform/Timer.h"
#include "utils/Board.h"
#include "utils/FractionBoard.h"
#include "utils/RAM.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace {

using boardfixtures::alphaOf;
using boardfixtures::INK;
using Pixel = std::pair<int, int>;

class BoardPaintTest : public boardfixtures::BoardTest {
  protected:
    std::unique_ptr<Board> makeBoard() { return std::make_unique<Board>(nullptr, &host); }

    // Pixels of a region with any ink, as (x, y), row by row.
    static std::vector<Pixel> inked(const Board& board, int x0, int y0, int w, int h) {
        std::vector<Pixel> out;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                if (alphaOf(board.mImgBoardBitmapData->getPixel32(x, y)) > 0)
                    out.emplace_back(x, y);
        return out;
    }

    static std::vector<std::uint32_t> alphas(const std::vector<std::uint32_t>& pixels) {
        std::vector<std::uint32_t> out;
        for (auto p : pixels)
            out.push_back(alphaOf(p));
        return out;
    }
};

TEST_F(BoardPaintTest, brushPixelFallsFromCentreToRimLessARandomAmount) {
    auto board = makeBoard();
    struct Case {
        double dx, dy, random;
        std::uint32_t pixel;
    };
    for (const Case& c : {Case{0, 0, 0.5, 0xC3000000 | INK}, Case{3, 4, 0.0, 0x7C000000 | INK},
                          Case{0, 0, 0.999, 0x87000000 | INK}, Case{6, 3, 0.2, INK}, Case{7, 0, 0.0, INK}}) {
        platform::Random::script({c.random});
        EXPECT_EQ(board->getRandomColor(c.dx, c.dy, 49), c.pixel)
            << c.dx << ", " << c.dy << " at " << c.random;
    }
}

TEST_F(BoardPaintTest, brushesTakeOneRandomPerDiscPixelColumnByColumn) {
    std::vector<double> script(boardfixtures::BRUSH_RANDOMS, 0.0);
    script[1] = 0.1; // brush 0, column 1, row 4: the second disc pixel when going down the columns
    platform::Random::script(script);
    AppSettings::DESIGN_RAM_PAINT_COLOR = INK;
    auto board = makeBoard();
    AppSettings::DESIGN_RAM_PAINT_COLOR = 0xFF0000; // read once: later changes do not reach the brushes

    EXPECT_EQ(platform::Random::scriptRemaining(), 0u);
    EXPECT_EQ(platform::Random::scriptOverruns(), 0u);
    ASSERT_EQ(board->mBrushes.size(), 7u);
    const auto& b0 = board->mBrushes[0];
    ASSERT_EQ(b0.size(), 225u);
    EXPECT_EQ(b0[1 + 4 * 15], 0x08000000 | INK); // 255 - 45 * 255 / 49 - 12
    EXPECT_EQ(board->mBrushes[1][1 + 4 * 15], 0x14000000 | INK);
    EXPECT_EQ(b0[7 + 7 * 15], 0xFF000000 | INK);
    EXPECT_EQ(b0[0], 0u);            // outside the disc
    EXPECT_EQ(b0[0 + 7 * 15], INK);  // on the rim: the ink colour with alpha 0
    EXPECT_EQ(b0[14 + 14 * 15], 0u); // outside the disc
}

TEST_F(BoardPaintTest, stampKeepsTheGreaterPixel) {
    auto board = makeBoard();
    auto& bmp = *board->mImgBoardBitmapData;
    bmp.setPixel32(100, 100, 0x80FFFFFF); // weaker than the brush centre
    bmp.setPixel32(103, 104, 0xF0000000); // stronger than the brush there
    platform::Random::script({0.0, 0.5});
    board->directPaint(100, 100);
    EXPECT_EQ(board->mCurrentBrush, 0u);
    EXPECT_EQ(alphaOf(bmp.getPixel32(100, 100)), 255u);
    EXPECT_EQ(alphaOf(bmp.getPixel32(103, 104)), 240u);
    EXPECT_EQ(alphaOf(bmp.getPixel32(102, 104)), 150u);
    EXPECT_EQ(alphaOf(bmp.getPixel32(107, 100)), 0u);
    EXPECT_EQ(alphaOf(bmp.getPixel32(108, 100)), 0u);

    // Stamping again never makes the ink more opaque than the brushes.
    auto before = bmp.getVector({93, 93, 15, 15});
    board->directPaint(100, 100);
    EXPECT_EQ(board->mCurrentBrush, 3u);
    EXPECT_EQ(alphas(bmp.getVector({93, 93, 15, 15})), alphas(before));
}

TEST_F(BoardPaintTest, stampReachingPastTheBitmapIsDroppedWhole) {
    struct Case {
        double x, y;
        bool drawn;
    };
    for (const Case& c :
         {Case{6.5, 100, false}, Case{7, 100, true}, Case{1472.5, 100, true}, Case{1473, 100, false},
          Case{100, 992.9, true}, Case{100, 993, false}, Case{-50, 100, false}}) {
        platform::Random::script(std::vector<double>(boardfixtures::BRUSH_RANDOMS, 0.0));
        auto board = makeBoard();
        board->directPaint(c.x, c.y);
        auto ink = inked(*board, std::max(0, int(c.x) - 10), std::max(0, int(c.y) - 10), 20, 20);
        // Every disc pixel but the four on the rim, whose alpha is 0.
        EXPECT_EQ(ink.size(), c.drawn ? 145u : 0u) << c.x << ", " << c.y;
    }
}

TEST_F(BoardPaintTest, movesAreSteppedFivePixelsAlongTheLongerAxis) {
    struct Case {
        double dx, dy;
        std::vector<Pixel> stamps;
    };
    const std::vector<Case> cases = {
        {20, 0, {{105, 100}, {110, 100}, {115, 100}, {120, 100}}},
        {-20, 0, {{80, 100}, {85, 100}, {90, 100}, {95, 100}}},
        {3, 4, {{103, 104}}},
        {12, 12, {{105, 105}, {110, 110}, {112, 112}}}, // ties step along y
        {0, -11, {{100, 89}, {100, 90}, {100, 95}}},
        {10, 4, {{105, 102}, {110, 104}}},
        {7, 3, {{105, 102}, {107, 103}}},
        {5, 5, {{105, 105}}},
    };
    for (const Case& c : cases) {
        auto board = makeBoard();
        // One-pixel brushes show where each stamp is centred.
        for (auto& brush : board->mBrushes) {
            std::fill(brush.begin(), brush.end(), 0u);
            brush[7 + 7 * 15] = 0xFF000000 | INK;
        }
        boardfixtures::stroke(*board, {{100, 100}, {100 + c.dx, 100 + c.dy}});
        EXPECT_EQ(inked(*board, 70, 70, 60, 60), c.stamps) << c.dx << ", " << c.dy;
    }
}

// A move to a point far outside the bitmap, or to no point at all, stamps only where ink can land: as
// much as a move to the bitmap's edge, and no more.
TEST_F(BoardPaintTest, movesFarOutsideTheBoardStampOnlyUpToItsEdge) {
    // Stamps tried by the last stroke, found or not: each draws its brush at random.
    std::size_t tried = 0;
    auto stampsOf = [&](const std::vector<std::pair<double, double>>& points) {
        auto board = makeBoard();
        for (auto& brush : board->mBrushes) {
            std::fill(brush.begin(), brush.end(), 0u);
            brush[7 + 7 * 15] = 0xFF000000 | INK;
        }
        platform::Random::script({});
        // Not lifted: a stroke this long would clear the board.
        boardfixtures::stroke(*board, points, false);
        tried = platform::Random::scriptOverruns();
        platform::Random::clearScript();
        return inked(*board, 0, 0, HandwritingBoard::BOARD_WIDTH, HandwritingBoard::BOARD_HEIGHT);
    };
    const auto edge = stampsOf({{100, 100}, {1500, 100}});
    EXPECT_EQ(edge.size(), 274u) << "every five pixels from 105 to the last whole stamp at 1470";
    for (double far : {1e8, 3e9, 1e300})
        EXPECT_EQ(stampsOf({{100, 100}, {far, 100}}), edge) << far;
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(stampsOf({{100, 100}, {inf, 100}}).empty());
    EXPECT_TRUE(stampsOf({{100, 100}, {100, std::numeric_limits<double>::quiet_NaN()}}).empty());
    // From far beyond one side to far beyond the other, where the cut's arithmetic loses the board in the
    // rounding of 1e300: the ink still crosses the board once, as a move from edge to edge would.
    const auto across = stampsOf({{-1e300, 100}, {3e9, 100}});
    EXPECT_GT(across.size(), edge.size());
    EXPECT_LT(tried, 2 * edge.size()) << "stamps tried for one crossing";
    // Coming back from far away, the ink starts again at the edge and runs to the point.
    const auto back = stampsOf({{100, 100}, {1e8, 100}, {120, 130}});
    EXPECT_GT(back.size(), edge.size() + 250);
    EXPECT_NE(std::find(back.begin(), back.end(), Pixel{120, 130}), back.end());
}

TEST_F(BoardPaintTest, onlyNewEventPointsReachTheStoreAndTheRenderer) {
    auto board = makeBoard();
    boardfixtures::stroke(*board, {{100, 100}, {200, 100}, {200, 100}, {150, 120}, {250, 90}}, false);
    EXPECT_EQ(board->mRAM->mCurVector, (std::vector<double>{100, 100, 200, 100, 150, 120, 250, 90}));
    EXPECT_EQ(host.renderer.paints, (std::vector<double>{200, 250}));
    auto up = mouse(platform::MouseEvent::MOUSE_UP, 0, 0);
    board->stopPaint(up);

    // A later stroke reports its first move even left of the older ink, then only its own new maxima.
    boardfixtures::stroke(*board, {{50, 300}, {60, 300}, {55, 310}, {70, 300}});
    EXPECT_EQ(host.renderer.paints, (std::vector<double>{200, 250, 60, 70}));

    auto fraction = std::make_unique<FractionBoard>(nullptr, &host);
    boardfixtures::stroke(*fraction, {{100, 100}, {200, 100}, {300, 100}});
    EXPECT_EQ(host.renderer.paints.size(), 4u);
    EXPECT_GT(alphaOf(fraction->mImgBoardBitmapData->getPixel32(300, 100)), 0u);
}

TEST_F(BoardPaintTest, tapLeavesNoInkSendsNothingAndRestartsTheKeepAlive) {
    auto board = makeBoard();
    boardfixtures::stroke(*board, {{100, 100}});
    EXPECT_TRUE(inked(*board, 80, 80, 40, 40).empty());
    EXPECT_TRUE(board->mRAM->mAreas.empty());
    EXPECT_TRUE(host.takeRequests().empty());
    EXPECT_TRUE(board->mKeepAliveTimer->running());
}

TEST_F(BoardPaintTest, keepAlivePatchHoldsBrushOneHalfASecondAfterAStroke) {
    auto board = makeBoard();
    board->setKeepAliveCoordiantes(10, 10);
    auto& bmp = *board->mImgBoardBitmapData;
    const platform::Rectangle patch{10, 10, 15, 15};
    const std::vector<std::uint32_t> empty(225, 0);

    boardfixtures::stroke(*board, {{100, 100}, {120, 100}}, false);
    rt.advance(1000);
    EXPECT_EQ(alphas(bmp.getVector(patch)), empty) << "no tick while writing";

    auto up = mouse(platform::MouseEvent::MOUSE_UP, 0, 0);
    board->stopPaint(up);
    bmp.setPixel32(10, 10, 0xFF000000 | INK); // ink in the patch's corner, where brush 1 is empty
    rt.advance(499);
    EXPECT_EQ(alphaOf(bmp.getPixel32(10, 10)), 255u);
    rt.advance(2);
    EXPECT_EQ(alphas(bmp.getVector(patch)), alphas(board->mBrushes[1]));

    // A tap restarts the period; a cleared board gets the patch back at the next tick.
    board->resetBoard();
    rt.advance(300);
    boardfixtures::stroke(*board, {{400, 400}});
    rt.advance(300);
    EXPECT_EQ(alphas(bmp.getVector(patch)), empty);
    rt.advance(201);
    EXPECT_EQ(alphas(bmp.getVector(patch)), alphas(board->mBrushes[1]));
}

TEST_F(BoardPaintTest, resetBoardClearsInkAndAreas) {
    auto board = makeBoard();
    boardfixtures::stroke(*board, {{100, 100}, {130, 100}, {130, 160}});
    ASSERT_EQ(board->mRAM->mAreas.size(), 1u);
    board->resetBoard();
    EXPECT_TRUE(board->mRAM->mAreas.empty());
    EXPECT_TRUE(inked(*board, 80, 80, 80, 100).empty());
}

TEST_F(BoardPaintTest, strokeEndingBeforeTheWorkerIsConnectedSendsNothing) {
    auto board = makeBoard();
    host.connected = false;
    boardfixtures::stroke(*board, {{100, 100}, {130, 100}, {130, 160}});
    EXPECT_EQ(board->mRAM->mAreas.size(), 1u);
    EXPECT_TRUE(board->mKeepAliveTimer->running());
    host.connected = true;
    EXPECT_TRUE(host.takeRequests().empty());
}

} // namespace
