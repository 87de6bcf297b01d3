/*
 * Centres a decimal on the screen and the written answer below it. Step 4 draws and places the
 * number, but fixes only the height of the answer, whose width is not known yet. Step 9 centres
 * the answer once step 8 has drawn it, so they must run in that order.
 */
#include "games/generic/NumNumRenderer.h"

#include "games/TaskRow.h"
#include "games/generic/NumNumManager.h"
#include "platform/Sprite.h"

namespace {
constexpr double kGameWidth = 1280;
// Between the number and the answer below it.
constexpr double kAnswerSpacing = 20;
} // namespace

NumNumRenderer::NumNumRenderer(NumNumManager& taskManager, platform::Sprite& gameView, IGameEngineHost& app)
    : mNativeTaskManager(taskManager), mApp(app), mGameView(gameView) {
    // Step 2 dereferences the operands, so step 1 must create them first.
    step1Initialize();
    step2HideTask();
}

void NumNumRenderer::step1Initialize() {
    mOperand1 = std::make_shared<Operand>(mApp);
    mResult = std::make_shared<Operand>(mApp);
    TaskRow::insert(mGameView, {mOperand1, mResult});
}

void NumNumRenderer::step2HideTask() {
    mOperand1->setVisible(false);
    mResult->setVisible(false);
}

// No operator is shown.
void NumNumRenderer::step3SetOperatorSign(int) {}

void NumNumRenderer::step4PrepareConfiguredTaskForDisplay() {
    TASK_POSITION_TOP = 200;
    // Draw before placing, since centring needs the width of the new number: one 300 wide goes to
    // x = 490.
    mOperand1->setFloatValue(mNativeTaskManager.mNumOperand1, false, false, false, false);
    TaskRow::place(*mOperand1, (kGameWidth - mOperand1->width()) * 0.5, TASK_POSITION_TOP);
    // Its x waits for the written answer's width.
    TaskRow::parkAnswer(*mResult, TASK_POSITION_TOP + mOperand1->height() + kAnswerSpacing);
}

void NumNumRenderer::step5ShowTask() {
    mOperand1->setVisible(true);
    mResult->setVisible(true);
}

void NumNumRenderer::step6OnBoardPaint(double) {}
void NumNumRenderer::step7PositionShiftableObjects() {}

void NumNumRenderer::step8SetAnswerValue(const std::vector<int>& result, bool showInRed, bool showInGreen) {
    TaskRow::drawReply(*mResult, result, showInRed, showInGreen);
}

void NumNumRenderer::step9SetFinalPositionAndShowAnswer() {
    // Worked out again for each reply, because its width changes with the digits; 200 wide gives x
    // = 540.
    mResult->setX((kGameWidth - mResult->width()) * 0.5);
    mResult->setVisible(true);
}

void NumNumRenderer::step10HideIncorrectAnswer() {
    mResult->clear();
    // Stays hidden until step 9 shows the next reply.
    mResult->setVisible(false);
}
