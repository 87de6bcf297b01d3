#pragma once

#include "games/FractionRenderer.h"

class NumbersToFractionsManager;

// decimal number, equals, and the same value as a fraction or mixed number written part by part.
class NumbersToFractionsRenderer final : public FractionRenderer {
  public:
    NumbersToFractionsRenderer(NumbersToFractionsManager& taskManager, platform::Sprite& gameView,
                               IFractionInputHost& input, IGameEngineHost& app);

    void step1Initialize() override;
    // The row has no operator.
    void step3SetOperatorSign(int) override {}
    void step4PrepareConfiguredTaskForDisplay() override;
    void step5ShowTask() override;

    std::shared_ptr<Operand> mLeftOperand;
    NumbersToFractionsManager& mNativeTaskManager;

  protected:
    bool answer(Answer& out) const override;
};
