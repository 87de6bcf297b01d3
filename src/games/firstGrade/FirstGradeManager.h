#pragma once

#include "games/TwoOperandsManagerBase.h"

// Two-number tasks of grade 1: subtraction and addition within 10, 18 and 20, with multiples of ten, doubles,
// and the drills that subtract or add a fixed number.
class FirstGradeManager : public TwoOperandsManagerBase {
  public:
    explicit FirstGradeManager(const TaskContext& context);

  private:
    bool drawRound(TaskKey& key) override;
};
