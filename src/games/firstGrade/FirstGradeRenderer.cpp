/*
 * Supplies the shared row layout with the grade 1 height, the open element and the three numbers.
 * They are read from the manager at the time of the call, so the manager has to outlive this
 * renderer and hold a drawn task before drawNumbers runs.
 */
#include "games/firstGrade/FirstGradeRenderer.h"

#include "app/AppSettings.h"
#include "games/firstGrade/FirstGradeManager.h"

FirstGradeRenderer::FirstGradeRenderer(FirstGradeManager& taskManager, platform::Sprite& gameView,
                                       IGameEngineHost& app)
    : RowRenderer(gameView, app), mNativeTaskManager(taskManager) {}

double FirstGradeRenderer::taskTop() const {
    return AppSettings::USE_ROVE_ROZO ? 250 : 310;
}

int FirstGradeRenderer::taskType() const {
    return mNativeTaskManager.mTaskType;
}

void FirstGradeRenderer::drawNumbers() {
    const auto& m = mNativeTaskManager;
    mOperand1->setFloatValue(m.mNumOperand1, false, false, false, false);
    mOperand2->setFloatValue(m.mNumOperand2, false, false, false, false);
    mResult->setFloatValue(m.mNumResult, false, false, false, false);
}
