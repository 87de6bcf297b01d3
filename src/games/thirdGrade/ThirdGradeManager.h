#pragma once

#include "games/TaskManagerBase.h"

// Two-number tasks of grade 3: addition and subtraction up to five digits, complete-the-sentence tasks,
// multiplication and division facts and with numbers ending in zeros, the multiply-by and divide-by drills,
// and addition and subtraction of decimals.
class ThirdGradeManager : public TaskManagerBase {
  public:
    explicit ThirdGradeManager(const TaskContext& context);

    void step3GenerateTask() override;
    bool step4ProcessAnswer(const std::vector<int>& result) override;

    // mNumOperand1 op mNumOperand2 = mNumResult; mTaskType names the open one.
    double mNumOperand1;
    double mNumOperand2;
    double mNumResult;

  private:
    bool drawRound(TaskKey& key);
    void setTask(double operand1, double operand2, double result);
    // x op y when a further draw comes up above 0.5, else y op x.
    void setEitherOrder(double x, double y, double result);
    // The bound of the range: range 0, 1, 2 and any other.
    int byRange(int r0, int r1, int r2, int other) const;
    // 2, 3, 4, 5 or 10 by one draw.
    int drawFactorOf2To5Or10();
    // 6, 7, 8 or 9 by one draw.
    int drawFactorOf6To9();
    void drawDecimals(bool subtract);
};
