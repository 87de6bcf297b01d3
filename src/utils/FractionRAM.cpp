/*
 * Routes the area store's two reset hooks to one fraction board.
 */
#include "utils/FractionRAM.h"

#include "utils/FractionBoard.h"

// The board is kept unowned, so it must outlive any reset.
FractionRAM::FractionRAM(Main* app, FractionBoard* fractionBoard, IBoardHost* gameView)
    : AreaStore(app, gameView), mFractionBoard(fractionBoard) {}

void FractionRAM::resetOwnerBoard() {
    mFractionBoard->resetBoard();
}

void FractionRAM::resetOwnerPartial(const platform::Rectangle& resetArea) {
    mFractionBoard->resetPartial(resetArea);
}
