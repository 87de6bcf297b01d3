#pragma once

#include "games/RowRenderer.h"

class ThirdGradeManager;

// The grade-3 row, at one height in every game kind.
class ThirdGradeRenderer : public RowRenderer {
  public:
    ThirdGradeRenderer(ThirdGradeManager& taskManager, platform::Sprite& gameView, IGameEngineHost& app);

    ThirdGradeManager& mNativeTaskManager;

  protected:
    double taskTop() const override;
    int taskType() const override;
    void drawNumbers() override;
};
