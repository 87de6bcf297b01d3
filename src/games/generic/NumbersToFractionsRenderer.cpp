/*
 * Lays out a decimal, an equals sign and room for the answer fraction. Step 4 places them from
 * left to right, each start depending on the width before it, and hands the rest of the row to the
 * shared fraction layout. Step 5 then shows the task with the answer parts hidden.
 */
#include "games/generic/NumbersToFractionsRenderer.h"

#include "app/AppSettings.h"
#include "games/TaskRow.h"
#include "games/generic/NumbersToFractionsManager.h"
#include "platform/Bitmap.h"

NumbersToFractionsRenderer::NumbersToFractionsRenderer(NumbersToFractionsManager& taskManager,
                                                       platform::Sprite& gameView, IFractionInputHost& input,
                                                       IGameEngineHost& app)
    : FractionRenderer(taskManager, gameView, input, app), mNativeTaskManager(taskManager) {
    step1Initialize();
    step2HideTask();
}

void NumbersToFractionsRenderer::step1Initialize() {
    // Addresses are used so that the members receive the new operands.
    for (auto* o : {&mLeftOperand, &mEquals, &mResFracLeftOperand, &mResFracTopOperand})
        *o = std::make_shared<Operand>(mApp);
    mResFracSeparator = newBar();
    mResFracBottomOperand = std::make_shared<Operand>(mApp);
    TaskRow::drawSign(*mEquals, Operand::EQUALS);
    addRow({mLeftOperand, mEquals, mResFracLeftOperand, mResFracTopOperand, mResFracSeparator,
            mResFracBottomOperand});
}

void NumbersToFractionsRenderer::step4PrepareConfiguredTaskForDisplay() {
    TaskRow::drawSign(*mEquals, Operand::EQUALS);
    setRowPosition(AppSettings::USE_ROVE_ROZO ? 250 : 310, true);
    // The number is drawn before its width is used for the equals sign.
    mLeftOperand->setFloatValue(mNativeTaskManager.mNumOperand, false, false, false, false);
    const double top = TASK_POSITION_TOP, g = mGap;
    TaskRow::place(*mLeftOperand, TASK_POSITION_LEFT, top);
    double x = TASK_POSITION_LEFT + mLeftOperand->width() + g;
    TaskRow::place(*mEquals, x, top);
    // From here x is the left edge of the answer.
    x += mEquals->width() + g;

    Answer a;
    // Must come before the two layout calls, which get their sprites and the expected fraction
    // from a.
    answer(a);
    // The bar on the middle of the number's band.
    const double y = barY(*mResFracSeparator);
    layOutAnswerGap(a, x, y);
    parkAnswer(a, y);
}

void NumbersToFractionsRenderer::step5ShowTask() {
    mLeftOperand->setVisible(true);
    mEquals->setVisible(true);
    for (Operand* o : {mResFracLeftOperand.get(), mResFracTopOperand.get(), mResFracBottomOperand.get()})
        o->setVisible(false);
    // The empty bar marks where the fraction is to be written.
    mResFracSeparator->setVisible(true);
    // Uses the flag the manager set while drawing the round.
    offerInputButtons(mWithLeftInput);
}

bool NumbersToFractionsRenderer::answer(Answer& out) const {
    // The pointers do not own anything; they hold only while this renderer and its manager live.
    out = {mResFracLeftOperand.get(), mResFracTopOperand.get(), mResFracBottomOperand.get(),
           mResFracSeparator.get(), &mNativeTaskManager.mResultFraction};
    return true;
}
