#include "games/fourthGrade/FourthGradeThreeOperandsRenderer.h"

#include "games/fourthGrade/FourthGradeThreeOperandsManager.h"

FourthGradeThreeOperandsRenderer::FourthGradeThreeOperandsRenderer(
    FourthGradeThreeOperandsManager& taskManager, platform::Sprite& gameView, IGameEngineHost& app)
    : ThreeOperandsRenderer(gameView, app), mNativeTaskManager(taskManager) {}

double FourthGradeThreeOperandsRenderer::taskTop() const {
    return 230;
}

void FourthGradeThreeOperandsRenderer::drawNumbers() {
    const auto& m = mNativeTaskManager;
    mOperand1->setFloatValue(m.mNumOperand1, false, false, false, false);
    // A negative second or third number stands in brackets, so that its minus is not read as the operator.
    mOperand2->setFloatValue(m.mNumOperand2, false, false, m.mNumOperand2 < 0, false);
    mOperand3->setFloatValue(m.mNumOperand3, false, false, m.mNumOperand3 < 0, false);
    mResult->setFloatValue(m.mNumResult, false, false, false, false);
}
