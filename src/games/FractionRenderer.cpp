/*
 * Shared machinery for rows with fractions whose answer is written in up to three parts: top,
 * bottom and whole. The input host says which part's board is open, the task manager keeps each
 * part's value with its entered and error flags, and the virtual answer() names the sprites and
 * the target. Each reply is recorded first, then compared with the target as far as the entered
 * parts form a number. A match ends the input through complete(); otherwise the reply is drawn and
 * step 9 lays the answer out again around the buttons still showing.
 */
#include "games/FractionRenderer.h"

#include "app/AppSettings.h"
#include "games/FractionTaskManagerBase.h"
#include "games/TaskRow.h"
#include "platform/Bitmap.h"
#include "platform/SimpleButton.h"
#include "platform/Sprite.h"
#include "utils/AssetFactory.h"
#include "utils/Fraction.h"
#include "workers/RecognitionMessages.h"

#include <cstddef>

using H = IFractionInputHost;

// Keeps references only, so all four objects must outlive the renderer. The sprites are made
// later, by a call such as initializeTwoFractionRow.
FractionRenderer::FractionRenderer(FractionTaskManagerBase& parts, platform::Sprite& gameView,
                                   IFractionInputHost& input, IGameEngineHost& app)
    : mApp(app), mGameView(gameView), mInput(input), mParts(parts) {}

// The size is tested first, so a reply too short to hold a digit counts as empty and is not read
// past its end.
bool FractionRenderer::holdsNoSymbol(const std::vector<int>& result) {
    return result.size() <= REPLY_FIRST_DIGIT || result[REPLY_FIRST_DIGIT] == REPLY_NONE;
}

// One unreadable mark anywhere from the status to the last digit rejects the whole number.
bool FractionRenderer::notRecognised(const std::vector<int>& result) {
    for (std::size_t i = REPLY_STATUS; i <= REPLY_LAST_DIGIT && i < result.size(); ++i) {
        if (result[i] == REPLY_NOT_RECOGNISED)
            return true;
    }
    return false;
}

std::shared_ptr<platform::Bitmap> FractionRenderer::newBar() {
    return Operand::newImage(AssetFactory::ImgFractionSeparator);
}

void FractionRenderer::initializeTwoFractionRow() {
    for (auto* o : {&mLFracLeftOperand, &mLFracTopOperand})
        *o = std::make_shared<Operand>(mApp);
    mLFracSeparator = newBar();
    for (auto* o : {&mLFracBottomOperand, &mOperator, &mRFracLeftOperand, &mRFracTopOperand})
        *o = std::make_shared<Operand>(mApp);
    mRFracSeparator = newBar();
    for (auto* o : {&mRFracBottomOperand, &mEquals, &mResFracLeftOperand, &mResFracTopOperand})
        *o = std::make_shared<Operand>(mApp);
    mResFracSeparator = newBar();
    mResFracBottomOperand = std::make_shared<Operand>(mApp);
    TaskRow::drawSign(*mEquals, Operand::EQUALS);
    addRow({mLFracLeftOperand, mLFracTopOperand, mLFracSeparator, mLFracBottomOperand, mOperator,
            mRFracLeftOperand, mRFracTopOperand, mRFracSeparator, mRFracBottomOperand, mEquals,
            mResFracLeftOperand, mResFracTopOperand, mResFracSeparator, mResFracBottomOperand});
}

void FractionRenderer::addRow(std::initializer_list<std::shared_ptr<platform::DisplayObject>> objects) {
    for (const auto& o : objects) {
        mRow.push_back(o);
        // Each object goes in at index 1 and pushes the earlier ones up, so a later object lies
        // beneath them, but still above the view's first child.
        mGameView.addChildAt(o, 1);
    }
}

void FractionRenderer::step2HideTask() {
    for (const auto& o : mRow)
        o->setVisible(false);
}

void FractionRenderer::setRowPosition(double top, bool scaled) {
    TASK_POSITION_LEFT = 50;
    TASK_POSITION_TOP = top;
    // Starts again from the default height, or the scale would build up from task to task: 0.8
    // applied twice would give 0.64.
    mOperandHeight = mOperandHeightDefault;
    if (scaled && AppSettings::REDUCED_RENDERING_SCALE != 1)
        mOperandHeight = mOperandHeight * AppSettings::REDUCED_RENDERING_SCALE;
}

void FractionRenderer::drawFraction(Operand& left, Operand& top, Operand& bottom, const Fraction& f) {
    auto draw = [](Operand& o, double v) {
        o.setIntegerValue(FractionTaskManagerBase::toInt(v), false, false, -1, 0, false, false);
    };
    draw(left, f.mValueLeft);
    draw(top, f.mValueTop);
    draw(bottom, f.mValueBottom);
}

// Moves x past the whole part but not past the fraction; the width returned lets the caller do
// that. With x = 50, a whole part 40 wide, a top 30 and a bottom 60, x becomes 90, bar and bottom
// start at 90, the top at 105, and 60 is returned. A whole part of 0 takes no room and its sprite
// is not moved.
double FractionRenderer::placeFractionX(const Sprites& f, double whole, double& x) {
    double s = f.top->width();
    if (f.bottom->width() > s)
        s = f.bottom->width();
    if (whole != 0) {
        f.left->setX(x);
        x += f.left->width();
    }
    f.bar->setX(x);
    f.top->setX(x + (s - f.top->width()) * 0.5);
    f.bottom->setX(x + (s - f.bottom->width()) * 0.5);
    return s;
}

// Centres the bar on the height of a full-size operand: top 300, height 100 and a bar 10 high give
// 345. placeFractionY then puts the numerator at 245 and the denominator at 355.
double FractionRenderer::barY(const platform::Bitmap& bar) const {
    return TASK_POSITION_TOP + (mOperandHeight - bar.height()) * 0.5;
}

void FractionRenderer::placeFractionY(const Sprites& f, double y) const {
    f.left->setY(TASK_POSITION_TOP);
    f.bar->setY(y);
    f.top->setY(y - mOperandHeight);
    f.bottom->setY(y + f.bar->height());
}

double FractionRenderer::layOutAnswerGap(const Answer& a, double x, double y) {
    const double b = mFracInputButtonSize, g = mGap, h = mOperandHeight;
    a.bar->setWidth(mDefaultSeparatorWidth);
    // Placed even when the answer takes no whole part, because step 9 reads the start of the
    // answer from this button.
    mInput.mBtnFracInputLeft->setX(x);
    mInput.mBtnFracInputLeft->setY(TASK_POSITION_TOP + (h - b) * 0.5);
    if (mWithLeftInput)
        x += b + g;
    a.bar->setX(x);
    a.bar->setY(y);
    mInput.mBtnFracInputTop->setX(x);
    mInput.mBtnFracInputBottom->setX(x);
    // Centring a button on its number leaves (h - b) / 2 between it and the bar. Where that is no
    // more than half of g, the button keeps mHalfGap from the bar instead. With h = 100, b = 60
    // and g = 20 the upper button runs from y - 80 to y - 20, the middle of the number's height.
    if (b < h - g) {
        mInput.mBtnFracInputTop->setY(y - b - (h - b) * 0.5);
        mInput.mBtnFracInputBottom->setY(y + a.bar->height() + (h - b) * 0.5);
    } else {
        mInput.mBtnFracInputTop->setY(y - b - mHalfGap);
        mInput.mBtnFracInputBottom->setY(y + a.bar->height() + mHalfGap);
    }
    return x;
}

// Sets heights only; the x of a part follows in step 9, when its width is known.
void FractionRenderer::parkAnswer(const Answer& a, double y) const {
    for (Operand* o : {a.left, a.top, a.bottom})
        o->clear();
    a.left->setY(TASK_POSITION_TOP);
    a.top->setY(y - mOperandHeight);
    a.bottom->setY(y + a.bar->height());
}

void FractionRenderer::offerInputButtons(bool withLeft) {
    // In the first case nothing turns visible here: the wish is only noted in the input host's
    // flags. Without withLeft the left button and its flag stay as they are, neither shown nor
    // hidden.
    if (mInput.mDontEnableFracInputButtonsOnStep5) {
        mInput.mShowFracInputTopOnEnableAnswerInput = true;
        mInput.mShowFracInputBottomOnEnableAnswerInput = true;
        if (withLeft)
            mInput.mShowFracInputLeftOnEnableAnswerInput = true;
    } else {
        mInput.mBtnFracInputTop->setVisible(true);
        mInput.mBtnFracInputBottom->setVisible(true);
        if (withLeft)
            mInput.mBtnFracInputLeft->setVisible(true);
    }
}

// Gives access to the manager's own fields, so what steps 8 and 10 set in a Part is what the
// checks on mParts read afterwards. Any other board falls to the whole part, so callers must rule
// out the case of no open board first; sprite() answers null for it.
FractionRenderer::Part FractionRenderer::part(unsigned board) const {
    FractionTaskManagerBase& m = mParts;
    switch (board) {
    case H::FRAC_BOARD_TOP:
        return {m.mCurrentAnswerTop, m.mCurrentAnswerTopEntered, m.mCurrentAnswerTopRecognitionError};
    case H::FRAC_BOARD_BOTTOM:
        return {m.mCurrentAnswerBottom, m.mCurrentAnswerBottomEntered,
                m.mCurrentAnswerBottomRecognitionError};
    default:
        return {m.mCurrentAnswerLeft, m.mCurrentAnswerLeftEntered, m.mCurrentAnswerLeftRecognitionError};
    }
}

Operand* FractionRenderer::sprite(const Answer& a, unsigned board) {
    switch (board) {
    case H::FRAC_BOARD_TOP:
        return a.top;
    case H::FRAC_BOARD_BOTTOM:
        return a.bottom;
    case H::FRAC_BOARD_LEFT:
        return a.left;
    default:
        return nullptr;
    }
}

bool FractionRenderer::anyRecognitionError() const {
    return mParts.mCurrentAnswerTopRecognitionError || mParts.mCurrentAnswerBottomRecognitionError ||
           mParts.mCurrentAnswerLeftRecognitionError;
}

void FractionRenderer::step8SetAnswerValue(const std::vector<int>& result, bool showInRed, bool showInGreen) {
    const unsigned board = mInput.mCurrentFracBoard;
    if (board < H::FRAC_BOARD_TOP || board > H::FRAC_BOARD_LEFT || holdsNoSymbol(result))
        return;
    const FractionTaskManagerBase& m = mParts;
    Part p = part(board);
    if (notRecognised(result)) {
        // The old value stays in place, but without the entered flag it no longer counts.
        p.entered = false;
        p.error = true;
    } else {
        p.value = mParts.converResultToNumber(result);
        p.entered = true;
        p.error = false;
    }
    Answer a;
    if (!answer(a))
        return;

    // A part that could not be read blocks completion, even if the others match the target.
    if (!anyRecognitionError() && p.entered) {
        bool complete = false;
        const bool fraction = m.mCurrentAnswerTopEntered && m.mCurrentAnswerBottomEntered;
        if (board != H::FRAC_BOARD_LEFT) {
            // A missing whole part counts as 0. For a target of 1 1/2, the parts 1 and 2 alone are
            // compared as 1/2, and the input stays open unless the target accepts that.
            if (fraction)
                complete = a.target->compare(m.mCurrentAnswerTop, m.mCurrentAnswerBottom,
                                             m.mCurrentAnswerLeftEntered ? m.mCurrentAnswerLeft : 0);
        } else if (fraction) {
            complete = a.target->compare(m.mCurrentAnswerTop, m.mCurrentAnswerBottom, m.mCurrentAnswerLeft);
        } else if (!m.mCurrentAnswerTopEntered && !m.mCurrentAnswerBottomEntered) {
            // A whole number alone is compared as 0/1 plus itself, so 3 can answer a target of 3.
            // With just one of top and bottom entered the fraction is unfinished and nothing is
            // compared.
            complete = a.target->compare(0, 1, m.mCurrentAnswerLeft);
        }
        if (complete) {
            this->complete(a, true);
            return;
        }
    }
    // The reply is drawn before the layout, which needs its width. The part just written keeps its
    // colour; the others return to normal.
    TaskRow::drawReply(*sprite(a, board), result, showInRed, showInGreen);
    step9SetFinalPositionAndShowAnswer();
    takeRedOff(a, board);
}

void FractionRenderer::complete(const Answer& a, bool fromReply) {
    const FractionTaskManagerBase& m = mParts;
    // A completing reply skips step 9, which would have shown the open part, so the entered parts
    // are shown here.
    if (fromReply) {
        if (m.mCurrentAnswerTopEntered)
            a.top->setVisible(true);
        if (m.mCurrentAnswerBottomEntered)
            a.bottom->setVisible(true);
        if (m.mCurrentAnswerLeftEntered)
            a.left->setVisible(true);
    }
    mInput.processFractionInput();
    // Hidden after the input is processed, so the buttons end up hidden whatever that call did
    // with them.
    mInput.mBtnFracInputTop->setVisible(false);
    mInput.mBtnFracInputBottom->setVisible(false);
    mInput.mBtnFracInputLeft->setVisible(false);
    // A whole number on its own has no fraction, so its bar goes too.
    if (m.mCurrentAnswerLeftEntered && !m.mCurrentAnswerTopEntered && !m.mCurrentAnswerBottomEntered)
        a.bar->setVisible(false);
}

void FractionRenderer::takeRedOff(const Answer& a, unsigned exceptBoard) {
    for (unsigned board : {H::FRAC_BOARD_TOP, H::FRAC_BOARD_BOTTOM, H::FRAC_BOARD_LEFT}) {
        if (board == exceptBoard)
            continue;
        Operand* o = sprite(a, board);
        // A part that could not be read is not entered and stays red.
        if (part(board).entered && o->mCurrentColor == Operand::COLOR_RED)
            o->setLastValueInNormalColor();
    }
}

void FractionRenderer::step9SetFinalPositionAndShowAnswer() {
    Answer a;
    if (!answer(a))
        return;
    if (Operand* open = sprite(a, mInput.mCurrentFracBoard); open && !open->mClear)
        open->setVisible(true);

    const double b = mFracInputButtonSize, g = mGap;
    // With the button at 400, b = 60 and g = 20, an empty whole part puts the bar at 480, the
    // place layOutAnswerGap gave it. A whole part 50 wide goes to 460 and the bar to 510. Once the
    // task is completed the button's room is dropped, and they move to 400 and 450.
    double x = mInput.mBtnFracInputLeft->x();
    if (!mParts.mCurrentTaskCompleted && mWithLeftInput)
        x += b;
    if (mWithLeftInput) {
        if (a.left->mClear) {
            x += g;
        } else {
            a.left->setX(x);
            x += a.left->width();
        }
    }
    // While a part is not shown its button stands in for it, so the button's width counts. The bar
    // grows to the wider of the two but never below its default width.
    const double wt = a.top->visible() ? a.top->width() : b;
    const double wb = a.bottom->visible() ? a.bottom->width() : b;
    double s = mDefaultSeparatorWidth;
    if (wt > s)
        s = wt;
    if (wb > s)
        s = wb;
    a.bar->setX(x);
    a.bar->setWidth(s);

    // On a bar 120 wide at 480, a number 80 wide starts at 500 and its button follows at 580.
    // Without a number the button itself takes the centred place.
    auto placePart = [&](Operand& o, double w, platform::SimpleButton& button) {
        o.setX(x + (s - w) * 0.5);
        if (button.visible())
            button.setX(o.visible() ? o.x() + o.width() : o.x());
    };
    placePart(*a.top, wt, *mInput.mBtnFracInputTop);
    placePart(*a.bottom, wb, *mInput.mBtnFracInputBottom);
    placeRest(x, s);
}

// A hook for rows that must move other objects with the answer; it gets the bar's left end and
// width.
void FractionRenderer::placeRest(double, double) {}

void FractionRenderer::step10HideIncorrectAnswer() {
    Answer a;
    if (!answer(a))
        return;
    const FractionTaskManagerBase& m = mParts;
    const unsigned board = mInput.mCurrentFracBoard;
    if (Operand* o = sprite(a, board)) {
        o->clear();
        o->setVisible(false);
        Part p = part(board);
        p.entered = false;
        p.error = false;
        // Taking a wrong part away can leave a right answer. With a target of 3, a whole part 3
        // and a stray numerator, erasing the numerator leaves 3 and completes the task.
        if (!anyRecognitionError()) {
            bool complete = false;
            switch (board) {
            case H::FRAC_BOARD_TOP:
                if (!m.mCurrentAnswerBottomEntered && m.mCurrentAnswerLeftEntered)
                    complete = a.target->compare(0, 1, m.mCurrentAnswerLeft);
                break;
            case H::FRAC_BOARD_BOTTOM:
                if (!m.mCurrentAnswerTopEntered && m.mCurrentAnswerLeftEntered)
                    complete = a.target->compare(0, 1, m.mCurrentAnswerLeft);
                break;
            // Only the whole part can get here, since sprite() gave null for no open board. A
            // fraction entered in full is now compared without a whole part.
            default:
                if (m.mCurrentAnswerTopEntered && m.mCurrentAnswerBottomEntered)
                    complete = a.target->compare(m.mCurrentAnswerTop, m.mCurrentAnswerBottom, 0);
                break;
            }
            if (complete) {
                this->complete(a, false);
                return;
            }
        }
    }
    // No board is excepted, so every entered part loses its red. The layout then gives the erased
    // part's place back to its button.
    takeRedOff(a, H::FRAC_BOARD_NONE);
    step9SetFinalPositionAndShowAnswer();
}
