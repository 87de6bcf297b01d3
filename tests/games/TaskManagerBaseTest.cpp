// The behaviour every task manager shares: reading a reply, the random draws, the ring of recent tasks,
// starting a run, judging an answer, and never hanging.

#include "TaskFixtures.h"

#include "games/RepeatRing.h"
#include "platform/Random.h"
#include "renderer/GlyphCode.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

using namespace taskfixtures;

namespace {

// NaN compares unequal to everything, itself included, so the tests below check an expected NaN
// with std::isnan and use EXPECT_EQ only for real numbers.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

TEST(ConverResultToNumber, ReadsDigitsMinusAndComma) {
    struct Case {
        const char* what;
        std::vector<int> reply;
        double expected;
    };
    // Slot 0 is the status, slots 1 to 6 hold digits, slot 7 is 1 for a minus and slot 8 counts
    // the digits before the comma. With the digits 4 and 2, a count of 1 gives 4.2 and 0 gives
    // 0.42, while 2 or 5 leaves 42 because no digit follows the comma. A -1 among the digits is
    // skipped. A list of seven entries still reads as a positive whole number, but one without all
    // six digit slots gives NaN.
    const Case cases[] = {
        {"4 2", {-1, 4, 2, -1, -1, -1, -1, -1, -1}, 42},
        {"minus 4 2", {-1, 4, 2, -1, -1, -1, -1, 1, -1}, -42},
        {"4,2", {-1, 4, 2, -1, -1, -1, -1, -1, 1}, 4.2},
        {"comma after both digits", {-1, 4, 2, -1, -1, -1, -1, -1, 2}, 42},
        {",42", {-1, 4, 2, -1, -1, -1, -1, -1, 0}, 0.42},
        {"minus ,42", {-1, 4, 2, -1, -1, -1, -1, 1, 0}, -0.42},
        {"no digit", {-1, -1, -1, -1, -1, -1, -1, -1, -1}, 0},
        {"slot 2 empty between 5 and 3", {-1, 5, -1, 3, -1, -1, -1, -1, -1}, 53},
        {"3,75", {-1, 3, 7, 5, -1, -1, -1, -1, 1}, 3.75},
        {"3,750", {-1, 3, 7, 5, 0, -1, -1, -1, 1}, 3.75},
        {"six digits after the comma", {-1, 1, 2, 3, 4, 5, 6, -1, 0}, 0.123456},
        {"comma index past the symbols", {-1, 1, 2, -1, -1, -1, -1, -1, 5}, 12},
        {"six digits", {-1, 9, 8, 7, 6, 5, 4, -1, -1}, 987654},
        {"no minus or comma slot", {-1, 7, 1, -1, -1, -1, -1}, 71},
        {"empty list", {}, NaN},
        {"digit slots missing", {-1, 4, 2}, NaN},
    };
    TaskBench<FirstGradeManager> bench;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const double value = bench.manager.converResultToNumber(c.reply);
        // EXPECT_EQ would fail for two NaNs. The other results are compared exactly, so 4.2 has to
        // come out as the same double as the literal, without an accumulated rounding error.
        if (std::isnan(c.expected))
            EXPECT_TRUE(std::isnan(value)) << value;
        else
            EXPECT_EQ(value, c.expected);
    }
}

TEST(TaskManagerHelpers, IntTruncatesTowardZeroAndWrapsTo32Bits) {
    struct Case {
        double value;
        int expected;
    };
    // Whole parts beyond 32 bits keep their low 32 bits: 2147483648 is 2^31 and becomes the
    // smallest int, and 4294967297.5 is cut to 2^32 + 1 and becomes 1. NaN and the infinities give
    // 0. The smallest int is written as a subtraction because 2147483648 does not fit an int
    // literal.
    const Case cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {NaN, 0},
        {std::numeric_limits<double>::infinity(), 0},
        {-std::numeric_limits<double>::infinity(), 0},
        {2147483648.0, -2147483647 - 1},
        {4294967297.5, 1},
        {-4294967297.0, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TaskManagerBase::toInt(c.value), c.expected) << c.value;
}

TEST(TaskManagerHelpers, SixPlaceRoundingReadsBackTheFixedPointText) {
    struct Case {
        double value;
        double expected;
    };
    // The sum 0.1 + 0.2 is slightly above 0.3 as a double, so equality with the literal holds only
    // after rounding. 0.0078125 is 2^-7 and has an exact binary form, which makes its seventh
    // decimal a true tie: rounding to even would give 0.007812.
    const Case cases[] = {
        {0.1 + 0.2, 0.3},
        {1.0 / 3, 0.333333},
        {2.0 / 3, 0.666667},
        {-2.0 / 3, -0.666667},
        {0.0000004, 0},
        // Exact ties go away from zero, as fixed-point formatting rounds them, not to the even digit.
        {0.0078125, 0.007813},
        {-0.0078125, -0.007813},
        {0.0234375, 0.023438},
        {123456.0000001, 123456},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TaskManagerBase::roundToSixPlaces(c.value), c.expected) << c.value;
    EXPECT_TRUE(std::isnan(TaskManagerBase::roundToSixPlaces(NaN)));
}

TEST(TaskManagerHelpers, GetRandomIntTruncatesItsScaledDraw) {
    TaskBench<FirstGradeManager> bench;
    // One value is used per call, and the results fit from + draw * (to - from + 1), cut to an
    // int. For 2 to 10, the draw 0.5 gives 2 + 4.5 = 6.5, so 6, and the largest draw below 1 stays
    // just under 11, so 10. For -3 to 3, the draw 0.1 gives -3 + 0.7 = -2.3.
    bench.random.script({0.0, 0.9999999999999999, 0.5, 0.1});
    EXPECT_EQ(bench.manager.getRandomInt(2, 10), 2);
    EXPECT_EQ(bench.manager.getRandomInt(2, 10), 10);
    EXPECT_EQ(bench.manager.getRandomInt(2, 10), 6);
    EXPECT_EQ(bench.manager.getRandomInt(-3, 3), -2); // int(-2.3): toward zero, not down
}

TEST(RepeatRing, KeepsTheLastThreeKeysOverwritingTheOldest) {
    RepeatRing ring(3);
    const TaskKey a{1, 2}, b{2, 3}, c{3, 4}, d{4, 5}, e{5, 6}, f{6, 7}, g{7, 8};
    EXPECT_FALSE(ring.wasTaskAlreadyUsed(a));
    // Three keys fill the ring without overwriting, so the first one must still be found
    // afterwards.
    for (const auto& key : {a, b, c})
        ring.updateDontRepeatList(key);
    EXPECT_TRUE(ring.wasTaskAlreadyUsed(a));
    ring.updateDontRepeatList(d);
    EXPECT_FALSE(ring.wasTaskAlreadyUsed(a)) << "the fourth key replaces the first";
    EXPECT_TRUE(ring.wasTaskAlreadyUsed(b));
    // The fourth key went into slot 0, so e and f take slots 1 and 2, and g returns to slot 0. The
    // stored order is therefore g, e, f and not the order of arrival.
    for (const auto& key : {e, f, g})
        ring.updateDontRepeatList(key);
    EXPECT_EQ(ring.keys(), (std::vector<TaskKey>{g, e, f})) << "the pointer wraps";

    // Refilling after a reset appends from the start; the first overwrite then hits the oldest again.
    ring.resetDontRepeatArray();
    // The reset must also move the write position back. After g it stood at slot 1, and from there
    // d would later replace b instead of a.
    EXPECT_FALSE(ring.wasTaskAlreadyUsed(g));
    for (const auto& key : {a, b, c, d})
        ring.updateDontRepeatList(key);
    EXPECT_EQ(ring.keys(), (std::vector<TaskKey>{d, b, c}));
}

TEST(RepeatRing, MatchesKeysOfEqualLengthAndValueOnly) {
    RepeatRing ring(3);
    // The three keys just fill the ring, so none is pushed out before the lookups. A shorter key
    // is not padded with zeros, and an empty key is a valid key that matches another empty one.
    ring.updateDontRepeatList({1, 2});
    ring.updateDontRepeatList({NaN});
    ring.updateDontRepeatList({});
    EXPECT_FALSE(ring.wasTaskAlreadyUsed({1, 2, 0}));
    EXPECT_FALSE(ring.wasTaskAlreadyUsed({1}));
    EXPECT_FALSE(ring.wasTaskAlreadyUsed({NaN})) << "NaN equals nothing";
    EXPECT_TRUE(ring.wasTaskAlreadyUsed({}));
    EXPECT_TRUE(ring.wasTaskAlreadyUsed({1, 2}));
}

// Mode 18 draws the minuend from 2 to 10, then the subtrahend from 1 to one below it.
std::vector<double> subtractionUpTo10(int minuend, int subtrahend) {
    // The values stand in the order the manager draws them. For 5 - 2 they are (5 - 2 + 0.5) / 9 =
    // 0.389 and (2 - 1 + 0.5) / 4 = 0.375. The minuend must be at least 2, since the second
    // interval ends one below it.
    return {drawFor(minuend, 2, 10), drawFor(subtrahend, 1, minuend - 1)};
}

// TestRandom::script() replaces what is left instead of appending, so the draws of a task that is
// rejected and redrawn within one call have to be joined into one script beforehand.
std::vector<double> concat(std::initializer_list<std::vector<double>> parts) {
    std::vector<double> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

void expectTask(const FirstGradeManager& m, double operand1, double operand2, double result) {
    EXPECT_EQ(m.mNumOperand1, operand1);
    EXPECT_EQ(m.mNumOperand2, operand2);
    EXPECT_EQ(m.mNumResult, result);
}

TEST(TaskManagerRing, RedrawsOnlyTasksAmongTheLastThree) {
    TaskBench<FirstGradeManager> bench;
    auto& m = bench.manager;
    // A, B, C, D, then A again: A left the ring with D, so it is taken at the first draw.
    bench.random.script(subtractionUpTo10(5, 2));
    // Starting a run already asks the host for the first task, so its draws must be scripted
    // before this call.
    bench.start(18, 0);
    for (const auto& [x, b] : {std::pair{6, 1}, {7, 3}, {8, 4}, {5, 2}}) {
        // Each task gets exactly two values. If one were wrongly taken for a repeat, the redraw
        // would find the script empty and throw. The last pair, 5 - 2, passes only because 8 - 4
        // has overwritten its key.
        bench.random.script(subtractionUpTo10(x, b));
        bench.host.setNextTask();
        expectTask(m, x, b, x - b);
    }
    // Now the ring holds D, A, C: C is drawn again and replaced by the next draw, sign included.
    const auto signsBefore = bench.renderer().signs.size();
    bench.random.script(concat({subtractionUpTo10(7, 3), subtractionUpTo10(9, 8)}));
    bench.host.setNextTask();
    expectTask(m, 9, 8, 1);
    // The sign is set once for each attempt, so the rejected 7 - 3 and the accepted 9 - 8 add two
    // entries.
    EXPECT_EQ(bench.renderer().signs.size(), signsBefore + 2);

    // After a reset the task drawn just before is welcome.
    m.resetDontRepeatArray();
    // Two values are enough only if the reset emptied the ring; otherwise 9 - 8 would be rejected
    // and a third value requested.
    bench.random.script(subtractionUpTo10(9, 8));
    bench.host.setNextTask();
    expectTask(m, 9, 8, 1);
}

TEST(TaskManagerRing, TheSameNumbersWithAnotherOpenElementAreARepeat) {
    TaskBench<FirstGradeManager> bench;
    auto& m = bench.manager;
    // Mode 19 (minuend up to 18) with the task type drawn per task: 12 - 5 = 7 with the first number open...
    bench.random.script({drawFor(12, 2, 18), drawFor(5, 1, 11), 0.0});
    // In this mode with an unfixed type, each attempt takes three draws: minuend, subtrahend and
    // open element. The third draw of 0.0 opens the left number.
    bench.start(19, TaskManagerBase::TASK_TYPE_ALL);
    EXPECT_EQ(m.mTaskType, TaskManagerBase::TASK_TYPE_LEFT_OPERAND);
    // ...then with the result open: redrawn, type and all.
    bench.random.script(
        {drawFor(12, 2, 18), drawFor(5, 1, 11), 0.9, drawFor(10, 2, 18), drawFor(3, 1, 9), 0.5});
    // The key holds the numbers and the mode but not the open element. The first three values
    // therefore make a repeat, and the next three replace everything: 10 - 3 = 7 with 0.5 opening
    // the right number.
    bench.host.setNextTask();
    expectTask(m, 10, 3, 7);
    EXPECT_EQ(m.mTaskType, TaskManagerBase::TASK_TYPE_RIGHT_OPERAND);
}

TEST(TaskManagerStart, SetsTheRunUpBeforeAskingForTheFirstTask) {
    TaskBench<FirstGradeManager> bench;
    auto& m = bench.manager;
    bench.random.seed(3);
    bench.start(18, 0);
    // These extra tasks fill the ring, so that finding it empty inside the hook proves that the
    // start cleared it.
    for (int i = 0; i < 3; ++i)
        bench.host.setNextTask();
    ASSERT_EQ(m.mRepeatRing.keys().size(), 3u);

    // Level, range, mode and type all differ from the first run, so a value left over from it
    // would show in the hook.
    bench.host.mCurrentGameLevel = 7;
    bench.progress.range = 1;
    const int callsBefore = bench.host.setNextTaskCalls;
    const auto signsBefore = bench.renderer().signs.size();
    bool asked = false;
    // The hook runs before the manager draws, so it sees the state that step2Start() has prepared.
    // At that point the task type is still the configured 3; the draw then replaces it with a type
    // from 0 to 2. The flag shows that these checks ran at all.
    bench.host.onSetNextTask = [&] {
        asked = true;
        EXPECT_EQ(m.mConfigTaskMode, 22);
        EXPECT_EQ(m.mTaskMode, 22);
        EXPECT_EQ(m.mConfigTaskType, 3);
        EXPECT_EQ(m.mTaskType, 3);
        EXPECT_EQ(m.mTaskRange, 1);
        EXPECT_EQ(m.mGameLevel, 7u);
        EXPECT_TRUE(m.mRepeatRing.keys().empty());
    };
    m.step2Start(22, 3);
    ASSERT_TRUE(asked);
    EXPECT_EQ(bench.host.setNextTaskCalls, callsBefore + 1);

    // On return a whole task of the new run stands, with its sign.
    ASSERT_EQ(bench.renderer().signs.size(), signsBefore + 1);
    // The ring was empty, so the first attempt could not be a repeat and only one sign was added.
    EXPECT_EQ(bench.renderer().signs.back(), GlyphCode::MINUS);
    EXPECT_EQ(m.mNumOperand1 - m.mNumOperand2, m.mNumResult);
    EXPECT_GE(m.mNumOperand1, 20); // range 1: from 20 to 100
    EXPECT_LE(m.mNumOperand2, 20);
    EXPECT_GE(m.mTaskType, 0);
    EXPECT_LE(m.mTaskType, 2);
    // One key is stored, made of the three numbers and then the mode. The open element is not part
    // of it.
    EXPECT_EQ(m.mRepeatRing.keys(),
              (std::vector<TaskKey>{{m.mNumOperand1, m.mNumOperand2, m.mNumResult, 22}}));
}

TEST(TaskManagerAnswer, JudgesTheElementTheTaskTypeOpens) {
    TaskBench<FirstGradeManager> bench;
    auto& m = bench.manager;
    bench.random.script({drawFor(15, 2, 18), drawFor(7, 1, 14)});
    bench.start(19, TaskManagerBase::TASK_TYPE_RIGHT_OPERAND);
    expectTask(m, 15, 7, 8);

    struct Case {
        int taskType;
        std::vector<int> reply;
        bool right;
    };
    // The task is 15 - 7 = 8: type 0 asks for 8, type 1 for 7 and type 2 for 15. Types 3 and -1
    // open no element, so even a number from the task is wrong. The empty reply reads as NaN,
    // which equals nothing.
    const Case cases[] = {
        {1, replyFor(7), true},  {1, replyFor(8), false},   {1, replyFor(-7), false}, {2, replyFor(15), true},
        {2, replyFor(7), false}, {0, replyFor(8), true},    {0, replyFor(15), false}, {3, replyFor(8), false},
        {3, replyFor(7), false}, {-1, replyFor(15), false}, {0, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("task type " + std::to_string(c.taskType));
        // Setting the type directly lets a single task serve all cases, without drawing again.
        m.mTaskType = c.taskType;
        EXPECT_EQ(m.step4ProcessAnswer(c.reply), c.right);
        const auto& shown = bench.renderer().answers.back();
        EXPECT_EQ(shown.result, c.reply);
        EXPECT_EQ(shown.showInRed, !c.right);
        EXPECT_EQ(shown.showInGreen, c.right);
    }
    EXPECT_EQ(bench.renderer().answers.size(), std::size(cases));
}

TEST(TaskContext, TheProgramsRandomSourceDrivesTheManagersByDefault) {
    FakeHost host;
    FakeProgress progress;
    RecordingRendererFactory factory;
    // The context gets no random function here, so the manager falls back on platform::Random.
    // Without a bench, the host has to be given the manager and its renderer by hand before the
    // start, because setNextTask() uses both pointers.
    FirstGradeManager manager(TaskContext{host, progress, factory});
    host.mTaskManager = &manager;
    host.mTaskRenderer = manager.mNativeTaskRenderer.get();
    EXPECT_EQ(factory.made, 1);

    // A draw of 0.0 gives the lowest value of each interval: 10 from 10 to 99 and 1 from 1 to 9,
    // so the task is 10 - 1 = 9. Nothing remaining and no overrun together mean that exactly two
    // values were taken.
    platform::Random::script({0.0, 0.0});
    manager.step2Start(24, 0);
    EXPECT_EQ(platform::Random::scriptRemaining(), 0u);
    EXPECT_EQ(platform::Random::scriptOverruns(), 0u);
    // The script belongs to the whole program, not to this test, so it must not be left in place
    // for later ones.
    platform::Random::clearScript();
    expectTask(manager, 10, 1, 9);
}

// Starts a served mode, then one its manager has no rule for: nothing is drawn (the empty script would
// throw), no sign is set, the task stays.
template <class Manager> void expectUnservedModeKeepsTheTask(int servedMode, int unservedMode) {
    SCOPED_TRACE("mode " + std::to_string(unservedMode));
    TaskBench<Manager> bench;
    bench.random.seed(5);
    bench.start(servedMode, 0);
    const auto task = taskFields(bench.manager);
    const auto signs = bench.renderer().signs.size();

    // An empty script also satisfies the bench's destructor, which complains only about values
    // left over.
    bench.random.script({});
    bench.start(unservedMode, 1);
    bench.host.setNextTask();
    EXPECT_EQ(taskFields(bench.manager), task);
    EXPECT_EQ(bench.renderer().signs.size(), signs);
    // The start clears the ring, and without a new task no key is stored. The three host calls are
    // the two starts and the explicit request.
    EXPECT_TRUE(bench.manager.mRepeatRing.keys().empty());
    EXPECT_EQ(bench.host.setNextTaskCalls, 3);
}

TEST(TaskManagerModes, AModeWithoutARuleLeavesThePreviousTask) {
    // Some of the unserved modes have rules in sibling managers, such as 17 and 23 here, so a
    // manager must not act on a mode merely because it exists elsewhere.
    expectUnservedModeKeepsTheTask<FirstGradeManager>(18, 17);
    expectUnservedModeKeepsTheTask<FirstGradeManager>(18, 23);
    expectUnservedModeKeepsTheTask<FirstGradeManager>(18, 0);
    expectUnservedModeKeepsTheTask<FirstGradeManager>(18, -5);
    expectUnservedModeKeepsTheTask<FirstGradeRelationManager>(23, 18);
    expectUnservedModeKeepsTheTask<FirstGradeThreeOperandsManager>(17, 28);
    expectUnservedModeKeepsTheTask<KindergartenManager>(7, 11);
    expectUnservedModeKeepsTheTask<SecondGradeManager>(35, 28);
    expectUnservedModeKeepsTheTask<SecondGradeManager>(35, 120);
    expectUnservedModeKeepsTheTask<SecondGradeThreeOperandsManager>(28, 26);
}

// With a random source stuck on one value, the second task can only repeat the first: the call gives up after
// its budget of draws, keeps the repeat, stores its key and says so on one line.
template <class Manager>
void expectConstantSourceReturns(int mode, int range, double value, const char* name) {
    SCOPED_TRACE(name);
    TaskBench<Manager> bench;
    bench.random.constant(value);
    // The capture covers both tasks. The first finds an empty ring and has to stay silent, so the
    // single line can only come from the second.
    testing::internal::CaptureStderr();
    bench.start(mode, TaskManagerBase::TASK_TYPE_ALL, range);
    bench.host.setNextTask();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(name), std::string::npos) << said;
    const auto& keys = bench.manager.mRepeatRing.keys();
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0], keys[1]);
    // The bound allows six draws per attempt, with two attempts beyond the budget to cover the
    // first task.
    EXPECT_LE(bench.random.taken(), 6u * (TaskManagerBase::MAX_DRAW_ATTEMPTS + 2));
}

TEST(TaskManagerModes, AConstantRandomSourceCannotHangACall) {
    expectConstantSourceReturns<FirstGradeManager>(18, 0, 0.5, "FirstGradeManager");
    expectConstantSourceReturns<FirstGradeRelationManager>(23, 0, 0.0, "FirstGradeRelationManager");
    expectConstantSourceReturns<FirstGradeThreeOperandsManager>(17, 0, 0.5, "FirstGradeThreeOperandsManager");
    expectConstantSourceReturns<KindergartenManager>(9, 0, 0.99, "KindergartenManager");
    expectConstantSourceReturns<SecondGradeManager>(40, 0, 0.3, "SecondGradeManager");
    expectConstantSourceReturns<SecondGradeThreeOperandsManager>(33, 7, 0.5,
                                                                 "SecondGradeThreeOperandsManager");
    expectConstantSourceReturns<SimleMathTaskManager>(SimleMathTaskManager::MINUS_MODE, 0, 0.5,
                                                      "SimleMathTaskManager");
}

TEST(TaskManagerModes, AnUnknownRangeIndexDrawsTheLastRangesTasks) {
    // Index 7 is no range button: the rules take their "any other range" branch.
    TaskBench<FirstGradeManager> bench;
    // The lower bound of 20 tells the branches apart: with range 0 this mode also draws a minuend
    // of 10. The start makes the first task, and the loop then checks 200 further ones.
    bench.random.seed(11);
    bench.start(22, 0, 7);
    for (int i = 0; i < 200; ++i) {
        bench.host.setNextTask();
        const auto& m = bench.manager;
        EXPECT_GE(m.mNumOperand1, 20);
        EXPECT_LE(m.mNumOperand1, 100);
        EXPECT_LE(m.mNumOperand2, 20);
    }
}

} // namespace
