#pragma once

#include "games/RowRenderer.h"

class FirstGradeManager;

// The grade-1 row; lower on the screen in the trainer, where nothing is drawn below it.
class FirstGradeRenderer : public RowRenderer {
  public:
    FirstGradeRenderer(FirstGradeManager& taskManager, platform::Sprite& gameView, IGameEngineHost& app);

    FirstGradeManager& mNativeTaskManager;

  protected:
    double taskTop() const override;
    int taskType() const override;
    void drawNumbers() override;
};
