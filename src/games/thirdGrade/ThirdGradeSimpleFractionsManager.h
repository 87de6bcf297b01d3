#pragma once

#include "games/FractionTaskManagerBase.h"
#include "utils/Fraction.h"

// A fraction to be written in lowest terms.
class ThirdGradeSimpleFractionsManager : public FractionTaskManagerBase {
  public:
    static constexpr int OPERAND_1 = 0;
    static constexpr int OPERAND_2 = 1;

    explicit ThirdGradeSimpleFractionsManager(const TaskContext& context);

    void step3GenerateTask() override;
    // Only the lowest terms themselves are right; an incomplete answer loses its red.
    bool step4ProcessAnswer(const std::vector<int>& result) override;

    // The fraction shown, never in lowest terms, and its lowest terms.
    Fraction mLeftFraction;
    Fraction mRightFraction;

  private:
    bool drawRound(TaskKey& key);
};
