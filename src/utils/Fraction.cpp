/*
 * Does mixed-number arithmetic and comparison on parts held as doubles. The static operations fold
 * each operand's whole part into its numerator, then build a new Fraction and leave the operands
 * unchanged, while calcLeft(), reduceFractionAsInteger() and multiplyAsInteger() change the object
 * in place. Computed numerators and denominators mostly pass through rounded(), so binary noise
 * does not upset later equality tests.
 */
#include "utils/Fraction.h"
#include "utils/FixedRounding.h"
#include "workers/ToInt.h"

#include <charconv>
#include <cmath>
#include <cstdint>

Fraction::Fraction(double valueTop, double valueBottom, double valueLeft) {
    setFration(valueTop, valueBottom, valueLeft);
}

void Fraction::setFration(double valueTop, double valueBottom, double valueLeft) {
    mValueTop = valueTop;
    mValueBottom = valueBottom == 0 ? 1 : valueBottom;
    mValueLeft = valueLeft;
}

void Fraction::setFrationCalcLeft(double valueTop, double valueBottom) {
    setFration(valueTop, valueBottom, 0);
    calcLeft();
}

bool Fraction::compareExact(double valueTop, double valueBottom, double valueLeft) const {
    return mValueTop == valueTop && mValueBottom == valueBottom && mValueLeft == valueLeft;
}

bool Fraction::compare(double valueTop, double valueBottom, double valueLeft) const {
    // Without this, 0/0 would make both cross products 0 and match any finite value.
    if (valueBottom == 0)
        return false;
    // Cross products of the two improper forms.
    return rounded((mValueTop + mValueLeft * mValueBottom) * valueBottom) ==
           rounded((valueBottom * valueLeft + valueTop) * mValueBottom);
}

void Fraction::reduceFractionAsInteger() {
    const int t = toInt(mValueTop);
    const int b = toInt(mValueBottom);
    if (t < 2)
        return;
    // Counting down, the first common divisor is the greatest.
    for (int n = t; n >= 2; --n) {
        // For 6/8, n = 6 down to 3 fail and n = 2 gives 3/4. With no common divisor the parts stay
        // untouched.
        if (std::fmod(t, n) == 0 && std::fmod(b, n) == 0) {
            setFration(toInt(double(t) / n), toInt(double(b) / n), mValueLeft);
            return;
        }
    }
}

void Fraction::calcLeft() {
    if (mValueTop >= mValueBottom) {
        // The whole part must be set first, as the next line subtracts it: 7/3 gives 2, then 7 - 2
        // * 3 = 1.
        mValueLeft = toInt(mValueTop / mValueBottom);
        mValueTop = rounded(mValueTop - mValueLeft * mValueBottom);
    }
}

void Fraction::multiplyAsInteger(int value) {
    auto scaled = [value](double part) {
        // The 64-bit product cannot overflow; keeping its low 32 bits makes large results wrap
        // around.
        const std::int64_t product = std::int64_t(value) * toInt(part);
        return double(std::int32_t(std::uint32_t(std::uint64_t(product))));
    };
    mValueTop = scaled(mValueTop);
    mValueBottom = scaled(mValueBottom);
    mValueLeft = scaled(mValueLeft);
}

Fraction Fraction::sumOrDifference(const Fraction& f1, const Fraction& f2, bool preserveDenominator,
                                   double sign) {
    const double b1 = f1.mValueBottom;
    const double b2 = f2.mValueBottom;
    const bool keep = preserveDenominator && b1 == b2;
    const double n1 = f1.improperTop();
    const double n2 = f2.improperTop();
    double num = rounded(n1 * b2 + sign * n2 * b1);
    double den = rounded(b1 * b2);
    double whole = 0;
    // With positive denominators a negative difference skips this, so the sign stays on the
    // numerator and the whole part stays 0.
    if (num >= den) {
        whole = toInt(num / den);
        num = rounded(num - den * whole);
    }
    // Here den is b1 squared, so dividing by b1 restores the shared denominator: 3/4 + 3/4 gives
    // 24/16, then 1 8/16, then 1 2/4.
    if (keep) {
        num = rounded(num / b1);
        den = rounded(den / b1);
    }
    Fraction result(num, den, whole);
    if (!keep)
        result.reduceFractionAsInteger();
    return result;
}

Fraction Fraction::add(const Fraction& f1, const Fraction& f2, bool preserveDenominator) {
    return sumOrDifference(f1, f2, preserveDenominator, 1);
}

Fraction Fraction::subtract(const Fraction& f1, const Fraction& f2, bool preserveDenominator) {
    return sumOrDifference(f1, f2, preserveDenominator, -1);
}

Fraction Fraction::multiply(const Fraction& f1, const Fraction& f2) {
    return Fraction(rounded(f1.improperTop() * f2.improperTop()), rounded(f1.mValueBottom * f2.mValueBottom));
}

Fraction Fraction::divide(const Fraction& f1, const Fraction& f2) {
    // Multiplies by the reciprocal: 1 1/2 divided by 3/4 gives 12/6.
    return Fraction(rounded(f1.improperTop() * f2.mValueBottom), rounded(f2.improperTop() * f1.mValueBottom));
}

Fraction Fraction::multiplyByInteger(const Fraction& f1, double mutiplyBy) {
    return Fraction(rounded(f1.improperTop() * mutiplyBy), f1.mValueBottom);
}

Fraction Fraction::divideByInteger(const Fraction& f1, double divideBy) {
    return Fraction(f1.improperTop(), rounded(f1.mValueBottom * divideBy));
}

Fraction Fraction::divideIntegerByFraction(double intNum, const Fraction& f1) {
    return Fraction(rounded(f1.mValueBottom * intNum), f1.improperTop());
}

double Fraction::rounded(double value) {
    // Twelve decimals absorb noise: 0.1 + 0.2 becomes exactly the double 0.3.
    return roundToPlaces(value, 12);
}
