/*
 * Draws three addends within one common limit and stores them with their sum. The mode, and in one
 * case the range, sets the limit; another mode returns false before the renderer or any field is
 * touched.
 */
#include "games/secondGrade/SecondGradeThreeOperandsManager.h"

#include "renderer/GlyphCode.h"
#include "utils/GameEngine.h"

SecondGradeThreeOperandsManager::SecondGradeThreeOperandsManager(const TaskContext& context)
    : ThreeOperandsManagerBase(context, "SecondGradeThreeOperandsManager") {
    setRenderer(context.renderers.makeRenderer(*this));
}

bool SecondGradeThreeOperandsManager::drawRound(TaskKey& key) {
    int largest;
    if (mConfigTaskMode == GameEngine::MODE_632_ADD_3_1DIGIT_NUMBERS)
        largest = 10;
    else if (mConfigTaskMode == GameEngine::MODE_632_ADD_3_NUMBERS_UP_TO_2DIGITS_EACH)
        largest = mTaskRange == 0 ? 30 : mTaskRange == 1 ? 50 : 99;
    else
        return false;
    mNativeTaskRenderer->step3SetOperatorSign(GlyphCode::PLUS);
    const int a = getRandomInt(1, largest);
    const int b = getRandomInt(1, largest);
    const int c = getRandomInt(1, largest);
    mNumOperand1 = a;
    mNumOperand2 = b;
    mNumOperand3 = c;
    mNumResult = a + b + c;
    // The sum follows from the addends and is left out. Their order counts: 1, 2, 3 and 3, 2, 1
    // are different keys.
    key = {mNumOperand1, mNumOperand2, mNumOperand3};
    return true;
}
