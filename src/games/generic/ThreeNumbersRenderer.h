#pragma once

#include "games/RowRenderer.h"

class ThreeNumbersManager;

// The row of the division, decimal, signed-number and drill tasks: a negative second number stands in
// brackets, and the gap keeps that bracket choice for an answer written into it.
class ThreeNumbersRenderer : public RowRenderer {
  public:
    ThreeNumbersRenderer(ThreeNumbersManager& taskManager, platform::Sprite& gameView, IGameEngineHost& app);

    ThreeNumbersManager& mNativeTaskManager;

  protected:
    double taskTop() const override;
    int taskType() const override;
    void drawNumbers() override;
};
