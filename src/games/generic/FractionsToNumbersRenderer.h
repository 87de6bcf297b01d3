#pragma once

#include "games/ITaskRenderer.h"
#include "renderer/Operand.h"

#include <memory>

namespace platform {
class Bitmap;
class Sprite;
} // namespace platform
class FractionsToNumbersManager;
class IGameEngineHost;

// A fraction or mixed number, numerator over a bar over denominator, then "=" and the written decimal
// right behind it. Nothing stands right of the answer, so nothing moves while the child writes.
class FractionsToNumbersRenderer : public ITaskRenderer {
  public:
    FractionsToNumbersRenderer(FractionsToNumbersManager& taskManager, platform::Sprite& gameView,
                               IGameEngineHost& app);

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

    std::shared_ptr<Operand> mLFracLeftOperand;
    std::shared_ptr<Operand> mLFracTopOperand;
    // Stretched to the wider of numerator and denominator; its height stays the image's.
    std::shared_ptr<platform::Bitmap> mLFracSeparator;
    std::shared_ptr<Operand> mLFracBottomOperand;
    std::shared_ptr<Operand> mEquals;
    std::shared_ptr<Operand> mResult;
    FractionsToNumbersManager& mNativeTaskManager;
    double TASK_POSITION_LEFT = 0;
    double TASK_POSITION_TOP = 0;
    IGameEngineHost& mApp;
    // The game screen, parent of the sprites.
    platform::Sprite& mGameView;
    // Between the fraction and the equals sign.
    double mGap = 15.0;
    // The height of one glyph row as shown, numerator and denominator stacked around the bar by it.
    double mOperandHeight = 131.0;
    double mOperandHeightDefault = 131.0;
};
