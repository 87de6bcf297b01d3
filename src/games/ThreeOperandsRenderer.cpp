/*
 * Lays out and shows a three-number task whose result the child writes, leaving the drawing of
 * glyphs to Operand and their placing to TaskRow. For each task the signs and numbers are drawn
 * first, then packed into a row, then shown. A written answer is drawn in step 8 and put behind
 * the equals sign in step 9, and step 10 empties it for another try.
 */
#include "games/ThreeOperandsRenderer.h"

#include "games/TaskRow.h"
#include "platform/Sprite.h"

ThreeOperandsRenderer::ThreeOperandsRenderer(platform::Sprite& gameView, IGameEngineHost& app)
    : mApp(app), mGameView(gameView) {
    // Both steps are final and call neither taskTop nor drawNumbers, which a derived class
    // supplies and which cannot be called during this constructor.
    step1Initialize();
    step2HideTask();
}

void ThreeOperandsRenderer::step1Initialize() {
    mOperand1 = std::make_shared<Operand>(mApp);
    mOperator1 = std::make_shared<Operand>(mApp);
    mOperand2 = std::make_shared<Operand>(mApp);
    mOperator2 = std::make_shared<Operand>(mApp);
    mOperand3 = std::make_shared<Operand>(mApp);
    mEquals = std::make_shared<Operand>(mApp);
    mResult = std::make_shared<Operand>(mApp);
    TaskRow::drawSign(*mEquals, Operand::EQUALS);
    TaskRow::insert(mGameView, {mOperand1, mOperator1, mOperand2, mOperator2, mOperand3, mEquals, mResult});
}

void ThreeOperandsRenderer::step2HideTask() {
    for (Operand* o : {mOperand1.get(), mOperator1.get(), mOperand2.get(), mOperator2.get(), mOperand3.get(),
                       mEquals.get(), mResult.get()})
        o->setVisible(false);
}

void ThreeOperandsRenderer::step3SetOperatorSign(int sign) {
    TaskRow::drawSign(*mOperator1, sign);
    TaskRow::drawSign(*mOperator2, sign);
}

void ThreeOperandsRenderer::step4PrepareConfiguredTaskForDisplay() {
    // The operators were drawn by the manager while it drew the task; only the equals sign is redrawn.
    TaskRow::drawSign(*mEquals, Operand::EQUALS);
    TASK_POSITION_LEFT = 50;
    TASK_POSITION_TOP = taskTop();
    drawNumbers();
    // Packing has to follow drawNumbers, since each glyph's x depends on the widths before it: a
    // first number 40 wide puts the operator at 50 + 40 = 90.
    TaskRow::pack(TASK_POSITION_LEFT, TASK_POSITION_TOP,
                  {mOperand1.get(), mOperator1.get(), mOperand2.get(), mOperator2.get(), mOperand3.get(),
                   mEquals.get()});
    // Clears the result that drawNumbers has just drawn. Without this, step5ShowTask, which makes
    // the result visible too, would give the solution away.
    TaskRow::parkAnswer(*mResult, TASK_POSITION_TOP);
}

void ThreeOperandsRenderer::step5ShowTask() {
    for (Operand* o : {mOperand1.get(), mOperator1.get(), mOperand2.get(), mOperator2.get(), mOperand3.get(),
                       mEquals.get(), mResult.get()})
        o->setVisible(true);
}

// Nothing stands right of the answer, so there is nothing to keep ahead of the pen.
void ThreeOperandsRenderer::step6OnBoardPaint(double) {}
void ThreeOperandsRenderer::step7PositionShiftableObjects() {}

void ThreeOperandsRenderer::step8SetAnswerValue(const std::vector<int>& result, bool showInRed,
                                                bool showInGreen) {
    TaskRow::drawReply(*mResult, result, showInRed, showInGreen);
}

void ThreeOperandsRenderer::step9SetFinalPositionAndShowAnswer() {
    // Taken from the equals sign's present place and width, so the answer starts where the packed
    // row ends: a sign at 210 that is 30 wide puts it at 240.
    mResult->setX(mEquals->x() + mEquals->width());
    mResult->setVisible(true);
}

void ThreeOperandsRenderer::step10HideIncorrectAnswer() {
    mResult->clear();
    mResult->setVisible(false);
}
