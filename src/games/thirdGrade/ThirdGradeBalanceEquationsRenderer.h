#pragma once

#include "games/BalanceEquationsRenderer.h"

class ThirdGradeBalanceEquationsManager;

// Two equal sums or differences, at one height in every game kind.
class ThirdGradeBalanceEquationsRenderer : public BalanceEquationsRenderer {
  public:
    ThirdGradeBalanceEquationsRenderer(ThirdGradeBalanceEquationsManager& taskManager,
                                       platform::Sprite& gameView, IGameEngineHost& app);

    ThirdGradeBalanceEquationsManager& mNativeTaskManager;

  protected:
    double taskTop() const override;
    const BalanceEquationsManager& task() const override;
};
