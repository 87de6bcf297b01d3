#pragma once

#include <vector>

// The model of the task on screen: draws a task for the chosen mode, task type and range, and judges a
// recognised answer.
class ITaskManager {
  public:
    virtual ~ITaskManager() = default;

    // Starts a run: taskMode is a mode number, taskType 0-3 (which number the child writes; 3 picks one
    // per task). The first task is drawn and prepared for display before this returns.
    virtual void step2Start(int taskMode, int taskType) = 0;
    virtual void step3GenerateTask() = 0;
    // result: a recognition reply (or an empty list from the fraction input). True when the answer is right;
    // the answer has been shown in red or green by then.
    virtual bool step4ProcessAnswer(const std::vector<int>& result) = 0;
    virtual void resetDontRepeatArray() = 0;
};
