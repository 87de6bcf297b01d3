#pragma once

#include "app/ISelectionView.h"
#include "platform/ListenerScope.h"
#include "platform/Sprite.h"
#include "platform/Timer.h"

#include <array>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Bitmap;
class Event;
class MouseEvent;
class SimpleButton;
class TextField;
} // namespace platform
class BitmapButton;
class GameTypeSelectionDialog;
class IAppConfig;
class Main;

// The topic selection screen: one button per topic, laid out as the edition describes them, each with
// the stars earned in the topic. A press opens the game-kind dialog; a chosen kind opens the level screen.
// In a multi-app bundle it also shows a strip of app buttons along one edge, which may scroll; an app
// button switches the screen, the edition object and the progress store to that app.
class SelectionView : public platform::Sprite, public ISelectionView {
  public:
    explicit SelectionView(Main* app);

    // Makes the screen current with fresh star counts.
    void activate();
    void updateStarStats();
    // Switches the stores to the chosen topic's storage suffix and opens the level screen.
    void deactivate(int gameStorageSuffix);
    // Moves the app strip to its screen edge for the current letterbox fit.
    void updateOffset();
    void resetCurrentSettings();
    // Multi-app bundles only: makes app appNumber the current app, with its topics and its progress
    // store. An app outside the bundle (no button or no edition object) changes nothing.
    void switchToApp(int appNumber);
    void enableInteractivity();
    void disableInteractivity();
    // A press on topic buttonNumber (1-20).
    void onBtnClick(int buttonNumber);
    void showGameTypeSelectionDialog(int usedButtonNumber);
    void closeGameTypeSelectionDialog();
    // The edition's handler of topic buttonNumber (1-20); other numbers do nothing.
    static void applyTopicMode(IAppConfig& config, int buttonNumber);
    // Places the topic list in the room the app strip leaves.
    void calculateButtonsContainerPosition();

    // The app strip.
    void activateTouchScrolling(platform::MouseEvent& event);
    void deactivateTouchScrolling(platform::Event& event);
    void touchScrolling(platform::MouseEvent& event);
    void scrollingEaseOut(platform::Event& event);
    // With scrolling: centres the selected app's button on the design's vertical middle.
    void positionMultiAppButtonsContainer();
    // One look of an app button; the shared text format is left at leading 0 and alignment "left".
    std::shared_ptr<platform::Sprite> drawBundleButton(const std::string& title, double fontSize,
                                                       double fontLeading, double btnWidth, double btnHeight,
                                                       bool activeState, double titleXAdjustment,
                                                       double titleYAdjustment);
    void addMultiAppBundleButtons();
    void enableAppBundleButtons();
    void disableAppBundleButtons();
    void enableScrolling();
    void disableScrolling();
    // A press on app button appNumber (1-21).
    void onAppButtonClick(int appNumber);
    void startScrollUp(platform::Event& event);
    void stopScrollUp(platform::Event& event);
    void startScrollDown(platform::Event& event);
    void stopScrollDown(platform::Event& event);
    void scrollUp(platform::Event& event);
    void scrollDown(platform::Event& event);
    void setEnabledAllBundleButtons();
    // First placement of the strip when it does not scroll.
    void calculateMultiAppButtonsContainerPosistion();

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
    // Lays a title that runs under the star count out in the room left of it (width by height, from
    // TITLE_GAP): on two lines, then smaller until it fits; on one line where that fits at a larger size.
    static void fitTitle(platform::TextField& title, double width, double height);
    static constexpr double TITLE_GAP = 8;

    Main* mApp;
    bool mTouchDown = false;
    bool mTouchScrollActive = false;
    int mNumberOfButtons = 0;
    int mMaxNumberOfButtons = 20;
    // Button n (1-20) at index n; index 0 stays empty.
    std::array<std::shared_ptr<platform::SimpleButton>, 21> mBtn;
    // App button n (1-21) at index n, for app 1 and the enabled apps only; index 0 stays empty.
    std::array<std::shared_ptr<BitmapButton>, 22> mAppBundleButton;
    // The up arrow scrolls the strip down (mScrollDownTimer), the down arrow up (mScrollUpTimer).
    std::shared_ptr<platform::SimpleButton> mScrollBundlesUp;
    std::shared_ptr<platform::SimpleButton> mScrollBundlesDown;
    platform::Timer mScrollUpTimer{14};
    platform::Timer mScrollDownTimer{14};
    // Gives the app buttons their clicks back just after the release that ended a drag.
    platform::Timer mScrollEaseOutTimer{17};
    // Background and glyph of each arrow, a normal and a pressed (H) copy of each.
    std::shared_ptr<platform::Bitmap> mImgScrollUp, mImgScrollUpH, mImgScrollUpTop, mImgScrollUpTopH;
    std::shared_ptr<platform::Bitmap> mImgScrollDown, mImgScrollDownH, mImgScrollDownTop, mImgScrollDownTopH;
    // Entry n is shown by button n's up state, entry n + 20 by its down state; entry 0 never.
    std::vector<std::shared_ptr<platform::TextField>> mStarStats;
    std::shared_ptr<platform::Sprite> mButtonsContainer;
    // Holds the app buttons; scrolling moves it. Only in a multi-app bundle.
    std::shared_ptr<platform::Sprite> mMultiAppButtonsContainer;
    std::shared_ptr<platform::Bitmap> mDialogOverlay;
    std::shared_ptr<GameTypeSelectionDialog> mGameTypeSelectionDialog;
    // Row n: the storage suffixes of button n's seven game kinds; row 0 is never used.
    std::vector<std::array<int, 7>> mButtonStorageSuffixes;
    // Bounds of the strip's y, and where the current press began (stage y in design pixels).
    double mScrollMaxY = std::numeric_limits<double>::quiet_NaN();
    double mScrollMinY = std::numeric_limits<double>::quiet_NaN();
    double mTouchScrollEventStartStageY = std::numeric_limits<double>::quiet_NaN();
    double mTouchScrollContainerStartY = std::numeric_limits<double>::quiet_NaN();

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
    // App 1, and an enabled app 2-21 with an edition object.
    static bool inBundle(int appNumber);
    // The stored app when it is in the bundle, else app 1.
    int selectedAppInBundle() const;
    // The letterbox margins in design pixels.
    double offsetX() const;
    double offsetY() const;
    void placeScrollButtons();

    platform::ListenerScope mListeners;
    platform::ListenerScope mAppButtonListeners;
    platform::ListenerScope mScrollListeners;
    platform::ListenerScope mTouchMoveListeners;
    platform::ListenerScope mTimerListeners;
    bool mListening = false;
};
