#pragma once

#include "platform/ListenerScope.h"
#include "platform/Sprite.h"
#include "utils/drag_and_drop/DragAndDropGameEngine.h"
#include "utils/drag_and_drop/IDragAndDropTaskHost.h"

#include <array>
#include <memory>

namespace platform {
class Bitmap;
class KeyboardEvent;
class MouseEvent;
class SimpleButton;
} // namespace platform

class DigitSprite;
class DragAndDropBitmapSprite;
class DragAndDropOperand;
class Main;
class ProgressBar;

// The drag-and-drop screen, made only in editions that turn it on: an equation with one number shown as a
// question mark, and the digits 1 to 10 below it to drag onto it. Tapping a digit, a number or a sign
// speaks it when the edition speaks. The back button and the back key return to the level screen.
class DragAndDropTaskView : public platform::Sprite, public IDragAndDropTaskHost {
  public:
    explicit DragAndDropTaskView(Main* app);
    ~DragAndDropTaskView() override;

    void activate(unsigned gameLevel);
    void deactivate();
    void enableInteractivity() override;
    void disableInteractivity() override;
    void onKeyPress(platform::KeyboardEvent& event);
    void onBackButtonClick(platform::MouseEvent& event);
    void goBackToMainMenu() override;
    // Pins the back button and the progress bar to the physical screen's top-left and top.
    void updateOffset();
    void playDigitSound(platform::MouseEvent& event);
    void playOperandSound(platform::MouseEvent& event);
    void playPlusSound(platform::MouseEvent& event);
    void playMinusSound(platform::MouseEvent& event);
    void playEqualsSound(platform::MouseEvent& event);
    void startDigitDrag(platform::MouseEvent& event);
    void stopDigitDrag(platform::MouseEvent& event);

    std::shared_ptr<platform::Bitmap> mImgBtnBack;
    std::shared_ptr<platform::Bitmap> mImgBtnBackH;
    std::shared_ptr<platform::Bitmap> mImgEqual, mImgPlus, mImgMinus;
    std::shared_ptr<platform::Bitmap> mImgD1, mImgD2, mImgD3, mImgD4, mImgD5, mImgD6, mImgD7, mImgD8, mImgD9,
        mImgD10;
    // Element i stands for i + 1.
    std::array<std::shared_ptr<DigitSprite>, 10> mDigitSpriteArray;
    DigitSprite* mDigitSprite = nullptr;
    // The child index of the top of the drawing order.
    int mLastDigitIndex = 0;
    std::shared_ptr<DragAndDropOperand> mOperand1;
    std::shared_ptr<DragAndDropBitmapSprite> mPlus, mMinus;
    std::shared_ptr<DragAndDropOperand> mOperand2;
    std::shared_ptr<DragAndDropBitmapSprite> mEquals;
    std::shared_ptr<DragAndDropOperand> mResult;
    std::shared_ptr<ProgressBar> mProgressBar;
    std::shared_ptr<platform::SimpleButton> mBtnBack;
    Main* mApp;
    DragAndDropGameEngine mGameEngine;
    int mNumberOfTasks = 20;

  private:
    static bool speaks();
    // The listeners of the screen's input, added and removed together.
    platform::ListenerScope mInputListeners;
};
