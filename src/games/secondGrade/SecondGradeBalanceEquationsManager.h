#pragma once

#include "games/BalanceEquationsManager.h"

// Two equal differences with numbers up to two digits.
class SecondGradeBalanceEquationsManager : public BalanceEquationsManager {
  public:
    explicit SecondGradeBalanceEquationsManager(const TaskContext& context);

  protected:
    Equations equationsFor(int mode, int range) const override;
};
