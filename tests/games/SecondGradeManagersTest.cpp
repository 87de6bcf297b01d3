// Grade-2 managers: the branches and thresholds of the mixed modes under a scripted source, and the edge
// tasks of the topics.

#include "TaskFixtures.h"

#include "renderer/GlyphCode.h"

#include <set>
#include <string>
#include <utility>

using namespace taskfixtures;

namespace {

// One task with the random values that lead to it, listed in the order the manager consumes them.
// The result is not stored, as it follows from the operands and the sign.
struct ScriptedTask {
    const char* what;
    std::vector<double> script;
    double operand1;
    double operand2;
};

// Each case gets its own bench, so no earlier task can count as a repeat and shift the script. Any
// sign other than PLUS is checked as a difference, so this helper suits only addition and
// subtraction.
void expectScriptedTasks(int mode, const std::vector<ScriptedTask>& cases, int sign) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TaskBench<SecondGradeManager> bench;
        // Must come before start(), which already draws the first task.
        bench.random.script(c.script);
        bench.start(mode, TaskManagerBase::TASK_TYPE_RESULT);
        const auto& m = bench.manager;
        EXPECT_EQ(m.mNumOperand1, c.operand1);
        EXPECT_EQ(m.mNumOperand2, c.operand2);
        EXPECT_EQ(m.mNumResult, sign == GlyphCode::PLUS ? c.operand1 + c.operand2 : c.operand1 - c.operand2);
        // Comparing the whole vector also shows that the sign was set exactly once.
        EXPECT_EQ(bench.renderer().signs, std::vector<int>{sign});
    }
}

// The upper limit of the last draw follows the first number, which keeps the difference positive:
// 300 allows 1 to 299, 70 allows 1 to 69, and 60 allows 1 to 5 tens. Values lying exactly on 0.5,
// 0.33 or 0.66 fall into the "otherwise" branch.
TEST(SecondGradeManager, MultiplesOfTenOrHundredFollowTheirTwoDraws) {
    // Mode 40: r1 above 0.5 gives tens, then r2 above 0.5 two multiples of ten; otherwise one r2 chooses
    // hundreds below 0.33, hundreds minus tens below 0.66, else hundreds minus any number.
    expectScriptedTasks(
        40,
        {
            {"r1 <= 0.5, r2 >= 0.66", {0.3, 0.7, drawFor(3, 1, 9), drawFor(247, 1, 299)}, 300, 247},
            {"r1 > 0.5, r2 <= 0.5", {0.7, drawFor(7, 2, 10), 0.5, drawFor(38, 1, 69)}, 70, 38},
            {"r1 > 0.5, r2 > 0.5", {0.51, drawFor(6, 2, 10), 0.51, drawFor(4, 1, 5)}, 60, 40},
            {"r1 = 0.5, r2 = 0.33", {0.5, 0.33, drawFor(4, 1, 9), drawFor(6, 1, 9)}, 400, 60},
            {"r2 just below 0.33", {0.2, 0.3299, drawFor(5, 2, 9), drawFor(2, 1, 4)}, 500, 200},
            {"r2 = 0.66", {0.1, 0.66, drawFor(1, 1, 9), drawFor(99, 1, 99)}, 100, 99},
        },
        GlyphCode::MINUS);
}

// In the swapped case 4 and 0.5 give 400, 0.33 misses the tens, and the fresh 0.65 picks hundreds,
// so 3 becomes 300; the coin at 0.5 then puts 300 first. The tens branch needs one choice value
// fewer, so scripts differ in length.
TEST(SecondGradeManager, MultiplesOfTenOrHundredAddendsDrawAFreshNumberPerChoice) {
    // Mode 31: digit, tens or hundreds (above 0.5 tens), then below 0.33 tens, else a fresh draw below 0.66
    // hundreds, else 1 to 999; last the coin, above 0.5 the first number first.
    expectScriptedTasks(
        31,
        {
            {"tens and tens", {drawFor(4, 1, 9), 0.51, 0.2, drawFor(7, 1, 9), 0.51}, 40, 70},
            {"hundreds and hundreds, swapped",
             {drawFor(4, 1, 9), 0.5, 0.33, 0.65, drawFor(3, 1, 9), 0.5},
             300,
             400},
            {"tens and any number", {drawFor(2, 1, 9), 0.9, 0.5, 0.66, drawFor(999, 1, 999), 0.9}, 20, 999},
            {"hundreds and tens", {drawFor(9, 1, 9), 0.1, 0.3299, drawFor(1, 1, 9), 0.9}, 900, 10},
        },
        GlyphCode::PLUS);
}

TEST(SecondGradeManager, TimesTablesSplitTheirDrawAtStrictThresholds) {
    struct Case {
        int mode;
        double r;
        int table;
    };
    // Each threshold is tried just below and exactly on it, and the exact value belongs to the
    // next table: in mode 44, 0.1999 gives 2 but 0.2 gives 3. The last fifth there jumps from 5 to
    // 10, so 0.8 with a 3 makes 10 times 3 = 30.
    const Case cases[] = {
        {42, 0.0, 2},    {42, 0.3299, 2}, {42, 0.33, 3}, {42, 0.6599, 3}, {42, 0.66, 4},
        {42, 0.9999, 4}, {44, 0.1999, 2}, {44, 0.2, 3},  {44, 0.4, 4},    {44, 0.6, 5},
        {44, 0.8, 10},   {45, 0.2499, 6}, {45, 0.25, 7}, {45, 0.5, 8},    {45, 0.75, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " r " + std::to_string(c.r));
        TaskBench<SecondGradeManager> bench;
        bench.random.script({c.r, drawFor(3, 1, 10), 0.51});
        bench.start(c.mode, 0);
        EXPECT_EQ(bench.manager.mNumOperand1, c.table);
        EXPECT_EQ(bench.manager.mNumOperand2, 3);
        EXPECT_EQ(bench.manager.mNumResult, 3 * c.table);
        EXPECT_EQ(bench.renderer().signs, std::vector<int>{GlyphCode::MULTIPLY});
    }
}

TEST(SecondGradeManager, TopicsReachTheirEdgeTasks) {
    struct Occurrences {
        int mode;
        int range;
        int samples;
        std::set<std::pair<double, double>> required;
    };
    // The required pairs are the corners of each topic, such as 100 with 90 and with 10. Other
    // pairs may turn up as well; the test only asks that these do.
    const Occurrences table[] = {
        {26, 0, 2000, {{1, 1}, {1, 19}, {19, 1}}},
        {35, 0, 2000, {{2, 1}, {20, 19}, {20, 1}}},
        {37, 0, 3000, {{12, 10}, {12, 11}, {30, 10}, {30, 29}}},
        {38, 0, 600, {{20, 10}, {100, 90}, {100, 10}}},
        {39, 0, 2000, {{200, 100}, {2000, 100}, {2000, 1900}}},
        {47, 0, 300, {{1, 1}, {25, 5}, {5, 1}, {5, 5}}},
    };
    for (const auto& o : table) {
        SCOPED_TRACE("mode " + std::to_string(o.mode));
        TaskBench<SecondGradeManager> bench;
        // A fixed seed per mode makes the run repeatable, so a missing pair is not a matter of
        // luck from one run to the next.
        bench.random.seed(static_cast<std::uint64_t>(o.mode));
        bench.start(o.mode, 0, o.range);
        std::set<std::pair<double, double>> seen;
        for (int i = 0; i < o.samples; ++i) {
            // start() has already produced the first task, so the loop records that one before
            // asking for another; otherwise it would be lost.
            if (i > 0)
                bench.host.setNextTask();
            seen.insert({bench.manager.mNumOperand1, bench.manager.mNumOperand2});
        }
        for (const auto& task : o.required)
            EXPECT_TRUE(seen.count(task)) << task.first << " and " << task.second << " never came up";
    }
}

} // namespace
