/*
 * Draws grade 4 multiplication tasks, with the mode choosing the size of the factors and the range
 * mostly their upper bound. A case sets the sign, draws both factors and stores them with their
 * product; the code after the switch settles the task type and builds the key from what was
 * stored. An unknown mode returns false before any of this.
 */
#include "games/fourthGrade/FourthGradeManager.h"

#include "renderer/GlyphCode.h"
#include "utils/GameEngine.h"

FourthGradeManager::FourthGradeManager(const TaskContext& context)
    : TwoOperandsManagerBase(context, "FourthGradeManager") {
    setRenderer(context.renderers.makeRenderer(*this));
}

int FourthGradeManager::withEndingZeros(int factor) {
    // The draw is taken for every factor, also where 10, 11 and 12 leave it no say.
    const double u = random();
    // 7 becomes 70 or 700, while 11 can only become 110.
    return factor >= 10 || u < 0.5 ? 10 * factor : 100 * factor;
}

bool FourthGradeManager::drawRound(TaskKey& key) {
    using E = GameEngine;
    switch (mConfigTaskMode) {
    case E::MODE_719_MUL_FACTS_TO_10:
    case E::MODE_719_MUL_FACTS_TO_12: {
        mNativeTaskRenderer->step3SetOperatorSign(GlyphCode::MULTIPLY);
        // The facts depend on the mode alone; mTaskRange has no say here.
        const int most = mConfigTaskMode == E::MODE_719_MUL_FACTS_TO_10 ? 10 : 12;
        const int a = getRandomInt(1, most);
        const int b = getRandomInt(1, most);
        setTask(a, b, a * b);
        break;
    }
    case E::MODE_719_MUL_1DIGIT_BY_2DIGIT:
    case E::MODE_719_MUL_1DIGIT_BY_3DIGIT:
    case E::MODE_719_MUL_1DIGIT_BY_4DIGIT: {
        mNativeTaskRenderer->step3SetOperatorSign(GlyphCode::MULTIPLY);
        const int a = getRandomInt(1, 9);
        int b;
        if (mConfigTaskMode == E::MODE_719_MUL_1DIGIT_BY_2DIGIT)
            b = getRandomInt(10, byRange(30, 50, 70, 99));
        else if (mConfigTaskMode == E::MODE_719_MUL_1DIGIT_BY_3DIGIT)
            // The widest range starts at 10, so it can give a two-digit factor too.
            b = getRandomInt(mTaskRange >= 3 ? 10 : 100, byRange(300, 500, 700, 999));
        else
            b = getRandomInt(1000, byRange(3000, 5000, 7000, 9999));
        // The short factor can stand on either side: 6 and 42 give 6 x 42 or 42 x 6.
        setEitherOrder(a, b, a * b);
        break;
    }
    case E::MODE_719_MUL_2DIGIT_BY_2DIGIT: {
        mNativeTaskRenderer->step3SetOperatorSign(GlyphCode::MULTIPLY);
        const int most = byRange(30, 50, 70, 99);
        const int a = getRandomInt(10, most);
        const int b = getRandomInt(10, most);
        setEitherOrder(a, b, a * b);
        break;
    }
    case E::MODE_719_MUL_ENDING_ZEROES: {
        mNativeTaskRenderer->step3SetOperatorSign(GlyphCode::MULTIPLY);
        const int a = getRandomInt(1, 12);
        const int b = getRandomInt(1, 12);
        // Both calls take a random draw. As separate statements they run in a fixed order, which
        // C++ doesn't promise for the arguments of one call.
        const int m = withEndingZeros(a);
        const int n = withEndingZeros(b);
        setTask(m, n, m * n);
        break;
    }
    default:
        return false;
    }
    drawTaskTypeWhenAll();
    // Built after the switch, so it holds the factors in the order they are shown; swapped factors
    // make another key.
    key = {mNumOperand1, mNumOperand2, mNumResult, static_cast<double>(mTaskMode)};
    return true;
}
