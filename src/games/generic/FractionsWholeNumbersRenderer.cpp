/*
 * Lays out a fraction, an operator and a whole number in either order, then an equals sign and
 * room for the answer fraction. Step 4 works from left to right with one running x, so each width
 * must be final before the next item is placed. The manager supplies the numbers, the order and,
 * through step 3, the operator sign. Step 5 shows the task with the answer parts still hidden and
 * offers the input buttons.
 */
#include "games/generic/FractionsWholeNumbersRenderer.h"

#include "app/AppSettings.h"
#include "games/TaskRow.h"
#include "games/generic/FractionsWholeNumbersManager.h"
#include "platform/Bitmap.h"

FractionsWholeNumbersRenderer::FractionsWholeNumbersRenderer(FractionsWholeNumbersManager& taskManager,
                                                             platform::Sprite& gameView,
                                                             IFractionInputHost& input, IGameEngineHost& app)
    : FractionRenderer(taskManager, gameView, input, app), mNativeTaskManager(taskManager) {
    // Step 1 creates the sprites that step 2 hides. The base constructor could not reach this
    // class's step 1, since virtual calls made there stop at the base.
    step1Initialize();
    step2HideTask();
}

void FractionsWholeNumbersRenderer::step1Initialize() {
    // The loop takes addresses so that the members themselves are assigned; looping over copies
    // would leave them null.
    for (auto* o : {&mLFracLeftOperand, &mLFracTopOperand})
        *o = std::make_shared<Operand>(mApp);
    mLFracSeparator = newBar();
    for (auto* o :
         {&mLFracBottomOperand, &mOperator, &mOperand2, &mEquals, &mResFracLeftOperand, &mResFracTopOperand})
        *o = std::make_shared<Operand>(mApp);
    mResFracSeparator = newBar();
    mResFracBottomOperand = std::make_shared<Operand>(mApp);
    TaskRow::drawSign(*mEquals, Operand::EQUALS);
    // All pointers must be set by now, since the list copies them as they are.
    addRow({mLFracLeftOperand, mLFracTopOperand, mLFracSeparator, mLFracBottomOperand, mOperator, mOperand2,
            mEquals, mResFracLeftOperand, mResFracTopOperand, mResFracSeparator, mResFracBottomOperand});
}

void FractionsWholeNumbersRenderer::step3SetOperatorSign(int sign) {
    // Drawn while the manager draws its round, so the sign has its width when step 4 measures it.
    TaskRow::drawSign(*mOperator, sign);
}

void FractionsWholeNumbersRenderer::step4PrepareConfiguredTaskForDisplay() {
    const FractionsWholeNumbersManager& m = mNativeTaskManager;
    TaskRow::drawSign(*mEquals, Operand::EQUALS);
    setRowPosition(AppSettings::USE_ROVE_ROZO ? 250 : 310, true);
    drawFraction(*mLFracLeftOperand, *mLFracTopOperand, *mLFracBottomOperand, m.mLOperandFraction);
    mOperand2->setFloatValue(m.mNumOperand2, false, false, false, false);
    const double top = TASK_POSITION_TOP, g = mGap;
    const double y = barY(*mLFracSeparator);

    // Left edge of the next item.
    double x = TASK_POSITION_LEFT;
    // Moves x past both items. With a gap of 10 and widths of 80 and 60, an x of 50 puts them at
    // 50 and 140 and leaves x at 210.
    auto operatorAndWholeNumber = [&](Operand& first, Operand& second) {
        TaskRow::place(first, x, top);
        x += first.width() + g;
        TaskRow::place(second, x, top);
        x += second.width() + g;
    };
    if (m.mSwapOperatorsOrder)
        operatorAndWholeNumber(*mOperand2, *mOperator);
    const Sprites fraction{mLFracLeftOperand.get(), mLFracTopOperand.get(), mLFracSeparator.get(),
                           mLFracBottomOperand.get()};
    // The bar needs its new width before x moves on, because the next advance reads that width
    // back from the bar.
    mLFracSeparator->setWidth(placeFractionX(fraction, m.mLOperandFraction.mValueLeft, x));
    placeFractionY(fraction, y);
    x += mLFracSeparator->width() + g;
    if (!m.mSwapOperatorsOrder)
        operatorAndWholeNumber(*mOperator, *mOperand2);
    TaskRow::place(*mEquals, x, top);
    x += mEquals->width() + g;

    Answer a;
    // Fills a with the sprites and the current result; the two layout calls below work from it.
    answer(a);
    layOutAnswerGap(a, x, y);
    parkAnswer(a, y);
}

void FractionsWholeNumbersRenderer::step5ShowTask() {
    mLFracLeftOperand->setVisible(mNativeTaskManager.mLOperandFraction.mValueLeft != 0);
    for (const auto& o : std::initializer_list<std::shared_ptr<platform::DisplayObject>>{
             mLFracTopOperand, mLFracSeparator, mLFracBottomOperand, mOperator, mOperand2, mEquals,
             mResFracSeparator})
        o->setVisible(true);
    // Of the answer only the bar shows at first.
    for (Operand* o : {mResFracLeftOperand.get(), mResFracTopOperand.get(), mResFracBottomOperand.get()})
        o->setVisible(false);
    offerInputButtons(mWithLeftInput);
}

bool FractionsWholeNumbersRenderer::answer(Answer& out) const {
    // Plain pointers into this renderer and its manager, which keep ownership. The result is a
    // member redrawn in place, so the pointer follows each new task.
    out = {mResFracLeftOperand.get(), mResFracTopOperand.get(), mResFracBottomOperand.get(),
           mResFracSeparator.get(), &mNativeTaskManager.mResultFraction};
    return true;
}
