/*
 * Lays out an equation on one line: two operands, an operator, an equals sign and a result, one of
 * which is the answer, chosen by the task type. The steps build on each other: parts are created
 * and hidden, the sign is set, the row is measured and placed, then shown, moved with the pen and
 * completed with the answer. When an operand is missing, the parts to its right move as one group,
 * placed from mShiftCurrentX and the offsets mShift1 to mShift3.
 */
#include "games/RowRenderer.h"

#include "games/TaskManagerBase.h"
#include "games/TaskRow.h"
#include "platform/Sprite.h"

#include <limits>

namespace {
constexpr double kGameWidth = 1280;
// Room for a missing right operand, and for a missing left one in front of the operator.
constexpr double kRightGap = 300;
constexpr double kLeftGap = 350;
} // namespace

// NaN stands for shift values not yet computed. Initialisers run in declaration order, so
// mShiftMaxX must be declared before the members that copy it.
RowRenderer::RowRenderer(platform::Sprite& gameView, IGameEngineHost& app)
    : mShiftMaxX(std::numeric_limits<double>::quiet_NaN()), mShiftCurrentX(mShiftMaxX), mShift1(mShiftMaxX),
      mShift2(mShiftMaxX), mShift3(mShiftMaxX), mApp(app), mGameView(gameView) {
    step1Initialize();
    step2HideTask();
}

void RowRenderer::step1Initialize() {
    mOperand1 = std::make_shared<Operand>(mApp);
    mOperator = std::make_shared<Operand>(mApp);
    mOperand2 = std::make_shared<Operand>(mApp);
    mEquals = std::make_shared<Operand>(mApp);
    mResult = std::make_shared<Operand>(mApp);
    TaskRow::drawSign(*mEquals, Operand::EQUALS);
    TaskRow::insert(mGameView, {mOperand1, mOperator, mOperand2, mEquals, mResult});
}

void RowRenderer::step2HideTask() {
    for (Operand* o : {mOperand1.get(), mOperator.get(), mOperand2.get(), mEquals.get(), mResult.get()})
        o->setVisible(false);
}

// Belongs before step4, which uses the operator's width to place the other parts.
void RowRenderer::step3SetOperatorSign(int sign) {
    TaskRow::drawSign(*mOperator, sign);
}

void RowRenderer::step4PrepareConfiguredTaskForDisplay() {
    TaskRow::drawSign(*mEquals, Operand::EQUALS);
    TASK_POSITION_LEFT = 50;
    TASK_POSITION_TOP = taskTop();
    drawNumbers();
    // Read after drawNumbers(), so a position changed there still counts.
    const double left = TASK_POSITION_LEFT;
    const double top = TASK_POSITION_TOP;

    switch (taskType()) {
    case TaskManagerBase::TASK_TYPE_LEFT_OPERAND:
        // The group starts at 50 + 350 = 400 if the left edge is unchanged. With widths 40, 100,
        // 60 and 120, the offsets are 40, 140 and 200, and the limit is 1280 - 320 = 960, where
        // the result ends at the right edge.
        mShiftCurrentX = left + kLeftGap;
        mShift1 = mOperator->width();
        mShift2 = mShift1 + mOperand2->width();
        mShift3 = mShift2 + mEquals->width();
        mShiftMaxX =
            kGameWidth - mOperator->width() - mOperand2->width() - mEquals->width() - mResult->width();
        for (Operand* o : {mOperator.get(), mOperand2.get(), mEquals.get(), mResult.get()})
            o->setY(top);
        step7PositionShiftableObjects();
        break;
    case TaskManagerBase::TASK_TYPE_RIGHT_OPERAND:
        TaskRow::place(*mOperand1, left, top);
        TaskRow::place(*mOperator, left + mOperand1->width(), top);
        // The first operand and operator stay fixed; just the equals sign and result shift.
        mShiftCurrentX = left + mOperand1->width() + mOperator->width() + kRightGap;
        mShift1 = mEquals->width();
        mShiftMaxX = kGameWidth - mEquals->width() - mResult->width();
        mEquals->setY(top);
        mResult->setY(top);
        step7PositionShiftableObjects();
        break;
    case TaskManagerBase::TASK_TYPE_RESULT:
        TaskRow::pack(left, top, {mOperand1.get(), mOperator.get(), mOperand2.get(), mEquals.get()});
        mShiftMaxX = 0;
        mShiftCurrentX = 0;
        break;
    default:
        break;
    }

    if (Operand* answer = answerOperand())
        TaskRow::parkAnswer(*answer, top);
}

// Shows the answer operand too, which step4 has parked by then.
void RowRenderer::step5ShowTask() {
    for (Operand* o : {mOperand1.get(), mOperator.get(), mOperand2.get(), mEquals.get(), mResult.get()})
        o->setVisible(true);
}

void RowRenderer::step6OnBoardPaint(double x) {
    if (TaskRow::followPen(x, mShiftCurrentX, mShiftMaxX))
        step7PositionShiftableObjects();
}

void RowRenderer::step7PositionShiftableObjects() {
    switch (taskType()) {
    case TaskManagerBase::TASK_TYPE_RIGHT_OPERAND:
        mEquals->setX(mShiftCurrentX);
        mResult->setX(mShiftCurrentX + mShift1);
        break;
    case TaskManagerBase::TASK_TYPE_LEFT_OPERAND:
        mOperator->setX(mShiftCurrentX);
        mOperand2->setX(mShiftCurrentX + mShift1);
        mEquals->setX(mShiftCurrentX + mShift2);
        mResult->setX(mShiftCurrentX + mShift3);
        break;
    default:
        break;
    }
}

void RowRenderer::step8SetAnswerValue(const std::vector<int>& result, bool showInRed, bool showInGreen) {
    if (Operand* answer = answerOperand())
        TaskRow::drawReply(*answer, result, showInRed, showInGreen);
}

// Needs the answer drawn by step8 first, because its width decides where it goes and whether the
// group must give way.
void RowRenderer::step9SetFinalPositionAndShowAnswer() {
    const double left = TASK_POSITION_LEFT;
    switch (taskType()) {
    case TaskManagerBase::TASK_TYPE_RESULT:
        mResult->setX(left + mOperand1->width() + mOperator->width() + mOperand2->width() + mEquals->width());
        mResult->setVisible(true);
        break;
    case TaskManagerBase::TASK_TYPE_RIGHT_OPERAND: {
        const double start = left + mOperand1->width() + mOperator->width();
        // The gap between operator and equals sign, wherever the pen has left the group. A gap of
        // 300 and an answer of 100 leave 100 on either side.
        const double free = mEquals->x() - mOperator->x() - mOperator->width();
        const double answerWidth = mOperand2->width();
        if (free > answerWidth) {
            mOperand2->setX(start + (free - answerWidth) * 0.5);
        } else {
            // Too wide to centre: the answer starts right after the operator and the group moves
            // to its end.
            mOperand2->setX(start);
            mShiftCurrentX = start + answerWidth;
            step7PositionShiftableObjects();
        }
        mOperand2->setVisible(true);
        break;
    }
    case TaskManagerBase::TASK_TYPE_LEFT_OPERAND:
        mOperand1->setX(mOperator->x() - mOperand1->width());
        // With the operator at 200 and an answer 180 wide, x would be 20; it is held at 50 and the
        // group moves to 230.
        if (mOperand1->x() < left) {
            mOperand1->setX(left);
            mShiftCurrentX = left + mOperand1->width();
            step7PositionShiftableObjects();
        }
        mOperand1->setVisible(true);
        break;
    default:
        break;
    }
}

// Leaves the group where step9 put it.
void RowRenderer::step10HideIncorrectAnswer() {
    if (Operand* answer = answerOperand()) {
        answer->clear();
        answer->setVisible(false);
    }
}

// Null for any other task type, so callers test it before use.
Operand* RowRenderer::answerOperand() const {
    switch (taskType()) {
    case TaskManagerBase::TASK_TYPE_RESULT:
        return mResult.get();
    case TaskManagerBase::TASK_TYPE_RIGHT_OPERAND:
        return mOperand2.get();
    case TaskManagerBase::TASK_TYPE_LEFT_OPERAND:
        return mOperand1.get();
    default:
        return nullptr;
    }
}
