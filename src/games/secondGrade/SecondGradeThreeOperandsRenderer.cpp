/*
 * Feeds the three addends and the sum from the manager into the row of the base renderer. The
 * numbers are read at each call, so they must be set before drawNumbers runs.
 */
#include "games/secondGrade/SecondGradeThreeOperandsRenderer.h"

#include "app/AppSettings.h"
#include "games/secondGrade/SecondGradeThreeOperandsManager.h"

SecondGradeThreeOperandsRenderer::SecondGradeThreeOperandsRenderer(
    SecondGradeThreeOperandsManager& taskManager, platform::Sprite& gameView, IGameEngineHost& app)
    : ThreeOperandsRenderer(gameView, app), mNativeTaskManager(taskManager) {}

double SecondGradeThreeOperandsRenderer::taskTop() const {
    // The row sits higher, at 250 instead of 310, when this setting is on.
    return AppSettings::USE_ROVE_ROZO ? 250 : 310;
}

void SecondGradeThreeOperandsRenderer::drawNumbers() {
    const auto& m = mNativeTaskManager;
    mOperand1->setFloatValue(m.mNumOperand1, false, false, false, false);
    mOperand2->setFloatValue(m.mNumOperand2, false, false, false, false);
    mOperand3->setFloatValue(m.mNumOperand3, false, false, false, false);
    mResult->setFloatValue(m.mNumResult, false, false, false, false);
}
