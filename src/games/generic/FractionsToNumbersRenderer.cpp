/*
 * Lays out a fraction, an equals sign and the written decimal in one row. The constructor creates
 * the sprites and hides them; step 4 then fills and places them from the manager's current
 * fraction, and step 5 reveals them. Step 8 draws the reply, step 9 puts it behind the equals
 * sign, and step 10 takes a wrong one away. Step 4 needs a drawn task, and step 9 needs the equals
 * sign that step 4 placed.
 */
#include "games/generic/FractionsToNumbersRenderer.h"

#include "app/AppSettings.h"
#include "games/TaskRow.h"
#include "games/generic/FractionsToNumbersManager.h"
#include "platform/Bitmap.h"
#include "platform/Sprite.h"
#include "utils/AssetFactory.h"

FractionsToNumbersRenderer::FractionsToNumbersRenderer(FractionsToNumbersManager& taskManager,
                                                       platform::Sprite& gameView, IGameEngineHost& app)
    : mNativeTaskManager(taskManager), mApp(app), mGameView(gameView) {
    // Step 1 has to run first, because step 2 dereferences the sprites it creates. Called from a
    // constructor, both resolve to this class's versions even if a subclass overrides them.
    step1Initialize();
    step2HideTask();
}

void FractionsToNumbersRenderer::step1Initialize() {
    mLFracLeftOperand = std::make_shared<Operand>(mApp);
    mLFracTopOperand = std::make_shared<Operand>(mApp);
    mLFracSeparator = Operand::newImage(AssetFactory::ImgFractionSeparator);
    mLFracBottomOperand = std::make_shared<Operand>(mApp);
    mEquals = std::make_shared<Operand>(mApp);
    mResult = std::make_shared<Operand>(mApp);
    TaskRow::drawSign(*mEquals, Operand::EQUALS);
    // Each directly above the game screen's bottom child, so the last inserted lies lowest.
    mGameView.addChildAt(mLFracLeftOperand, 1);
    mGameView.addChildAt(mLFracTopOperand, 1);
    mGameView.addChildAt(mLFracSeparator, 1);
    mGameView.addChildAt(mLFracBottomOperand, 1);
    mGameView.addChildAt(mEquals, 1);
    mGameView.addChildAt(mResult, 1);
}

void FractionsToNumbersRenderer::step2HideTask() {
    mLFracLeftOperand->setVisible(false);
    mLFracTopOperand->setVisible(false);
    mLFracSeparator->setVisible(false);
    mLFracBottomOperand->setVisible(false);
    mEquals->setVisible(false);
    mResult->setVisible(false);
}

// No operator is shown.
void FractionsToNumbersRenderer::step3SetOperatorSign(int) {}

void FractionsToNumbersRenderer::step4PrepareConfiguredTaskForDisplay() {
    TaskRow::drawSign(*mEquals, Operand::EQUALS);
    TASK_POSITION_LEFT = 50;
    TASK_POSITION_TOP = 230;
    const Fraction& fraction = mNativeTaskManager.mLOperandFraction;
    // Whole numbers, cut toward zero.
    mLFracLeftOperand->setIntegerValue(TaskManagerBase::toInt(fraction.mValueLeft), false, false, -1, 0,
                                       false, false);
    mLFracTopOperand->setIntegerValue(TaskManagerBase::toInt(fraction.mValueTop), false, false, -1, 0, false,
                                      false);
    mLFracBottomOperand->setIntegerValue(TaskManagerBase::toInt(fraction.mValueBottom), false, false, -1, 0,
                                         false, false);

    // Start from the default for each task. Scaling the previous value would shrink the row again
    // and again: at scale 0.5, 131 would become 65.5, then 32.75.
    mOperandHeight = mOperandHeightDefault;
    if (AppSettings::REDUCED_RENDERING_SCALE != 1)
        mOperandHeight *= AppSettings::REDUCED_RENDERING_SCALE;

    // The widths are read only now because they depend on the numbers drawn above. The bar takes
    // the wider one, and the narrower number is centred on it further down.
    double barWidth = mLFracTopOperand->width();
    if (mLFracBottomOperand->width() > barWidth)
        barWidth = mLFracBottomOperand->width();
    mLFracSeparator->setWidth(barWidth);

    // Left edge of the bar. A whole part 80 wide moves it from 50 to 130; without a whole part it
    // stays at 50.
    double x0 = TASK_POSITION_LEFT;
    // A whole part of 0 keeps its old place; step 5 hides it.
    if (fraction.mValueLeft != 0) {
        TaskRow::place(*mLFracLeftOperand, TASK_POSITION_LEFT, TASK_POSITION_TOP);
        x0 = TASK_POSITION_LEFT + mLFracLeftOperand->width();
    }
    const double barHeight = mLFracSeparator->height();
    // The bar sits on the middle of the row. With height 131 and a bar 11 high, barY is 230 + 60 =
    // 290, the numerator starts at 159 and the denominator at 301.
    const double barY = TASK_POSITION_TOP + (mOperandHeight - barHeight) * 0.5;
    mLFracSeparator->setX(x0);
    mLFracSeparator->setY(barY);
    TaskRow::place(*mLFracTopOperand, x0 + (barWidth - mLFracTopOperand->width()) * 0.5,
                   barY - mOperandHeight);
    TaskRow::place(*mLFracBottomOperand, x0 + (barWidth - mLFracBottomOperand->width()) * 0.5,
                   barY + barHeight);
    TaskRow::place(*mEquals, x0 + barWidth + mGap, TASK_POSITION_TOP);
    TaskRow::parkAnswer(*mResult, TASK_POSITION_TOP);
}

void FractionsToNumbersRenderer::step5ShowTask() {
    // The sprite holds a drawn 0 when there is no whole part, so it must stay hidden here.
    mLFracLeftOperand->setVisible(mNativeTaskManager.mLOperandFraction.mValueLeft != 0);
    mLFracTopOperand->setVisible(true);
    mLFracSeparator->setVisible(true);
    mLFracBottomOperand->setVisible(true);
    mEquals->setVisible(true);
    mResult->setVisible(true);
}

void FractionsToNumbersRenderer::step6OnBoardPaint(double) {}
void FractionsToNumbersRenderer::step7PositionShiftableObjects() {}

void FractionsToNumbersRenderer::step8SetAnswerValue(const std::vector<int>& result, bool showInRed,
                                                     bool showInGreen) {
    TaskRow::drawReply(*mResult, result, showInRed, showInGreen);
}

void FractionsToNumbersRenderer::step9SetFinalPositionAndShowAnswer() {
    // The x is set here and not in step 4, which gives the answer only its height on the screen.
    // No gap is added; mGap applies only before the equals sign.
    mResult->setX(mEquals->x() + mEquals->width());
    mResult->setVisible(true);
}

void FractionsToNumbersRenderer::step10HideIncorrectAnswer() {
    mResult->clear();
    // Step 9 makes the sprite visible again for the next reply.
    mResult->setVisible(false);
}
