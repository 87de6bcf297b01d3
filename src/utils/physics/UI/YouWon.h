#pragma once

#include "platform/ListenerScope.h"
#include "platform/Sprite.h"

#include <memory>

namespace platform {
class Bitmap;
class MouseEvent;
class SimpleButton;
} // namespace platform

class GameEngine;
class IGameScreenHost;

// The won panel: the level's stars (or the star level's big star) and a restart button.
class YouWon : public platform::Sprite {
  public:
    YouWon(IGameScreenHost* gameView, GameEngine* gameEngine);

    void hideAllStarts();
    void onRestarButtonClick(platform::MouseEvent& event);
    // Shows the stored result of the game screen's current level.
    void displayLevelCompletedStars();

    std::shared_ptr<platform::Sprite> mImgPanel;
    std::shared_ptr<platform::Bitmap> mImgBtnRestart;
    std::shared_ptr<platform::Bitmap> mImgBtnRestart_H;
    std::shared_ptr<platform::SimpleButton> mBtnRestart;
    IGameScreenHost* mGameView;
    GameEngine* mGameEngine;
    std::shared_ptr<platform::Bitmap> mSingleBigStar;
    std::shared_ptr<platform::Bitmap> mStars_1;
    std::shared_ptr<platform::Bitmap> mStars_2;
    std::shared_ptr<platform::Bitmap> mStars_3;

  private:
    platform::ListenerScope mListeners;
};
