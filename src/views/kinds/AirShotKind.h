#pragma once

#include "views/kinds/GameKind.h"

class PhysxAirShot;
class SlingAirShot;

// Dir Aziv: its world over the document's bottom background; a run of tasks on the progress bar, marked by
// the target's hits; the split wheel after every bird fired.
class AirShotKind : public GameKind {
  public:
    // Builds the game's world.
    explicit AirShotKind(GameView& view);

    std::shared_ptr<platform::Sprite> world() const override;
    bool hasSplitWheel() const override { return true; }
    void setupSling() override;
    void activate() override;
    void start() override;
    // A bird in the sling.
    void rightAnswer(bool onBoard) override;
    void stop() override;
    // The hint goes while the game's first-time flag is still false.
    void back() override;
    // Birds go, and targets start, at the edges of the visible field.
    void updateOffset(double screenTop, double screenLeft, double screenRight) override;
    void splitWheel(int direction) override;

    std::shared_ptr<PhysxAirShot> mPhysxAirShot;
    // The world's.
    SlingAirShot* mSlingAirShot;
};
