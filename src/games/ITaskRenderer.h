#pragma once

#include <vector>

// Shows a task manager's current task on the game screen. The game screen drives it; its manager only sets
// the operator sign and shows a judged answer.
class ITaskRenderer {
  public:
    virtual ~ITaskRenderer() = default;

    virtual void step1Initialize() = 0;
    virtual void step2HideTask() = 0;
    // sign: a GlyphCode (PLUS, MINUS, MULTIPLY or DIVIDE).
    virtual void step3SetOperatorSign(int sign) = 0;
    virtual void step4PrepareConfiguredTaskForDisplay() = 0;
    virtual void step5ShowTask() = 0;
    // x: the pen's x on the answer board.
    virtual void step6OnBoardPaint(double x) = 0;
    virtual void step7PositionShiftableObjects() = 0;
    // result: a recognition reply (status, six digit slots, minus flag, comma index).
    virtual void step8SetAnswerValue(const std::vector<int>& result, bool showInRed, bool showInGreen) = 0;
    virtual void step9SetFinalPositionAndShowAnswer() = 0;
    virtual void step10HideIncorrectAnswer() = 0;
};
