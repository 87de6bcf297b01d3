#pragma once

#include "views/kinds/GameKind.h"

class PhysxTrickShot;
class SlingTrickShot;

// Voviz Izez: its world behind the task, dimmed while a task is on show; a run of tasks on the progress bar,
// each marked by a hit; a layout may be replaced on request.
class TrickShotKind : public GameKind {
  public:
    // Builds the game's world.
    explicit TrickShotKind(GameView& view);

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
    // The hint goes while the game's first-time flag is still false.
    void back() override;
    // A new layout, played at once, its bars taking touches.
    void recreateLevel() override;

    std::shared_ptr<PhysxTrickShot> mPhysxTrickShot;
    // The world's.
    SlingTrickShot* mSlingTrickShot;
};
