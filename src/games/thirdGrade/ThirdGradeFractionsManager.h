/*
 * Keeps the two operands and the result as public fractions shared with the renderer, which draws
 * the operands and points its answer at the result.
 */
#pragma once

#include "games/FractionTaskManagerBase.h"
#include "utils/Fraction.h"

// Adding or subtracting two fractions with like denominators; the child writes the result.
class ThirdGradeFractionsManager : public FractionTaskManagerBase {
  public:
    static constexpr int RESULT_LEFT = 0;
    static constexpr int RESULT_TOP = 1;
    static constexpr int RESULT_BOTTOM = 2;

    explicit ThirdGradeFractionsManager(const TaskContext& context);

    void step2Start(int taskMode, int taskType) override;
    void step3GenerateTask() override;
    bool step4ProcessAnswer(const std::vector<int>& result) override;

    // drawRound overwrites all three in each successful round, so they always describe one task
    // together.
    Fraction mLOperandFraction;
    Fraction mROperandFraction;
    Fraction mResultFraction;

  private:
    bool drawRound(TaskKey& key);
};
