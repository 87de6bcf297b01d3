#pragma once

#include "views/kinds/GameKind.h"

class TracingSling;
class TracingWorld;

// Dezuzaz and Voviz Izez, the games on the tracing world and sling: the world behind the task, dimmed while
// a task is on show; a run of tasks on the progress bar, each marked by a hit; a layout may be replaced on
// request.
class TracingKind : public GameKind {
  public:
    TracingKind(GameView& view, std::shared_ptr<TracingWorld> world);

    std::shared_ptr<platform::Sprite> world() const override;
    bool hasRecreateLevel() const override { return true; }
    void setupSling() override;
    void activate() override;
    // The run's length, then the first layout.
    void start() override;
    // The board (single-board input) is back over the world, which is dimmed behind the task.
    void showTask() override;
    // The next layout (or the same one, played on) and three shots; the world takes the screen from the
    // answer board.
    void rightAnswer(bool onBoard) override;
    void stop() override;
    // The hint goes until the game's first hit.
    void back() override;
    void recreateLevel() override;

    std::shared_ptr<TracingWorld> mWorld;
    // The world's.
    TracingSling* mSling;
};
