#include "views/SelectionView.h"

#include "app/AppSettings.h"
#include "app/IAppConfig.h"
#include "app/Main.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/Capabilities.h"
#include "platform/MouseEvent.h"
#include "platform/SimpleButton.h"
#include "platform/TextField.h"
#include "platform/Trace.h"
#include "utils/AssetFactory.h"
#include "utils/GameEngine.h"
#include "utils/SoundManager.h"
#include "views/ButtonLockManager.h"
#include "views/GameTypeSelectionDialog.h"
#include "views/MainView.h"

SelectionView::SelectionView(Main* app)
    : mApp(app), mButtonsContainer(std::make_shared<platform::Sprite>()), mButtonStorageSuffixes(21) {
    for (int i = 0; i <= 2 * mMaxNumberOfButtons; ++i)
        mStarStats.push_back(std::make_shared<platform::TextField>());
    for (auto& row : mButtonStorageSuffixes)
        row.fill(0);
    setVisible(false);
    if (AppSettings::mCurrentAppConfig)
        AppSettings::mCurrentAppConfig->addBundleButtons(*this);
    addChild(mButtonsContainer);
    // The list sits in the middle of the design, measured with everything on it.
    mButtonsContainer->setX((Main::GAME_WIDTH - mButtonsContainer->width()) / 2);
    mButtonsContainer->setY((Main::GAME_HEIGHT - mButtonsContainer->height()) / 2);

    // Dims the whole letterboxed area under the dialog.
    auto overlayData = std::make_shared<platform::BitmapData>(
        static_cast<int>(AppSettings::DESIGN_BG_IMAGE_WIDTH),
        static_cast<int>(AppSettings::DESIGN_BG_IMAGE_HEIGHT), true, 0x80000000);
    mDialogOverlay = std::make_shared<platform::Bitmap>(overlayData, "auto", false);
    mDialogOverlay->setX(-300);
    mDialogOverlay->setY(-100);
    mDialogOverlay->setVisible(false);
    addChild(mDialogOverlay);

    mGameTypeSelectionDialog = std::make_shared<GameTypeSelectionDialog>(app, this);
    mGameTypeSelectionDialog->setX((Main::GAME_WIDTH - mGameTypeSelectionDialog->width()) / 2);
    mGameTypeSelectionDialog->setY((Main::GAME_HEIGHT - mGameTypeSelectionDialog->height()) / 2);
    mGameTypeSelectionDialog->setVisible(false);
    addChild(mGameTypeSelectionDialog);
}

void SelectionView::setRow(int trainerSuffix, int roveRozoSuffix, int dezuzazSuffix, int trickShotSuffix) {
    mButtonStorageSuffixes[static_cast<std::size_t>(mNumberOfButtons)] = {
        trainerSuffix,       roveRozoSuffix,        dezuzazSuffix,        trickShotSuffix,
        dezuzazSuffix + 100, trickShotSuffix + 100, trickShotSuffix + 200};
}

void SelectionView::addDialogButtonNextLine(const std::string& btnTitle, int trainerSuffix,
                                            int roveRozoSuffix, int dezuzazSuffix, int trickShotSuffix,
                                            double titleXAdjustment) {
    if (addButton(btnTitle, mCurrentMainButtonWidth, mCurrentButonHeight, 0, mNextLineY,
                  mCurrentButtonTitleFontSize, mCurrentButtonStarCountFontSize, false, titleXAdjustment))
        setRow(trainerSuffix, roveRozoSuffix, dezuzazSuffix, trickShotSuffix);
}

void SelectionView::addDialogButtonRight(const std::string& btnTitle, int trainerSuffix, int roveRozoSuffix,
                                         int dezuzazSuffix, int trickShotSuffix, double titleXAdjustment) {
    if (addButton(btnTitle, mCurrentMainButtonWidth, mCurrentButonHeight,
                  mLastButtonX + mLastButtonWidth + mHSpaceBetweenButtons, mLastButtonY,
                  mCurrentButtonTitleFontSize, mCurrentButtonStarCountFontSize, false, titleXAdjustment))
        setRow(trainerSuffix, roveRozoSuffix, dezuzazSuffix, trickShotSuffix);
}

void SelectionView::addButtonNextLine(const std::string& btnTitle, bool withSlingImage,
                                      double titleXAdjustment) {
    addButton(btnTitle, mCurrentMainButtonWidth, mCurrentButonHeight, 0, mNextLineY,
              mCurrentButtonTitleFontSize, mCurrentButtonStarCountFontSize, withSlingImage, titleXAdjustment);
}

void SelectionView::addButtonRight(const std::string& btnTitle, bool withSlingImage, bool isMain,
                                   double extraHSpace, double titleXAdjustment) {
    addButton(btnTitle, isMain ? mCurrentMainButtonWidth : mCurrentSideButtonWidth, mCurrentButonHeight,
              mLastButtonX + mLastButtonWidth + mHSpaceBetweenButtons + extraHSpace, mLastButtonY,
              mCurrentButtonTitleFontSize, mCurrentButtonStarCountFontSize, withSlingImage, titleXAdjustment);
}

void SelectionView::addDoubleButtonNextLine(const std::string& btnTitle, double titleXAdjustment) {
    addButtonNextLine(btnTitle, false, titleXAdjustment);
    addButtonRight("", true, false, 0, 0);
}

bool SelectionView::addButton(const std::string& btnTitle, double btnWidth, double btnHeight, double btnX,
                              double btnY, double fontSize, double starStatsSize, bool withSlingImage,
                              double titleXAdjustment) {
    if (mNumberOfButtons >= mMaxNumberOfButtons) {
        platform::warn() << "selection screen: no room for topic \"" << btnTitle << "\"\n";
        return false;
    }
    const int n = ++mNumberOfButtons;
    auto up = drawButton(btnTitle, fontSize, starStatsSize, btnWidth, btnHeight, false, n, 0, withSlingImage,
                         titleXAdjustment);
    auto down = drawButton(btnTitle, fontSize, starStatsSize, btnWidth, btnHeight, true, n,
                           mMaxNumberOfButtons, withSlingImage, titleXAdjustment);
    auto button = std::make_shared<platform::SimpleButton>(up, up, down, down);
    mBtn[static_cast<std::size_t>(n)] = button;
    button->setX(btnX);
    button->setY(btnY);
    mButtonsContainer->addChild(button);
    mLastButtonY = btnY;
    mLastButtonX = btnX;
    mLastButtonHeight = button->height();
    mLastButtonWidth = button->width();
    // A shorter button beside a taller one leaves the next line where the taller one put it.
    if (mLastButtonHeight + btnY + mVSpaceBetweenButtons > mNextLineY)
        mNextLineY = mLastButtonHeight + btnY + mVSpaceBetweenButtons;
    return true;
}

std::shared_ptr<platform::Sprite> SelectionView::drawButton(const std::string& title, double fontSize,
                                                            double starStatsSize, double btnWidth,
                                                            double btnHeight, bool downState,
                                                            int storageSuffix, int textFieldIndexOffset,
                                                            bool withSlingImage, double titleXAdjustment) {
    auto s = std::make_shared<platform::Sprite>();
    AppSettings::mTextFormat.color = AppSettings::DESIGN_BUTTON_TEXT_COLOR;
    AppSettings::mTextFormatRu.color = AppSettings::DESIGN_BUTTON_TEXT_COLOR;
    auto& g = s->graphics();
    g.clear();
    g.lineStyle(AppSettings::DESIGN_BUTTON_BORDER_THICKNESS,
                downState ? AppSettings::DESIGN_BUTTON_DOWN_BORDER_COLOR
                          : AppSettings::DESIGN_BUTTON_BORDER_COLOR,
                1);
    g.beginFill(downState ? AppSettings::DESIGN_BUTTON_DOWN_COLOR : AppSettings::DESIGN_BUTTON_COLOR, 1);
    g.drawRoundRect(0, 0, btnWidth, btnHeight, AppSettings::DESIGN_BUTTON_BORDER_RADIUS,
                    AppSettings::DESIGN_BUTTON_BORDER_RADIUS);
    g.endFill();

    auto titleField = std::make_shared<platform::TextField>();
    titleField->setAutoSize("left");
    const bool russian =
        (platform::Capabilities::language() == "ru" && AppSettings::ENABLE_RUSSIAN_TRANSLATION) ||
        AppSettings::FORCE_RUSSIAN_TRANSLATION;
    platform::TextFormat& titleFormat = russian ? AppSettings::mTextFormatRu : AppSettings::mTextFormat;
    titleFormat.size = fontSize;
    titleField->setDefaultTextFormat(titleFormat);
    titleField->antiAliasType = "advanced";
    titleField->embedFonts = true;
    titleField->selectable = false;
    titleField->setText(title);
    s->addChild(titleField);
    // Centred on the sprite as measured with the title on it.
    titleField->setX((s->width() - titleField->width()) / 2 + titleXAdjustment);
    titleField->setY((s->height() - titleField->height()) / 2);

    auto star = AssetFactory::ImgStar.newBitmap();
    star->setSmoothing(true);
    s->addChild(star);
    star->setX(s->width() - star->width() - 8);
    star->setY(s->height() - star->height() - 8);

    auto& count = mStarStats[static_cast<std::size_t>(storageSuffix + textFieldIndexOffset)];
    count->setAutoSize("right");
    AppSettings::mTextFormat.size = starStatsSize;
    count->setDefaultTextFormat(AppSettings::mTextFormat);
    count->antiAliasType = "advanced";
    count->embedFonts = true;
    count->selectable = false;
    count->setText("---");
    s->addChild(count);
    count->setX(star->x() - count->width() - 8);
    count->setY(star->y() + (star->height() - count->height()) / 2);

    if (withSlingImage) {
        auto sling = AssetFactory::ImgSlingFull.newBitmap();
        sling->setSmoothing(true);
        sling->setX(6);
        if (sling->height() > btnHeight - 12) {
            const double scale = (btnHeight - 12) / sling->height();
            sling->setScaleY(scale);
            sling->setScaleX(scale);
        }
        sling->setY(6);
        s->addChild(sling);
    }
    return s;
}

void SelectionView::activate() {
    mApp->mCurrentView = mApp->VIEW_SELECTION;
    updateStarStats();
    enableInteractivity();
    setVisible(true);
}

void SelectionView::updateStarStats() {
    for (int n = 1; n <= mMaxNumberOfButtons; ++n) {
        int total = 0;
        for (int suffix : mButtonStorageSuffixes[static_cast<std::size_t>(n)])
            total += mApp->mGameEngine->getTotalNumberOfStarsBundle(suffix);
        mStarStats[static_cast<std::size_t>(n)]->setText(std::to_string(total));
        mStarStats[static_cast<std::size_t>(n + mMaxNumberOfButtons)]->setText(std::to_string(total));
    }
}

void SelectionView::deactivate(int gameStorageSuffix) {
    AppSettings::GAME_STORAGE_SUFFIX = gameStorageSuffix;
    disableInteractivity();
    mApp->mGameEngine->inializeForBundle();
    if (AppSettings::GENERATE_RANDOM_PROGRESS)
        mApp->mGameEngine->generateRandomGameProgress();
    mApp->mMainView->mButtonLockManager->updateButtons();
    mApp->mMainView->mButtonLockManager->updateOptionButtons(false);
    setVisible(false);
    mApp->mSoundManager->playClick();
    mApp->mMainView->activate();
}

void SelectionView::updateOffset() {}

void SelectionView::resetCurrentSettings() {
    AppSettings::initTaskTypesAndRanges();
    AppSettings::REDUCED_RENDERING_SCALE = 1;
}

void SelectionView::switchToApp(int appNumber) {
    static const std::pair<IAppConfig**, std::string*> apps[] = {
        {&AppSettings::mAppConfig1, &AppSettings::CONFIG1_SHARED_OBJECT_NAME},
        {&AppSettings::mAppConfig2, &AppSettings::CONFIG2_SHARED_OBJECT_NAME},
        {&AppSettings::mAppConfig3, &AppSettings::CONFIG3_SHARED_OBJECT_NAME},
        {&AppSettings::mAppConfig4, &AppSettings::CONFIG4_SHARED_OBJECT_NAME},
        {&AppSettings::mAppConfig5, &AppSettings::CONFIG5_SHARED_OBJECT_NAME},
        {&AppSettings::mAppConfig6, &AppSettings::CONFIG6_SHARED_OBJECT_NAME},
        {&AppSettings::mAppConfig7, &AppSettings::CONFIG7_SHARED_OBJECT_NAME},
        {&AppSettings::mAppConfig8, &AppSettings::CONFIG8_SHARED_OBJECT_NAME},
        {&AppSettings::mAppConfig9, &AppSettings::CONFIG9_SHARED_OBJECT_NAME},
        {&AppSettings::mAppConfig10, &AppSettings::CONFIG10_SHARED_OBJECT_NAME},
        {&AppSettings::mAppConfig11, &AppSettings::CONFIG11_SHARED_OBJECT_NAME},
        {&AppSettings::mAppConfig12, &AppSettings::CONFIG12_SHARED_OBJECT_NAME},
        {&AppSettings::mAppConfig13, &AppSettings::CONFIG13_SHARED_OBJECT_NAME},
        {&AppSettings::mAppConfig14, &AppSettings::CONFIG14_SHARED_OBJECT_NAME},
        {&AppSettings::mAppConfig15, &AppSettings::CONFIG15_SHARED_OBJECT_NAME},
        {&AppSettings::mAppConfig16, &AppSettings::CONFIG16_SHARED_OBJECT_NAME},
        {&AppSettings::mAppConfig17, &AppSettings::CONFIG17_SHARED_OBJECT_NAME},
        {&AppSettings::mAppConfig18, &AppSettings::CONFIG18_SHARED_OBJECT_NAME},
        {&AppSettings::mAppConfig19, &AppSettings::CONFIG19_SHARED_OBJECT_NAME},
        {&AppSettings::mAppConfig20, &AppSettings::CONFIG20_SHARED_OBJECT_NAME},
        {&AppSettings::mAppConfig21, &AppSettings::CONFIG21_SHARED_OBJECT_NAME}};
    if (appNumber < 1 || appNumber > 21) {
        platform::warn() << "selection screen: there is no app " << appNumber << "\n";
        return;
    }
    const auto& [config, storeName] = apps[appNumber - 1];
    if (*config)
        AppSettings::mCurrentAppConfig = *config;
    AppSettings::SHARED_OBJECT_NAME = *storeName;
    AppSettings::MULTI_APP_CURRENT_APP = appNumber;
}

void SelectionView::enableInteractivity() {
    if (mListening)
        return;
    mListening = true;
    for (int n = 1; n <= mNumberOfButtons; ++n) {
        auto& button = *mBtn[static_cast<std::size_t>(n)];
        button.setEnabled(true);
        mListeners.add(button, platform::MouseEvent::CLICK, [this, n](platform::Event&) { onBtnClick(n); });
    }
}

void SelectionView::disableInteractivity() {
    if (!mListening)
        return;
    mListening = false;
    for (int n = 1; n <= mNumberOfButtons; ++n)
        mBtn[static_cast<std::size_t>(n)]->setEnabled(false);
    mListeners.reset();
}

void SelectionView::onBtnClick(int buttonNumber) {
    const auto& row = mButtonStorageSuffixes.at(static_cast<std::size_t>(buttonNumber));
    void (*forcedKind)() = nullptr;
    int kindIndex = 0;
    // With several kinds forced, Dezuzaz wins over trick shot, and trick shot over Rove Rozo.
    if (AppSettings::FORCE_DEZUZAZ_MATH_GAME_ONLY) {
        forcedKind = &AppSettings::enableDezuzazShot;
        kindIndex = 2;
    } else if (AppSettings::FORCE_MATH_TRICK_SHOT_GAME_ONLY) {
        forcedKind = &AppSettings::enableTrickShot;
        kindIndex = 3;
    } else if (AppSettings::FORCE_ROVE_ROZO_GAME_ONLY) {
        forcedKind = &AppSettings::enableRoveRozo;
        kindIndex = 1;
    }
    if (!forcedKind) {
        showGameTypeSelectionDialog(buttonNumber);
        return;
    }
    forcedKind();
    resetCurrentSettings();
    if (AppSettings::mCurrentAppConfig)
        applyTopicMode(*AppSettings::mCurrentAppConfig, buttonNumber);
    deactivate(row[static_cast<std::size_t>(kindIndex)]);
}

void SelectionView::showGameTypeSelectionDialog(int usedButtonNumber) {
    mApp->mSoundManager->playClick();
    disableInteractivity();
    mDialogOverlay->setVisible(true);
    mGameTypeSelectionDialog->setButtonNumber(usedButtonNumber);
    mGameTypeSelectionDialog->setVisible(true);
    mGameTypeSelectionDialog->showButtons();
    mGameTypeSelectionDialog->enableInteractivity();
}

void SelectionView::closeGameTypeSelectionDialog() {
    mGameTypeSelectionDialog->disableInteractivity();
    mGameTypeSelectionDialog->setVisible(false);
    mDialogOverlay->setVisible(false);
    enableInteractivity();
}

void SelectionView::applyTopicMode(IAppConfig& config, int buttonNumber) {
    static void (IAppConfig::*const handlers[])() = {
        &IAppConfig::onBundleBtn1Click,  &IAppConfig::onBundleBtn2Click,  &IAppConfig::onBundleBtn3Click,
        &IAppConfig::onBundleBtn4Click,  &IAppConfig::onBundleBtn5Click,  &IAppConfig::onBundleBtn6Click,
        &IAppConfig::onBundleBtn7Click,  &IAppConfig::onBundleBtn8Click,  &IAppConfig::onBundleBtn9Click,
        &IAppConfig::onBundleBtn10Click, &IAppConfig::onBundleBtn11Click, &IAppConfig::onBundleBtn12Click,
        &IAppConfig::onBundleBtn13Click, &IAppConfig::onBundleBtn14Click, &IAppConfig::onBundleBtn15Click,
        &IAppConfig::onBundleBtn16Click, &IAppConfig::onBundleBtn17Click, &IAppConfig::onBundleBtn18Click,
        &IAppConfig::onBundleBtn19Click, &IAppConfig::onBundleBtn20Click};
    if (buttonNumber >= 1 && buttonNumber <= 20)
        (config.*handlers[buttonNumber - 1])();
}
