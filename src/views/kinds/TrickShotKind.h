#pragma once

#include "views/kinds/GameKind.h"

// Voviz Izez: its world behind the task, dimmed while a task is on show; a run of tasks on the progress bar.
class TrickShotKind : public GameKind {
  public:
    using GameKind::GameKind;

    std::shared_ptr<platform::Sprite> world() const override { return mPhysxTrickShot; }
    void activate() override;
    void start() override;
    // The board (single-board input) is back over the world, which is dimmed behind the task.
    void showTask() override;
    // The world takes the screen from the answer board.
    void rightAnswer(bool onBoard) override;
    // The hint goes while the game's first-time flag is still false.
    void back() override;

    // The game world and its sling; empty until the game exists, and every step that would use one skips
    // it while it is empty.
    std::shared_ptr<platform::Sprite> mPhysxTrickShot, mSlingTrickShot;
};
