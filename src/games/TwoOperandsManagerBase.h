#pragma once

#include "games/TaskManagerBase.h"

#include <vector>

// What the two-number managers share: mNumOperand1 op mNumOperand2 = mNumResult with the element mTaskType
// names open, the redraw loop, the plain answer check and the setters of a drawn task.
class TwoOperandsManagerBase : public TaskManagerBase {
  public:
    void step3GenerateTask() override;
    bool step4ProcessAnswer(const std::vector<int>& result) override;

    // mNumOperand1 op mNumOperand2 = mNumResult; mTaskType names the open one.
    double mNumOperand1;
    double mNumOperand2;
    double mNumResult;

  protected:
    TwoOperandsManagerBase(const TaskContext& context, const char* className);

    // One drawing round of the manager's modes (see drawUntilNew).
    virtual bool drawRound(TaskKey& key) = 0;

    void setTask(double operand1, double operand2, double result);
    // x op y when a further draw comes up above 0.5, else y op x.
    void setEitherOrder(double x, double y, double result);
    // The bound of the range: range 0, 1, 2 and any other.
    int byRange(int r0, int r1, int r2, int other) const;
};
