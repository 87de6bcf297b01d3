#pragma once

#include "games/TaskManagerBase.h"

// The sum of three addends up to 10; the child always writes the sum.
class FirstGradeThreeOperandsManager : public TaskManagerBase {
  public:
    explicit FirstGradeThreeOperandsManager(const TaskContext& context);

    void step3GenerateTask() override;
    bool step4ProcessAnswer(const std::vector<int>& result) override;

    double mNumOperand1;
    double mNumOperand2;
    double mNumOperand3;
    double mNumResult;

  private:
    bool drawRound(TaskKey& key);
};
