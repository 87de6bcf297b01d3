#pragma once

#include "utils/HandwritingBoard.h"

#include <memory>

class FractionRAM;

// A board for one part of a fraction answer (numerator, denominator or whole part).
class FractionBoard : public HandwritingBoard {
  public:
    FractionBoard(Main* app, IBoardHost* gameView);

    std::shared_ptr<FractionRAM> mFractionRAM;

  protected:
    AreaStore& store() override;
};
