#pragma once

#include "platform/EventDispatcher.h"
#include "platform/ListenerScope.h"
#include "platform/Sprite.h"

#include <array>
#include <memory>

namespace platform {
class Bitmap;
class KeyboardEvent;
class MouseEvent;
class SimpleButton;
} // namespace platform
class ButtonLockManager;
class Main;
class StartGameButton;

// The level screen: the level buttons of the current topic, game kind, range and task type on a 5 x 3
// grid, the option panel, the info button and, in bundle mode, the way back to the topics.
class MainView : public platform::Sprite {
  public:
    explicit MainView(Main* app);
    ~MainView() override;

    // Adds the debug overlay when asked for, and names the recogniser module's compression.
    void addStats();
    void activate();
    // Input off, hidden, one click.
    void deactivate();
    void enableInteractivity();
    void disableInteractivity();
    // The device back key: back to the topics (bundle mode only).
    void onKeyPress(platform::KeyboardEvent& event);
    // Refreshes the level buttons from the progress store.
    void updateGameButtons();
    void onBtnBackToSelectionClick(platform::MouseEvent& event);
    // Starts level gameLevel (0-14) on the game screen, or on the drag-and-drop screen for that kind.
    void launch(unsigned gameLevel);
    void onInfoButtonClick(platform::MouseEvent& event);

    // The cell corners of the grid, in row order (cells 1-15).
    static std::array<std::pair<double, double>, 15> cells();

    Main* mApp;
    std::shared_ptr<platform::Bitmap> ImgBtn_BackToSelection, ImgBtn_BackToSelection_H;
    std::shared_ptr<platform::SimpleButton> mBtn_BackToSelection;
    std::shared_ptr<platform::Bitmap> mImgBtn_Info, mImgBtn_Info_H;
    // Level buttons 1-14 at their number; index 0 stays empty. In bundle mode button 14 is never made.
    std::array<std::shared_ptr<platform::Bitmap>, 15> mImgBtn, mImgBtn_H;
    std::shared_ptr<platform::Bitmap> mImgBtn_Star_1, mImgBtn_Star_1_H;
    std::shared_ptr<platform::SimpleButton> mBtn_Info;
    std::unique_ptr<ButtonLockManager> mButtonLockManager;
    std::array<std::shared_ptr<platform::SimpleButton>, 15> mBtn;
    std::array<std::shared_ptr<StartGameButton>, 15> mBtn_Container;
    std::shared_ptr<platform::SimpleButton> mBtn_Star_1;
    std::shared_ptr<StartGameButton> mBtn_Star_1_Container;

  private:
    // The level buttons present: 1-13, and 14 without bundle mode.
    int lastLevelButton() const;
    platform::ListenerScope mListeners;
    bool mListening = false;
};
