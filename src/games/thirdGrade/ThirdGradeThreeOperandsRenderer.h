#pragma once

#include "games/ThreeOperandsRenderer.h"

class ThirdGradeThreeOperandsManager;

// Three addends, factors or decimals, at one height in every game kind.
class ThirdGradeThreeOperandsRenderer : public ThreeOperandsRenderer {
  public:
    ThirdGradeThreeOperandsRenderer(ThirdGradeThreeOperandsManager& taskManager, platform::Sprite& gameView,
                                    IGameEngineHost& app);

    ThirdGradeThreeOperandsManager& mNativeTaskManager;

  protected:
    double taskTop() const override;
    void drawNumbers() override;
};
