#pragma once

#include "games/ThreeOperandsRenderer.h"

class FirstGradeThreeOperandsManager;

// The grade-1 sum of three addends, at the height of the grade-1 row.
class FirstGradeThreeOperandsRenderer : public ThreeOperandsRenderer {
  public:
    FirstGradeThreeOperandsRenderer(FirstGradeThreeOperandsManager& taskManager, platform::Sprite& gameView,
                                    IGameEngineHost& app);

    FirstGradeThreeOperandsManager& mNativeTaskManager;

  protected:
    double taskTop() const override;
    void drawNumbers() override;
};
