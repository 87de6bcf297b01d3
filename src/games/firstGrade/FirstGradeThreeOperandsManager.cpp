/*
 * Draws three addends of 1 to 10 independently and stores them with their sum, which runs from 3
 * to 30. Any other mode is refused before the renderer or the numbers are touched.
 */
#include "games/firstGrade/FirstGradeThreeOperandsManager.h"

#include "renderer/GlyphCode.h"
#include "utils/GameEngine.h"

FirstGradeThreeOperandsManager::FirstGradeThreeOperandsManager(const TaskContext& context)
    : ThreeOperandsManagerBase(context, "FirstGradeThreeOperandsManager") {
    setRenderer(context.renderers.makeRenderer(*this));
}

bool FirstGradeThreeOperandsManager::drawRound(TaskKey& key) {
    if (mConfigTaskMode != GameEngine::MODE_611_ADD_3_NUMBERS)
        return false;
    mNativeTaskRenderer->step3SetOperatorSign(GlyphCode::PLUS);
    const int a = getRandomInt(1, 10);
    const int b = getRandomInt(1, 10);
    const int c = getRandomInt(1, 10);
    mNumOperand1 = a;
    mNumOperand2 = b;
    mNumOperand3 = c;
    mNumResult = a + b + c;
    // The order counts: 2, 3, 4 and 4, 3, 2 are different keys. The sum follows from the addends
    // and is left out.
    key = {mNumOperand1, mNumOperand2, mNumOperand3};
    return true;
}
