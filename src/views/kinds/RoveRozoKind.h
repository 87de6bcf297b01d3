#pragma once

#include "views/kinds/GameKind.h"

// Rove Rozo: its world with the strip beyond the right edge of the design, and the clock; the game ends by
// its own rules, so there is no run length.
class RoveRozoKind : public GameKind {
  public:
    using GameKind::GameKind;

    std::shared_ptr<platform::Sprite> world() const override { return mPhysx; }
    bool hasTimeWarp() const override { return true; }
    void activate() override;
    void start() override;
    void rightAnswer(bool onBoard) override;
    void stop() override;
    // The hint goes while the game's first-time flag is still false.
    void back() override;

    // The game world and its sling; empty until the game exists, and every step that would use one skips
    // it while it is empty.
    std::shared_ptr<platform::Sprite> mPhysx, mSling;
};
