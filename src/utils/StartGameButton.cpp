/*
 * Builds one level button as a stack of pictures and switches between its looks by showing, hiding
 * or swapping them. The constructor asks the game engine once for the level's type and creates
 * either the star-level pictures with a count label or the four star rows, so later calls rely on
 * which members are non-null. update() first applies the unlock rule, then reads the lock state
 * and star count back from the engine, so the look follows the engine's data and no copy is kept
 * here. The locked picture and the real button are siblings, shown alternately.
 */
#include "utils/StartGameButton.h"

#include "app/AppSettings.h"
#include "app/Main.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/SimpleButton.h"
#include "platform/TextField.h"
#include "utils/AssetFactory.h"
#include "utils/GameEngine.h"

#include <string>

namespace {
std::shared_ptr<platform::Bitmap> smooth(const AssetClass& asset) {
    auto b = asset.newBitmap();
    b->setSmoothing(true);
    return b;
}

// Gives the locked picture for a level, or null for level 0, which has none. Asset numbers run one
// ahead of the level: level 1 takes entry 0, ImgBtn_2_Disabled, and level 14 takes entry 13, the
// star.
const AssetClass* disabledImage(unsigned level) {
    static const AssetClass* const images[] = {
        &AssetFactory::ImgBtn_2_Disabled,  &AssetFactory::ImgBtn_3_Disabled,
        &AssetFactory::ImgBtn_4_Disabled,  &AssetFactory::ImgBtn_5_Disabled,
        &AssetFactory::ImgBtn_6_Disabled,  &AssetFactory::ImgBtn_7_Disabled,
        &AssetFactory::ImgBtn_8_Disabled,  &AssetFactory::ImgBtn_9_Disabled,
        &AssetFactory::ImgBtn_10_Disabled, &AssetFactory::ImgBtn_11_Disabled,
        &AssetFactory::ImgBtn_12_Disabled, &AssetFactory::ImgBtn_13_Disabled,
        &AssetFactory::ImgBtn_14_Disabled, &AssetFactory::ImgBtn_Star_Disabled};
    if (level == 0 || level > 14)
        return nullptr;
    return images[level - 1];
}
} // namespace

// The app's game engine must already exist and must outlive the button, because only a raw pointer
// to it is kept. isStarLevel() reads that pointer and the index, so both are set before the body
// runs.
StartGameButton::StartGameButton(Main* app, std::shared_ptr<platform::SimpleButton> button,
                                 unsigned buttonIndex)
    : mButtonIndex(buttonIndex), mApp(app), mGameEngine(app->mGameEngine.get()), mButton(std::move(button)) {
    const int level = static_cast<int>(mButtonIndex);
    const bool starLevel = isStarLevel();
    if (starLevel) {
        mStarStats = std::make_shared<platform::TextField>();
        mStarStats->setAutoSize("left");
        mStarStats->antiAliasType = "advanced";
        // The shared format keeps the size and colour afterwards; the field copies it.
        AppSettings::mTextFormat.size = 42;
        AppSettings::mTextFormat.color = AppSettings::DESIGN_ERROR_AND_WARNING_COLOR;
        mStarStats->setDefaultTextFormat(AppSettings::mTextFormat);
        mStarStats->embedFonts = true;
        mSingleStar = smooth(AssetFactory::ImgStar);
        mStarBtnCompleted = AssetFactory::ImgBtn_Star.newBitmap();
        mStarBtnCompletedH = AssetFactory::ImgBtn_Star_H.newBitmap();
        mStarBtnNotCompleted = AssetFactory::ImgBtn_Star_Empty.newBitmap();
        mStarBtnNotCompletedH = AssetFactory::ImgBtn_Star_Empty_H.newBitmap();
        if (AppSettings::DESIGN_ENABLE_COLOR_TRANSFORM_OF_MAIN_VIEW_BUTTONS &&
            AppSettings::DEISGN_MAIN_VIEW_COLOR_TRANSFORM) {
            // One area, measured on the completed picture, serves all four star pictures. The
            // lambda holds the area and the transform by value, so it does not depend on this
            // constructor's locals.
            const platform::Rectangle area{0, 0, mStarBtnCompleted->width(), mStarBtnCompleted->height()};
            const auto tint = [area, ct = *AppSettings::DEISGN_MAIN_VIEW_COLOR_TRANSFORM](
                                  platform::BitmapData& d) { d.colorTransform(area, ct); };
            for (auto* b :
                 {&mStarBtnCompleted, &mStarBtnCompletedH, &mStarBtnNotCompleted, &mStarBtnNotCompletedH})
                (*b)->bitmapData()->whenFirstUsed(tint);
        }
        for (auto* b :
             {&mStarBtnCompleted, &mStarBtnCompletedH, &mStarBtnNotCompleted, &mStarBtnNotCompletedH})
            (*b)->setSmoothing(true);
    } else {
        mStars_0 = smooth(AssetFactory::ImgStars_0);
        mStars_1 = smooth(AssetFactory::ImgStars_1);
        mStars_2 = smooth(AssetFactory::ImgStars_2);
        mStars_3 = smooth(AssetFactory::ImgStars_3);
    }
    // Level 0 gets no locked picture, so mDisabledButton stays null there and update() touches it
    // only when k > 0.
    if (const AssetClass* disabled = disabledImage(mButtonIndex))
        mDisabledButton = smooth(*disabled);

    if (AppSettings::DESIGN_ENABLE_MAIN_VIEW_BUTTONS_BG) {
        auto bg = AssetFactory::ImgBtn_Background.newBitmap();
        AppSettings::updateColor(*bg, AppSettings::DESIGN_ENABLE_MAIN_VIEW_BUTTONS_BG_COLOR);
        bg->setSmoothing(true);
        bg->setX(-4);
        bg->setY(-4);
        addChild(bg);
    }
    // Children are added from back to front: background, locked picture, button, then stars or
    // count. Without a locked picture the button is simply left visible.
    if (mDisabledButton) {
        const bool open = mGameEngine->isLevelUnlocked(level) != 0;
        mDisabledButton->setVisible(!open);
        mButton->setVisible(open);
        // The star look needs the star pictures created above. While the level is locked the given
        // button keeps its own states until updateStarLevel() finds the level open.
        if (open && starLevel)
            giveStarLook();
        addChild(mDisabledButton);
    }
    addChild(mButton);
    if (starLevel) {
        // The text has to be set before placeStarCount(), because the label sizes itself to its
        // text and the placing uses that width.
        mStarStats->setText(std::to_string(mGameEngine->getTotalNumberOfStars()) + " / " +
                            std::to_string(mGameEngine->getLevelNumberOfStartToUnlock(level)));
        placeStarCount();
        mStarStats->setY(mButton->height() - 14);
        addChild(mStarStats);
        mSingleStar->setY(mButton->height());
        addChild(mSingleStar);
    } else {
        // All four rows are centred with the width of mStars_0, so they share one left edge and
        // the row does not jump when the count changes.
        for (auto* s : {&mStars_0, &mStars_1, &mStars_2, &mStars_3}) {
            (*s)->setX((mButton->width() - mStars_0->width()) * 0.5);
            (*s)->setY(mButton->height() - 12);
            addChild(*s);
        }
    }
}

bool StartGameButton::isStarLevel() const {
    return mGameEngine->getLevelType(static_cast<int>(mButtonIndex)) == GameEngine::LEVEL_TYPE_BIGSTAR;
}

// Call it after stars, range or task type change; the button does not watch the engine itself.
void StartGameButton::update() {
    if (isStarLevel() && mStarStats) {
        updateStarLevel();
        return;
    }
    if (!mStars_0)
        return; // built as the star level; the store's level types do not change
    const int k = static_cast<int>(mButtonIndex);
    // All rows are hidden first, so a locked level shows none and an open one shows exactly one.
    for (auto* s : {&mStars_0, &mStars_1, &mStars_2, &mStars_3})
        (*s)->setVisible(false);
    // One star on the level before is enough to unlock this one. Level 0 has no predecessor, so
    // its lock state is only read here.
    if (k > 0 && mGameEngine->getLevelNumberOfStars(k - 1) > 0)
        mGameEngine->unlockLevel(k);
    if (mGameEngine->isLevelUnlocked(k)) {
        if (k > 0) {
            mDisabledButton->setVisible(false);
            mButton->setVisible(true);
        }
        // Counts outside 0 to 3 are clamped to the nearest row: 5 stars show mStars_3.
        const int stars = mGameEngine->getLevelNumberOfStars(k);
        (stars <= 0 ? mStars_0 : stars == 1 ? mStars_1 : stars == 2 ? mStars_2 : mStars_3)->setVisible(true);
    } else if (k > 0) {
        mDisabledButton->setVisible(true);
        mButton->setVisible(false);
    }
}

// The star level needs two things: a star on the last regular level and enough stars in total. The
// count is shown only while the first holds and the second does not, as a hint of what is left to
// earn.
void StartGameButton::updateStarLevel() {
    const int k = static_cast<int>(mButtonIndex);
    mSingleStar->setVisible(false);
    mStarStats->setVisible(false);
    // The last regular level on the level screen; bundle mode has no button for level 13.
    const int before = AppSettings::BUNDLE_MODE ? k - 2 : k - 1;
    if (mGameEngine->getLevelNumberOfStars(before) > 0) {
        if (mGameEngine->getTotalNumberOfStars() < mGameEngine->getLevelNumberOfStartToUnlock(k)) {
            mSingleStar->setVisible(true);
            mStarStats->setVisible(true);
        } else {
            mGameEngine->unlockLevel(k);
        }
    }
    // Asked again after the rule above, so a level unlocked just now and one unlocked earlier take
    // the same path.
    if (mGameEngine->isLevelUnlocked(k)) {
        mDisabledButton->setVisible(false);
        mButton->setVisible(true);
        giveStarLook();
    } else {
        mDisabledButton->setVisible(true);
        mButton->setVisible(false);
    }
    // The text is refreshed even while hidden, and its width may have changed, so the pair is
    // placed again.
    mStarStats->setText(std::to_string(mGameEngine->getTotalNumberOfStars()) + " / " +
                        std::to_string(mGameEngine->getLevelNumberOfStartToUnlock(k)));
    placeStarCount();
}

// Centres label and star as a pair under the button, with a gap of 6. With a button 100 wide, a
// label of 40 and a star of 20, the label starts at 50 - 30 - 4 = 16 and the star at 16 + 40 + 6 =
// 62. The label must be placed first, as the star's place is derived from it.
void StartGameButton::placeStarCount() {
    mStarStats->setX(mButton->width() * 0.5 - (mSingleStar->width() + mStarStats->width()) * 0.5 - 4);
    mSingleStar->setX(mStarStats->x() + mStarStats->width() + 6);
}

// One star already counts as completed. The up picture also serves as the hover and hit-test
// state, so only pressing changes the look.
void StartGameButton::giveStarLook() {
    const bool completed = mGameEngine->getLevelNumberOfStars(static_cast<int>(mButtonIndex)) > 0;
    const auto& up = completed ? mStarBtnCompleted : mStarBtnNotCompleted;
    mButton->setUpState(up);
    mButton->setOverState(up);
    mButton->setHitTestState(up);
    mButton->setDownState(completed ? mStarBtnCompletedH : mStarBtnNotCompletedH);
}
