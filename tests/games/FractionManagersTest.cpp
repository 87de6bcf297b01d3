/*
 * Runs the fraction task managers on a bench whose random source is scripted or seeded, and checks
 * the tasks they draw and the answers they accept against 64-bit integer arithmetic. The source is
 * prepared before start, because start already draws the first task; step3GenerateTask draws the
 * next one. For judging, enter writes the answer parts into the manager, step4ProcessAnswer gives
 * the verdict, and the tests read colours, signs and placings back from the recording renderer.
 * Scripted values are used up in the order the manager asks for them, so a draw added or moved in
 * a manager shifts what follows.
 */
#include "games/TaskFixtures.h"
#include "renderer/GlyphFixtures.h"
#include "utils/Fraction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <numeric>
#include <optional>
#include <vector>

namespace {

using taskfixtures::drawFor;
using taskfixtures::RecordingFractionRenderer;
using taskfixtures::TaskBench;

constexpr int NORMAL = Operand::COLOR_NORMAL;
constexpr int RED = Operand::COLOR_RED;
constexpr int GREEN = Operand::COLOR_GREEN;
constexpr int UNTOUCHED = 0; // a sprite nothing was drawn into

// Exact value of a fraction as numerator / denominator over 64-bit integers.
struct Rational {
    // Neither reduced nor normalised in sign, so equal values can differ in both fields, like 2/8
    // and 1/4. Compare through sameValue, not field by field.
    std::int64_t num, den;
};
// Turns a mixed number into an improper fraction: 1 1/3 becomes 1 * 3 + 1 = 4 over 3. The casts
// cut off decimals, so the stored parts have to be whole numbers.
Rational value(const Fraction& f) {
    const auto den = std::int64_t(f.mValueBottom);
    return {std::int64_t(f.mValueLeft) * den + std::int64_t(f.mValueTop), den};
}
// Cross-multiplies instead of dividing, so thirds compare exactly: 4/12 equals 1/3 because 4 * 3 =
// 1 * 12. Both denominators must be nonzero, since 0/0 would equal everything.
bool sameValue(Rational a, Rational b) {
    return a.num * b.den == b.num * a.den;
}
// Leaves the result unreduced: 3/4 - 1/3 gives (3 * 3 - 1 * 4) / 12 = 5/12, and 3/4 : 1/4 gives
// 12/4.
Rational apply(Rational a, int sign, Rational b) {
    switch (sign) {
    case Operand::PLUS:
        return {a.num * b.den + b.num * a.den, a.den * b.den};
    case Operand::MINUS:
        return {a.num * b.den - b.num * a.den, a.den * b.den};
    case Operand::MULTIPLY:
        return {a.num * b.num, a.den * b.den};
    default:
        // A sign other than the three above is taken as division, done by multiplying by the
        // reciprocal. A b of 0 would put 0 in the denominator.
        return {a.num * b.den, a.den * b.num};
    }
}

// Enters an answer the way the renderer stores the parts; a part left out is not entered.
struct Entry {
    // The order is numerator, denominator, whole part, so {3, 9, 1} is 1 3/9. An empty part
    // differs from an entered 0: {3, 0, {}} does have a denominator, and it is 0.
    std::optional<double> top, bottom, left;
    bool topError = false;
};
// Overwrites the value and the entered flag of all three parts, so nothing of an earlier entry
// survives in them. The recognition error flags of the denominator and the whole part stay as they
// were.
void enter(FractionTaskManagerBase& m, const Entry& e) {
    m.mCurrentAnswerTopEntered = e.top.has_value();
    // NAN is unequal to every number, so a missing part that is read without a look at its flag
    // cannot match the target.
    m.mCurrentAnswerTop = e.top.value_or(NAN);
    m.mCurrentAnswerBottomEntered = e.bottom.has_value();
    m.mCurrentAnswerBottom = e.bottom.value_or(NAN);
    m.mCurrentAnswerLeftEntered = e.left.has_value();
    m.mCurrentAnswerLeft = e.left.value_or(NAN);
    m.mCurrentAnswerTopRecognitionError = e.topError;
    // A numerator with a recognition error counts as not entered, even when e.top holds a number.
    if (e.topError)
        m.mCurrentAnswerTopEntered = false;
}

// Judges entry against target on a fresh result-judging manager.
struct Judged {
    bool right;
    // Read from the sprites after judging, so a part that judging skips reports UNTOUCHED rather
    // than a colour.
    int top, bottom, left;
    double leftScale;
    int finalPlacings;
};
// Puts the target in by hand and does not call start, so no drawn task takes part in the verdict.
// A new bench per call keeps the colours and the placing count of one case out of the next.
Judged judge(const Fraction& target, const Entry& e) {
    // Declared ahead of the bench, so it is destroyed after the bench and its renderer.
    glyphfixtures::BlockGlyphs blocks;
    TaskBench<ThirdGradeFractionsManager> bench;
    bench.manager.mResultFraction = target;
    RecordingFractionRenderer& r = bench.fractionRenderer();
    // Starts at half size, so that a leftScale of 1 afterwards shows that judging itself restored
    // the full size.
    r.mResFracLeftOperand->setScaleX(0.5);
    r.mResFracLeftOperand->setScaleY(0.5);
    enter(bench.manager, e);
    // The answer is taken from the fields that enter has set, so the reply of digits can be empty.
    const bool right = bench.manager.step4ProcessAnswer({});
    // The returned verdict and the stored completion flag have to agree, for wrong and unjudged
    // answers too.
    EXPECT_EQ(right, bench.manager.mCurrentTaskCompleted);
    return {right,
            r.mResFracTopOperand->mCurrentColor,
            r.mResFracBottomOperand->mCurrentColor,
            r.mResFracLeftOperand->mCurrentColor,
            r.mResFracLeftOperand->scaleY(),
            r.finalPlacings};
}

TEST(FractionJudgingTest, AnswersAreJudgedByValueAndColouredPartByPart) {
    // The arguments run numerator, denominator, whole part. threeQuarters is therefore 3 25/100,
    // which equals 13/4 and 325/100, and the cases below enter it in those forms.
    const Fraction quarter(1, 4, 0), oneAndAThird(1, 3, 1), three(3, 1, 0), threeQuarters(25, 100, 3);
    struct Case {
        Fraction target;
        Entry entry;
        bool right;
        int top, bottom, left;
    };
    // The colour follows the verdict on the answer as a whole: 2 1/3 against 1 1/3 has the right
    // numerator and denominator, yet its three parts turn red. A denominator of 0 is wrong even
    // beside the right whole part, as with {0, 0, 3} against 3. A part that was not entered stays
    // uncoloured, also in a right answer.
    const std::vector<Case> cases = {
        {quarter, {1, 4, {}}, true, GREEN, GREEN, UNTOUCHED},
        {quarter, {2, 8, {}}, true, GREEN, GREEN, UNTOUCHED},
        {quarter, {1, 3, {}}, false, RED, RED, UNTOUCHED},
        {oneAndAThird, {4, 3, {}}, true, GREEN, GREEN, UNTOUCHED},
        {oneAndAThird, {3, 9, 1}, true, GREEN, GREEN, GREEN},
        {oneAndAThird, {1, 3, 2}, false, RED, RED, RED},
        {three, {3, 1, {}}, true, GREEN, GREEN, UNTOUCHED},
        {three, {12, 4, {}}, true, GREEN, GREEN, UNTOUCHED},
        {three, {3, 0, {}}, false, RED, RED, UNTOUCHED},
        {three, {0, 0, 3}, false, RED, RED, RED},
        {threeQuarters, {1, 4, 3}, true, GREEN, GREEN, GREEN},
        {threeQuarters, {13, 4, {}}, true, GREEN, GREEN, UNTOUCHED},
        {threeQuarters, {325, 100, {}}, true, GREEN, GREEN, UNTOUCHED},
        {threeQuarters, {25, 100, 3}, true, GREEN, GREEN, GREEN},
        // Not judged: nothing coloured.
        {quarter, {1, {}, {}}, false, UNTOUCHED, UNTOUCHED, UNTOUCHED},
        {quarter, {{}, 4, {}}, false, UNTOUCHED, UNTOUCHED, UNTOUCHED},
        {quarter, {{}, 4, {}, true}, false, UNTOUCHED, UNTOUCHED, UNTOUCHED},
        {three, {{}, 1, 3, true}, false, UNTOUCHED, UNTOUCHED, UNTOUCHED},
    };
    // The index in a failure message counts the rows of the table from 0.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const Judged j = judge(c.target, c.entry);
        EXPECT_EQ(j.right, c.right) << "case " << i;
        EXPECT_EQ(j.top, c.top) << "case " << i;
        EXPECT_EQ(j.bottom, c.bottom) << "case " << i;
        EXPECT_EQ(j.left, c.left) << "case " << i;
        // One final placing is expected per call, also where the answer is incomplete and nothing
        // gets coloured.
        EXPECT_EQ(j.finalPlacings, 1) << "case " << i;
    }
}

TEST(FractionJudgingTest, AWholeNumberAloneIsJudgedAtFullScale) {
    // Neither numerator nor denominator is entered here, unlike the incomplete pairs above, so the
    // 3 is judged on its own against 3/1.
    const Judged right = judge(Fraction(3, 1, 0), {{}, {}, 3});
    EXPECT_TRUE(right.right);
    EXPECT_EQ(right.left, GREEN);
    EXPECT_EQ(right.leftScale, 1);
    EXPECT_EQ(right.top, UNTOUCHED);
    // 3/2 is 1 1/2, so a whole part of 1 on its own lacks the half and is wrong.
    const Judged wrong = judge(Fraction(3, 2, 0), {{}, {}, 1});
    EXPECT_FALSE(wrong.right);
    EXPECT_EQ(wrong.left, RED);
}

TEST(FractionJudgingTest, LowestTermsAcceptOnlyTheReducedPair) {
    glyphfixtures::BlockGlyphs blocks;
    TaskBench<ThirdGradeSimpleFractionsManager> bench;
    ThirdGradeSimpleFractionsManager& m = bench.manager;
    RecordingFractionRenderer& r = bench.fractionRenderer();
    // Both fractions are set by hand, without start: 10/15 is the one shown and 2/3 the pair to
    // enter. The sprites that get coloured are those of the right fraction, not of a result.
    m.mLeftFraction.setFration(10, 15, 0);
    m.mRightFraction.setFration(2, 3, 0);

    // 4/6 has the value of 2/3, since 4 * 3 = 6 * 2, but it can still be divided by 2, so both
    // parts turn red.
    enter(m, {4, 6, {}});
    EXPECT_FALSE(m.step4ProcessAnswer({}));
    EXPECT_EQ(r.mRFracTopOperand->mCurrentColor, RED);
    EXPECT_EQ(r.mRFracBottomOperand->mCurrentColor, RED);

    // The child rewrites the denominator: the numerator left alone loses its red.
    enter(m, {4, {}, {}});
    // With one part missing the pair is not judged. The denominator keeps its red from the call
    // before, because a part that is not entered is not recoloured.
    EXPECT_FALSE(m.step4ProcessAnswer({}));
    EXPECT_EQ(r.mRFracTopOperand->mCurrentColor, NORMAL);
    EXPECT_EQ(r.mRFracBottomOperand->mCurrentColor, RED);

    enter(m, {2, 3, {}});
    EXPECT_TRUE(m.step4ProcessAnswer({}));
    EXPECT_EQ(r.mRFracTopOperand->mCurrentColor, GREEN);
    EXPECT_EQ(r.mRFracBottomOperand->mCurrentColor, GREEN);
    // The count grows by one per step4ProcessAnswer call, including the call that judged nothing.
    EXPECT_EQ(r.finalPlacings, 3);
}

// ---- ThreeFractionsManager ----

const std::vector<int> kThreeFractionModes = {132, 133, 134, 135, 136, 137, 138, 139, 140, 160,
                                              161, 162, 163, 164, 165, 167, 168, 170, 172, 173,
                                              176, 177, 187, 188, 189, 190, 191, 193};
// In the sweep, a task of these modes or of kWholeResultModes that shows its result must not show
// a whole number. Mode 138 is in neither list: its 30/100 + 7/10 may show a whole part of 1 with
// 0/1000.
const std::vector<int> kZeroNumeratorModes = {160, 134, 162, 135, 163, 136, 164, 137, 165,
                                              139, 167, 140, 168, 187, 188, 189, 190};
const std::vector<int> kWholeResultModes = {172, 173, 191, 176, 177, 193};
bool among(int mode, const std::vector<int>& modes) {
    return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

// Type 1 leaves the right operand open, type 2 the left one, and other values the result. The
// reference points into the manager, so it shows the new task after the next step3GenerateTask.
const Fraction& missing(const ThreeFractionsManager& m) {
    return m.mTaskType == 1   ? m.mROperandFraction
           : m.mTaskType == 2 ? m.mLOperandFraction
                              : m.mResultFraction;
}

// Checks rules rather than fixed tasks: 28 modes, 4 ranges and 4 types make 448 benches with 12
// tasks each.
TEST(ThreeFractionsManagerTest, SweepOfEveryModeRangeAndType) {
    for (int mode : kThreeFractionModes) {
        for (int range = 0; range <= 3; ++range) {
            for (int type = 0; type <= 3; ++type) {
                TaskBench<ThreeFractionsManager> bench;
                // Range and type are single digits, so each combination has its own seed: mode
                // 137, range 2, type 1 gives 13721. A failure can be replayed from the numbers in
                // its trace.
                bench.random.seed(std::uint64_t(mode * 100 + range * 10 + type));
                bench.start(mode, type, range);
                ThreeFractionsManager& m = bench.manager;
                // The renderer appends a sign when a task is drawn, so the last entry belongs to
                // the current task. Holding the vector by reference lets later tasks show up here.
                const auto& signs = bench.fractionRenderer().signs;
                std::vector<std::vector<double>> keys;
                for (int task = 0; task < 12; ++task) {
                    if (task > 0)
                        m.step3GenerateTask();
                    SCOPED_TRACE(testing::Message() << "mode " << mode << " range " << range << " type "
                                                    << type << " task " << task);
                    // Ends the test if no sign was recorded, because back() on an empty vector is
                    // undefined.
                    ASSERT_FALSE(signs.empty());
                    const int sign = signs.back();
                    const Rational l = value(m.mLOperandFraction), r = value(m.mROperandFraction),
                                   res = value(m.mResultFraction);
                    EXPECT_TRUE(sameValue(apply(l, sign, r), res));
                    // Type 3 leaves the choice of the open place to the manager, so there is no
                    // fixed type to compare with.
                    if (type != 3) {
                        EXPECT_EQ(m.mTaskType, type);
                    }
                    // The number is the task type that hides the operand: 1 the right one, 2 the
                    // left one. The hidden operand is skipped, and with an open result both are
                    // checked.
                    for (int shown : {1, 2}) {
                        if (m.mTaskType == shown)
                            continue;
                        const Fraction& f = shown == 1 ? m.mROperandFraction : m.mLOperandFraction;
                        // A shown operand lies strictly between 0 and 1.
                        EXPECT_GE(f.mValueTop, 1);
                        EXPECT_GE(f.mValueBottom, 2);
                        EXPECT_LT(f.mValueTop, f.mValueBottom);
                    }
                    // Rules out equal operands and a larger one on the right, such as 1/2 - 1/2 or
                    // 1/3 - 3/4.
                    if (sign == Operand::MINUS) {
                        EXPECT_GT(res.num, 0);
                    }
                    // Applies when the result is shown; an open result may be whole. A whole 3 is
                    // stored as 0/1 with a whole part of 3, which is why a numerator of 0 and a
                    // denominator of 1 give it away.
                    if (m.mTaskType != 0 &&
                        (among(mode, kZeroNumeratorModes) || among(mode, kWholeResultModes))) {
                        EXPECT_NE(m.mResultFraction.mValueTop, 0);
                        EXPECT_NE(m.mResultFraction.mValueBottom, 1);
                    }
                    const Fraction& target = missing(m);
                    // Holds the stored parts, not the value, so 1/2 and 2/4 are different keys.
                    const std::vector<double> key{target.mValueLeft, target.mValueTop, target.mValueBottom};
                    // The three tasks before this one must have other keys, while an older repeat
                    // is allowed. The size check keeps the index from dropping below 0 in the
                    // first tasks.
                    for (std::size_t back = 1; back <= 3 && back <= keys.size(); ++back)
                        EXPECT_NE(keys[keys.size() - back], key);
                    // Added after the comparison, or the key would meet itself.
                    keys.push_back(key);
                    // The stored parts, twice them, and the improper form are right.
                    const Rational t = value(target);
                    EXPECT_TRUE(target.compare(target.mValueTop, target.mValueBottom, target.mValueLeft));
                    EXPECT_TRUE(
                        target.compare(2 * target.mValueTop, 2 * target.mValueBottom, target.mValueLeft));
                    // The improper form goes in with a whole part of 0: 1 1/3 is passed as 4, 3,
                    // 0.
                    EXPECT_TRUE(target.compare(double(t.num), double(t.den), 0));
                }
            }
        }
    }
}

// One seeded run per mode over every range and task type, 40 tasks each, folded into a digest of the
// three fractions, the task type, the sign and whether the left input is offered. The digests were taken
// from the drawing code before its modes became a table: the table must draw the same tasks from the same
// random numbers.
TEST(ThreeFractionsManagerTest, SeededRunsDrawTheRecordedTasks) {
    // One digest covers 16 runs of 40 tasks, 640 in all, so a mismatch names the mode but not the
    // task. The seed formula, the task count and the order of the folds are part of the digest and
    // cannot change without new recordings.
    struct Recorded {
        int mode;
        std::uint64_t digest;
    };
    const Recorded recorded[] = {
        {132, 16332978168869387180u}, {133, 17550841141870852807u}, {134, 270369968671842017u},
        {135, 6409377371327055992u},  {136, 16321800371248317076u}, {137, 5931456314769003972u},
        {138, 13088821164194053175u}, {139, 9762192474525167267u},  {140, 18168351223364460915u},
        {160, 13585323322517444636u}, {161, 15690850092115872558u}, {162, 8804310720296582712u},
        {163, 15161119172072846655u}, {164, 2662338005088786627u},  {165, 1173587521715966040u},
        {167, 9983998947171128404u},  {168, 7822552967963646586u},  {170, 9611311200386193038u},
        {172, 107768680146372211u},   {173, 14512774225058636120u}, {176, 13856947529240063705u},
        {177, 7161151468688636662u},  {187, 12311873901680699773u}, {188, 7567641226984084846u},
        {189, 10770011684014781998u}, {190, 5072611941031236915u},  {191, 5610072592368043737u},
        {193, 15841161950394548360u},
    };
    // Catches a mode that was added to one list and not the other. It compares the lengths, not
    // the mode numbers.
    ASSERT_EQ(std::size(recorded), kThreeFractionModes.size());
    for (const Recorded& r : recorded) {
        std::uint64_t digest = 14695981039346656037u; // FNV-1a
        // Works on the bit pattern of the double, so the smallest change counts and even 0.0 and
        // -0.0 differ. Integers and bools are converted to double on the way in.
        auto fold = [&digest](double x) {
            std::uint64_t bits;
            // Copying the bytes is a defined way to read a double as an integer, while a pointer
            // cast would break the aliasing rules.
            std::memcpy(&bits, &x, sizeof bits);
            // Shifting takes the low byte first whatever the byte order of the machine, so the
            // digest does not depend on it.
            for (int i = 0; i < 8; ++i) {
                digest ^= (bits >> (8 * i)) & 0xFF;
                // The product is meant to overflow; unsigned arithmetic wraps modulo 2 to the
                // 64th.
                digest *= 1099511628211u;
            }
        };
        for (int range = 0; range <= 3; ++range) {
            for (int type = 0; type <= 3; ++type) {
                TaskBench<ThreeFractionsManager> bench;
                bench.random.seed(std::uint64_t(r.mode * 100 + range * 10 + type));
                bench.start(r.mode, type, range);
                const ThreeFractionsManager& m = bench.manager;
                const RecordingFractionRenderer& renderer = bench.fractionRenderer();
                for (int task = 0; task < 40; ++task) {
                    if (task > 0)
                        bench.manager.step3GenerateTask();
                    for (const Fraction* f :
                         {&m.mLOperandFraction, &m.mROperandFraction, &m.mResultFraction}) {
                        fold(f->mValueLeft);
                        fold(f->mValueTop);
                        fold(f->mValueBottom);
                    }
                    fold(m.mTaskType);
                    // -1 marks a task without a recorded sign and avoids back() on an empty
                    // vector.
                    fold(renderer.signs.empty() ? -1 : renderer.signs.back());
                    fold(renderer.mWithLeftInput);
                }
            }
        }
        EXPECT_EQ(digest, r.digest) << "mode " << r.mode;
    }
}

TEST(ThreeFractionsManagerTest, UnlikeDifferencesShowTheLargerFractionFirst) {
    // drawFor(v, low, high) yields the random value that makes a draw from low to high come out as
    // v. The script takes denominator 3 from 2 to 10, then numerator 1 from 1 to 2, and 4 and 3
    // likewise: a numerator is drawn up to its denominator less 1.
    TaskBench<ThreeFractionsManager> bench;
    // 1/3 is drawn first, 3/4 second.
    bench.random.script({drawFor(3, 2, 10), drawFor(1, 1, 2), drawFor(4, 2, 10), drawFor(3, 1, 3)});
    bench.start(137, 0, 0);
    const ThreeFractionsManager& m = bench.manager;
    // The pair has traded places, since 1/3 - 3/4 would be negative. 9/12 - 4/12 leaves the 5/12
    // checked below.
    EXPECT_TRUE(m.mLOperandFraction.compareExact(3, 4, 0));
    EXPECT_TRUE(m.mROperandFraction.compareExact(1, 3, 0));
    EXPECT_TRUE(m.mResultFraction.compareExact(5, 12, 0));
    EXPECT_FALSE(bench.fractionRenderer().mWithLeftInput);
}

TEST(ThreeFractionsManagerTest, TenthsAndHundredthsCanSumToOneWithNumeratorZero) {
    TaskBench<ThreeFractionsManager> bench;
    // With 0.6 as the first draw the hundredths stand on the left. Over the common denominator
    // 1000 the sum is 300 + 700 = 1000, kept as a whole 1 with 0/1000 and not reduced.
    bench.random.script({0.6, drawFor(30, 1, 99), drawFor(7, 1, 9)});
    bench.start(138, 1, 0);
    const ThreeFractionsManager& m = bench.manager;
    EXPECT_TRUE(m.mLOperandFraction.compareExact(30, 100, 0));
    EXPECT_TRUE(m.mROperandFraction.compareExact(7, 10, 0));
    EXPECT_TRUE(m.mResultFraction.compareExact(0, 1000, 1));
}

TEST(ThreeFractionsManagerTest, LikeFractionsInTheTopRangeKeepTheirDenominator) {
    TaskBench<ThreeFractionsManager> bench;
    // One denominator serves both fractions, so three draws are enough. 3/4 + 3/4 = 6/4 is stored
    // as 1 2/4, not reduced to 1 1/2, and the whole part needs the left input.
    bench.random.script({drawFor(4, 2, 100), drawFor(3, 1, 3), drawFor(3, 1, 3)});
    bench.start(132, 0, 3);
    EXPECT_TRUE(bench.manager.mResultFraction.compareExact(2, 4, 1));
    EXPECT_TRUE(bench.fractionRenderer().mWithLeftInput);
}

TEST(ThreeFractionsManagerTest, DivisionRedrawsAShownWholeResult) {
    // 3/4 : 1/4 = 3 is drawn again while an operand is missing; 1/2 : 1/3 stands, shown as 1 1/2.
    const std::vector<double> threeQuartersByAQuarter{drawFor(4, 2, 10), drawFor(3, 1, 3), drawFor(4, 2, 10),
                                                      drawFor(1, 1, 3)};
    {
        // Type 1 shows the result, so the first four draws are used up by a rejected pair and the
        // four appended ones make the task.
        TaskBench<ThreeFractionsManager> bench;
        std::vector<double> script = threeQuartersByAQuarter;
        for (double v : {drawFor(2, 2, 10), drawFor(1, 1, 1), drawFor(3, 2, 10), drawFor(1, 1, 2)})
            script.push_back(v);
        bench.random.script(script);
        bench.start(176, 1, 0);
        EXPECT_TRUE(bench.manager.mLOperandFraction.compareExact(1, 2, 0));
        EXPECT_TRUE(bench.manager.mResultFraction.compareExact(1, 2, 1));
        // The whole part in 1 1/2 belongs to the shown result and not to the missing operand, so
        // no left input is offered.
        EXPECT_FALSE(bench.fractionRenderer().mWithLeftInput);
    }
    glyphfixtures::BlockGlyphs blocks;
    // With the result open the same four draws stand, and 3 is right as a whole number, as 3/1 and
    // as 12/4. A fresh bench per answer lets the script start over.
    for (const Entry& answer : {Entry{{}, {}, 3}, Entry{3, 1, {}}, Entry{12, 4, {}}}) {
        TaskBench<ThreeFractionsManager> bench;
        bench.random.script(threeQuartersByAQuarter);
        bench.start(176, 0, 0);
        EXPECT_TRUE(bench.manager.mResultFraction.compareExact(0, 1, 3));
        EXPECT_TRUE(bench.fractionRenderer().mWithLeftInput);
        enter(bench.manager, answer);
        EXPECT_TRUE(bench.manager.step4ProcessAnswer({}));
    }
}

TEST(ThreeFractionsManagerTest, TheKeyIsTheMissingFractionAndARedrawKeepsWhichIsMissing) {
    TaskBench<ThreeFractionsManager> bench;
    // 0.5 falls in the middle third of the three choices, so it picks index 1, which is task type
    // 1.
    const double rightMissing = 0.5; // [2, 1, 0][1]
    // The last four values are for the redraw and hold no 0.5. If the redraw picked the type
    // again, it would take the denominator's value for that and the rest would shift.
    bench.random.script(
        {rightMissing, drawFor(3, 2, 10), drawFor(1, 1, 2), drawFor(2, 2, 10), drawFor(1, 1, 1),
         // another left operand, the same missing 1/2: drawn again, with no new type
         rightMissing, drawFor(3, 2, 10), drawFor(2, 1, 2), drawFor(2, 2, 10), drawFor(1, 1, 1),
         drawFor(3, 2, 10), drawFor(2, 1, 2), drawFor(4, 2, 10), drawFor(2, 1, 3)});
    bench.start(170, 3, 0);
    EXPECT_TRUE(bench.manager.mROperandFraction.compareExact(1, 2, 0));
    bench.manager.step3GenerateTask();
    EXPECT_EQ(bench.manager.mTaskType, 1);
    EXPECT_TRUE(bench.manager.mLOperandFraction.compareExact(2, 3, 0));
    // 2/4 is accepted although it equals the earlier 1/2, because the parts differ. The product
    // also stays unreduced: 2 * 2 over 3 * 4 is 4/12.
    EXPECT_TRUE(bench.manager.mROperandFraction.compareExact(2, 4, 0));
    EXPECT_TRUE(bench.manager.mResultFraction.compareExact(4, 12, 0));
}

TEST(ThreeFractionsManagerTest, ANewTaskClearsTheAnswerFlagsButKeepsTheValues) {
    TaskBench<ThreeFractionsManager> bench;
    bench.random.seed(5);
    bench.start(136, 0, 0);
    ThreeFractionsManager& m = bench.manager;
    enter(m, {1, 2, 3, true});
    m.mCurrentTaskCompleted = true;
    // enter raises the numerator's error flag and no other, so these two are set by hand to see
    // them cleared as well.
    m.mCurrentAnswerBottomRecognitionError = m.mCurrentAnswerLeftRecognitionError = true;
    m.step3GenerateTask();
    EXPECT_FALSE(m.mCurrentAnswerTopEntered || m.mCurrentAnswerBottomEntered || m.mCurrentAnswerLeftEntered ||
                 m.mCurrentAnswerTopRecognitionError || m.mCurrentAnswerBottomRecognitionError ||
                 m.mCurrentAnswerLeftRecognitionError || m.mCurrentTaskCompleted);
    // The old numbers remain in place, so the entered flag decides whether a part counts, not the
    // value found in it.
    EXPECT_EQ(m.mCurrentAnswerBottom, 2);
    EXPECT_EQ(m.mCurrentAnswerLeft, 3);
}

// ---- the fraction-answer managers ----

TEST(ThirdGradeFractionsManagerTest, ExamplesAndSweep) {
    {
        TaskBench<ThirdGradeFractionsManager> bench;
        // The second numerator is drawn up to one less than the first, which keeps the difference
        // above 0: 5/8 - 3/8 = 2/8, stored in lowest terms as 1/4.
        bench.random.script({drawFor(8, 3, 10), drawFor(5, 2, 7), drawFor(3, 1, 4)});
        bench.start(84, 0, 0);
        EXPECT_TRUE(bench.manager.mResultFraction.compareExact(1, 4, 0));
        EXPECT_FALSE(bench.fractionRenderer().mWithLeftInput);
        EXPECT_EQ(bench.fractionRenderer().signs, std::vector<int>{Operand::MINUS});
    }
    {
        TaskBench<ThirdGradeFractionsManager> bench;
        // 7/9 + 5/9 = 12/9 = 1 3/9, reduced to 1 1/3. Both numerators run up to 8, so the sum can
        // pass 1.
        bench.random.script({drawFor(9, 2, 100), drawFor(7, 1, 8), drawFor(5, 1, 8)});
        bench.start(83, 0, 3);
        EXPECT_TRUE(bench.manager.mResultFraction.compareExact(1, 3, 1));
        EXPECT_TRUE(bench.fractionRenderer().mWithLeftInput);
    }
    for (int mode : {83, 84}) {
        for (int range = 0; range <= 3; ++range) {
            TaskBench<ThirdGradeFractionsManager> bench;
            bench.random.seed(std::uint64_t(mode + range));
            bench.start(mode, 0, range);
            const ThirdGradeFractionsManager& m = bench.manager;
            // The left input goes with sums at range 3. Below that range the loop requires results
            // under 1, and a difference of proper fractions cannot reach 1.
            EXPECT_EQ(bench.fractionRenderer().mWithLeftInput, mode == 83 && range == 3);
            for (int task = 0; task < 30; ++task) {
                if (task > 0)
                    bench.manager.step3GenerateTask();
                const Rational res = value(m.mResultFraction);
                EXPECT_TRUE(
                    sameValue(apply(value(m.mLOperandFraction), mode == 83 ? Operand::PLUS : Operand::MINUS,
                                    value(m.mROperandFraction)),
                              res));
                EXPECT_GT(res.num, 0);
                if (range < 3) {
                    EXPECT_LT(res.num, res.den) << "mode " << mode;
                }
            }
        }
    }
}

TEST(ThirdGradeSimpleFractionsManagerTest, ShowsAMultipleOfTheLowestTerms) {
    for (int mode : {85, 186}) {
        for (int range = 0; range <= 3; ++range) {
            TaskBench<ThirdGradeSimpleFractionsManager> bench;
            bench.random.seed(std::uint64_t(mode * 7 + range));
            bench.start(mode, 3, range);
            // The largest denominator the shown fraction may have at this range.
            const int largest = range == 0 ? 10 : range == 1 ? 20 : range == 2 ? 50 : 100;
            const ThirdGradeSimpleFractionsManager& m = bench.manager;
            for (int task = 0; task < 30; ++task) {
                if (task > 0)
                    bench.manager.step3GenerateTask();
                const auto top = std::int64_t(m.mRightFraction.mValueTop);
                const auto bottom = std::int64_t(m.mRightFraction.mValueBottom);
                EXPECT_EQ(std::gcd(top, bottom), 1);
                // The factor is recovered from the denominators and must then fit the numerators:
                // 10/15 against 2/3 gives 15 / 3 = 5, and 5 * 2 = 10. A factor of at least 2 means
                // that the shown fraction can be reduced.
                const double k = m.mLeftFraction.mValueBottom / double(bottom);
                EXPECT_GE(k, 2);
                EXPECT_EQ(m.mLeftFraction.mValueTop, k * double(top));
                EXPECT_LE(m.mLeftFraction.mValueBottom, largest);
            }
            EXPECT_TRUE(bench.fractionRenderer().signs.empty());
        }
    }
}

TEST(NumbersToFractionsManagerTest, TheDecimalAndItsFractionAgree) {
    {
        TaskBench<NumbersToFractionsManager> bench;
        // 3 from 0 to 9 and 25 from 1 to 99, with 0.5 taken between them, give 3 + 25/100. The
        // fraction keeps its denominator of 100 instead of becoming 1/4.
        bench.random.script({drawFor(3, 0, 9), 0.5, drawFor(25, 1, 99)});
        bench.start(89, 0, 0);
        EXPECT_EQ(bench.manager.mNumOperand, 3.25);
        EXPECT_TRUE(bench.manager.mResultFraction.compareExact(25, 100, 3));
    }
    for (int mode : {89, 145, 158}) {
        for (int range = 0; range <= 3; ++range) {
            TaskBench<NumbersToFractionsManager> bench;
            bench.random.seed(std::uint64_t(mode + range));
            bench.start(mode, 2, range);
            const NumbersToFractionsManager& m = bench.manager;
            for (int task = 0; task < 30; ++task) {
                if (task > 0)
                    bench.manager.step3GenerateTask();
                const Fraction& f = m.mResultFraction;
                // || binds tighter than ?:, so this expects 100 for mode 89 and for mode 145 at
                // range 0, and 1000 otherwise.
                EXPECT_EQ(f.mValueBottom, mode == 89 || (mode == 145 && range == 0) ? 100 : 1000);
                EXPECT_GE(f.mValueTop, 1);
                EXPECT_LT(f.mValueTop, f.mValueBottom);
                // Needs a tolerance because a value such as 0.001 has no exact double. The 3.25
                // above has one and is compared exactly.
                EXPECT_NEAR(m.mNumOperand, f.mValueLeft + f.mValueTop / f.mValueBottom, 1e-9);
            }
            EXPECT_TRUE(bench.fractionRenderer().mWithLeftInput);
        }
    }
}

TEST(FractionsWholeNumbersManagerTest, ResultsAreImproperAndReducedAndTheSwapIsByMode) {
    for (int mode : {141, 169, 171, 174, 175, 192, 194}) {
        for (int range = 0; range <= 3; ++range) {
            TaskBench<FractionsWholeNumbersManager> bench;
            bench.random.seed(std::uint64_t(mode * 3 + range));
            bench.start(mode, 3, range);
            const FractionsWholeNumbersManager& m = bench.manager;
            int swapped = 0;
            for (int task = 0; task < 40; ++task) {
                if (task > 0)
                    bench.manager.step3GenerateTask();
                SCOPED_TRACE(testing::Message() << "mode " << mode << " range " << range << " task " << task);
                const int sign = bench.fractionRenderer().signs.back();
                const Rational whole{std::int64_t(m.mNumOperand2), 1};
                // Mode 175 computes with the whole number first. In the other modes the fraction
                // comes first in the calculation, even for a task with mSwapOperatorsOrder set.
                const Rational expected = mode == 175 ? apply(whole, sign, value(m.mLOperandFraction))
                                                      : apply(value(m.mLOperandFraction), sign, whole);
                EXPECT_TRUE(sameValue(expected, value(m.mResultFraction)));
                // The whole part stays 0, so 1 1/2 is held as 3/2 and 3 as 3/1.
                EXPECT_EQ(m.mResultFraction.mValueLeft, 0);
                const auto top = std::int64_t(m.mResultFraction.mValueTop);
                // A numerator of 1 is in lowest terms anyway, and for 0 the gcd would be the
                // denominator itself, so neither is checked.
                if (top >= 2) {
                    EXPECT_EQ(std::gcd(top, std::int64_t(m.mResultFraction.mValueBottom)), 1);
                }
                EXPECT_EQ(bench.fractionRenderer().mWithLeftInput, mode != 174);
                swapped += m.mSwapOperatorsOrder;
            }
            // Over the 40 tasks the swap must happen every time, not at all, or at least once, by
            // mode. The seed is fixed, so the last case cannot fail by chance.
            if (mode == 175)
                EXPECT_EQ(swapped, 40);
            else if (mode == 174 || mode == 194)
                EXPECT_EQ(swapped, 0);
            else
                EXPECT_GT(swapped, 0);
        }
    }
}

TEST(FractionsWholeNumbersManagerTest, ThreeQuartersTimesFourAndASwapThatSurvivesARedraw) {
    TaskBench<FractionsWholeNumbersManager> bench;
    // Denominator 4, numerator 3, then the whole number 4 from 2 to 9: 3/4 * 4 = 12/4, stored as
    // 3/1.
    const std::vector<double> threeQuartersTimesFour{drawFor(4, 2, 10), drawFor(3, 1, 3), drawFor(4, 2, 9)};
    // The order value is drawn ahead of the numbers: 0.1 leaves the fraction first, 0.9 swaps.
    std::vector<double> script{0.1};
    script.insert(script.end(), threeQuartersTimesFour.begin(), threeQuartersTimesFour.end());
    // Second task: swapped, but a repeat; the redraw does not swap and still shows the whole number first.
    script.push_back(0.9);
    script.insert(script.end(), threeQuartersTimesFour.begin(), threeQuartersTimesFour.end());
    // The redraw does take an order value, 0.1, but that does not undo the swap made earlier in
    // the same call. 1/2 * 3 = 3/2 becomes the task.
    for (double v : {0.1, drawFor(2, 2, 10), drawFor(1, 1, 1), drawFor(3, 2, 9)})
        script.push_back(v);
    // Third task: a new call starts unswapped.
    for (double v : {0.1, drawFor(5, 2, 10), drawFor(1, 1, 4), drawFor(2, 2, 9)})
        script.push_back(v);
    bench.random.script(script);
    bench.start(141, 0, 0);
    FractionsWholeNumbersManager& m = bench.manager;
    EXPECT_TRUE(m.mResultFraction.compareExact(3, 1, 0));
    EXPECT_FALSE(m.mSwapOperatorsOrder);
    m.step3GenerateTask();
    EXPECT_TRUE(m.mResultFraction.compareExact(3, 2, 0));
    EXPECT_TRUE(m.mSwapOperatorsOrder);
    m.step3GenerateTask();
    EXPECT_TRUE(m.mResultFraction.compareExact(2, 5, 0));
    EXPECT_FALSE(m.mSwapOperatorsOrder);
}

TEST(FractionsToNumbersManagerTest, ShowsTheFractionAndExpectsItsDecimal) {
    // A reply has nine slots: digits from slot 1 on, the number of digits before the comma in slot
    // 8, and -1 where nothing stands. 3, 2, 5 with one digit before the comma reads 3.25.
    std::vector<int> threePointTwoFive(9, -1);
    threePointTwoFive[1] = 3, threePointTwoFive[2] = 2, threePointTwoFive[3] = 5, threePointTwoFive[8] = 1;
    for (int mode : {147, 146}) {
        TaskBench<FractionsToNumbersManager> bench;
        bench.random.script({0.5, drawFor(3, 0, 9), 0.5, drawFor(25, 1, 99)});
        bench.start(mode, 3, 0);
        const FractionsToNumbersManager& m = bench.manager;
        // Both modes draw 3 25/100. Mode 147 shows it reduced to 3 1/4 and mode 146 leaves the
        // hundredths, with the same decimal expected.
        EXPECT_TRUE(mode == 147 ? m.mLOperandFraction.compareExact(1, 4, 3)
                                : m.mLOperandFraction.compareExact(25, 100, 3));
        EXPECT_EQ(m.mNumResult, 3.25);
        EXPECT_TRUE(bench.manager.step4ProcessAnswer(threePointTwoFive));
        // The same digits without a comma mean 325 and are wrong.
        EXPECT_FALSE(bench.manager.step4ProcessAnswer(taskfixtures::replyFor(325)));
        EXPECT_TRUE(bench.renderer().signs.empty());
    }
    // 3 5/10 and 3 50/100 are one task.
    TaskBench<FractionsToNumbersManager> bench;
    // The second call draws 3 50/100, finds it a repeat of 3 5/10 and tries again. In that attempt
    // 0.1 gives a whole part of 0 without a draw for it, and 60/100 follows.
    bench.random.script({0.5, drawFor(3, 0, 9), 0.3, drawFor(5, 1, 9), 0.5, drawFor(3, 0, 9), 0.5,
                         drawFor(50, 1, 99), 0.1, 0.5, drawFor(60, 1, 99)});
    bench.start(124, 0, 0);
    // The key is whole part, numerator and denominator in lowest terms, so 3 5/10 becomes 3, 1, 2.
    // That is how tenths and hundredths of one value are recognised as the same task.
    EXPECT_EQ(bench.manager.mRepeatRing.keys().back(), (TaskKey{3, 1, 2}));
    bench.manager.step3GenerateTask();
    EXPECT_EQ(bench.manager.mRepeatRing.keys().back(), (TaskKey{0, 3, 5}));
}

TEST(FractionManagersTest, AModeWithoutARuleDrawsNothingAndDoesNotHang) {
    TaskBench<FractionsToNumbersManager> toNumbers;
    // Mode 83 is served by ThirdGradeFractionsManager and has no rule here. That the test returns
    // at all shows that the search for a new task ends.
    toNumbers.start(83, 0, 0);
    toNumbers.manager.step3GenerateTask();
    EXPECT_TRUE(toNumbers.manager.mLOperandFraction.compareExact(0, 1, 0));
    // No key is stored either, so a later task would not be compared with one that was not drawn.
    EXPECT_TRUE(toNumbers.manager.mRepeatRing.keys().empty());

    TaskBench<ThreeFractionsManager> three;
    three.start(141, 0, 0);
    three.manager.step3GenerateTask();
    EXPECT_TRUE(three.manager.mResultFraction.compareExact(0, 1, 0));
    EXPECT_TRUE(three.fractionRenderer().signs.empty());
}

} // namespace
