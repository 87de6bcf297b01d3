#include "games/generic/ThreeFractionsManager.h"

#include "renderer/GlyphCode.h"
#include "utils/GameEngine.h"

#include <algorithm>
#include <utility>

ThreeFractionsManager::ThreeFractionsManager(const TaskContext& context)
    : FractionTaskManagerBase(context, "ThreeFractionsManager", 4) {
    setFractionRenderer(context.renderers.makeRenderer(*this));
}

void ThreeFractionsManager::step3GenerateTask() {
    // Once per call: a redraw keeps the missing fraction.
    drawTaskTypeWhenAll();
    drawUntilNew([this](TaskKey& key) { return drawRound(key); });
    clearAnswerFlags();
}

bool ThreeFractionsManager::step4ProcessAnswer(const std::vector<int>&) {
    const IFractionTaskRenderer& r = fractionRenderer();
    switch (mTaskType) {
    case TASK_TYPE_RESULT:
        return judgeFractionAnswer(mResultFraction, r.mResFracLeftOperand.get(), r.mResFracTopOperand.get(),
                                   r.mResFracBottomOperand.get());
    case TASK_TYPE_RIGHT_OPERAND:
        return judgeFractionAnswer(mROperandFraction, r.mRFracLeftOperand.get(), r.mRFracTopOperand.get(),
                                   r.mRFracBottomOperand.get());
    case TASK_TYPE_LEFT_OPERAND:
        return judgeFractionAnswer(mLOperandFraction, r.mLFracLeftOperand.get(), r.mLFracTopOperand.get(),
                                   r.mLFracBottomOperand.get());
    default:
        mCurrentTaskCompleted = false;
        mNativeTaskRenderer->step9SetFinalPositionAndShowAnswer();
        return false;
    }
}

const Fraction& ThreeFractionsManager::missingFraction() const {
    if (mTaskType == TASK_TYPE_RIGHT_OPERAND)
        return mROperandFraction;
    if (mTaskType == TASK_TYPE_LEFT_OPERAND)
        return mLOperandFraction;
    return mResultFraction;
}

namespace {

enum class Result { SumShared, SumReduced, DifferenceShared, DifferenceReduced, Product, Quotient };
enum class Redraw { None, ZeroNumerator, ZeroNumeratorOrRightOperand, WholeResult };

} // namespace

bool ThreeFractionsManager::drawRound(TaskKey& key) {
    using E = GameEngine;
    const int range = mTaskRange;
    // Largest denominator D and whole part W by range, per family of modes.
    const int b4 = range <= 0 ? 10 : range == 1 ? 20 : range == 2 ? 50 : 100;
    const int bmix2 = range == 1 ? 100 : 20;
    const int bu2 = range == 1 ? 20 : 10;
    const int bmix3 = range == 2 ? 100 : range == 1 ? 20 : 10;
    const int b6 = b4;
    const int bmul = range <= 0 ? 6 : range == 1 ? 10 : 20;

    int sign;
    int largest = 0;    // D; W is D - 1 wherever a whole part is drawn
    int leftInput = -1; // -1: offered when the result is missing
    Recipe recipe;
    Result result;
    Redraw redraw = Redraw::ZeroNumerator;
    double zeroWholeBelow = 0; // when set, a whole part is 0 below this chance, else drawn from 1
    bool mixed = false;        // a sum of mixed numbers (unlike denominators)
    bool dropRightWhole = false;
    bool mixedResult = false;
    switch (mConfigTaskMode) {
    case E::MODE_759_ADD_FRAC_WITH_LIKE_DENOM:
        sign = GlyphCode::PLUS, leftInput = range == 3, largest = b4, recipe = Recipe::LikeProper,
        result = Result::SumShared, redraw = Redraw::None;
        break;
    case E::MODE_759_SUBTACT_FRAC_WITH_LIKE_DENOM:
    case E::MODE_782_SUBTRAC_FRAC_WITH_LIKE_DENOM:
        sign = GlyphCode::MINUS, leftInput = 0, largest = b4, recipe = Recipe::LikeDifference,
        result = Result::DifferenceShared, redraw = Redraw::None;
        break;
    case E::MODE_782_ADD_FRAC_WITH_LIKE_DENOM:
        sign = GlyphCode::PLUS, largest = b4, recipe = Recipe::LikeAny, result = Result::SumShared;
        break;
    case E::MODE_759_ADD_MIXED_NUM_WITH_LIKE_DENOM:
    case E::MODE_782_ADD_MIXED_NUM_WITH_LIKE_DENOM:
        sign = GlyphCode::PLUS, leftInput = 1, largest = bmix2, recipe = Recipe::LikeMixedSum,
        result = Result::SumShared;
        break;
    case E::MODE_813_ADD_FRAC_WITH_LIKE_DENOM:
        sign = GlyphCode::PLUS, leftInput = 1, largest = b6, recipe = Recipe::LikeMixedSum,
        result = Result::SumShared, zeroWholeBelow = 0.2;
        break;
    case E::MODE_759_SUBTRACT_MIXED_NUM_WITH_LIKE_DENOM:
    case E::MODE_782_SUBTRACT_MIXED_NUM_WITH_LIKE_DENOM:
        sign = GlyphCode::MINUS, leftInput = 1, largest = bmix2, recipe = Recipe::LikeMixedDiff,
        result = Result::DifferenceShared, redraw = Redraw::ZeroNumeratorOrRightOperand;
        break;
    case E::MODE_813_SUBTRAC_FRAC_WITH_LIKE_DENOM:
        sign = GlyphCode::MINUS, leftInput = 1, largest = b6, recipe = Recipe::LikeMixedDiff,
        result = Result::DifferenceShared, redraw = Redraw::ZeroNumeratorOrRightOperand, zeroWholeBelow = 0.1,
        dropRightWhole = true;
        break;
    case E::MODE_759_ADD_FRAC_WITH_UNLIKE_DENOM:
    case E::MODE_782_ADD_FRAC_WITH_UNLIKE_DENOM:
        sign = GlyphCode::PLUS, largest = bu2, recipe = Recipe::UnlikeSum, result = Result::SumReduced;
        break;
    case E::MODE_759_ADD_MIXED_NUM_WITH_UNLIKE_DENOM:
    case E::MODE_782_ADD_MIXED_NUM_WITH_UNLIKE_DENOM:
        sign = GlyphCode::PLUS, leftInput = 1, largest = bmix3, recipe = Recipe::UnlikeSum,
        result = Result::SumReduced, mixed = true;
        break;
    case E::MODE_813_ADD_FRAC_WITH_UNLIKE_DENOM:
        sign = GlyphCode::PLUS, leftInput = 1, largest = b6, recipe = Recipe::UnlikeSum,
        result = Result::SumReduced, mixed = true, zeroWholeBelow = 0.2;
        break;
    case E::MODE_759_SUBTRAC_FRAC_WITH_UNLIKE_DENOM:
    case E::MODE_782_SUBTRAC_FRAC_WITH_UNLIKE_DENOM:
        sign = GlyphCode::MINUS, leftInput = 0, largest = bu2, recipe = Recipe::UnlikeDiff,
        result = Result::DifferenceReduced;
        break;
    case E::MODE_759_SUBTRACT_MIXED_NUM_WITH_UNLIKE_DENOM:
    case E::MODE_782_SUBTRACT_MIXED_NUM_WITH_UNLIKE_DENOM:
        sign = GlyphCode::MINUS, leftInput = 1, largest = bmix3, recipe = Recipe::UnlikeDiff,
        result = Result::DifferenceReduced, mixed = true;
        break;
    case E::MODE_813_SUBTRAC_FRAC_WITH_UNLIKE_DENOM:
        sign = GlyphCode::MINUS, leftInput = 1, largest = b6, recipe = Recipe::UnlikeDiff,
        result = Result::DifferenceReduced, mixed = true, zeroWholeBelow = 0.1;
        break;
    case E::MODE_759_ADD_FRAC_WITH_DENOM_10_100:
        sign = GlyphCode::PLUS, leftInput = 1, recipe = Recipe::TenthsHundredths, result = Result::SumReduced,
        redraw = Redraw::None;
        break;
    case E::MODE_796_MULT_FRACTIONS:
        sign = GlyphCode::MULTIPLY, leftInput = 0, largest = bu2, recipe = Recipe::Product,
        result = Result::Product, redraw = Redraw::None;
        break;
    case E::MODE_796_MULT_MIXED_NUM_BY_FRAC:
        sign = GlyphCode::MULTIPLY, leftInput = 1, largest = bmul, recipe = Recipe::MixedTimesFraction,
        result = Result::Product, redraw = Redraw::WholeResult;
        break;
    case E::MODE_796_MULT_MIXED_NUMBERS:
    case E::MODE_813_MULT_FRAC_AND_MIXED_NUM:
        sign = GlyphCode::MULTIPLY, leftInput = 1, largest = bmul, recipe = Recipe::Product, mixed = true,
        result = Result::Product, redraw = Redraw::WholeResult,
        mixedResult = mConfigTaskMode == E::MODE_813_MULT_FRAC_AND_MIXED_NUM;
        break;
    case E::MODE_796_DIVIDE_FRACTIONS:
        sign = GlyphCode::DIVIDE, largest = bu2, recipe = Recipe::Product, result = Result::Quotient,
        redraw = Redraw::WholeResult, mixedResult = true;
        break;
    case E::MODE_796_DIVIDE_FRAC_AND_MIXED_NUMBERS:
    case E::MODE_813_DIVIDE_FRAC_AND_MIXED_NUM:
        sign = GlyphCode::DIVIDE, leftInput = 1, largest = bmul, recipe = Recipe::Product, mixed = true,
        result = Result::Quotient, redraw = Redraw::WholeResult,
        mixedResult = mConfigTaskMode == E::MODE_813_DIVIDE_FRAC_AND_MIXED_NUM;
        break;
    default:
        return false;
    }

    IFractionTaskRenderer& renderer = fractionRenderer();
    mNativeTaskRenderer->step3SetOperatorSign(sign);
    const bool resultMissing = mTaskType == TASK_TYPE_RESULT;
    // 176 decides once the draw is over; the outcome is the same.
    renderer.mWithLeftInput = leftInput == -1 ? resultMissing : leftInput == 1;

    const int maxWhole = largest - 1;
    auto wholePart = [&]() {
        if (zeroWholeBelow > 0)
            return random() < zeroWholeBelow ? 0 : getRandomInt(1, maxWhole);
        return getRandomInt(0, maxWhole);
    };
    // A second denominator unlike the first.
    auto otherDenominator = [&](int d1) {
        int d2 = getRandomInt(2, largest);
        while (d2 == d1 && takeDrawAttempt())
            d2 = getRandomInt(2, largest);
        return d2;
    };

    Fraction& l = mLOperandFraction;
    Fraction& r = mROperandFraction;
    while (true) {
        switch (recipe) {
        case Recipe::LikeProper:
            if (range == 3) {
                const int d = getRandomInt(2, largest);
                l.setFration(getRandomInt(1, d - 1), d, 0);
                r.setFration(getRandomInt(1, d - 1), d, 0);
            } else {
                // The sum stays below 1.
                const int d = getRandomInt(3, largest);
                const int a = getRandomInt(1, d - 2);
                l.setFration(a, d, 0);
                r.setFration(getRandomInt(1, d - a - 1), d, 0);
            }
            break;
        case Recipe::LikeDifference: {
            const int d = getRandomInt(3, largest);
            const int a = getRandomInt(2, d - 1);
            l.setFration(a, d, 0);
            r.setFration(getRandomInt(1, a - 1), d, 0);
            break;
        }
        case Recipe::LikeAny: {
            const int d = getRandomInt(2, largest);
            l.setFration(getRandomInt(1, d - 1), d, 0);
            r.setFration(getRandomInt(1, d - 1), d, 0);
            break;
        }
        case Recipe::LikeMixedSum: {
            const int w1 = wholePart();
            const int d = getRandomInt(2, largest);
            l.setFration(getRandomInt(1, d - 1), d, w1);
            const int w2 = wholePart();
            r.setFration(getRandomInt(1, d - 1), d, w2);
            break;
        }
        case Recipe::LikeMixedDiff: {
            const int w1 = wholePart();
            int d, a;
            if (w1 == 0) {
                d = getRandomInt(3, largest);
                a = getRandomInt(2, d - 1);
            } else {
                d = getRandomInt(2, largest);
                a = getRandomInt(1, d - 1);
            }
            l.setFration(a, d, w1);
            // Below L.
            r.setFrationCalcLeft(getRandomInt(1, w1 * d + a - 1), d);
            if (dropRightWhole && random() < 0.1)
                r.mValueLeft = 0;
            break;
        }
        case Recipe::UnlikeSum:
        case Recipe::UnlikeDiff: {
            while (true) {
                const int w1 = mixed ? wholePart() : 0;
                const int d1 = getRandomInt(2, largest);
                const int a = getRandomInt(1, d1 - 1);
                const int w2 = mixed ? wholePart() : 0;
                const int d2 = otherDenominator(d1);
                const int b = getRandomInt(1, d2 - 1);
                l.setFration(a, d1, w1);
                r.setFration(b, d2, w2);
                const double lValue = double(w1 * d1 + a) * d2;
                const double rValue = double(w2 * d2 + b) * d1;
                if (recipe == Recipe::UnlikeSum)
                    break;
                // A difference needs two different values, the larger first.
                if (lValue != rValue || !takeDrawAttempt()) {
                    if (lValue < rValue)
                        std::swap(l, r);
                    break;
                }
            }
            break;
        }
        case Recipe::TenthsHundredths:
            if (random() >= 0.5) {
                l.setFration(getRandomInt(1, 99), 100, 0);
                r.setFration(getRandomInt(1, 9), 10, 0);
            } else {
                l.setFration(getRandomInt(1, 9), 10, 0);
                r.setFration(getRandomInt(1, 99), 100, 0);
            }
            break;
        case Recipe::Product: {
            const int w1 = mixed ? getRandomInt(0, maxWhole) : 0;
            const int d1 = getRandomInt(2, largest);
            l.setFration(getRandomInt(1, d1 - 1), d1, w1);
            const int w2 = mixed ? getRandomInt(0, maxWhole) : 0;
            const int d2 = getRandomInt(2, largest);
            r.setFration(getRandomInt(1, d2 - 1), d2, w2);
            break;
        }
        case Recipe::MixedTimesFraction:
            if (random() >= 0.5) {
                const int d1 = getRandomInt(2, largest);
                l.setFration(getRandomInt(1, d1 - 1), d1, 0);
                const int w = getRandomInt(1, maxWhole);
                const int d2 = getRandomInt(2, largest);
                r.setFration(getRandomInt(1, d2 - 1), d2, w);
            } else {
                const int w = getRandomInt(1, maxWhole);
                const int d1 = getRandomInt(2, largest);
                l.setFration(getRandomInt(1, d1 - 1), d1, w);
                const int d2 = getRandomInt(2, largest);
                r.setFration(getRandomInt(1, d2 - 1), d2, 0);
            }
            break;
        }

        switch (result) {
        case Result::SumShared:
            mResultFraction = Fraction::add(l, r, true);
            break;
        case Result::SumReduced:
            mResultFraction = Fraction::add(l, r, false);
            break;
        case Result::DifferenceShared:
            mResultFraction = Fraction::subtract(l, r, true);
            break;
        case Result::DifferenceReduced:
            mResultFraction = Fraction::subtract(l, r, false);
            break;
        case Result::Product:
            mResultFraction = Fraction::multiply(l, r);
            break;
        case Result::Quotient:
            mResultFraction = Fraction::divide(l, r);
            break;
        }
        // Products and quotients are reduced wherever a whole result is ruled out.
        if (redraw == Redraw::WholeResult)
            mResultFraction.reduceFractionAsInteger();

        // A shown result never reads as a whole number, nor a shown right operand as 0 over its bottom.
        bool again = false;
        switch (redraw) {
        case Redraw::None:
            break;
        case Redraw::ZeroNumerator:
            again = mResultFraction.mValueTop == 0 && !resultMissing;
            break;
        case Redraw::ZeroNumeratorOrRightOperand:
            again = (mResultFraction.mValueTop == 0 && !resultMissing) ||
                    (r.mValueTop == 0 && mTaskType != TASK_TYPE_RIGHT_OPERAND);
            break;
        case Redraw::WholeResult:
            again = mResultFraction.mValueBottom == 1 && !resultMissing;
            break;
        }
        if (!again || !takeDrawAttempt())
            break;
    }
    if (mixedResult)
        mResultFraction.calcLeft();

    const Fraction& missing = missingFraction();
    key = {missing.mValueLeft, missing.mValueTop, missing.mValueBottom};
    return true;
}
