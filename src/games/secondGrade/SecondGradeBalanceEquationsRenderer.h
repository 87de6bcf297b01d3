/*
 * Gives the shared equation renderer its two grade-specific answers, height and data source. The
 * manager is held by reference, so it has to outlive the renderer.
 */
#pragma once

#include "games/BalanceEquationsRenderer.h"

class SecondGradeBalanceEquationsManager;

// Two equal differences, at one height in every game kind.
class SecondGradeBalanceEquationsRenderer : public BalanceEquationsRenderer {
  public:
    SecondGradeBalanceEquationsRenderer(SecondGradeBalanceEquationsManager& taskManager,
                                        platform::Sprite& gameView, IGameEngineHost& app);

    SecondGradeBalanceEquationsManager& mNativeTaskManager;

  protected:
    double taskTop() const override;
    const BalanceEquationsManager& task() const override;
};
