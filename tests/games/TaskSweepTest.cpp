// Seeded sweeps over every mode, range and task type of each manager: every task lies within its topic's
// bounds, its numbers add up exactly, it is none of the last three, and only the missing number is judged
// right (in green; one more is wrong, in red).

#include "SweepFixtures.h"
#include "TaskFixtures.h"

#include <deque>
#include <functional>
#include <set>
#include <string>

using namespace taskfixtures;
using namespace sweepfixtures;

namespace {

// The operands are whole numbers held as doubles, so exact comparison is meant. Division is
// checked by multiplying back, which avoids a rounded quotient and rejects a zero divisor. An
// unknown sign never passes.
bool exact(int sign, double a, double b, double result) {
    switch (sign) {
    case PLUS:
        return a + b == result;
    case MINUS:
        return a - b == result;
    case MULTIPLY:
        return a * b == result;
    case DIVIDE:
        return b != 0 && b * result == a;
    default:
        return false;
    }
}

Check taskTypeFits(int configured, int taskType, std::set<int>& seen) {
    // The type is recorded before it is judged, so the caller's set also holds a type that is then
    // refused.
    seen.insert(taskType);
    // A configured type must be kept unchanged; only the setting for all types leaves the choice
    // among 0, 1 and 2 to the manager.
    if (configured == TaskManagerBase::TASK_TYPE_ALL ? (taskType < 0 || taskType > 2)
                                                     : taskType != configured)
        return testing::AssertionFailure() << "task type " << taskType << " for configured " << configured;
    return testing::AssertionSuccess();
}

template <class Manager> Check roundTrip(TaskBench<Manager>& bench, double missing) {
    // This is a reference to the renderer's growing list, so back() below shows the answer that
    // was just processed. The || operators guarantee that step4ProcessAnswer() has run before
    // back() is read.
    const auto& shown = bench.renderer().answers;
    if (!bench.manager.step4ProcessAnswer(replyFor(static_cast<long long>(missing))) ||
        !shown.back().showInGreen || shown.back().showInRed)
        return testing::AssertionFailure() << missing << " is not judged right";
    // One more than the missing number is the nearest wrong whole answer. Each call of this helper
    // adds two answers to the record and leaves the task itself for the caller's next draw. The
    // casts expect a whole missing number.
    if (bench.manager.step4ProcessAnswer(replyFor(static_cast<long long>(missing) + 1)) ||
        !shown.back().showInRed || shown.back().showInGreen)
        return testing::AssertionFailure() << missing + 1 << " is not judged wrong";
    return testing::AssertionSuccess();
}

// One run per mode, range (falling, so that bounds kept from a wider range would show) and task type.
// checkTask judges the current task and keeps what the run has seen; checkRun looks at the whole run.
template <class Manager>
void sweep(const std::vector<int>& modes,
           const std::function<Check(TaskBench<Manager>&, int mode, int range, int type, std::deque<TaskKey>&,
                                     std::set<int>&)>& checkTask,
           const std::function<Check(int mode, int type, const std::set<int>&)>& checkRun) {
    // One bench serves all runs, so whatever a manager keeps from one run meets the settings of
    // the next.
    TaskBench<Manager> bench;
    std::deque<TaskKey> recent;
    std::set<int> seen;
    sweepRuns(
        bench, modes, 5, kSamples,
        [&](const Run&) {
            // The record and the history start afresh with each run, matching the manager, whose
            // own ring is cleared by a start. A task from the end of one run may therefore open
            // the next.
            bench.renderer().signs.clear();
            bench.renderer().answers.clear();
            recent.clear();
            seen.clear();
        },
        [&](const Run& run) { return checkTask(bench, run.mode, run.range, run.type, recent, seen); },
        [&](const Run& run) { return checkRun(run.mode, run.type, seen); });
}

Check allTypesOnlyWhenAll(int, int type, const std::set<int>& seen) {
    // With a fixed type, taskTypeFits() has already checked every task. Here the run as a whole
    // must have opened all three elements, which needs enough samples for each to come up.
    if (type == TaskManagerBase::TASK_TYPE_ALL && seen.size() != 3)
        return testing::AssertionFailure() << "not every element was ever open";
    return testing::AssertionSuccess();
}

template <class Manager> void sweepTwoOperandManager(const std::vector<TwoOperandRule>& rules) {
    std::vector<int> modes;
    for (const auto& rule : rules)
        modes.push_back(rule.mode);
    auto checkTask = [&](TaskBench<Manager>& bench, int mode, int range, int type,
                         std::deque<TaskKey>& recent, std::set<int>& seen) -> Check {
        // The result is dereferenced unchecked because the modes swept are taken from these same
        // rules, so a match exists. With two rules for one mode, the first would be used.
        const auto& rule =
            *std::find_if(rules.begin(), rules.end(), [&](const auto& r) { return r.mode == mode; });
        const auto& m = bench.manager;
        const double a = m.mNumOperand1, b = m.mNumOperand2, result = m.mNumResult;
        // The sign is checked first because the arithmetic check below assumes it.
        if (Check s = signIs(bench.renderer(), rule.sign); !s)
            return s;
        if (!exact(rule.sign, a, b, result))
            return testing::AssertionFailure() << a << ", " << b << " and " << result << " do not add up";
        // The bounds come after the arithmetic, so the division rules can form a / b knowing that
        // b is not zero and that the quotient is the stored result.
        if (!rule.valid(a, b, range))
            return testing::AssertionFailure() << a << " and " << b << " out of bounds";
        if (Check c = taskTypeFits(type, m.mTaskType, seen); !c)
            return c;
        // The key has the same parts as the manager's: numbers and mode, without the open element.
        // The same numbers with another element open thus count as a repeat.
        if (Check c = keyIsNew(recent, {a, b, result, static_cast<double>(mode)}); !c)
            return c;
        // Type 0 opens the result, 1 the second number and 2 the first. For 15 - 7 = 8 these are
        // 8, 7 and 15.
        const double missing = m.mTaskType == 0 ? result : m.mTaskType == 1 ? b : a;
        return roundTrip(bench, missing);
    };
    sweep<Manager>(modes, checkTask, allTypesOnlyWhenAll);
}

TEST(TaskSweep, FirstGradeManager) {
    // Each rule gives a mode, the expected sign and a test of the operands under a range index.
    // The result needs no bounds of its own, as it follows from the operands. In the subtraction
    // rules that end at a - 1, the difference is at least 1.
    std::vector<TwoOperandRule> rules = {
        {11, PLUS, [](double a, double b, int) { return in(a, 1, 9) && in(b, 1, 9) && a + b <= 10; }},
        {12, PLUS, [](double a, double b, int) { return in(a, 1, 17) && in(b, 1, 17) && a + b <= 18; }},
        {13, PLUS, [](double a, double b, int) { return in(a, 1, 19) && in(b, 1, 19) && a + b <= 20; }},
        {14, PLUS,
         [](double a, double b, int range) {
             // The multiple of ten may stand on either side, and the range limits only the other
             // addend: 30 + 15 is too large for range 0 and fits the others.
             const int most = range == 0 ? 10 : 20;
             return (tens(a, 1, 10) && in(b, 1, most)) || (tens(b, 1, 10) && in(a, 1, most));
         }},
        {15, PLUS, [](double a, double b, int) { return tens(a, 1, 10) && tens(b, 1, 10); }},
        {16, PLUS, [](double a, double b, int range) { return a == b && in(a, 1, range == 0 ? 10 : 20); }},
        {18, MINUS, [](double a, double b, int) { return in(a, 2, 10) && in(b, 1, a - 1); }},
        {19, MINUS, [](double a, double b, int) { return in(a, 2, 18) && in(b, 1, a - 1); }},
        {20, MINUS, [](double a, double b, int) { return in(a, 2, 20) && in(b, 1, a - 1); }},
        {21, MINUS, [](double a, double b, int) { return tens(a, 2, 10) && tens(b, 1, a / 10 - 1); }},
        {22, MINUS,
         [](double a, double b, int range) {
             // Both ranges allow a result of 0 or, in the second, nothing smaller: 10 - 10 and 20
             // - 20 are within bounds.
             return range == 0 ? tens(a, 1, 10) && in(b, 1, 10) : tens(a, 2, 10) && in(b, 1, 20);
         }},
        {24, MINUS, [](double a, double b, int) { return in(a, 10, 99) && in(b, 1, 9); }},
        {25, MINUS,
         [](double a, double b, int range) {
             return in(a, 11, byRange(range, {30, 50, 99})) && in(b, 10, a - 1);
         }},
    };
    // These modes subtract a fixed n that rises from 1 for mode 98 to 10 for mode 107. Mode 98
    // takes minuends from 2 to 11 with range 0 and up to 20 otherwise; mode 107 takes 11 to 20, or
    // up to 30.
    for (int mode = 98; mode <= 107; ++mode) {
        const int n = mode <= 105 ? mode - 97 : mode == 106 ? 9 : 10;
        // The capture is by copy because the rule outlives the loop pass in which n and mode
        // exist.
        rules.push_back({mode, MINUS, [=](double a, double b, int range) {
                             // The smallest minuend is always n + 1, also for the last two modes
                             // (10 for 9, 11 for 10), so the difference never falls to 0.
                             const int least = mode <= 105 ? n + 1 : mode == 106 ? 10 : 11;
                             const int most =
                                 mode <= 105 ? (range == 0 ? n + 10 : 20) : (range == 0 ? 20 : 30);
                             return b == n && in(a, least, most);
                         }});
    }
    // The fixed addend n runs from 1 to 10 and may stand on either side. In mode 110 n is 3, so 3
    // + 8 and 8 + 3 both pass with range 0, while 3 + 11 needs a wider range.
    for (int mode = 108; mode <= 117; ++mode) {
        const int n = mode - 107;
        rules.push_back({mode, PLUS, [=](double a, double b, int range) {
                             const int most = range == 0 ? 10 : 20;
                             return (a == n && in(b, 1, most)) || (b == n && in(a, 1, most));
                         }});
    }
    sweepTwoOperandManager<FirstGradeManager>(rules);
}

TEST(TaskSweep, KindergartenManager) {
    // The addends have their own limit as well as the sum's: in mode 7 both 4 + 1 and 2 + 3 pass,
    // but 4 + 2 exceeds 5.
    sweepTwoOperandManager<KindergartenManager>({
        {7, PLUS, [](double a, double b, int) { return in(a, 1, 4) && in(b, 1, 4) && a + b <= 5; }},
        {8, PLUS, [](double a, double b, int) { return in(a, 1, 9) && in(b, 1, 9) && a + b <= 10; }},
        {9, MINUS, [](double a, double b, int) { return in(a, 2, 5) && in(b, 1, a - 1); }},
        {10, MINUS, [](double a, double b, int) { return in(a, 2, 10) && in(b, 1, a - 1); }},
    });
}

TEST(TaskSweep, SecondGradeManager) {
    // For multiplication the rules bound the factors, and for division the divisor and the
    // quotient. The dividend is thus limited only indirectly: in mode 48 it can reach 10 * 10 =
    // 100.
    const std::vector<TwoOperandRule> rules = {
        {26, PLUS, [](double a, double b, int) { return in(a, 1, 19) && in(b, 1, 19) && a + b <= 20; }},
        {27, PLUS, [](double a, double b, int) { return in(a, 1, 99) && in(b, 1, 99) && a + b <= 100; }},
        {29, PLUS,
         [=](double a, double b, int) {
             return either(
                 a, b, [](double x) { return in(x, 1, 9); }, [](double x) { return in(x, 10, 99); });
         }},
        {30, PLUS, [](double a, double b, int) { return tens(a, 1, 10) && tens(b, 1, 10); }},
        {31, PLUS,
         [=](double a, double b, int) {
             return either(
                 a, b, [](double x) { return tens(x, 1, 9) || hundreds(x, 1, 9); },
                 [](double x) { return in(x, 1, 999); });
         }},
        {32, PLUS,
         [](double a, double b, int range) {
             // Only the addends are limited, not their sum, so 99 + 99 = 198 is a valid task in
             // the widest range.
             const int most = byRange(range, {60, 80, 99});
             return in(a, 10, most) && in(b, 10, most);
         }},
        {34, PLUS,
         [=](double a, double b, int range) {
             const int most = byRange(range, {200, 300, 500, 999});
             return either(
                 a, b, [=](double x) { return in(x, 100, most); }, [=](double x) { return in(x, 1, most); });
         }},
        {35, MINUS, [](double a, double b, int) { return in(a, 2, 20) && in(b, 1, a - 1); }},
        {36, MINUS,
         [](double a, double b, int range) {
             // The smallest minuend is 10 and the largest subtrahend 9, so the difference stays
             // positive without tying one bound to the other.
             return in(a, 10, byRange(range, {30, 50, 70, 99})) && in(b, 1, 9);
         }},
        {37, MINUS,
         [](double a, double b, int range) {
             // Both numbers have two digits. At the lowest minuend, 12, the subtrahend can be 10
             // or 11.
             return in(a, 12, byRange(range, {30, 50, 70, 99})) && in(b, 10, a - 1);
         }},
        {38, MINUS, [](double a, double b, int) { return tens(a, 2, 10) && tens(b, 1, a / 10 - 1); }},
        {39, MINUS,
         [](double a, double b, int) { return hundreds(a, 2, 20) && hundreds(b, 1, a / 100 - 1); }},
        {40, MINUS,
         [](double a, double b, int) { return (tens(a, 2, 10) || hundreds(a, 1, 9)) && in(b, 1, a - 1); }},
        {41, MINUS,
         [](double a, double b, int range) {
             return in(a, 100, byRange(range, {200, 300, 500, 999})) && in(b, 1, a - 1);
         }},
        {42, MULTIPLY,
         [=](double a, double b, int) {
             return either(
                 a, b, [](double x) { return in(x, 2, 4); }, [](double x) { return in(x, 1, 10); });
         }},
        {43, MULTIPLY, [](double a, double b, int) { return in(a, 1, 5) && in(b, 1, 5); }},
        {44, MULTIPLY,
         [=](double a, double b, int) {
             return either(
                 a, b, [](double x) { return in(x, 2, 5) || x == 10; },
                 [](double x) { return in(x, 1, 10); });
         }},
        {45, MULTIPLY,
         [=](double a, double b, int) {
             return either(
                 a, b, [](double x) { return in(x, 6, 9); }, [](double x) { return in(x, 1, 10); });
         }},
        {46, MULTIPLY, [](double a, double b, int) { return in(a, 1, 10) && in(b, 1, 10); }},
        {47, DIVIDE, [](double a, double b, int) { return in(b, 1, 5) && in(a / b, 1, 5); }},
        {48, DIVIDE, [](double a, double b, int) { return in(b, 1, 10) && in(a / b, 1, 10); }},
    };
    sweepTwoOperandManager<SecondGradeManager>(rules);
}

// Three addends, each from 1 to the mode's largest; the sum is always the open element.
template <class Manager>
void sweepThreeAddends(const std::vector<int>& modes,
                       const std::function<int(int mode, int range)>& largest) {
    // The set of seen types is left unnamed because only the sum is ever asked for, so there is
    // nothing to collect.
    auto checkTask = [&](TaskBench<Manager>& bench, int mode, int range, int type,
                         std::deque<TaskKey>& recent, std::set<int>&) -> Check {
        const auto& m = bench.manager;
        const int most = largest(mode, range);
        if (Check s = signIs(bench.renderer(), PLUS); !s)
            return s;
        if (!in(m.mNumOperand1, 1, most) || !in(m.mNumOperand2, 1, most) || !in(m.mNumOperand3, 1, most))
            return testing::AssertionFailure() << "an addend out of bounds";
        if (m.mNumOperand1 + m.mNumOperand2 + m.mNumOperand3 != m.mNumResult)
            return testing::AssertionFailure() << "the sum is wrong";
        // These managers keep the configured type as it is, even the one for all types, instead of
        // drawing one. The missing number is therefore the sum whatever the type says.
        if (m.mTaskType != type)
            return testing::AssertionFailure() << "the task type changed";
        // The key holds just the three addends in order, so 1, 2, 3 and 3, 2, 1 are different
        // tasks.
        if (Check c = keyIsNew(recent, {m.mNumOperand1, m.mNumOperand2, m.mNumOperand3}); !c)
            return c;
        return roundTrip(bench, m.mNumResult);
    };
    sweep<Manager>(modes, checkTask,
                   [](int, int, const std::set<int>&) { return testing::AssertionSuccess(); });
}

TEST(TaskSweep, ThreeAddendManagers) {
    sweepThreeAddends<FirstGradeThreeOperandsManager>({17}, [](int, int) { return 10; });
    // Mode 28 ignores the range and stays at 10, while mode 33 widens its addends with it.
    sweepThreeAddends<SecondGradeThreeOperandsManager>({28, 33}, [](int mode, int range) {
        return mode == 28 ? 10 : byRange(range, {30, 50, 99});
    });
}

TEST(TaskSweep, FirstGradeRelationManager) {
    auto checkTask = [](TaskBench<FirstGradeRelationManager>& bench, int mode, int range, int,
                        std::deque<TaskKey>& recent, std::set<int>& seen) -> Check {
        const auto& m = bench.manager;
        // The addition row and the subtraction row, whichever is asked.
        const bool subtractionAsked = mode == 23;
        // Task 1 is the given row and task 2 the asked one. Mode 23 gives the addition and asks
        // for the subtraction; mode 118 does the reverse. Sorting the fields by operation lets the
        // checks below serve both.
        const double addend1 = subtractionAsked ? m.mNumTask1Operand1 : m.mNumTask2Operand1;
        const double addend2 = subtractionAsked ? m.mNumTask1Operand2 : m.mNumTask2Operand2;
        const double total = subtractionAsked ? m.mNumTask1Result : m.mNumTask2Result;
        const double minuend = subtractionAsked ? m.mNumTask2Operand1 : m.mNumTask1Operand1;
        const double subtrahend = subtractionAsked ? m.mNumTask2Operand2 : m.mNumTask1Operand2;
        const double difference = subtractionAsked ? m.mNumTask2Result : m.mNumTask1Result;
        if (Check s = signIs(bench.renderer(), subtractionAsked ? MINUS : PLUS); !s)
            return s;
        // The first addend ends one below the total, which keeps the second at 1 or more.
        if (!in(total, 2, range == 0 ? 10 : 20) || !in(addend1, 1, total - 1) || addend1 + addend2 != total)
            return testing::AssertionFailure() << addend1 << " + " << addend2 << " = " << total;
        // Both rows must use the same three numbers, with the subtrahend being either addend: 3 +
        // 4 = 7 goes with 7 - 3 = 4 or 7 - 4 = 3, but not with 7 - 5 = 2.
        if (minuend != total || minuend - subtrahend != difference ||
            !((subtrahend == addend1 && difference == addend2) ||
              (subtrahend == addend2 && difference == addend1)))
            return testing::AssertionFailure()
                   << minuend << " - " << subtrahend << " = " << difference << " is not of the same family";
        // The configured type is not consulted: every task picks its own.
        if (Check c = taskTypeFits(TaskManagerBase::TASK_TYPE_ALL, m.mTaskType, seen); !c)
            return c;
        // Only the given row forms the key. The same row paired with the other way of asking is
        // still a repeat.
        if (Check c = keyIsNew(recent, {m.mNumTask1Operand1, m.mNumTask1Operand2, m.mNumTask1Result}); !c)
            return c;
        // The open element is always in the second row; the first row stays complete.
        const double missing = m.mTaskType == 0   ? m.mNumTask2Result
                               : m.mTaskType == 1 ? m.mNumTask2Operand2
                                                  : m.mNumTask2Operand1;
        return roundTrip(bench, missing);
    };
    // Since the configured type has no effect here, all three elements must come up in every run,
    // even one started with a fixed type.
    sweep<FirstGradeRelationManager>({23, 118}, checkTask, [](int, int, const std::set<int>& seen) {
        return seen.size() == 3 ? testing::AssertionSuccess()
                                : testing::AssertionFailure() << "not every element was ever open";
    });
}

TEST(TaskSweep, SimleMathTaskManager) {
    using M = SimleMathTaskManager;
    // The operations a mode may draw.
    auto operations = [](int mode) -> std::set<int> {
        // Three modes mix operations, and each remaining mode stands for the single operation of
        // its own number.
        switch (mode) {
        case M::SPECIAL_MODE_PLUS_MINUS:
            return {M::PLUS_MODE, M::MINUS_MODE};
        case M::SPECIAL_MODE_ALL:
            return {M::PLUS_MODE, M::MINUS_MODE, M::MULTIPLY_MODE, M::DIVIDE_MODE};
        case M::SPECIAL_MODE_MULTIPLY_DIVIDE:
            return {M::MULTIPLY_MODE, M::DIVIDE_MODE};
        default:
            return {mode};
        }
    };
    // Operations and task types share the run's set: types 0-2, operations as 10 + mode.
    auto checkTask = [&](TaskBench<M>& bench, int mode, int range, int type, std::deque<TaskKey>& recent,
                         std::set<int>& seen) -> Check {
        const auto& m = bench.manager;
        const int v = byRange(range, {10, 20, 50, 100, 200, 1000});
        const double a = m.mMathOperand1, b = m.mMathOperand2, result = m.mMathResult;
        // The mode passed in is the configured one, while mTaskMode holds the operation drawn for
        // this task. The checks from here on go by the latter.
        if (!operations(mode).count(m.mTaskMode))
            return testing::AssertionFailure() << "operation " << m.mTaskMode;
        seen.insert(10 + m.mTaskMode);
        // This relies on the sign codes following PLUS in the same order as the operation modes,
        // counted from 0.
        const int sign = PLUS + m.mTaskMode;
        if (Check s = signIs(bench.renderer(), sign); !s)
            return s;
        if (!exact(sign, a, b, result))
            return testing::AssertionFailure() << "does not add up";
        bool valid = false;
        switch (m.mTaskMode) {
        case M::PLUS_MODE:
            valid = a >= 1 && b >= 1 && result <= v;
            break;
        case M::MINUS_MODE:
            valid = in(a, 2, v) && in(b, 1, a - 1);
            break;
        case M::MULTIPLY_MODE:
            // Factors of 1 are excluded, and the product has to stay within v: for v = 10, 2 * 5
            // passes and 3 * 4 does not.
            valid = in(a, 2, v) && in(b, 2, v) && result <= v;
            break;
        default:
            // With a divisor of at least 2 and a dividend of at most v, the quotient cannot exceed
            // v / 2: for v = 10 the largest is 10 / 2 = 5.
            valid = in(result, 1, v / 2) && in(b, 2, v) && a <= v;
            break;
        }
        if (!valid)
            return testing::AssertionFailure() << a << " and " << b << " out of bounds";
        // The separate set keeps a refused type out of the shared one, where a number of 10 or
        // more would look like an operation.
        std::set<int> types;
        if (Check c = taskTypeFits(type, m.mTaskType, types); !c)
            return c;
        seen.insert(m.mTaskType);
        // The drawn operation is part of the key, so 2 + 2 = 4 and 2 * 2 = 4 are different tasks
        // although their numbers agree.
        if (Check c = keyIsNew(recent, {a, b, result, static_cast<double>(m.mTaskMode)}); !c)
            return c;
        return roundTrip(bench, m.mTaskType == 0 ? result : m.mTaskType == 1 ? b : a);
    };
    auto checkRun = [&](int mode, int type, const std::set<int>& seen) -> Check {
        std::set<int> expected;
        for (int operation : operations(mode))
            expected.insert(10 + operation);
        if (type == TaskManagerBase::TASK_TYPE_ALL)
            expected.insert({0, 1, 2});
        else
            expected.insert(type);
        // Equality works both ways: every expected entry must have come up and nothing else may
        // have. A plus-and-minus run with all types needs five entries, two operations and three
        // types; with a fixed type it needs three.
        if (seen != expected)
            return testing::AssertionFailure() << "not every operation or open element came up";
        return testing::AssertionSuccess();
    };
    // The seven modes are the four single operations and the three mixtures.
    sweep<M>({0, 1, 2, 3, 4, 5, 6}, checkTask, checkRun);
}

} // namespace
