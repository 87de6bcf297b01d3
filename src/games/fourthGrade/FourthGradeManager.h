#pragma once

#include "games/TwoOperandsManagerBase.h"

// Two-factor multiplication of grade 4: facts up to 10 and 12, a one-digit number times a two-, three- or
// four-digit one, two two-digit numbers, and numbers ending in zeros.
class FourthGradeManager : public TwoOperandsManagerBase {
  public:
    explicit FourthGradeManager(const TaskContext& context);

  private:
    bool drawRound(TaskKey& key) override;
    // A factor of 1 to 12 as a number ending in zeros: ten times, or a hundred times for 1 to 9 by a draw.
    int withEndingZeros(int factor);
};
