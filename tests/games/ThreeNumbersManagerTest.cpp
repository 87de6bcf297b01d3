// Division, decimal, signed-number and drill tasks: scripted draws give the exact tasks, seeded sweeps keep
// every mode within its bounds with an answer a child can write, and a written second number is redrawn
// into its gap before it is judged.

#include "SweepFixtures.h"
#include "TaskFixtures.h"

#include "app/AppSettings.h"
#include "platform/Trace.h"
#include "renderer/GlyphCode.h"
#include "renderer/GlyphFixtures.h"
#include "support/SettingsGuard.h"

#include <cmath>
#include <deque>
#include <limits>
#include <string>
#include <vector>

using namespace taskfixtures;

namespace {

// fixedType derives 0, 1 or 2 from the mode and checkTask compares it directly with mTaskType, so
// RESULT, RIGHT and LEFT must keep those values in that order, and ALL must stay outside them.
constexpr int RESULT = TaskManagerBase::TASK_TYPE_RESULT;
constexpr int RIGHT = TaskManagerBase::TASK_TYPE_RIGHT_OPERAND;
constexpr int LEFT = TaskManagerBase::TASK_TYPE_LEFT_OPERAND;
constexpr int ALL = TaskManagerBase::TASK_TYPE_ALL;

using Bench = TaskBench<ThreeNumbersManager>;

// The catalogue's range numbers of the drill topics (each group's last one fills the unused slots).
void setDrillRanges(int mode) {
    // The defaults apply to every mode the two branches do not name. Writing all four values on
    // each call means nothing is left over from the mode tested before.
    int values[4] = {20, 50, 70, 100};
    if (mode >= 215 && mode <= 220)
        values[0] = 6, values[1] = values[2] = values[3] = 10;
    else if (mode >= 221 && mode <= 226)
        values[0] = 10, values[1] = 15, values[2] = values[3] = 20;
    // These are shared settings read both when a drill draws its numbers and by fits when it
    // judges the bounds, so this has to run before a bench starts the mode.
    AppSettings::RANGE_1_INT_VALUE = values[0];
    AppSettings::RANGE_2_INT_VALUE = values[1];
    AppSettings::RANGE_3_INT_VALUE = values[2];
    AppSettings::RANGE_4_INT_VALUE = values[3];
}

class ThreeNumbersManagerTest : public testing::Test {
  protected:
    testsupport::SettingsGuard settings;
};

// One row holds the draws in the order the mode consumes them, then the expected first number,
// second number and result. The row's type is what the test asks for, while taskType is what must
// stand after the draw, since a drill may override the request.
struct ScriptedCase {
    const char* name;
    int mode, range, type;
    std::vector<double> script;
    double a, b, c;
    int taskType; // after the draw
};

TEST_F(ThreeNumbersManagerTest, ScriptedDrawsGiveTheirTasks) {
    const double d = 0.5; // any draw the case does not care about
    // Worked row "126 d=9": 0.5 passes over divisor 1, the next draw picks 9 from 2 to 9, and the
    // quotient runs from int(10 / 9 + 1) = 2 to 99 / 9 = 11. Drawing 2 gives 18 : 9 = 2. The
    // bounds passed to drawFor must match the recipe's own, or the draw lands on another number.
    const std::vector<ScriptedCase> cases = {
        // Divisor 1 only through the first choice; the quotient's lower bound is int(10 / d + 1).
        {"126 d=1 smallest", 126, 0, RESULT, {0.1, drawFor(1, 1, 9), drawFor(11, 11, 99)}, 11, 1, 11, RESULT},
        {"126 d=1 largest", 126, 0, RESULT, {0.1, drawFor(1, 1, 9), drawFor(99, 11, 99)}, 99, 1, 99, RESULT},
        {"126 d=9", 126, 0, RESULT, {0.5, drawFor(9, 2, 9), drawFor(2, 2, 11)}, 18, 9, 2, RESULT},
        {"127 d=9 range 3",
         127,
         3,
         RESULT,
         {0.5, drawFor(9, 2, 9), drawFor(111, 12, 111)},
         999,
         9,
         111,
         RESULT},
        {"127 d=9 range 0", 127, 0, RESULT, {0.5, drawFor(9, 2, 9), drawFor(33, 12, 33)}, 297, 9, 33, RESULT},
        // Above range 3 the limit falls back to the first one.
        {"129 range 5",
         129,
         5,
         RESULT,
         {0.5, drawFor(3, 2, 9), drawFor(1000, 334, 1000)},
         3000,
         3,
         1000,
         RESULT},
        {"128 d=99", 128, 0, RESULT, {drawFor(99, 10, 99), drawFor(3, 2, 3)}, 297, 99, 3, RESULT},
        {"131", 131, 0, RESULT, {drawFor(12, 1, 12), 0.7, drawFor(12, 1, 12)}, 144000, 12, 12000, RESULT},
        {"142 0.1 + 0.2",
         142,
         0,
         RESULT,
         {0, drawFor(10, 1, 99), 0, drawFor(20, 1, 99)},
         0.1,
         0.2,
         0.3,
         RESULT},
        {"152 n=120", 152, 0, RESULT, {0.1, drawFor(120, 1, 9999), 0.1, 0.05}, 12.1, 10, 121, RESULT},
        {"155 p=10000", 155, 0, RESULT, {0.1, drawFor(9876, 1, 9999), 0.9}, 987.6, 10000, 0.09876, RESULT},
        {"156 k=3 b=7",
         156,
         0,
         RESULT,
         {drawFor(3, 2, 20), drawFor(7, 2, 20), 0.5, 0.5},
         21,
         70,
         0.3,
         RESULT},
        {"157 q=4 d=125", 157, 1, RESULT, {drawFor(4, 2, 30), drawFor(125, 2, 249)}, 5, 1.25, 4, RESULT},
        {"157 q=4 d=25", 157, 1, RESULT, {drawFor(4, 2, 30), drawFor(25, 2, 249)}, 1, 2.5, 0.4, RESULT},
        {"197 -3 - -5", 197, 0, RESULT, {drawFor(3, 1, 10), drawFor(5, 1, 10), 0.1, 0.1}, -3, -5, 2, RESULT},
        {"199 d=10",
         199,
         0,
         RESULT,
         {0.7, drawFor(10, 1, 10), 0.5, drawFor(2, 2, 2), 0.9, 0.9},
         20,
         10,
         2,
         RESULT},
        // The drill fixes the open number over the type drawn first.
        {"215 V=6 ALL", 215, 0, ALL, {0, 0.99, 0.5}, 3, 3, 6, RESULT},
        {"257 x=25 y=2", 257, 0, ALL, {d, 0.95, drawFor(25, 1, 25), 0.5, 0.5, 0.6}, 25, 2, 50, RESULT},
        {"257 x=25 y=1",
         257,
         0,
         RESULT,
         {0.95, drawFor(25, 1, 25), 0.9, drawFor(1, 1, 2), 0.4},
         1,
         25,
         25,
         RESULT},
        {"262", 262, 1, RESULT, {0.5, drawFor(7, 3, 25), 0.5, drawFor(9, 3, 14), 0.6}, 63, 9, 7, LEFT},
        {"240 range 1", 240, 1, RESULT, {drawFor(12, 1, 12)}, 8, 12, 96, RESULT},
        {"270 range 3", 270, 3, RESULT, {drawFor(10, 1, 10)}, 8, 10, 80, RESULT},
    };
    for (const ScriptedCase& c : cases) {
        SCOPED_TRACE(c.name);
        setDrillRanges(c.mode);
        // A new bench for each row keeps unused draws and remembered tasks of one row out of the
        // next.
        Bench bench;
        bench.random.script(c.script);
        bench.start(c.mode, c.type, c.range);
        // The doubles are compared exactly, which works only because the stored numbers are
        // rounded: in binary 0.1 + 0.2 is slightly more than 0.3, yet the row for mode 142 expects
        // 0.3 itself.
        EXPECT_EQ(taskFields(bench.manager), (std::vector<double>{c.a, c.b, c.c}));
        EXPECT_EQ(bench.manager.mTaskType, c.taskType);
    }
}

TEST_F(ThreeNumbersManagerTest, WrittenDecimalsAndTheDividendAreJudgedExactly) {
    Bench bench;
    // Each operand takes two draws here, and the second is a count of hundredths: 10 becomes 0.1
    // and 20 becomes 0.2, so the open result is 0.3.
    bench.random.script({0, drawFor(10, 1, 99), 0, drawFor(20, 1, 99)});
    bench.start(142, RESULT);
    EXPECT_TRUE(bench.manager.step4ProcessAnswer(replyFor(0.3)));
    // The same digit one place further right must fail, so the position of the decimal point
    // counts and not just the digits.
    EXPECT_FALSE(bench.manager.step4ProcessAnswer(replyFor(0.03)));

    // 35 : 5 = 7 with the dividend open: the quotient is not the dividend.
    bench.random.script({drawFor(5, 1, 12), drawFor(7, 1, 12)});
    // The divisor 5 is drawn before the quotient 7, and the dividend 35 is their product. Both
    // replies below are judged against this one task.
    bench.start(125, LEFT);
    EXPECT_FALSE(bench.manager.step4ProcessAnswer(replyFor(7)));
    EXPECT_TRUE(bench.manager.step4ProcessAnswer(replyFor(35)));
}

// Both bounds are inclusive. A NaN fails the first comparison, so it never counts as whole.
bool whole(double x, double least, double most) {
    return x == std::trunc(x) && x >= least && x <= most;
}
// Accepts either sign but no zero, as the signed-number topics need.
bool magnitude(double x, double most) {
    return x == std::trunc(x) && x != 0 && std::fabs(x) <= most;
}
// A range past the end uses the last entry, so a list's last value doubles as the fallback: range
// 5 with {300, 500, 700, 999, 300} gives 300. The list must not be empty, because size() - 1 would
// wrap around.
int byRange(int range, std::initializer_list<int> bounds) {
    return *(bounds.begin() + std::min<std::size_t>(static_cast<std::size_t>(range), bounds.size() - 1));
}
// At most n decimals.
bool places(double x, int n) {
    // Scaling is inexact in binary, for instance 0.29 * 100 falls just short of 29, hence the
    // tolerance, which grows with the scaled value. With n = 2, 0.29 passes, while 0.125 scales to
    // 12.5 and is refused.
    const double scaled = x * std::pow(10, n);
    return std::fabs(scaled - std::round(scaled)) < 1e-6 * std::max(1.0, std::fabs(scaled));
}
// The factor 1 is left out, so a task that would not move the decimal point does not fit.
bool power(double x) {
    return x == 10 || x == 100 || x == 1000 || x == 10000;
}

int signOf(int mode) {
    using namespace GlyphCode;
    // The order of the tests matters: the MINUS test below takes all of 215 to 232, so PLUS must
    // first claim the first three of each block of six. Mode 217 gives (217 - 215) % 6 = 2 and is
    // PLUS; mode 218 gives 3 and falls through to MINUS. A mode no test names counts as
    // multiplication, so a new division mode has to be added here.
    if ((mode >= 125 && mode <= 131) || mode == 155 || mode == 156 || mode == 157 || mode == 184 ||
        mode == 199 || (mode >= 260 && mode <= 262))
        return DIVIDE;
    if (mode == 142 || mode == 150 || mode == 180 || mode == 196 ||
        (mode >= 215 && mode <= 232 && (mode - 215) % 6 < 3))
        return PLUS;
    if (mode == 143 || mode == 151 || mode == 181 || mode == 197 || (mode >= 215 && mode <= 232))
        return MINUS;
    return MULTIPLY;
}

// Whether a op b = c fits the topic at the range.
bool fits(int mode, int range, double a, double b, double c) {
    const bool r0 = range == 0;
    switch (mode) {
    case 125:
        return whole(b, 1, 12) && whole(c, 1, 12);
    case 126:
        return whole(b, 1, 9) && whole(a, 10, 99);
    case 127:
    case 128:
        // The divisor has one digit for 127 and two for 128, while both share the dividend's
        // limits. Range 4 and above return to 300.
        return whole(b, mode == 127 ? 1 : 10, mode == 127 ? 9 : 99) &&
               whole(a, 100, byRange(range, {300, 500, 700, 999, 300}));
    case 129:
    case 130:
        return whole(b, mode == 129 ? 1 : 10, mode == 129 ? 9 : 99) &&
               whole(a, 1000, byRange(range, {3000, 5000, 7000, 9999, 3000}));
    case 131:
        // The quotient must be a multiple of ten: 144000 : 12 = 12000 passes because 12000 / 10 =
        // 1200 is whole and just at the limit.
        return whole(b, 1, 12) && whole(c / 10, 1, 1200);
    case 142:
    case 150:
    case 180: {
        const double most = mode == 180 && !r0 ? 100 : 10;
        // Failing places(x, 0) means the number has a real decimal part, so neither summand may be
        // whole.
        return a > 0 && b > 0 && a < most && b < most && places(a, r0 ? 2 : 3) && places(b, r0 ? 2 : 3) &&
               !places(a, 0) && !places(b, 0);
    }
    case 143:
    case 151:
    case 181:
        // A positive difference together with a positive second number also forces the first
        // number to be the larger one.
        return c > 0 && b > 0 && places(a, r0 ? 2 : 3) && places(b, r0 ? 2 : 3);
    case 153:
        return whole(b, 1, 9) && a > 0 && a < 10 && places(a, r0 ? 1 : 2);
    case 154:
        return a > 0 && b > 0 && a < 10 && b < 10 && places(a, r0 ? 1 : 2) && places(b, r0 ? 1 : 2);
    case 152:
    case 183:
        // Multiplying by the power of ten only shifts the point, as in 12.1 x 10 = 121, so the
        // first number may carry more decimals than the result.
        return power(b) && places(a, 5) && places(c, 3);
    case 155:
    case 184:
        // The quotient needs at least two decimals but at most five: 987.6 : 10000 = 0.09876 uses
        // all five.
        return power(b) && places(c, 5) && !places(c, 1);
    case 156:
        return places(a, 1) && whole(b, 2, 2000) && places(c, 2);
    case 157:
        // Both the dividend and the divisor may be decimal, as in 5 : 1.25 = 4 or 1 : 2.5 = 0.4,
        // but the quotient keeps to one decimal.
        return c > 0 && places(a, 2) && places(b, 2) && places(c, 1);
    case 196:
    case 197: {
        const int most = byRange(range, {10, 20, 100, 1000});
        return magnitude(a, most) && magnitude(b, most);
    }
    case 198: {
        const int most = byRange(range, {10, 20, 50, 100});
        return magnitude(a, most) && magnitude(b, most);
    }
    case 199:
        // Dividend and divisor may each be negative, so the quotient is only required to be whole
        // and may have either sign.
        return magnitude(a, byRange(range, {20, 100, 1000})) && magnitude(b, 500) && c == std::trunc(c);
    default:
        break;
    }
    if (mode <= 232) {
        // Reads the limits setDrillRanges stored, so the result is meaningful only while the
        // settings still belong to this mode.
        const int v = byRange(range, {AppSettings::RANGE_1_INT_VALUE, AppSettings::RANGE_2_INT_VALUE,
                                      AppSettings::RANGE_3_INT_VALUE, AppSettings::RANGE_4_INT_VALUE});
        // This is the largest of the three numbers, the sum in an addition and the first number in
        // a subtraction. It is at least 2 because both parts are at least 1.
        const double sumOrMinuend = signOf(mode) == GlyphCode::PLUS ? c : a;
        return whole(a, 1, v) && whole(b, 1, v) && whole(c, 1, v) && sumOrMinuend >= 2;
    }
    if (mode >= 257 && mode <= 262) {
        // The product is the result when multiplying and the dividend when dividing. 63 : 9 = 7
        // therefore fits from range 1 on, but not range 0, where the product stops at 50.
        const double product = mode <= 259 ? c : a;
        return whole(a, 1, 100) && whole(b, 1, 100) && whole(product, 1, r0 ? 50 : 100);
    }
    // Only the tables up to mode 256 widen to 12, and only above range 0; modes 263 to 282 stay at
    // 10 for every range.
    const bool upTo12 = mode <= 256 && !r0;
    const int most = upTo12 ? 12 : 10;
    // Four blocks of modes each count their tables from 1: 240 - 232 = 8, and 270 - 262 = 8 as
    // well. In the first and third block the table number stands first, as in 8 x 12 = 96; in the
    // other two it stands second.
    const int table = mode <= 244   ? mode - 232
                      : mode <= 256 ? mode - 244
                      : mode <= 272 ? mode - 262
                                    : mode - 272;
    const bool tableFirst = mode <= 244 || (mode >= 263 && mode <= 272);
    return tableFirst ? a == table && whole(b, 1, most) : b == table && whole(a, 1, most);
}

// The open number a drill fixes, or -1.
int fixedType(int mode) {
    // The open number repeats every three modes: 215 gives 0, the result, and 262 gives (262 -
    // 257) % 3 = 2, the left operand.
    if (mode >= 215 && mode <= 232)
        return (mode - 215) % 3;
    if (mode >= 257 && mode <= 262)
        return (mode - 257) % 3;
    return -1;
}

double apply(int sign, double a, double b) {
    switch (sign) {
    case GlyphCode::PLUS:
        return a + b;
    case GlyphCode::MINUS:
        return a - b;
    case GlyphCode::MULTIPLY:
        return a * b;
    // Stands for DIVIDE, the one sign left of the four signOf returns. A zero divisor yields
    // infinity or NaN instead of stopping the test.
    default:
        return a / b;
    }
}

std::vector<int> servedModes() {
    // The gaps 178, 179, 182 and 185 are deliberate: the test for modes without a recipe expects
    // those to draw nothing.
    std::vector<int> modes = {142, 143, 150, 151, 152, 153, 154, 155, 156, 157, 180, 181, 183, 184};
    for (int m = 125; m <= 131; ++m)
        modes.push_back(m);
    for (int m = 196; m <= 199; ++m)
        modes.push_back(m);
    for (int m = 215; m <= 282; ++m)
        modes.push_back(m);
    return modes;
}

testing::AssertionResult checkTask(Bench& bench, int mode, int range, int type, std::deque<TaskKey>& recent) {
    const auto& m = bench.manager;
    // Copied before any reply is judged, so the checks below all speak about the task as it was
    // drawn.
    const double a = m.mNumOperand1, b = m.mNumOperand2, c = m.mNumResult;
    const int sign = signOf(mode);
    if (auto check = sweepfixtures::signIs(bench.renderer(), sign); !check)
        return check;
    // The recomputed value gets the same six-place rounding as the stored result, which makes the
    // exact comparison valid for decimals.
    if (TaskManagerBase::roundToSixPlaces(apply(sign, a, b)) != c)
        return testing::AssertionFailure() << a << " op " << b << " is not " << c;
    // Rounding alone would let an endless quotient through: 10 : 3 gives 3.333333 and passes the
    // check above, but 3.333333 x 3 = 9.999999 is not 10. This check keeps quotients writable.
    if (sign == GlyphCode::DIVIDE && TaskManagerBase::roundToSixPlaces(b * c) != a)
        return testing::AssertionFailure() << a << " is not " << b << " x " << c;
    if (!fits(mode, range, a, b, c))
        return testing::AssertionFailure() << a << ", " << b << ", " << c << " out of bounds";
    // A drill's fixed open number takes precedence over the requested type; with ALL in other
    // modes any of the three is accepted.
    const int expectedType = fixedType(mode) >= 0 ? fixedType(mode) : type;
    if (expectedType == ALL ? (m.mTaskType < 0 || m.mTaskType > 2) : m.mTaskType != expectedType)
        return testing::AssertionFailure() << "task type " << m.mTaskType;
    if (auto check = sweepfixtures::keyIsNew(recent, {a, b, c, static_cast<double>(mode)}); !check)
        return check;

    const double missing = m.mTaskType == RESULT ? c : m.mTaskType == RIGHT ? b : a;
    // Held by reference so that back() sees the entry added by the latest judgement. In both
    // conditions below, step4ProcessAnswer stands on the left of || and so runs before the colour
    // is read.
    const auto& shown = bench.renderer().answers;
    if (!bench.manager.step4ProcessAnswer(replyFor(missing)) || !shown.back().showInGreen)
        return testing::AssertionFailure() << missing << " is not judged right";
    // The same task is judged again with a reply one too high, which also shows that a right
    // answer does not leave later replies accepted.
    if (bench.manager.step4ProcessAnswer(replyFor(missing + 1)) || !shown.back().showInRed)
        return testing::AssertionFailure() << missing + 1 << " is not judged wrong";
    return testing::AssertionSuccess();
}

TEST_F(ThreeNumbersManagerTest, SeededSweepKeepsEveryModeWithinItsTopic) {
    Bench bench;
    std::deque<TaskKey> recent;
    sweepfixtures::sweepRuns(
        bench, servedModes(), 4, 15,
        [&](const sweepfixtures::Run& run) {
            // fits measures the drills against these settings, so they must follow the mode of the
            // run.
            setDrillRanges(run.mode);
            // Tasks remembered from an earlier run must not count as repeats in this one.
            recent.clear();
        },
        [&](const sweepfixtures::Run& run) {
            return checkTask(bench, run.mode, run.range, run.type, recent);
        });
}

TEST_F(ThreeNumbersManagerTest, TheOpenNumberIsDrawnOnceFirstAndKeptThroughARedraw) {
    Bench bench;
    // Type draw, then 35 : 5; the next call draws its type, repeats 35 : 5 and redraws 12 : 3.
    bench.random.script({0.0, drawFor(5, 1, 12), drawFor(7, 1, 12), 0.5, drawFor(5, 1, 12), drawFor(7, 1, 12),
                         drawFor(3, 1, 12), drawFor(4, 1, 12)});
    bench.start(125, ALL);
    EXPECT_EQ(bench.manager.mTaskType, LEFT);
    bench.host.setNextTask();
    EXPECT_EQ(taskFields(bench.manager), (std::vector<double>{12, 3, 4}));
    EXPECT_EQ(bench.manager.mTaskType, RIGHT);
}

TEST_F(ThreeNumbersManagerTest, AModeWithoutARecipeKeepsTheTaskAndNeverHangs) {
    Bench bench;
    bench.random.script({drawFor(5, 1, 12), drawFor(7, 1, 12)});
    bench.start(125, RESULT);
    // Every mode here must leave 35 : 5 = 7 from mode 125 in place, through the start and two
    // further calls.
    for (int mode : {178, 179, 182, 185, 0, 300}) {
        // Starting mode 125 or an earlier pass may have recorded a sign; after clearing, an empty
        // list proves that this mode drew none.
        bench.renderer().signs.clear();
        bench.start(mode, RESULT);
        bench.host.setNextTask();
        bench.host.setNextTask();
        EXPECT_EQ(taskFields(bench.manager), (std::vector<double>{35, 5, 7})) << mode;
        EXPECT_TRUE(bench.renderer().signs.empty()) << mode;
    }
    // With the type drawn per call, an unserved mode still takes just that one number.
    bench.random.script({0.9});
    bench.start(178, ALL);
    EXPECT_EQ(bench.manager.mTaskType, RESULT);
}

TEST_F(ThreeNumbersManagerTest, ADrillWithTooFewTasksStopsAtTheCapAndSaysSo) {
    std::vector<std::string> lines;
    // The capture writes into a local vector by reference, so it must be removed before the test
    // ends.
    platform::setTraceCapture([&](const std::string& line) { lines.push_back(line); });
    // With sums up to 3 the only tasks are 1 + 1, 1 + 2 and 2 + 1. Once all three are remembered,
    // no draw can be new and only the cap ends the redrawing.
    AppSettings::RANGE_1_INT_VALUE = 3; // three tasks, as many as the ring remembers
    Bench bench;
    bench.random.seed(7);
    bench.start(215, RESULT);
    // Together with the start this makes five tasks, more than the three that exist, so a repeat
    // is unavoidable.
    for (int i = 0; i < 4; ++i)
        bench.host.setNextTask();
    // Removed before the assertions, because a failing ASSERT returns at once and would leave the
    // capture pointing at a destroyed vector.
    platform::setTraceCapture({});
    // After giving up, the manager must still hold a task that fits the topic, with a sum of 2 or
    // 3.
    EXPECT_TRUE(whole(bench.manager.mNumResult, 2, 3));
    // ASSERT rather than EXPECT, since lines[0] below needs at least one entry.
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("mode 215"), std::string::npos) << lines[0];
}

// The second number open: what its gap shows when the answer is coloured.
TEST_F(ThreeNumbersManagerTest, AWrittenSecondNumberIsBracketedWhenNegative) {
    struct Case {
        std::vector<int> reply;
        double shown; // as drawn into the gap
        bool right;
    };
    glyphfixtures::BlockGlyphs blocks;
    glyphfixtures::TestNotation notation;
    // Stands for an empty reply. NaN < 0 is false, so the empty gap is expected without brackets.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Case& c : {Case{replyFor(-5), -5, true}, Case{replyFor(-3), -3, false},
                          Case{replyFor(3), 3, false}, Case{{}, nan, false}}) {
        // Each case needs its own bench, because exactly one recorded second number is expected
        // below.
        Bench bench;
        // -3 - (-5) = 2 with the second number open.
        bench.random.script({drawFor(3, 1, 10), drawFor(5, 1, 10), 0.1, 0.1});
        bench.start(197, RIGHT);
        EXPECT_EQ(bench.manager.step4ProcessAnswer(c.reply), c.right) << c.shown;
        // The cast to a reference throws if the bench holds another renderer, so a wrong setup
        // cannot pass unnoticed.
        auto& renderer = dynamic_cast<RecordingThreeNumbersRenderer&>(*bench.manager.mNativeTaskRenderer);
        ASSERT_EQ(renderer.operand2AtStep8.size(), 1u);
        Operand expected(notation);
        // The expected picture comes from formatting the written value, not the correct one: a
        // reply of -3 must show -3 in brackets although the answer is -5.
        expected.setFloatValue(c.shown, false, false, c.shown < 0, false);
        EXPECT_EQ(renderer.operand2AtStep8[0].glyphs, glyphfixtures::glyphs(expected)) << c.shown;
        EXPECT_EQ(renderer.operand2AtStep8[0].brackets, c.shown < 0) << c.shown;
    }
}

} // namespace
