/*
 * Lays out two equations, one above the other, and moves the parts of the second that lie to the
 * right of its open number. The sign has to be set before step 4, because that step measures the
 * operators while it packs the rows and works out the shift offsets. Pen movement then goes
 * through step 6 to step 7, which places the parts from those offsets. Step 9 fits the answer into
 * the gap as the pen left it, and step 10 empties and hides it again. The manager's mTaskType
 * picks the open operand throughout, so it must not change between these steps.
 */
#include "games/firstGrade/FirstGradeRelationRenderer.h"

#include "games/TaskRow.h"
#include "games/firstGrade/FirstGradeRelationManager.h"
#include "platform/Sprite.h"

#include <limits>

namespace {
constexpr double kGameWidth = 1280;
// Blank space at the start for the open number: 300 between the operator and the equals sign, or
// 350 from the left edge to the operator.
constexpr double kRightGap = 300;
constexpr double kLeftGap = 350;
constexpr double kRowSpacing = 90;
// Keeps the second row's shifting part clear of the right edge.
constexpr double kRightMargin = 103;
} // namespace

FirstGradeRelationRenderer::FirstGradeRelationRenderer(FirstGradeRelationManager& taskManager,
                                                       platform::Sprite& gameView, IGameEngineHost& app)
    : mShiftMaxX(std::numeric_limits<double>::quiet_NaN()), mShiftCurrentX(mShiftMaxX), mShift1(mShiftMaxX),
      mShift2(mShiftMaxX), mShift3(mShiftMaxX), mNativeTaskManager(taskManager), mApp(app),
      mGameView(gameView) {
    // Virtual calls in a constructor run this class's own versions, so an override in a derived
    // class would not be reached. Step 1 must come first, since step 2 dereferences the operands
    // it creates.
    step1Initialize();
    step2HideTask();
}

void FirstGradeRelationRenderer::step1Initialize() {
    // The loop goes over the addresses of the members because the pointers are still null and have
    // to be assigned themselves.
    for (auto* field : {&mOperand1_1, &mOperator1, &mOperand1_2, &mEquals1, &mResult1, &mOperand2_1,
                        &mOperator2, &mOperand2_2, &mEquals2, &mResult2})
        *field = std::make_shared<Operand>(mApp);
    TaskRow::drawSign(*mEquals1, Operand::EQUALS);
    TaskRow::drawSign(*mEquals2, Operand::EQUALS);
    TaskRow::insert(mGameView, {mOperand1_1, mOperator1, mOperand1_2, mEquals1, mResult1, mOperand2_1,
                                mOperator2, mOperand2_2, mEquals2, mResult2});
}

void FirstGradeRelationRenderer::step2HideTask() {
    for (const auto& o : {mOperand1_1, mOperator1, mOperand1_2, mEquals1, mResult1, mOperand2_1, mOperator2,
                          mOperand2_2, mEquals2, mResult2})
        o->setVisible(false);
}

void FirstGradeRelationRenderer::step3SetOperatorSign(int sign) {
    // Both operators are redrawn on each call, so the rows cannot end up with the same sign.
    const bool subtraction = sign == Operand::MINUS;
    TaskRow::drawSign(*mOperator2, subtraction ? Operand::MINUS : Operand::PLUS);
    TaskRow::drawSign(*mOperator1, subtraction ? Operand::PLUS : Operand::MINUS);
}

void FirstGradeRelationRenderer::step4PrepareConfiguredTaskForDisplay() {
    TaskRow::drawSign(*mEquals1, Operand::EQUALS);
    TaskRow::drawSign(*mEquals2, Operand::EQUALS);
    // The top is advanced to the second row further down, so it has to be reset here; otherwise
    // each new task would start lower than the one before.
    TASK_POSITION_LEFT = 50;
    TASK_POSITION_TOP = 120;
    const auto& m = mNativeTaskManager;
    // The numbers go in before any width is read, since the packing and the offsets below depend
    // on them.
    mOperand1_1->setFloatValue(m.mNumTask1Operand1, false, false, false, false);
    mOperand1_2->setFloatValue(m.mNumTask1Operand2, false, false, false, false);
    mResult1->setFloatValue(m.mNumTask1Result, false, false, false, false);
    mOperand2_1->setFloatValue(m.mNumTask2Operand1, false, false, false, false);
    mOperand2_2->setFloatValue(m.mNumTask2Operand2, false, false, false, false);
    mResult2->setFloatValue(m.mNumTask2Result, false, false, false, false);

    const double left = TASK_POSITION_LEFT;
    TaskRow::pack(left, TASK_POSITION_TOP,
                  {mOperand1_1.get(), mOperator1.get(), mOperand1_2.get(), mEquals1.get(), mResult1.get()});
    // With operands 80 high the second row starts at 120 + 80 + 90 = 290.
    TASK_POSITION_TOP = TASK_POSITION_TOP + mOperand1_1->height() + kRowSpacing;
    const double top = TASK_POSITION_TOP;

    switch (m.mTaskType) {
    case TaskManagerBase::TASK_TYPE_RESULT:
        TaskRow::pack(left, top, {mOperand2_1.get(), mOperator2.get(), mOperand2_2.get(), mEquals2.get()});
        // With the result open nothing stands to the right of the gap, so there is nothing to
        // shift and step 7 ignores this type.
        mShiftCurrentX = 0;
        mShiftMaxX = 0;
        break;
    case TaskManagerBase::TASK_TYPE_RIGHT_OPERAND:
        TaskRow::pack(left, top, {mOperand2_1.get(), mOperator2.get()});
        mShiftCurrentX = left + mOperand2_1->width() + mOperator2->width() + kRightGap;
        // Distance of the result from the equals sign, which leads the moving group.
        mShift1 = mEquals2->width();
        // The furthest start that keeps the group on the board: with widths 40 and 80 it is 1280 -
        // 40 - 80 - 103 = 1057, and the result ends at 1177.
        mShiftMaxX = kGameWidth - mEquals2->width() - mResult2->width() - kRightMargin;
        // The moving parts are left out of the packing, so their height is set here and their x in
        // step 7.
        mEquals2->setY(top);
        mResult2->setY(top);
        step7PositionShiftableObjects();
        break;
    case TaskManagerBase::TASK_TYPE_LEFT_OPERAND:
        mShiftCurrentX = left + kLeftGap;
        // The offsets add up from the operator, which leads the group: widths 40, 80 and 40 give
        // 40, 120 and 160.
        mShift1 = mOperator2->width();
        mShift2 = mShift1 + mOperand2_2->width();
        mShift3 = mShift2 + mEquals2->width();
        mShiftMaxX = kGameWidth - mOperator2->width() - mOperand2_2->width() - mEquals2->width() -
                     mResult2->width() - kRightMargin;
        for (Operand* o : {mOperator2.get(), mOperand2_2.get(), mEquals2.get(), mResult2.get()})
            o->setY(top);
        step7PositionShiftableObjects();
        break;
    default:
        break;
    }

    // The answer operand was left out of the row above. An unknown task type has none, hence the
    // null check.
    if (Operand* answer = answerOperand())
        TaskRow::parkAnswer(*answer, top);
}

void FirstGradeRelationRenderer::step5ShowTask() {
    for (const auto& o : {mOperand1_1, mOperator1, mOperand1_2, mEquals1, mResult1, mOperand2_1, mOperator2,
                          mOperand2_2, mEquals2, mResult2})
        o->setVisible(true);
}

void FirstGradeRelationRenderer::step6OnBoardPaint(double x) {
    if (TaskRow::followPen(x, mShiftCurrentX, mShiftMaxX))
        step7PositionShiftableObjects();
}

// Sets only x, from the offsets step 4 stored for the same task type.
void FirstGradeRelationRenderer::step7PositionShiftableObjects() {
    switch (mNativeTaskManager.mTaskType) {
    case TaskManagerBase::TASK_TYPE_RIGHT_OPERAND:
        mEquals2->setX(mShiftCurrentX);
        mResult2->setX(mShiftCurrentX + mShift1);
        break;
    case TaskManagerBase::TASK_TYPE_LEFT_OPERAND:
        mOperator2->setX(mShiftCurrentX);
        mOperand2_2->setX(mShiftCurrentX + mShift1);
        mEquals2->setX(mShiftCurrentX + mShift2);
        mResult2->setX(mShiftCurrentX + mShift3);
        break;
    default:
        break;
    }
}

void FirstGradeRelationRenderer::step8SetAnswerValue(const std::vector<int>& result, bool showInRed,
                                                     bool showInGreen) {
    if (Operand* answer = answerOperand())
        TaskRow::drawReply(*answer, result, showInRed, showInGreen);
}

void FirstGradeRelationRenderer::step9SetFinalPositionAndShowAnswer() {
    const double left = TASK_POSITION_LEFT;
    switch (mNativeTaskManager.mTaskType) {
    case TaskManagerBase::TASK_TYPE_RESULT:
        // The result goes directly behind the equals sign, at the sum of the widths before it.
        mResult2->setX(left + mOperand2_1->width() + mOperator2->width() + mOperand2_2->width() +
                       mEquals2->width());
        mResult2->setVisible(true);
        break;
    case TaskManagerBase::TASK_TYPE_RIGHT_OPERAND: {
        const double start = left + mOperand2_1->width() + mOperator2->width();
        // The space the pen left between the operator and the equals sign. A gap of 300 and an
        // answer 80 wide put the number 110 past the operator.
        const double gap = mEquals2->x() - (mOperator2->x() + mOperator2->width());
        const double answerWidth = mOperand2_2->width();
        if (gap > answerWidth) {
            mOperand2_2->setX(start + (gap - answerWidth) * 0.5);
        } else {
            mOperand2_2->setX(start);
            // In a gap too narrow for the answer, the equals sign and the result move to its right
            // edge, so that they don't overlap it.
            mShiftCurrentX = start + answerWidth;
            step7PositionShiftableObjects();
        }
        mOperand2_2->setVisible(true);
        break;
    }
    case TaskManagerBase::TASK_TYPE_LEFT_OPERAND:
        // The number ends where the operator begins. If that puts it left of the row's edge, it
        // starts at the edge and the group moves over: operator at 150 and width 120 would give
        // 30, so the number goes to 50 and the operator to 170.
        mOperand2_1->setX(mOperator2->x() - mOperand2_1->width());
        if (mOperand2_1->x() < left) {
            mOperand2_1->setX(left);
            mShiftCurrentX = left + mOperand2_1->width();
            step7PositionShiftableObjects();
        }
        mOperand2_1->setVisible(true);
        break;
    default:
        break;
    }
}

void FirstGradeRelationRenderer::step10HideIncorrectAnswer() {
    if (Operand* answer = answerOperand()) {
        answer->clear();
        answer->setVisible(false);
    }
}

// The one place that maps the task type to the operand the child fills in. Callers have to expect
// null for any other type.
Operand* FirstGradeRelationRenderer::answerOperand() const {
    switch (mNativeTaskManager.mTaskType) {
    case TaskManagerBase::TASK_TYPE_RESULT:
        return mResult2.get();
    case TaskManagerBase::TASK_TYPE_RIGHT_OPERAND:
        return mOperand2_2.get();
    case TaskManagerBase::TASK_TYPE_LEFT_OPERAND:
        return mOperand2_1.get();
    default:
        return nullptr;
    }
}
