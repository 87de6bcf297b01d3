#pragma once

#include "games/TaskManagerBase.h"

#include <array>

// a op b = c op e, two sums or two differences that are equal, with one of the four numbers open. The
// grade-2 and grade-3 managers differ only in their modes, signs and bounds.
class BalanceEquationsManager : public TaskManagerBase {
  public:
    // The open number.
    static constexpr int TASK_TYPE_LEFT_OPERAND_1 = 0;
    static constexpr int TASK_TYPE_LEFT_OPERAND_2 = 1;
    static constexpr int TASK_TYPE_RIGHT_OPERAND_1 = 2;
    static constexpr int TASK_TYPE_RIGHT_OPERAND_2 = 3;

    void step3GenerateTask() override;
    bool step4ProcessAnswer(const std::vector<int>& result) override;

    double mNumLeftOperand1;
    double mNumLeftOperand2;
    double mNumRightOperand1;
    double mNumRightOperand2;

  protected:
    BalanceEquationsManager(const TaskContext& context, const char* className);

    struct Equations {
        int sign; // GlyphCode::PLUS or MINUS; 0 for a mode not served
        int largest;
    };
    // The sign of a mode and the largest number at a range.
    virtual Equations equationsFor(int mode, int range) const = 0;

    // Every configured task type gives way to one of the four places.
    static constexpr std::array<int, 4> mTypesAll{TASK_TYPE_LEFT_OPERAND_1, TASK_TYPE_LEFT_OPERAND_2,
                                                  TASK_TYPE_RIGHT_OPERAND_1, TASK_TYPE_RIGHT_OPERAND_2};

  private:
    bool drawRound(TaskKey& key);
};
