// Arbitrary bytes as pointer events on an answer board, and the areas it holds through the recogniser:
// libFuzzer's entry point, also driven by a seeded loop where there is no libFuzzer.
//
// Five bytes make one event: the kind, then x and y as 16 bits each. A coordinate with its top bit clear
// lies in -200..1848 (the board and some way past it, in sixteenths of a pixel); with it set, one of a
// few values far outside the int range, or not finite, as a broken device or server could send.

#include "platform/HeadlessBackend.h"
#include "platform/MouseEvent.h"
#include "platform/Runtime.h"
#include "platform/Stage.h"
#include "utils/Board.h"
#include "utils/IBoardHost.h"
#include "utils/RAM.h"
#include "workers/Vecl.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>

namespace {

// The game screen as far as a board needs it: nothing is sent, nothing is drawn beside it.
class QuietHost : public IBoardHost {
  public:
    void deactivateBoardResetButton() override {}
    platform::MessageChannel* requestChannel() override { return nullptr; }
    ITaskRenderer* taskRenderer() override { return nullptr; }
};

struct World {
    platform::Runtime runtime{std::make_unique<platform::HeadlessBackend>(1280, 800),
                              platform::Runtime::Clock::Virtual};
    QuietHost host;
    std::shared_ptr<Board> board = std::make_shared<Board>(nullptr, &host);
    Vecl reader;

    World() {
        runtime.stage().addChild(board);
        board->enablePainting();
    }
};

double coordinate(std::uint8_t high, std::uint8_t low) {
    const unsigned v = unsigned(high) << 8 | low;
    if (!(v & 0x8000))
        return v / 16.0 - 200;
    constexpr double wild[] = {1e8,
                               -1e8,
                               3e9,
                               -3e9,
                               1e300,
                               -1e300,
                               std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()};
    return wild[v % 8];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    Board& board = *world.board;
    board.disablePainting();
    board.resetBoard();
    board.enablePainting();
    using platform::MouseEvent;
    for (std::size_t i = 0; i + 5 <= size; i += 5) {
        const double x = coordinate(data[i + 1], data[i + 2]);
        const double y = coordinate(data[i + 3], data[i + 4]);
        switch (data[i] % 5) {
        case 0: {
            MouseEvent down(MouseEvent::MOUSE_DOWN, true, false, x, y);
            board.startPaint(down);
            break;
        }
        case 1: {
            MouseEvent move(MouseEvent::MOUSE_MOVE, true, false, x, y);
            board.painOnMove(move);
            break;
        }
        case 2: {
            MouseEvent up(MouseEvent::MOUSE_UP, true, false, x, y);
            board.stopPaint(up);
            break;
        }
        case 3:
            // The board closed mid-stroke and opened again.
            board.disablePainting();
            board.enablePainting();
            break;
        default:
            world.reader.recognize(board.mRAM->mAreas);
            break;
        }
    }
    world.reader.recognize(board.mRAM->mAreas);
    return 0;
}
