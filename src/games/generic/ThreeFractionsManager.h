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
    // How the operands of a mode are drawn, and what redraws them.
    enum class Recipe {
        LikeProper,        // 132: a/d + b/d
        LikeDifference,    // 133, 161: a/d - b/d, b < a
        LikeAny,           // 160: a/d + b/d, any numerators
        LikeMixedSum,      // 134, 162, 187
        LikeMixedDiff,     // 135, 163, 189
        UnlikeSum,         // 136, 164, 188, 139, 167
        UnlikeDiff,        // 137, 165, 140, 168, 190
        TenthsHundredths,  // 138
        Product,           // 170, 173, 191, 177, 193, 176
        MixedTimesFraction // 172
    };

    bool drawRound(TaskKey& key);
    // The fraction the child writes.
    const Fraction& missingFraction() const;
};
