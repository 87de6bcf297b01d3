#pragma once

#include "app/ISelectionView.h"
#include "platform/Sprite.h"
#include "platform/Timer.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class Main;

// The topic selection screen: one button per topic, one under the other, laid out as the edition
// describes them. For now it lists the topic titles.
class SelectionView : public platform::Sprite, public ISelectionView {
  public:
    explicit SelectionView(Main* app);

    void activate();
    // Switches the stores to the chosen topic's storage suffix and opens the level screen.
    void deactivate(int gameStorageSuffix);
    void updateOffset();
    void resetCurrentSettings();
    // Multi-app bundles only: makes app appNumber (1-21) the bundle's current app.
    void switchToApp(int appNumber);
    void enableInteractivity();
    void disableInteractivity();

    void setButtonVSpace(double value) override { mVSpaceBetweenButtons = value; }
    void setButtonHeight(double value) override { mCurrentButonHeight = value; }
    void setMainButtonWidth(double value) override { mCurrentMainButtonWidth = value; }
    void setSideButtonWidth(double value) override { mCurrentSideButtonWidth = value; }
    void setTitleFontSize(double value) override { mCurrentButtonTitleFontSize = value; }
    void setStarCountFontSize(double value) override { mCurrentButtonStarCountFontSize = value; }
    void addDialogButtonNextLine(const std::string& btnTitle, int trainerSuffix, int roveRozoSuffix,
                                 int dezuzazSuffix, int trickShotSuffix, double titleXAdjustment) override;

    Main* mApp;
    int mNumberOfButtons = 0;
    int mMaxNumberOfButtons = 20;
    std::vector<std::shared_ptr<platform::Sprite>> mButtons;
    std::shared_ptr<platform::Sprite> mButtonsContainer;
    // Row n: the storage suffixes of button n's seven game kinds; row 0 is never used.
    std::vector<std::array<int, 7>> mButtonStorageSuffixes;
    platform::Timer mScrollUpTimer{50};
    platform::Timer mScrollDownTimer{50};

    double mVSpaceBetweenButtons = 20;
    double mHSpaceBetweenButtons = 19;
    double mCurrentButonHeight = 90;
    double mCurrentMainButtonWidth = 1000;
    double mCurrentSideButtonWidth = 180;
    double mCurrentButtonTitleFontSize = 40;
    double mCurrentButtonStarCountFontSize = 40;
    double mNextLineY = 0;
    double mLastButtonX = 0, mLastButtonY = 0, mLastButtonWidth = 0, mLastButtonHeight = 0;
};
