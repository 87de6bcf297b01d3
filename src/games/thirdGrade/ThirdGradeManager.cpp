/*
 * Draws random two-number tasks for the configured mode, in whole numbers or decimals. drawRound
 * sends the sign to the renderer, draws the numbers within the limits of the mode and range, and
 * stores them; the helpers pick table factors and build decimals. Only then are the open place and
 * the key settled, because the key reads the stored fields. An unknown mode returns false without
 * changing anything.
 */
#include "games/thirdGrade/ThirdGradeManager.h"

#include "renderer/GlyphCode.h"
#include "utils/GameEngine.h"

ThirdGradeManager::ThirdGradeManager(const TaskContext& context)
    : TwoOperandsManagerBase(context, "ThirdGradeManager") {
    setRenderer(context.renderers.makeRenderer(*this));
}

// Each factor covers a fifth of the draw: 0.65 lies between 0.6 and 0.8 and gives 5.
int ThirdGradeManager::drawFactorOf2To5Or10() {
    const double u = random();
    return u < 0.2 ? 2 : u < 0.4 ? 3 : u < 0.6 ? 4 : u < 0.8 ? 5 : 10;
}

int ThirdGradeManager::drawFactorOf6To9() {
    const double u = random();
    return u < 0.25 ? 6 : u < 0.5 ? 7 : u < 0.75 ? 8 : 9;
}

// Builds each operand from a whole part and a fraction in steps of 1/d, so the range sets one, two
// or three decimal places.
void ThirdGradeManager::drawDecimals(bool subtract) {
    const int d = mTaskRange == 0 ? 10 : mTaskRange == 1 ? 100 : 1000;
    const int i1 = getRandomInt(0, 9);
    // When subtracting, f1 must be at least 2 so that f2 can be smaller and still at least 1. No
    // operand is ever a whole number.
    const int f1 = getRandomInt(subtract ? 2 : 1, d - 1);
    // Neither the whole part nor the fraction of the second number exceeds that of the first, so
    // the difference is positive and needs no borrowing: 5.7 - 2.3 = 3.4. Sums have no such limit
    // and may carry, as in 9.9 + 9.9 = 19.8.
    const int i2 = subtract ? getRandomInt(0, i1) : getRandomInt(0, 9);
    const int f2 = getRandomInt(1, subtract ? f1 - 1 : d - 1);
    // Without the cast this would be an integer division, and the fraction would always be 0.
    const double a = i1 + static_cast<double>(f1) / d;
    const double b = i2 + static_cast<double>(f2) / d;
    // The result comes from the unrounded operands; rounding all three makes 0.1 + 0.2 equal a written 0.3.
    const double c = subtract ? a - b : a + b;
    setTask(roundToSixPlaces(a), roundToSixPlaces(b), roundToSixPlaces(c));
}

bool ThirdGradeManager::drawRound(TaskKey& key) {
    using E = GameEngine;
    const int mode = mConfigTaskMode;
    auto sign = [this](int glyph) { mNativeTaskRenderer->step3SetOperatorSign(glyph); };

    switch (mode) {
    // Addition.
    case E::MODE_668_ADDITION_UP_TO_100: {
        sign(GlyphCode::PLUS);
        // Drawing the sum first caps it at 100, and starting at 2 leaves at least 1 for each
        // addend.
        const int s = getRandomInt(2, 100);
        const int a = getRandomInt(1, s - 1);
        setTask(a, s - a, s);
        break;
    }
    case E::MODE_668_ADD_2_NUMBERS_UP_TO_3DIGITS: {
        sign(GlyphCode::PLUS);
        const int x = byRange(200, 300, 500, 999);
        // Only a is sure to have three digits; b may be as small as 1. The range limits each
        // addend, so the sum can go beyond it.
        const int a = getRandomInt(100, x);
        const int b = getRandomInt(1, x);
        setEitherOrder(a, b, a + b);
        break;
    }
    case E::MODE_668_ADD_2_NUMBERS_WITH_4DIGITS: {
        sign(GlyphCode::PLUS);
        const int x = byRange(2000, 3000, 5000, 9999);
        const int a = getRandomInt(1000, x);
        const int b = getRandomInt(1000, x);
        setEitherOrder(a, b, a + b);
        break;
    }
    case E::MODE_668_COMPLETE_SENTENCE_UP_TO_3DIGITS: {
        sign(GlyphCode::PLUS);
        // Here the range limits the sum itself, unlike in the modes that draw two addends.
        const int s = getRandomInt(2, byRange(200, 300, 500, 999));
        const int a = getRandomInt(1, s - 1);
        setTask(a, s - a, s);
        break;
    }
    // Subtraction.
    case E::MODE_671_SUBTRACTION_UP_TO_100: {
        sign(GlyphCode::MINUS);
        const int a = getRandomInt(2, 100);
        const int b = getRandomInt(1, a - 1);
        setTask(a, b, a - b);
        break;
    }
    case E::MODE_671_SUBTRACT_2_2DIGITS_NUMBERS: {
        sign(GlyphCode::MINUS);
        // Starting at 12 leaves at least 10 and 11 for b, so both numbers have two digits and the
        // result is at least 1.
        const int a = getRandomInt(12, byRange(30, 50, 70, 99));
        const int b = getRandomInt(10, a - 1);
        setTask(a, b, a - b);
        break;
    }
    case E::MODE_671_SUBTRACT_2_3DIGITS_NUMBERS: {
        sign(GlyphCode::MINUS);
        // The same rule with three digits: 102 leaves 100 and 101 for b.
        const int a = getRandomInt(102, byRange(200, 300, 500, 999));
        const int b = getRandomInt(100, a - 1);
        setTask(a, b, a - b);
        break;
    }
    case E::MODE_671_COMPLETE_SENTENCE_UP_TO_3DIGITS: {
        sign(GlyphCode::MINUS);
        const int a = getRandomInt(102, byRange(200, 300, 500, 999));
        const int b = getRandomInt(1, a - 1);
        setTask(a, b, a - b);
        break;
    }
    case E::MODE_671_SUBTRACT_NUMBERS_WITH_4OR5DIGITS: {
        sign(GlyphCode::MINUS);
        // The lower bound has to change along with the range: the first two ranges use four-digit
        // numbers, the higher ones five-digit numbers. The number taken away may have fewer
        // digits.
        const int a = getRandomInt(mTaskRange <= 1 ? 1002 : 10002, byRange(5000, 9999, 50000, 99999));
        const int b = getRandomInt(1, a - 1);
        setTask(a, b, a - b);
        break;
    }
    // Multiplication.
    case E::MODE_686_MULTIPLY_2_3_4_5_10:
    case E::MODE_686_MULTIPLY_6_7_8_9: {
        sign(GlyphCode::MULTIPLY);
        const int f = mode == E::MODE_686_MULTIPLY_2_3_4_5_10 ? drawFactorOf2To5Or10() : drawFactorOf6To9();
        const int x = getRandomInt(1, 10);
        setEitherOrder(f, x, f * x);
        break;
    }
    case E::MODE_686_TABLES_TO_10:
    case E::MODE_686_TABLES_TO_12: {
        sign(GlyphCode::MULTIPLY);
        const int most = mode == E::MODE_686_TABLES_TO_10 ? 10 : 12;
        const int a = getRandomInt(1, most);
        const int b = getRandomInt(1, most);
        setTask(a, b, a * b);
        break;
    }
    case E::MODE_686_MULTIPLY_BY_A_MULTIPLE_OF_10: {
        sign(GlyphCode::MULTIPLY);
        const int a = getRandomInt(1, 9);
        const int b = getRandomInt(1, 9);
        // Only one factor carries the zero: a = 4 and b = 7 give 40 * 7 = 280.
        setEitherOrder(10 * a, b, 10 * a * b);
        break;
    }
    case E::MODE_686_MULTIPLY_1DIGIT_BY_2DIGIT:
    case E::MODE_686_MULTIPLY_1DIGIT_BY_3DIGIT: {
        sign(GlyphCode::MULTIPLY);
        const int a = getRandomInt(1, 9);
        const int b = mode == E::MODE_686_MULTIPLY_1DIGIT_BY_2DIGIT
                          ? getRandomInt(10, byRange(30, 50, 70, 99))
                          : getRandomInt(100, byRange(300, 500, 700, 999));
        setEitherOrder(a, b, a * b);
        break;
    }
    case E::MODE_686_MULTIPLY_NUMBERS_ENDING_IN_0: {
        sign(GlyphCode::MULTIPLY);
        const int a = getRandomInt(1, 9);
        const int b = getRandomInt(1, 9);
        // A single draw decides how many zeros the first factor gets. With a = 3 and b = 4 the
        // task is 30 * 4, 300 * 4 or 3000 * 4.
        const double u = random();
        const int m = u < 0.33 ? 10 * a : u < 0.66 ? 100 * a : 1000 * a;
        setEitherOrder(m, b, m * b);
        break;
    }
    // Division: the dividend is made from the divisor and the quotient.
    case E::MODE_694_DIVISION_2_3_4_5_10:
    case E::MODE_694_DVISION_6_7_8_9: {
        sign(GlyphCode::DIVIDE);
        const int f = mode == E::MODE_694_DIVISION_2_3_4_5_10 ? drawFactorOf2To5Or10() : drawFactorOf6To9();
        const int q = getRandomInt(1, 10);
        // The product comes first as the dividend, so the division has no remainder.
        setTask(f * q, f, q);
        break;
    }
    case E::MODE_694_DIVISION_UP_TO_10:
    case E::MODE_694_DIVISION_UP_TO_12: {
        sign(GlyphCode::DIVIDE);
        const int most = mode == E::MODE_694_DIVISION_UP_TO_10 ? 10 : 12;
        const int a = getRandomInt(1, most);
        const int b = getRandomInt(1, most);
        setTask(a * b, a, b);
        break;
    }
    case E::MODE_694_DIVIDE_NUMBERS_ENDING_IN_0: {
        sign(GlyphCode::DIVIDE);
        const int a = getRandomInt(1, 12);
        const int b = getRandomInt(1, 12);
        // The zeros belong to the quotient and so reach the dividend as well: a = 6 and b = 7 give
        // 420 : 6 = 70 or 4200 : 6 = 700.
        const int m = random() < 0.5 ? 10 * b : 100 * b;
        setTask(a * m, a, m);
        break;
    }
    // Drills: one fixed number per mode.
    case E::MODE_694_DIVIDE_BY_1:
    case E::MODE_694_DIVIDE_BY_2:
    case E::MODE_694_DIVIDE_BY_3:
    case E::MODE_694_DIVIDE_BY_4:
    case E::MODE_694_DIVIDE_BY_5:
    case E::MODE_694_DIVIDE_BY_6:
    case E::MODE_694_DIVIDE_BY_7:
    case E::MODE_694_DIVIDE_BY_8:
    case E::MODE_694_DIVIDE_BY_9:
    case E::MODE_694_DIVIDE_BY_10: {
        sign(GlyphCode::DIVIDE);
        // The divisor is computed from the value of the mode constant, so a mode of 77 means 5.
        // Divisors 2 to 10 need consecutive constants starting at 74; renumbering them changes the
        // drill. The mode for 1 lies outside this rule and is named separately.
        const int n = mode == E::MODE_694_DIVIDE_BY_1 ? 1 : mode - 72;
        const int q = getRandomInt(1, 12);
        setTask(n * q, n, q);
        break;
    }
    case E::MODE_694_MULTIPLY_BY_1:
    case E::MODE_694_MULTIPLY_BY_2:
    case E::MODE_694_MULTIPLY_BY_3:
    case E::MODE_694_MULTIPLY_BY_4:
    case E::MODE_694_MULTIPLY_BY_5:
    case E::MODE_694_MULTIPLY_BY_6:
    case E::MODE_694_MULTIPLY_BY_7:
    case E::MODE_694_MULTIPLY_BY_8:
    case E::MODE_694_MULTIPLY_BY_9:
    case E::MODE_694_MULTIPLY_BY_10: {
        sign(GlyphCode::MULTIPLY);
        // The same scheme with another offset: 2 to 9 need the values 204 to 211, while 1 and 10
        // are named separately.
        const int n = mode == E::MODE_694_MULTIPLY_BY_1    ? 1
                      : mode == E::MODE_694_MULTIPLY_BY_10 ? 10
                                                           : mode - 202;
        // The order is drawn before the other factor here.
        const bool drillNumberFirst = random() > 0.5;
        const int x = getRandomInt(1, 10);
        if (drillNumberFirst)
            setTask(n, x, n * x);
        else
            setTask(x, n, n * x);
        break;
    }
    // Decimals.
    case E::MODE_702_ADD_DECIMALS:
        sign(GlyphCode::PLUS);
        drawDecimals(false);
        break;
    case E::MODE_702_SUBRACT_DECIMALS:
        sign(GlyphCode::MINUS);
        drawDecimals(true);
        break;
    default:
        return false;
    }
    if (mode == E::MODE_668_COMPLETE_SENTENCE_UP_TO_3DIGITS ||
        mode == E::MODE_671_COMPLETE_SENTENCE_UP_TO_3DIGITS)
        // A sentence to complete: one of the two operands is open, never the result.
        mTaskType = random() > 0.5 ? TASK_TYPE_LEFT_OPERAND : TASK_TYPE_RIGHT_OPERAND;
    else
        drawTaskTypeWhenAll();
    // Which operand is left open in a sentence is not in the key, so 5 + 8 = 13 has the same key
    // with either gap.
    key = {mNumOperand1, mNumOperand2, mNumResult, static_cast<double>(mTaskMode)};
    return true;
}
