#pragma once

#include "games/TaskManagerBase.h"

// Two rows of one fact family: the first row complete, the child completes the second (an addition and its
// subtraction, or the other way round).
class FirstGradeRelationManager : public TaskManagerBase {
  public:
    explicit FirstGradeRelationManager(const TaskContext& context);

    void step3GenerateTask() override;
    bool step4ProcessAnswer(const std::vector<int>& result) override;

    double mNumTask1Operand1;
    double mNumTask1Operand2;
    double mNumTask1Result;
    // mTaskType names the open element of this row.
    double mNumTask2Operand1;
    double mNumTask2Operand2;
    double mNumTask2Result;

  private:
    bool drawRound(TaskKey& key);
};
