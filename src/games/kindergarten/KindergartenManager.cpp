#include "games/kindergarten/KindergartenManager.h"

#include "renderer/GlyphCode.h"

#include <limits>

KindergartenManager::KindergartenManager(const TaskContext& context)
    : TaskManagerBase(context, "KindergartenManager"), mNumOperand1(std::numeric_limits<double>::quiet_NaN()),
      mNumOperand2(mNumOperand1), mNumResult(mNumOperand1) {
    setRenderer(context.renderers.makeRenderer(*this));
}

void KindergartenManager::step3GenerateTask() {
    drawUntilNew([this](TaskKey& key) { return drawRound(key); });
}

bool KindergartenManager::step4ProcessAnswer(const std::vector<int>& result) {
    return checkPlainAnswer(result, mNumOperand1, mNumOperand2, mNumResult);
}

bool KindergartenManager::drawRound(TaskKey& key) {
    // 7, 8: addition up to 5 and 10; 9, 10: subtraction up to 5 and 10. The total comes first.
    const int mode = mConfigTaskMode;
    if (mode < 7 || mode > 10)
        return false;
    const bool addition = mode <= 8;
    mNativeTaskRenderer->step3SetOperatorSign(addition ? GlyphCode::PLUS : GlyphCode::MINUS);
    const int total = getRandomInt(2, mode == 7 || mode == 9 ? 5 : 10);
    const int part = getRandomInt(1, total - 1);
    mNumOperand1 = addition ? part : total;
    mNumOperand2 = addition ? total - part : part;
    mNumResult = addition ? total : total - part;
    drawTaskTypeWhenAll();
    key = {mNumOperand1, mNumOperand2, mNumResult, static_cast<double>(mTaskMode)};
    return true;
}
