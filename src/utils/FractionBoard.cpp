/*
 * Builds a handwriting board around a FractionRAM at child index 0; store() dereferences it, so it
 * needs the constructor to have run.
 */
#include "utils/FractionBoard.h"

#include "utils/FractionRAM.h"

FractionBoard::FractionBoard(Main* app, IBoardHost* gameView) : HandwritingBoard(app, gameView) {
    mFractionRAM = std::make_shared<FractionRAM>(app, this, gameView);
    addChildAt(mFractionRAM, 0);
}

AreaStore& FractionBoard::store() {
    return *mFractionRAM;
}
