/*
 * Supplies the shared row layout with a fixed height, the open element and the two factors with
 * their product. The values are read from the manager on demand, so it must outlive this renderer
 * and have drawn a task before drawNumbers runs.
 */
#include "games/fourthGrade/FourthGradeRenderer.h"

#include "games/fourthGrade/FourthGradeManager.h"

FourthGradeRenderer::FourthGradeRenderer(FourthGradeManager& taskManager, platform::Sprite& gameView,
                                         IGameEngineHost& app)
    : RowRenderer(gameView, app), mNativeTaskManager(taskManager) {}

double FourthGradeRenderer::taskTop() const {
    return 220;
}

int FourthGradeRenderer::taskType() const {
    return mNativeTaskManager.mTaskType;
}

void FourthGradeRenderer::drawNumbers() {
    const auto& m = mNativeTaskManager;
    mOperand1->setFloatValue(m.mNumOperand1, false, false, false, false);
    mOperand2->setFloatValue(m.mNumOperand2, false, false, false, false);
    mResult->setFloatValue(m.mNumResult, false, false, false, false);
}
