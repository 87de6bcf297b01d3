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
class TextField;
} // namespace platform
class Main;
class SelectionView;

// The panel over the selection screen that offers the game kinds of a topic, each with the stars the
// child has earned in it, and a close button.
class GameTypeSelectionDialog : public platform::Sprite {
  public:
    static constexpr double BUTTON_WIDTH = 400;
    static constexpr double BUTTON_HEIGHT = 200;

    // The kinds in the order they are counted, built, laid out and wired.
    enum Kind { DragAndDrop, Trainer, RoveRozo, Dezuzaz, TrickShot, AirShot, MathAttack, KindCount };

    GameTypeSelectionDialog(Main* app, SelectionView* selectionView);
    ~GameTypeSelectionDialog() override;

    // Stores the topic and writes its per-kind star totals into every kind button.
    virtual void setButtonNumber(int buttonNumber);
    virtual void enableInteractivity();
    virtual void disableInteractivity();
    // The device back key closes the dialog as the close button does.
    virtual void onKeyPress(platform::KeyboardEvent& event);
    // Selects the kind, applies the topic's mode and opens the level screen on the kind's storage.
    void onKindClick(Kind kind);
    // Applies the current topic's mode through the edition class.
    virtual void activateGameBundle();
    virtual void onBtnCloseClick(platform::MouseEvent& event);
    virtual std::shared_ptr<platform::Sprite>
    drawButton(const std::shared_ptr<platform::TextField>& starTextField, bool downState);
    virtual void showButtons();
    virtual void setButtonCoordinates(platform::SimpleButton& button);

    // Whether a kind is offered, as the edition's flags say.
    static bool offered(Kind kind);

    Main* mApp;
    SelectionView* mSelectionView;
    std::shared_ptr<platform::Sprite> mImgPanel;
    std::shared_ptr<platform::Bitmap> mImgBtnClose, mImgBtnCloseH, mImgBtnCloseTop;
    std::shared_ptr<platform::SimpleButton> mBtnClose;
    // By Kind.
    std::array<std::shared_ptr<platform::SimpleButton>, KindCount> mKindButtons;
    std::array<std::shared_ptr<platform::Bitmap>, KindCount> mImgStart, mImgStartDown;
    std::array<std::shared_ptr<platform::TextField>, KindCount> mStarsBtn, mStarsBtnDown;
    int mButtonNumber = 0;
    int mNumberOfButtons = 0;
    int mCurrentButton = 0;

  private:
    platform::ListenerScope mListeners;
};
