/*
 * Pins down the arithmetic of mixed fractions: how a zero denominator is handled, how equality of
 * value differs from equality of parts, and which form each operation leaves its result in.
 * Results are mostly compared as text of the three stored parts, because a comparison by value
 * could not tell 1/2 from 2/4. Constructor arguments run top, bottom, left, so Fraction(6, 8, 2)
 * is 2 6/8, while the text puts the left part first.
 */
#include "utils/Fraction.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// "w t/b": the three parts as stored.
std::string parts(const Fraction& f) {
    auto text = [](double v) {
        std::string s = std::to_string(v);
        // to_string gives six decimals, so 10 becomes "10.000000". Stripping stops at the point,
        // which keeps the zero of "10."; the point itself goes next.
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.')
            s.pop_back();
        return s;
    };
    return text(f.mValueLeft) + " " + text(f.mValueTop) + "/" + text(f.mValueBottom);
}

TEST(FractionTest, ADenominatorOfZeroIsStoredAsOne) {
    EXPECT_EQ(parts(Fraction(3, 0, 0)), "0 3/1");
    Fraction f(1, 2, 0);
    f.setFration(3, 0, 0);
    EXPECT_EQ(parts(f), "0 3/1");
    // 7/0 is taken as 7/1, whose whole part 7 moves to the left and leaves 0 on top.
    f.setFrationCalcLeft(7, 0);
    EXPECT_EQ(parts(f), "7 0/1");
}

TEST(FractionTest, CompareIsEqualityOfValueAndCompareExactOfParts) {
    const Fraction half(1, 2, 0);
    const Fraction oneAndAHalf(1, 2, 1);
    EXPECT_TRUE(half.compare(2, 4, 0));
    EXPECT_TRUE(half.compare(50, 100, 0));
    EXPECT_FALSE(half.compare(2, 3, 0));
    EXPECT_TRUE(oneAndAHalf.compare(3, 2, 0));
    EXPECT_TRUE(oneAndAHalf.compare(1, 2, 1));
    EXPECT_TRUE(oneAndAHalf.compare(3, 2, 0));
    EXPECT_FALSE(half.compare(0, 0, 0));
    // A zero denominator passed to compare is not read as one: 0/0 does not equal even a zero
    // fraction, while 0/7 does.
    EXPECT_FALSE(Fraction(0, 5, 0).compare(0, 0, 0));
    EXPECT_TRUE(Fraction(0, 5, 0).compare(0, 7, 0));
    EXPECT_FALSE(half.compareExact(2, 4, 0));
    EXPECT_TRUE(half.compareExact(1, 2, 0));
    EXPECT_FALSE(oneAndAHalf.compareExact(3, 2, 0));
}

TEST(FractionTest, NormalisingOperations) {
    struct Case {
        Fraction start;
        std::function<void(Fraction&)> op;
        const char* expected;
    };
    // Reducing touches only top and bottom: 12/4 becomes 3/1 with no whole part taken out, and
    // zero or negative tops stay as they are. calcLeft overwrites the left part, so 2 5/4 becomes
    // 1 1/4. multiplyAsInteger multiplies each of the three parts.
    const std::vector<Case> cases = {
        {Fraction(0, 4, 0), [](Fraction& f) { f.reduceFractionAsInteger(); }, "0 0/4"},
        {Fraction(1, 6, 0), [](Fraction& f) { f.reduceFractionAsInteger(); }, "0 1/6"},
        {Fraction(6, 8, 2), [](Fraction& f) { f.reduceFractionAsInteger(); }, "2 3/4"},
        {Fraction(12, 4, 0), [](Fraction& f) { f.reduceFractionAsInteger(); }, "0 3/1"},
        {Fraction(3, 7, 0), [](Fraction& f) { f.reduceFractionAsInteger(); }, "0 3/7"},
        {Fraction(-8, 16, 0), [](Fraction& f) { f.reduceFractionAsInteger(); }, "0 -8/16"},
        {Fraction(5, 4, 2), [](Fraction& f) { f.calcLeft(); }, "1 1/4"},
        {Fraction(6, 3, 0), [](Fraction& f) { f.calcLeft(); }, "2 0/3"},
        {Fraction(2, 3, 0), [](Fraction& f) { f.calcLeft(); }, "0 2/3"},
        {Fraction(2, 5, 1), [](Fraction& f) { f.multiplyAsInteger(3); }, "3 6/15"},
        {Fraction(), [](Fraction& f) { f.setFrationCalcLeft(7, 3); }, "2 1/3"},
    };
    for (const Case& c : cases) {
        // The operations work in place, so a copy is changed and the start remains for the failure
        // message.
        Fraction f = c.start;
        c.op(f);
        EXPECT_EQ(parts(f), c.expected) << "from " << parts(c.start);
    }
}

TEST(FractionTest, ClassOperationsReturnNewFractionsAndLeaveOperandsAlone) {
    const Fraction quarter(1, 4, 0), threeQuarters(3, 4, 0), third(1, 3, 0), twoThirds(2, 3, 0);
    const Fraction half(1, 2, 0), twoFifths(2, 5, 0), oneAndAHalf(1, 2, 1);
    struct Case {
        Fraction result;
        const char* expected;
    };
    // Without the flag, add and subtract cross-multiply: 1/3 + 2/3 is (3 + 6)/9, stored as 1 0/9.
    // With it, equal denominators are kept, so 3/4 + 3/4 is 6/4, or 1 2/4. Multiplying and
    // dividing leave improper, unreduced results such as 6/6. Dividing 1/2 by 0/4 gives 4/0, which
    // is stored as 4/1.
    const std::vector<Case> cases = {
        {Fraction::add(threeQuarters, threeQuarters, true), "1 2/4"},
        {Fraction::add(threeQuarters, threeQuarters, false), "1 1/2"},
        {Fraction::add(quarter, quarter, true), "0 2/4"},
        {Fraction::add(quarter, quarter, false), "0 1/2"},
        {Fraction::add(third, twoThirds), "1 0/9"},
        // Kept only when both denominators agree.
        {Fraction::add(half, quarter, true), "0 3/4"},
        {Fraction::add(oneAndAHalf, oneAndAHalf, true), "3 0/2"},
        {Fraction::subtract(quarter, threeQuarters), "0 -8/16"},
        {Fraction::subtract(quarter, threeQuarters, true), "0 -2/4"},
        {Fraction::subtract(Fraction(1, 5, 3), Fraction(4, 5, 0), true), "2 2/5"},
        {Fraction::multiply(oneAndAHalf, twoThirds), "0 6/6"},
        {Fraction::divide(half, quarter), "0 4/2"},
        {Fraction::divide(half, Fraction(0, 4, 0)), "0 4/1"},
        {Fraction::multiplyByInteger(Fraction(2, 3, 1), 4), "0 20/3"},
        {Fraction::divideByInteger(twoThirds, 4), "0 2/12"},
        {Fraction::divideIntegerByFraction(3, twoFifths), "0 15/2"},
        {Fraction::add(Fraction(7, 10, 0), Fraction(30, 100, 0)), "1 0/1000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parts(c.result), c.expected);
    // Checked after the whole table was built, when both had served as operands several times.
    EXPECT_EQ(parts(threeQuarters), "0 3/4");
    EXPECT_EQ(parts(oneAndAHalf), "1 1/2");
}

TEST(FractionTest, RoundingKeepsWholeNumbersWholeAndRoundsTiesAwayFromZero) {
    // EXPECT_EQ compares doubles exactly, so the tiny excess of 0.1 + 0.2 over 0.3 has to be gone.
    EXPECT_EQ(Fraction::rounded(0.1 + 0.2), 0.3);
    EXPECT_EQ(Fraction::rounded(3 * 1.1 * 10), 33);
    // An exact tie at the twelfth place: 1 + 2^-13 has the thirteen decimals 1.0001220703125.
    EXPECT_EQ(Fraction::rounded(1 + 0x1.0p-13), 1.000122070313);
    // The negative tie tells rounding away from zero from rounding upwards, which would end in
    // 312.
    EXPECT_EQ(Fraction::rounded(-(1 + 0x1.0p-13)), -1.000122070313);
}

} // namespace
