#pragma once

#include "games/TaskManagerBase.h"

// Two-number tasks of grade 1: subtraction and addition within 10, 18 and 20, with multiples of ten, doubles,
// and the drills that subtract or add a fixed number.
class FirstGradeManager : public TaskManagerBase {
  public:
    explicit FirstGradeManager(const TaskContext& context);

    void step3GenerateTask() override;
    bool step4ProcessAnswer(const std::vector<int>& result) override;

    // mNumOperand1 op mNumOperand2 = mNumResult; mTaskType names the open one.
    double mNumOperand1;
    double mNumOperand2;
    double mNumResult;

  private:
    bool drawRound(TaskKey& key);
    void setTask(double operand1, double operand2, double result);
};
