/*
 * Draws three-number tasks: products of positive numbers, and sums, differences and products of
 * signed ones. The signed modes get their operands from drawSignedOperands, which fills the fields
 * directly, so the result has to be worked out after that call. The key is built from the operands
 * alone.
 */
#include "games/fourthGrade/FourthGradeThreeOperandsManager.h"

#include "renderer/GlyphCode.h"
#include "utils/GameEngine.h"

FourthGradeThreeOperandsManager::FourthGradeThreeOperandsManager(const TaskContext& context)
    : ThreeOperandsManagerBase(context, "FourthGradeThreeOperandsManager") {
    setRenderer(context.renderers.makeRenderer(*this));
}

void FourthGradeThreeOperandsManager::drawSignedOperands(int most) {
    double a = getRandomInt(1, most);
    double b = getRandomInt(1, most);
    double c = getRandomInt(1, most);
    // Each negative number changes the odds of the next one.
    double threshold = 0.7;
    // If a turns negative, b does so with odds of 0.5, otherwise 0.7. A negative b sets the odds
    // for c to 0.6; a positive b passes its own odds on, so c gets 0.5 after a negative a and 0.7
    // after a positive one.
    if (random() < 0.5) {
        a = -a;
        threshold = 0.5;
    }
    if (random() < threshold) {
        b = -b;
        threshold = 0.6;
    }
    if (random() < threshold)
        c = -c;
    mNumOperand1 = a;
    mNumOperand2 = b;
    mNumOperand3 = c;
}

bool FourthGradeThreeOperandsManager::drawRound(TaskKey& key) {
    using E = GameEngine;
    const int range = mTaskRange;
    switch (mConfigTaskMode) {
    case E::MODE_719_MUL_3_NUMBERS_UP_TO_10: {
        mNativeTaskRenderer->step3SetOperatorSign(GlyphCode::MULTIPLY);
        const int a = getRandomInt(1, 10);
        const int b = getRandomInt(1, 10);
        const int c = getRandomInt(1, 10);
        mNumOperand1 = a;
        mNumOperand2 = b;
        mNumOperand3 = c;
        mNumResult = a * b * c;
        break;
    }
    case E::MODE_829_ADD_3_INTEGERS:
        mNativeTaskRenderer->step3SetOperatorSign(GlyphCode::PLUS);
        drawSignedOperands(range == 0 ? 10 : range == 1 ? 20 : 100);
        mNumResult = mNumOperand1 + mNumOperand2 + mNumOperand3;
        break;
    case E::MODE_829_SUBTRACT_3_INTEGERS:
        mNativeTaskRenderer->step3SetOperatorSign(GlyphCode::MINUS);
        drawSignedOperands(range == 0 ? 10 : range == 1 ? 20 : 100);
        // Worked from left to right: 5 - (-3) - 2 = 6.
        mNumResult = mNumOperand1 - mNumOperand2 - mNumOperand3;
        break;
    case E::MODE_829_MULTIPLY_3_INTEGERS:
        mNativeTaskRenderer->step3SetOperatorSign(GlyphCode::MULTIPLY);
        // The bound stops at 20 for the wider ranges, which keeps products within 8000 either side
        // of zero.
        drawSignedOperands(range == 0 ? 10 : 20);
        mNumResult = mNumOperand1 * mNumOperand2 * mNumOperand3;
        break;
    default:
        return false;
    }
    // Signs count, so 2, 3, 4 and -2, 3, 4 are different keys.
    key = {mNumOperand1, mNumOperand2, mNumOperand3};
    return true;
}
