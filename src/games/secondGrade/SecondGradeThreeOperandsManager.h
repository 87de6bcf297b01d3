#pragma once

#include "games/ThreeOperandsManagerBase.h"

// The sum of three addends of one or two digits; the child always writes the sum.
class SecondGradeThreeOperandsManager : public ThreeOperandsManagerBase {
  public:
    explicit SecondGradeThreeOperandsManager(const TaskContext& context);

  private:
    bool drawRound(TaskKey& key) override;
};
