#pragma once

#include "games/FractionTaskManagerBase.h"
#include "utils/Fraction.h"

// Fraction and mixed-number arithmetic: fraction, operator, fraction, equals, fraction, any one of the
// three missing.
class ThreeFractionsManager : public FractionTaskManagerBase {
  public:
    static constexpr int RESULT_LEFT = 0;
    static constexpr int RESULT_TOP = 1;
    static constexpr int RESULT_BOTTOM = 2;

    explicit ThreeFractionsManager(const TaskContext& context);

    void step3GenerateTask() override;
    bool step4ProcessAnswer(const std::vector<int>& result) override;

    Fraction mLOperandFraction;
    Fraction mROperandFraction;
    Fraction mResultFraction;

  private:
    bool drawRound(TaskKey& key);
    // The fraction the child writes.
    const Fraction& missingFraction() const;
};
