/*
 * Draws one fraction as integers, keeps its decimal value beside it, and accepts a written answer
 * that equals that value. Step 3 has drawRound fill mLOperandFraction for display and mNumResult
 * for step 4. Until a round is drawn mNumResult is NaN, which equals no answer.
 */
#include "games/generic/FractionsToNumbersManager.h"

#include "utils/GameEngine.h"

#include <limits>

FractionsToNumbersManager::FractionsToNumbersManager(const TaskContext& context)
    : TaskManagerBase(context, "FractionsToNumbersManager"),
      mNumResult(std::numeric_limits<double>::quiet_NaN()) {
    setRenderer(context.renderers.makeRenderer(*this));
}

void FractionsToNumbersManager::step3GenerateTask() {
    drawUntilNew([this](TaskKey& key) { return drawRound(key); });
}

bool FractionsToNumbersManager::step4ProcessAnswer(const std::vector<int>& result) {
    return showJudgedAnswer(result, converResultToNumber(result) == mNumResult);
}

bool FractionsToNumbersManager::drawRound(TaskKey& key) {
    using E = GameEngine;
    int maxWhole;
    // With 0.2 and 0.4, r below 0.2 gives 1 to 9 hundredths such as 0.07, r from there to 0.4
    // gives tenths such as 0.7, and the rest gives 1 to 99 hundredths.
    double hundredthsBelow, tenthsBelow; // thresholds of one random number
    bool reduce = true;
    switch (mConfigTaskMode) {
    case E::MODE_702_CONVERT_FRACTIONS_TO_DECIMALS:
    case E::MODE_763_CONVERT_FRAC_TO_DECIMALS:
        maxWhole = 9, hundredthsBelow = 0.2, tenthsBelow = 0.4;
        break;
    case E::MODE_777_CONVERT_FRAC_TO_DECIMALS:
    case E::MODE_813_CONVERT_FRAC_TO_DECINALS:
        maxWhole = 99, hundredthsBelow = 0.2, tenthsBelow = 0.35;
        break;
    case E::MODE_763_CONVERT_FRAC_TO_DECIMALS_DENOM_10_100:
        // Shown over 10 or 100 as drawn.
        maxWhole = 9, hundredthsBelow = 0.1, tenthsBelow = 0.5, reduce = false;
        break;
    default:
        return false;
    }
    const int whole = random() < 0.15 ? 0 : getRandomInt(0, maxWhole);
    const double r = random();
    int numerator, denominator;
    if (r < hundredthsBelow)
        numerator = getRandomInt(1, 9), denominator = 100;
    else if (r < tenthsBelow)
        numerator = getRandomInt(1, 9), denominator = 10;
    else
        numerator = getRandomInt(1, 99), denominator = 100;
    // Taken from the drawn integers before any reducing; whole 3 with 7/100 gives 3.07.
    mNumResult = roundToSixPlaces(whole + double(numerator) / denominator);
    mLOperandFraction.setFration(numerator, denominator, whole);
    if (reduce)
        mLOperandFraction.reduceFractionAsInteger();
    // Built after reducing, so 5/10 and 50/100 with equal whole parts share a key unless reduce is
    // off.
    key = {mLOperandFraction.mValueLeft, mLOperandFraction.mValueTop, mLOperandFraction.mValueBottom};
    return true;
}
