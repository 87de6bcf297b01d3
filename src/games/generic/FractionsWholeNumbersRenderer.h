#pragma once

#include "games/FractionRenderer.h"

class FractionsWholeNumbersManager;

// fraction, operator, whole number (or the whole number first), equals, and the answer fraction written
// part by part.
class FractionsWholeNumbersRenderer final : public FractionRenderer {
  public:
    FractionsWholeNumbersRenderer(FractionsWholeNumbersManager& taskManager, platform::Sprite& gameView,
                                  IFractionInputHost& input, IGameEngineHost& app);

    void step1Initialize() override;
    void step3SetOperatorSign(int sign) override;
    void step4PrepareConfiguredTaskForDisplay() override;
    void step5ShowTask() override;

    // The whole-number operand.
    std::shared_ptr<Operand> mOperand2;
    FractionsWholeNumbersManager& mNativeTaskManager;

  protected:
    bool answer(Answer& out) const override;
};
