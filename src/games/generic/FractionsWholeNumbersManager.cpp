/*
 * Draws a fraction and a whole number, works out their product or quotient as a fraction, and
 * judges the parts the child has written. drawRound also sets up the renderer, giving it the
 * operator sign and the choice of a whole-part input, so it must run before the task is laid out.
 * The renderer reads the operands, the result and mSwapOperatorsOrder from here.
 */
#include "games/generic/FractionsWholeNumbersManager.h"

#include "renderer/GlyphCode.h"
#include "utils/GameEngine.h"

#include <limits>

FractionsWholeNumbersManager::FractionsWholeNumbersManager(const TaskContext& context)
    : FractionTaskManagerBase(context, "FractionsWholeNumbersManager", 4),
      mNumOperand2(std::numeric_limits<double>::quiet_NaN()) {
    setFractionRenderer(context.renderers.makeRenderer(*this));
}

void FractionsWholeNumbersManager::step3GenerateTask() {
    // Only this reset: a redraw never takes a chosen swap back.
    mSwapOperatorsOrder = false;
    drawUntilNew([this](TaskKey& key) { return drawRound(key); });
    clearAnswerFlags();
}

bool FractionsWholeNumbersManager::step4ProcessAnswer(const std::vector<int>&) {
    // The digits passed in are ignored; the renderer's three answer operands are judged instead.
    const IFractionTaskRenderer& r = fractionRenderer();
    return judgeFractionAnswer(mResultFraction, r.mResFracLeftOperand.get(), r.mResFracTopOperand.get(),
                               r.mResFracBottomOperand.get());
}

bool FractionsWholeNumbersManager::drawRound(TaskKey& key) {
    using E = GameEngine;
    const int range = mTaskRange;
    // Largest denominator; a mixed number's whole part stays below it. The grade-6 mixed numbers grow
    // further from range 3.
    const int fractionD = range <= 0 ? 6 : range == 1 ? 10 : 20;
    // Range 2 gives 20 for both limits, while range 3 gives 20 and 50.
    const int mixedD = range >= 3 ? 50 : fractionD;

    enum class Op { Multiply, DivideByWhole, DivideWholeBy } op;
    bool mixed = false;
    bool maySwap = true;
    int largest = fractionD;
    switch (mConfigTaskMode) {
    case E::MODE_759_MULTIPLY_FRAC_BY_1DIGIT_WHOLE_NUM:
        op = Op::Multiply;
        largest = range <= 0 ? 10 : 20;
        break;
    case E::MODE_796_MULT_FRAC_BY_WHOLE_NUM:
        op = Op::Multiply;
        break;
    case E::MODE_796_MULT_MIXED_NUM_BY_WHOLE_NUM:
        op = Op::Multiply;
        mixed = true;
        largest = fractionD;
        break;
    case E::MODE_813_MULT_MIXED_NUM_BY_WHOLE_NUM:
        op = Op::Multiply;
        mixed = true;
        largest = mixedD;
        break;
    case E::MODE_796_DIVIDE_FRAC_BY_WHOLE_NUM:
        op = Op::DivideByWhole;
        // Order matters in a division: 3/4 divided by 2 is not 2 divided by 3/4.
        maySwap = false;
        break;
    case E::MODE_796_DIVIDE_WHOLE_NUM_BY_FRAC:
        op = Op::DivideWholeBy;
        maySwap = false;
        break;
    case E::MODE_813_DIVIDE_MIXED_NUM_BY_WHOLE_NUM:
        op = Op::DivideByWhole;
        mixed = true;
        maySwap = false;
        largest = mixedD;
        break;
    default:
        return false;
    }

    mNativeTaskRenderer->step3SetOperatorSign(op == Op::Multiply ? GlyphCode::MULTIPLY : GlyphCode::DIVIDE);
    // A proper fraction divided by at least 2 stays below 1/2, as 5/6 by 2 gives 5/12, so that
    // answer needs no whole part.
    fractionRenderer().mWithLeftInput = mConfigTaskMode != E::MODE_796_DIVIDE_FRAC_BY_WHOLE_NUM;
    // Here the whole number is the dividend, so it has to stand first.
    if (op == Op::DivideWholeBy)
        mSwapOperatorsOrder = true;
    else if (maySwap && random() > 0.5)
        mSwapOperatorsOrder = true;

    // May be 0 even for mixed numbers; the task then shows a plain fraction.
    const int whole = mixed ? getRandomInt(0, largest - 1) : 0;
    const int d = getRandomInt(2, largest);
    // With d at least 2 this range is not empty, and a is at least 1, so the fraction can serve as
    // a divisor.
    const int a = getRandomInt(1, d - 1);
    mLOperandFraction.setFration(a, d, whole);
    mNumOperand2 = mConfigTaskMode == E::MODE_759_MULTIPLY_FRAC_BY_1DIGIT_WHOLE_NUM
                       ? getRandomInt(2, 9)
                       : getRandomInt(2, largest);
    switch (op) {
    case Op::Multiply:
        mResultFraction = Fraction::multiplyByInteger(mLOperandFraction, mNumOperand2);
        break;
    case Op::DivideByWhole:
        mResultFraction = Fraction::divideByInteger(mLOperandFraction, mNumOperand2);
        break;
    case Op::DivideWholeBy:
        mResultFraction = Fraction::divideIntegerByFraction(mNumOperand2, mLOperandFraction);
        break;
    }
    // Only the result is reduced, 3/4 times 6 going from 18/4 to 9/2; the operand stays as drawn
    // and may read 2/4.
    mResultFraction.reduceFractionAsInteger();
    // The key holds the result alone, so 1/2 times 4 and 2/3 times 3 count as the same task.
    key = {mResultFraction.mValueLeft, mResultFraction.mValueTop, mResultFraction.mValueBottom};
    return true;
}
