/*
 * Draws tasks that join two fractions by an operation to give a third, and judges the one fraction
 * the player fills in. The table kRules ties each game mode to a rule naming its sign, denominator
 * bound, drawing recipe, way of computing the result and reason for redrawing. drawRound looks up
 * the rule, draws the operands, computes the result and repeats while a shown value does not suit;
 * step3GenerateTask runs it through drawUntilNew. The fractions stay in mLOperandFraction,
 * mROperandFraction and mResultFraction, and mTaskType tells which of them is missing, so it must
 * be settled before drawing.
 */
#include "games/generic/ThreeFractionsManager.h"

#include "renderer/GlyphCode.h"
#include "utils/GameEngine.h"

#include <algorithm>
#include <array>
#include <utility>

ThreeFractionsManager::ThreeFractionsManager(const TaskContext& context)
    : FractionTaskManagerBase(context, "ThreeFractionsManager", 4) {
    setFractionRenderer(context.renderers.makeRenderer(*this));
}

// The type comes first because drawRound uses it for the left input, the redraw test and the key.
void ThreeFractionsManager::step3GenerateTask() {
    // Once per call: a redraw keeps the missing fraction.
    drawTaskTypeWhenAll();
    drawUntilNew([this](TaskKey& key) { return drawRound(key); });
    clearAnswerFlags();
}

// The digit list is ignored. The answer is read from the renderer's own left, top and bottom
// operands of the missing fraction, so each case must pair a fraction with the operands of the
// same position. The raw pointers pass no ownership.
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
    // With no known missing fraction there is nothing to compare, so the task counts as not
    // completed, but the answer is still shown.
    default:
        mCurrentTaskCompleted = false;
        mNativeTaskRenderer->step9SetFinalPositionAndShowAnswer();
        return false;
    }
}

// Any type other than the two operand types falls back to the result.
const Fraction& ThreeFractionsManager::missingFraction() const {
    if (mTaskType == TASK_TYPE_RIGHT_OPERAND)
        return mROperandFraction;
    if (mTaskType == TASK_TYPE_LEFT_OPERAND)
        return mLOperandFraction;
    return mResultFraction;
}

namespace {

using E = GameEngine;

// How the operands of a mode are drawn, and what redraws them.
enum class Recipe {
    LikeProper,        // a/d + b/d
    LikeDifference,    // a/d - b/d, b < a
    LikeAny,           // a/d + b/d, any numerators
    LikeMixedSum,      // mixed numbers with one denominator
    LikeMixedDiff,     // their difference, the smaller second
    UnlikeSum,         // two denominators, fractions or mixed numbers
    UnlikeDiff,        // their difference, the larger first
    TenthsHundredths,  // tenths and hundredths, in either order
    Product,           // fractions or mixed numbers, multiplied or divided
    MixedTimesFraction // a mixed number and a fraction, in either order
};
// The Shared kinds go with recipes that give both operands one denominator, the Reduced kinds with
// those where the denominators differ.
enum class Result { SumShared, SumReduced, DifferenceShared, DifferenceReduced, Product, Quotient };
// What makes drawRound reject a finished draw. None accepts the first draw; the others look for a
// zero numerator or, for products and quotients, a result with denominator 1.
enum class Redraw { None, ZeroNumerator, ZeroNumeratorOrRightOperand, WholeResult };
// The largest denominator D of a family of modes by range; W is D - 1 wherever a whole part is drawn.
enum class Bound { None, Fractions, LikeMixed, Unlike, UnlikeMixed, Products };
// When the left input (the whole part of the answer) is offered.
enum class LeftInput { WhenResultMissing, Never, Always, InTopRange };

// Ranges beyond the listed ones share a fallback value, and the steps differ by family: range 2
// gives 50 for Fractions, 100 for UnlikeMixed and 20 for Products. LikeMixed reaches 100 in range
// 1 alone. None yields 0, which suits just a recipe that draws nothing from the bound, as
// TenthsHundredths does.
int largestDenominator(Bound bound, int range) {
    switch (bound) {
    case Bound::Fractions:
        return range <= 0 ? 10 : range == 1 ? 20 : range == 2 ? 50 : 100;
    case Bound::LikeMixed:
        return range == 1 ? 100 : 20;
    case Bound::Unlike:
        return range == 1 ? 20 : 10;
    case Bound::UnlikeMixed:
        return range == 2 ? 100 : range == 1 ? 20 : 10;
    case Bound::Products:
        return range <= 0 ? 6 : range == 1 ? 10 : 20;
    case Bound::None:
        break;
    }
    return 0;
}

// One rule: the modes it serves and how their tasks are drawn.
struct ModeRule {
    std::array<int, 2> modes; // 0: no second mode
    int sign;
    LeftInput leftInput = LeftInput::Always;
    Bound bound;
    Recipe recipe;
    Result result;
    // Applies to each rule that does not name a redraw, so a rule that wants its first draw
    // accepted must say None.
    Redraw redraw = Redraw::ZeroNumerator;
    double zeroWholeBelow = 0; // when set, a whole part is 0 below this chance, else drawn from 1
    bool mixed = false;        // a sum of mixed numbers (unlike denominators)
    // Lets LikeMixedDiff strip the whole part from the right operand in about one draw out of ten.
    bool dropRightWhole = false;
    // Splits the whole part off the accepted result, for modes that should give 2 1/2 rather than
    // 5/2.
    bool mixedResult = false;
};

constexpr int PLUS = GlyphCode::PLUS;
constexpr int MINUS = GlyphCode::MINUS;
constexpr int MULTIPLY = GlyphCode::MULTIPLY;
constexpr int DIVIDE = GlyphCode::DIVIDE;
using L = LeftInput;
using B = Bound;
using R = Recipe;
using Res = Result;

// Fields left out of an entry take the defaults of ModeRule, and a single mode leaves the second
// element 0. The search stops at the first match, so a mode belongs in one entry.
constexpr ModeRule kRules[] = {
    {.modes = {E::MODE_759_ADD_FRAC_WITH_LIKE_DENOM},
     .sign = PLUS,
     .leftInput = L::InTopRange,
     .bound = B::Fractions,
     .recipe = R::LikeProper,
     .result = Res::SumShared,
     .redraw = Redraw::None},
    {.modes = {E::MODE_759_SUBTACT_FRAC_WITH_LIKE_DENOM, E::MODE_782_SUBTRAC_FRAC_WITH_LIKE_DENOM},
     .sign = MINUS,
     .leftInput = L::Never,
     .bound = B::Fractions,
     .recipe = R::LikeDifference,
     .result = Res::DifferenceShared,
     .redraw = Redraw::None},
    {.modes = {E::MODE_782_ADD_FRAC_WITH_LIKE_DENOM},
     .sign = PLUS,
     .leftInput = L::WhenResultMissing,
     .bound = B::Fractions,
     .recipe = R::LikeAny,
     .result = Res::SumShared},
    {.modes = {E::MODE_759_ADD_MIXED_NUM_WITH_LIKE_DENOM, E::MODE_782_ADD_MIXED_NUM_WITH_LIKE_DENOM},
     .sign = PLUS,
     .bound = B::LikeMixed,
     .recipe = R::LikeMixedSum,
     .result = Res::SumShared},
    {.modes = {E::MODE_813_ADD_FRAC_WITH_LIKE_DENOM},
     .sign = PLUS,
     .bound = B::Fractions,
     .recipe = R::LikeMixedSum,
     .result = Res::SumShared,
     .zeroWholeBelow = 0.2},
    {.modes = {E::MODE_759_SUBTRACT_MIXED_NUM_WITH_LIKE_DENOM,
               E::MODE_782_SUBTRACT_MIXED_NUM_WITH_LIKE_DENOM},
     .sign = MINUS,
     .bound = B::LikeMixed,
     .recipe = R::LikeMixedDiff,
     .result = Res::DifferenceShared,
     .redraw = Redraw::ZeroNumeratorOrRightOperand},
    {.modes = {E::MODE_813_SUBTRAC_FRAC_WITH_LIKE_DENOM},
     .sign = MINUS,
     .bound = B::Fractions,
     .recipe = R::LikeMixedDiff,
     .result = Res::DifferenceShared,
     .redraw = Redraw::ZeroNumeratorOrRightOperand,
     .zeroWholeBelow = 0.1,
     .dropRightWhole = true},
    {.modes = {E::MODE_759_ADD_FRAC_WITH_UNLIKE_DENOM, E::MODE_782_ADD_FRAC_WITH_UNLIKE_DENOM},
     .sign = PLUS,
     .leftInput = L::WhenResultMissing,
     .bound = B::Unlike,
     .recipe = R::UnlikeSum,
     .result = Res::SumReduced},
    {.modes = {E::MODE_759_ADD_MIXED_NUM_WITH_UNLIKE_DENOM, E::MODE_782_ADD_MIXED_NUM_WITH_UNLIKE_DENOM},
     .sign = PLUS,
     .bound = B::UnlikeMixed,
     .recipe = R::UnlikeSum,
     .result = Res::SumReduced,
     .mixed = true},
    {.modes = {E::MODE_813_ADD_FRAC_WITH_UNLIKE_DENOM},
     .sign = PLUS,
     .bound = B::Fractions,
     .recipe = R::UnlikeSum,
     .result = Res::SumReduced,
     .zeroWholeBelow = 0.2,
     .mixed = true},
    {.modes = {E::MODE_759_SUBTRAC_FRAC_WITH_UNLIKE_DENOM, E::MODE_782_SUBTRAC_FRAC_WITH_UNLIKE_DENOM},
     .sign = MINUS,
     .leftInput = L::Never,
     .bound = B::Unlike,
     .recipe = R::UnlikeDiff,
     .result = Res::DifferenceReduced},
    {.modes = {E::MODE_759_SUBTRACT_MIXED_NUM_WITH_UNLIKE_DENOM,
               E::MODE_782_SUBTRACT_MIXED_NUM_WITH_UNLIKE_DENOM},
     .sign = MINUS,
     .bound = B::UnlikeMixed,
     .recipe = R::UnlikeDiff,
     .result = Res::DifferenceReduced,
     .mixed = true},
    {.modes = {E::MODE_813_SUBTRAC_FRAC_WITH_UNLIKE_DENOM},
     .sign = MINUS,
     .bound = B::Fractions,
     .recipe = R::UnlikeDiff,
     .result = Res::DifferenceReduced,
     .zeroWholeBelow = 0.1,
     .mixed = true},
    {.modes = {E::MODE_759_ADD_FRAC_WITH_DENOM_10_100},
     .sign = PLUS,
     .bound = B::None,
     .recipe = R::TenthsHundredths,
     .result = Res::SumReduced,
     .redraw = Redraw::None},
    {.modes = {E::MODE_796_MULT_FRACTIONS},
     .sign = MULTIPLY,
     .leftInput = L::Never,
     .bound = B::Unlike,
     .recipe = R::Product,
     .result = Res::Product,
     .redraw = Redraw::None},
    {.modes = {E::MODE_796_MULT_MIXED_NUM_BY_FRAC},
     .sign = MULTIPLY,
     .bound = B::Products,
     .recipe = R::MixedTimesFraction,
     .result = Res::Product,
     .redraw = Redraw::WholeResult},
    {.modes = {E::MODE_796_MULT_MIXED_NUMBERS},
     .sign = MULTIPLY,
     .bound = B::Products,
     .recipe = R::Product,
     .result = Res::Product,
     .redraw = Redraw::WholeResult,
     .mixed = true},
    {.modes = {E::MODE_813_MULT_FRAC_AND_MIXED_NUM},
     .sign = MULTIPLY,
     .bound = B::Products,
     .recipe = R::Product,
     .result = Res::Product,
     .redraw = Redraw::WholeResult,
     .mixed = true,
     .mixedResult = true},
    {.modes = {E::MODE_796_DIVIDE_FRACTIONS},
     .sign = DIVIDE,
     .leftInput = L::WhenResultMissing,
     .bound = B::Unlike,
     .recipe = R::Product,
     .result = Res::Quotient,
     .redraw = Redraw::WholeResult,
     .mixedResult = true},
    {.modes = {E::MODE_796_DIVIDE_FRAC_AND_MIXED_NUMBERS},
     .sign = DIVIDE,
     .bound = B::Products,
     .recipe = R::Product,
     .result = Res::Quotient,
     .redraw = Redraw::WholeResult,
     .mixed = true},
    {.modes = {E::MODE_813_DIVIDE_FRAC_AND_MIXED_NUM},
     .sign = DIVIDE,
     .bound = B::Products,
     .recipe = R::Product,
     .result = Res::Quotient,
     .redraw = Redraw::WholeResult,
     .mixed = true,
     .mixedResult = true},
};

// The second mode is compared only when it is not 0, so the filler of a one-mode rule cannot match
// mode 0. The pointer refers to the constant table and stays valid; a mode without a rule gives
// nullptr.
const ModeRule* ruleOf(int mode) {
    for (const ModeRule& rule : kRules) {
        if (rule.modes[0] == mode || (rule.modes[1] != 0 && rule.modes[1] == mode))
            return &rule;
    }
    return nullptr;
}

} // namespace

// Returns false for a mode without a rule before it changes the renderer or the fractions.
// Otherwise it leaves a complete task in the three fraction members, fills the key and returns
// true.
bool ThreeFractionsManager::drawRound(TaskKey& key) {
    const ModeRule* rule = ruleOf(mConfigTaskMode);
    if (!rule)
        return false;
    const int range = mTaskRange;
    const int largest = largestDenominator(rule->bound, range);
    const Recipe recipe = rule->recipe;
    const Redraw redraw = rule->redraw;
    const bool mixed = rule->mixed;

    IFractionTaskRenderer& renderer = fractionRenderer();
    mNativeTaskRenderer->step3SetOperatorSign(rule->sign);
    const bool resultMissing = mTaskType == TASK_TYPE_RESULT;
    // The division of fractions decides this once the draw is over; the outcome is the same.
    switch (rule->leftInput) {
    // These modes have operands without whole parts, but their result can pass 1, as in 5/8 + 7/8,
    // so the whole part matters just for a missing result.
    case LeftInput::WhenResultMissing:
        renderer.mWithLeftInput = resultMissing;
        break;
    // Used where both operands and the result lie below 1: differences and products of proper
    // fractions.
    case LeftInput::Never:
        renderer.mWithLeftInput = false;
        break;
    case LeftInput::Always:
        renderer.mWithLeftInput = true;
        break;
    case LeftInput::InTopRange:
        // Range 3 is where LikeProper lets the sum reach 1 or more; in the other ranges there is
        // no whole part to enter.
        renderer.mWithLeftInput = range == 3;
        break;
    }

    const int maxWhole = largest - 1;
    // With a chance set, 0 comes up at that rate: 0.2 makes about one whole part in five zero.
    // Without it, 0 is simply one of the values from 0 to maxWhole.
    auto wholePart = [&]() {
        if (rule->zeroWholeBelow > 0)
            return random() < rule->zeroWholeBelow ? 0 : getRandomInt(1, maxWhole);
        return getRandomInt(0, maxWhole);
    };
    // A second denominator unlike the first.
    auto otherDenominator = [&](int d1) {
        // The first draw may repeat d1, so it is drawn again until it differs. If the attempts run
        // out, d1 itself can be returned.
        int d2 = getRandomInt(2, largest);
        while (d2 == d1 && takeDrawAttempt())
            d2 = getRandomInt(2, largest);
        return d2;
    };

    // References to the members, so the recipes below, the swap included, write straight into the
    // task.
    Fraction& l = mLOperandFraction;
    Fraction& r = mROperandFraction;
    // Each round draws both operands afresh; the sign, the left input and the missing position
    // stay as set above.
    while (true) {
        switch (recipe) {
        case Recipe::LikeProper:
            if (range == 3) {
                // The numerators are independent here, so 7/10 + 8/10 = 15/10 is possible.
                const int d = getRandomInt(2, largest);
                l.setFration(getRandomInt(1, d - 1), d, 0);
                r.setFration(getRandomInt(1, d - 1), d, 0);
            } else {
                // The sum stays below 1.
                const int d = getRandomInt(3, largest);
                // Stopping at d - 2 leaves at least 1 for the other numerator, which is why d
                // starts at 3. With d = 10 and a = 4 the second numerator is at most 5, and the
                // sum at most 9/10.
                const int a = getRandomInt(1, d - 2);
                l.setFration(a, d, 0);
                r.setFration(getRandomInt(1, d - a - 1), d, 0);
            }
            break;
        case Recipe::LikeDifference: {
            const int d = getRandomInt(3, largest);
            // Starting at 2 leaves room for a smaller right numerator of at least 1, so the
            // difference is positive. The smallest denominator, 3, gives 2/3 - 1/3.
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
            // Without a whole part the numerator must be at least 2, or no positive fraction with
            // this denominator would lie below it. A whole part provides that room itself, so
            // there 1/2 is allowed beside it.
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
            if (rule->dropRightWhole && random() < 0.1)
                r.mValueLeft = 0;
            break;
        }
        case Recipe::UnlikeSum:
        case Recipe::UnlikeDiff: {
            // Repeats for differences of equal value; a sum leaves after one pass.
            while (true) {
                const int w1 = mixed ? wholePart() : 0;
                const int d1 = getRandomInt(2, largest);
                const int a = getRandomInt(1, d1 - 1);
                const int w2 = mixed ? wholePart() : 0;
                const int d2 = otherDenominator(d1);
                const int b = getRandomInt(1, d2 - 1);
                l.setFration(a, d1, w1);
                r.setFration(b, d2, w2);
                // Both values are scaled by d1 * d2, which compares them without dividing: 1/2 and
                // 3/5 become 5 and 6, so they are swapped to 3/5 - 1/2. For 1/2 and 2/4 both
                // become 4, and the pair is drawn again. Once the attempts run out, an equal pair
                // is kept.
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
            // An even choice of which side gets the hundredths. The sum can pass 1, as 97/100 +
            // 9/10 = 187/100 does.
            if (random() >= 0.5) {
                l.setFration(getRandomInt(1, 99), 100, 0);
                r.setFration(getRandomInt(1, 9), 10, 0);
            } else {
                l.setFration(getRandomInt(1, 9), 10, 0);
                r.setFration(getRandomInt(1, 99), 100, 0);
            }
            break;
        // Serves multiplication and division alike. The right numerator is at least 1, so a
        // quotient has no zero divisor.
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
            // The whole part starts at 1, so one operand is certainly a mixed number while the
            // other has none; the draw decides which side it stands on.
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

        // Computed after the recipe is done, since the swap of a difference decides which operand
        // is subtracted.
        switch (rule->result) {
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
            // A numerator of 0 is accepted when the player has to find the result, because it is
            // then not on display.
            again = mResultFraction.mValueTop == 0 && !resultMissing;
            break;
        case Redraw::ZeroNumeratorOrRightOperand:
            again = (mResultFraction.mValueTop == 0 && !resultMissing) ||
                    (r.mValueTop == 0 && mTaskType != TASK_TYPE_RIGHT_OPERAND);
            break;
        case Redraw::WholeResult:
            // Relies on the reduction just above: 1 1/2 x 2/3 is 6/6 and shows the denominator 1
            // only as 1/1.
            again = mResultFraction.mValueBottom == 1 && !resultMissing;
            break;
        }
        // When no attempt is left, the last draw is kept even if it failed the test, so the loop
        // ends.
        if (!again || !takeDrawAttempt())
            break;
    }
    // Done after the loop, so the redraw test sees the reduced fraction before its whole part is
    // split off.
    if (rule->mixedResult)
        mResultFraction.calcLeft();

    // The key holds just the missing fraction, so two tasks with the same answer count as the same
    // one even if the shown fractions differ: 1/7 + 4/7 and 2/7 + 3/7 both give 5/7. It is taken
    // after the split above, so it describes the final form of the answer.
    const Fraction& missing = missingFraction();
    key = {missing.mValueLeft, missing.mValueTop, missing.mValueBottom};
    return true;
}
