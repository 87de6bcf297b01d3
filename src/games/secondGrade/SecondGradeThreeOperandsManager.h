#pragma once

#include "games/TaskManagerBase.h"

// The sum of three addends of one or two digits; the child always writes the sum.
class SecondGradeThreeOperandsManager : public TaskManagerBase {
  public:
    explicit SecondGradeThreeOperandsManager(const TaskContext& context);

    void step3GenerateTask() override;
    bool step4ProcessAnswer(const std::vector<int>& result) override;

    double mNumOperand1;
    double mNumOperand2;
    double mNumOperand3;
    double mNumResult;

  private:
    bool drawRound(TaskKey& key);
};
