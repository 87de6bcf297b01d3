/*
 * Supplies a row's fixed top, its task kind and its three numbers to the base class. Kind and
 * numbers are read from the manager at each call, through a reference, so the manager must outlive
 * this object.
 */
#include "games/thirdGrade/ThirdGradeRenderer.h"

#include "games/thirdGrade/ThirdGradeManager.h"

ThirdGradeRenderer::ThirdGradeRenderer(ThirdGradeManager& taskManager, platform::Sprite& gameView,
                                       IGameEngineHost& app)
    : RowRenderer(gameView, app), mNativeTaskManager(taskManager) {}

double ThirdGradeRenderer::taskTop() const {
    return 220;
}

int ThirdGradeRenderer::taskType() const {
    return mNativeTaskManager.mTaskType;
}

void ThirdGradeRenderer::drawNumbers() {
    const auto& m = mNativeTaskManager;
    mOperand1->setFloatValue(m.mNumOperand1, false, false, false, false);
    mOperand2->setFloatValue(m.mNumOperand2, false, false, false, false);
    mResult->setFloatValue(m.mNumResult, false, false, false, false);
}
