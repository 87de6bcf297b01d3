/*
 * Handles what a round of practice needs whatever the kind of task: starting a run, drawing until
 * the task is no recent repeat, reading a recognised reply as a number and colouring it by the
 * verdict. step2Start stores the run's settings and asks the game screen for the first task; draws
 * then go through drawUntilNew and verdicts through showJudgedAnswer, which needs the renderer set
 * beforehand. The draw budget is shared between drawUntilNew and the rejection loops inside a
 * round.
 */
#include "games/TaskManagerBase.h"
#include "platform/Trace.h"
#include "utils/FixedRounding.h"
#include "workers/RecognitionMessages.h"
#include "workers/ToInt.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <limits>
#include <stdexcept>
#include <string>

// The context's references are kept and its random function is copied. className is kept as a bare
// pointer, so its text must outlive the manager, as a string literal does.
TaskManagerBase::TaskManagerBase(const TaskContext& context, const char* className, std::size_t repeatDepth)
    : mRepeatRing(repeatDepth), mGameEngine(context.progress), mGameView(context.host),
      mRandom(context.random), mClassName(className) {}

void TaskManagerBase::setRenderer(std::unique_ptr<ITaskRenderer> renderer) {
    if (!renderer)
        throw std::invalid_argument(std::string(mClassName) + ": the renderer factory made no renderer");
    mNativeTaskRenderer = std::move(renderer);
}

void TaskManagerBase::step2Start(int taskMode, int taskType) {
    // Everything is set before the game screen asks for the first task: that call comes straight back here.
    mConfigTaskMode = mTaskMode = taskMode;
    // The configured type stays as given, so TASK_TYPE_ALL is still known at later tasks;
    // mTaskType is the one a draw may overwrite.
    mConfigTaskType = mTaskType = taskType;
    mTaskRange = mGameEngine.getGameTaskRange();
    mGameLevel = mGameView.mCurrentGameLevel;
    mRepeatRing.resetDontRepeatArray();
    mGameView.setNextTask();
}

void TaskManagerBase::resetDontRepeatArray() {
    mRepeatRing.resetDontRepeatArray();
}

double TaskManagerBase::converResultToNumber(const std::vector<int>& result) const {
    // A slot the list lacks reads as NaN, the way an absent list element turns the sum into NaN.
    auto slot = [&](std::size_t i) {
        return i < result.size() ? static_cast<double>(result[i]) : std::numeric_limits<double>::quiet_NaN();
    };
    // Slot 1 is the most significant digit; empty slots are skipped wherever they stand.
    double value = 0;
    double place = 1;
    // Runs from the last slot to the first, and place grows only at a written digit: 4 in slot 1
    // and 7 in slot 3 give 7 + 40 = 47. A missing slot's NaN differs from REPLY_NONE, so it
    // reaches the sum.
    for (std::size_t i = REPLY_LAST_DIGIT; i >= REPLY_FIRST_DIGIT; --i) {
        const double digit = slot(i);
        if (digit != REPLY_NONE) {
            value += place * digit;
            place *= 10;
        }
    }
    const double commaIndex = slot(REPLY_COMMA);
    if (commaIndex != REPLY_NONE) {
        // The comma index counts the digits before the comma: with 1, 2, 5 written and index 1,
        // written is 3, decimals is 2 and 125 becomes 1.25. With no digit behind the comma the
        // value stays whole.
        int written = 1;
        for (std::size_t i = REPLY_FIRST_DIGIT + 1; i <= REPLY_LAST_DIGIT; ++i) {
            if (slot(i) != REPLY_NONE)
                ++written;
        }
        static constexpr double kPowers[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
        const int decimals = toInt(written - commaIndex);
        if (decimals >= 1 && decimals <= 6)
            value /= kPowers[decimals];
    }
    if (slot(REPLY_MINUS) == REPLY_MINUS_FOUND)
        value = -value;
    return roundToSixPlaces(value);
}

int TaskManagerBase::getRandomInt(int from, int to) {
    return toInt(from + (static_cast<double>(to) - from + 1) * random());
}

int TaskManagerBase::toInt(double value) {
    return ::toInt(value);
}

double TaskManagerBase::roundToSixPlaces(double value) {
    return roundToPlaces(value, 6);
}

void TaskManagerBase::drawUntilNew(const DrawRound& drawRound) {
    mDrawAttemptsLeft = MAX_DRAW_ATTEMPTS;
    mDrawCapReported = false;
    TaskKey key;
    while (true) {
        key.clear();
        if (!drawRound(key))
            return;
        // A new task ends the loop without spending budget; only a repeat takes an attempt. Once
        // the budget is gone the repeat itself is kept and stored below.
        if (!mRepeatRing.wasTaskAlreadyUsed(key) || !takeDrawAttempt())
            break;
    }
    mRepeatRing.updateDontRepeatList(key);
}

bool TaskManagerBase::takeDrawAttempt() {
    if (mDrawAttemptsLeft > 0) {
        --mDrawAttemptsLeft;
        return true;
    }
    // The flag limits the warning to one per drawUntilNew call, since rejection loops may ask
    // again after the budget has run out.
    if (!mDrawCapReported) {
        mDrawCapReported = true;
        platform::warn() << mClassName << ": no new task within " << MAX_DRAW_ATTEMPTS << " draws in mode "
                         << mConfigTaskMode << "; the last draw stands\n";
    }
    return false;
}

int TaskManagerBase::drawTaskType() {
    // Clamped only against a source that breaks its promise of [0, 1).
    const int index = std::clamp(toInt(3 * random()), 0, static_cast<int>(mTypesAll.size()) - 1);
    return mTypesAll[static_cast<std::size_t>(index)];
}

bool TaskManagerBase::showJudgedAnswer(const std::vector<int>& result, bool right) {
    mNativeTaskRenderer->step8SetAnswerValue(result, !right, right);
    return right;
}

bool TaskManagerBase::checkPlainAnswer(const std::vector<int>& result, double operand1, double operand2,
                                       double taskResult) {
    // An incomplete reply reads as NaN, which equals no number, so it is judged wrong, as is a
    // reply under an unknown task type.
    const double answer = converResultToNumber(result);
    bool right = false;
    switch (mTaskType) {
    case TASK_TYPE_RESULT:
        right = answer == taskResult;
        break;
    case TASK_TYPE_RIGHT_OPERAND:
        right = answer == operand2;
        break;
    case TASK_TYPE_LEFT_OPERAND:
        right = answer == operand1;
        break;
    default:
        break;
    }
    return showJudgedAnswer(result, right);
}
