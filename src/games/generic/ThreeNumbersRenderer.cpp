/*
 * Supplies the shared row with what differs for these tasks: its height on the screen, the open
 * place and the three numbers. All but the height is read from the manager at each call, so the
 * manager must have stored its numbers before the row is drawn.
 */
#include "games/generic/ThreeNumbersRenderer.h"

#include "app/AppSettings.h"
#include "games/generic/ThreeNumbersManager.h"

ThreeNumbersRenderer::ThreeNumbersRenderer(ThreeNumbersManager& taskManager, platform::Sprite& gameView,
                                           IGameEngineHost& app)
    : RowRenderer(gameView, app), mNativeTaskManager(taskManager) {}

double ThreeNumbersRenderer::taskTop() const {
    return AppSettings::USE_ROVE_ROZO ? 220 : 250;
}

int ThreeNumbersRenderer::taskType() const {
    return mNativeTaskManager.mTaskType;
}

void ThreeNumbersRenderer::drawNumbers() {
    const auto& m = mNativeTaskManager;
    // Only the second number ever gets brackets: -3 + (-4) = -7.
    mOperand1->setFloatValue(m.mNumOperand1, false, false, false, false);
    // Drawn even when it is the missing number: an unrecognised answer in its gap keeps these brackets.
    mOperand2->setFloatValue(m.mNumOperand2, false, false, m.mNumOperand2 < 0, false);
    mResult->setFloatValue(m.mNumResult, false, false, false, false);
}
