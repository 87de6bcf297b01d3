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

#define X(Manager, slot, Renderer, Handed, folder)                                                           \
    std::unique_ptr<Handed> makeRenderer(Manager& taskManager) override;
    TASK_MANAGERS(X)
#undef X

    platform::Sprite& mGameView;
    IFractionInputHost& mFractionInput;
    IGameEngineHost& mApp;
};
