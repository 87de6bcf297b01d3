/*
 * Supplies the shared row with a fixed height, the manager's task type and its three numbers. All
 * values are read from the manager at the time of the call, so its numbers must be set before
 * drawNumbers runs.
 */
#include "games/secondGrade/SecondGradeRenderer.h"

#include "games/secondGrade/SecondGradeManager.h"

SecondGradeRenderer::SecondGradeRenderer(SecondGradeManager& taskManager, platform::Sprite& gameView,
                                         IGameEngineHost& app)
    : RowRenderer(gameView, app), mNativeTaskManager(taskManager) {}

double SecondGradeRenderer::taskTop() const {
    return 220;
}

int SecondGradeRenderer::taskType() const {
    return mNativeTaskManager.mTaskType;
}

void SecondGradeRenderer::drawNumbers() {
    const auto& m = mNativeTaskManager;
    mOperand1->setFloatValue(m.mNumOperand1, false, false, false, false);
    mOperand2->setFloatValue(m.mNumOperand2, false, false, false, false);
    mResult->setFloatValue(m.mNumResult, false, false, false, false);
}
