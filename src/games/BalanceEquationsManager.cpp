/*
 * Draws equations whose two sides are equal sums or equal differences, and judges the number
 * written for the one left open. A derived class gives the sign and the largest number; drawRound
 * builds two pairs, decides their sides and opens one place. Judging reads the operand the last
 * draw opened, so it needs a draw first.
 */
#include "games/BalanceEquationsManager.h"

#include "renderer/GlyphCode.h"

#include <algorithm>
#include <limits>

// NaN equals nothing, itself included, so no answer counts as right before the first draw.
BalanceEquationsManager::BalanceEquationsManager(const TaskContext& context, const char* className)
    : TaskManagerBase(context, className), mNumLeftOperand1(std::numeric_limits<double>::quiet_NaN()),
      mNumLeftOperand2(mNumLeftOperand1), mNumRightOperand1(mNumLeftOperand1),
      mNumRightOperand2(mNumLeftOperand1) {}

void BalanceEquationsManager::step3GenerateTask() {
    drawUntilNew([this](TaskKey& key) { return drawRound(key); });
}

bool BalanceEquationsManager::step4ProcessAnswer(const std::vector<int>& result) {
    const double answer = converResultToNumber(result);
    bool right = false;
    switch (mTaskType) {
    case TASK_TYPE_LEFT_OPERAND_1:
        right = answer == mNumLeftOperand1;
        break;
    case TASK_TYPE_LEFT_OPERAND_2:
        right = answer == mNumLeftOperand2;
        break;
    case TASK_TYPE_RIGHT_OPERAND_1:
        right = answer == mNumRightOperand1;
        break;
    case TASK_TYPE_RIGHT_OPERAND_2:
        right = answer == mNumRightOperand2;
        break;
    default:
        break;
    }
    return showJudgedAnswer(result, right);
}

bool BalanceEquationsManager::drawRound(TaskKey& key) {
    const Equations equations = equationsFor(mConfigTaskMode, mTaskRange);
    if (equations.sign == 0)
        return false;
    const int most = equations.largest;
    mNativeTaskRenderer->step3SetOperatorSign(equations.sign);
    int a, b, c, e;
    if (equations.sign == GlyphCode::MINUS) {
        // Both sides have the difference d; the right side must not repeat the left.
        int d;
        // d + 1 is at most a, so c has a number to take. With most = 2 only a = 2, b = 1, c = 2 is
        // possible: takeDrawAttempt has to end the loop, and the repeat stands.
        do {
            a = getRandomInt(2, most);
            b = getRandomInt(1, a - 1);
            d = a - b;
            c = getRandomInt(d + 1, most);
        } while (c == a && takeDrawAttempt());
        e = c - d;
    } else {
        // Both sides have the sum s; the right side may repeat or swap the left.
        a = getRandomInt(1, most);
        b = getRandomInt(1, most);
        const int s = a + b;
        // The bounds keep both c and e between 1 and most. With most = 20 and s = 27, c runs from
        // 7 to 20 and so does e; with s = 9, c runs from 1 to 8.
        c = s > most ? getRandomInt(s - most, most) : getRandomInt(1, s - 1);
        e = s - c;
    }
    if (random() > 0.5) {
        mNumLeftOperand1 = a;
        mNumLeftOperand2 = b;
        mNumRightOperand1 = c;
        mNumRightOperand2 = e;
    } else {
        mNumLeftOperand1 = c;
        mNumLeftOperand2 = e;
        mNumRightOperand1 = a;
        mNumRightOperand2 = b;
    }
    // Clamped only against a source that breaks its promise of [0, 1).
    const int place = std::clamp(toInt(4 * random()), 0, static_cast<int>(mTypesAll.size()) - 1);
    mTaskType = mTypesAll[static_cast<std::size_t>(place)];
    // The open place is not part of the key, so the same equation with another number open has the
    // same key.
    key = {mNumLeftOperand1, mNumLeftOperand2, mNumRightOperand1, mNumRightOperand2};
    return true;
}
