/*
 * Declares a row that displays whole-number tasks held by its manager.
 */
#pragma once

#include "games/RowRenderer.h"

class SimleMathTaskManager;

// The four-operation trainer's row: whole numbers only.
class SimpleMathTaskRenderer : public RowRenderer {
  public:
    SimpleMathTaskRenderer(SimleMathTaskManager& taskManager, platform::Sprite& gameView,
                           IGameEngineHost& app);

    // Held by reference, so the manager must outlive this renderer.
    SimleMathTaskManager& mNativeTaskManager;

  protected:
    double taskTop() const override;
    int taskType() const override;
    void drawNumbers() override;
};
