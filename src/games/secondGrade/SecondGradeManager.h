#pragma once

#include "games/TaskManagerBase.h"

// Two-number tasks of grade 2: addition and subtraction up to three digits, multiples of ten and a hundred,
// and the multiplication and division facts.
class SecondGradeManager : public TaskManagerBase {
  public:
    explicit SecondGradeManager(const TaskContext& context);

    void step3GenerateTask() override;
    bool step4ProcessAnswer(const std::vector<int>& result) override;

    // mNumOperand1 op mNumOperand2 = mNumResult (for division mNumOperand1 : mNumOperand2); mTaskType names
    // the open one.
    double mNumOperand1;
    double mNumOperand2;
    double mNumResult;

  private:
    bool drawRound(TaskKey& key);
    void setTask(double operand1, double operand2, double result);
    // x op y when a coin comes up above 0.5, else y op x.
    void setEitherOrder(double x, double y, double result);
    void drawMultiplesOf10Or100();
};
