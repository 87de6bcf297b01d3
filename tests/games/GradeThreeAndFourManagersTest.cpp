// Grade-3 and grade-4 managers, balance equations and rounding tasks under a scripted source: the order of
// the draws, the edge tasks of the topics, the answers they accept, and modes they do not serve.

#include "TaskFixtures.h"

#include "renderer/GlyphCode.h"

#include <cmath>
#include <string>

using namespace taskfixtures;

namespace {

constexpr int RESULT = TaskManagerBase::TASK_TYPE_RESULT;
constexpr int RIGHT = TaskManagerBase::TASK_TYPE_RIGHT_OPERAND;
constexpr int LEFT = TaskManagerBase::TASK_TYPE_LEFT_OPERAND;
// Passed to start to have the open place drawn: mode 90 started with ALL below ends with LEFT in
// mTaskType.
constexpr int ALL = TaskManagerBase::TASK_TYPE_ALL;

// A reply of digits with the comma after `wholeDigits` of them (-1: none).
std::vector<int> replyOf(const std::string& digits, int wholeDigits, bool minus = false) {
    // Slot 0 stays empty, digits start at slot 1, slot 7 holds the minus and slot 8 the comma
    // position. "375" with 1 reads 3.75. At most six digits fit, since a seventh would land in
    // slot 7 and be overwritten.
    std::vector<int> reply(9, -1);
    for (std::size_t i = 0; i < digits.size(); ++i)
        reply[1 + i] = digits[i] - '0';
    reply[7] = minus ? 1 : -1;
    reply[8] = wholeDigits;
    return reply;
}

TEST(ThirdGradeManager, CompleteTheSentenceNeverOpensTheResult) {
    // One more draw after the numbers picks the operand; it stands in for the draw of TASK_TYPE_ALL.
    struct Case {
        int mode, configured;
        std::vector<double> script;
        double a, b;
        int open;
    };
    // Mode 54 draws the sum first, 150 from 2 to 200, and then an addend below it, 40 from 1 to
    // 149, which leaves 110. A last draw of 0.5 opens the right operand and 0.51 the left one.
    // Mode 122 draws 180 and a smaller number to subtract.
    const Case cases[] = {
        {54, RESULT, {drawFor(150, 2, 200), drawFor(40, 1, 149), 0.51}, 40, 110, LEFT},
        {54, ALL, {drawFor(150, 2, 200), drawFor(40, 1, 149), 0.5}, 40, 110, RIGHT},
        {122, RESULT, {drawFor(180, 102, 200), drawFor(1, 1, 179), 0.9}, 180, 1, LEFT},
    };
    for (const Case& c : cases) {
        TaskBench<ThirdGradeManager> bench;
        bench.random.script(c.script);
        bench.start(c.mode, c.configured);
        const auto& m = bench.manager;
        EXPECT_EQ(taskFields(m), (std::vector<double>{c.a, c.b, c.mode == 54 ? c.a + c.b : c.a - c.b}));
        EXPECT_EQ(m.mTaskType, c.open) << c.mode;
        // The answer is the open operand, although two of the cases were started with RESULT.
        EXPECT_TRUE(
            bench.manager.step4ProcessAnswer(replyFor(static_cast<long long>(c.open == LEFT ? c.a : c.b))));
        // The start setting is kept apart from the place picked for this task, so picking an
        // operand must not overwrite it.
        EXPECT_EQ(m.mConfigTaskType, c.configured);
    }
}

TEST(ThirdGradeManager, FactorChainsAndDrillsFollowTheirDraws) {
    struct Case {
        const char* what;
        int mode;
        std::vector<double> script;
        std::vector<double> fields;
    };
    // A last draw of 0.5 or less swaps two factors and a larger one keeps them, so 0.5 turns 8 x 3
    // into 3 x 8. Mode 64 first settles the zeros: 0.65 makes 4 into 400, 0.66 makes it 4000.
    // Division rows have no order draw, and the dividend is built from divisor and quotient: in
    // mode 73, 7 and 12 with 0.5 give 7 * 1200 = 8400. Modes 211, 213 and 214 take the order value
    // before the number.
    const Case cases[] = {
        {"60 at 0.8 gives 10, order kept", 60, {0.8, drawFor(7, 1, 10), 0.51}, {10, 7, 70}},
        {"61 at 0.5 gives 8, swapped", 61, {0.5, drawFor(3, 1, 10), 0.5}, {3, 8, 24}},
        {"64: 100 x a below 0.66", 64, {drawFor(4, 1, 9), drawFor(6, 1, 9), 0.65, 0.9}, {400, 6, 2400}},
        {"64: 1000 x a from 0.66", 64, {drawFor(4, 1, 9), drawFor(6, 1, 9), 0.66, 0.1}, {6, 4000, 24000}},
        {"69 divides by the chain's factor", 69, {0.3, drawFor(9, 1, 10)}, {27, 3, 9}},
        {"73: 100 x b from 0.5", 73, {drawFor(7, 1, 12), drawFor(12, 1, 12), 0.5}, {8400, 7, 1200}},
        {"73: 10 x b below 0.5", 73, {drawFor(1, 1, 12), drawFor(1, 1, 12), 0.49}, {10, 1, 10}},
        {"212 divides by 1", 212, {drawFor(12, 1, 12)}, {12, 1, 12}},
        {"82 divides by 10", 82, {drawFor(5, 1, 12)}, {50, 10, 5}},
        {"213: the order is drawn before x", 213, {0.5, drawFor(9, 1, 10)}, {9, 1, 9}},
        {"214 multiplies by 10", 214, {0.6, drawFor(3, 1, 10)}, {10, 3, 30}},
        {"211 multiplies by 9", 211, {0.4, drawFor(6, 1, 10)}, {6, 9, 54}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TaskBench<ThirdGradeManager> bench;
        bench.random.script(c.script);
        bench.start(c.mode, RESULT);
        EXPECT_EQ(taskFields(bench.manager), c.fields);
    }
}

TEST(ThirdGradeManager, RangeBoundsOfTheWidestTopics) {
    // 58 at range 2: minuend from 10002 to 50000, subtrahend from 1 up; 50 at range 0 reaches 400.
    TaskBench<ThirdGradeManager> bench;
    // A draw of 0.0 lands on the lower bound of its range.
    bench.random.script({0.0, 0.0});
    bench.start(58, RESULT, 2);
    EXPECT_EQ(taskFields(bench.manager), (std::vector<double>{10002, 1, 10001}));
    // Just under 1 lands on the upper bound. The subtrahend stops at the minuend less 1, 49999 for
    // 50000, so the difference does not fall below 1.
    bench.random.script({0.9999999, 0.9999999});
    bench.host.setNextTask();
    EXPECT_EQ(taskFields(bench.manager), (std::vector<double>{50000, 49999, 1}));
    bench.random.script({0.9999999, 0.9999999, 0.1});
    // step2Start takes no range, so it is set in the progress beforehand. The two upper bounds of
    // 200 then add up to 400.
    bench.progress.range = 0;
    bench.manager.step2Start(50, RESULT);
    EXPECT_EQ(taskFields(bench.manager), (std::vector<double>{200, 200, 400}));
}

TEST(ThirdGradeManager, DecimalsAreStoredAsTheirDecimalValue) {
    TaskBench<ThirdGradeManager> bench;
    // 0.1 + 0.2 is 0.30000000000000004 in doubles; stored, it is 0.3 and a written 0,3 is right.
    bench.random.script({drawFor(0, 0, 9), drawFor(1, 1, 9), drawFor(0, 0, 9), drawFor(2, 1, 9)});
    bench.start(86, RESULT, 0);
    // An exact comparison of doubles, which holds because the sum is stored as the nearest double
    // to 0.3.
    EXPECT_EQ(taskFields(bench.manager), (std::vector<double>{0.1, 0.2, 0.3}));
    EXPECT_TRUE(bench.manager.step4ProcessAnswer(replyOf("03", 1)));

    // 1.25 + 2.5 = 3.75: 3,75 and 3,750 are right, 37,5 is not.
    bench.random.script({drawFor(1, 0, 9), drawFor(25, 1, 99), drawFor(2, 0, 9), drawFor(50, 1, 99)});
    bench.start(86, RESULT, 1);
    EXPECT_EQ(taskFields(bench.manager), (std::vector<double>{1.25, 2.5, 3.75}));
    EXPECT_TRUE(bench.manager.step4ProcessAnswer(replyOf("375", 1)));
    EXPECT_TRUE(bench.manager.step4ProcessAnswer(replyOf("3750", 1)));
    // The comma counts: the same three digits with two of them before it read 37,5.
    EXPECT_FALSE(bench.manager.step4ProcessAnswer(replyOf("375", 2)));
    // The operands too, when they are open.
    bench.manager.mTaskType = RIGHT;
    // Expects 2.5, the second operand, and no longer the sum of 3.75.
    EXPECT_TRUE(bench.manager.step4ProcessAnswer(replyOf("25", 1)));

    // 87 at range 0 with a first whole part of 0: both operands below 1.
    bench.random.script({drawFor(0, 0, 9), drawFor(7, 2, 9), 0.7, drawFor(3, 1, 6)});
    // The second number is drawn up to 6, one tenth below the first, so the difference stays above
    // 0. In doubles 0.7 - 0.3 falls just short of 0.4, so this too depends on the rounding when
    // the result is stored.
    bench.start(87, RESULT, 0);
    EXPECT_EQ(taskFields(bench.manager), (std::vector<double>{0.7, 0.3, 0.4}));
    EXPECT_TRUE(bench.manager.step4ProcessAnswer(replyOf("04", 1)));
}

TEST(ThreeOperandsManagers, OnlyTheResultIsRightWhateverTheTaskType) {
    TaskBench<FourthGradeThreeOperandsManager> bench;
    // 201 at range 0: 5, 3, 7, then a stays positive (t = 0.7), b turns negative (t = 0.6), c stays.
    bench.random.script({drawFor(5, 1, 10), drawFor(3, 1, 10), drawFor(7, 1, 10), 0.5, 0.69, 0.6});
    // LEFT is configured and stays in mTaskType, but judging goes by the result, so 5, the left
    // operand, is refused below.
    bench.start(201, LEFT, 0);
    const auto& m = bench.manager;
    // The signs belong to the numbers and the operator is minus: 5 - (-3) - 7 = 1.
    EXPECT_EQ(taskFields(m), (std::vector<double>{5, -3, 7, 1}));
    EXPECT_EQ(bench.renderer().signs, std::vector<int>{GlyphCode::MINUS});
    EXPECT_EQ(m.mTaskType, LEFT);
    EXPECT_TRUE(bench.manager.step4ProcessAnswer(replyFor(1)));
    EXPECT_FALSE(bench.manager.step4ProcessAnswer(replyFor(5)));

    // The same magnitudes with other signs are a new task: a negative, t = 0.5; b stays; c below 0.5.
    bench.random.script({drawFor(5, 1, 10), drawFor(3, 1, 10), drawFor(7, 1, 10), 0.49, 0.5, 0.49});
    bench.host.setNextTask();
    EXPECT_EQ(taskFields(m), (std::vector<double>{-5, 3, -7, -1}));

    // 202 at range 1 reaches -8000, and a written minus makes the answer right.
    bench.random.script({0.9999, 0.9999, 0.9999, 0.1, 0.9, 0.9});
    bench.start(202, RESULT, 1);
    // One negative factor makes the product negative: -20 * 20 * 20 = -8000, the draws just under
    // 1 giving the upper bound of 20.
    EXPECT_EQ(taskFields(m), (std::vector<double>{-20, 20, 20, -8000}));
    EXPECT_TRUE(bench.manager.step4ProcessAnswer(replyFor(-8000)));
    EXPECT_FALSE(bench.manager.step4ProcessAnswer(replyFor(8000)));
}

TEST(ThreeOperandsManagers, DecimalAddendsOfThirdGrade) {
    TaskBench<ThirdGradeThreeOperandsManager> bench;
    // 88 at range 1: hundredths run to 100, so 7 + 100/100 shows as a whole 8.
    bench.random.script({drawFor(3, 0, 9), drawFor(45, 1, 100), drawFor(7, 0, 9), drawFor(100, 1, 100),
                         drawFor(0, 0, 9), drawFor(7, 1, 100)});
    // The addends are 3 + 45/100, 7 + 100/100 and 0 + 7/100, and 3.45 + 8 + 0.07 = 11.52.
    bench.start(88, ALL, 1);
    const auto& m = bench.manager;
    EXPECT_EQ(taskFields(m), (std::vector<double>{3.45, 8, 0.07, 11.52}));
    EXPECT_TRUE(bench.manager.step4ProcessAnswer(replyOf("1152", 2)));
    // 144 at range 1 stops at 99 hundredths.
    bench.random.script({drawFor(7, 0, 9), 0.9999999, drawFor(0, 0, 9), 0.0, drawFor(9, 0, 9), 0.5});
    // The three fraction draws give the upper bound 99, the lower bound 1 and the middle 50, so
    // the sum is 7.99 + 0.01 + 9.5 = 17.5.
    bench.start(144, RESULT, 1);
    EXPECT_EQ(taskFields(m), (std::vector<double>{7.99, 0.01, 9.5, 17.5}));
}

TEST(BalanceEquationsManager, SubtractionRedrawsAllThreeWhenTheRightSideWouldRepeatTheLeft) {
    TaskBench<SecondGradeBalanceEquationsManager> bench;
    // 120 at range 0: a = 10, b = 1 leave c only 10; then 8 - 3 = 9 - 4, drawn pair left, third place open.
    bench.random.script({drawFor(10, 2, 10), drawFor(1, 1, 9), 0.5, drawFor(8, 2, 10), drawFor(3, 1, 7),
                         drawFor(9, 6, 10), 0.51, 0.6});
    // 10 - 1 = 9 would need c = 10 again, so the draw of 0.5 for c is used up and the attempt
    // dropped. 8 - 3 = 5 lets c run from 6 to 10, and 9 leaves 4 for the last place.
    bench.start(120, RESULT, 0);
    const auto& m = bench.manager;
    EXPECT_EQ(taskFields(m), (std::vector<double>{8, 3, 9, 4}));
    EXPECT_EQ(m.mTaskType, BalanceEquationsManager::TASK_TYPE_RIGHT_OPERAND_1);
    EXPECT_EQ(bench.renderer().signs, std::vector<int>{GlyphCode::MINUS});
    // 9 stands in the open third place. The 8 refused next is the first number of the equation.
    EXPECT_TRUE(bench.manager.step4ProcessAnswer(replyFor(9)));
    EXPECT_FALSE(bench.manager.step4ProcessAnswer(replyFor(8)));
}

TEST(BalanceEquationsManager, OrderAndOpenPlaceComeFromTwoFinalDraws) {
    struct Case {
        const char* what;
        int mode, range;
        std::vector<double> script;
        std::vector<double> fields;
        // Index of the open place in fields, 0 to 3 from left to right, and also the value
        // expected in mTaskType.
        int open;
    };
    // The third number's bounds come from the first pair. In mode 59, 87 - 25 = 62 makes c start
    // at 63, so that at least 1 is taken away. In mode 121, 25 + 20 = 45 makes it start at 15, so
    // that the last number is at most 30. The next draw leaves the drawn pair on the left above
    // 0.5, and the last one picks the open place by quarters: 0.25 gives 1 and 0.5 gives 2.
    const Case cases[] = {
        {"59: 87 - 25 = 74 - 12",
         59,
         0,
         {drawFor(87, 2, 100), drawFor(25, 1, 86), drawFor(74, 63, 100), 0.51, 0.0},
         {87, 25, 74, 12},
         0},
        {"59: the drawn pair on the right",
         59,
         0,
         {drawFor(87, 2, 100), drawFor(25, 1, 86), drawFor(74, 63, 100), 0.5, 0.9999},
         {74, 12, 87, 25},
         3},
        {"121: 25 + 20 lets c start at 15",
         121,
         0,
         {drawFor(25, 1, 30), drawFor(20, 1, 30), 0.0, 0.9, 0.25},
         {25, 20, 15, 30},
         1},
        {"121: and end at 30",
         121,
         0,
         {drawFor(25, 1, 30), drawFor(20, 1, 30), 0.9999999, 0.9, 0.5},
         {25, 20, 30, 15},
         2},
        {"119 may repeat the left side",
         119,
         0,
         {drawFor(120, 1, 200), drawFor(45, 1, 200), drawFor(120, 1, 164), 0.9, 0.1},
         {120, 45, 120, 45},
         0},
        {"119 may swap it",
         119,
         0,
         {drawFor(120, 1, 200), drawFor(45, 1, 200), drawFor(45, 1, 164), 0.9, 0.1},
         {120, 45, 45, 120},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TaskBench<ThirdGradeBalanceEquationsManager> bench;
        bench.random.script(c.script);
        // LEFT has no bearing on the open place, which comes from the final draw.
        bench.start(c.mode, LEFT, c.range);
        EXPECT_EQ(taskFields(bench.manager), c.fields);
        EXPECT_EQ(bench.manager.mTaskType, c.open);
        EXPECT_TRUE(bench.manager.step4ProcessAnswer(replyFor(static_cast<long long>(c.fields[c.open]))));
    }
}

TEST(FourthGradeManager, DrawsItsFactorsInTheirOrder) {
    struct Case {
        const char* what;
        int mode, range;
        std::vector<double> script;
        std::vector<double> fields;
    };
    // In mode 96 each factor has its own draw for the zeros: below 0.5 it is taken ten times, from
    // 0.5 a hundred times. 11 with 0.9 still gives 110, while 4 with 0.5 gives 400. In modes 93
    // and 94 the last draw is for the order, and at 0.5 or less it puts the longer number first.
    const Case cases[] = {
        // No order draw: 3 x 7 and 7 x 3 are different tasks.
        {"90 keeps the order", 90, 0, {drawFor(3, 1, 10), drawFor(7, 1, 10)}, {3, 7, 21}},
        {"91 keeps the order", 91, 0, {drawFor(12, 1, 12), drawFor(11, 1, 12)}, {12, 11, 132}},
        {"96: 11 gives 110 whatever its draw",
         96,
         0,
         {drawFor(11, 1, 12), drawFor(4, 1, 12), 0.9, 0.5},
         {110, 400, 44000}},
        {"96: below 0.5 ten times",
         96,
         0,
         {drawFor(9, 1, 12), drawFor(10, 1, 12), 0.49, 0.1},
         {90, 100, 9000}},
        {"96: the largest product",
         96,
         0,
         {drawFor(9, 1, 12), drawFor(9, 1, 12), 0.5, 0.5},
         {900, 900, 810000}},
        {"93 at range 3 from 10", 93, 3, {drawFor(7, 1, 9), drawFor(45, 10, 999), 0.51}, {7, 45, 315}},
        {"93 at range 3, swapped", 93, 3, {drawFor(7, 1, 9), drawFor(45, 10, 999), 0.5}, {45, 7, 315}},
        {"94 at range 0 up to 3000", 94, 0, {drawFor(9, 1, 9), 0.9999999, 0.2}, {3000, 9, 27000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TaskBench<FourthGradeManager> bench;
        bench.random.script(c.script);
        bench.start(c.mode, RESULT, c.range);
        EXPECT_EQ(taskFields(bench.manager), c.fields);
        EXPECT_EQ(bench.renderer().signs, std::vector<int>{GlyphCode::MULTIPLY});
    }
}

TEST(FourthGradeManager, AnOpenFirstFactorAcceptsOnlyItself) {
    TaskBench<FourthGradeManager> bench;
    bench.random.script({drawFor(7, 1, 10), drawFor(8, 1, 10), 0.1});
    bench.start(90, ALL);
    // The third draw, 0.1, picks the open place, since mode 90 has no draw for the order.
    EXPECT_EQ(bench.manager.mTaskType, LEFT);
    // 56 is the product and 8 the other factor; neither fits the open place.
    EXPECT_FALSE(bench.manager.step4ProcessAnswer(replyFor(56)));
    EXPECT_FALSE(bench.manager.step4ProcessAnswer(replyFor(8)));
    EXPECT_TRUE(bench.manager.step4ProcessAnswer(replyFor(7)));
}

TEST(NumNumManager, RoundsTheShownDecimal) {
    struct Case {
        const char* what;
        int mode;
        std::vector<double> script;
        // shown is the number to round and expected the stored result. written and wholeDigits
        // spell that result as a reply, with -1 for no comma.
        double shown, expected;
        const char* written;
        int wholeDigits;
    };
    // In modes 148 and 149 the first draw picks how many decimals are shown: in mode 148, 0.1
    // gives tenths, 0.3 hundredths and 0.6 thousandths. Mode 203 has thousandths and no such draw.
    // Where a drawn multiple of 10 gets 1 more, the number does not end in 0: 3.20 would already
    // be its own rounded value, while 3.21 goes to 3.2.
    const Case cases[] = {
        {"148: a half rounds up", 148, {0.3, drawFor(7, 0, 99), drawFor(50, 1, 99)}, 7.5, 8, "8", -1},
        {"148: tenths below the half", 148, {0.1, drawFor(7, 0, 99), drawFor(4, 1, 9)}, 7.4, 7, "7", -1},
        {"148: thousandths", 148, {0.6, drawFor(0, 0, 99), drawFor(999, 1, 999)}, 0.999, 1, "1", -1},
        {"149: 20 hundredths become 21",
         149,
         {0.1, drawFor(3, 0, 99), drawFor(20, 1, 99)},
         3.21,
         3.2,
         "32",
         1},
        {"149: 990 thousandths become 991",
         149,
         {0.5, drawFor(99, 0, 99), drawFor(990, 1, 999)},
         99.991,
         100,
         "100",
         -1},
        {"203: three places", 203, {drawFor(42, 0, 99), drawFor(375, 1, 999)}, 42.375, 42.38, "4238", 2},
        // 1.005 x 100 is 100.49999999999999 in doubles; the digits round up.
        {"203: a half on the digits", 203, {drawFor(1, 0, 99), drawFor(5, 1, 999)}, 1.005, 1.01, "101", 1},
        {"203: 0.145", 203, {drawFor(0, 0, 99), drawFor(145, 1, 999)}, 0.145, 0.15, "015", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TaskBench<NumNumManager> bench;
        bench.random.script(c.script);
        bench.start(c.mode, ALL, 3);
        const auto& m = bench.manager;
        EXPECT_EQ(m.mNumOperand1, c.shown);
        EXPECT_EQ(m.mNumResult, c.expected);
        EXPECT_TRUE(bench.renderer().signs.empty());
        EXPECT_TRUE(bench.manager.step4ProcessAnswer(replyOf(c.written, c.wholeDigits)));
        // A reply that must be wrong: 7.5 becomes 7500. The cast may cut off a fraction, which
        // does not matter as long as the number differs from the expected one.
        EXPECT_FALSE(bench.manager.step4ProcessAnswer(replyFor(static_cast<long long>(c.shown * 1000))));
    }
}

// Every draw of the three modes: the result is the nearest number of the mode's places to the shown one,
// a half rounding up, judged on the shown number's digits. In the whole and tenths modes that is also what
// rounding the double product gives.
TEST(NumNumManager, EveryDrawRoundsHalfUpOnItsDigits) {
    struct Branch {
        int mode;
        double u;     // the first draw, -1 where the mode has none
        int most;     // the fraction draw's upper bound
        int scale;    // thousandths per unit of that draw
        int unit;     // thousandths per unit of the result
        bool plusOne; // a drawn multiple of 10 gets 1 more
    };
    // Sizes are given in thousandths so that the check can use integers: 99 hundredths are 99
    // steps of 10, and rounding to tenths has a unit of 100. With 100 whole parts for each
    // fraction draw the rows come to 320400 tasks.
    const Branch branches[] = {
        {148, 0.1, 9, 100, 1000, false}, {148, 0.3, 99, 10, 1000, false}, {148, 0.7, 999, 1, 1000, false},
        {149, 0.2, 99, 10, 100, true},   {149, 0.7, 999, 1, 100, true},   {203, -1, 999, 1, 10, true},
    };
    TaskBench<NumNumManager> bench;
    auto& m = bench.manager;
    int mismatches = 0;
    for (const Branch& b : branches) {
        bench.random.constant(0); // for the start's own task
        bench.manager.step2Start(b.mode, RESULT);
        for (int w = 0; w <= 99; ++w) {
            for (int g = 1; g <= b.most; ++g) {
                std::vector<double> script;
                // Mode 203 has no draw for the decimals, and an extra value would be taken for the
                // whole part.
                if (b.u >= 0)
                    script.push_back(b.u);
                script.push_back(drawFor(w, 0, 99));
                script.push_back(drawFor(g, 1, b.most));
                bench.random.script(script);
                // The history is cleared because neighbouring draws can give the same task: 20 and
                // 21 hundredths both show 21 in mode 149. A repeat would be drawn again and take
                // values the script does not have.
                m.resetDontRepeatArray();
                m.step3GenerateTask();
                // Repeats the manager's step in integers: 20 hundredths become 21, which is 210
                // thousandths.
                const int digits = (b.plusOne && g % 10 == 0 ? g + 1 : g) * b.scale;
                const long long n = 1000LL * w + digits;
                // Rounding to the nearest integer removes the small error of the double, so 3.2
                // becomes exactly 3200.
                const long long result = std::llround(m.mNumResult * 1000);
                // Within half a unit, the half itself going up.
                const long long off = result - n;
                // For 7.5 to a whole number, n is 7500 and half a unit is 500. 8000 is off by 500
                // and passes, while 7000 is off by -500 and fails, so a half can only go up.
                bool right = result % b.unit == 0 && off > -b.unit / 2 && off <= b.unit / 2 &&
                             m.mNumOperand1 == TaskManagerBase::roundToSixPlaces(n / 1000.0);
                // Mode 203 is left out because the double product can fall below the half: 1.005 *
                // 100 would round to 100, not 101.
                if (b.mode != 203) {
                    const double places = b.unit == 1000 ? 1 : 10;
                    right = right && m.mNumResult == TaskManagerBase::roundToSixPlaces(
                                                         std::floor(m.mNumOperand1 * places + 0.5) / places);
                }
                // Counts each mismatch but reports just the first five, so that a broken rule does
                // not flood the log.
                if (!right && ++mismatches <= 5)
                    ADD_FAILURE() << "mode " << b.mode << ": " << m.mNumOperand1 << " gives " << m.mNumResult;
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(TaskManagers, AModeOutsideTheTablesKeepsThePreviousTask) {
    // Generic in the bench, since every manager has its own bench type. served is a mode the
    // manager does have, used to put a real task in place first.
    auto check = [](auto& bench, int served, int range) {
        bench.random.seed(7);
        bench.start(served, RESULT, range);
        const auto before = taskFields(bench.manager);
        const auto signs = bench.renderer().signs.size();
        // The number of random values used so far. If it stays the same, the unserved mode has not
        // even begun a draw.
        const auto taken = bench.random.taken();
        // Both ways to a task are tried, a new start and the host's request for the next one.
        bench.start(9999, RESULT, range); // also a second time, after a real task
        bench.host.setNextTask();
        EXPECT_EQ(taskFields(bench.manager), before) << served;
        EXPECT_EQ(bench.renderer().signs.size(), signs) << served;
        EXPECT_EQ(bench.random.taken(), taken) << served;
    };
    {
        TaskBench<ThirdGradeManager> bench;
        check(bench, 49, 0);
    }
    {
        TaskBench<ThirdGradeThreeOperandsManager> bench;
        check(bench, 88, 1);
    }
    {
        TaskBench<FourthGradeThreeOperandsManager> bench;
        check(bench, 200, 0);
    }
    {
        TaskBench<SecondGradeBalanceEquationsManager> bench;
        check(bench, 120, 0);
        // The grade-3 modes are not this manager's.
        bench.start(119, RESULT);
        // The single sign comes from the served mode 120 at the beginning of check. Neither 9999
        // nor 119 has added another.
        EXPECT_EQ(bench.renderer().signs.size(), 1u);
    }
    {
        TaskBench<ThirdGradeBalanceEquationsManager> bench;
        check(bench, 59, 0);
    }
    {
        TaskBench<FourthGradeManager> bench;
        check(bench, 96, 0);
    }
    {
        TaskBench<NumNumManager> bench;
        check(bench, 203, 0);
    }
}

} // namespace
