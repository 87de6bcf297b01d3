#pragma once

#include "views/kinds/GameKind.h"

class PhysxMathAttack;
class SlingMathAttack;

// Reze Vovidu: its world over the document's bottom background, the clock, and the split wheel after every
// bird fired, which closes without a task since the grab of the bird shows it; the game ends by its own
// rules, so there is no run length.
class MathAttackKind : public GameKind {
  public:
    // Builds the game's world.
    explicit MathAttackKind(GameView& view);

    std::shared_ptr<platform::Sprite> world() const override;
    bool hasTimeWarp() const override { return true; }
    bool hasSplitWheel() const override { return true; }
    bool showTaskWhenWheelCloses() const override { return false; }
    void setupSling() override;
    void activate() override;
    // The clock's count reset, then the first wave.
    void start() override;
    // A bird in the sling, then the count towards the clock.
    void rightAnswer(bool onBoard) override;
    void stop() override;
    // The hint goes while the game's first-time flag is still false.
    void back() override;
    // Birds go, and waves start, at the edges of the visible field.
    void updateOffset(double screenTop, double screenLeft, double screenRight) override;
    void splitWheel(int direction) override;
    void setTimeStep(double seconds) override;
    void restartTimeWarpCount() override;

    std::shared_ptr<PhysxMathAttack> mPhysxMathAttack;
    // The world's.
    SlingMathAttack* mSlingMathAttack;
};
