#pragma once

#include "games/ThreeOperandsManagerBase.h"

// a op b op c with the result open: three factors up to 10, and three signed integers added, subtracted
// or multiplied.
class FourthGradeThreeOperandsManager : public ThreeOperandsManagerBase {
  public:
    explicit FourthGradeThreeOperandsManager(const TaskContext& context);

  private:
    bool drawRound(TaskKey& key) override;
    // Three magnitudes from 1 to most, then their signs.
    void drawSignedOperands(int most);
};
