#include "views/SelectionView.h"
#include "platform/Trace.h"

#include "app/AppSettings.h"
#include "app/IAppConfig.h"
#include "app/Main.h"
#include "utils/GameEngine.h"
#include "utils/SoundManager.h"
#include "views/MainView.h"

#include <iostream>

SelectionView::SelectionView(Main* app)
    : mApp(app), mButtonsContainer(std::make_shared<platform::Sprite>()), mButtonStorageSuffixes(21) {
    setVisible(false);
    addChild(mButtonsContainer);
    if (AppSettings::mCurrentAppConfig)
        AppSettings::mCurrentAppConfig->addBundleButtons(*this);
    // The list sits in the middle of the design.
    double listHeight = mNumberOfButtons > 0 ? mNextLineY - mVSpaceBetweenButtons : 0;
    mButtonsContainer->setX((1280 - mCurrentMainButtonWidth) / 2);
    mButtonsContainer->setY((800 - listHeight) / 2);
}

void SelectionView::addDialogButtonNextLine(const std::string& btnTitle, int trainerSuffix,
                                            int roveRozoSuffix, int dezuzazSuffix, int trickShotSuffix,
                                            double titleXAdjustment) {
    if (mNumberOfButtons >= mMaxNumberOfButtons) {
        platform::warn() << "selection screen: no room for topic \"" << btnTitle << "\"\n";
        return;
    }
    ++mNumberOfButtons;
    auto button = std::make_shared<platform::Sprite>();
    button->graphics().lineStyle(4, AppSettings::DESIGN_BUTTON_BORDER_COLOR);
    button->graphics().beginFill(AppSettings::DESIGN_BUTTON_COLOR);
    button->graphics().drawRoundRect(0, 0, mCurrentMainButtonWidth, mCurrentButonHeight, 30);
    button->graphics().endFill();
    AppSettings::drawCenteredTextOnSprite(*button, btnTitle, mCurrentButtonTitleFontSize);
    auto title = button->getChildAt(button->numChildren() - 1);
    title->setX(title->x() + titleXAdjustment);
    button->setX(0);
    button->setY(mNextLineY);
    mButtonsContainer->addChild(button);
    mButtons.push_back(button);

    mLastButtonX = 0;
    mLastButtonY = mNextLineY;
    mLastButtonWidth = button->width();
    mLastButtonHeight = button->height();
    mNextLineY = mLastButtonY + mCurrentButonHeight + mVSpaceBetweenButtons;
    mButtonStorageSuffixes[mNumberOfButtons] = {
        trainerSuffix,       roveRozoSuffix,        dezuzazSuffix,        trickShotSuffix,
        dezuzazSuffix + 100, trickShotSuffix + 100, trickShotSuffix + 200};
}

void SelectionView::activate() {
    mApp->mCurrentView = mApp->VIEW_SELECTION;
    enableInteractivity();
    setVisible(true);
}

void SelectionView::deactivate(int gameStorageSuffix) {
    AppSettings::GAME_STORAGE_SUFFIX = gameStorageSuffix;
    disableInteractivity();
    mApp->mGameEngine->inializeForBundle();
    if (AppSettings::GENERATE_RANDOM_PROGRESS)
        mApp->mGameEngine->generateRandomGameProgress();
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
    mButtonsContainer->setMouseChildren(true);
}

void SelectionView::disableInteractivity() {
    mButtonsContainer->setMouseChildren(false);
}
