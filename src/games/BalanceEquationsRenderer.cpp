/*
 * Lays out and moves the seven sprites of an equation in which one number is written by hand. Step
 * 4 places what stands left of the gap and turns the widths of what stands right of it into
 * offsets from mShiftCurrentX. From then on that one value places the whole right part: the pen
 * moves it in step 6, a wide answer in step 9, and step 7 carries the move out. Where the gap is
 * comes from the manager's task type, read afresh when a step needs it.
 */
#include "games/BalanceEquationsRenderer.h"

#include "games/BalanceEquationsManager.h"
#include "games/TaskRow.h"
#include "platform/Sprite.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace {
constexpr double kGameWidth = 1280;
// The least room the open number gets, however narrow its true value.
constexpr double kMinGap = 200;
} // namespace

BalanceEquationsRenderer::BalanceEquationsRenderer(platform::Sprite& gameView, IGameEngineHost& app)
    : mShiftMaxX(std::numeric_limits<double>::quiet_NaN()), mShiftCurrentX(mShiftMaxX), mShift1(mShiftMaxX),
      mShift2(mShiftMaxX), mShift3(mShiftMaxX), mShift4(mShiftMaxX), mShift5(mShiftMaxX), mApp(app),
      mGameView(gameView) {
    // Neither step may use task() or taskTop(): both are pure virtual here, and the derived class
    // is not built yet.
    step1Initialize();
    step2HideTask();
}

void BalanceEquationsRenderer::step1Initialize() {
    mLOperand1 = std::make_shared<Operand>(mApp);
    mLOperator = std::make_shared<Operand>(mApp);
    mLOperand2 = std::make_shared<Operand>(mApp);
    mEquals = std::make_shared<Operand>(mApp);
    mROperand1 = std::make_shared<Operand>(mApp);
    mROperator = std::make_shared<Operand>(mApp);
    mROperand2 = std::make_shared<Operand>(mApp);
    TaskRow::drawSign(*mEquals, Operand::EQUALS);
    TaskRow::insert(mGameView,
                    {mLOperand1, mLOperator, mLOperand2, mEquals, mROperand1, mROperator, mROperand2});
}

void BalanceEquationsRenderer::step2HideTask() {
    for (Operand* o : row())
        o->setVisible(false);
}

void BalanceEquationsRenderer::step3SetOperatorSign(int sign) {
    TaskRow::drawSign(*mLOperator, sign);
    TaskRow::drawSign(*mROperator, sign);
}

// The operators' widths count in this layout, so step 3 must have drawn their sign before.
void BalanceEquationsRenderer::step4PrepareConfiguredTaskForDisplay() {
    TaskRow::drawSign(*mEquals, Operand::EQUALS);
    TASK_POSITION_LEFT = 50;
    TASK_POSITION_TOP = taskTop();
    const BalanceEquationsManager& m = task();
    // The open number too: its true width sizes the gap.
    mLOperand1->setFloatValue(m.mNumLeftOperand1, false, false, false, false);
    mLOperand2->setFloatValue(m.mNumLeftOperand2, false, false, false, false);
    mROperand1->setFloatValue(m.mNumRightOperand1, false, false, false, false);
    mROperand2->setFloatValue(m.mNumRightOperand2, false, false, false, false);

    const int missing = missingIndex();
    if (missing < 0)
        return;
    const auto sprites = row();
    const auto open = static_cast<std::size_t>(missing);
    const double top = TASK_POSITION_TOP;
    for (Operand* o : sprites)
        o->setY(top);

    double x = TASK_POSITION_LEFT;
    for (std::size_t i = 0; i < open; ++i) {
        sprites[i]->setX(x);
        x += sprites[i]->width();
    }
    if (open == sprites.size() - 1) {
        // The last number open: nothing stands right of it, so nothing ever shifts.
        mShiftMaxX = 0;
        mShiftCurrentX = 0;
    } else {
        // Say the first number is 60 wide, the operator 40, and the second number, 80 wide, is
        // open: x is 50 + 60 + 40 = 150, the gap takes 200 and the equals sign starts at 350.
        mShiftCurrentX = x + std::max(sprites[open]->width(), kMinGap);
        double* offsets[] = {&mShift1, &mShift2, &mShift3, &mShift4, &mShift5};
        double shiftWidth = 0;
        for (std::size_t i = open + 1; i < sprites.size(); ++i) {
            shiftWidth += sprites[i]->width();
            // The total up to the last sprite is no offset, as nothing follows it; it only sets
            // the limit below. Widths 50, 60, 40 and 60 give the offsets 50, 110 and 150.
            if (i + 1 < sprites.size())
                *offsets[i - open - 1] = shiftWidth;
        }
        // The furthest start at which the last sprite still ends at the right edge: 1280 - 210 =
        // 1070 for the widths above.
        mShiftMaxX = kGameWidth - shiftWidth;
        step7PositionShiftableObjects();
    }
    TaskRow::parkAnswer(*sprites[open], top);
}

void BalanceEquationsRenderer::step5ShowTask() {
    for (Operand* o : row())
        o->setVisible(true);
}

void BalanceEquationsRenderer::step6OnBoardPaint(double x) {
    if (TaskRow::followPen(x, mShiftCurrentX, mShiftMaxX))
        step7PositionShiftableObjects();
}

void BalanceEquationsRenderer::step7PositionShiftableObjects() {
    const int missing = missingIndex();
    const auto sprites = row();
    if (missing < 0 || missing == static_cast<int>(sprites.size()) - 1)
        return;
    // With the first number open six sprites stand right of the gap, which uses all these offsets.
    // In the example of step 4 the sprites land at 350, 400, 460 and 500.
    const double offsets[] = {0, mShift1, mShift2, mShift3, mShift4, mShift5};
    for (std::size_t i = static_cast<std::size_t>(missing) + 1, k = 0; i < sprites.size(); ++i, ++k)
        sprites[i]->setX(mShiftCurrentX + offsets[k]);
}

void BalanceEquationsRenderer::step8SetAnswerValue(const std::vector<int>& result, bool showInRed,
                                                   bool showInGreen) {
    const int missing = missingIndex();
    if (missing >= 0)
        TaskRow::drawReply(*row()[static_cast<std::size_t>(missing)], result, showInRed, showInGreen);
}

void BalanceEquationsRenderer::step9SetFinalPositionAndShowAnswer() {
    const int missing = missingIndex();
    if (missing < 0)
        return;
    const auto sprites = row();
    Operand& answer = *sprites[static_cast<std::size_t>(missing)];
    // The width of the reply as drawn by step 8, which therefore has to come first.
    const double answerWidth = answer.width();
    switch (missing) {
    case 0:
        // Ends where the operator begins, however far left that takes it.
        answer.setX(mLOperator->x() - answerWidth);
        break;
    case 2:
    case 4: {
        // Centred in the room writing has left; an answer that does not fit closes the gap and the rest
        // of the row follows it, even past the right edge.
        const Operand& before = *sprites[static_cast<std::size_t>(missing) - 1];
        const Operand& after = *sprites[static_cast<std::size_t>(missing) + 1];
        const double start = before.x() + before.width();
        const double gap = after.x() - start;
        // A gap of 200 from 150 puts an answer 80 wide at 150 + 60 = 210. One 240 wide starts at
        // 150 and moves the right part to 390.
        if (gap > answerWidth) {
            answer.setX(start + (gap - answerWidth) * 0.5);
        } else {
            answer.setX(start);
            mShiftCurrentX = start + answerWidth;
            step7PositionShiftableObjects();
        }
        break;
    }
    default: {
        // Nothing right of the gap has moved in this case, so the widths of the six sprites before
        // it still give its place.
        double x = TASK_POSITION_LEFT;
        for (std::size_t i = 0; i + 1 < sprites.size(); ++i)
            x += sprites[i]->width();
        answer.setX(x);
        break;
    }
    }
    answer.setVisible(true);
}

// Only the answer goes. The right part stays where the pen or a wide answer took it, and the next
// attempt starts from there.
void BalanceEquationsRenderer::step10HideIncorrectAnswer() {
    const int missing = missingIndex();
    if (missing < 0)
        return;
    Operand& answer = *row()[static_cast<std::size_t>(missing)];
    answer.clear();
    answer.setVisible(false);
}

// The pointers are borrowed; the members own the sprites.
std::array<Operand*, 7> BalanceEquationsRenderer::row() const {
    return {mLOperand1.get(), mLOperator.get(), mLOperand2.get(), mEquals.get(),
            mROperand1.get(), mROperator.get(), mROperand2.get()};
}

// Numbers take the even places of row() and signs the odd ones, so these results must change
// together with that order.
int BalanceEquationsRenderer::missingIndex() const {
    switch (task().mTaskType) {
    case BalanceEquationsManager::TASK_TYPE_LEFT_OPERAND_1:
        return 0;
    case BalanceEquationsManager::TASK_TYPE_LEFT_OPERAND_2:
        return 2;
    case BalanceEquationsManager::TASK_TYPE_RIGHT_OPERAND_1:
        return 4;
    case BalanceEquationsManager::TASK_TYPE_RIGHT_OPERAND_2:
        return 6;
    default:
        return -1;
    }
}
