/*
 * Lets the player pick a topic and, in a multi-app bundle, first an app from a strip at one edge
 * of the screen. The current app's config fills the topic list by calling back into the add
 * methods, which place each button from the position and size of the last one. A topic click
 * either starts the forced game kind at once or opens the dialog; a start ends in deactivate,
 * which sets the storage suffix and opens the level screen. Switching apps empties the list and
 * fills it again from the new config, with input off meanwhile.
 */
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
#include "platform/Timer.h"
#include "platform/TimerEvent.h"
#include "platform/Trace.h"
#include "utils/AssetFactory.h"
#include "utils/GameEngine.h"
#include "utils/SoundManager.h"
#include "views/BitmapButton.h"
#include "views/ButtonLockManager.h"
#include "views/GameTypeSelectionDialog.h"
#include "views/MainView.h"

#include <algorithm>
#include <cmath>

namespace {

// What the bundle's statics say about one app.
struct AppStatics {
    // The fields point at the settings and do not copy them, so a title, size or config written to
    // AppSettings after this table is built is still seen through it.
    bool* enabled; // null for app 1, which always belongs
    std::string* title;
    double* fontSize;
    double* fontLeading;
    double* titleXAdjustment;
    double* titleYAdjustment;
    // A pointer to a pointer, because the config itself may be null; inBundle treats such an app
    // as absent.
    IAppConfig** config;
    std::string* storeName;
};

// The number is pasted into each name: 7 yields APP7_BUTTON_TITLE, mAppConfig7 and
// CONFIG7_SHARED_OBJECT_NAME. The values are matched to the fields of AppStatics by position, so
// the order here must follow the order there.
#define APP_STATICS(n, enabled)                                                                              \
    AppStatics {                                                                                             \
        enabled, &AppSettings::APP##n##_BUTTON_TITLE, &AppSettings::APP##n##_BUTTON_FONT_SIZE,               \
            &AppSettings::APP##n##_BUTTON_FONT_LEADING, &AppSettings::APP##n##_BUTTON_TITLE_X_ADJUSTMENT,    \
            &AppSettings::APP##n##_BUTTON_TITLE_Y_ADJUSTMENT, &AppSettings::mAppConfig##n,                   \
            &AppSettings::CONFIG##n##_SHARED_OBJECT_NAME                                                     \
    }
#define APP_STATICS_OPTIONAL(n) APP_STATICS(n, &AppSettings::APP##n##_ENABLED)

// Index n - 1 holds app n.
const std::array<AppStatics, 21> kApps{{
    APP_STATICS(1, nullptr),  APP_STATICS_OPTIONAL(2),  APP_STATICS_OPTIONAL(3),  APP_STATICS_OPTIONAL(4),
    APP_STATICS_OPTIONAL(5),  APP_STATICS_OPTIONAL(6),  APP_STATICS_OPTIONAL(7),  APP_STATICS_OPTIONAL(8),
    APP_STATICS_OPTIONAL(9),  APP_STATICS_OPTIONAL(10), APP_STATICS_OPTIONAL(11), APP_STATICS_OPTIONAL(12),
    APP_STATICS_OPTIONAL(13), APP_STATICS_OPTIONAL(14), APP_STATICS_OPTIONAL(15), APP_STATICS_OPTIONAL(16),
    APP_STATICS_OPTIONAL(17), APP_STATICS_OPTIONAL(18), APP_STATICS_OPTIONAL(19), APP_STATICS_OPTIONAL(20),
    APP_STATICS_OPTIONAL(21),
}};

#undef APP_STATICS_OPTIONAL
#undef APP_STATICS

// There is no range check: the number must be 1 to 21. The loops keep to that range, and inBundle
// tests it before calling.
const AppStatics& app(int appNumber) {
    return kApps[static_cast<std::size_t>(appNumber - 1)];
}

// A null flag counts as enabled, so app 1 has a button whatever the settings say.
bool hasButton(int appNumber) {
    const bool* enabled = app(appNumber).enabled;
    return !enabled || *enabled;
}

} // namespace

SelectionView::SelectionView(Main* app)
    : mApp(app), mImgScrollUp(AssetFactory::ImgBtnScrollUp.newBitmap()),
      mImgScrollUpH(AssetFactory::ImgBtnScrollUp.newBitmap()),
      mImgScrollUpTop(AssetFactory::ImgBtnScrollUpTop.newBitmap()),
      mImgScrollUpTopH(AssetFactory::ImgBtnScrollUpTop.newBitmap()),
      mImgScrollDown(AssetFactory::ImgBtnScrollDown.newBitmap()),
      mImgScrollDownH(AssetFactory::ImgBtnScrollDown.newBitmap()),
      mImgScrollDownTop(AssetFactory::ImgBtnScrollDownTop.newBitmap()),
      mImgScrollDownTopH(AssetFactory::ImgBtnScrollDownTop.newBitmap()),
      mButtonsContainer(std::make_shared<platform::Sprite>()), mButtonStorageSuffixes(21) {
    // Each button number n has two count fields, n for the normal face and n + mMaxNumberOfButtons
    // for the pressed one; field 0 is unused. They have to exist before the config adds buttons,
    // because drawButton places them on the faces.
    for (int i = 0; i <= 2 * mMaxNumberOfButtons; ++i)
        mStarStats.push_back(std::make_shared<platform::TextField>());
    // There are 21 rows so that the button number is the index, with row 0 unused. updateStarStats
    // reads a row for every number up to mMaxNumberOfButtons, so that maximum must not pass 20.
    for (auto& row : mButtonStorageSuffixes)
        row.fill(0);
    setVisible(false);
    if (AppSettings::MULTI_APP_BUNDLE)
        mMultiAppButtonsContainer = std::make_shared<platform::Sprite>();
    // The config calls back into the add methods of this half-built object, so what they use, the
    // list container, the count fields and the rows, is prepared above. Without a config the list
    // stays empty.
    if (AppSettings::mCurrentAppConfig)
        AppSettings::mCurrentAppConfig->addBundleButtons(*this);

    if (AppSettings::MULTI_APP_BUNDLE) {
        addMultiAppBundleButtons();
        addChild(mMultiAppButtonsContainer);
        if (AppSettings::ENABLE_MULTI_APP_BUNDLE_SCROLLING) {
            // Taken after the strip has been filled, as the width is measured from its buttons.
            const double w = mMultiAppButtonsContainer->width();
            const double pad = AppSettings::MULTI_APP_BUTTON_CONTAINER_PADDING_FROM_THE_SIDE;
            if (AppSettings::MULTI_APP_BUTTON_POSITION == AppSettings::MULTI_APP_BUTTON_POSITION_RIGHT)
                mMultiAppButtonsContainer->setX(Main::GAME_WIDTH + 4 - w + offsetX() - pad);
            else if (AppSettings::MULTI_APP_BUTTON_POSITION == AppSettings::MULTI_APP_BUTTON_POSITION_LEFT)
                mMultiAppButtonsContainer->setX(-2 - offsetX() + pad);

            // The glyphs in the button colours on a background in the screen's colour.
            AppSettings::updateColor(*mImgScrollUpTop, AppSettings::DESIGN_BUTTON_COLOR);
            AppSettings::updateColor(*mImgScrollUpTopH, AppSettings::DESIGN_BUTTON_DOWN_COLOR);
            AppSettings::updateColor(*mImgScrollUp, AppSettings::DESIGN_MAIN_BG_COLOR);
            AppSettings::updateColor(*mImgScrollUpH, AppSettings::DESIGN_MAIN_BG_COLOR);
            auto upNormal =
                AppSettings::drawOneBitmapOverAnotherSprite(*mImgScrollUp, *mImgScrollUpTop, 0, -14);
            auto upPressed =
                AppSettings::drawOneBitmapOverAnotherSprite(*mImgScrollUpH, *mImgScrollUpTopH, 0, -14);
            // The arrow's hit area is the pressed face, while its normal and over states share one
            // sprite.
            mScrollBundlesUp =
                std::make_shared<platform::SimpleButton>(upNormal, upNormal, upPressed, upPressed);
            addChild(mScrollBundlesUp);

            AppSettings::updateColor(*mImgScrollDownTop, AppSettings::DESIGN_BUTTON_COLOR);
            AppSettings::updateColor(*mImgScrollDownTopH, AppSettings::DESIGN_BUTTON_DOWN_COLOR);
            AppSettings::updateColor(*mImgScrollDown, AppSettings::DESIGN_MAIN_BG_COLOR);
            AppSettings::updateColor(*mImgScrollDownH, AppSettings::DESIGN_MAIN_BG_COLOR);
            auto downNormal =
                AppSettings::drawOneBitmapOverAnotherSprite(*mImgScrollDown, *mImgScrollDownTop, 0, 14);
            auto downPressed =
                AppSettings::drawOneBitmapOverAnotherSprite(*mImgScrollDownH, *mImgScrollDownTopH, 0, 14);
            mScrollBundlesDown =
                std::make_shared<platform::SimpleButton>(downNormal, downNormal, downPressed, downPressed);
            addChild(mScrollBundlesDown);
            // Needs both arrows and the final x of the strip, since the arrows are lined up with
            // it.
            placeScrollButtons();

            // These three listeners stay for the life of the view. Whether the strip moves depends
            // only on which timer has been started.
            mTimerListeners.add(mScrollUpTimer, platform::TimerEvent::TIMER, this, &SelectionView::scrollUp);
            mTimerListeners.add(mScrollDownTimer, platform::TimerEvent::TIMER, this,
                                &SelectionView::scrollDown);
            mTimerListeners.add(mScrollEaseOutTimer, platform::TimerEvent::TIMER, this,
                                &SelectionView::scrollingEaseOut);
            // From the filled strip, once: its top may come down to the middle of the design, its bottom
            // up to it.
            mScrollMinY = Main::GAME_HEIGHT / 2 - mMultiAppButtonsContainer->height();
            // On a design 800 high, a strip 1500 high may move between 400 - 1500 = -1100 and 400.
            // The limits are not worked out again later, so they hold only while the strip keeps
            // its height.
            mScrollMaxY = Main::GAME_HEIGHT / 2;
        } else {
            // A strip that does not scroll is centred along its edge here, once; later calls to
            // updateOffset correct only the distance from that edge.
            calculateMultiAppButtonsContainerPosistion();
        }
    }

    addChild(mButtonsContainer);
    // The first branch measures the strip as well and dereferences its container, which is made
    // only for a multi-app bundle.
    if (AppSettings::MULTI_APP_BUNDLE) {
        calculateButtonsContainerPosition();
    } else {
        // The list sits in the middle of the design, measured with everything on it.
        mButtonsContainer->setX((Main::GAME_WIDTH - mButtonsContainer->width()) / 2);
        mButtonsContainer->setY((Main::GAME_HEIGHT - mButtonsContainer->height()) / 2);
    }

    // Dims the whole letterboxed area under the dialog.
    auto overlayData = std::make_shared<platform::BitmapData>(
        static_cast<int>(AppSettings::DESIGN_BG_IMAGE_WIDTH),
        static_cast<int>(AppSettings::DESIGN_BG_IMAGE_HEIGHT), true, 0x80000000);
    // The pixels are black with alpha 0x80, that is 128 of 255, so the screen beneath shows
    // through at about half strength.
    mDialogOverlay = std::make_shared<platform::Bitmap>(overlayData, "auto", false);
    mDialogOverlay->setX(-300);
    mDialogOverlay->setY(-100);
    mDialogOverlay->setVisible(false);
    // Added after the lists and before the dialog, so it darkens the former and not the latter.
    addChild(mDialogOverlay);

    mGameTypeSelectionDialog = std::make_shared<GameTypeSelectionDialog>(app, this);
    mGameTypeSelectionDialog->setX((Main::GAME_WIDTH - mGameTypeSelectionDialog->width()) / 2);
    mGameTypeSelectionDialog->setY((Main::GAME_HEIGHT - mGameTypeSelectionDialog->height()) / 2);
    mGameTypeSelectionDialog->setVisible(false);
    addChild(mGameTypeSelectionDialog);
}

// Fills the row of the button added last, so it must follow a successful addButton. Columns 0 to 3
// hold the suffixes as given and 4 to 6 hold derived ones: 5, 6, 7, 8 become 5, 6, 7, 8, 107, 108,
// 208. onBtnClick picks from columns 1 to 3, while the star total adds up all seven.
void SelectionView::setRow(int trainerSuffix, int roveRozoSuffix, int dezuzazSuffix, int trickShotSuffix) {
    mButtonStorageSuffixes[static_cast<std::size_t>(mNumberOfButtons)] = {
        trainerSuffix,       roveRozoSuffix,        dezuzazSuffix,        trickShotSuffix,
        dezuzazSuffix + 100, trickShotSuffix + 100, trickShotSuffix + 200};
}

void SelectionView::addDialogButtonNextLine(const std::string& btnTitle, int trainerSuffix,
                                            int roveRozoSuffix, int dezuzazSuffix, int trickShotSuffix,
                                            double titleXAdjustment) {
    // A refused button leaves mNumberOfButtons as it was, so writing the row regardless would
    // overwrite that of the last button that did fit.
    if (addButton(btnTitle, mCurrentMainButtonWidth, mCurrentButonHeight, 0, mNextLineY,
                  mCurrentButtonTitleFontSize, mCurrentButtonStarCountFontSize, false, titleXAdjustment))
        setRow(trainerSuffix, roveRozoSuffix, dezuzazSuffix, trickShotSuffix);
}

void SelectionView::addDialogButtonRight(const std::string& btnTitle, int trainerSuffix, int roveRozoSuffix,
                                         int dezuzazSuffix, int trickShotSuffix, double titleXAdjustment) {
    // Same line as the last button, one gap to its right: after a button at x 0 with a measured
    // width of 300 and a gap of 20, this one starts at 320.
    if (addButton(btnTitle, mCurrentMainButtonWidth, mCurrentButonHeight,
                  mLastButtonX + mLastButtonWidth + mHSpaceBetweenButtons, mLastButtonY,
                  mCurrentButtonTitleFontSize, mCurrentButtonStarCountFontSize, false, titleXAdjustment))
        setRow(trainerSuffix, roveRozoSuffix, dezuzazSuffix, trickShotSuffix);
}

// Takes no storage suffixes and leaves the row of the new button as it stands.
void SelectionView::addButtonNextLine(const std::string& btnTitle, bool withSlingImage,
                                      double titleXAdjustment) {
    addButton(btnTitle, mCurrentMainButtonWidth, mCurrentButonHeight, 0, mNextLineY,
              mCurrentButtonTitleFontSize, mCurrentButtonStarCountFontSize, withSlingImage, titleXAdjustment);
}

// isMain chooses between the main and the side width, and extraHSpace widens the usual gap before
// this one button.
void SelectionView::addButtonRight(const std::string& btnTitle, bool withSlingImage, bool isMain,
                                   double extraHSpace, double titleXAdjustment) {
    addButton(btnTitle, isMain ? mCurrentMainButtonWidth : mCurrentSideButtonWidth, mCurrentButonHeight,
              mLastButtonX + mLastButtonWidth + mHSpaceBetweenButtons + extraHSpace, mLastButtonY,
              mCurrentButtonTitleFontSize, mCurrentButtonStarCountFontSize, withSlingImage, titleXAdjustment);
}

// Uses up two button numbers: with four buttons present, the titled one becomes 5 and the untitled
// sling button of side width beside it becomes 6. Each gets a click listener and a mode handler of
// its own number.
void SelectionView::addDoubleButtonNextLine(const std::string& btnTitle, double titleXAdjustment) {
    addButtonNextLine(btnTitle, false, titleXAdjustment);
    addButtonRight("", true, false, 0, 0);
}

bool SelectionView::addButton(const std::string& btnTitle, double btnWidth, double btnHeight, double btnX,
                              double btnY, double fontSize, double starStatsSize, bool withSlingImage,
                              double titleXAdjustment) {
    // Numbers run from 1 to mMaxNumberOfButtons, so the list is full once the count equals the
    // maximum. Returning before anything changes lets the caller skip the row and go on with the
    // next topic.
    if (mNumberOfButtons >= mMaxNumberOfButtons) {
        platform::warn() << "selection screen: no room for topic \"" << btnTitle << "\"\n";
        return false;
    }
    const int n = ++mNumberOfButtons;
    // The same number is passed for both faces; only the offset differs, which gives each face its
    // own count field.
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
    // The measured size, border included, is kept rather than the size asked for, so neighbours do
    // not overlap. With a gap of 20, a button 100 high at y 0 puts the next line at 120; one 60
    // high beside it would give 80, and 120 stays.
    mLastButtonHeight = button->height();
    mLastButtonWidth = button->width();
    // A shorter button beside a taller one leaves the next line where the taller one put it.
    if (mLastButtonHeight + btnY + mVSpaceBetweenButtons > mNextLineY)
        mNextLineY = mLastButtonHeight + btnY + mVSpaceBetweenButtons;
    return true;
}

// Draws one face of a button. storageSuffix is the button number here, not a storage suffix: added
// to textFieldIndexOffset it selects the count field that updateStarStats later writes to.
std::shared_ptr<platform::Sprite> SelectionView::drawButton(const std::string& title, double fontSize,
                                                            double starStatsSize, double btnWidth,
                                                            double btnHeight, bool downState,
                                                            int storageSuffix, int textFieldIndexOffset,
                                                            bool withSlingImage, double titleXAdjustment) {
    auto s = std::make_shared<platform::Sprite>();
    // Both shared formats get the colour, because the title may use either of them while the count
    // below uses mTextFormat in every language.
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
    // The device language counts only when the translation is enabled; the force setting needs
    // neither. The result picks the format of the title, not its text.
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
    // The star goes to the lower right corner, 8 in from both edges: on a face measured 300 wide,
    // a star 40 wide gets x 252. The count is then placed to the left of it.
    star->setX(s->width() - star->width() - 8);
    star->setY(s->height() - star->height() - 8);

    auto& count = mStarStats[static_cast<std::size_t>(storageSuffix + textFieldIndexOffset)];
    count->setAutoSize("right");
    // Set only after the title has its format, because both may come from the same shared object
    // with different sizes.
    AppSettings::mTextFormat.size = starStatsSize;
    count->setDefaultTextFormat(AppSettings::mTextFormat);
    count->antiAliasType = "advanced";
    count->embedFonts = true;
    count->selectable = false;
    count->setText("---");
    s->addChild(count);
    count->setX(star->x() - count->width() - 8);
    count->setY(star->y() + (star->height() - count->height()) / 2);
    // The title keeps clear of the count at its widest, three digits.
    count->setText("888");
    // Setting the text may already have moved the field, as it is aligned to the right, so its x
    // is compared with one worked out from the star. The one further left marks where the title
    // has to stop.
    const double countLeft = std::min(count->x(), star->x() - count->width() - 8);
    // The placeholder returns until updateStarStats writes the real total.
    count->setText("---");
    // A title that keeps its distance is left as it was set. Otherwise it gets the room from
    // TITLE_GAP to countLeft - TITLE_GAP: with a gap of 10 and a count starting at 210, that is
    // 190 wide, from 10 to 200. fitTitle sets x anew, so titleXAdjustment no longer counts, and y
    // is centred again because the height has changed.
    if (titleField->x() + titleField->width() > countLeft - TITLE_GAP) {
        fitTitle(*titleField, countLeft - 2 * TITLE_GAP, btnHeight - TITLE_GAP);
        titleField->setY((s->height() - titleField->height()) / 2);
    }

    if (withSlingImage) {
        auto sling = AssetFactory::ImgSlingFull.newBitmap();
        sling->setSmoothing(true);
        sling->setX(6);
        if (sling->height() > btnHeight - 12) {
            // Worked out once before either axis is scaled, as height() would then give a
            // different value. On a button 100 high, a sling 176 high gets 88 / 176 = 0.5 on both
            // axes, which keeps its proportions and leaves 6 above and below.
            const double scale = (btnHeight - 12) / sling->height();
            sling->setScaleY(scale);
            sling->setScaleX(scale);
        }
        sling->setY(6);
        // Added last, so the sling lies over the title and the count where they meet.
        s->addChild(sling);
    }
    return s;
}

// Finds the largest size at which the title fits, once broken into two lines and once on a single
// line, and keeps the larger result. Sets text, format and x of the field; y is left to the
// caller, who must centre it again.
void SelectionView::fitTitle(platform::TextField& title, double width, double height) {
    const std::string text = title.text();
    const double setSize = title.defaultTextFormat().size.value_or(12);
    // A copy of the field's own format, so the trial sizes do not reach the formats shared through
    // AppSettings. Centring matters once the title has two lines of different length.
    platform::TextFormat format = title.defaultTextFormat();
    format.align = "center";
    title.setMultiline(true);
    // The largest size, from the one set down in steps of one, at which the text fits the room; the
    // last step (at most 1) when none does. The title is left laid out at that size. Text grows with
    // its size, so the steps are searched by halves: each size tried is a layout, the first at a size
    // also a font lookup.
    auto layOut = [&](const std::string& laidOut, double size) {
        format.size = size;
        title.setDefaultTextFormat(format);
        title.setText(laidOut);
        return title.width() <= width && title.height() <= height;
    };
    auto fittingSize = [&](const std::string& laidOut) {
        // The number of whole steps down to a size of at most 1: a size of 30 gives 29 steps and
        // ends at 1, 30.5 gives 30 and ends at 0.5. A size of 1 or less has no step to take.
        const int lastStep = setSize > 1 ? static_cast<int>(std::ceil(setSize - 1)) : 0;
        // Step `fits` fits the room or is the last; step `tooLarge` does not fit or is none (-1).
        int fits = lastStep, tooLarge = -1;
        // Say the size is 20 and 14 is the largest that fits. Steps run from 0 to 19; step 9 (size
        // 11) fits, 4 (16) does not, 6 (14) fits, 5 (15) does not, and the search ends with fits =
        // 6. Four layouts take the place of seven tried one by one.
        while (fits - tooLarge > 1) {
            const int step = tooLarge + (fits - tooLarge) / 2;
            if (layOut(laidOut, setSize - step))
                fits = step;
            else
                tooLarge = step;
        }
        // The last size tried may have been one that was too large, as 15 is in that case, so the
        // field is laid out once more at the size found. If no size fits, this is the last step.
        const double size = setSize - fits;
        layOut(laidOut, size);
        return size;
    };
    // Two lines, broken at the space that leaves the longer one shortest.
    std::string twoLines = text;
    // Starts from the width of the unbroken title, so a break is accepted only if it makes the
    // text narrower. A title without a space stays as it is.
    double widest = title.width();
    // Every space is tried, and both parts are measured at the original size. If width went by
    // letters, \"Add and subtract\" would give 3 and 12 at the first space but 7 and 8 at the
    // second, so the second is kept.
    for (std::size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at + 1)) {
        const std::string first = text.substr(0, at), second = text.substr(at + 1);
        title.setText(first);
        double longer = title.width();
        title.setText(second);
        longer = std::max(longer, title.width());
        if (longer < widest) {
            widest = longer;
            twoLines = first + "\n" + second;
        }
    }
    // Then smaller until it fits; one line instead where that stays larger, as two lines need the height
    // of both.
    const double wrappedSize = fittingSize(twoLines);
    // Tried second, so the field is left with the single line. Only if two lines allow a larger
    // size does it have to be set up again; on a tie the single line stays.
    const double oneLineSize = fittingSize(text);
    if (wrappedSize > oneLineSize) {
        format.size = wrappedSize;
        title.setDefaultTextFormat(format);
        title.setText(twoLines);
    }
    // Centred within the room that starts at TITLE_GAP, not on the whole button, as the right part
    // belongs to the count and the star.
    title.setX(TITLE_GAP + (width - title.width()) / 2);
}

// Totals and the position of the strip are settled before the view becomes visible, so outdated
// numbers are not shown. The totals are read on every visit, because a game played since may have
// changed them.
void SelectionView::activate() {
    mApp->mCurrentView = mApp->VIEW_SELECTION;
    mApp->mGameEngine->retrySaves();
    updateStarStats();
    enableInteractivity();
    if (AppSettings::MULTI_APP_BUNDLE && AppSettings::ENABLE_MULTI_APP_BUNDLE_SCROLLING)
        positionMultiAppButtonsContainer();
    setVisible(true);
}

// Writes each total to both faces, so the number does not change while the button is held down.
// The loop covers every possible number and not just the buttons present, as fields and rows exist
// for all of them.
void SelectionView::updateStarStats() {
    for (int n = 1; n <= mMaxNumberOfButtons; ++n) {
        int total = 0;
        for (int suffix : mButtonStorageSuffixes[static_cast<std::size_t>(n)])
            total += mApp->mGameEngine->getTotalNumberOfStarsBundle(suffix);
        mStarStats[static_cast<std::size_t>(n)]->setText(std::to_string(total));
        mStarStats[static_cast<std::size_t>(n + mMaxNumberOfButtons)]->setText(std::to_string(total));
    }
}

// Does more than hide the screen: it selects the progress of the chosen topic and opens the level
// screen. The suffix is set first, so the engine calls that follow run with it. Random progress,
// when asked for, is generated before the level screen's buttons are updated, and that update
// comes before the screen is shown.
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

// Sets only the coordinate that ties the strip to its edge. At the left or right edge y is left
// alone, so a strip the player has scrolled stays where it was.
void SelectionView::updateOffset() {
    if (!AppSettings::MULTI_APP_BUNDLE)
        return;
    auto& list = *mMultiAppButtonsContainer;
    const double pad = AppSettings::MULTI_APP_BUTTON_CONTAINER_PADDING_FROM_THE_SIDE;
    switch (AppSettings::MULTI_APP_BUTTON_POSITION) {
    case AppSettings::MULTI_APP_BUTTON_POSITION_RIGHT:
        list.setX(Main::GAME_WIDTH + 4 - list.width() + offsetX() - pad);
        break;
    case AppSettings::MULTI_APP_BUTTON_POSITION_LEFT:
        list.setX(-2 - offsetX() + pad);
        break;
    case AppSettings::MULTI_APP_BUTTON_POSITION_TOP:
        list.setY(-2 - offsetY() + pad);
        break;
    case AppSettings::MULTI_APP_BUTTON_POSITION_BOTTOM:
        list.setY(Main::GAME_HEIGHT + 4 - list.height() + offsetY() - pad);
        break;
    default:
        break;
    }
    // The arrows exist only when scrolling is enabled, and they take their x from the strip, so
    // they are moved after it.
    if (AppSettings::ENABLE_MULTI_APP_BUNDLE_SCROLLING &&
        (AppSettings::MULTI_APP_BUTTON_POSITION == AppSettings::MULTI_APP_BUTTON_POSITION_RIGHT ||
         AppSettings::MULTI_APP_BUTTON_POSITION == AppSettings::MULTI_APP_BUTTON_POSITION_LEFT))
        placeScrollButtons();
}

void SelectionView::placeScrollButtons() {
    // At the top and bottom edges of the visible screen, over the strip.
    mScrollBundlesUp->setX(mMultiAppButtonsContainer->x() - 3);
    // -offsetY() is the top of the visible area in design pixels; the lower arrow is placed so
    // that its image ends at GAME_HEIGHT + offsetY(), the bottom of that area.
    mScrollBundlesUp->setY(-offsetY());
    mScrollBundlesDown->setX(mMultiAppButtonsContainer->x() - 3);
    mScrollBundlesDown->setY(Main::GAME_HEIGHT - mImgScrollDown->height() + offsetY());
}

double SelectionView::offsetX() const {
    // The offset is divided by the scale because the view works in design pixels: an offset of 100
    // at scale 2 is 50 here.
    return mApp->mXOffset / mApp->mScale;
}

double SelectionView::offsetY() const {
    return mApp->mYOffset / mApp->mScale;
}

void SelectionView::resetCurrentSettings() {
    AppSettings::initTaskTypesAndRanges();
    AppSettings::REDUCED_RENDERING_SCALE = 1;
}

// The tests must stay in this order: the range protects the table lookup, and only then are the
// flag and the config read. An enabled app whose config is null is not in the bundle.
bool SelectionView::inBundle(int appNumber) {
    return appNumber >= 1 && appNumber <= 21 && hasButton(appNumber) && *app(appNumber).config;
}

int SelectionView::selectedAppInBundle() const {
    const int selected = mApp->mGameEngine->getSelectedApp();
    // The remembered app may be missing from this bundle, in which case app 1 takes its place.
    return inBundle(selected) ? selected : 1;
}

// Replaces the topic list with that of another app and leaves the strip alone. A number outside
// the bundle changes nothing but the log.
void SelectionView::switchToApp(int appNumber) {
    if (!inBundle(appNumber)) {
        platform::warn() << "selection screen: app " << appNumber
                         << " is not in this bundle; staying with app " << AppSettings::MULTI_APP_CURRENT_APP
                         << "\n";
        return;
    }
    // Comes first, because it goes through the buttons by the old mNumberOfButtons; after the list
    // has been emptied those pointers are null.
    disableInteractivity();
    AppSettings::MULTI_APP_CURRENT_APP = appNumber;
    mButtonsContainer->removeChildren();
    mBtn.fill(nullptr);
    mApp->mGameEngine->setSelectedApp(appNumber);
    AppSettings::mCurrentAppConfig = *app(appNumber).config;
    // The store name is set before switchSharedObject, and the totals are read only at the end, so
    // they belong to the new app.
    AppSettings::SHARED_OBJECT_NAME = *app(appNumber).storeName;
    mApp->mGameEngine->switchSharedObject();
    // Back to the top of an empty list: the first new button gets number 1 and, if it starts a
    // line, y 0. Without the reset, numbering would go on from the old app and soon reach the
    // maximum.
    mNextLineY = 0;
    mNumberOfButtons = 0;
    AppSettings::mCurrentAppConfig->addBundleButtons(*this);
    calculateButtonsContainerPosition();
    enableInteractivity();
    updateStarStats();
}

void SelectionView::enableInteractivity() {
    // Keeps a repeated call from adding a second set of click listeners.
    if (mListening)
        return;
    mListening = true;
    for (int n = 1; n <= mNumberOfButtons; ++n) {
        auto& button = *mBtn[static_cast<std::size_t>(n)];
        button.setEnabled(true);
        mListeners.add(button, platform::MouseEvent::CLICK, [this, n](platform::Event&) { onBtnClick(n); });
    }
    // The strip and its scrolling follow the same switch as the topics, so one call also silences
    // them while the dialog is open.
    if (AppSettings::MULTI_APP_BUNDLE) {
        enableAppBundleButtons();
        enableScrolling();
    }
}

void SelectionView::disableInteractivity() {
    if (!mListening)
        return;
    mListening = false;
    for (int n = 1; n <= mNumberOfButtons; ++n)
        mBtn[static_cast<std::size_t>(n)]->setEnabled(false);
    mListeners.reset();
    // Runs after the topic listeners are gone. Scrolling is disabled last, which also stops a
    // timer that would otherwise give the app buttons their listeners back.
    if (AppSettings::MULTI_APP_BUNDLE) {
        disableAppBundleButtons();
        disableScrolling();
    }
}

void SelectionView::onBtnClick(int buttonNumber) {
    // at() throws for a number without a row, where plain indexing would read past the end.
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
    // No forced kind means the player decides, and the dialog takes over with the button number.
    // The code below then runs only for a forced kind.
    if (!forcedKind) {
        showGameTypeSelectionDialog(buttonNumber);
        return;
    }
    // The order is kind, reset, topic: the config's handler comes last so that the reset does not
    // undo what it sets.
    forcedKind();
    resetCurrentSettings();
    if (AppSettings::mCurrentAppConfig)
        applyTopicMode(*AppSettings::mCurrentAppConfig, buttonNumber);
    // kindIndex is a column as laid out by setRow. For the row 5, 6, 7, 8, 107, 108, 208, forcing
    // trick shot passes suffix 8 and forcing Rove Rozo passes 6.
    deactivate(row[static_cast<std::size_t>(kindIndex)]);
}

// The topics stop listening before the dialog opens, so a click beside it cannot start another
// topic. The dialog is told the button number before it shows its buttons.
void SelectionView::showGameTypeSelectionDialog(int usedButtonNumber) {
    mApp->mSoundManager->playClick();
    disableInteractivity();
    mDialogOverlay->setVisible(true);
    mGameTypeSelectionDialog->setButtonNumber(usedButtonNumber);
    mGameTypeSelectionDialog->setVisible(true);
    mGameTypeSelectionDialog->showButtons();
    mGameTypeSelectionDialog->enableInteractivity();
}

// Undoes the opening in reverse: the dialog goes deaf first and the topics listen again last, so
// the two never take clicks at the same time.
void SelectionView::closeGameTypeSelectionDialog() {
    mGameTypeSelectionDialog->disableInteractivity();
    mGameTypeSelectionDialog->setVisible(false);
    mDialogOverlay->setVisible(false);
    enableInteractivity();
}

// Picks the config method by number through a table of member pointers: button 1 calls
// handlers[0], which is onBundleBtn1Click, and button 20 calls handlers[19]. A number outside 1 to
// 20 does nothing.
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

// Centres the topic list in the space the strip leaves free. Both containers must be filled first,
// as their sizes are measured, and the strip must exist, so this is for multi-app bundles only.
void SelectionView::calculateButtonsContainerPosition() {
    const double w = mButtonsContainer->width(), h = mButtonsContainer->height();
    const double lw = mMultiAppButtonsContainer->width(), lh = mMultiAppButtonsContainer->height();
    const double pad = AppSettings::MULTI_APP_BUTTON_CONTAINER_PADDING_FROM_THE_SIDE;
    const double W = Main::GAME_WIDTH, H = Main::GAME_HEIGHT;
    switch (AppSettings::MULTI_APP_BUTTON_POSITION) {
    case AppSettings::MULTI_APP_BUTTON_POSITION_RIGHT:
        // With a width of 1000, a list of 400, a strip of 200 and no padding, x is (1000 - 400 -
        // 200 + 10) / 2 = 205; the 10 shifts the list 5 to the right of the exact middle.
        mButtonsContainer->setX((W - w - lw - pad + 10) / 2);
        mButtonsContainer->setY((H - h) / 2);
        break;
    case AppSettings::MULTI_APP_BUTTON_POSITION_LEFT:
        // The same sizes with the strip on the left give 200 + (1000 - 400 - 200) / 2 = 400.
        mButtonsContainer->setX(pad + lw + (W - w - lw - pad) / 2);
        mButtonsContainer->setY((H - h) / 2);
        break;
    case AppSettings::MULTI_APP_BUTTON_POSITION_TOP:
        mButtonsContainer->setX((W - w) / 2);
        // Below a strip 100 high, a list 400 high on a design of 800 gets y 100 + 300 / 2 = 250.
        // With the strip at the bottom it would get (800 - 400 - 100 + 10) / 2 = 155.
        mButtonsContainer->setY(pad + lh + (H - h - lh - pad) / 2);
        break;
    case AppSettings::MULTI_APP_BUTTON_POSITION_BOTTOM:
        mButtonsContainer->setX((W - w) / 2);
        mButtonsContainer->setY((H - h - lh + 10 - pad) / 2);
        break;
    default:
        break;
    }
}

// Centres the strip along its edge and ties it to the visible border, which lies offsetX or
// offsetY outside the design. Without padding it starts 2 beyond the left or top border, or its
// position plus its size comes to 4 beyond the right or bottom one. updateOffset repeats the
// second part with the same numbers, so both must change together.
void SelectionView::calculateMultiAppButtonsContainerPosistion() {
    auto& list = *mMultiAppButtonsContainer;
    const double w = list.width(), h = list.height();
    const double pad = AppSettings::MULTI_APP_BUTTON_CONTAINER_PADDING_FROM_THE_SIDE;
    const double W = Main::GAME_WIDTH, H = Main::GAME_HEIGHT;
    switch (AppSettings::MULTI_APP_BUTTON_POSITION) {
    case AppSettings::MULTI_APP_BUTTON_POSITION_RIGHT:
        list.setY((H - h) / 2);
        list.setX(W + 4 - w + offsetX() - pad);
        break;
    case AppSettings::MULTI_APP_BUTTON_POSITION_LEFT:
        list.setY((H - h) / 2);
        list.setX(-2 - offsetX() + pad);
        break;
    case AppSettings::MULTI_APP_BUTTON_POSITION_TOP:
        list.setY(-2 - offsetY() + pad);
        list.setX((W - w) / 2);
        break;
    case AppSettings::MULTI_APP_BUTTON_POSITION_BOTTOM:
        list.setY(H + 4 - h + offsetY() - pad);
        list.setX((W - w) / 2);
        break;
    default:
        break;
    }
}

void SelectionView::positionMultiAppButtonsContainer() {
    if (AppSettings::MULTI_APP_BUTTON_POSITION != AppSettings::MULTI_APP_BUTTON_POSITION_RIGHT &&
        AppSettings::MULTI_APP_BUTTON_POSITION != AppSettings::MULTI_APP_BUTTON_POSITION_LEFT)
        return;
    const auto& b = *mAppBundleButton[static_cast<std::size_t>(selectedAppInBundle())];
    // Brings the middle of the selected app's button to the middle of the design: on a height of
    // 800, a button 100 high at y 500 gives 400 - 550 = -150. As that middle lies within the
    // strip, the result keeps to the scroll limits.
    mMultiAppButtonsContainer->setY(Main::GAME_HEIGHT / 2 - (b.y() + b.height() / 2));
}

std::shared_ptr<platform::Sprite> SelectionView::drawBundleButton(const std::string& title, double fontSize,
                                                                  double fontLeading, double btnWidth,
                                                                  double btnHeight, bool activeState,
                                                                  double titleXAdjustment,
                                                                  double titleYAdjustment) {
    auto s = std::make_shared<platform::Sprite>();
    auto& g = s->graphics();
    g.clear();
    if (AppSettings::DESIGN_MULTIAPP_BUTTON_USE_REGULAR_BUTTON_BORDER_SETTINGS) {
        g.lineStyle(AppSettings::DESIGN_BUTTON_BORDER_THICKNESS,
                    activeState ? AppSettings::DESIGN_BUTTON_DOWN_BORDER_COLOR
                                : AppSettings::DESIGN_BUTTON_BORDER_COLOR,
                    1);
    } else {
        g.lineStyle(AppSettings::DESIGN_SIDE_BORDER_THICKNESS,
                    activeState ? AppSettings::DESIGN_SIDE_BUTTON_ACTIVE_BORDER
                                : AppSettings::DESIGN_SIDE_BUTTON_BORDER,
                    1);
    }
    g.beginFill(
        activeState ? AppSettings::DESIGN_BUTTON_DOWN_COLOR : AppSettings::DESIGN_MULTIAPP_BUTTON_COLOR, 1);
    // A shape setting that is neither square nor circle draws no background, and the title stands
    // alone.
    if (AppSettings::MULTI_APP_BUTTON_SHAPE == AppSettings::MULTI_APP_BUTTON_SHAPE_SQUARE) {
        if (AppSettings::MULTI_APP_BUTTON_ROUNDED_CORNERS) {
            g.drawRoundRect(0, 0, btnWidth, btnHeight, AppSettings::MULTI_APP_BUTTON_CORNER_RADIUS,
                            AppSettings::MULTI_APP_BUTTON_CORNER_RADIUS);
        } else {
            g.drawRect(0, 0, btnWidth, btnHeight);
        }
    } else if (AppSettings::MULTI_APP_BUTTON_SHAPE == AppSettings::MULTI_APP_BUTTON_SHAPE_CIRCLE) {
        // The circle goes by its own radius and ignores btnWidth and btnHeight. Its centre at (r,
        // r) puts its box at the origin, as with the rectangles.
        const double r = AppSettings::MULTI_APP_BUTTON_RADIUS;
        g.drawCircle(r, r, r);
    }
    g.endFill();

    const bool russian =
        (platform::Capabilities::language() == "ru" && AppSettings::ENABLE_RUSSIAN_TRANSLATION) ||
        AppSettings::FORCE_RUSSIAN_TRANSLATION;
    platform::TextFormat& format = russian ? AppSettings::mTextFormatRu : AppSettings::mTextFormat;
    format.color = AppSettings::DESIGN_BUTTON_TEXT_COLOR;
    format.size = fontSize;
    format.align = "center";
    format.leading = fontLeading;
    auto titleField = std::make_shared<platform::TextField>();
    titleField->setAutoSize("center");
    titleField->setDefaultTextFormat(format);
    titleField->antiAliasType = "advanced";
    titleField->embedFonts = true;
    titleField->selectable = false;
    titleField->setText(title);
    s->addChild(titleField);
    // The width is measured with the title already on the sprite, so a title wider than the shape
    // is centred on itself.
    titleField->setX((s->width() - titleField->width()) / 2 + titleXAdjustment);
    titleField->setY((s->height() - titleField->height()) / 2 +
                     AppSettings::MULTI_APP_BUTTON_TITLE_VERTICAL_OFFSET + titleYAdjustment);
    // The format is shared: its other users expect no leading and left alignment.
    format.leading = 0;
    format.align = "left";
    return s;
}

void SelectionView::addMultiAppBundleButtons() {
    // Resolved through the fallback to app 1, so one of the buttons made below is marked active
    // even if the remembered app is gone.
    const int selected = selectedAppInBundle();
    double x = 0, y = 0;
    for (int n = 1; n <= 21; ++n) {
        // The slot of a skipped app stays null in mAppBundleButton, so code that walks the array
        // has to test each entry. The next button takes the place without leaving a gap.
        if (!hasButton(n))
            continue;
        const AppStatics& a = app(n);
        // Each button is drawn twice from the same settings; only the active flag differs, so both
        // looks have the same size.
        auto enabledLook = drawBundleButton(
            *a.title, *a.fontSize, *a.fontLeading, AppSettings::MULTI_APP_BUTTON_WIDTH,
            AppSettings::MULTI_APP_BUTTON_HEIGHT, false, *a.titleXAdjustment, *a.titleYAdjustment);
        auto activeLook = drawBundleButton(
            *a.title, *a.fontSize, *a.fontLeading, AppSettings::MULTI_APP_BUTTON_WIDTH,
            AppSettings::MULTI_APP_BUTTON_HEIGHT, true, *a.titleXAdjustment, *a.titleYAdjustment);
        auto button = std::make_shared<BitmapButton>(activeLook, enabledLook, nullptr);
        mAppBundleButton[static_cast<std::size_t>(n)] = button;
        button->setX(x);
        button->setY(y);
        mMultiAppButtonsContainer->addChild(button);
        // The next button follows this one's measured extent, border included.
        switch (AppSettings::MULTI_APP_BUTTON_POSITION) {
        case AppSettings::MULTI_APP_BUTTON_POSITION_RIGHT:
        case AppSettings::MULTI_APP_BUTTON_POSITION_LEFT:
            y += button->height() + AppSettings::MULTI_APP_BUTTON_MARGIN;
            break;
        case AppSettings::MULTI_APP_BUTTON_POSITION_TOP:
        case AppSettings::MULTI_APP_BUTTON_POSITION_BOTTOM:
            x += button->width() + AppSettings::MULTI_APP_BUTTON_MARGIN;
            break;
        default:
            break;
        }
        if (selected == n)
            button->setActive();
    }
}

void SelectionView::enableAppBundleButtons() {
    // Called both when the screen is enabled and after a drag, so the old listeners are dropped
    // first; otherwise one tap could switch apps twice.
    mAppButtonListeners.reset();
    for (int n = 1; n <= 21; ++n) {
        if (auto& button = mAppBundleButton[static_cast<std::size_t>(n)]) {
            mAppButtonListeners.add(*button, platform::MouseEvent::CLICK,
                                    [this, n](platform::Event&) { onAppButtonClick(n); });
        }
    }
}

void SelectionView::disableAppBundleButtons() {
    // Only the click listeners go. The buttons keep their look, so nothing flickers when a drag
    // begins.
    mAppButtonListeners.reset();
}

void SelectionView::setEnabledAllBundleButtons() {
    for (auto& button : mAppBundleButton) {
        if (button)
            button->setEnabled();
    }
}

void SelectionView::onAppButtonClick(int appNumber) {
    // A tap on the current app is ignored without a sound, which also spares rebuilding the same
    // list.
    if (AppSettings::MULTI_APP_CURRENT_APP == appNumber)
        return;
    // All buttons are set back before the chosen one is made active, so the previous app does not
    // stay marked.
    setEnabledAllBundleButtons();
    mAppBundleButton[static_cast<std::size_t>(appNumber)]->setActive();
    mApp->mSoundManager->playClick();
    switchToApp(appNumber);
}

void SelectionView::enableScrolling() {
    if (!AppSettings::ENABLE_MULTI_APP_BUNDLE_SCROLLING)
        return;
    mScrollBundlesUp->setEnabled(true);
    mScrollBundlesDown->setEnabled(true);
    mScrollListeners.reset();
    // The names follow the movement of the strip, not the arrow: the upper arrow moves the strip
    // down to uncover what lies above, and the lower one moves it up.
    mScrollListeners.add(*mScrollBundlesUp, platform::MouseEvent::MOUSE_DOWN, this,
                         &SelectionView::startScrollDown);
    mScrollListeners.add(*mScrollBundlesUp, platform::MouseEvent::MOUSE_UP, this,
                         &SelectionView::stopScrollDown);
    // Leaving the arrow counts as letting go, since a release outside it would not reach this
    // button and the timer would run on.
    mScrollListeners.add(*mScrollBundlesUp, platform::MouseEvent::MOUSE_OUT, this,
                         &SelectionView::stopScrollDown);
    mScrollListeners.add(*mScrollBundlesDown, platform::MouseEvent::MOUSE_DOWN, this,
                         &SelectionView::startScrollUp);
    mScrollListeners.add(*mScrollBundlesDown, platform::MouseEvent::MOUSE_UP, this,
                         &SelectionView::stopScrollUp);
    mScrollListeners.add(*mScrollBundlesDown, platform::MouseEvent::MOUSE_OUT, this,
                         &SelectionView::stopScrollUp);
    mTouchScrollActive = false;
    // Movement is not listened to here; activateTouchScrolling adds that listener at the press and
    // the release removes it.
    mScrollListeners.add(*mMultiAppButtonsContainer, platform::MouseEvent::MOUSE_DOWN, this,
                         &SelectionView::activateTouchScrolling);
    mScrollListeners.add(*mMultiAppButtonsContainer, platform::MouseEvent::MOUSE_UP, this,
                         &SelectionView::deactivateTouchScrolling);
    // A finger that slides onto an arrow ends the drag.
    mScrollListeners.add(*mScrollBundlesUp, platform::MouseEvent::MOUSE_MOVE, this,
                         &SelectionView::deactivateTouchScrolling);
    mScrollListeners.add(*mScrollBundlesDown, platform::MouseEvent::MOUSE_MOVE, this,
                         &SelectionView::deactivateTouchScrolling);
}

void SelectionView::disableScrolling() {
    if (!AppSettings::ENABLE_MULTI_APP_BUNDLE_SCROLLING)
        return;
    mScrollBundlesUp->setEnabled(false);
    mScrollBundlesDown->setEnabled(false);
    mScrollListeners.reset();
    mTouchMoveListeners.reset();
    mTouchScrollActive = false;
    // Leaving right after a drag must stop this timer, because its handler calls
    // enableAppBundleButtons and would make the app buttons clickable while input is off.
    if (mScrollEaseOutTimer.running())
        mScrollEaseOutTimer.stop();
}

void SelectionView::startScrollUp(platform::Event&) {
    mScrollUpTimer.start();
}

void SelectionView::stopScrollUp(platform::Event&) {
    mScrollUpTimer.stop();
}

void SelectionView::startScrollDown(platform::Event&) {
    mScrollDownTimer.start();
}

void SelectionView::stopScrollDown(platform::Event&) {
    mScrollDownTimer.stop();
}

void SelectionView::scrollUp(platform::Event&) {
    auto& list = *mMultiAppButtonsContainer;
    // Each timer tick moves the strip by 8 and then holds it at the limit: with a limit of -1100,
    // a strip at -1095 goes to -1103 and is set back to -1100.
    list.setY(list.y() - 8);
    if (list.y() < mScrollMinY)
        list.setY(mScrollMinY);
}

void SelectionView::scrollDown(platform::Event&) {
    auto& list = *mMultiAppButtonsContainer;
    list.setY(list.y() + 8);
    if (list.y() > mScrollMaxY)
        list.setY(mScrollMaxY);
}

void SelectionView::activateTouchScrolling(platform::MouseEvent& event) {
    mTouchDown = true;
    // A new press while the last drag eases out: the buttons take clicks at once.
    if (mScrollEaseOutTimer.running()) {
        // The timer's handler would have done this; as it is stopped here, the buttons would
        // otherwise stay without listeners after a second short tap.
        enableAppBundleButtons();
        mScrollEaseOutTimer.stop();
    }
    mTouchScrollActive = false;
    // Both starting values are kept, so touchScrolling can place the strip from the whole travel
    // of the finger and small errors do not add up. The stage position is divided by the scale to
    // match the design pixels of the strip.
    mTouchScrollEventStartStageY = event.stageY / mApp->mScale;
    mTouchScrollContainerStartY = mMultiAppButtonsContainer->y();
    mTouchMoveListeners.add(*mMultiAppButtonsContainer, platform::MouseEvent::MOUSE_MOVE, this,
                            &SelectionView::touchScrolling);
}

void SelectionView::touchScrolling(platform::MouseEvent& event) {
    if (!mTouchDown)
        return;
    // The finger's travel since the press, in design pixels.
    const double d = event.stageY / mApp->mScale - mTouchScrollEventStartStageY;
    auto& list = *mMultiAppButtonsContainer;
    list.setY(mTouchScrollContainerStartY + d);
    if (list.y() < mScrollMinY)
        list.setY(mScrollMinY);
    else if (list.y() > mScrollMaxY)
        list.setY(mScrollMaxY);
    // The strip follows from the first pixel, but up to 10 either way still counts as a tap.
    // Pressed at 300, a finger at 305 moves the strip by 5 and its release clicks; at 312 the
    // press has become a drag. The flag keeps the listeners from being dropped again on every
    // move.
    if (!mTouchScrollActive && (d < -10 || d > 10)) {
        // A drag: the release must not click the button under the finger.
        mTouchScrollActive = true;
        disableAppBundleButtons();
    }
}

void SelectionView::deactivateTouchScrolling(platform::Event&) {
    mTouchDown = false;
    // After a tap there is nothing to restore. After a drag the app buttons stay deaf until the
    // timer fires, so that the click belonging to this release finds no listener.
    if (mTouchScrollActive) {
        mTouchScrollActive = false;
        mScrollEaseOutTimer.start();
    }
    // Runs for taps and drags alike, so the next press starts without a movement listener left
    // over.
    mTouchMoveListeners.reset();
}

void SelectionView::scrollingEaseOut(platform::Event&) {
    // The strip stays where the drag left it; the buttons take clicks again past the release.
    mScrollEaseOutTimer.stop();
    enableAppBundleButtons();
}
