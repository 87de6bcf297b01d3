#pragma once

#include "games/FractionTaskManagerBase.h"
#include "utils/Fraction.h"

// A fraction or mixed number times or divided by a whole number, or a whole number divided by a fraction;
// the result is improper and in lowest terms.
class FractionsWholeNumbersManager : public FractionTaskManagerBase {
  public:
    static constexpr int RESULT_LEFT = 0;
    static constexpr int RESULT_TOP = 1;
    static constexpr int RESULT_BOTTOM = 2;

    explicit FractionsWholeNumbersManager(const TaskContext& context);

    void step3GenerateTask() override;
    bool step4ProcessAnswer(const std::vector<int>& result) override;

    Fraction mLOperandFraction;
    // The whole number.
    double mNumOperand2;
    Fraction mResultFraction;
    // The whole number is shown first, before the operator.
    bool mSwapOperatorsOrder = false;

  private:
    bool drawRound(TaskKey& key);
};
