/*
 * Draws a whole part and a numerator over 100 or 1000, and keeps them both as the decimal to show
 * and as the fraction to expect. The renderer displays mNumOperand, while step 4 judges the
 * written parts against mResultFraction. Both come from the same integers, so they must be set
 * together.
 */
#include "games/generic/NumbersToFractionsManager.h"

#include "utils/GameEngine.h"

#include <limits>

NumbersToFractionsManager::NumbersToFractionsManager(const TaskContext& context)
    : FractionTaskManagerBase(context, "NumbersToFractionsManager", 4),
      mNumOperand(std::numeric_limits<double>::quiet_NaN()) {
    setFractionRenderer(context.renderers.makeRenderer(*this));
}

void NumbersToFractionsManager::step3GenerateTask() {
    drawUntilNew([this](TaskKey& key) { return drawRound(key); });
    clearAnswerFlags();
}

bool NumbersToFractionsManager::step4ProcessAnswer(const std::vector<int>&) {
    // The answer is taken from the renderer's operands, not from the digits passed in.
    const IFractionTaskRenderer& r = fractionRenderer();
    return judgeFractionAnswer(mResultFraction, r.mResFracLeftOperand.get(), r.mResFracTopOperand.get(),
                               r.mResFracBottomOperand.get());
}

bool NumbersToFractionsManager::drawRound(TaskKey& key) {
    // Thresholds of one random number: few tenths-only or hundredths-only digits, most with all places.
    int maxWhole, maxDigits, denominator;
    double singleBelow, tensBelow;
    switch (mConfigTaskMode) {
    case GameEngine::MODE_702_CONVERT_DECIMALS_TO_FRACTIONS:
        maxWhole = 9, maxDigits = 9, denominator = 100, singleBelow = 0.2, tensBelow = 0.3;
        break;
    case GameEngine::MODE_763_CONVERT_DECIMALS_TO_FRAC:
        // Range 0 stays with hundredths; other ranges go to thousandths and to whole parts up to
        // 99.
        if (mTaskRange == 0)
            maxWhole = 9, maxDigits = 9, denominator = 100, singleBelow = 0.2, tensBelow = 0.35;
        else
            maxWhole = 99, maxDigits = 99, denominator = 1000, singleBelow = 0.2, tensBelow = 0.4;
        break;
    case GameEngine::MODE_777_CONVERT_DECIMALS_TO_FRAC:
        maxWhole = 99, maxDigits = 99, denominator = 1000, singleBelow = 0.2, tensBelow = 0.5;
        break;
    default:
        return false;
    }
    // Set even when the whole part comes out as 0.
    fractionRenderer().mWithLeftInput = true;
    const int whole = getRandomInt(0, maxWhole);
    const double r = random();
    // Over 100 the three cases give, for example, 7/100 = 0.07, 70/100 = 0.7 and 37/100 = 0.37.
    // The numerator stays between 1 and denominator - 1, the tens reaching 90 or 990 at most, so
    // the fraction is proper and not zero.
    int numerator;
    if (r < singleBelow)
        numerator = getRandomInt(1, maxDigits);
    else if (r < tensBelow)
        numerator = 10 * getRandomInt(1, maxDigits);
    else
        numerator = getRandomInt(1, denominator - 1);
    mNumOperand = roundToSixPlaces(whole + double(numerator) / denominator);
    mResultFraction.setFration(numerator, denominator, whole);
    key = {mResultFraction.mValueLeft, mResultFraction.mValueTop, mResultFraction.mValueBottom};
    return true;
}
