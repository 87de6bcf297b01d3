/*
 * Draws the numbers of tasks with three operands and an open result, for the configured mode and
 * range. drawRound sets the operator sign, draws the operands independently of each other,
 * computes the result and hands the operands out as the round's key. Decimals are computed as
 * doubles and rounded to six places before they are stored.
 */
#include "games/thirdGrade/ThirdGradeThreeOperandsManager.h"

#include "renderer/GlyphCode.h"
#include "utils/GameEngine.h"

ThirdGradeThreeOperandsManager::ThirdGradeThreeOperandsManager(const TaskContext& context)
    : ThreeOperandsManagerBase(context, "ThirdGradeThreeOperandsManager") {
    setRenderer(context.renderers.makeRenderer(*this));
}

// The part after the point is at least one step, so the value is never 0: the smallest are 0.1 at
// range 0 and 0.01 otherwise. The largest are 9.9 at range 0, and 9.99 or 10 with mostHundredths
// 99 or 100. Rounding is left to the caller.
double ThirdGradeThreeOperandsManager::drawDecimal(int mostHundredths) {
    const int whole = getRandomInt(0, 9);
    if (mTaskRange == 0)
        return whole + getRandomInt(1, 9) / 10.0;
    return whole + getRandomInt(1, mostHundredths) / 100.0;
}

bool ThirdGradeThreeOperandsManager::drawRound(TaskKey& key) {
    using E = GameEngine;
    const int range = mTaskRange;
    switch (mConfigTaskMode) {
    case E::MODE_668_ADD_3_NUMBERS_UP_TO_2DIGITS:
    case E::MODE_668_ADD_3_NUMBERS_UP_TO_3DIGITS: {
        mNativeTaskRenderer->step3SetOperatorSign(GlyphCode::PLUS);
        // This bounds each addend, not the sum: in the two-digit mode at range 3, 99 + 99 + 99
        // gives a result of 297.
        const int most = mConfigTaskMode == E::MODE_668_ADD_3_NUMBERS_UP_TO_2DIGITS ? (range == 0   ? 30
                                                                                       : range == 1 ? 50
                                                                                       : range == 2 ? 70
                                                                                                    : 99)
                                                                                    : (range == 0   ? 200
                                                                                       : range == 1 ? 300
                                                                                       : range == 2 ? 500
                                                                                                    : 999);
        const int a = getRandomInt(1, most);
        const int b = getRandomInt(1, most);
        const int c = getRandomInt(1, most);
        mNumOperand1 = a;
        mNumOperand2 = b;
        mNumOperand3 = c;
        mNumResult = a + b + c;
        break;
    }
    case E::MODE_686_MULTIPLY_3_1DIGIT_NUMBERS: {
        mNativeTaskRenderer->step3SetOperatorSign(GlyphCode::MULTIPLY);
        const int a = getRandomInt(1, 9);
        const int b = getRandomInt(1, 9);
        const int c = getRandomInt(1, 9);
        mNumOperand1 = a;
        mNumOperand2 = b;
        mNumOperand3 = c;
        mNumResult = a * b * c;
        break;
    }
    case E::MODE_702_ADD_3_DECIMAL_NUMBERS:
    case E::MODE_763_ADD_3_DECIMALS: {
        mNativeTaskRenderer->step3SetOperatorSign(GlyphCode::PLUS);
        // The grade-3 topic lets the hundredths reach 100, so an operand can be whole.
        const int mostHundredths = mConfigTaskMode == E::MODE_702_ADD_3_DECIMAL_NUMBERS ? 100 : 99;
        const double a = drawDecimal(mostHundredths);
        const double b = drawDecimal(mostHundredths);
        const double c = drawDecimal(mostHundredths);
        // Rounding takes away the error of binary fractions: 0.1 + 0.2 + 0.3 adds up to
        // 0.6000000000000001 and is stored as 0.6.
        const double sum = a + b + c;
        mNumOperand1 = roundToSixPlaces(a);
        mNumOperand2 = roundToSixPlaces(b);
        mNumOperand3 = roundToSixPlaces(c);
        mNumResult = roundToSixPlaces(sum);
        break;
    }
    default:
        // An unknown mode leaves here before a number or the key is written.
        return false;
    }
    // The result is left out, because within one mode the operands determine it.
    key = {mNumOperand1, mNumOperand2, mNumOperand3};
    return true;
}
