#pragma once

#include "platform/Sprite.h"

#include <memory>

namespace platform {
class Bitmap;
class SimpleButton;
class TextField;
} // namespace platform
class GameEngine;
class Main;

// One level button of the level screen with its stars, or, for the star level, its star count. It
// unlocks its level when the level before has a star and shows the locked look while it is locked.
class StartGameButton : public platform::Sprite {
  public:
    // buttonIndex: the level, 0-13 regular, 14 the star level.
    StartGameButton(Main* app, std::shared_ptr<platform::SimpleButton> button, unsigned buttonIndex);

    // Applies the unlock rule for the current range and task type and refreshes the look. Never locks.
    void update();

    unsigned mButtonIndex;
    Main* mApp;
    GameEngine* mGameEngine;
    std::shared_ptr<platform::SimpleButton> mButton;
    std::shared_ptr<platform::Bitmap> mDisabledButton;
    std::shared_ptr<platform::Bitmap> mSingleStar;
    std::shared_ptr<platform::Bitmap> mStars_0, mStars_1, mStars_2, mStars_3;
    std::shared_ptr<platform::Bitmap> mStarBtnCompleted, mStarBtnCompletedH;
    std::shared_ptr<platform::Bitmap> mStarBtnNotCompleted, mStarBtnNotCompletedH;
    std::shared_ptr<platform::TextField> mStarStats;

  private:
    bool isStarLevel() const;
    void updateStarLevel();
    void giveStarLook();
    void placeStarCount();
};
