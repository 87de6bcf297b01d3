/*
 * Draws random two-number tasks whose operands and result are whole numbers. drawRound switches on
 * the configured mode, sends the operator sign to the renderer, draws numbers within the limits of
 * that mode and stores them through setTask or setEitherOrder. After the switch it settles the
 * task type and fills the key from the stored fields, so the numbers must be set before that
 * point. A mode without a case gives false and leaves the key untouched.
 */
#include "games/secondGrade/SecondGradeManager.h"

#include "renderer/GlyphCode.h"
#include "utils/GameEngine.h"

SecondGradeManager::SecondGradeManager(const TaskContext& context)
    : TwoOperandsManagerBase(context, "SecondGradeManager") {
    setRenderer(context.renderers.makeRenderer(*this));
}

// Half of the rounds start from a multiple of 10, the others from a multiple of 100. The second
// number is always smaller than the first, so no difference is zero or negative.
void SecondGradeManager::drawMultiplesOf10Or100() {
    const double r1 = random();
    if (r1 > 0.5) {
        // With a at least 2, the range 1 to a - 1 is never empty. For a = 7 and b = 3 the task is
        // 70 - 30 = 40; the other branch may take any smaller number, as in 70 - 3 = 67.
        const int a = getRandomInt(2, 10);
        if (random() > 0.5) {
            const int b = getRandomInt(1, a - 1);
            setTask(10 * a, 10 * b, 10 * (a - b));
        } else {
            const int b = getRandomInt(1, 10 * a - 1);
            setTask(10 * a, b, 10 * a - b);
        }
        return;
    }
    // One draw chooses among three kinds here.
    const double r2 = random();
    if (r2 < 0.33) {
        const int a = getRandomInt(2, 9);
        const int b = getRandomInt(1, a - 1);
        setTask(100 * a, 100 * b, 100 * (a - b));
        return;
    }
    // Here a may be 1, because the largest multiple of ten taken away is 90: 100 - 90 still leaves
    // 10.
    const int a = getRandomInt(1, 9);
    if (r2 < 0.66) {
        const int b = getRandomInt(1, 9);
        setTask(100 * a, 10 * b, 100 * a - 10 * b);
    } else {
        const int b = getRandomInt(1, 100 * a - 1);
        setTask(100 * a, b, 100 * a - b);
    }
}

bool SecondGradeManager::drawRound(TaskKey& key) {
    using E = GameEngine;
    const int mode = mConfigTaskMode;
    const int range = mTaskRange;
    auto sign = [this](int glyph) { mNativeTaskRenderer->step3SetOperatorSign(glyph); };

    switch (mode) {
    // Addition.
    case E::MODE_632_ADDITION_UP_TO_20:
    case E::MODE_632_ADDITION_UP_TO_100: {
        sign(GlyphCode::PLUS);
        // The sum is drawn first and then split, which keeps it within the limit and both addends
        // at 1 or more. A sum of 13 with a = 5 gives 5 + 8; the smallest sum, 2, gives 1 + 1.
        const int sum = getRandomInt(2, mode == E::MODE_632_ADDITION_UP_TO_20 ? 20 : 100);
        const int a = getRandomInt(1, sum - 1);
        setTask(a, sum - a, sum);
        break;
    }
    case E::MODE_632_ADD_2DIGIT_AND_1DIGIT_NUMBER: {
        sign(GlyphCode::PLUS);
        const int a = getRandomInt(1, 9);
        const int b = getRandomInt(10, 99);
        // The one-digit number is always a, so plain setTask would put it first in every task.
        setEitherOrder(a, b, a + b);
        break;
    }
    case E::MODE_632_ADD_2_MULTIPLES_OF_10: {
        sign(GlyphCode::PLUS);
        const int a = 10 * getRandomInt(1, 10);
        const int b = 10 * getRandomInt(1, 10);
        setEitherOrder(a, b, a + b);
        break;
    }
    case E::MODE_632_ADD_MULTIPLES_OF_10_OR_100: {
        sign(GlyphCode::PLUS);
        const int digit = getRandomInt(1, 9);
        const int a = random() > 0.5 ? digit * 10 : digit * 100;
        int b;
        // The second test makes a draw of its own, and only when the first one fails. The shares
        // are therefore about 33% tens, 44% hundreds (0.67 * 0.66) and 23% any number up to 999.
        if (random() < 0.33)
            b = 10 * getRandomInt(1, 9);
        else if (random() < 0.66)
            b = 100 * getRandomInt(1, 9);
        else
            b = getRandomInt(1, 999);
        setEitherOrder(a, b, a + b);
        break;
    }
    case E::MODE_632_ADD_2_2DIGIT_NUMBERS: {
        sign(GlyphCode::PLUS);
        const int largest = range == 0 ? 60 : range == 1 ? 80 : 99;
        const int a = getRandomInt(10, largest);
        const int b = getRandomInt(10, largest);
        setTask(a, b, a + b);
        break;
    }
    case E::MODE_632_ADDITION_WITH_3DIGIT_NUMBERS: {
        sign(GlyphCode::PLUS);
        // The limit holds for each addend, not for the sum: in the widest range 999 + 999 = 1998
        // can occur.
        const int largest = range == 0 ? 200 : range == 1 ? 300 : range == 2 ? 500 : 999;
        const int a = getRandomInt(100, largest);
        const int b = getRandomInt(1, largest);
        setEitherOrder(a, b, a + b);
        break;
    }
    // Subtraction.
    case E::MODE_645_SUBTRACTION_UP_TO_20:
    case E::MODE_645_SUBTRACT_MULTIPLES_OF_10:
    case E::MODE_645_SUBTRACT_MULTIPLES_OF_100: {
        sign(GlyphCode::MINUS);
        // Small numbers are drawn and then scaled, so one rule covers three modes. With a = 14 and
        // b = 6 the hundreds mode gives 1400 - 600 = 800; the tens mode stops at a = 10, which is
        // 100.
        const int a = getRandomInt(2, mode == E::MODE_645_SUBTRACT_MULTIPLES_OF_10 ? 10 : 20);
        const int b = getRandomInt(1, a - 1);
        const int scale = mode == E::MODE_645_SUBTRACTION_UP_TO_20       ? 1
                          : mode == E::MODE_645_SUBTRACT_MULTIPLES_OF_10 ? 10
                                                                         : 100;
        setTask(scale * a, scale * b, scale * (a - b));
        break;
    }
    case E::MODE_645_SUBTRACT_1DIGIT_FROM_2DIGIT:
    case E::MODE_645_SUBTRACT_2_2DIGITS_NUMBERS: {
        sign(GlyphCode::MINUS);
        const int largest = range == 0 ? 30 : range == 1 ? 50 : range == 2 ? 70 : 99;
        // Starting at 10 keeps the result positive even when 9 is taken away. For two two-digit
        // numbers the start is 12, so that b has at least 10 and 11 to choose from.
        const int a = getRandomInt(mode == E::MODE_645_SUBTRACT_1DIGIT_FROM_2DIGIT ? 10 : 12, largest);
        const int b =
            mode == E::MODE_645_SUBTRACT_1DIGIT_FROM_2DIGIT ? getRandomInt(1, 9) : getRandomInt(10, a - 1);
        setTask(a, b, a - b);
        break;
    }
    case E::MODE_645_SUBTRACT_MULTIPLES_OF_10_OR_100:
        sign(GlyphCode::MINUS);
        drawMultiplesOf10Or100();
        break;
    case E::MODE_645_SUBTRACT_3DIGIT_NUMBERS: {
        sign(GlyphCode::MINUS);
        const int largest = range == 0 ? 200 : range == 1 ? 300 : range == 2 ? 500 : 999;
        const int a = getRandomInt(100, largest);
        const int b = getRandomInt(1, a - 1);
        setTask(a, b, a - b);
        break;
    }
    // Multiplication: a table's number times 1 to 10, the table's number first or second.
    case E::MODE_653_MULTIPLICATION_2_3_4:
    case E::MODE_653_MULTIPLICATION_2_3_4_5_10:
    case E::MODE_653_MULTIPLICATION_6_7_8_9: {
        sign(GlyphCode::MULTIPLY);
        // One draw is cut into nearly equal parts, one for each table of the mode.
        const double r = random();
        int table;
        if (mode == E::MODE_653_MULTIPLICATION_2_3_4)
            table = r < 0.33 ? 2 : r < 0.66 ? 3 : 4;
        else if (mode == E::MODE_653_MULTIPLICATION_2_3_4_5_10)
            table = r < 0.2 ? 2 : r < 0.4 ? 3 : r < 0.6 ? 4 : r < 0.8 ? 5 : 10;
        else
            table = r < 0.25 ? 6 : r < 0.5 ? 7 : r < 0.75 ? 8 : 9;
        const int u = getRandomInt(1, 10);
        setEitherOrder(table, u, table * u);
        break;
    }
    case E::MODE_653_MULTIPLICATION_UP_TO_5:
    case E::MODE_653_MULTIPLICATION_UP_TO_10: {
        sign(GlyphCode::MULTIPLY);
        const int largest = mode == E::MODE_653_MULTIPLICATION_UP_TO_5 ? 5 : 10;
        const int a = getRandomInt(1, largest);
        const int b = getRandomInt(1, largest);
        setTask(a, b, a * b);
        break;
    }
    // Division: the product of the two draws divided by the first.
    case E::MODE_653_DIVISORS_QUOTIENTS_UP_TO_5:
    case E::MODE_653_DIVISORS_QUOTIENTS_UP_TO_10: {
        sign(GlyphCode::DIVIDE);
        const int largest = mode == E::MODE_653_DIVISORS_QUOTIENTS_UP_TO_5 ? 5 : 10;
        const int a = getRandomInt(1, largest);
        const int b = getRandomInt(1, largest);
        // Building the dividend from the divisor and the quotient leaves no remainder, and a
        // divisor of at least 1 rules out division by zero: a = 4 and b = 3 give 12 : 4 = 3.
        setTask(a * b, a, b);
        break;
    }
    default:
        return false;
    }
    drawTaskTypeWhenAll();
    // The mode is part of the key, so the same three numbers under another mode form a different
    // key.
    key = {mNumOperand1, mNumOperand2, mNumResult, static_cast<double>(mTaskMode)};
    return true;
}
