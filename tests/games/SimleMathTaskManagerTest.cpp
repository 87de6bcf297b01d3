// The four-operation trainer: bounds from the range, the operation and task type fixed per call, its
// rejection loops, its whole-number answer check.

#include "TaskFixtures.h"

#include "renderer/GlyphCode.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

using namespace taskfixtures;

namespace {

using Pairs = std::set<std::pair<int, int>>;

// Collects the distinct operand pairs of a seeded run in the first range. The seed depends on the
// mode, so each run can be repeated exactly.
Pairs operandsSeen(int mode, int samples) {
    TaskBench<SimleMathTaskManager> bench;
    bench.random.seed(static_cast<std::uint64_t>(21 + mode));
    bench.start(mode, 0, 0);
    Pairs seen;
    for (int i = 0; i < samples; ++i) {
        if (i > 0)
            bench.host.setNextTask();
        seen.insert({bench.manager.mMathOperand1, bench.manager.mMathOperand2});
    }
    return seen;
}

TEST(SimleMathTaskManager, FirstRangeMultipliesAndDividesWithinTen) {
    // Set equality works both ways: a pair that is missing fails, and so does one outside the
    // rules. Both factors start at 2 and the product stops at 10, so 2 times 5 is in and 3 times 4
    // is out.
    EXPECT_EQ(operandsSeen(SimleMathTaskManager::MULTIPLY_MODE, 400),
              (Pairs{{2, 2}, {2, 3}, {2, 4}, {2, 5}, {3, 2}, {3, 3}, {4, 2}, {5, 2}}));
    // Quotients 1 to 5, divisors from 2, dividends up to 10.
    EXPECT_EQ(operandsSeen(SimleMathTaskManager::DIVIDE_MODE, 1000), (Pairs{{2, 2},
                                                                            {3, 3},
                                                                            {4, 4},
                                                                            {5, 5},
                                                                            {6, 6},
                                                                            {7, 7},
                                                                            {8, 8},
                                                                            {9, 9},
                                                                            {10, 10},
                                                                            {4, 2},
                                                                            {6, 3},
                                                                            {8, 4},
                                                                            {10, 5},
                                                                            {6, 2},
                                                                            {9, 3},
                                                                            {8, 2},
                                                                            {10, 2}}));
}

TEST(SimleMathTaskManager, MixedModeKeepsOneOperationAndTaskTypeThroughARepeat) {
    TaskBench<SimleMathTaskManager> bench;
    auto& m = bench.manager;
    // Operation (int(2r) = 1: minus), task type, then left from 1 to 10 and right from 1 to left - 1.
    bench.random.script({0.6, 0.0, drawFor(7, 1, 10), drawFor(3, 1, 6)});
    // The script gives minus, left operand asked for, then 7 and 3, so the fields read 7, 3 and 4.
    bench.start(SimleMathTaskManager::SPECIAL_MODE_PLUS_MINUS, TaskManagerBase::TASK_TYPE_ALL, 0);
    EXPECT_EQ(taskFields(m), (std::vector<double>{7, 3, 4}));
    EXPECT_EQ(m.mTaskMode, SimleMathTaskManager::MINUS_MODE);
    EXPECT_EQ(m.mTaskType, TaskManagerBase::TASK_TYPE_LEFT_OPERAND);

    // The same task again is redrawn without a new operation, sign or type; a left operand of 1 leaves no
    // positive difference and is drawn again too.
    bench.random.script(
        {0.7, 0.9, drawFor(7, 1, 10), drawFor(3, 1, 6), 0.0, 0.3, drawFor(5, 1, 10), drawFor(2, 1, 4)});
    // Here 0.7 chooses minus again and 0.9 asks for the result. The pair 7 and 3 repeats the last
    // task, the next two values are spent on a left operand of 1, and 5 and 2 finally pass. A loop
    // that chose the operation or type anew on each attempt would consume the script differently.
    bench.host.setNextTask();
    EXPECT_EQ(taskFields(m), (std::vector<double>{5, 2, 3}));
    EXPECT_EQ(m.mTaskMode, SimleMathTaskManager::MINUS_MODE);
    EXPECT_EQ(m.mTaskType, TaskManagerBase::TASK_TYPE_RESULT);
    EXPECT_TRUE(m.mTaskIsValid);
    // One sign per call, although the second call needed three attempts.
    EXPECT_EQ(bench.renderer().signs, (std::vector<int>{GlyphCode::MINUS, GlyphCode::MINUS}));
}

// The quotient is kept while only the divisor is drawn again, each time with a bound one below the
// divisor that failed. 5 times 10 is 50 and 5 times 4 is 20, both above 10, and 5 times 2 fits.
// The shrinking bound is what brings the loop to an end.
TEST(SimleMathTaskManager, DivisionShrinksTheDivisorBoundUntilTheDividendFits) {
    TaskBench<SimleMathTaskManager> bench;
    // Quotient 5; divisors 10 (bound 10), 4 (bound 9), then 2 (bound 3): 10 : 2.
    bench.random.script({0.9, 0.99, 0.3, 0.0});
    bench.start(SimleMathTaskManager::DIVIDE_MODE, 0, 0);
    EXPECT_EQ(taskFields(bench.manager), (std::vector<double>{10, 2, 5}));
    EXPECT_EQ(bench.renderer().signs, std::vector<int>{GlyphCode::DIVIDE});
}

// The first addend is drawn from the whole range without regard to the sum, so it can be too
// large, as 4 - 9 = -5 shows. Both numbers are then drawn again, not just the addend.
TEST(SimleMathTaskManager, AdditionDrawsTheSumBeforeTheFirstAddend) {
    TaskBench<SimleMathTaskManager> bench;
    // Sum 4 and first addend 9 leave no second addend: drawn again as sum 9, first addend 4.
    bench.random.script({drawFor(4, 2, 10), drawFor(9, 1, 10), drawFor(9, 2, 10), drawFor(4, 1, 10)});
    bench.start(SimleMathTaskManager::PLUS_MODE, TaskManagerBase::TASK_TYPE_RIGHT_OPERAND, 0);
    EXPECT_EQ(taskFields(bench.manager), (std::vector<double>{4, 5, 9}));
    EXPECT_EQ(bench.manager.mTaskType, TaskManagerBase::TASK_TYPE_RIGHT_OPERAND);
}

TEST(SimleMathTaskManager, StartSetsTheRangeBoundsBeforeTheFirstTask) {
    struct Case {
        int range;
        int bound;
    };
    // The store holds 0-5; any other index is read as the first range.
    const Case cases[] = {{0, 10}, {1, 20}, {2, 50}, {3, 100}, {4, 200}, {5, 1000}, {7, 10}, {-1, 10}};
    // One bench serves all ranges, so the rows for 7 and -1, coming after the bound of 1000, also
    // show that older wide bounds are replaced.
    TaskBench<SimleMathTaskManager> bench;
    auto& m = bench.manager;
    bench.random.seed(4);
    for (const auto& c : cases) {
        SCOPED_TRACE("range " + std::to_string(c.range));
        // These checks run inside start(), at the moment the first task is requested. The empty
        // repeat ring shows that keys from the previous range were dropped.
        bench.host.onSetNextTask = [&] {
            EXPECT_EQ(m.mMulConfigMaxLeftOperand, c.bound);
            EXPECT_EQ(m.mMulConfigMinResult, 4);
            EXPECT_EQ(m.mMinConfigMaxResult, c.bound);
            EXPECT_EQ(m.mPluConfigMinResult, 2);
            EXPECT_EQ(m.mPluConfigMaxResult, c.bound);
            // Halved because the smallest divisor is 2: with a bound of 10 no quotient above 5 can
            // have a dividend in range.
            EXPECT_EQ(m.mDivConfigMaxResult, c.bound / 2);
            EXPECT_EQ(m.mDivConfigMax, c.bound);
            EXPECT_EQ(m.mConfigTaskMode, SimleMathTaskManager::SPECIAL_MODE_ALL);
            EXPECT_TRUE(m.mRepeatRing.keys().empty());
        };
        bench.start(SimleMathTaskManager::SPECIAL_MODE_ALL, 0, c.range);
        // Removed before the loop, since later tasks fill the repeat ring and its emptiness check
        // would no longer hold. The callback also refers to the current row, which ends with this
        // pass.
        bench.host.onSetNextTask = nullptr;
        for (int i = 0; i < 50; ++i) {
            bench.host.setNextTask();
            // Covers whichever operation was drawn: sum, minuend, product and dividend are each
            // the largest number of their task.
            EXPECT_LE(std::max({m.mMathOperand1, m.mMathOperand2, m.mMathResult}), c.bound);
        }
    }
}

TEST(SimleMathTaskManager, ReadsTheAnswerAsAWholeNumberIgnoringMinusAndComma) {
    TaskBench<SimleMathTaskManager> bench;
    bench.random.script({drawFor(10, 1, 10), drawFor(3, 1, 9)});
    bench.start(SimleMathTaskManager::MINUS_MODE, TaskManagerBase::TASK_TYPE_RESULT, 0);
    ASSERT_EQ(taskFields(bench.manager), (std::vector<double>{10, 3, 7}));
    struct Case {
        const char* what;
        std::vector<int> reply;
        bool right;
    };
    // The task is 10 - 3 = 7. "0,7" counts as right because its digits are read in a row without
    // the comma, giving 07, while "70" remains another number. An empty reply is judged wrong and
    // still recorded as an answer.
    const Case cases[] = {
        {"7", replyFor(7), true},
        {"-7", replyFor(-7), true},
        {"0,7", {-1, 0, 7, -1, -1, -1, -1, -1, 1}, true},
        {"8", replyFor(8), false},
        {"70", replyFor(70), false},
        {"empty list", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(bench.manager.step4ProcessAnswer(c.reply), c.right);
        EXPECT_EQ(bench.renderer().answers.back().showInGreen, c.right);
        EXPECT_EQ(bench.renderer().answers.back().showInRed, !c.right);
    }
    // Changing the type moves the question within the same task, so the expected answer is now the
    // 10 on the left.
    bench.manager.mTaskType = TaskManagerBase::TASK_TYPE_LEFT_OPERAND;
    EXPECT_TRUE(bench.manager.step4ProcessAnswer(replyFor(10)));
    // TASK_TYPE_ALL names no single field to compare with, so even the correct result 7 is
    // refused.
    bench.manager.mTaskType = TaskManagerBase::TASK_TYPE_ALL;
    EXPECT_FALSE(bench.manager.step4ProcessAnswer(replyFor(7)));
}

TEST(SimleMathTaskManager, ARejectionLoopThatCannotSucceedGivesUpEachCall) {
    // A source stuck at 0.5 only ever multiplies 6 by 6, above the first range's 10.
    TaskBench<SimleMathTaskManager> bench;
    bench.random.constant(0.5);
    // Capturing has to begin before start(), because the first call already gives up and reports
    // it.
    testing::internal::CaptureStderr();
    bench.start(SimleMathTaskManager::MULTIPLY_MODE, 0, 0);
    bench.host.setNextTask();
    const std::string said = testing::internal::GetCapturedStderr();
    // One line per call: start() and setNextTask() each run into the limit and say so once.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;
    // The last rejected attempt stays in the fields, so mTaskIsValid is what tells it apart from a
    // usable task.
    EXPECT_EQ(taskFields(bench.manager), (std::vector<double>{6, 6, 36}));
    EXPECT_FALSE(bench.manager.mTaskIsValid);
    // Each call still leaves a key in the ring, even though both tasks are 6 times 6.
    EXPECT_EQ(bench.manager.mRepeatRing.keys().size(), 2u);
}

TEST(SimleMathTaskManager, SignGoesToTheGameScreensRenderer) {
    TaskBench<SimleMathTaskManager> bench;
    RecordingRenderer screenRenderer;
    // Set before start(), because the sign of the first task is written during that call.
    bench.host.mTaskRenderer = &screenRenderer;
    bench.random.seed(2);
    bench.start(SimleMathTaskManager::MULTIPLY_MODE, 0, 1);
    EXPECT_EQ(screenRenderer.signs, std::vector<int>{GlyphCode::MULTIPLY});
    EXPECT_TRUE(bench.renderer().signs.empty());
    // Judged answers still go to the manager's own renderer.
    bench.manager.step4ProcessAnswer(replyFor(bench.manager.mMathResult));
    EXPECT_EQ(bench.renderer().answers.size(), 1u);
}

} // namespace
