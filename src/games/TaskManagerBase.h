#pragma once

#include "games/ITaskManager.h"
#include "games/ITaskRenderer.h"
#include "games/RepeatRing.h"
#include "games/TaskContext.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

// What every task manager shares: the run state, the ring of recent tasks, reading a recognised answer,
// the random draws and the redraw loop of step3GenerateTask.
class TaskManagerBase : public ITaskManager {
  public:
    // Which number the child writes.
    static constexpr int TASK_TYPE_RESULT = 0;
    static constexpr int TASK_TYPE_RIGHT_OPERAND = 1;
    static constexpr int TASK_TYPE_LEFT_OPERAND = 2;
    static constexpr int TASK_TYPE_ALL = 3;

    // Draws one step3GenerateTask call may make, redraws and rejected draws together. Every served mode
    // finds a new task long before; past it the last draw stands, so a mode without enough tasks (or a
    // broken random source) cannot hang the game.
    static constexpr int MAX_DRAW_ATTEMPTS = 10000;

    TaskManagerBase(const TaskManagerBase&) = delete;
    TaskManagerBase& operator=(const TaskManagerBase&) = delete;

    void step2Start(int taskMode, int taskType) override;
    void resetDontRepeatArray() override;

    bool wasTaskAlreadyUsed(const TaskKey& task) const { return mRepeatRing.wasTaskAlreadyUsed(task); }
    void updateDontRepeatList(const TaskKey& task) { mRepeatRing.updateDontRepeatList(task); }
    // The reply's digits as one number, with its minus sign and decimal comma; NaN when a digit slot is
    // missing.
    double converResultToNumber(const std::vector<int>& result) const;
    // An integer from `from` to `to`, each equally likely.
    int getRandomInt(int from, int to);

    // A Number as a 32-bit int (workers/ToInt.h), for the managers and their renderers.
    static int toInt(double value);
    // The number that value.toFixed(6) reads back as: decimals become exact enough to compare with ==.
    static double roundToSixPlaces(double value);

    std::unique_ptr<ITaskRenderer> mNativeTaskRenderer;
    RepeatRing mRepeatRing;
    // Four-operation trainer: whether the last draw met its bounds (false only when the draw budget ran out).
    bool mTaskIsValid = false;
    int mConfigTaskType = 0;
    int mTaskType = 0;
    int mConfigTaskMode = 0;
    int mTaskMode = 0;
    int mTaskRange = 0;
    // The game screen's level when the run started; kept for the record, no draw reads it.
    unsigned mGameLevel = 0;

  protected:
    TaskManagerBase(const TaskContext& context, const char* className, std::size_t repeatDepth = 3);
    ~TaskManagerBase() override = default;

    // Each constructor hands its renderer over once it has asked for it with itself.
    void setRenderer(std::unique_ptr<ITaskRenderer> renderer);

    double random() { return mRandom(); }

    // One drawing round: sets the sign, draws the task and fills key. False when the mode has no rule here.
    using DrawRound = std::function<bool(TaskKey& key)>;
    // Draws until the key is not among the recent ones, then stores it. A mode without a rule leaves the
    // previous task and the ring as they were.
    void drawUntilNew(const DrawRound& drawRound);
    // For the rejection loops inside a round: true while the current call may still draw.
    bool takeDrawAttempt();

    // One of result, second and first number, equally likely.
    int drawTaskType();
    void drawTaskTypeWhenAll() {
        if (mConfigTaskType == TASK_TYPE_ALL)
            mTaskType = drawTaskType();
    }

    // Shows the written answer in green when right, red when wrong, and passes the verdict on.
    bool showJudgedAnswer(const std::vector<int>& result, bool right);
    // The answer is the element mTaskType names: the result, the second or the first number.
    bool checkPlainAnswer(const std::vector<int>& result, double operand1, double operand2,
                          double taskResult);

    static constexpr std::array<int, 3> mTypesAll{TASK_TYPE_LEFT_OPERAND, TASK_TYPE_RIGHT_OPERAND,
                                                  TASK_TYPE_RESULT};

    ITaskProgress& mGameEngine;
    ITaskHost& mGameView;

  private:
    std::function<double()> mRandom;
    const char* mClassName;
    int mDrawAttemptsLeft = 0;
    bool mDrawCapReported = false;
};
