#include "utils/Board.h"

#include "games/ITaskRenderer.h"
#include "utils/IBoardHost.h"
#include "utils/RAM.h"

Board::Board(Main* app, IBoardHost* gameView) : HandwritingBoard(app, gameView) {
    mRAM = std::make_shared<RAM>(app, this, gameView);
    addChildAt(mRAM, 0);
}

AreaStore& Board::store() {
    return *mRAM;
}

void Board::strokeStarted() {
    // So the first move of every stroke is reported, wherever it lies.
    mMaxX = -1000;
}

void Board::pointPainted(double x) {
    if (x > mMaxX) {
        mMaxX = x;
        if (ITaskRenderer* renderer = mGameView->taskRenderer())
            renderer->step6OnBoardPaint(x);
    }
}
