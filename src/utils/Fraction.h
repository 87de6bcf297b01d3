#pragma once

// A whole part, a numerator and a denominator: the value of a fraction task, with the arithmetic the
// fraction tasks draw with and the comparisons that judge an entered answer. Nothing is normalised on its
// own: callers split off the whole part or reduce where they need to.
class Fraction {
  public:
    // A denominator of 0 is stored as 1.
    explicit Fraction(double valueTop = 0, double valueBottom = 1, double valueLeft = 0);

    void setFration(double valueTop = 0, double valueBottom = 1, double valueLeft = 0);
    // valueTop / valueBottom with the whole part split off when the numerator reaches the denominator.
    void setFrationCalcLeft(double valueTop, double valueBottom);
    // All three parts equal: 2/4 is not 1/2.
    bool compareExact(double valueTop = 0, double valueBottom = 1, double valueLeft = 0) const;
    // Equal value: 2/4 is 1/2, 3/2 is 1 1/2; never equal to a fraction over 0.
    bool compare(double valueTop = 0, double valueBottom = 1, double valueLeft = 0) const;
    // Lowest terms; numerators below 2 are left alone, the whole part is kept.
    void reduceFractionAsInteger();
    // Replaces the whole part by the one the numerator holds, when it holds one.
    void calcLeft();
    // Scales all three parts, as 32-bit integers.
    void multiplyAsInteger(int value);

    // Sum and difference as mixed numbers; the shared denominator is kept only when asked for and both
    // denominators agree, otherwise the result is in lowest terms.
    static Fraction add(const Fraction& f1, const Fraction& f2, bool preserveDenominator = false);
    static Fraction subtract(const Fraction& f1, const Fraction& f2, bool preserveDenominator = false);
    // Products and quotients come improper and unreduced.
    static Fraction multiply(const Fraction& f1, const Fraction& f2);
    static Fraction divide(const Fraction& f1, const Fraction& f2);
    static Fraction multiplyByInteger(const Fraction& f1, double mutiplyBy);
    static Fraction divideByInteger(const Fraction& f1, double divideBy);
    static Fraction divideIntegerByFraction(double intNum, const Fraction& f1);

    // The number that value.toFixed(12) reads back as, so sums of whole numbers stay whole.
    static double rounded(double value);

    double mValueTop;
    double mValueBottom;
    double mValueLeft;

  private:
    double improperTop() const { return rounded(mValueTop + mValueLeft * mValueBottom); }
    static Fraction sumOrDifference(const Fraction& f1, const Fraction& f2, bool preserveDenominator,
                                    double sign);
};
