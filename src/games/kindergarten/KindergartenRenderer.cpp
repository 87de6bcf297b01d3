/*
 * Gives the shared row its height, the open place and the three numbers, the last two read from
 * the manager at each call.
 */
#include "games/kindergarten/KindergartenRenderer.h"

#include "app/AppSettings.h"
#include "games/kindergarten/KindergartenManager.h"

KindergartenRenderer::KindergartenRenderer(KindergartenManager& taskManager, platform::Sprite& gameView,
                                           IGameEngineHost& app)
    : RowRenderer(gameView, app), mNativeTaskManager(taskManager) {}

double KindergartenRenderer::taskTop() const {
    return AppSettings::USE_ROVE_ROZO ? 250 : 310;
}

int KindergartenRenderer::taskType() const {
    return mNativeTaskManager.mTaskType;
}

void KindergartenRenderer::drawNumbers() {
    const auto& m = mNativeTaskManager;
    // No number needs brackets, as the manager draws totals from 2 and parts from 1 and so never
    // stores a negative.
    mOperand1->setFloatValue(m.mNumOperand1, false, false, false, false);
    mOperand2->setFloatValue(m.mNumOperand2, false, false, false, false);
    mResult->setFloatValue(m.mNumResult, false, false, false, false);
}
