#pragma once

#include "games/TaskManagerBase.h"
#include "utils/Fraction.h"

// A fraction or mixed number over 10 or 100 to be written as a decimal.
class FractionsToNumbersManager : public TaskManagerBase {
  public:
    static constexpr int FRAC_LEFT = 0;
    static constexpr int FRAC_TOP = 1;
    static constexpr int FRAC_BOTTOM = 2;

    explicit FractionsToNumbersManager(const TaskContext& context);

    void step3GenerateTask() override;
    // The decimal is the answer, whatever task type the level was started with.
    bool step4ProcessAnswer(const std::vector<int>& result) override;

    Fraction mLOperandFraction;
    double mNumResult;

  private:
    bool drawRound(TaskKey& key);
};
