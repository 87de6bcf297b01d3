/*
 * Lays out a fraction task from left to right and shows it with an empty answer. The constructor
 * builds the row and hides it; for a task, the sign is drawn, step4PrepareConfiguredTaskForDisplay
 * fills and places the parts, and step5ShowTask makes them visible. The numbers come from the
 * manager, which must have drawn its round first.
 */
#include "games/thirdGrade/ThirdGradeFractionsRenderer.h"

#include "app/AppSettings.h"
#include "games/TaskRow.h"
#include "games/thirdGrade/ThirdGradeFractionsManager.h"
#include "platform/Bitmap.h"
#include "platform/SimpleButton.h"

ThirdGradeFractionsRenderer::ThirdGradeFractionsRenderer(ThirdGradeFractionsManager& taskManager,
                                                         platform::Sprite& gameView,
                                                         IFractionInputHost& input, IGameEngineHost& app)
    : FractionRenderer(taskManager, gameView, input, app), mNativeTaskManager(taskManager) {
    // Called here and not in the base constructor, where a virtual call would not reach this
    // class's override. The parts have to be set up before they can be hidden.
    step1Initialize();
    step2HideTask();
}

void ThirdGradeFractionsRenderer::step1Initialize() {
    initializeTwoFractionRow();
}

void ThirdGradeFractionsRenderer::step3SetOperatorSign(int sign) {
    TaskRow::drawSign(*mOperator, sign);
}

void ThirdGradeFractionsRenderer::step4PrepareConfiguredTaskForDisplay() {
    const ThirdGradeFractionsManager& m = mNativeTaskManager;
    TaskRow::drawSign(*mEquals, Operand::EQUALS);
    setRowPosition(AppSettings::USE_ROVE_ROZO ? 250 : 310, true);
    drawFraction(*mLFracLeftOperand, *mLFracTopOperand, *mLFracBottomOperand, m.mLOperandFraction);
    drawFraction(*mRFracLeftOperand, *mRFracTopOperand, *mRFracBottomOperand, m.mROperandFraction);
    const double top = TASK_POSITION_TOP, g = mGap;
    // Both operands and the answer use this one height, which keeps their bars in line.
    const double y = barY(*mLFracSeparator);

    // x moves along the row: after each part it grows by that part's width and the gap. From x =
    // 100, a bar 40 wide and a gap of 10 put the operator at 150.
    double x = TASK_POSITION_LEFT;
    const Sprites left{mLFracLeftOperand.get(), mLFracTopOperand.get(), mLFracSeparator.get(),
                       mLFracBottomOperand.get()};
    // The bar takes the width returned by the placement, and this must happen before x is advanced
    // by that width.
    mLFracSeparator->setWidth(placeFractionX(left, m.mLOperandFraction.mValueLeft, x));
    placeFractionY(left, y);
    x += mLFracSeparator->width() + g;
    TaskRow::place(*mOperator, x, top);
    x += mOperator->width() + g;

    const Sprites right{mRFracLeftOperand.get(), mRFracTopOperand.get(), mRFracSeparator.get(),
                        mRFracBottomOperand.get()};
    mRFracSeparator->setWidth(placeFractionX(right, m.mROperandFraction.mValueLeft, x));
    placeFractionY(right, y);
    x += mRFracSeparator->width() + g;
    TaskRow::place(*mEquals, x, top);
    x += mEquals->width() + g;

    Answer a;
    answer(a);
    // By now x is just past the equals sign and its gap, where the answer begins.
    layOutAnswerGap(a, x, y);
    parkAnswer(a, y);
}

void ThirdGradeFractionsRenderer::step5ShowTask() {
    const ThirdGradeFractionsManager& m = mNativeTaskManager;
    // A whole part of zero stays hidden, so the operand reads 3/4 and not 0 3/4.
    mLFracLeftOperand->setVisible(m.mLOperandFraction.mValueLeft != 0);
    mRFracLeftOperand->setVisible(m.mROperandFraction.mValueLeft != 0);
    for (const auto& o : std::initializer_list<std::shared_ptr<platform::DisplayObject>>{
             mLFracTopOperand, mLFracSeparator, mLFracBottomOperand, mOperator, mRFracTopOperand,
             mRFracSeparator, mRFracBottomOperand, mEquals, mResFracSeparator})
        o->setVisible(true);
    // The answer's bar is visible but its numbers are not, which leaves an empty fraction to fill
    // in.
    for (Operand* o : {mResFracLeftOperand.get(), mResFracTopOperand.get(), mResFracBottomOperand.get()})
        o->setVisible(false);
    offerInputButtons(mWithLeftInput);
}

// The pointers are borrowed from this renderer and its manager and own nothing. There is an answer
// fraction in every task, hence the constant true.
bool ThirdGradeFractionsRenderer::answer(Answer& out) const {
    out = {mResFracLeftOperand.get(), mResFracTopOperand.get(), mResFracBottomOperand.get(),
           mResFracSeparator.get(), &mNativeTaskManager.mResultFraction};
    return true;
}
