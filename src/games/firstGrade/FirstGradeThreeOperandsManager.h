#pragma once

#include "games/ThreeOperandsManagerBase.h"

// The sum of three addends up to 10; the child always writes the sum.
class FirstGradeThreeOperandsManager : public ThreeOperandsManagerBase {
  public:
    explicit FirstGradeThreeOperandsManager(const TaskContext& context);

  private:
    bool drawRound(TaskKey& key) override;
};
