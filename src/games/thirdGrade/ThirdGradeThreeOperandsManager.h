#pragma once

#include "games/ThreeOperandsManagerBase.h"

// a op b op c with the result open: three addends up to three digits, three one-digit factors, three
// decimals with tenths or hundredths.
class ThirdGradeThreeOperandsManager : public ThreeOperandsManagerBase {
  public:
    explicit ThirdGradeThreeOperandsManager(const TaskContext& context);

  private:
    bool drawRound(TaskKey& key) override;
    // A whole part and tenths at range 0, else hundredths from 1 to mostHundredths.
    double drawDecimal(int mostHundredths);
};
