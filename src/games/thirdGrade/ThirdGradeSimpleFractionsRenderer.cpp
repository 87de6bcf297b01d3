/*
 * Lays out a given fraction, an equals sign and an answer fraction that is typed in two parts. The
 * board open in the input host decides which part a typed value or a removal applies to. Typed
 * values go into the manager's fields with an entered flag, and once both are in and match the
 * lowest terms the input is processed at once. step4 places the row for a new task, step5 sets
 * what is visible, and step9 centres the answer again after a change, because its widths depend on
 * which parts show.
 */
#include "games/thirdGrade/ThirdGradeSimpleFractionsRenderer.h"

#include "app/AppSettings.h"
#include "games/TaskRow.h"
#include "games/thirdGrade/ThirdGradeSimpleFractionsManager.h"
#include "platform/Bitmap.h"
#include "platform/SimpleButton.h"

using H = IFractionInputHost;

ThirdGradeSimpleFractionsRenderer::ThirdGradeSimpleFractionsRenderer(
    ThirdGradeSimpleFractionsManager& taskManager, platform::Sprite& gameView, IFractionInputHost& input,
    IGameEngineHost& app)
    : FractionRenderer(taskManager, gameView, input, app), mNativeTaskManager(taskManager) {
    mWithLeftInput = false;
    // Called from the constructor, the virtual step1Initialize runs this class's version, and as
    // the class is final there can be no later one. It creates the operands and bars that the
    // other steps use without a null check.
    step1Initialize();
    step2HideTask();
}

void ThirdGradeSimpleFractionsRenderer::step1Initialize() {
    mLFracTopOperand = std::make_shared<Operand>(mApp);
    mLFracSeparator = newBar();
    mLFracBottomOperand = std::make_shared<Operand>(mApp);
    mEquals = std::make_shared<Operand>(mApp);
    mRFracTopOperand = std::make_shared<Operand>(mApp);
    mRFracSeparator = newBar();
    mRFracBottomOperand = std::make_shared<Operand>(mApp);
    TaskRow::drawSign(*mEquals, Operand::EQUALS);
    addRow({mLFracTopOperand, mLFracSeparator, mLFracBottomOperand, mEquals, mRFracTopOperand,
            mRFracSeparator, mRFracBottomOperand});
}

void ThirdGradeSimpleFractionsRenderer::step4PrepareConfiguredTaskForDisplay() {
    const ThirdGradeSimpleFractionsManager& m = mNativeTaskManager;
    TaskRow::drawSign(*mEquals, Operand::EQUALS);
    // The glyph line keeps its height whatever the mode's scale.
    setRowPosition(AppSettings::USE_ROVE_ROZO ? 290 : 350, false);
    const double left = TASK_POSITION_LEFT, top = TASK_POSITION_TOP, g = mGap;
    const double b = mFracInputButtonSize, h = mOperandHeight;
    // Both parts get their digits before a width is read, since the bar's width and the centring
    // below follow from them.
    for (auto [o, v] : {std::pair{mLFracTopOperand.get(), m.mLeftFraction.mValueTop},
                        std::pair{mLFracBottomOperand.get(), m.mLeftFraction.mValueBottom}})
        o->setIntegerValue(FractionTaskManagerBase::toInt(v), false, false, -1, 0, false, false);

    // The bar is as wide as the wider part and the narrower part is centred on it: with widths 20
    // and 40 the bar is 40 wide and the narrower part starts 10 in from the left.
    double s = mLFracTopOperand->width();
    if (mLFracBottomOperand->width() > s)
        s = mLFracBottomOperand->width();
    mLFracSeparator->setWidth(s);
    // The bar's top edge on the row's top.
    mLFracSeparator->setX(left);
    mLFracSeparator->setY(top);
    mLFracTopOperand->setX(left + (s - mLFracTopOperand->width()) * 0.5);
    mLFracBottomOperand->setX(left + (s - mLFracBottomOperand->width()) * 0.5);
    mLFracTopOperand->setY(top - mLFracTopOperand->height());
    mLFracBottomOperand->setY(top + mLFracSeparator->height());

    const double x = left + s + g;
    mEquals->setX(x);
    // Puts the sign's middle on the bar's middle: a sign 30 high beside a bar 4 high starts 13
    // above the row's top.
    mEquals->setY(top - (mEquals->height() - mLFracSeparator->height()) * 0.5);

    mRFracSeparator->setWidth(mDefaultSeparatorWidth);
    mRFracSeparator->setX(x + mEquals->width() + g);
    mRFracSeparator->setY(top);
    // Each button is centred vertically in a space one operand high. With h = 60 and b = 40, the
    // upper button spans from 50 to 10 above the bar, and the lower one starts 10 below it.
    mInput.mBtnFracInputTop->setX(mRFracSeparator->x());
    mInput.mBtnFracInputTop->setY(top - b - (h - b) * 0.5);
    mInput.mBtnFracInputBottom->setX(mRFracSeparator->x());
    mInput.mBtnFracInputBottom->setY(top + mRFracSeparator->height() + (h - b) * 0.5);

    mRFracTopOperand->clear();
    mRFracBottomOperand->clear();
    // The answer parts share the given fraction's heights; their x is left to step9, which works
    // it out from the widths.
    mRFracTopOperand->setY(mLFracTopOperand->y());
    mRFracBottomOperand->setY(mLFracBottomOperand->y());
}

void ThirdGradeSimpleFractionsRenderer::step5ShowTask() {
    for (const auto& o : std::initializer_list<std::shared_ptr<platform::DisplayObject>>{
             mLFracTopOperand, mLFracSeparator, mLFracBottomOperand, mEquals, mRFracSeparator})
        o->setVisible(true);
    // The answer parts stay hidden until they hold something; until then step9 counts the button's
    // size in place of their width.
    mRFracTopOperand->setVisible(false);
    mRFracBottomOperand->setVisible(false);
    offerInputButtons(false);
}

Operand* ThirdGradeSimpleFractionsRenderer::openPart() const {
    switch (mInput.mCurrentFracBoard) {
    case H::FRAC_BOARD_TOP:
        return mRFracTopOperand.get();
    case H::FRAC_BOARD_BOTTOM:
        return mRFracBottomOperand.get();
    default:
        return nullptr;
    }
}

void ThirdGradeSimpleFractionsRenderer::step8SetAnswerValue(const std::vector<int>& result, bool showInRed,
                                                            bool showInGreen) {
    Operand* sprite = openPart();
    // Without an open part or a typed symbol the stored answer and the picture stay as they are.
    if (!sprite || holdsNoSymbol(result))
        return;
    ThirdGradeSimpleFractionsManager& m = mNativeTaskManager;
    const bool top = mInput.mCurrentFracBoard == H::FRAC_BOARD_TOP;
    // A reference to the open part's flag in the manager, so both branches below change the
    // manager itself.
    bool& entered = top ? m.mCurrentAnswerTopEntered : m.mCurrentAnswerBottomEntered;
    if (notRecognised(result)) {
        // Input that was not recognised takes the part's entry back, so an older value cannot
        // complete the answer; it is still drawn below.
        entered = false;
    } else {
        (top ? m.mCurrentAnswerTop : m.mCurrentAnswerBottom) = m.converResultToNumber(result);
        entered = true;
    }
    // A right answer completes itself, without a separate confirmation. For 4/8, typing 1 above
    // and then 2 below gets here at the 2, while 2 and 4 do not, as they are not the lowest terms.
    // The early return skips drawing the reply.
    if (m.mCurrentAnswerTopEntered && m.mCurrentAnswerBottomEntered &&
        m.mRightFraction.compareExact(m.mCurrentAnswerTop, m.mCurrentAnswerBottom, 0)) {
        mRFracTopOperand->setVisible(true);
        mRFracBottomOperand->setVisible(true);
        mInput.processFractionInput();
        mInput.mBtnFracInputTop->setVisible(false);
        mInput.mBtnFracInputBottom->setVisible(false);
        return;
    }
    TaskRow::drawReply(*sprite, result, showInRed, showInGreen);
    step9SetFinalPositionAndShowAnswer();
}

void ThirdGradeSimpleFractionsRenderer::step9SetFinalPositionAndShowAnswer() {
    // The open part shows as soon as it is not clear; the other part keeps the visibility it had.
    if (Operand* open = openPart(); open && !open->mClear)
        open->setVisible(true);
    const double b = mFracInputButtonSize;
    const double wt = mRFracTopOperand->visible() ? mRFracTopOperand->width() : b;
    const double wb = mRFracBottomOperand->visible() ? mRFracBottomOperand->width() : b;
    // The bar never gets narrower than its default width. With a default of 50 and parts 30 and 70
    // wide it becomes 70, and the narrower part starts 20 in.
    double s = mDefaultSeparatorWidth;
    if (wt > s)
        s = wt;
    if (wb > s)
        s = wb;
    mRFracSeparator->setWidth(s);
    // The bar's x stays as step4 set it, so a wider answer grows to the right and the equals sign
    // need not move.
    const double x = mRFracSeparator->x();
    mRFracTopOperand->setX(x + (s - wt) * 0.5);
    mRFracBottomOperand->setX(x + (s - wb) * 0.5);
    // Right of the part's digits, or where a clear part begins.
    if (mInput.mBtnFracInputTop->visible())
        mInput.mBtnFracInputTop->setX(mRFracTopOperand->x() + mRFracTopOperand->width());
    if (mInput.mBtnFracInputBottom->visible())
        mInput.mBtnFracInputBottom->setX(mRFracBottomOperand->x() + mRFracBottomOperand->width());
}

void ThirdGradeSimpleFractionsRenderer::step10HideIncorrectAnswer() {
    // Only the open part is emptied. Its value stays in the manager, but with the flag cleared it
    // no longer counts as entered.
    if (Operand* sprite = openPart()) {
        sprite->clear();
        sprite->setVisible(false);
        ThirdGradeSimpleFractionsManager& m = mNativeTaskManager;
        (mInput.mCurrentFracBoard == H::FRAC_BOARD_TOP ? m.mCurrentAnswerTopEntered
                                                       : m.mCurrentAnswerBottomEntered) = false;
    }
    step9SetFinalPositionAndShowAnswer();
}

bool ThirdGradeSimpleFractionsRenderer::answer(Answer& out) const {
    // These pointers are borrowed: the operands and the bar belong to this object, the fraction to
    // the manager, so they hold only while both live.
    out = {nullptr, mRFracTopOperand.get(), mRFracBottomOperand.get(), mRFracSeparator.get(),
           &mNativeTaskManager.mRightFraction};
    return true;
}
