#pragma once

#include "utils/AreaStore.h"

class Board;

// The stroke and area store of the answer board.
class RAM : public AreaStore {
  public:
    RAM(Main* app, Board* board, IBoardHost* gameView);

    Board* mBoard;

  protected:
    void resetOwnerBoard() override;
    void resetOwnerPartial(const platform::Rectangle& resetArea) override;
};
