#pragma once

#include "games/TaskManagerBase.h"

#include <array>

// The four-operation trainer: addition, subtraction, multiplication, division and their mixes, with bounds
// taken from the range button.
class SimleMathTaskManager : public TaskManagerBase {
  public:
    // Modes, and the operation of a drawn task (mTaskMode, always 0-3).
    static constexpr int PLUS_MODE = 0;
    static constexpr int MINUS_MODE = 1;
    static constexpr int MULTIPLY_MODE = 2;
    static constexpr int DIVIDE_MODE = 3;
    static constexpr int SPECIAL_MODE_PLUS_MINUS = 4;
    static constexpr int SPECIAL_MODE_ALL = 5;
    static constexpr int SPECIAL_MODE_MULTIPLY_DIVIDE = 6;

    explicit SimleMathTaskManager(const TaskContext& context);

    void step2Start(int taskMode, int taskType) override;
    void step3GenerateTask() override;
    bool step4ProcessAnswer(const std::vector<int>& result) override;

    // Bounds per operation: fixed left and right operand (0 = drawn), least and largest left operand, right
    // operand and result.
    int mMulConfigFixedLeftOperand = 0;
    int mMulConfigFixedRightOperand = 0;
    int mMulConfigMinLeftOperand = 1;
    int mMulConfigMaxLeftOperand = 100;
    int mMulConfigMinRightOperand = 1;
    int mMulConfigMaxRightOperand = 100;
    int mMulConfigMinResult = 1;
    int mMulConfigMaxResult = 100;

    int mMinConfigFixedLeftOperand = 0;
    int mMinConfigFixedRightOperand = 0;
    int mMinConfigMinLeftOperand = 1;
    int mMinConfigMaxLeftOperand = 100;
    int mMinConfigMinRightOperand = 1;
    int mMinConfigMaxRightOperand = 100;
    int mMinConfigMinResult = 1;
    int mMinConfigMaxResult = 100;

    // Division uses only the largest quotient and dividend; mDivConfigMaxRightOperand holds the shrinking
    // divisor bound of the last draw.
    int mDivConfigFixedLeftOperand = 0;
    int mDivConfigFixedRightOperand = 0;
    int mDivConfigMinLeftOperand = 1;
    int mDivConfigMaxLeftOperand = 100;
    int mDivConfigMinRightOperand = 1;
    int mDivConfigMaxRightOperand = 100;
    int mDivConfigMinResult = 1;
    int mDivConfigMaxResult = 100;
    int mDivConfigMax = 100;

    int mPluConfigFixedLeftOperand = 0;
    int mPluConfigFixedRightOperand = 0;
    int mPluConfigMinLeftOperand = 1;
    int mPluConfigMaxLeftOperand = 100;
    int mPluConfigMinRightOperand = 1;
    int mPluConfigMaxRightOperand = 100;
    int mPluConfigMinResult = 1;
    int mPluConfigMaxResult = 100;

    // mMathOperand1 op mMathOperand2 = mMathResult.
    int mMathOperand1 = 0;
    int mMathOperand2 = 0;
    int mMathResult = 0;

    static constexpr std::array<int, 4> mModesAll{PLUS_MODE, MINUS_MODE, MULTIPLY_MODE, DIVIDE_MODE};
    static constexpr std::array<int, 2> mModesPlusMinus{PLUS_MODE, MINUS_MODE};
    static constexpr std::array<int, 2> mModesMultiplyDivide{MULTIPLY_MODE, DIVIDE_MODE};

  private:
    template <std::size_t N> int pickMode(const std::array<int, N>& modes);
    void drawMultiplication();
    void drawSubtraction();
    void drawAddition();
    void drawDivision();
};
