#pragma once

#include "games/ITaskRenderer.h"
#include "renderer/Operand.h"

#include <memory>

namespace platform {
class Sprite;
}
class FirstGradeRelationManager;
class IGameEngineHost;

// Two equations of one fact family, one under the other, with opposite operations: the first complete,
// the second with a gap for the number the child writes. Only the second row moves.
class FirstGradeRelationRenderer : public ITaskRenderer {
  public:
    FirstGradeRelationRenderer(FirstGradeRelationManager& taskManager, platform::Sprite& gameView,
                               IGameEngineHost& app);

    void step1Initialize() override;
    void step2HideTask() override;
    // MINUS gives the second row a minus and the first a plus; anything else the other way round.
    void step3SetOperatorSign(int sign) override;
    void step4PrepareConfiguredTaskForDisplay() override;
    void step5ShowTask() override;
    void step6OnBoardPaint(double x) override;
    void step7PositionShiftableObjects() override;
    void step8SetAnswerValue(const std::vector<int>& result, bool showInRed, bool showInGreen) override;
    void step9SetFinalPositionAndShowAnswer() override;
    void step10HideIncorrectAnswer() override;

    std::shared_ptr<Operand> mOperand1_1;
    std::shared_ptr<Operand> mOperator1;
    std::shared_ptr<Operand> mOperand1_2;
    std::shared_ptr<Operand> mEquals1;
    std::shared_ptr<Operand> mResult1;
    std::shared_ptr<Operand> mOperand2_1;
    std::shared_ptr<Operand> mOperator2;
    std::shared_ptr<Operand> mOperand2_2;
    std::shared_ptr<Operand> mEquals2;
    std::shared_ptr<Operand> mResult2;
    // NaN until the first task is laid out.
    double mShiftMaxX;
    double mShiftCurrentX;
    double mShift1;
    double mShift2;
    double mShift3;
    FirstGradeRelationManager& mNativeTaskManager;
    double TASK_POSITION_LEFT = 0;
    // The first row's top while it is laid out, then the second row's.
    double TASK_POSITION_TOP = 0;
    IGameEngineHost& mApp;
    platform::Sprite& mGameView;

  private:
    Operand* answerOperand() const;
};
