#include "games/ThreeOperandsManagerBase.h"

#include <limits>

ThreeOperandsManagerBase::ThreeOperandsManagerBase(const TaskContext& context, const char* className)
    : TaskManagerBase(context, className), mNumOperand1(std::numeric_limits<double>::quiet_NaN()),
      mNumOperand2(mNumOperand1), mNumOperand3(mNumOperand1), mNumResult(mNumOperand1) {}

void ThreeOperandsManagerBase::step3GenerateTask() {
    drawUntilNew([this](TaskKey& key) { return drawRound(key); });
}

bool ThreeOperandsManagerBase::step4ProcessAnswer(const std::vector<int>& result) {
    // The result is the only open element, whatever task type the level was started with.
    return showJudgedAnswer(result, converResultToNumber(result) == mNumResult);
}
