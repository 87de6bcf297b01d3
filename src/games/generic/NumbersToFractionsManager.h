#pragma once

#include "games/FractionTaskManagerBase.h"
#include "utils/Fraction.h"

// A decimal to be written as a fraction or mixed number.
class NumbersToFractionsManager : public FractionTaskManagerBase {
  public:
    static constexpr int RESULT_LEFT = 0;
    static constexpr int RESULT_TOP = 1;
    static constexpr int RESULT_BOTTOM = 2;

    explicit NumbersToFractionsManager(const TaskContext& context);

    void step3GenerateTask() override;
    bool step4ProcessAnswer(const std::vector<int>& result) override;

    // The decimal shown, and the same value over 100 or 1000, not reduced.
    double mNumOperand;
    Fraction mResultFraction;

  private:
    bool drawRound(TaskKey& key);
};
