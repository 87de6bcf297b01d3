#pragma once

#include "games/RowRenderer.h"

class KindergartenManager;

// The kindergarten row, laid out as the grade-1 row.
class KindergartenRenderer : public RowRenderer {
  public:
    KindergartenRenderer(KindergartenManager& taskManager, platform::Sprite& gameView, IGameEngineHost& app);

    KindergartenManager& mNativeTaskManager;

  protected:
    double taskTop() const override;
    int taskType() const override;
    void drawNumbers() override;
};
