#pragma once

#include "games/BalanceEquationsManager.h"

// Two equal sums or two equal differences with numbers up to two or three digits.
class ThirdGradeBalanceEquationsManager : public BalanceEquationsManager {
  public:
    explicit ThirdGradeBalanceEquationsManager(const TaskContext& context);

  protected:
    Equations equationsFor(int mode, int range) const override;
};
