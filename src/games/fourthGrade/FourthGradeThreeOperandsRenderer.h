#pragma once

#include "games/ThreeOperandsRenderer.h"

class FourthGradeThreeOperandsManager;

// Three factors or signed integers, at one height in every game kind; a negative second or third number
// stands in brackets.
class FourthGradeThreeOperandsRenderer : public ThreeOperandsRenderer {
  public:
    FourthGradeThreeOperandsRenderer(FourthGradeThreeOperandsManager& taskManager, platform::Sprite& gameView,
                                     IGameEngineHost& app);

    FourthGradeThreeOperandsManager& mNativeTaskManager;

  protected:
    double taskTop() const override;
    void drawNumbers() override;
};
