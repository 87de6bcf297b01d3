/*
 * Draws arithmetic tasks with three numbers and judges the number written into the open place.
 * step3GenerateTask() settles the open place, then repeats drawRecipe() through drawUntilNew().
 * The recipe goes by the configured mode to one of four families, which set the operator sign and
 * store the numbers through setTask(). step4ProcessAnswer() compares the answer with the stored
 * number exactly, so each recipe has to leave values that written digits can match.
 */
#include "games/generic/ThreeNumbersManager.h"

#include "app/AppSettings.h"
#include "games/generic/ThreeNumbersRenderer.h"
#include "renderer/GlyphCode.h"
#include "utils/GameEngine.h"

#include <cmath>
#include <limits>

namespace {

using E = GameEngine;

// Largest dividend of the three- and four-digit divisions by range; other indices take the first.
int dividendLimit(int range, bool fourDigits) {
    // The same index serves both tables: range 2 gives 700 or 7000, while range 4 or -1 falls back
    // to 300 or 3000.
    static constexpr int kThree[] = {300, 500, 700, 999};
    static constexpr int kFour[] = {3000, 5000, 7000, 9999};
    const int index = range >= 0 && range <= 3 ? range : 0;
    return fourDigits ? kFour[index] : kThree[index];
}
} // namespace

// NaN equals nothing, not even itself, so no answer is judged right before a task is set. The
// second and third number copy the first, which works because mNumOperand1 is declared before
// them.
ThreeNumbersManager::ThreeNumbersManager(const TaskContext& context)
    : TaskManagerBase(context, "ThreeNumbersManager"), mNumOperand1(std::numeric_limits<double>::quiet_NaN()),
      mNumOperand2(mNumOperand1), mNumResult(mNumOperand1) {
    std::unique_ptr<ThreeNumbersRenderer> renderer = context.renderers.makeRenderer(*this);
    // The plain pointer has to be taken before the move, which leaves the local unique_ptr empty.
    mThreeNumbersRenderer = renderer.get();
    setRenderer(std::move(renderer));
}

void ThreeNumbersManager::step3GenerateTask() {
    // Chosen before the first draw and kept through the redraws of this call.
    drawTaskTypeWhenAll();
    drawUntilNew([this](TaskKey& key) {
        if (!drawRecipe())
            return false;
        // The key holds the numbers and the mode but not the open place, so the same numbers with
        // another gap give the same key.
        key = {mNumOperand1, mNumOperand2, mNumResult, static_cast<double>(mTaskMode)};
        return true;
    });
}

// The comparison is exact. It relies on whole numbers in the division, signed and drill tasks and
// on the rounding at the end of drawDecimals(). A task type that names no place counts as wrong.
bool ThreeNumbersManager::step4ProcessAnswer(const std::vector<int>& result) {
    const double answer = converResultToNumber(result);
    bool right = false;
    switch (mTaskType) {
    case TASK_TYPE_LEFT_OPERAND:
        right = answer == mNumOperand1;
        break;
    case TASK_TYPE_RESULT:
        right = answer == mNumResult;
        break;
    case TASK_TYPE_RIGHT_OPERAND:
        right = answer == mNumOperand2;
        // The gap was set up for the hidden number; brackets follow what was written instead.
        mThreeNumbersRenderer->mOperand2->setFloatValue(answer, false, false, answer < 0, false);
        break;
    default:
        break;
    }
    return showJudgedAnswer(result, right);
}

void ThreeNumbersManager::sign(int glyph) {
    mNativeTaskRenderer->step3SetOperatorSign(glyph);
}

void ThreeNumbersManager::setTask(double operand1, double operand2, double result) {
    mNumOperand1 = operand1;
    mNumOperand2 = operand2;
    mNumResult = result;
}

// The fraction part starts at 1 and callers keep fractionMost below scale, so the number is never
// whole: 4 and 37 with scale 100 give 4.37.
double ThreeNumbersManager::drawDecimal(int wholeMost, int fractionMost, double scale) {
    const int whole = getRandomInt(0, wholeMost);
    const int fraction = getRandomInt(1, fractionMost);
    return whole + fraction / scale;
}

// Callers pass positive numbers and must work out the result afterwards, from the signed values.
void ThreeNumbersManager::drawSigns(double& first, double& second) {
    const bool firstNegative = random() < 0.5;
    const bool secondNegative = random() < (firstNegative ? 0.5 : 0.7);
    if (firstNegative)
        first = -first;
    if (secondNegative)
        second = -second;
}

int ThreeNumbersManager::rangeValue() const {
    switch (mTaskRange) {
    case 0:
        return AppSettings::RANGE_1_INT_VALUE;
    case 1:
        return AppSettings::RANGE_2_INT_VALUE;
    case 2:
        return AppSettings::RANGE_3_INT_VALUE;
    default:
        return AppSettings::RANGE_4_INT_VALUE;
    }
}

// The families are told apart by the numeric order of the mode constants, so a constant placed
// between two bounds joins that family. Other modes reach drawDecimals(), the one family that can
// return false.
bool ThreeNumbersManager::drawRecipe() {
    const int mode = mConfigTaskMode;
    if (mode >= E::MODE_741_DIV_FACTS_TO_12 && mode <= E::MODE_741_DIV_NUM_ENDING_IN_0)
        return drawDivision(mode);
    if (mode >= E::MODE_829_ADD_INTEGERS && mode <= E::MODE_829_DIVIDE_INTEGERS)
        return drawSigned(mode);
    if (mode >= E::MODE_REMAKE_215_ADDIEREN_10 && mode <= E::MODE_REMAKE_282_10x10_x10)
        return drawDrill(mode);
    return drawDecimals(mode);
}

bool ThreeNumbersManager::drawDivision(int mode) {
    sign(GlyphCode::DIVIDE);
    const int range = mTaskRange;
    // A one-digit divisor; 1 only in the given share of the draws.
    auto oneDigitDivisor = [this](double shareWithOne) {
        return random() < shareWithOne ? getRandomInt(1, 9) : getRandomInt(2, 9);
    };
    // Quotients whose product with d has one digit more than `least` and stays within `most`.
    auto quotient = [this](int d, double least, int most) {
        // For d = 5, least = 100 and most = 300 the quotient runs from 21 to 60 and the dividend
        // from 105 to 300. The added 1 skips the quotient that would give exactly 100.
        return getRandomInt(toInt(least / d + 1), toInt(static_cast<double>(most) / d));
    };
    int d = 0;
    int q = 0;
    switch (mode) {
    case E::MODE_741_DIV_FACTS_TO_12:
        d = getRandomInt(1, 12);
        q = getRandomInt(1, 12);
        break;
    case E::MODE_741_DIV_2DIGIT_BY_1DIGIT:
        d = oneDigitDivisor(0.4);
        q = quotient(d, 10, 99);
        break;
    case E::MODE_741_DIV_3DIGIT_BY_1DIGIT:
        d = oneDigitDivisor(0.2);
        q = quotient(d, 100, dividendLimit(range, false));
        break;
    case E::MODE_741_DIV_3DIGIT_BY_2DIGIT:
        d = getRandomInt(10, 99);
        q = quotient(d, 100, dividendLimit(range, false));
        break;
    case E::MODE_741_DIV_4DIGIT_BY_1DIGIT:
        d = oneDigitDivisor(0.2);
        q = quotient(d, 1000, dividendLimit(range, true));
        break;
    case E::MODE_741_DIV_4DIGIT_BY_2DIGIT:
        d = getRandomInt(10, 99);
        q = quotient(d, 1000, dividendLimit(range, true));
        break;
    default: { // E::MODE_741_DIV_NUM_ENDING_IN_0
        const int k = getRandomInt(1, 12);
        const double u = random();
        // The zeros sit in the quotient and so carry over to the dividend: k = 7 with u = 0.5
        // gives q = 700, and d = 12 makes 8400 / 12 = 700. The range plays no part here.
        q = u < 0.3 ? 10 * k : u < 0.66 ? 100 * k : 1000 * k;
        d = getRandomInt(1, 12);
        break;
    }
    }
    // The dividend is built from divisor and quotient, so the division leaves no remainder: d = 6
    // and q = 17 give 102 / 6 = 17.
    setTask(static_cast<double>(d) * q, d, q);
    return true;
}

// The first number is n / s and the second is p. For n = 4507, s = 1000 and p = 100 the task is
// 4.507 * 100 = 450.7, or as a division 4.507 / 100 = 0.04507.
void ThreeNumbersManager::drawDecimalByPowerOf10(bool multiply) {
    int n = random() < 0.5 ? getRandomInt(1, 9999) : getRandomInt(1, 99999);
    // The first number never ends in a zero after its last place.
    if (n % 10 == 0)
        n += 1;
    const double u2 = random();
    double p = 0;
    double s = 0;
    if (multiply) {
        // The divisor of n is never below p, so the product keeps at most three places.
        if (u2 < 0.2) {
            p = 10;
            const double u3 = random();
            s = u3 < 0.1 ? 10 : u3 < 0.4 ? 100 : u3 < 0.7 ? 1000 : 10000;
        } else if (u2 < 0.5) {
            p = 100;
            const double u3 = random();
            s = u3 < 0.2 ? 100 : u3 < 0.6 ? 1000 : 10000;
        } else if (u2 < 0.75) {
            p = 1000;
            const double u3 = random();
            s = u3 < 0.2 ? 1000 : u3 < 0.6 ? 10000 : 100000;
        } else {
            p = 10000;
            s = random() < 0.5 ? 10000 : 100000;
        }
    } else {
        // Here s * p is at most 100000, so the quotient n / (s * p) has at most five places. A
        // larger pair could lose digits when drawDecimals() rounds to six.
        if (u2 < 0.2) {
            p = 10;
            const double u3 = random();
            s = u3 < 0.2 ? 10 : u3 < 0.5 ? 100 : u3 < 0.8 ? 1000 : 10000;
        } else if (u2 < 0.5) {
            p = 100;
            const double u3 = random();
            s = u3 < 0.33 ? 10 : u3 < 0.7 ? 100 : 1000;
        } else if (u2 < 0.8) {
            p = 1000;
            s = 100;
        } else {
            p = 10000;
            s = 10;
        }
    }
    const double a = n / s;
    setTask(a, p, multiply ? a * p : a / p);
}

bool ThreeNumbersManager::drawDecimals(int mode) {
    const bool range0 = mTaskRange == 0;
    switch (mode) {
    case E::MODE_763_ADD_DECIMALS:
    case E::MODE_777_ADD_DECIMALS:
    case E::MODE_808_ADD_DECIMALS: {
        sign(GlyphCode::PLUS);
        const int wholeMost = mode == E::MODE_808_ADD_DECIMALS && !range0 ? 99 : 9;
        const int fractionMost = range0 ? 99 : 999;
        const double scale = range0 ? 100 : 1000;
        const double a = drawDecimal(wholeMost, fractionMost, scale);
        const double b = drawDecimal(wholeMost, fractionMost, scale);
        setTask(a, b, a + b);
        break;
    }
    case E::MODE_763_SUBTRACT_DECIMALS:
    case E::MODE_777_SUBTRACT_DECIMALS:
    case E::MODE_808_SUBTRACT_DECIMALS: {
        sign(GlyphCode::MINUS);
        // The subtrahend's parts stay below the minuend's: a positive difference without borrowing.
        const double scale = range0 ? 100 : 1000;
        const int w1 = getRandomInt(0, mode == E::MODE_808_SUBTRACT_DECIMALS && !range0 ? 99 : 9);
        // Starting at 2 leaves f2 at least the value 1 to draw. With a scale of 100, the parts 5
        // and 32 less 1 and 17 give 5.32 - 1.17 = 4.15.
        const int f1 = getRandomInt(2, range0 ? 99 : 999);
        const double a = w1 + f1 / scale;
        const int w2 = getRandomInt(0, w1);
        const int f2 = getRandomInt(1, f1 - 1);
        const double b = w2 + f2 / scale;
        setTask(a, b, a - b);
        break;
    }
    case E::MODE_777_MULT_DECIMAL_BY_1DIGIT: {
        sign(GlyphCode::MULTIPLY);
        const double a = range0 ? drawDecimal(9, 9, 10) : drawDecimal(9, 99, 100);
        int b = getRandomInt(1, 9);
        // A factor 1 mostly gets a second chance.
        if (b == 1 && random() > 0.25)
            b = getRandomInt(1, 9);
        setTask(a, b, a * b);
        break;
    }
    case E::MODE_777_MULT_DECIMALS: {
        sign(GlyphCode::MULTIPLY);
        // Two factors with one place each give a product with at most two places, and two places
        // each give at most four, well within the six that are kept.
        const double a = range0 ? drawDecimal(9, 9, 10) : drawDecimal(9, 99, 100);
        const double b = range0 ? drawDecimal(9, 9, 10) : drawDecimal(9, 99, 100);
        setTask(a, b, a * b);
        break;
    }
    case E::MODE_777_MULT_DECIMAL_BY_POWER_OF_10:
    case E::MODE_808_MULT_DECIMALS_BY_POWER_OF_10:
        sign(GlyphCode::MULTIPLY);
        drawDecimalByPowerOf10(true);
        break;
    case E::MODE_777_DIVIDE_DECIMAL_BY_POWER_OF_10:
    case E::MODE_808_DIVIDE_DECIMALS_BY_POWER_OF_10:
        sign(GlyphCode::DIVIDE);
        drawDecimalByPowerOf10(false);
        break;
    case E::MODE_777_DIVIDE_NUM_WITH_DECIMAL_QUOTIENTS: {
        sign(GlyphCode::DIVIDE);
        int k = getRandomInt(2, 20);
        if (k % 10 == 0)
            k += 1;
        double b = getRandomInt(2, 20);
        // k is no multiple of 10 by now, so c keeps its last decimal place. Divisors above 12 get
        // tenths only.
        const double c = random() < 0.7 || b > 12 ? k / 10.0 : k / 100.0;
        // Rounding comes before the whole-number test below, since floating-point noise could make
        // a whole product look decimal.
        double a = roundToSixPlaces(b * c);
        // A decimal dividend is scaled up with the divisor, so the quotient stays.
        if (a != std::trunc(a)) {
            // b = 4 and c = 0.7 give 2.8 / 4, which becomes 28 / 40. With c = 0.07 the dividend
            // 0.28 scaled by 10 is 2.8 and stays decimal.
            const double scale = random() < 0.7 || b > 12 ? 10 : 100;
            a *= scale;
            b *= scale;
        }
        setTask(a, b, c);
        break;
    }
    case E::MODE_777_DIVIDE_DECIMALS: {
        sign(GlyphCode::DIVIDE);
        if (range0) {
            int q = getRandomInt(2, 20);
            if (q == 10 || q == 20)
                q += 1;
            // q is at most 21 here, so the upper bound never falls below 2. The quotient is whole:
            // q = 7 and d = 12 give 8.4 / 1.2 = 7.
            const int d = getRandomInt(2, toInt(99.0 / q));
            setTask(q * d / 10.0, d / 10.0, q);
        } else {
            int q = getRandomInt(2, 30);
            if (q == 10 || q == 20 || q == 30)
                q += 1;
            const int d = getRandomInt(2, toInt(999.0 / q));
            // The dividend is the same in both cases and only the split of the hundredths differs.
            // q = 7 and d = 120 give 8.4 / 1.2 = 7, while q = 7 and d = 45 give 3.15 / 4.5 = 0.7.
            const double a = q * d / 100.0;
            if (d >= 100)
                setTask(a, d / 100.0, q);
            else
                setTask(a, d / 10.0, q / 10.0);
        }
        break;
    }
    default:
        return false;
    }
    // Floating-point noise off, so that the written digits compare equal.
    mNumOperand1 = roundToSixPlaces(mNumOperand1);
    mNumOperand2 = roundToSixPlaces(mNumOperand2);
    mNumResult = roundToSixPlaces(mNumResult);
    return true;
}

bool ThreeNumbersManager::drawSigned(int mode) {
    const int range = mTaskRange;
    if (mode == E::MODE_829_DIVIDE_INTEGERS) {
        sign(GlyphCode::DIVIDE);
        // The dividend stays within the limit whatever the divisor.
        const int limit = range == 0 ? 20 : range == 1 ? 100 : 1000;
        const int d1 = range == 0 ? 5 : range == 1 ? 20 : 100;
        // A divisor of at most half the limit leaves room for a quotient of 2, so the draws from 2
        // to qMost below are never empty.
        const int d2 = limit / 2;
        const int d = random() < 0.6 ? getRandomInt(2, d1) : getRandomInt(1, d2);
        const int qMost = toInt(static_cast<double>(limit) / d);
        const int q = random() < 0.6 ? getRandomInt(2, qMost) : getRandomInt(1, qMost);
        double a = static_cast<double>(d) * q;
        double b = d;
        drawSigns(a, b);
        setTask(a, b, a / b);
        return true;
    }
    static constexpr int kGlyphs[] = {GlyphCode::PLUS, GlyphCode::MINUS, GlyphCode::MULTIPLY};
    // The add, subtract and multiply modes must be consecutive and in the order of kGlyphs,
    // because the offset is used as the index.
    sign(kGlyphs[mode - E::MODE_829_ADD_INTEGERS]);
    // The bound holds for each number before its sign, not for the result: 100 * 100 = 10000 is
    // possible in the widest range.
    const int most = mode == E::MODE_829_MULTIPLY_INTEGERS ? (range == 0   ? 10
                                                              : range == 1 ? 20
                                                              : range == 2 ? 50
                                                                           : 100)
                                                           : (range == 0   ? 10
                                                              : range == 1 ? 20
                                                              : range == 2 ? 100
                                                                           : 1000);
    double a = getRandomInt(1, most);
    double b = getRandomInt(1, most);
    drawSigns(a, b);
    // The result follows the signs just drawn: 6 and -4 give 2, 10 or -24.
    setTask(a, b,
            mode == E::MODE_829_ADD_INTEGERS        ? a + b
            : mode == E::MODE_829_SUBTRACT_INTEGERS ? a - b
                                                    : a * b);
    return true;
}

bool ThreeNumbersManager::drawDrill(int mode) {
    const bool range0 = mTaskRange == 0;
    if (mode <= E::MODE_REMAKE_232_SUBTRACT_100) {
        // Sums and differences within the range's number; each group of six fixes the open number.
        const int group = (mode - E::MODE_REMAKE_215_ADDIEREN_10) % 6;
        const bool plus = group < 3;
        sign(plus ? GlyphCode::PLUS : GlyphCode::MINUS);
        const int v = rangeValue();
        // The total t is drawn first and then split into p and t - p. For v = 11 and two draws of
        // 0.5, t is 7 and p is 4, which makes 4 + 3 = 7 or 7 - 4 = 3.
        const int t = toInt(2 + random() * (v - 1.0));
        const int p = toInt(1 + random() * (t - 1.0));
        if (plus)
            setTask(p, t - p, t);
        else
            setTask(t, p, t - p);
        // This replaces the type settled in step3GenerateTask(), so it has to run after
        // drawTaskTypeWhenAll(). The multiplication tables further down keep that type.
        mTaskType = group % 3 == 0   ? TASK_TYPE_RESULT
                    : group % 3 == 1 ? TASK_TYPE_RIGHT_OPERAND
                                     : TASK_TYPE_LEFT_OPERAND;
        return true;
    }
    if (mode >= E::MODE_REMAKE_257_MULTIPLICATION_100 && mode <= E::MODE_REMAKE_262_DIVISION_100) {
        // Products and quotients up to the range's limit.
        const bool multiply = mode <= E::MODE_REMAKE_259_MULTIPLICATION_100;
        sign(multiply ? GlyphCode::MULTIPLY : GlyphCode::DIVIDE);
        const double u1 = random();
        const int limit = range0 ? 50 : 100;
        int x;
        if (u1 > 0.9)
            x = getRandomInt(1, limit / 2);
        else if (u1 > 0.7)
            x = getRandomInt(2, range0 ? 16 : 33);
        else
            x = getRandomInt(3, range0 ? 12 : 25);
        const double u2 = random();
        // x is at most half the limit, so m is at least 2 and each draw of y has a value to take.
        // For limit 100 and x = 30, m is 3 and the product stays at 90 or less.
        const int m = limit / x;
        int y;
        if (m > 3)
            y = u2 > 0.8 ? getRandomInt(2, m) : getRandomInt(3, m);
        else
            y = u2 > 0.8 ? getRandomInt(1, m) : getRandomInt(2, m);
        // x and y come from different spreads, so a coin toss decides which stands first. x = 30
        // and y = 2 make 30 * 2 or 2 * 30, and 60 / 2 or 60 / 30.
        const bool xFirst = random() > 0.5;
        if (multiply)
            setTask(xFirst ? x : y, xFirst ? y : x, x * y);
        else
            setTask(x * y, xFirst ? y : x, xFirst ? x : y);
        const int open = (mode - E::MODE_REMAKE_257_MULTIPLICATION_100) % 3;
        mTaskType = open == 0   ? TASK_TYPE_RESULT
                    : open == 1 ? TASK_TYPE_RIGHT_OPERAND
                                : TASK_TYPE_LEFT_OPERAND;
        return true;
    }
    // Multiplication tables: the table's number first (1x to 12x, 10x10 1x to 10x) or second.
    sign(GlyphCode::MULTIPLY);
    const bool upTo12 = mode <= E::MODE_REMAKE_256_MULTIPLICATION_x12;
    const int n = upTo12 && !range0 ? getRandomInt(1, 12) : getRandomInt(1, 10);
    // These tests only check upper bounds, so they must stay in ascending order and behind the
    // product and quotient drills, whose modes lie between the tables. The offset from a block's
    // first mode plus 1 is the table: the third mode of a block drills the table of 3.
    if (mode <= E::MODE_REMAKE_244_MULTIPLICATION_12x) {
        const int table = mode - E::MODE_REMAKE_233_MULTIPLICATION_1x + 1;
        setTask(table, n, table * n);
    } else if (mode <= E::MODE_REMAKE_256_MULTIPLICATION_x12) {
        const int table = mode - E::MODE_REMAKE_245_MULTIPLICATION_x1 + 1;
        setTask(n, table, n * table);
    } else if (mode <= E::MODE_REMAKE_272_10x10_10x) {
        const int table = mode - E::MODE_REMAKE_263_10x10_1x + 1;
        setTask(table, n, table * n);
    } else {
        const int table = mode - E::MODE_REMAKE_273_10x10_x1 + 1;
        setTask(n, table, n * table);
    }
    return true;
}
