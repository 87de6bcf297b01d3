#pragma once

#include "games/TaskManagerBase.h"

#include <vector>

// What the four three-operand managers share: a op b op c with the result open, the redraw loop and the
// judging of the result.
class ThreeOperandsManagerBase : public TaskManagerBase {
  public:
    void step3GenerateTask() override;
    bool step4ProcessAnswer(const std::vector<int>& result) override;

    double mNumOperand1;
    double mNumOperand2;
    double mNumOperand3;
    // The three operands taken from left to right.
    double mNumResult;

  protected:
    ThreeOperandsManagerBase(const TaskContext& context, const char* className);

    // One drawing round of the manager's modes (see drawUntilNew).
    virtual bool drawRound(TaskKey& key) = 0;
};
