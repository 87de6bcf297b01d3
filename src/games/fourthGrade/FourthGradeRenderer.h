#pragma once

#include "games/RowRenderer.h"

class FourthGradeManager;

// The grade-4 row, at one height in every game kind.
class FourthGradeRenderer : public RowRenderer {
  public:
    FourthGradeRenderer(FourthGradeManager& taskManager, platform::Sprite& gameView, IGameEngineHost& app);

    FourthGradeManager& mNativeTaskManager;

  protected:
    double taskTop() const override;
    int taskType() const override;
    void drawNumbers() override;
};
