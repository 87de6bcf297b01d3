/*
 * Draws two fractions with the same denominator, stores them with their sum or difference and
 * judges what was entered. step2Start prepares the left input, step3GenerateTask repeats drawRound
 * until the key is new, and step4ProcessAnswer compares the renderer's answer fields with the
 * stored result.
 */
#include "games/thirdGrade/ThirdGradeFractionsManager.h"

#include "renderer/GlyphCode.h"
#include "utils/GameEngine.h"

ThirdGradeFractionsManager::ThirdGradeFractionsManager(const TaskContext& context)
    : FractionTaskManagerBase(context, "ThirdGradeFractionsManager", 4) {
    setFractionRenderer(context.renderers.makeRenderer(*this));
}

void ThirdGradeFractionsManager::step2Start(int taskMode, int taskType) {
    // Set before the first task is asked for; the subtraction results are always below 1.
    fractionRenderer().mWithLeftInput = taskMode != GameEngine::MODE_702_SUBTRACT_FRAC_WITH_LIKE_DENOMINATOR;
    FractionTaskManagerBase::step2Start(taskMode, taskType);
}

void ThirdGradeFractionsManager::step3GenerateTask() {
    drawUntilNew([this](TaskKey& key) { return drawRound(key); });
    clearAnswerFlags();
}

// The vector goes unused, since the entered parts are read straight from the renderer's operands.
bool ThirdGradeFractionsManager::step4ProcessAnswer(const std::vector<int>&) {
    const IFractionTaskRenderer& r = fractionRenderer();
    return judgeFractionAnswer(mResultFraction, r.mResFracLeftOperand.get(), r.mResFracTopOperand.get(),
                               r.mResFracBottomOperand.get());
}

bool ThirdGradeFractionsManager::drawRound(TaskKey& key) {
    const int largest = mTaskRange <= 0 ? 10 : mTaskRange == 1 ? 20 : mTaskRange == 2 ? 50 : 100;
    if (mConfigTaskMode == GameEngine::MODE_702_SUBTRACT_FRAC_WITH_LIKE_DENOMINATOR) {
        mNativeTaskRenderer->step3SetOperatorSign(GlyphCode::MINUS);
        // A denominator of at least 3 leaves room for a numerator of 2 or more, and that in turn
        // leaves at least 1 to take away. For d = 8, a = 5 and b = 2 the result is 3/8, never
        // zero.
        const int d = getRandomInt(3, largest);
        const int a = getRandomInt(2, d - 1);
        mLOperandFraction.setFration(a, d, 0);
        const int b = getRandomInt(1, a - 1);
        mROperandFraction.setFration(b, d, 0);
        mResultFraction = Fraction::subtract(mLOperandFraction, mROperandFraction, false);
    } else if (mConfigTaskMode == GameEngine::MODE_702_ADD_FRAC_WITH_LIKE_DENOMINATOR) {
        mNativeTaskRenderer->step3SetOperatorSign(GlyphCode::PLUS);
        // Only range 3 can reach a sum of 1 or more, as in 3/4 + 2/4, so only there is the left
        // part offered. This replaces the value set in step2Start.
        fractionRenderer().mWithLeftInput = mTaskRange == 3;
        if (mTaskRange == 3) {
            const int d = getRandomInt(2, 100);
            const int a = getRandomInt(1, d - 1);
            mLOperandFraction.setFration(a, d, 0);
            const int b = getRandomInt(1, d - 1);
            mROperandFraction.setFration(b, d, 0);
        } else {
            // The sum stays below 1.
            const int d = getRandomInt(3, largest);
            // Keeping a at d - 2 or less leaves at least 1 for b. With d = 10 and a = 6, b is at
            // most 3 and the sum at most 9/10.
            const int a = getRandomInt(1, d - 2);
            mLOperandFraction.setFration(a, d, 0);
            const int b = getRandomInt(1, d - a - 1);
            mROperandFraction.setFration(b, d, 0);
        }
        mResultFraction = Fraction::add(mLOperandFraction, mROperandFraction, false);
    } else {
        return false;
    }
    // Only the result counts: 1/8 + 4/8 and 2/8 + 3/8 give the same key.
    key = {mResultFraction.mValueLeft, mResultFraction.mValueTop, mResultFraction.mValueBottom};
    return true;
}
