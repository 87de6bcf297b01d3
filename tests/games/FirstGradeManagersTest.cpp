// Grade-1 and kindergarten managers: draw order and thresholds under a scripted source, the relation rows,
// judging three addends, and the edge tasks of this edition's topics.

#include "TaskFixtures.h"

#include "renderer/GlyphCode.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

using namespace taskfixtures;

namespace {

void expectTask(const FirstGradeManager& m, double operand1, double operand2, double result) {
    EXPECT_EQ(m.mNumOperand1, operand1);
    EXPECT_EQ(m.mNumOperand2, operand2);
    EXPECT_EQ(m.mNumResult, result);
}

TEST(FirstGradeManager, MultipleOfTenDrawsTensThenSubtrahendThenType) {
    TaskBench<FirstGradeManager> bench;
    auto& m = bench.manager;
    // Range 0: tens and subtrahend from 1 to 10, so 10 - 10 = 0 can be asked; int(3r) = 0 opens the first
    // number.
    bench.random.script({0.0, 0.95, 0.0});
    bench.start(22, TaskManagerBase::TASK_TYPE_ALL, 0);
    expectTask(m, 10, 10, 0);
    EXPECT_EQ(m.mTaskType, TaskManagerBase::TASK_TYPE_LEFT_OPERAND);
    EXPECT_EQ(bench.renderer().signs, std::vector<int>{GlyphCode::MINUS});

    // Other ranges: tens from 2, subtrahend up to 20; a fixed task type draws nothing more.
    bench.random.script({0.9999, 0.0});
    bench.start(22, TaskManagerBase::TASK_TYPE_RESULT, 1);
    expectTask(m, 100, 1, 99);
    bench.random.script({0.0, 0.9999});
    bench.host.setNextTask();
    expectTask(m, 20, 20, 0);
}

TEST(FirstGradeManager, CoinsPutTheTensOrTheFixedNumberFirstAboveOneHalf) {
    TaskBench<FirstGradeManager> bench;
    auto& m = bench.manager;
    // Mode 14: tens, units, then the coin; exactly 0.5 puts the units first.
    bench.random.script({drawFor(3, 1, 10), drawFor(4, 1, 10), 0.51});
    bench.start(14, 0);
    expectTask(m, 30, 4, 34);
    bench.random.script({drawFor(3, 1, 10), drawFor(5, 1, 10), 0.5});
    bench.host.setNextTask();
    expectTask(m, 5, 30, 35);
    // Mode 110 adds 3: the drawn number, then the coin.
    bench.random.script({drawFor(7, 1, 20), 0.51});
    bench.start(110, 0, 1);
    expectTask(m, 3, 7, 10);
    bench.random.script({drawFor(7, 1, 20), 0.5});
    bench.host.setNextTask();
    expectTask(m, 7, 3, 10);
}

void expectRows(const FirstGradeRelationManager& m, std::vector<double> first, std::vector<double> second) {
    EXPECT_EQ((std::vector<double>{m.mNumTask1Operand1, m.mNumTask1Operand2, m.mNumTask1Result}), first);
    EXPECT_EQ((std::vector<double>{m.mNumTask2Operand1, m.mNumTask2Operand2, m.mNumTask2Result}), second);
}

TEST(FirstGradeRelationManager, DrawsTotalPartCoinAndOpenElement) {
    TaskBench<FirstGradeRelationManager> bench;
    auto& m = bench.manager;
    // Total 2 splits one way, without a draw: total, coin, open element.
    bench.random.script({drawFor(2, 2, 10), 0.9, 0.5});
    bench.start(23, TaskManagerBase::TASK_TYPE_RESULT);
    expectRows(m, {1, 1, 2}, {2, 1, 1});
    EXPECT_EQ(m.mTaskType, TaskManagerBase::TASK_TYPE_RIGHT_OPERAND)
        << "the configured type is not consulted";
    EXPECT_EQ(bench.renderer().signs, std::vector<int>{GlyphCode::MINUS});

    // 3 + 5 = 8: above 0.5 the second row takes away the first part, otherwise the second.
    bench.random.script({drawFor(8, 2, 10), drawFor(3, 1, 7), 0.51, 0.9});
    bench.host.setNextTask();
    expectRows(m, {3, 5, 8}, {8, 3, 5});
    EXPECT_EQ(m.mTaskType, TaskManagerBase::TASK_TYPE_RESULT);
    bench.random.script({drawFor(8, 2, 10), drawFor(3, 1, 7), 0.5, 0.0});
    m.resetDontRepeatArray();
    bench.host.setNextTask();
    expectRows(m, {3, 5, 8}, {8, 5, 3});
    EXPECT_EQ(m.mTaskType, TaskManagerBase::TASK_TYPE_LEFT_OPERAND);
    EXPECT_TRUE(m.step4ProcessAnswer(replyFor(8)));
    EXPECT_FALSE(m.step4ProcessAnswer(replyFor(3)));

    // The same first row with the other coin is a repeat: redrawn at once.
    bench.random.script(
        {drawFor(8, 2, 10), drawFor(3, 1, 7), 0.51, 0.0, drawFor(9, 2, 10), drawFor(4, 1, 8), 0.9, 0.0});
    bench.host.setNextTask();
    expectRows(m, {4, 5, 9}, {9, 4, 5});

    // Range 1 reaches 20; the addition asked (mode 118) has the sum in the second row.
    bench.random.script({drawFor(20, 2, 20), drawFor(9, 1, 19), 0.9, 0.9});
    bench.start(118, TaskManagerBase::TASK_TYPE_RESULT, 1);
    expectRows(m, {20, 9, 11}, {9, 11, 20});
    EXPECT_EQ(bench.renderer().signs.back(), GlyphCode::PLUS);
}

TEST(ThreeAddendManagers, JudgeTheSumWhateverTheTaskType) {
    TaskBench<FirstGradeThreeOperandsManager> first;
    first.random.script({0.0, 0.0, 0.0});
    first.start(17, TaskManagerBase::TASK_TYPE_LEFT_OPERAND);
    EXPECT_EQ(taskFields(first.manager), (std::vector<double>{1, 1, 1, 3}));
    TaskBench<SecondGradeThreeOperandsManager> second;
    second.random.script({0.9999, 0.9999, 0.9999});
    second.start(28, TaskManagerBase::TASK_TYPE_ALL);
    EXPECT_EQ(taskFields(second.manager), (std::vector<double>{10, 10, 10, 30}));
    EXPECT_EQ(second.manager.mTaskType, TaskManagerBase::TASK_TYPE_ALL) << "no task type is drawn";

    for (int type = 0; type <= 3; ++type) {
        first.manager.mTaskType = second.manager.mTaskType = type;
        EXPECT_TRUE(first.manager.step4ProcessAnswer(replyFor(3))) << type;
        EXPECT_FALSE(first.manager.step4ProcessAnswer(replyFor(1))) << type;
        EXPECT_TRUE(second.manager.step4ProcessAnswer(replyFor(30))) << type;
        EXPECT_FALSE(second.manager.step4ProcessAnswer(replyFor(10))) << type;
    }
    EXPECT_TRUE(second.renderer().answers.back().showInRed);
    EXPECT_TRUE(second.renderer().answers[second.renderer().answers.size() - 2].showInGreen);
}

// Tasks that must come up in a topic, with the boundaries they stand at.
struct Occurrences {
    int mode;
    int range;
    int samples;
    std::set<std::pair<double, double>> required;
};

template <class Manager> void expectOccurrences(const Occurrences& o) {
    SCOPED_TRACE("mode " + std::to_string(o.mode) + " range " + std::to_string(o.range));
    TaskBench<Manager> bench;
    bench.random.seed(static_cast<std::uint64_t>(o.mode * 10 + o.range));
    bench.start(o.mode, 0, o.range);
    std::set<std::pair<double, double>> seen;
    for (int i = 0; i < o.samples; ++i) {
        if (i > 0)
            bench.host.setNextTask();
        const auto fields = taskFields(bench.manager);
        seen.insert({fields[0], fields[1]});
    }
    for (const auto& task : o.required)
        EXPECT_TRUE(seen.count(task)) << task.first << " and " << task.second << " never came up";
}

TEST(FirstGradeManager, EditionTopicsReachTheirEdgeTasks) {
    const Occurrences table[] = {
        {18, 0, 600, {{2, 1}, {10, 9}, {10, 1}}},
        {19, 0, 1500, {{2, 1}, {18, 17}, {18, 1}}},
        {22, 0, 1500, {{10, 10}, {100, 1}, {10, 1}, {100, 10}}},
        {22, 1, 3000, {{20, 20}, {20, 1}, {100, 1}, {100, 20}}},
        {24, 0, 8000, {{10, 9}, {99, 1}, {10, 1}, {99, 9}}},
        {25, 0, 2000, {{11, 10}, {30, 29}, {30, 10}}},
        {25, 2, 8000, {{11, 10}, {99, 10}, {99, 98}}},
    };
    for (const auto& o : table)
        expectOccurrences<FirstGradeManager>(o);
    expectOccurrences<KindergartenManager>({9, 0, 300, {{2, 1}, {5, 4}, {5, 1}}});
}

TEST(FirstGradeRelationManager, TotalsRunFromTwoToTheRangesLargest) {
    for (const auto& [range, largest] : {std::pair{0, 10.0}, {1, 20.0}}) {
        TaskBench<FirstGradeRelationManager> bench;
        bench.random.seed(9);
        bench.start(23, 0, range);
        double least = 1e9, most = 0;
        for (int i = 0; i < 1500; ++i) {
            bench.host.setNextTask();
            least = std::min(least, bench.manager.mNumTask1Result);
            most = std::max(most, bench.manager.mNumTask1Result);
        }
        EXPECT_EQ(least, 2);
        EXPECT_EQ(most, largest);
    }
}

} // namespace
