#pragma once

#include "games/ITaskRenderer.h"
#include "renderer/Operand.h"

#include <array>
#include <memory>

namespace platform {
class Sprite;
}
class BalanceEquationsManager;
class IGameEngineHost;

// The row a op b = c op d with any one of the four numbers open. The gap is as wide as the open number,
// at least 200; the part of the row right of it keeps ahead of the pen while the child writes, and the
// written answer is centred in the room left or closes it. The grade-2 and grade-3 renderers differ only
// in the row's top.
class BalanceEquationsRenderer : public ITaskRenderer {
  public:
    ~BalanceEquationsRenderer() override = default;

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

    std::shared_ptr<Operand> mLOperand1;
    std::shared_ptr<Operand> mLOperator;
    std::shared_ptr<Operand> mLOperand2;
    std::shared_ptr<Operand> mEquals;
    std::shared_ptr<Operand> mROperand1;
    std::shared_ptr<Operand> mROperator;
    std::shared_ptr<Operand> mROperand2;
    // NaN until the first task is laid out, so the pen moves nothing before that. mShiftK is the summed
    // width of the first K sprites right of the gap; the ones a task's open number leaves unused keep the
    // values of an earlier task.
    double mShiftMaxX;
    double mShiftCurrentX;
    double mShift1;
    double mShift2;
    double mShift3;
    double mShift4;
    double mShift5;
    double TASK_POSITION_LEFT = 0;
    double TASK_POSITION_TOP = 0;
    IGameEngineHost& mApp;
    // The game screen, parent of the row's glyphs.
    platform::Sprite& mGameView;

  protected:
    // Puts the row's glyphs onto gameView, hidden, where they stay.
    BalanceEquationsRenderer(platform::Sprite& gameView, IGameEngineHost& app);

    virtual double taskTop() const = 0;
    virtual const BalanceEquationsManager& task() const = 0;

  private:
    // The row left to right.
    std::array<Operand*, 7> row() const;
    // Where the open number stands in the row (0, 2, 4 or 6); -1 for a task type the row does not know.
    int missingIndex() const;
};
