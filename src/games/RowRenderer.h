#pragma once

#include "games/ITaskRenderer.h"
#include "renderer/Operand.h"

#include <memory>

namespace platform {
class Sprite;
}
class IGameEngineHost;

// The row a op b = c with one number missing: a gap for the missing number, the part right of the gap
// kept ahead of the pen while the child writes, and the written answer placed into the row. The renderers
// of the two-number managers differ only in the row's top, where they read the task and how they draw
// its numbers.
class RowRenderer : public ITaskRenderer {
  public:
    ~RowRenderer() override = default;

    void step1Initialize() final;
    void step2HideTask() override;
    void step3SetOperatorSign(int sign) override;
    void step4PrepareConfiguredTaskForDisplay() override;
    void step5ShowTask() final;
    void step6OnBoardPaint(double x) final;
    void step7PositionShiftableObjects() final;
    void step8SetAnswerValue(const std::vector<int>& result, bool showInRed, bool showInGreen) override;
    void step9SetFinalPositionAndShowAnswer() final;
    void step10HideIncorrectAnswer() final;

    std::shared_ptr<Operand> mOperand1;
    std::shared_ptr<Operand> mOperator;
    std::shared_ptr<Operand> mOperand2;
    std::shared_ptr<Operand> mEquals;
    std::shared_ptr<Operand> mResult;
    // NaN until the first task is laid out, so the pen moves nothing before that.
    double mShiftMaxX;
    double mShiftCurrentX;
    double mShift1;
    double mShift2;
    double mShift3;
    double TASK_POSITION_LEFT = 0;
    double TASK_POSITION_TOP = 0;
    IGameEngineHost& mApp;
    // The game screen, parent of the row's glyphs.
    platform::Sprite& mGameView;

  protected:
    // Puts the row's glyphs onto gameView, hidden, where they stay.
    RowRenderer(platform::Sprite& gameView, IGameEngineHost& app);

    virtual double taskTop() const = 0;
    // The manager's missing element: 0 result, 1 right operand, 2 left operand.
    virtual int taskType() const = 0;
    // Draws a, b and c in the normal colour, the missing one too so that its width is known.
    virtual void drawNumbers() = 0;

  private:
    // The Operand of the missing number; null for a task type the row does not know.
    Operand* answerOperand() const;
};
