#pragma once

#include "games/TaskManagerBase.h"

// a op b op c with the result open: three factors up to 10, and three signed integers added, subtracted
// or multiplied.
class FourthGradeThreeOperandsManager : public TaskManagerBase {
  public:
    explicit FourthGradeThreeOperandsManager(const TaskContext& context);

    void step3GenerateTask() override;
    bool step4ProcessAnswer(const std::vector<int>& result) override;

    double mNumOperand1;
    double mNumOperand2;
    double mNumOperand3;
    // The three operands taken from left to right.
    double mNumResult;

  private:
    bool drawRound(TaskKey& key);
    // Three magnitudes from 1 to most, then their signs.
    void drawSignedOperands(int most);
};
