#pragma once

#include "games/RowRenderer.h"

class SecondGradeManager;

// The grade-2 row, at one height in every game kind.
class SecondGradeRenderer : public RowRenderer {
  public:
    SecondGradeRenderer(SecondGradeManager& taskManager, platform::Sprite& gameView, IGameEngineHost& app);

    SecondGradeManager& mNativeTaskManager;

  protected:
    double taskTop() const override;
    int taskType() const override;
    void drawNumbers() override;
};
