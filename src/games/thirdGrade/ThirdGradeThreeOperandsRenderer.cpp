/*
 * Gives the row of three operands its fixed top and writes the manager's operands and result into
 * the row's sprites. drawNumbers reads the manager afresh at each call and changes nothing in it,
 * so a round has to be drawn there first. The manager is held by reference and must outlive this
 * object.
 */
#include "games/thirdGrade/ThirdGradeThreeOperandsRenderer.h"

#include "games/thirdGrade/ThirdGradeThreeOperandsManager.h"

ThirdGradeThreeOperandsRenderer::ThirdGradeThreeOperandsRenderer(ThirdGradeThreeOperandsManager& taskManager,
                                                                 platform::Sprite& gameView,
                                                                 IGameEngineHost& app)
    : ThreeOperandsRenderer(gameView, app), mNativeTaskManager(taskManager) {}

double ThirdGradeThreeOperandsRenderer::taskTop() const {
    return 240;
}

void ThirdGradeThreeOperandsRenderer::drawNumbers() {
    const auto& m = mNativeTaskManager;
    mOperand1->setFloatValue(m.mNumOperand1, false, false, false, false);
    mOperand2->setFloatValue(m.mNumOperand2, false, false, false, false);
    mOperand3->setFloatValue(m.mNumOperand3, false, false, false, false);
    mResult->setFloatValue(m.mNumResult, false, false, false, false);
}
