#pragma once

#include "views/kinds/GameKind.h"

class Physx;
class Sling;

// Rove Rozo: its world with the strip beyond the right edge of the design, and the clock; the game ends by
// its own rules, so there is no run length.
class RoveRozoKind : public GameKind {
  public:
    // Builds the game's world.
    explicit RoveRozoKind(GameView& view);

    std::shared_ptr<platform::Sprite> world() const override;
    bool hasTimeWarp() const override { return true; }
    bool hasSplitBirdButton() const override { return true; }
    // 30 pixels above the sling's centre.
    double splitBirdButtonY(double buttonHeight) const override;
    void setupSling() override;
    void activate() override;
    void start() override;
    // A bird in the sling, then the count towards the clock.
    void rightAnswer(bool onBoard) override;
    void stop() override;
    // The hint goes while the game's first-time flag is still false.
    void back() override;
    // Carts start beyond the new right edge of the screen.
    void updateOffset(double screenTop, double screenLeft, double screenRight) override;
    void splitBird() override;
    void setTimeStep(double seconds) override;
    void restartTimeWarpCount() override;
    // Beside the bird in the sling and clear of it, so that a touch on the bird reaches the bird.
    void placeHint() override;

    std::shared_ptr<Physx> mPhysx;
    // The world's.
    Sling* mSling;
};
