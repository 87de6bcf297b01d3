#pragma once

#include "games/ITaskRenderer.h"
#include "renderer/Operand.h"

#include <memory>

namespace platform {
class Sprite;
}
class IGameEngineHost;
class NumNumManager;

// A decimal to be rounded, centred on the screen, with the written answer centred below it. Nothing
// stands beside the answer, so nothing moves while the child writes.
class NumNumRenderer : public ITaskRenderer {
  public:
    NumNumRenderer(NumNumManager& taskManager, platform::Sprite& gameView, IGameEngineHost& app);

    void step1Initialize() override;
    void step2HideTask() override;
    void step3SetOperatorSign(int sign) override;
    void step4PrepareConfiguredTaskForDisplay() override;
    void step5ShowTask() override;
    void step6OnBoardPaint(double x) override;
    void step7PositionShiftableObjects() override;
    void step8SetAnswerValue(const std::vector<int>& result, bool showInRed, bool showInGreen) override;
    void step9SetFinalPositionAndShowAnswer() override;
    void step10HideIncorrectAnswer() override;

    std::shared_ptr<Operand> mOperand1;
    std::shared_ptr<Operand> mResult;
    NumNumManager& mNativeTaskManager;
    // The column is centred, so the left edge is never set.
    double TASK_POSITION_LEFT = 0;
    double TASK_POSITION_TOP = 0;
    IGameEngineHost& mApp;
    // The game screen, parent of the glyphs.
    platform::Sprite& mGameView;
};
