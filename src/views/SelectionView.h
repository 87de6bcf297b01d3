#pragma once

#include "app/ISelectionView.h"
#include "platform/ListenerScope.h"
#include "platform/Sprite.h"
#include "platform/Timer.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Bitmap;
class SimpleButton;
class TextField;
} // namespace platform
class GameTypeSelectionDialog;
class IAppConfig;
class Main;

// The topic selection screen: one button per topic, laid out as the edition describes them, each with
// the stars earned in the topic. A press opens the game-kind dialog; a chosen kind opens the level screen.
class SelectionView : public platform::Sprite, public ISelectionView {
  public:
    explicit SelectionView(Main* app);

    // Makes the screen current with fresh star counts.
    void activate();
    void updateStarStats();
    // Switches the stores to the chosen topic's storage suffix and opens the level screen.
    void deactivate(int gameStorageSuffix);
    void updateOffset();
    void resetCurrentSettings();
    // Multi-app bundles only: makes app appNumber (1-21) the bundle's current app.
    void switchToApp(int appNumber);
    void enableInteractivity();
    void disableInteractivity();
    // A press on topic buttonNumber (1-20).
    void onBtnClick(int buttonNumber);
    void showGameTypeSelectionDialog(int usedButtonNumber);
    void closeGameTypeSelectionDialog();
    // The edition's handler of topic buttonNumber (1-20); other numbers do nothing.
    static void applyTopicMode(IAppConfig& config, int buttonNumber);

    void setButtonVSpace(double value) override { mVSpaceBetweenButtons = value; }
    void setButtonHSpace(double value) override { mHSpaceBetweenButtons = value; }
    void setButtonHeight(double value) override { mCurrentButonHeight = value; }
    void setMainButtonWidth(double value) override { mCurrentMainButtonWidth = value; }
    void setSideButtonWidth(double value) override { mCurrentSideButtonWidth = value; }
    void setTitleFontSize(double value) override { mCurrentButtonTitleFontSize = value; }
    void setStarCountFontSize(double value) override { mCurrentButtonStarCountFontSize = value; }
    void addDialogButtonNextLine(const std::string& btnTitle, int trainerSuffix, int roveRozoSuffix,
                                 int dezuzazSuffix, int trickShotSuffix, double titleXAdjustment) override;
    void addDialogButtonRight(const std::string& btnTitle, int trainerSuffix, int roveRozoSuffix,
                              int dezuzazSuffix, int trickShotSuffix, double titleXAdjustment) override;
    void addButtonNextLine(const std::string& btnTitle, bool withSlingImage,
                           double titleXAdjustment) override;
    void addButtonRight(const std::string& btnTitle, bool withSlingImage, bool isMain, double extraHSpace,
                        double titleXAdjustment) override;
    void addDoubleButtonNextLine(const std::string& btnTitle, double titleXAdjustment) override;

    // Adds the next topic button; false when all twenty places are taken.
    bool addButton(const std::string& btnTitle, double btnWidth, double btnHeight, double btnX, double btnY,
                   double fontSize, double starStatsSize, bool withSlingImage, double titleXAdjustment);
    // One state of a topic button; it shows mStarStats[storageSuffix + textFieldIndexOffset].
    std::shared_ptr<platform::Sprite> drawButton(const std::string& title, double fontSize,
                                                 double starStatsSize, double btnWidth, double btnHeight,
                                                 bool downState, int storageSuffix, int textFieldIndexOffset,
                                                 bool withSlingImage, double titleXAdjustment);

    Main* mApp;
    int mNumberOfButtons = 0;
    int mMaxNumberOfButtons = 20;
    // Button n (1-20) at index n; index 0 stays empty.
    std::array<std::shared_ptr<platform::SimpleButton>, 21> mBtn;
    // Entry n is shown by button n's up state, entry n + 20 by its down state; entry 0 never.
    std::vector<std::shared_ptr<platform::TextField>> mStarStats;
    std::shared_ptr<platform::Sprite> mButtonsContainer;
    std::shared_ptr<platform::Bitmap> mDialogOverlay;
    std::shared_ptr<GameTypeSelectionDialog> mGameTypeSelectionDialog;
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

  private:
    void setRow(int trainerSuffix, int roveRozoSuffix, int dezuzazSuffix, int trickShotSuffix);
    platform::ListenerScope mListeners;
    bool mListening = false;
};
