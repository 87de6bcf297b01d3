/*
 * Forwards the area store's reset calls, whole or partial, to the Board it was given.
 */
#include "utils/RAM.h"

#include "utils/Board.h"

RAM::RAM(Main* app, Board* board, IBoardHost* gameView) : AreaStore(app, gameView), mBoard(board) {}

void RAM::resetOwnerBoard() {
    mBoard->resetBoard();
}

void RAM::resetOwnerPartial(const platform::Rectangle& resetArea) {
    mBoard->resetPartial(resetArea);
}
