#pragma once

#include "games/FractionRenderer.h"

class ThirdGradeSimpleFractionsManager;

// fraction, equals, and the same fraction in lowest terms written part by part: numerator and
// denominator only, and only the lowest terms themselves complete the answer.
class ThirdGradeSimpleFractionsRenderer final : public FractionRenderer {
  public:
    ThirdGradeSimpleFractionsRenderer(ThirdGradeSimpleFractionsManager& taskManager,
                                      platform::Sprite& gameView, IFractionInputHost& input,
                                      IGameEngineHost& app);

    void step1Initialize() override;
    // The row has no operator.
    void step3SetOperatorSign(int) override {}
    void step4PrepareConfiguredTaskForDisplay() override;
    void step5ShowTask() override;
    void step8SetAnswerValue(const std::vector<int>& result, bool showInRed, bool showInGreen) override;
    void step9SetFinalPositionAndShowAnswer() override;
    void step10HideIncorrectAnswer() override;

    ThirdGradeSimpleFractionsManager& mNativeTaskManager;

  protected:
    bool answer(Answer& out) const override;

  private:
    // The answer's sprite of the open board; null unless the numerator or denominator board is open.
    Operand* openPart() const;
};
