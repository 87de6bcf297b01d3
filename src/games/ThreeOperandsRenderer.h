#pragma once

#include "games/ITaskRenderer.h"
#include "renderer/Operand.h"

#include <memory>

namespace platform {
class Sprite;
}
class IGameEngineHost;

// The row a op b op c = r, one operator standing twice and the result always open. The result's room is
// the free space behind the equals sign, so nothing moves while the child writes. The renderers of the
// four three-number managers differ only in the row's top, where they read the task and which numbers
// stand in brackets.
class ThreeOperandsRenderer : public ITaskRenderer {
  public:
    ~ThreeOperandsRenderer() override = default;

    void step1Initialize() final;
    void step2HideTask() final;
    void step3SetOperatorSign(int sign) final;
    void step4PrepareConfiguredTaskForDisplay() final;
    void step5ShowTask() final;
    void step6OnBoardPaint(double x) final;
    void step7PositionShiftableObjects() final;
    void step8SetAnswerValue(const std::vector<int>& result, bool showInRed, bool showInGreen) final;
    void step9SetFinalPositionAndShowAnswer() final;
    void step10HideIncorrectAnswer() final;

    std::shared_ptr<Operand> mOperand1;
    std::shared_ptr<Operand> mOperator1;
    std::shared_ptr<Operand> mOperand2;
    std::shared_ptr<Operand> mOperator2;
    std::shared_ptr<Operand> mOperand3;
    std::shared_ptr<Operand> mEquals;
    std::shared_ptr<Operand> mResult;
    double TASK_POSITION_LEFT = 0;
    double TASK_POSITION_TOP = 0;
    IGameEngineHost& mApp;
    // The game screen, parent of the row's glyphs.
    platform::Sprite& mGameView;

  protected:
    // Puts the row's glyphs onto gameView, hidden, where they stay.
    ThreeOperandsRenderer(platform::Sprite& gameView, IGameEngineHost& app);

    virtual double taskTop() const = 0;
    // Draws a, b, c and the result in the normal colour; the result only so that the row is measured as
    // the others are, it is emptied again before anything shows.
    virtual void drawNumbers() = 0;
};
