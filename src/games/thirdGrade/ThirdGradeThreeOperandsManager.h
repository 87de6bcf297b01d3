#pragma once

#include "games/TaskManagerBase.h"

// a op b op c with the result open: three addends up to three digits, three one-digit factors, three
// decimals with tenths or hundredths.
class ThirdGradeThreeOperandsManager : public TaskManagerBase {
  public:
    explicit ThirdGradeThreeOperandsManager(const TaskContext& context);

    void step3GenerateTask() override;
    bool step4ProcessAnswer(const std::vector<int>& result) override;

    double mNumOperand1;
    double mNumOperand2;
    double mNumOperand3;
    // The three operands taken from left to right.
    double mNumResult;

  private:
    bool drawRound(TaskKey& key);
    // A whole part and tenths at range 0, else hundredths from 1 to mostHundredths.
    double drawDecimal(int mostHundredths);
};
