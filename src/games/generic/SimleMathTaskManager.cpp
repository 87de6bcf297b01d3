/*
 * Sets, draws and judges whole-number tasks in addition, subtraction, multiplication and division.
 * step2Start turns the range button into bounds for each operation and stores the requested mode
 * and type. step3GenerateTask then settles on one operation and one missing number and lets
 * drawUntilNew call the matching draw method, which leaves its numbers in mMathOperand1,
 * mMathOperand2 and mMathResult. step4ProcessAnswer rebuilds the typed number from its digits and
 * compares it with the missing one. The bounds must be set before a draw, and the draw must be
 * over before an answer is judged.
 */
#include "games/generic/SimleMathTaskManager.h"

#include "renderer/GlyphCode.h"

#include <algorithm>
#include <limits>

namespace {
// The largest number of a task, by range button.
constexpr std::array<int, 6> kRangeBounds{10, 20, 50, 100, 200, 1000};
} // namespace

SimleMathTaskManager::SimleMathTaskManager(const TaskContext& context)
    : TaskManagerBase(context, "SimleMathTaskManager") {
    // makeRenderer takes this manager by reference, so the call stands in the body, where the base
    // class is already built.
    setRenderer(context.renderers.makeRenderer(*this));
}

// Everything is derived from one number v. Range index 2 gives v = 50: factors from 2, products 4
// to 50, differences 1 to 50, sums 2 to 50 and quotients up to 25.
void SimleMathTaskManager::step2Start(int taskMode, int taskType) {
    // The store never holds another index; if one turns up, the first range keeps every draw finite.
    const int range = mGameEngine.getGameTaskRange();
    const int v = kRangeBounds[range >= 0 && range < 6 ? static_cast<std::size_t>(range) : 0];

    mMulConfigFixedLeftOperand = 0;
    mMulConfigFixedRightOperand = 0;
    // Factors start at 2, which keeps out tasks such as 1 x 7; the least product is therefore 2 x
    // 2 = 4.
    mMulConfigMinLeftOperand = 2;
    mMulConfigMaxLeftOperand = v;
    mMulConfigMinRightOperand = 2;
    mMulConfigMaxRightOperand = v;
    mMulConfigMinResult = 4;
    mMulConfigMaxResult = v;

    mMinConfigFixedLeftOperand = 0;
    mMinConfigFixedRightOperand = 0;
    mMinConfigMinLeftOperand = 1;
    mMinConfigMaxLeftOperand = v;
    mMinConfigMinRightOperand = 1;
    mMinConfigMaxRightOperand = v;
    // A least difference of 1 makes drawSubtraction reject tasks such as 1 - 1.
    mMinConfigMinResult = 1;
    mMinConfigMaxResult = v;

    // The least divisor is 2, so a quotient above v / 2 would have no dividend within v. With v =
    // 50 the limit is 25, and 25 x 2 = 50 still fits.
    mDivConfigMaxResult = v / 2;
    mDivConfigMax = v;

    mPluConfigFixedLeftOperand = 0;
    mPluConfigFixedRightOperand = 0;
    mPluConfigMinLeftOperand = 1;
    mPluConfigMaxLeftOperand = v;
    mPluConfigMinRightOperand = 1;
    mPluConfigMaxRightOperand = v;
    // Both addends are at least 1, so no smaller sum can be reached.
    mPluConfigMinResult = 2;
    mPluConfigMaxResult = v;

    // The operation and the task type are chosen per task.
    mConfigTaskMode = taskMode;
    mConfigTaskType = taskType;
    mRepeatRing.resetDontRepeatArray();
    // Comes last, so that the bounds, mode and type are in place before the next task is asked
    // for.
    mGameView.setNextTask();
}

// Picks one entry by scaling random() to the array length: with four modes, 0.6 gives 2.4 and so
// index 2. The clamp keeps the index inside the array even if the scaled value reaches N.
template <std::size_t N> int SimleMathTaskManager::pickMode(const std::array<int, N>& modes) {
    const int index = std::clamp(toInt(static_cast<double>(N) * random()), 0, static_cast<int>(N) - 1);
    return modes[static_cast<std::size_t>(index)];
}

// The operation must be settled first, because the sign, the choice of draw method and the task
// key all depend on mTaskMode.
void SimleMathTaskManager::step3GenerateTask() {
    // Operation and task type hold for the whole call, redraws included.
    switch (mConfigTaskMode) {
    case PLUS_MODE:
    case MINUS_MODE:
    case MULTIPLY_MODE:
    case DIVIDE_MODE:
        mTaskMode = mConfigTaskMode;
        break;
    case SPECIAL_MODE_PLUS_MINUS:
        mTaskMode = pickMode(mModesPlusMinus);
        break;
    case SPECIAL_MODE_ALL:
        mTaskMode = pickMode(mModesAll);
        break;
    case SPECIAL_MODE_MULTIPLY_DIVIDE:
        mTaskMode = pickMode(mModesMultiplyDivide);
        break;
    default:
        break; // keeps the previous operation
    }

    // The sign goes to the game screen's renderer, which is this manager's own once installed.
    if (ITaskRenderer* renderer = mGameView.mTaskRenderer) {
        // The sign is handed over before the numbers are drawn. That is sound because the draw
        // below reads mTaskMode and does not change it.
        const int sign = mTaskMode == PLUS_MODE       ? GlyphCode::PLUS
                         : mTaskMode == MINUS_MODE    ? GlyphCode::MINUS
                         : mTaskMode == MULTIPLY_MODE ? GlyphCode::MULTIPLY
                                                      : GlyphCode::DIVIDE;
        renderer->step3SetOperatorSign(sign);
    }

    // The test relies on the single-number types lying between these two constants. A type that is
    // neither in that span nor TASK_TYPE_ALL leaves mTaskType as it was.
    if (mConfigTaskType >= TASK_TYPE_RESULT && mConfigTaskType <= TASK_TYPE_LEFT_OPERAND)
        mTaskType = mConfigTaskType;
    else if (mConfigTaskType == TASK_TYPE_ALL)
        mTaskType = drawTaskType();

    drawUntilNew([this](TaskKey& key) {
        switch (mTaskMode) {
        case MULTIPLY_MODE:
            drawMultiplication();
            break;
        case MINUS_MODE:
            drawSubtraction();
            break;
        case PLUS_MODE:
            drawAddition();
            break;
        default:
            drawDivision();
            break;
        }
        // The operation is part of the key because the numbers alone can coincide: 2 + 2 = 4 and 2
        // x 2 = 4 must count as different tasks.
        key = {static_cast<double>(mMathOperand1), static_cast<double>(mMathOperand2),
               static_cast<double>(mMathResult), static_cast<double>(mTaskMode)};
        return true;
    });
}

// Reads slots 6 down to 1, with the ones in the last slot; slot 0 is not read. A slot holding -1
// is skipped without moving the place value, so 1, -1, 2 in slots 4 to 6 reads as 12. If all six
// are -1 the answer is 0.
bool SimleMathTaskManager::step4ProcessAnswer(const std::vector<int>& result) {
    // Whole numbers only: a written minus or comma is ignored, so -7 and 0,7 both count as 7. A slot the list
    // lacks reads as NaN, which turns the sum so far into 0.
    int answer = 0;
    double place = 1;
    for (std::size_t i = 6; i >= 1; --i) {
        // The digit is a double so that it can hold NaN. NaN differs from -1, so a lacking slot
        // still moves the place value: in a list of five entries, slot 4 counts as hundreds.
        const double digit = i < result.size() ? result[i] : std::numeric_limits<double>::quiet_NaN();
        if (digit != -1) {
            answer = toInt(answer + place * digit);
            place *= 10;
        }
    }
    // Stays false for a task type that names none of the three numbers.
    bool right = false;
    switch (mTaskType) {
    case TASK_TYPE_RESULT:
        right = answer == mMathResult;
        break;
    case TASK_TYPE_RIGHT_OPERAND:
        right = answer == mMathOperand2;
        break;
    case TASK_TYPE_LEFT_OPERAND:
        right = answer == mMathOperand1;
        break;
    default:
        break;
    }
    return showJudgedAnswer(result, right);
}

// Draws both factors freely and rejects pairs whose product is out of bounds: with a limit of 50,
// 7 x 8 = 56 is drawn again and 7 x 6 = 42 is kept. If takeDrawAttempt refuses another try, the
// last pair stays and mTaskIsValid remains false.
void SimleMathTaskManager::drawMultiplication() {
    while (true) {
        mTaskIsValid = true;
        int left;
        int right;
        if (mMulConfigFixedLeftOperand != 0 && mMulConfigFixedRightOperand != 0) {
            // Both fixed: one of them stays, the other is drawn.
            if (random() < 0.5) {
                left = mMulConfigFixedLeftOperand;
                right = getRandomInt(mMulConfigMinRightOperand, mMulConfigMaxRightOperand);
            } else {
                right = mMulConfigFixedRightOperand;
                left = getRandomInt(mMulConfigMinLeftOperand, mMulConfigMaxLeftOperand);
            }
        } else {
            // A fixed operand of 0 counts as not fixed, so after step2Start both factors are drawn
            // here.
            left = mMulConfigFixedLeftOperand != 0
                       ? mMulConfigFixedLeftOperand
                       : getRandomInt(mMulConfigMinLeftOperand, mMulConfigMaxLeftOperand);
            right = mMulConfigFixedRightOperand != 0
                        ? mMulConfigFixedRightOperand
                        : getRandomInt(mMulConfigMinRightOperand, mMulConfigMaxRightOperand);
        }
        mMathOperand1 = left;
        mMathOperand2 = right;
        mMathResult = left * right;
        if (mMathResult >= mMulConfigMinResult && mMathResult <= mMulConfigMaxResult)
            return;
        // Cleared before the attempt is requested, so a refusal leaves the mark behind; another
        // round sets it to true again.
        mTaskIsValid = false;
        if (!takeDrawAttempt())
            return;
    }
}

void SimleMathTaskManager::drawSubtraction() {
    while (true) {
        mTaskIsValid = true;
        const int left = getRandomInt(mMinConfigMinLeftOperand, mMinConfigMaxLeftOperand);
        // The right operand is scaled to lie below the left one, so the difference is positive:
        // left 9 and random() 0.5 give 8 x 0.5 + 1 = 5, and 9 - 5 = 4. Left 1 can yield just 1,
        // whose difference 0 fails the test below and is drawn again.
        const int right = toInt((left - 1) * random() + 1);
        mMathOperand1 = left;
        mMathOperand2 = right;
        mMathResult = left - right;
        if (mMathResult >= mMinConfigMinResult && mMathResult <= mMinConfigMaxResult &&
            right >= mMinConfigMinRightOperand && right <= mMinConfigMaxRightOperand)
            return;
        mTaskIsValid = false;
        if (!takeDrawAttempt())
            return;
    }
}

void SimleMathTaskManager::drawAddition() {
    // The sum first, so that every a + b = s within the bounds is equally likely.
    while (true) {
        mTaskIsValid = true;
        const int result = getRandomInt(mPluConfigMinResult, mPluConfigMaxResult);
        const int left = getRandomInt(mPluConfigMinLeftOperand, mPluConfigMaxLeftOperand);
        // Sum and left operand are drawn independently, so this can be zero or negative: sum 7
        // with left 9 gives -2, which the least right operand of 1 rejects. Both are then drawn
        // anew, since keeping the sum would favour some pairs.
        const int right = result - left;
        mMathOperand1 = left;
        mMathOperand2 = right;
        mMathResult = result;
        if (result >= mPluConfigMinResult && result <= mPluConfigMaxResult &&
            right >= mPluConfigMinRightOperand && right <= mPluConfigMaxRightOperand)
            return;
        mTaskIsValid = false;
        if (!takeDrawAttempt())
            return;
    }
}

void SimleMathTaskManager::drawDivision() {
    // The quotient first; the divisor bound shrinks below every divisor that makes the dividend too large,
    // so the loop ends at the latest with divisor 2.
    const int quotient = toInt(mDivConfigMaxResult * random() + 1);
    mMathResult = quotient;
    mDivConfigMaxRightOperand = mDivConfigMax;
    while (true) {
        const int divisor = toInt((mDivConfigMaxRightOperand - 1) * random() + 2);
        // Lowered before the test, so that the next divisor is smaller than this one. With
        // quotient 12 and limit 50, divisor 20 gives 240 and the bound drops to 19; divisor 4 then
        // gives 48, which is kept as 48 : 4 = 12.
        mDivConfigMaxRightOperand = divisor - 1;
        // Building the dividend by multiplication means that the division leaves no remainder.
        mMathOperand1 = quotient * divisor;
        mMathOperand2 = divisor;
        if (mMathOperand1 <= mDivConfigMax || !takeDrawAttempt())
            return;
    }
}
