#pragma once

#include "games/ThreeOperandsRenderer.h"

class SecondGradeThreeOperandsManager;

// The grade-2 sum of three addends, at the height of the grade-1 row.
class SecondGradeThreeOperandsRenderer : public ThreeOperandsRenderer {
  public:
    SecondGradeThreeOperandsRenderer(SecondGradeThreeOperandsManager& taskManager, platform::Sprite& gameView,
                                     IGameEngineHost& app);

    SecondGradeThreeOperandsManager& mNativeTaskManager;

  protected:
    double taskTop() const override;
    void drawNumbers() override;
};
