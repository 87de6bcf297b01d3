/*
 * Holds the numbers of a two-operand task and links the redraw loop to the drawRound of the
 * derived manager. A round stores its numbers through setTask or setEitherOrder, and
 * step4ProcessAnswer later checks the reply against those same fields, so a task has to be
 * generated before an answer is processed.
 */
#include "games/TwoOperandsManagerBase.h"

#include <limits>

// The three numbers start as NaN, which equals nothing, not even itself, so no task exists before
// the first round.
TwoOperandsManagerBase::TwoOperandsManagerBase(const TaskContext& context, const char* className)
    : TaskManagerBase(context, className), mNumOperand1(std::numeric_limits<double>::quiet_NaN()),
      mNumOperand2(mNumOperand1), mNumResult(mNumOperand1) {}

void TwoOperandsManagerBase::step3GenerateTask() {
    drawUntilNew([this](TaskKey& key) { return drawRound(key); });
}

bool TwoOperandsManagerBase::step4ProcessAnswer(const std::vector<int>& result) {
    return checkPlainAnswer(result, mNumOperand1, mNumOperand2, mNumResult);
}

void TwoOperandsManagerBase::setTask(double operand1, double operand2, double result) {
    mNumOperand1 = operand1;
    mNumOperand2 = operand2;
    mNumResult = result;
}

void TwoOperandsManagerBase::setEitherOrder(double x, double y, double result) {
    if (random() > 0.5)
        setTask(x, y, result);
    else
        setTask(y, x, result);
}

int TwoOperandsManagerBase::byRange(int r0, int r1, int r2, int other) const {
    return mTaskRange == 0 ? r0 : mTaskRange == 1 ? r1 : mTaskRange == 2 ? r2 : other;
}
