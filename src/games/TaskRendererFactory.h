#pragma once

#include "games/ITaskRendererFactory.h"

namespace platform {
class Sprite;
}
class IFractionInputHost;
class IGameEngineHost;

// The program's maker of task renderers: each renderer draws its glyphs onto the game screen held here,
// in the notation the document holds. A manager class it has no renderer for keeps its route closed.
// The fraction renderers also work the game screen's fraction boards.
class TaskRendererFactory : public ITaskRendererFactory {
  public:
    // gameView and fractionInput: the game screen's two sides.
    TaskRendererFactory(platform::Sprite& gameView, IFractionInputHost& fractionInput, IGameEngineHost& app)
        : mGameView(gameView), mFractionInput(fractionInput), mApp(app) {}

    bool makesRendererFor(TaskManagerId managerClass) const override;

    std::unique_ptr<ITaskRenderer> makeRenderer(FirstGradeManager& taskManager) override;
    std::unique_ptr<ITaskRenderer> makeRenderer(FirstGradeRelationManager& taskManager) override;
    std::unique_ptr<ITaskRenderer> makeRenderer(FirstGradeThreeOperandsManager& taskManager) override;
    std::unique_ptr<ITaskRenderer> makeRenderer(KindergartenManager& taskManager) override;
    std::unique_ptr<ITaskRenderer> makeRenderer(SecondGradeManager& taskManager) override;
    std::unique_ptr<ITaskRenderer> makeRenderer(SecondGradeThreeOperandsManager& taskManager) override;
    std::unique_ptr<ITaskRenderer> makeRenderer(SimleMathTaskManager& taskManager) override;
    std::unique_ptr<IFractionTaskRenderer> makeRenderer(ThirdGradeFractionsManager& taskManager) override;
    std::unique_ptr<IFractionTaskRenderer>
    makeRenderer(ThirdGradeSimpleFractionsManager& taskManager) override;
    std::unique_ptr<IFractionTaskRenderer> makeRenderer(NumbersToFractionsManager& taskManager) override;
    std::unique_ptr<IFractionTaskRenderer> makeRenderer(FractionsWholeNumbersManager& taskManager) override;
    std::unique_ptr<IFractionTaskRenderer> makeRenderer(ThreeFractionsManager& taskManager) override;
    std::unique_ptr<ITaskRenderer> makeRenderer(FractionsToNumbersManager& taskManager) override;
    std::unique_ptr<ITaskRenderer> makeRenderer(ThirdGradeManager& taskManager) override;
    std::unique_ptr<ITaskRenderer> makeRenderer(ThirdGradeThreeOperandsManager& taskManager) override;
    std::unique_ptr<ITaskRenderer> makeRenderer(FourthGradeThreeOperandsManager& taskManager) override;
    std::unique_ptr<ITaskRenderer> makeRenderer(SecondGradeBalanceEquationsManager& taskManager) override;
    std::unique_ptr<ITaskRenderer> makeRenderer(ThirdGradeBalanceEquationsManager& taskManager) override;
    std::unique_ptr<ITaskRenderer> makeRenderer(FourthGradeManager& taskManager) override;
    std::unique_ptr<ITaskRenderer> makeRenderer(NumNumManager& taskManager) override;
    std::unique_ptr<ThreeNumbersRenderer> makeRenderer(ThreeNumbersManager& taskManager) override;

    platform::Sprite& mGameView;
    IFractionInputHost& mFractionInput;
    IGameEngineHost& mApp;
};
