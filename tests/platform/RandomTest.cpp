/*
 * Checks a shared random source through static calls: seeding, the range of its values, and a
 * script of preset values that next() hands out before the generator is asked. The seed and the
 * script outlive a test, so the fixture clears both after each one; otherwise a leftover script or
 * fixed seed would reach the next test.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

using platform::Random;

namespace {

class RandomTest : public testing::Test {
  protected:
    void TearDown() override {
        Random::clearScript();
        Random::seedFromSystem();
    }
};

std::vector<double> draw(int n) {
    std::vector<double> v;
    for (int i = 0; i < n; ++i)
        v.push_back(Random::next());
    return v;
}

TEST_F(RandomTest, SeededSourceRepeatsItsSequence) {
    Random::seed(42);
    auto first = draw(100);
    Random::seed(42);
    EXPECT_EQ(draw(100), first);
    Random::seed(43);
    EXPECT_NE(draw(100), first);
}

TEST_F(RandomTest, StaysInHalfOpenUnitInterval) {
    Random::seed(1);
    double lo = 1, hi = 0, sum = 0;
    const int n = 200000;
    for (int i = 0; i < n; ++i) {
        double v = platform::random();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        sum += v;
    }
    // About 200 of the 200000 values should fall below 1e-3 and as many above 1 - 1e-3. The mean's
    // standard error is near 0.00065, so 0.01 leaves ample room.
    EXPECT_LT(lo, 1e-3);
    EXPECT_GT(hi, 1 - 1e-3);
    EXPECT_NEAR(sum / n, 0.5, 0.01);
}

TEST_F(RandomTest, ScriptIsReturnedAsGivenThenGeneratorTakesOver) {
    Random::seed(5);
    // The first value of seed 5 is noted, then the seed is set again, so the same value must
    // follow the script.
    const double after = draw(1)[0];
    Random::seed(5);
    Random::script({0.0, 0.25, 0.999999999});
    EXPECT_EQ(Random::scriptRemaining(), 3u);
    EXPECT_EQ(draw(3), (std::vector<double>{0.0, 0.25, 0.999999999}));
    EXPECT_EQ(Random::scriptRemaining(), 0u);
    EXPECT_EQ(Random::scriptOverruns(), 0u);
    EXPECT_EQ(Random::next(), after) << "a script does not use up generator values";
    EXPECT_EQ(Random::scriptOverruns(), 1u);
    Random::clearScript();
    Random::next();
    EXPECT_EQ(Random::scriptOverruns(), 0u);
}

TEST_F(RandomTest, ScriptValuesOutsideRangeAreRejected) {
    // NaN needs its own entry because it fails every ordered comparison: a test for below 0 or at
    // least 1 would let it through.
    for (double bad : {1.0, -0.1, 2.0, std::nan("")}) {
        EXPECT_THROW(Random::script({0.5, bad}), std::invalid_argument) << bad;
    }
}

} // namespace
