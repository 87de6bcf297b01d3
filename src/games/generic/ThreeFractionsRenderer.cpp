/*
 * Lays out and shows a row of two fraction operands and a result, with one of the three left open.
 * The manager's task type picks the open place, and every later step asks for that place first and
 * then looks up its sprites and its value. Step 4 draws the given fractions and positions the row
 * from left to right, step 5 makes it visible, and placeRest() moves what stands behind an open
 * operand. The fraction values are read from the manager whenever they are needed.
 */
#include "games/generic/ThreeFractionsRenderer.h"

#include "app/AppSettings.h"
#include "games/TaskRow.h"
#include "games/generic/ThreeFractionsManager.h"
#include "platform/Bitmap.h"
#include "platform/SimpleButton.h"

ThreeFractionsRenderer::ThreeFractionsRenderer(ThreeFractionsManager& taskManager, platform::Sprite& gameView,
                                               IFractionInputHost& input, IGameEngineHost& app)
    : FractionRenderer(taskManager, gameView, input, app), mNativeTaskManager(taskManager) {
    // A base constructor cannot reach this class's override of a virtual method, so the step is
    // called here, once the base parts are built.
    step1Initialize();
    step2HideTask();
}

void ThreeFractionsRenderer::step1Initialize() {
    initializeTwoFractionRow();
}

void ThreeFractionsRenderer::step3SetOperatorSign(int sign) {
    TaskRow::drawSign(*mOperator, sign);
}

FractionRenderer::Sprites ThreeFractionsRenderer::sprites(Place place) const {
    switch (place) {
    case LEFT_OPERAND:
        return {mLFracLeftOperand.get(), mLFracTopOperand.get(), mLFracSeparator.get(),
                mLFracBottomOperand.get()};
    case RIGHT_OPERAND:
        return {mRFracLeftOperand.get(), mRFracTopOperand.get(), mRFracSeparator.get(),
                mRFracBottomOperand.get()};
    default:
        return {mResFracLeftOperand.get(), mResFracTopOperand.get(), mResFracSeparator.get(),
                mResFracBottomOperand.get()};
    }
}

const Fraction& ThreeFractionsRenderer::fraction(Place place) const {
    const ThreeFractionsManager& m = mNativeTaskManager;
    return place == LEFT_OPERAND    ? m.mLOperandFraction
           : place == RIGHT_OPERAND ? m.mROperandFraction
                                    : m.mResultFraction;
}

// On false, place is left unwritten, so a caller must test the result before using it.
bool ThreeFractionsRenderer::missingPlace(Place& place) const {
    switch (mNativeTaskManager.mTaskType) {
    case ThreeFractionsManager::TASK_TYPE_RESULT:
        place = RESULT;
        return true;
    case ThreeFractionsManager::TASK_TYPE_RIGHT_OPERAND:
        place = RIGHT_OPERAND;
        return true;
    case ThreeFractionsManager::TASK_TYPE_LEFT_OPERAND:
        place = LEFT_OPERAND;
        return true;
    default:
        return false;
    }
}

bool ThreeFractionsRenderer::answer(Answer& out) const {
    Place place;
    if (!missingPlace(place))
        return false;
    const Sprites s = sprites(place);
    // The last field points at the manager's own fraction, so an Answer must not outlive the
    // manager.
    out = {s.left, s.top, s.bottom, s.bar, &fraction(place)};
    return true;
}

void ThreeFractionsRenderer::step4PrepareConfiguredTaskForDisplay() {
    TaskRow::drawSign(*mEquals, Operand::EQUALS);
    setRowPosition(AppSettings::USE_ROVE_ROZO ? 250 : 310, true);
    Place missing;
    if (!missingPlace(missing))
        return;
    for (Place p : {LEFT_OPERAND, RIGHT_OPERAND, RESULT}) {
        if (p != missing) {
            const Sprites s = sprites(p);
            drawFraction(*s.left, *s.top, *s.bottom, fraction(p));
        }
    }
    // Every fraction of the row has its bar on the middle of the glyph line.
    const double top = TASK_POSITION_TOP, g = mGap;
    const double y = barY(*mLFracSeparator);
    // x is the left edge of the next item. Each call below moves it on by the item's width plus
    // the gap, so the calls must run in reading order: a bar 60 wide at 100 with a gap of 10 puts
    // the next item at 170.
    double x = TASK_POSITION_LEFT;
    auto layOut = [&](Place p) {
        const Sprites s = sprites(p);
        if (p == missing) {
            Answer a;
            answer(a);
            layOutAnswerGap(a, x, y);
            x = a.bar->x() + a.bar->width() + g;
        } else {
            s.bar->setWidth(placeFractionX(s, fraction(p).mValueLeft, x));
            placeFractionY(s, y);
            x += s.bar->width() + g;
        }
    };
    auto sign = [&](Operand& o) {
        TaskRow::place(o, x, top);
        x += o.width() + g;
    };
    layOut(LEFT_OPERAND);
    sign(*mOperator);
    layOut(RIGHT_OPERAND);
    sign(*mEquals);
    layOut(RESULT);

    Answer a;
    answer(a);
    parkAnswer(a, y);
}

void ThreeFractionsRenderer::step5ShowTask() {
    Place missing;
    if (missingPlace(missing)) {
        for (Place p : {LEFT_OPERAND, RIGHT_OPERAND, RESULT}) {
            const Sprites s = sprites(p);
            if (p == missing) {
                for (Operand* o : {s.left, s.top, s.bottom})
                    o->setVisible(false);
            } else {
                // A whole part of 0 is not shown: 0 and 3/4 reads as 3/4.
                s.left->setVisible(fraction(p).mValueLeft != 0);
                s.top->setVisible(true);
                s.bottom->setVisible(true);
            }
            s.bar->setVisible(true);
        }
        mOperator->setVisible(true);
        mEquals->setVisible(true);
    }
    offerInputButtons(mWithLeftInput);
}

// With the result open nothing follows the gap, so there is nothing to move. With the right
// operand open only the equals sign and the result move.
void ThreeFractionsRenderer::placeRest(double barX, double barWidth) {
    Place missing;
    if (!missingPlace(missing) || missing == RESULT)
        return;
    const double b = mFracInputButtonSize, g = mGap;
    const Sprites m = sprites(missing);
    double n = barX + barWidth + g;
    // The sign after the missing operand never lies under a button standing right of an entered part.
    if (!mNativeTaskManager.mCurrentTaskCompleted) {
        // With the bar ending at 150 and a gap of 10, n starts at 160. A visible part ending at
        // 140 with a button 30 wide reaches 170, so n becomes 180. Once the task is completed the
        // buttons no longer count and the row follows the bar alone.
        for (Operand* part : {m.top, m.bottom}) {
            if (part->visible()) {
                const double end = part->x() + part->width() + b;
                if (end > n)
                    n = end + g;
            }
        }
    }
    auto replace = [&](Place p, double& x) {
        const double s = placeFractionX(sprites(p), fraction(p).mValueLeft, x);
        x += s + g;
    };
    double x = n;
    if (missing == LEFT_OPERAND) {
        mOperator->setX(x);
        x += mOperator->width() + g;
        replace(RIGHT_OPERAND, x);
    }
    mEquals->setX(x);
    x += mEquals->width() + g;
    replace(RESULT, x);
}
