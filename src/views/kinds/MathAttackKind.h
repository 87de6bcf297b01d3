#pragma once

#include "views/kinds/GameKind.h"

// Reze Vovidu: its world over the document's bottom background, and the clock; the game ends by its own
// rules, so there is no run length.
class MathAttackKind : public GameKind {
  public:
    using GameKind::GameKind;

    std::shared_ptr<platform::Sprite> world() const override { return mPhysxMathAttack; }
    bool hasTimeWarp() const override { return true; }
    void activate() override;
    void start() override;
    void rightAnswer(bool onBoard) override;
    void stop() override;
    // The hint goes while the game's first-time flag is still false.
    void back() override;

    // The game world and its sling; empty until the game exists, and every step that would use one skips
    // it while it is empty.
    std::shared_ptr<platform::Sprite> mPhysxMathAttack, mSlingMathAttack;
};
