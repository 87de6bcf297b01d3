#pragma once

#include "games/FractionRenderer.h"

class Fraction;
class ThreeFractionsManager;

// fraction, operator, fraction, equals, fraction, with any one of the three written part by part. A
// missing operand stands inside the row, so what follows it moves right as its parts grow.
class ThreeFractionsRenderer final : public FractionRenderer {
  public:
    ThreeFractionsRenderer(ThreeFractionsManager& taskManager, platform::Sprite& gameView,
                           IFractionInputHost& input, IGameEngineHost& app);

    void step1Initialize() override;
    void step3SetOperatorSign(int sign) override;
    void step4PrepareConfiguredTaskForDisplay() override;
    void step5ShowTask() override;

    ThreeFractionsManager& mNativeTaskManager;

  protected:
    bool answer(Answer& out) const override;
    void placeRest(double barX, double barWidth) override;

  private:
    enum Place { LEFT_OPERAND, RIGHT_OPERAND, RESULT };
    Sprites sprites(Place place) const;
    const Fraction& fraction(Place place) const;
    // The place of the missing fraction; false for a task type that names none.
    bool missingPlace(Place& place) const;
};
