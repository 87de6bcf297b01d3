// Seeded sweeps over every mode, range and task type of the grade-3 and grade-4 managers, the balance
// equations and the rounding tasks: every task lies within its topic's bounds, its numbers agree exactly
// (decimals once rounded to six places), it is none of the last three, and only the open number is judged
// right.

#include "SweepFixtures.h"
#include "TaskFixtures.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <utility>

using namespace taskfixtures;
using namespace sweepfixtures;

namespace {

// Marks the one configured type that leaves the open place to the manager. The checks below
// compare the configured type, which they run from 0 to 3, against it.
constexpr int ALL = TaskManagerBase::TASK_TYPE_ALL;

// Sums and differences of decimals carry binary noise, so they are compared only after this
// rounding: 0.1 + 0.2 gives 0.30000000000000004 as a double, which becomes the same value as 0.3.
double six(double x) {
    return TaskManagerBase::roundToSixPlaces(x);
}

// Answers the current task twice, first with the open number and then with that number plus step.
// The caller picks step so that the second reply is a plausible number of the same kind.
template <class Manager> Check roundTrip(TaskBench<Manager>& bench, double missing, double step) {
    // A reference, not a copy: each reply has to add its record to this list, and back() must then
    // see the newest one.
    const auto& shown = bench.renderer().answers;
    // The call comes first in the condition, so back() is read only after the reply has been
    // processed and accepted. Green has to be on and red off.
    if (!bench.manager.step4ProcessAnswer(replyFor(missing)) || !shown.back().showInGreen ||
        shown.back().showInRed)
        return testing::AssertionFailure() << missing << " is not judged right";
    // The sum is rounded because adding 0.001 to a decimal can leave noise in the reply. Passing
    // needs both a false return and a red mark.
    if (bench.manager.step4ProcessAnswer(replyFor(six(missing + step))) || !shown.back().showInRed)
        return testing::AssertionFailure() << missing + step << " is not judged wrong";
    return testing::AssertionSuccess();
}

// What one sweep learns per mode: the open places seen for each configured type.
using Seen = std::map<std::pair<int, int>, std::map<int, int>>;

// Each mode at every range (falling, so bounds kept from a wider range would show) and configured type.
template <class Manager>
Seen sweep(const std::vector<int>& modes,
           const std::function<Check(TaskBench<Manager>&, int mode, int range, int type)>& checkTask,
           const std::function<TaskKey(const Manager&)>& keyOf) {
    // One bench serves the whole sweep, so the manager keeps its state from one mode, range and
    // type to the next. That is what lets bounds left over from an earlier range show up as
    // failures.
    TaskBench<Manager> bench;
    Seen seen;
    // The keys of the latest tasks, handed to keyIsNew for the comparison with the task at hand.
    std::deque<TaskKey> recent;
    sweepRuns(
        bench, modes, 5, kSamples,
        [&](const Run&) {
            // Records of the previous configuration are dropped, so a check on the signs or
            // answers sees only what the current one produced. Clearing the recent keys also means
            // tasks are not compared across configurations.
            bench.renderer().signs.clear();
            bench.renderer().answers.clear();
            recent.clear();
        },
        [&](const Run& run) {
            // The repeat test runs before checkTask, which sends replies to the manager, so the
            // key is read from the task as it was generated.
            Check check = keyIsNew(recent, keyOf(bench.manager));
            if (check)
                check = checkTask(bench, run.mode, run.range, run.type);
            // Only tasks that passed are counted. The outer key holds the configured type and the
            // inner one the type the manager actually chose, which differ when the manager picks
            // the place itself.
            if (check)
                ++seen[{run.mode, run.type}][bench.manager.mTaskType];
            return check;
        });
    return seen;
}

// Two numbers and a result: an exact identity, the bounds, the open number by the configured type, and
// every open place coming up with TASK_TYPE_ALL (or both operands in the complete-the-sentence modes).
template <class Manager>
void sweepTwoOperands(const std::vector<TwoOperandRule>& rules, const std::set<int>& sentenceModes = {}) {
    // The modes come from the rules themselves, which guarantees that the lookup in checkTask
    // finds a rule and never dereferences end().
    std::vector<int> modes;
    for (const auto& rule : rules)
        modes.push_back(rule.mode);
    auto checkTask = [&](TaskBench<Manager>& bench, int mode, int range, int type) -> Check {
        const auto& rule =
            *std::find_if(rules.begin(), rules.end(), [&](const auto& r) { return r.mode == mode; });
        const auto& m = bench.manager;
        const double a = m.mNumOperand1, b = m.mNumOperand2, c = m.mNumResult;
        if (Check s = signIs(bench.renderer(), rule.sign); !s)
            return s;
        // Sums and differences are rounded before comparing because some modes use decimals.
        // Products are compared directly, and a division a / b = c is checked as b * c == a, so no
        // quotient has to be rounded here.
        const bool exact = rule.sign == PLUS       ? six(a + b) == c
                           : rule.sign == MINUS    ? six(a - b) == c
                           : rule.sign == MULTIPLY ? a * b == c
                                                   : b * c == a;
        if (!exact)
            return testing::AssertionFailure() << a << ", " << b << " and " << c << " do not agree";
        // The bounds come after the identity, so a division rule that works out a / b is looking
        // at the quotient the task really has.
        if (!rule.valid(a, b, range))
            return testing::AssertionFailure() << a << " and " << b << " out of bounds";
        // In the sentence modes the configured type is ignored and one of the two operands is
        // open, never the result. Elsewhere a fixed type must be kept, and ALL allows types 0 to
        // 2.
        const bool sentence = sentenceModes.count(mode) != 0;
        const bool typeFits = sentence      ? (m.mTaskType == 1 || m.mTaskType == 2)
                              : type == ALL ? (m.mTaskType >= 0 && m.mTaskType <= 2)
                                            : m.mTaskType == type;
        if (!typeFits)
            return testing::AssertionFailure() << "task type " << m.mTaskType;
        // Type 0 leaves the result open, type 1 the second operand and type 2 the first. In 7 + 5
        // = 12 the expected replies are 12, 5 and 7.
        const double missing = m.mTaskType == 0 ? c : m.mTaskType == 1 ? b : a;
        // Whole tasks get a whole wrong answer; decimal ones one a thousandth off.
        return roundTrip(bench, missing, missing == std::trunc(missing) ? 1 : 0.001);
    };
    // The task type is left out of the key, so the same numbers with a different place open still
    // count as a repeat.
    const Seen seen = sweep<Manager>(modes, checkTask, [](const Manager& m) {
        return TaskKey{m.mNumOperand1, m.mNumOperand2, m.mNumResult, static_cast<double>(m.mTaskMode)};
    });
    for (int mode : modes) {
        const bool sentence = sentenceModes.count(mode) != 0;
        for (int type = 0; type <= 3; ++type) {
            // With a fixed type outside the sentence modes the place cannot vary, and checkTask
            // has already compared it, so there is nothing to count.
            if (type == ALL || sentence) {
                // Two places are expected in the sentence modes, under every configured type, and
                // three otherwise. at() throws if no task of that mode and type passed its checks.
                EXPECT_EQ(seen.at({mode, type}).size(), sentence ? 2u : 3u)
                    << "mode " << mode << ", type " << type << ": not every place was ever open";
            }
        }
    }
}

// Whole part i and fraction f / d with f in [least, most], as a decimal's value times d.
bool decimal(double x, int d, int least, int most, int* whole = nullptr, int* fraction = nullptr) {
    // Multiplying can miss a whole number by a hair: 0.29 * 100 is 28.999999999999996 as a double.
    // Rounding first makes it 29, while 0.295 with d = 100 stays 29.5 and is refused.
    const double scaled = six(x * d);
    if (scaled != std::trunc(scaled))
        return false;
    // With x = 3.47 and d = 100, scaled is 347, so i is 3 and f is 47. Both operations truncate
    // toward zero, so -0.5 with d = 10 gives i = 0 and f = -5, and it is the lower limit on f that
    // refuses it.
    const int i = static_cast<int>(scaled) / d, f = static_cast<int>(scaled) % d;
    // The parts are written even if the range test below fails, but not when x has too many
    // places. Callers should read them only after a true return.
    if (whole)
        *whole = i;
    if (fraction)
        *fraction = f;
    return i >= 0 && i <= 9 && f >= least && f <= most;
}

TEST(GradeThreeAndFourSweep, ThirdGradeManager) {
    // Each rule gives the mode, the expected sign and the bounds on the operands for a range. For
    // divisions a is the dividend and b the divisor, so the quotient is a / b.
    std::vector<TwoOperandRule> rules = {
        {49, PLUS, [](double a, double b, int) { return in(a, 1, 99) && in(b, 1, 99) && a + b <= 100; }},
        {50, PLUS,
         [](double a, double b, int range) {
             const int x = byRange(range, {200, 300, 500, 999});
             return either(
                 a, b, [=](double v) { return in(v, 100, x); }, [=](double v) { return in(v, 1, x); });
         }},
        {53, PLUS,
         [](double a, double b, int range) {
             const int x = byRange(range, {2000, 3000, 5000, 9999});
             return in(a, 1000, x) && in(b, 1000, x);
         }},
        {54, PLUS,
         [](double a, double b, int range) {
             // The sum is what the range limits here. An operand can reach 998 only at the largest
             // limit, as in 998 + 1 = 999.
             return in(a, 1, 998) && in(b, 1, 998) && a + b <= byRange(range, {200, 300, 500, 999});
         }},
        {55, MINUS, [](double a, double b, int) { return in(a, 2, 100) && in(b, 1, a - 1); }},
        {56, MINUS,
         [](double a, double b, int range) {
             // The minuend starts at 12, so even the smallest task has two subtrahends of two
             // digits, 10 and 11. The limit a - 1 keeps the difference at 1 or more.
             return in(a, 12, byRange(range, {30, 50, 70, 99})) && in(b, 10, a - 1);
         }},
        {57, MINUS,
         [](double a, double b, int range) {
             return in(a, 102, byRange(range, {200, 300, 500, 999})) && in(b, 100, a - 1);
         }},
        {122, MINUS,
         [](double a, double b, int range) {
             return in(a, 102, byRange(range, {200, 300, 500, 999})) && in(b, 1, a - 1);
         }},
        {58, MINUS,
         [](double a, double b, int range) {
             // Ranges 0 and 1 start at four-digit minuends and the later ones at five-digit
             // minuends, so the lower bound has to move together with the upper one.
             return in(a, range <= 1 ? 1002 : 10002, byRange(range, {5000, 9999, 50000, 99999})) &&
                    in(b, 1, a - 1);
         }},
        {60, MULTIPLY,
         [](double a, double b, int) {
             return either(
                 a, b, [](double v) { return in(v, 2, 5) || v == 10; },
                 [](double v) { return in(v, 1, 10); });
         }},
        {61, MULTIPLY,
         [](double a, double b, int) {
             return either(
                 a, b, [](double v) { return in(v, 6, 9); }, [](double v) { return in(v, 1, 10); });
         }},
        {62, MULTIPLY, [](double a, double b, int) { return in(a, 1, 10) && in(b, 1, 10); }},
        {63, MULTIPLY, [](double a, double b, int) { return in(a, 1, 12) && in(b, 1, 12); }},
        {68, MULTIPLY,
         [](double a, double b, int) {
             return either(
                 a, b, [](double v) { return tens(v, 1, 9); }, [](double v) { return in(v, 1, 9); });
         }},
        {65, MULTIPLY,
         [](double a, double b, int range) {
             const int x = byRange(range, {30, 50, 70, 99});
             return either(
                 a, b, [](double v) { return in(v, 1, 9); }, [=](double v) { return in(v, 10, x); });
         }},
        {66, MULTIPLY,
         [](double a, double b, int range) {
             const int x = byRange(range, {300, 500, 700, 999});
             return either(
                 a, b, [](double v) { return in(v, 1, 9); }, [=](double v) { return in(v, 100, x); });
         }},
        {64, MULTIPLY,
         [](double a, double b, int) {
             return either(
                 a, b, [](double v) { return tens(v, 1, 9) || hundreds(v, 1, 9) || in(v / 1000, 1, 9); },
                 [](double v) { return in(v, 1, 9); });
         }},
        {69, DIVIDE, [](double a, double b, int) { return (in(b, 2, 5) || b == 10) && in(a / b, 1, 10); }},
        {70, DIVIDE, [](double a, double b, int) { return in(b, 6, 9) && in(a / b, 1, 10); }},
        {71, DIVIDE, [](double a, double b, int) { return in(b, 1, 10) && in(a / b, 1, 10); }},
        {72, DIVIDE, [](double a, double b, int) { return in(b, 1, 12) && in(a / b, 1, 12); }},
        // The quotient is a multiple of 10 or 100.
        {73, DIVIDE,
         [](double a, double b, int) {
             const double q = a / b;
             return in(b, 1, 12) && (tens(q, 1, 12) || hundreds(q, 1, 12));
         }},
        {86, PLUS,
         [](double a, double b, int range) {
             // d sets the decimal places: tenths, hundredths or thousandths. Fractions run from 1
             // to d - 1, so neither operand is whole; with d = 10 they lie between 0.1 and 9.9.
             const int d = byRange(range, {10, 100, 1000});
             return decimal(a, d, 1, d - 1) && decimal(b, d, 1, d - 1);
         }},
        // The subtrahend's whole part and fraction are smaller: no borrowing.
        {87, MINUS,
         [](double a, double b, int range) {
             const int d = byRange(range, {10, 100, 1000});
             // Filled in by the two decimal calls. The && chain reads them only after both calls
             // have returned true, so the comparisons must stay last.
             int i1, f1, i2, f2;
             // The minuend's fraction starts at 2 because the subtrahend's is at least 1 and must
             // be smaller. 5.7 - 2.3 fits, with 2 <= 5 and 3 < 7, while 5.3 - 2.7 does not.
             return decimal(a, d, 2, d - 1, &i1, &f1) && decimal(b, d, 1, d - 1, &i2, &f2) && i2 <= i1 &&
                    f2 < f1;
         }},
    };
    for (int mode : {212, 74, 75, 76, 77, 78, 79, 80, 81, 82}) {
        // One mode for each divisor from 1 to 10. Modes 74 to 82 map to 2 to 10 by subtracting 72,
        // and 212 stands apart as divisor 1.
        const int n = mode == 212 ? 1 : mode - 72;
        // n is captured by value because the rule is used after this iteration has ended.
        rules.push_back({mode, DIVIDE, [=](double a, double b, int) { return b == n && in(a / b, 1, 12); }});
    }
    for (int mode : {213, 204, 205, 206, 207, 208, 209, 210, 211, 214}) {
        // The same scheme for a fixed factor: 204 to 211 give 2 to 9, and 213 and 214, outside
        // that run, give 1 and 10.
        const int n = mode == 213 ? 1 : mode == 214 ? 10 : mode - 202;
        rules.push_back({mode, MULTIPLY, [=](double a, double b, int) {
                             return either(
                                 a, b, [=](double v) { return v == n; },
                                 [](double v) { return in(v, 1, 10); });
                         }});
    }
    // 24 rules from the table plus 10 from each loop. Adding or removing a mode means changing
    // this number too.
    ASSERT_EQ(rules.size(), 44u);
    // Modes 54 and 122 are the sentence modes, where only an operand may be open.
    sweepTwoOperands<ThirdGradeManager>(rules, {54, 122});
}

TEST(GradeThreeAndFourSweep, FourthGradeManager) {
    // Builds the bounds for a one-digit factor with a factor from least to most. The limits are
    // captured by value because the returned function outlives this call.
    auto oneDigitAnd = [](int least, int most) {
        return [=](double a, double b) {
            return either(
                a, b, [](double v) { return in(v, 1, 9); }, [=](double v) { return in(v, least, most); });
        };
    };
    // 10 to 90, 100 to 900, or 100, 110, 120.
    auto endingZeros = [](double v) { return tens(v, 1, 9) || hundreds(v, 1, 9) || tens(v, 10, 12); };
    sweepTwoOperands<FourthGradeManager>({
        {90, MULTIPLY, [](double a, double b, int) { return in(a, 1, 10) && in(b, 1, 10); }},
        {91, MULTIPLY, [](double a, double b, int) { return in(a, 1, 12) && in(b, 1, 12); }},
        {92, MULTIPLY,
         [=](double a, double b, int range) {
             return oneDigitAnd(10, byRange(range, {30, 50, 70, 99}))(a, b);
         }},
        {93, MULTIPLY,
         [=](double a, double b, int range) {
             // From range 3 on the larger factor may also have two digits, so the lower bound
             // drops from 100 to 10 while the upper one grows.
             return oneDigitAnd(range >= 3 ? 10 : 100, byRange(range, {300, 500, 700, 999}))(a, b);
         }},
        {94, MULTIPLY,
         [=](double a, double b, int range) {
             return oneDigitAnd(1000, byRange(range, {3000, 5000, 7000, 9999}))(a, b);
         }},
        {95, MULTIPLY,
         [](double a, double b, int range) {
             const int x = byRange(range, {30, 50, 70, 99});
             return in(a, 10, x) && in(b, 10, x);
         }},
        {96, MULTIPLY, [=](double a, double b, int) { return endingZeros(a) && endingZeros(b); }},
    });
}

// a op b op c = result, always the result open, whatever the configured type.
template <class Manager>
void sweepThreeOperands(const std::vector<int>& modes,
                        const std::function<Check(const Manager&, int mode, int range)>& valid,
                        const std::function<int(int mode)>& signOf) {
    auto checkTask = [&](TaskBench<Manager>& bench, int mode, int range, int type) -> Check {
        const auto& m = bench.manager;
        if (Check s = signIs(bench.renderer(), signOf(mode)); !s)
            return s;
        const double a = m.mNumOperand1, b = m.mNumOperand2, c = m.mNumOperand3;
        const int sign = signOf(mode);
        // Only the sum is rounded, since the decimal modes that pass through here are additions.
        // Differences and products are formed from whole numbers and must match exactly.
        const double expected = sign == PLUS ? six(a + b + c) : sign == MINUS ? a - b - c : a * b * c;
        if (expected != m.mNumResult)
            return testing::AssertionFailure()
                   << a << ", " << b << ", " << c << " do not give " << m.mNumResult;
        if (Check v = valid(m, mode, range); !v)
            return v;
        // Unlike the two-operand tasks, the configured type must come through unchanged, although
        // it has no effect on which number is open.
        if (m.mTaskType != type)
            return testing::AssertionFailure() << "the configured type changed";
        if (Check r = roundTrip(bench, m.mNumResult, 1); !r)
            return r;
        // The number in another place is never the answer.
        if (a != m.mNumResult && bench.manager.step4ProcessAnswer(replyFor(a)))
            return testing::AssertionFailure() << "the first operand is judged right";
        return testing::AssertionSuccess();
    };
    // The returned counts are not used, because the result is the open number in every task and
    // there are no places to compare.
    sweep<Manager>(modes, checkTask, [](const Manager& m) {
        return TaskKey{m.mNumOperand1, m.mNumOperand2, m.mNumOperand3};
    });
}

// Stops at the first operand that fails and names it in the message, which a plain all-of test
// would not do.
Check operandsIn(std::initializer_list<double> operands, const std::function<bool(double)>& valid) {
    for (double x : operands) {
        if (!valid(x))
            return testing::AssertionFailure() << "operand " << x << " out of bounds";
    }
    return testing::AssertionSuccess();
}

TEST(GradeThreeAndFourSweep, ThirdGradeThreeOperandsManager) {
    using M = ThirdGradeThreeOperandsManager;
    sweepThreeOperands<M>(
        {51, 52, 67, 88, 144},
        [](const M& m, int mode, int range) -> Check {
            // This deduces an initializer_list, whose elements live as long as this variable.
            // Passing it on to operandsIn copies no elements.
            const auto operands = {m.mNumOperand1, m.mNumOperand2, m.mNumOperand3};
            switch (mode) {
            case 51:
                return operandsIn(operands, [&](double x) {
                    return in(x, 1, byRange(range, {30, 50, 70, 99}));
                });
            case 52:
                return operandsIn(operands, [&](double x) {
                    return in(x, 1, byRange(range, {200, 300, 500, 999}));
                });
            case 67:
                return operandsIn(operands, [](double x) { return in(x, 1, 9); });
            default:
                // Tenths at range 0; hundredths elsewhere, which may reach a whole number only in mode 88.
                if (range == 0)
                    return operandsIn(operands, [](double x) { return decimal(x, 10, 1, 9); });
                return operandsIn(operands, [&](double x) {
                    int i, f;
                    // The fraction may be 0 here so that whole numbers get as far as the next
                    // test. Mode 88 then takes 1 to 9 but not 0, and mode 144 refuses them all. 10
                    // has to be tested separately because decimal rejects a whole part above 9.
                    const bool hundredths = decimal(x, 100, 0, 99, &i, &f);
                    // 9 + 100/100 is the one operand past a whole part of 9.
                    return mode == 88 ? x == 10 || (hundredths && (f != 0 || x >= 1)) : hundredths && f != 0;
                });
            }
        },
        [](int mode) { return mode == 67 ? MULTIPLY : PLUS; });
}

TEST(GradeThreeAndFourSweep, FourthGradeThreeOperandsManager) {
    using M = FourthGradeThreeOperandsManager;
    sweepThreeOperands<M>(
        {97, 200, 201, 202},
        [](const M& m, int mode, int range) -> Check {
            const auto operands = {m.mNumOperand1, m.mNumOperand2, m.mNumOperand3};
            // Mode 97 multiplies positive numbers only. The other three modes go on to the check
            // by absolute value below.
            if (mode == 97)
                return operandsIn(operands, [](double x) { return in(x, 1, 10); });
            const int most = mode == 202 ? byRange(range, {10, 20}) : byRange(range, {10, 20, 100});
            // Operands may be negative, so the bound applies to the absolute value. Its lower
            // limit of 1 rules out 0.
            if (Check c = operandsIn(operands, [&](double x) { return in(std::fabs(x), 1, most); }); !c)
                return c;
            if (mode == 201 && range == 0 && std::fabs(m.mNumResult) > 30)
                return testing::AssertionFailure() << "result " << m.mNumResult << " beyond 30";
            return testing::AssertionSuccess();
        },
        [](int mode) { return mode == 97 || mode == 202 ? MULTIPLY
                              : mode == 200             ? PLUS
                                                        : MINUS; });
}

template <class Manager>
void sweepBalance(const std::vector<int>& modes, int sign,
                  const std::function<int(int mode, int range)>& largest) {
    // The configured type is passed in but ignored: the manager chooses among all four places
    // itself, and the counts after the sweep check how evenly it does so.
    auto checkTask = [&](TaskBench<Manager>& bench, int mode, int range, int) -> Check {
        const auto& m = bench.manager;
        if (Check s = signIs(bench.renderer(), sign); !s)
            return s;
        const double a = m.mNumLeftOperand1, b = m.mNumLeftOperand2, c = m.mNumRightOperand1,
                     e = m.mNumRightOperand2;
        // The operands are whole numbers, so both sides are compared without rounding. 12 + 5 = 9
        // + 8 balances, since both sides give 17.
        if (sign == PLUS ? a + b != c + e : a - b != c - e)
            return testing::AssertionFailure()
                   << a << ", " << b << " and " << c << ", " << e << " do not balance";
        if (Check v = operandsIn({a, b, c, e}, [&](double x) { return in(x, 1, largest(mode, range)); }); !v)
            return v;
        // In a difference, equal first numbers force equal second ones, giving a task such as 7 -
        // 3 = 7 - 3 that can be solved by copying.
        if (sign == MINUS && a == c)
            return testing::AssertionFailure() << "the right side repeats the left";
        // Ordered from left to right so that the task type is the index of the open number. The
        // type is checked against 0 to 3 before it is used as an index.
        const double fields[] = {a, b, c, e};
        if (m.mTaskType < 0 || m.mTaskType > 3)
            return testing::AssertionFailure() << "task type " << m.mTaskType;
        return roundTrip(bench, fields[m.mTaskType], 1);
    };
    const Seen seen = sweep<Manager>(modes, checkTask, [](const Manager& m) {
        return TaskKey{m.mNumLeftOperand1, m.mNumLeftOperand2, m.mNumRightOperand1, m.mNumRightOperand2};
    });
    // Every place about equally often, whatever the configured type: 6 ranges x 60 tasks per type.
    for (int mode : modes) {
        for (int type = 0; type <= 3; ++type) {
            // Throws if no task of this mode and type passed its checks. A single place that never
            // came up is counted as 0 instead and fails the lower limit.
            const auto& places = seen.at({mode, type});
            for (int place = 0; place <= 3; ++place) {
                const int count = places.count(place) ? places.at(place) : 0;
                // An even split of 360 tasks gives 90 for each place. The count must lie strictly
                // between 45 and 135, which leaves room for chance but catches a neglected or
                // favoured place.
                EXPECT_GT(count, 360 / 4 / 2) << "mode " << mode << ", type " << type << ", place " << place;
                EXPECT_LT(count, 360 / 4 * 3 / 2)
                    << "mode " << mode << ", type " << type << ", place " << place;
            }
        }
    }
}

TEST(GradeThreeAndFourSweep, BalanceEquationsManagers) {
    // The limit depends on the range alone here, whereas the third-grade calls below also choose
    // it by mode. Additions and subtractions need separate calls because one sweep checks a single
    // sign.
    sweepBalance<SecondGradeBalanceEquationsManager>({120}, MINUS, [](int, int range) {
        return byRange(range, {10, 20, 30, 50, 99});
    });
    sweepBalance<ThirdGradeBalanceEquationsManager>({119, 121}, PLUS, [](int mode, int range) {
        return mode == 119 ? byRange(range, {200, 300, 500, 999}) : byRange(range, {30, 50, 70, 99});
    });
    sweepBalance<ThirdGradeBalanceEquationsManager>({59, 123}, MINUS, [](int mode, int range) {
        return mode == 59 ? byRange(range, {100, 200, 500, 999}) : byRange(range, {30, 50, 70, 99});
    });
}

TEST(GradeThreeAndFourSweep, NumNumManager) {
    auto checkTask = [](TaskBench<NumNumManager>& bench, int mode, int, int type) -> Check {
        const auto& m = bench.manager;
        // These tasks have one number to round and no operation. The sweep clears the recorded
        // signs for each configuration, so any entry here comes from the current one.
        if (!bench.renderer().signs.empty())
            return testing::AssertionFailure() << "a sign was set";
        if (m.mTaskType != type)
            return testing::AssertionFailure() << "the configured type changed";
        // The shown number in thousandths; its last place is never 0 in the tenths and hundredths modes.
        const double thousandths = six(m.mNumOperand1 * 1000);
        // A remainder of 0 after dividing by 1000 means a whole number, which would leave nothing
        // to round. 3.47 becomes 3470 with remainder 470 and passes.
        if (!in(thousandths, 1, 99999) || std::fmod(thousandths, 1000) == 0)
            return testing::AssertionFailure() << m.mNumOperand1 << " is not a decimal of up to three places";
        const long long n = static_cast<long long>(thousandths);
        // In thousandths, 3.4 is 3400 and already has only tenths, so it is refused. 3.47 is 3470,
        // leaves 70 and passes.
        if (mode == 149 && n % 100 == 0)
            return testing::AssertionFailure() << m.mNumOperand1 << " ends in 0";
        // Here the third place itself must not be 0: 3.476 gives 3476 and passes, while 3.47 gives
        // 3470 and is refused.
        if (mode == 203 && n % 10 == 0)
            return testing::AssertionFailure() << m.mNumOperand1 << " has fewer than three places";
        const int places = mode == 148 ? 0 : mode == 149 ? 1 : 2;
        const double unit = mode == 148 ? 1 : mode == 149 ? 0.1 : 0.01;
        // The result must be a whole multiple of the unit. Dividing brings noise of its own, as
        // 0.3 / 0.1 gives 2.9999999999999996, so the quotient is rounded before the test.
        if (six(m.mNumResult / unit) != std::trunc(six(m.mNumResult / unit)))
            return testing::AssertionFailure() << m.mNumResult << " has more than " << places << " places";
        // The wrong reply is one unit off in the place being rounded to, so for 3.5 in tenths it
        // is 3.6.
        return roundTrip(bench, m.mNumResult, unit);
    };
    sweep<NumNumManager>({148, 149, 203}, checkTask,
                         [](const NumNumManager& m) { return TaskKey{m.mNumOperand1}; });
}

} // namespace
