#pragma once

#include "platform/ListenerScope.h"
#include "platform/SimpleButton.h"
#include "platform/Sprite.h"

#include <memory>

namespace platform {
class Bitmap;
class KeyboardEvent;
class MouseEvent;
} // namespace platform
class LocalizationButton;
class Main;

// The info screen, opened from the level screen: the logo, a way back, up to two notation switches and
// the button that erases the progress of the current topic and game kind. Its listeners live from
// activate to deactivate.
class InfoView : public platform::Sprite {
  public:
    explicit InfoView(Main* app);
    ~InfoView() override;

    void activate();
    // Hidden and deaf; no sound.
    void deactivate();
    // Keeps the back button 5 design pixels from the physical top-left corner.
    void updateOffset();
    // The device back key: as the back button.
    void onKeyPress(platform::KeyboardEvent& event);
    void onBackButtonClick(platform::MouseEvent& event);
    void onBtnMathLocalizationClick(platform::MouseEvent& event);
    void onBtnDecimalLocalizationClick(platform::MouseEvent& event);
    // Erases at once, without asking: the screen stays open with the button hidden.
    void onResetButtonClick(platform::MouseEvent& event);

    std::shared_ptr<platform::Bitmap> mImgLogo;
    std::shared_ptr<platform::Sprite> mLogoSprite;
    std::shared_ptr<platform::Bitmap> mImgBtnBack, mImgBtnBackH;
    std::shared_ptr<platform::Bitmap> mImgBtnReset, mImgBtnResetH, mImgBtnResetTop1, mImgBtnResetTop2;
    std::shared_ptr<platform::SimpleButton> mBtnBack, mBtnReset;
    std::shared_ptr<LocalizationButton> mBtnMathLocalization, mBtnDecimalLocalization;
    Main* mApp;
    double mButtonRow1Y = 287;
    double mButtonRow2Y = 448;
    double mButtonRow3Y = 609;

  private:
    // The reset button's normal and pressed faces.
    void buildResetFaces();
    // x that centres an object of this width on the design.
    static double centred(double width);
    platform::ListenerScope mListeners;
};
