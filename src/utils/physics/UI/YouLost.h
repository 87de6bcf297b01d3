/*
 * Declares a panel that keeps its parts as members and reports to a host it does not own.
 */
#pragma once

#include "platform/ListenerScope.h"
#include "platform/Sprite.h"

#include <memory>

namespace platform {
class Bitmap;
class MouseEvent;
class SimpleButton;
} // namespace platform

class IGameScreenHost;

// The lost panel: a sad face and a restart button.
class YouLost : public platform::Sprite {
  public:
    explicit YouLost(IGameScreenHost* gameView);

    void onRestarButtonClick(platform::MouseEvent& event);

    std::shared_ptr<platform::Bitmap> mImgYouLostFace;
    std::shared_ptr<platform::Sprite> mImgPanel;
    std::shared_ptr<platform::Bitmap> mImgBtnRestart;
    std::shared_ptr<platform::Bitmap> mImgBtnRestart_H;
    std::shared_ptr<platform::SimpleButton> mBtnRestart;
    IGameScreenHost* mGameView;

  private:
    // Declared last, so it is destroyed first, while the button it was given still exists.
    platform::ListenerScope mListeners;
};
