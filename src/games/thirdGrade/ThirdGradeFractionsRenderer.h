/*
 * Extends the shared fraction renderer with a row of two operands and hands it the answer parts
 * through answer(), which lets the base work on them without knowing this manager.
 */
#pragma once

#include "games/FractionRenderer.h"

// A forward declaration is enough, since only references are used here.
class ThirdGradeFractionsManager;

// fraction, operator, fraction, equals, and the answer fraction written part by part.
class ThirdGradeFractionsRenderer final : public FractionRenderer {
  public:
    ThirdGradeFractionsRenderer(ThirdGradeFractionsManager& taskManager, platform::Sprite& gameView,
                                IFractionInputHost& input, IGameEngineHost& app);

    void step1Initialize() override;
    void step3SetOperatorSign(int sign) override;
    void step4PrepareConfiguredTaskForDisplay() override;
    void step5ShowTask() override;

    ThirdGradeFractionsManager& mNativeTaskManager;

  protected:
    bool answer(Answer& out) const override;
};
