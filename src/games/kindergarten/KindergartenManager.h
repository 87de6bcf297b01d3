#pragma once

#include "games/TaskManagerBase.h"

// Adding and subtracting up to 5 and up to 10.
class KindergartenManager : public TaskManagerBase {
  public:
    explicit KindergartenManager(const TaskContext& context);

    void step3GenerateTask() override;
    bool step4ProcessAnswer(const std::vector<int>& result) override;

    // mNumOperand1 op mNumOperand2 = mNumResult; mTaskType names the open one.
    double mNumOperand1;
    double mNumOperand2;
    double mNumResult;

  private:
    bool drawRound(TaskKey& key);
};
