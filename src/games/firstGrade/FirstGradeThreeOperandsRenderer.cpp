/*
 * Supplies the shared three-operand layout with a height and with the three addends and their sum.
 * The numbers come from the manager when drawNumbers runs, so a task must have been drawn by then,
 * and the manager has to outlive the renderer that refers to it. The height depends on an
 * application setting.
 */
#include "games/firstGrade/FirstGradeThreeOperandsRenderer.h"

#include "app/AppSettings.h"
#include "games/firstGrade/FirstGradeThreeOperandsManager.h"

FirstGradeThreeOperandsRenderer::FirstGradeThreeOperandsRenderer(FirstGradeThreeOperandsManager& taskManager,
                                                                 platform::Sprite& gameView,
                                                                 IGameEngineHost& app)
    : ThreeOperandsRenderer(gameView, app), mNativeTaskManager(taskManager) {}

double FirstGradeThreeOperandsRenderer::taskTop() const {
    return AppSettings::USE_ROVE_ROZO ? 250 : 310;
}

void FirstGradeThreeOperandsRenderer::drawNumbers() {
    const auto& m = mNativeTaskManager;
    mOperand1->setFloatValue(m.mNumOperand1, false, false, false, false);
    mOperand2->setFloatValue(m.mNumOperand2, false, false, false, false);
    mOperand3->setFloatValue(m.mNumOperand3, false, false, false, false);
    mResult->setFloatValue(m.mNumResult, false, false, false, false);
}
