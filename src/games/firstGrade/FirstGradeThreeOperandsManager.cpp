#include "games/firstGrade/FirstGradeThreeOperandsManager.h"

#include "renderer/GlyphCode.h"
#include "utils/GameEngine.h"

#include <limits>

FirstGradeThreeOperandsManager::FirstGradeThreeOperandsManager(const TaskContext& context)
    : TaskManagerBase(context, "FirstGradeThreeOperandsManager"),
      mNumOperand1(std::numeric_limits<double>::quiet_NaN()), mNumOperand2(mNumOperand1),
      mNumOperand3(mNumOperand1), mNumResult(mNumOperand1) {
    setRenderer(context.renderers.makeRenderer(*this));
}

void FirstGradeThreeOperandsManager::step3GenerateTask() {
    drawUntilNew([this](TaskKey& key) { return drawRound(key); });
}

bool FirstGradeThreeOperandsManager::step4ProcessAnswer(const std::vector<int>& result) {
    // The sum is the only open element, whatever task type the level was started with.
    return showJudgedAnswer(result, converResultToNumber(result) == mNumResult);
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
    key = {mNumOperand1, mNumOperand2, mNumOperand3};
    return true;
}
