#pragma once

#include "games/IFractionTaskRenderer.h"
#include "games/TaskManagerBase.h"

#include <memory>

class Fraction;
class Operand;

// What the managers with a fraction answer share: the parts entered so far, which their renderer writes
// while the child writes, and judging them by value.
class FractionTaskManagerBase : public TaskManagerBase {
  public:
    // The entered answer; the flags are cleared with every new task, the values stay until overwritten.
    double mCurrentAnswerTop;
    bool mCurrentAnswerTopEntered = false;
    bool mCurrentAnswerTopRecognitionError = false;
    double mCurrentAnswerBottom;
    bool mCurrentAnswerBottomEntered = false;
    bool mCurrentAnswerBottomRecognitionError = false;
    double mCurrentAnswerLeft;
    bool mCurrentAnswerLeftEntered = false;
    bool mCurrentAnswerLeftRecognitionError = false;
    // The last judging found the answer right.
    bool mCurrentTaskCompleted = false;

    IFractionTaskRenderer& fractionRenderer() const { return *mFractionRenderer; }

  protected:
    FractionTaskManagerBase(const TaskContext& context, const char* className, std::size_t repeatDepth);

    void setFractionRenderer(std::unique_ptr<IFractionTaskRenderer> renderer);
    void clearAnswerFlags();
    // Judges the entered parts against target by value and colours each judged part on its sprite. An
    // unrecognised or incomplete answer is not judged. Ends with the renderer's final placing.
    bool judgeFractionAnswer(const Fraction& target, Operand* leftSprite, Operand* topSprite,
                             Operand* bottomSprite);
    // The sprite, which must exist: a renderer without the sprite its manager colours is a wrong pairing.
    static Operand& part(Operand* sprite, const char* name);

  private:
    IFractionTaskRenderer* mFractionRenderer = nullptr;
};
