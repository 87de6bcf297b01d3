#pragma once

#include "views/kinds/GameKind.h"

// Dir Aziv: its world over the document's bottom background; a run of tasks on the progress bar.
class AirShotKind : public GameKind {
  public:
    using GameKind::GameKind;

    std::shared_ptr<platform::Sprite> world() const override { return mPhysxAirShot; }
    void activate() override;
    void start() override;
    // The hint goes while the game's first-time flag is still false.
    void back() override;

    // The game world and its sling; empty until the game exists, and every step that would use one skips
    // it while it is empty.
    std::shared_ptr<platform::Sprite> mPhysxAirShot, mSlingAirShot;
};
