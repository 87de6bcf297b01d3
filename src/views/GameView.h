#pragma once

#include "games/ITaskHost.h"
#include "platform/Sprite.h"

#include <memory>

namespace platform {
class Event;
class MessageChannel;
} // namespace platform

class Main;

// The game screen. For now: the task slots the loader fills, the corner controls that follow the
// screen fit, going back to the level screen, and the connection to the recogniser worker.
class GameView : public platform::Sprite, public ITaskHost {
  public:
    explicit GameView(Main* app);
    ~GameView() override;

    void activate(unsigned level);
    void deactivate();
    void updateOffset();
    void goBackToMainMenu();
    void setNextTask() override;
    // Connects the worker in Main::mVCWorker: two one-way channels, published to it, then started.
    void setupWorker();

    Main* mApp;
    std::shared_ptr<platform::MessageChannel> mMainToWorker;
    std::shared_ptr<platform::MessageChannel> mWorkerToMain;
    std::shared_ptr<platform::Sprite> mBtnBack;

  private:
    void onWorkerMessage(platform::Event& event);
};
