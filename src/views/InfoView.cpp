/*
 * Builds and runs a screen with a logo, a back button, a progress reset button and two
 * localization buttons. The constructor creates everything once and leaves the screen hidden. Each
 * activate then decides from the settings and the stored progress which buttons appear, and
 * attaches the listeners; deactivate hides the screen and drops them again. The handlers play a
 * sound and pass the work on to the game engine, the main view or the localization buttons.
 */
#include "views/InfoView.h"

#include "app/AppSettings.h"
#include "app/Main.h"
#include "platform/Bitmap.h"
#include "platform/Graphics.h"
#include "platform/KeyboardEvent.h"
#include "platform/MouseEvent.h"
#include "platform/NativeApplication.h"
#include "platform/Runtime.h"
#include "platform/SimpleButton.h"
#include "utils/AssetFactory.h"
#include "utils/GameEngine.h"
#include "utils/SoundManager.h"
#include "views/BackKey.h"
#include "views/LocalizationButton.h"
#include "views/MainView.h"

namespace {
constexpr double kBorderWidth = 554;
constexpr double kBorderHeight = 121;
constexpr double kBorderEllipse = 41;

// Draws the outline from the face's own origin, so it only fits a face whose top left corner is at
// 0, 0.
void drawBorder(platform::Sprite& face, std::uint32_t color) {
    face.graphics().lineStyle(AppSettings::DESIGN_INFO_VIEW_BORDER_THICKNESS, color, 1, false, "normal",
                              platform::Graphics::Caps::Round, platform::Graphics::Joints::Round, 3);
    face.graphics().drawRoundRect(0, 0, kBorderWidth, kBorderHeight, kBorderEllipse);
}
} // namespace

// Returns the x that puts something of this width in the middle of the game area: a width of 554
// starts 277 units left of the middle.
double InfoView::centred(double width) {
    return Main::GAME_WIDTH / 2 - width / 2;
}

InfoView::InfoView(Main* app) : mApp(app) {
    mImgLogo = AssetFactory::ImgLogo.newBitmap();
    mImgLogo->setSmoothing(true);
    mLogoSprite = std::make_shared<platform::Sprite>();
    mLogoSprite->addChild(mImgLogo);
    mLogoSprite->setX(centred(mImgLogo->width()));
    mLogoSprite->setY(20);

    // The same picture is loaded twice because each copy is tinted with its own colour, one for
    // the normal and one for the pressed face.
    mImgBtnBack = AssetFactory::ImgBtn_BackToSelection.newBitmap();
    mImgBtnBackH = AssetFactory::ImgBtn_BackToSelection.newBitmap();
    AppSettings::updateColor(*mImgBtnBack, AppSettings::DESIGN_BUTTON_COLOR);
    AppSettings::updateColor(*mImgBtnBackH, AppSettings::DESIGN_BUTTON_DOWN_COLOR);
    mImgBtnBack->setSmoothing(true);
    mImgBtnBackH->setSmoothing(true);
    mBtnBack = std::make_shared<platform::SimpleButton>(mImgBtnBack, mImgBtnBack, mImgBtnBackH, mImgBtnBackH);

    mImgBtnReset = AssetFactory::ImgBtnReset.newBitmap();
    mImgBtnResetH = AssetFactory::ImgBtnReset.newBitmap();
    mImgBtnResetTop1 = AssetFactory::ImgBtnResetTop1.newBitmap();
    mImgBtnResetTop2 = AssetFactory::ImgBtnResetTop2.newBitmap();
    mBtnReset = std::make_shared<platform::SimpleButton>();
    // The faces must be set before the button is centred, since the position is worked out from
    // the button's width.
    buildResetFaces();
    mBtnReset->setX(centred(mBtnReset->width()));
    mBtnReset->setY(mButtonRow3Y);

    mBtnMathLocalization = std::make_shared<LocalizationButton>(LocalizationButton::TYPE_MATH_SIGN);
    mBtnDecimalLocalization = std::make_shared<LocalizationButton>(LocalizationButton::TYPE_DECIMAL_SIGN);
    mBtnMathLocalization->setX(centred(mBtnMathLocalization->width()));
    mBtnMathLocalization->setY(mButtonRow1Y);
    mBtnDecimalLocalization->setX(centred(mBtnDecimalLocalization->width()));
    mBtnDecimalLocalization->setY(mButtonRow2Y);

    // Shown by activate as the topic and the stored progress ask.
    mBtnReset->setVisible(false);
    mBtnMathLocalization->setVisible(false);
    mBtnDecimalLocalization->setVisible(false);
    setVisible(false);
    addChild(mLogoSprite);
    addChild(mBtnBack);
    addChild(mBtnReset);
    addChild(mBtnMathLocalization);
    addChild(mBtnDecimalLocalization);
}

InfoView::~InfoView() = default;

// Composes the normal and the pressed face from differently tinted bodies. Both get the same
// symbol offsets, -93 and 97, so the symbols stay in place when the button is pressed.
void InfoView::buildResetFaces() {
    AppSettings::updateColor(*mImgBtnResetTop2, AppSettings::DESIGN_MAIN_BG_COLOR);
    AppSettings::updateColor(*mImgBtnReset, AppSettings::DESIGN_BUTTON_COLOR);
    auto normal = AppSettings::drawTwoBitmapsOverAnotherSprite(*mImgBtnReset, *mImgBtnResetTop1,
                                                               *mImgBtnResetTop2, -93, 0, 97, 0);
    AppSettings::updateColor(*mImgBtnResetH, AppSettings::DESIGN_BUTTON_DOWN_COLOR);
    auto pressed = AppSettings::drawTwoBitmapsOverAnotherSprite(*mImgBtnResetH, *mImgBtnResetTop1,
                                                                *mImgBtnResetTop2, -93, 0, 97, 0);
    if (AppSettings::DESIGN_INFO_VIEW_USE_BUTTON_BORDER) {
        drawBorder(*normal, AppSettings::DESIGN_BUTTON_BORDER_COLOR);
        drawBorder(*pressed, AppSettings::DESIGN_BUTTON_DOWN_BORDER_COLOR);
    }
    mBtnReset->setUpState(normal);
    mBtnReset->setOverState(normal);
    mBtnReset->setDownState(pressed);
    mBtnReset->setHitTestState(pressed);
}

void InfoView::activate() {
    mApp->mCurrentView = mApp->VIEW_INFO;
    mApp->mGameEngine->retrySaves();
    const bool showMath = AppSettings::SHOW_MATH_LOCALIZATION_ON_INFO_VIEW;
    const bool showDecimal = AppSettings::SHOW_DECIMAL_LOCALIZATION_ON_INFO_VIEW;
    // A single localization button takes the second row, directly above the reset button's row;
    // the first row is used only when both are shown. With neither shown the old positions stay,
    // as both buttons are hidden below.
    if (showMath && showDecimal) {
        mBtnMathLocalization->setY(mButtonRow1Y);
        mBtnDecimalLocalization->setY(mButtonRow2Y);
    } else if (showMath) {
        mBtnMathLocalization->setY(mButtonRow2Y);
    } else if (showDecimal) {
        mBtnDecimalLocalization->setY(mButtonRow2Y);
    }
    if (showMath)
        mBtnMathLocalization->updateImages();
    mBtnMathLocalization->setVisible(showMath);
    if (showDecimal)
        mBtnDecimalLocalization->updateImages();
    mBtnDecimalLocalization->setVisible(showDecimal);
    setVisible(true);
    // Asked anew on every activation, so a button hidden by an earlier reset returns once there is
    // progress again.
    mBtnReset->setVisible(mApp->mGameEngine->hasGameProgress());

    // Calling activate on an already active screen refreshes the buttons above but must not attach
    // a second set of listeners.
    if (!mListeners.empty())
        return;
    mListeners.add(*mBtnBack, platform::MouseEvent::CLICK, this, &InfoView::onBackButtonClick);
    mListeners.add(*mBtnReset, platform::MouseEvent::CLICK, this, &InfoView::onResetButtonClick);
    mListeners.add(*mBtnMathLocalization, platform::MouseEvent::MOUSE_DOWN, this,
                   &InfoView::onBtnMathLocalizationClick);
    mListeners.add(*mBtnDecimalLocalization, platform::MouseEvent::MOUSE_DOWN, this,
                   &InfoView::onBtnDecimalLocalizationClick);
    // Key events come from the application, not from this sprite, so hiding the screen would not
    // stop them; deactivate has to remove this listener.
    mListeners.add(platform::NativeApplication::nativeApplication(), platform::KeyboardEvent::KEY_DOWN, this,
                   &InfoView::onKeyPress);
}

void InfoView::deactivate() {
    setVisible(false);
    mListeners.reset();
}

// Places the back button, which the constructor leaves unplaced. The offset is divided by the
// scale to turn it into the screen's own units: an offset of 100 at scale 2 gives 5 - 50 = -45.
// The scale must not be zero.
void InfoView::updateOffset() {
    mBtnBack->setX(5 - mApp->mXOffset / mApp->mScale);
    mBtnBack->setY(5 - mApp->mYOffset / mApp->mScale);
}

void InfoView::onKeyPress(platform::KeyboardEvent& event) {
    BackKey::press(event, *this, &InfoView::onBackButtonClick);
}

// This screen is closed before the main view opens, so its key listener is gone by the time the
// other view takes over.
void InfoView::onBackButtonClick(platform::MouseEvent&) {
    deactivate();
    mApp->mSoundManager->playClick();
    mApp->mMainView->activate();
}

void InfoView::onBtnMathLocalizationClick(platform::MouseEvent&) {
    mApp->mSoundManager->playClick();
    mBtnMathLocalization->switchLocalization();
}

void InfoView::onBtnDecimalLocalizationClick(platform::MouseEvent&) {
    mApp->mSoundManager->playClick();
    mBtnDecimalLocalization->switchLocalization();
}

// The button disappears at once, so one visit cannot trigger the reset twice. The main view's
// buttons are updated last, after the progress has been reset.
void InfoView::onResetButtonClick(platform::MouseEvent&) {
    mBtnReset->setVisible(false);
    mApp->mSoundManager->playTrash();
    mApp->mGameEngine->resetGameProgress(true);
    mApp->mMainView->updateGameButtons();
}
