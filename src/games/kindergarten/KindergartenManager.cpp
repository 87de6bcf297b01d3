/*
 * Draws small additions and subtractions from a table that gives each mode its sign and largest
 * total. A round picks a total and one part of it, so both operations come from the same split.
 */
#include "games/kindergarten/KindergartenManager.h"

#include "renderer/GlyphCode.h"
#include "utils/GameEngine.h"

KindergartenManager::KindergartenManager(const TaskContext& context)
    : TwoOperandsManagerBase(context, "KindergartenManager") {
    setRenderer(context.renderers.makeRenderer(*this));
}

namespace {
// Each mode's operation and the largest total; the total comes first in a subtraction.
struct ModeTask {
    int mode;
    int sign;
    int bound;
};
constexpr ModeTask kModeTasks[] = {
    {GameEngine::MODE_604_ADDITION_UP_TO_5, GlyphCode::PLUS, 5},
    {GameEngine::MODE_604_ADDITION_UP_TO_10, GlyphCode::PLUS, 10},
    {GameEngine::MODE_604_SUBTRACTION_UP_TO_5, GlyphCode::MINUS, 5},
    {GameEngine::MODE_604_SUBTRACTION_UP_TO_10, GlyphCode::MINUS, 10},
};
} // namespace

bool KindergartenManager::drawRound(TaskKey& key) {
    const ModeTask* task = nullptr;
    for (const ModeTask& t : kModeTasks) {
        if (t.mode == mConfigTaskMode)
            task = &t;
    }
    // An unlisted mode ends the round before the sign or the numbers are touched.
    if (!task)
        return false;
    const bool addition = task->sign == GlyphCode::PLUS;
    mNativeTaskRenderer->step3SetOperatorSign(task->sign);
    // Starting at 2 leaves at least 1 for both parts, so no number is ever 0. Total 7 and part 3
    // make 3 + 4 = 7 or 7 - 3 = 4.
    const int total = getRandomInt(2, task->bound);
    const int part = getRandomInt(1, total - 1);
    mNumOperand1 = addition ? part : total;
    mNumOperand2 = addition ? total - part : part;
    mNumResult = addition ? total : total - part;
    drawTaskTypeWhenAll();
    key = {mNumOperand1, mNumOperand2, mNumResult, static_cast<double>(mTaskMode)};
    return true;
}
