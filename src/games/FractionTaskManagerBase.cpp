/*
 * Judges a fraction answer by its value and has it coloured part by part. The renderer fills in
 * the three entered parts and their flags while the child writes; judgeFractionAnswer reads them,
 * compares them with the target and ends with the renderer placing the result. The flags decide
 * which values count, so they have to be cleared between tasks.
 */
#include "games/FractionTaskManagerBase.h"

#include "renderer/Operand.h"
#include "utils/Fraction.h"

#include <limits>
#include <stdexcept>
#include <string>

// The bottom and left values copy mCurrentAnswerTop, so it must stay declared before them. NaN
// equals no number, unlike a 0 that could pass for an entry.
FractionTaskManagerBase::FractionTaskManagerBase(const TaskContext& context, const char* className,
                                                 std::size_t repeatDepth)
    : TaskManagerBase(context, className, repeatDepth),
      mCurrentAnswerTop(std::numeric_limits<double>::quiet_NaN()), mCurrentAnswerBottom(mCurrentAnswerTop),
      mCurrentAnswerLeft(mCurrentAnswerTop) {}

void FractionTaskManagerBase::setFractionRenderer(std::unique_ptr<IFractionTaskRenderer> renderer) {
    // Taken before the move empties the unique_ptr, and kept only once setRenderer has accepted
    // it.
    IFractionTaskRenderer* raw = renderer.get();
    setRenderer(std::move(renderer)); // throws on null
    mFractionRenderer = raw;
}

void FractionTaskManagerBase::clearAnswerFlags() {
    mCurrentAnswerTopEntered = mCurrentAnswerTopRecognitionError = false;
    mCurrentAnswerBottomEntered = mCurrentAnswerBottomRecognitionError = false;
    mCurrentAnswerLeftEntered = mCurrentAnswerLeftRecognitionError = false;
    mCurrentTaskCompleted = false;
}

Operand& FractionTaskManagerBase::part(Operand* sprite, const char* name) {
    if (!sprite)
        throw std::logic_error(std::string("fraction renderer has no ") + name + " sprite to colour");
    return *sprite;
}

bool FractionTaskManagerBase::judgeFractionAnswer(const Fraction& target, Operand* leftSprite,
                                                  Operand* topSprite, Operand* bottomSprite) {
    mCurrentTaskCompleted = false;
    auto show = [](Operand& sprite, double value, bool ok) {
        sprite.setFloatValue(value, !ok, ok, false, false);
    };
    const bool recognitionError = mCurrentAnswerTopRecognitionError || mCurrentAnswerBottomRecognitionError ||
                                  mCurrentAnswerLeftRecognitionError;
    if (!recognitionError) {
        // A numerator without its denominator, or the reverse, matches neither branch and leaves
        // the task not completed.
        if (mCurrentAnswerLeftEntered && !mCurrentAnswerTopEntered && !mCurrentAnswerBottomEntered) {
            // A whole number alone.
            Operand& left = part(leftSprite, "whole-part");
            left.setScaleX(1);
            left.setScaleY(1);
            const bool ok = target.compare(0, 1, mCurrentAnswerLeft);
            show(left, mCurrentAnswerLeft, ok);
            mCurrentTaskCompleted = ok;
        } else if (mCurrentAnswerTopEntered && mCurrentAnswerBottomEntered) {
            // A whole part not entered counts as 0, so a value left from an earlier task stays
            // out: 3 over 4 is compared as 0 3/4.
            const bool ok = target.compare(mCurrentAnswerTop, mCurrentAnswerBottom,
                                           mCurrentAnswerLeftEntered ? mCurrentAnswerLeft : 0);
            show(part(topSprite, "numerator"), mCurrentAnswerTop, ok);
            show(part(bottomSprite, "denominator"), mCurrentAnswerBottom, ok);
            if (mCurrentAnswerLeftEntered)
                show(part(leftSprite, "whole-part"), mCurrentAnswerLeft, ok);
            mCurrentTaskCompleted = ok;
        }
    }
    mNativeTaskRenderer->step9SetFinalPositionAndShowAnswer();
    return mCurrentTaskCompleted;
}
