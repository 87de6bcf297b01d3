#pragma once

#include "utils/AreaStore.h"

class FractionBoard;

// The stroke and area store of one fraction-part board.
class FractionRAM : public AreaStore {
  public:
    FractionRAM(Main* app, FractionBoard* fractionBoard, IBoardHost* gameView);

    FractionBoard* mFractionBoard;

  protected:
    void resetOwnerBoard() override;
    void resetOwnerPartial(const platform::Rectangle& resetArea) override;
};
