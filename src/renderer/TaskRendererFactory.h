#pragma once

#include "games/ITaskRendererFactory.h"

class GameView;

// The program's maker of task renderers: each renderer draws its glyphs onto the game screen held here.
// No task renderer is built yet, so it makes none and the loader leaves every route closed.
class TaskRendererFactory : public ITaskRendererFactory {
  public:
    explicit TaskRendererFactory(GameView& gameView) : mGameView(gameView) {}

    bool makesRendererFor(TaskManagerId managerClass) const override;

    std::unique_ptr<ITaskRenderer> makeRenderer(FirstGradeManager& taskManager) override;
    std::unique_ptr<ITaskRenderer> makeRenderer(FirstGradeRelationManager& taskManager) override;
    std::unique_ptr<ITaskRenderer> makeRenderer(FirstGradeThreeOperandsManager& taskManager) override;
    std::unique_ptr<ITaskRenderer> makeRenderer(KindergartenManager& taskManager) override;
    std::unique_ptr<ITaskRenderer> makeRenderer(SecondGradeManager& taskManager) override;
    std::unique_ptr<ITaskRenderer> makeRenderer(SecondGradeThreeOperandsManager& taskManager) override;
    std::unique_ptr<ITaskRenderer> makeRenderer(SimleMathTaskManager& taskManager) override;

    GameView& mGameView;
};
