/*
 * Makes tasks in which a reducible fraction is to be written in lowest terms, and judges the typed
 * numerator and denominator. A round keeps two fractions: the right one is the expected answer,
 * the left one has the same value, expanded by a factor of at least 2. The renderer stores the
 * typed parts and their entered flags in the fields here; judging reads them, colours the parts
 * and then has the renderer lay the row out again.
 */
#include "games/thirdGrade/ThirdGradeSimpleFractionsManager.h"

#include "renderer/Operand.h"
#include "utils/GameEngine.h"

ThirdGradeSimpleFractionsManager::ThirdGradeSimpleFractionsManager(const TaskContext& context)
    : FractionTaskManagerBase(context, "ThirdGradeSimpleFractionsManager", 3) {
    setFractionRenderer(context.renderers.makeRenderer(*this));
}

void ThirdGradeSimpleFractionsManager::step3GenerateTask() {
    drawUntilNew([this](TaskKey& key) { return drawRound(key); });
    // The flags, not the values, say whether a part has been typed, so clearing them is enough to
    // drop the previous task's answer.
    mCurrentAnswerTopEntered = false;
    mCurrentAnswerBottomEntered = false;
}

bool ThirdGradeSimpleFractionsManager::step4ProcessAnswer(const std::vector<int>&) {
    const IFractionTaskRenderer& r = fractionRenderer();
    bool ok = false;
    if (mCurrentAnswerTopEntered && mCurrentAnswerBottomEntered) {
        ok = mRightFraction.compareExact(mCurrentAnswerTop, mCurrentAnswerBottom, 0);
        part(r.mRFracTopOperand.get(), "numerator").setFloatValue(mCurrentAnswerTop, !ok, ok, false, false);
        part(r.mRFracBottomOperand.get(), "denominator")
            .setFloatValue(mCurrentAnswerBottom, !ok, ok, false, false);
    } else {
        // A part left red from an earlier judging no longer stands for a wrong answer.
        if (mCurrentAnswerTopEntered) {
            Operand& top = part(r.mRFracTopOperand.get(), "numerator");
            if (top.mCurrentColor == Operand::COLOR_RED)
                top.setLastValueInNormalColor();
        }
        if (mCurrentAnswerBottomEntered) {
            Operand& bottom = part(r.mRFracBottomOperand.get(), "denominator");
            if (bottom.mCurrentColor == Operand::COLOR_RED)
                bottom.setLastValueInNormalColor();
        }
    }
    mCurrentTaskCompleted = ok;
    mNativeTaskRenderer->step9SetFinalPositionAndShowAnswer();
    return ok;
}

bool ThirdGradeSimpleFractionsManager::drawRound(TaskKey& key) {
    if (mConfigTaskMode != GameEngine::MODE_702_WRITE_FRAC_IN_LOWEST_TERMS &&
        mConfigTaskMode != GameEngine::MODE_813_WRITE_FRAC_LOWEST_TERMS)
        return false;
    const int largest = mTaskRange <= 0 ? 10 : mTaskRange == 1 ? 20 : mTaskRange == 2 ? 50 : 100;
    // The denominator is at most half the range, so that a factor of 2 still fits. With largest
    // 20, d runs from 2 to 10, and a stays below d, so the fraction is between 0 and 1.
    const int d = getRandomInt(2, toInt(largest * 0.5));
    const int a = getRandomInt(1, d - 1);
    mLeftFraction.setFration(a, d, 0);
    mRightFraction.setFration(a, d, 0);
    mLeftFraction.reduceFractionAsInteger();
    mRightFraction.reduceFractionAsInteger();
    // At least twice the lowest terms, with the denominator still within the range.
    const int k = getRandomInt(2, toInt(double(largest) / toInt(mLeftFraction.mValueBottom)));
    // For 4/8 with largest 20 the lowest terms are 1/2 and k runs from 2 to 10: k = 3 shows 3/6.
    mLeftFraction.multiplyAsInteger(k);
    key = {mLeftFraction.mValueTop, mLeftFraction.mValueBottom};
    return true;
}
