#pragma once

#include "games/TaskManagerBase.h"

// Two-factor multiplication of grade 4: facts up to 10 and 12, a one-digit number times a two-, three- or
// four-digit one, two two-digit numbers, and numbers ending in zeros.
class FourthGradeManager : public TaskManagerBase {
  public:
    explicit FourthGradeManager(const TaskContext& context);

    void step3GenerateTask() override;
    bool step4ProcessAnswer(const std::vector<int>& result) override;

    // mNumOperand1 x mNumOperand2 = mNumResult; mTaskType names the open one.
    double mNumOperand1;
    double mNumOperand2;
    double mNumResult;

  private:
    bool drawRound(TaskKey& key);
    void setTask(double operand1, double operand2);
    // x times y when a further draw comes up above 0.5, else y times x.
    void setEitherOrder(double x, double y);
    int byRange(int r0, int r1, int r2, int other) const;
    // A factor of 1 to 12 as a number ending in zeros: ten times, or a hundred times for 1 to 9 by a draw.
    int withEndingZeros(int factor);
};
