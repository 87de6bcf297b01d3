#pragma once

#include "platform/ListenerScope.h"

#include <array>
#include <memory>
#include <vector>

namespace platform {
class Sprite;
}
class BitmapButton;
class GameEngine;
class Main;
class MainView;

// The option panel of the level screen: six range buttons and four task-type buttons. It shows those the
// current topic uses, marks the stored choice and stores a new one.
class ButtonLockManager {
  public:
    ButtonLockManager(Main* app, MainView* mainView);
    virtual ~ButtonLockManager() = default;
    ButtonLockManager(const ButtonLockManager&) = delete;
    ButtonLockManager& operator=(const ButtonLockManager&) = delete;

    // Redraws the faces of the options in use with the current topic's captions, then lays them out.
    virtual void updateButtons();
    virtual void showAndPositionButtons();
    // Adds the ten buttons to the level screen and lays them out.
    virtual void initialize();
    virtual void enableInteractivity();
    virtual void disableInteractivity();
    // A new choice is stored and marked; the current one changes nothing and plays nothing.
    virtual void processRangeButtonClick(int range);
    virtual void processTypeButtonClick(int type);
    // Marks the stored range and type, then refreshes the level buttons.
    virtual void updateOptionButtons(bool playClickSound);

    std::array<std::shared_ptr<platform::Sprite>, 6> mImgBtnRangeActive;
    std::array<std::shared_ptr<platform::Sprite>, 6> mImgBtnRangeEnabled;
    std::array<std::shared_ptr<BitmapButton>, 6> mBtnRange;
    std::array<std::shared_ptr<platform::Sprite>, 4> mImgBtnTaskTypeActive;
    std::array<std::shared_ptr<platform::Sprite>, 4> mImgBtnTaskTypeEnabled;
    std::array<std::shared_ptr<BitmapButton>, 4> mBtnTaskType;
    Main* mApp;
    MainView* mMainView;
    GameEngine* mGameEngine;
    // By range index 0-5 and task-type index 0-3.
    std::vector<std::shared_ptr<BitmapButton>> mTaskRangeButtons;
    std::vector<std::shared_ptr<BitmapButton>> mTaskTypeButtons;

  private:
    platform::ListenerScope mListeners;
    bool mListening = false;
};
