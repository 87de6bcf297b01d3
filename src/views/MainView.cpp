/*
 * Builds the level grid once, hidden, and then only switches it on and off as the player comes and
 * goes. activate adds the listeners, settles the info button and the save notice and shows the
 * screen; a click on a level ends in launch, which hides the screen and hands the level number to
 * the game view or the drag-and-drop view. mListening pairs enableInteractivity with
 * disableInteractivity, and bundle mode decides in several places whether button 14 or the way
 * back to the topics exists. The two must be told apart the same way in each, as the missing one
 * is a null pointer.
 */
#include "views/MainView.h"

#include "app/AppSettings.h"
#include "app/Main.h"
#include "games/ITaskManager.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/KeyboardEvent.h"
#include "platform/MouseEvent.h"
#include "platform/NativeApplication.h"
#include "platform/Runtime.h"
#include "platform/SimpleButton.h"
#include "platform/TextField.h"
#include "platform/Trace.h"
#include "utils/AssetFactory.h"
#include "utils/GameEngine.h"
#include "utils/MyStats.h"
#include "utils/SoundManager.h"
#include "utils/StartGameButton.h"
#include "views/BackKey.h"
#include "views/ButtonLockManager.h"
#include "views/DragAndDropTaskView.h"
#include "views/GameView.h"
#include "views/InfoView.h"
#include "views/SelectionView.h"

#include <cerrno>

namespace {
// The null in slot 0 lets the button number serve as the index; loops over the table start at 1.
// kLevelImagesH has to keep the same order, because one loop reads both to pair each normal image
// with its pressed one.
const AssetClass* const kLevelImages[15] = {nullptr,
                                            &AssetFactory::ImgBtn_1,
                                            &AssetFactory::ImgBtn_2,
                                            &AssetFactory::ImgBtn_3,
                                            &AssetFactory::ImgBtn_4,
                                            &AssetFactory::ImgBtn_5,
                                            &AssetFactory::ImgBtn_6,
                                            &AssetFactory::ImgBtn_7,
                                            &AssetFactory::ImgBtn_8,
                                            &AssetFactory::ImgBtn_9,
                                            &AssetFactory::ImgBtn_10,
                                            &AssetFactory::ImgBtn_11,
                                            &AssetFactory::ImgBtn_12,
                                            &AssetFactory::ImgBtn_13,
                                            &AssetFactory::ImgBtn_14};
const AssetClass* const kLevelImagesH[15] = {nullptr,
                                             &AssetFactory::ImgBtn_1_H,
                                             &AssetFactory::ImgBtn_2_H,
                                             &AssetFactory::ImgBtn_3_H,
                                             &AssetFactory::ImgBtn_4_H,
                                             &AssetFactory::ImgBtn_5_H,
                                             &AssetFactory::ImgBtn_6_H,
                                             &AssetFactory::ImgBtn_7_H,
                                             &AssetFactory::ImgBtn_8_H,
                                             &AssetFactory::ImgBtn_9_H,
                                             &AssetFactory::ImgBtn_10_H,
                                             &AssetFactory::ImgBtn_11_H,
                                             &AssetFactory::ImgBtn_12_H,
                                             &AssetFactory::ImgBtn_13_H,
                                             &AssetFactory::ImgBtn_14_H};

// Up, over and hit show the normal image, down the pressed one.
std::shared_ptr<platform::SimpleButton> imageButton(const std::shared_ptr<platform::Bitmap>& normal,
                                                    const std::shared_ptr<platform::Bitmap>& pressed) {
    normal->setSmoothing(true);
    pressed->setSmoothing(true);
    return std::make_shared<platform::SimpleButton>(normal, normal, pressed, normal);
}
} // namespace

std::array<std::pair<double, double>, 15> MainView::cells() {
    const double xs[] = {AppSettings::column1X, AppSettings::column2X, AppSettings::column3X,
                         AppSettings::column4X, AppSettings::column5X};
    const double ys[] = {AppSettings::row1Y, AppSettings::row2Y, AppSettings::row3Y};
    std::array<std::pair<double, double>, 15> result;
    // Cell i takes column i % 5 and row i / 5: cell 7 gives column index 2 and row index 1, so
    // column3X and row2Y.
    for (int i = 0; i < 15; ++i)
        result[static_cast<std::size_t>(i)] = {xs[i % 5], ys[i / 5]};
    return result;
}

int MainView::lastLevelButton() const {
    // Either way the fifteen cells are full: the way back, 13 levels and the star in bundle mode,
    // or 14 levels and the star without it.
    return AppSettings::BUNDLE_MODE ? 13 : 14;
}

MainView::MainView(Main* app) : mApp(app) {
    // Two bitmaps of the same asset, because each gets its own colour below; the pressed face
    // differs from the normal one by colour alone.
    mImgBtn_Info = AssetFactory::ImgBtn_Info.newBitmap();
    mImgBtn_Info_H = AssetFactory::ImgBtn_Info.newBitmap();
    // Images are made for all 14 numbers in both modes, although image 14 goes unused in bundle
    // mode. Image 1 also gives the size for the tint and for centring the back button.
    for (int n = 1; n <= 14; ++n) {
        mImgBtn[n] = kLevelImages[n]->newBitmap();
        mImgBtn_H[n] = kLevelImagesH[n]->newBitmap();
    }
    mImgBtn_Star_1 = AssetFactory::ImgBtn_Star.newBitmap();
    mImgBtn_Star_1_H = AssetFactory::ImgBtn_Star_H.newBitmap();
    setVisible(false);

    AppSettings::updateColor(*mImgBtn_Info, AppSettings::DESIGN_BUTTON_COLOR);
    AppSettings::updateColor(*mImgBtn_Info_H, AppSettings::DESIGN_BUTTON_DOWN_COLOR);
    mBtn_Info = imageButton(mImgBtn_Info, mImgBtn_Info_H);

    if (AppSettings::DESIGN_ENABLE_COLOR_TRANSFORM_OF_MAIN_VIEW_BUTTONS &&
        AppSettings::DEISGN_MAIN_VIEW_COLOR_TRANSFORM) {
        // One rectangle, the size of image 1, is used for every level image and for the star, so
        // they are expected to share that size.
        const platform::Rectangle area{0, 0, mImgBtn[1]->width(), mImgBtn[1]->height()};
        // Tinted when first drawn, so the start does not decode the level screen's images.
        const auto tint = [area, ct = *AppSettings::DEISGN_MAIN_VIEW_COLOR_TRANSFORM](
                              platform::BitmapData& d) { d.colorTransform(area, ct); };
        // The tint runs after this constructor has returned, which is why the lambda holds copies
        // of the rectangle and the transform and not references to them.
        for (int n = 1; n <= 14; ++n) {
            mImgBtn[n]->bitmapData()->whenFirstUsed(tint);
            mImgBtn_H[n]->bitmapData()->whenFirstUsed(tint);
        }
        mImgBtn_Star_1->bitmapData()->whenFirstUsed(tint);
        mImgBtn_Star_1_H->bitmapData()->whenFirstUsed(tint);
    }

    // Button numbers start at 1 and level numbers at 0: button 1 starts level 0 and button 13
    // starts level 12. The click listeners added in enableInteractivity subtract one in the same
    // way, and the two must agree.
    for (int n = 1; n <= lastLevelButton(); ++n) {
        mBtn[n] = imageButton(mImgBtn[n], mImgBtn_H[n]);
        mBtn_Container[n] = std::make_shared<StartGameButton>(app, mBtn[n], static_cast<unsigned>(n - 1));
    }
    mBtn_Star_1 = imageButton(mImgBtn_Star_1, mImgBtn_Star_1_H);
    // The star is level 14 in both modes. In bundle mode level 13 therefore has no button on this
    // screen.
    mBtn_Star_1_Container = std::make_shared<StartGameButton>(app, mBtn_Star_1, 14u);

    const auto grid = cells();
    if (AppSettings::BUNDLE_MODE) {
        ImgBtn_BackToSelection = AssetFactory::ImgBtn_BackToSelection.newBitmap();
        ImgBtn_BackToSelection_H = AssetFactory::ImgBtn_BackToSelection.newBitmap();
        AppSettings::updateColor(*ImgBtn_BackToSelection, AppSettings::DESIGN_BUTTON_COLOR);
        AppSettings::updateColor(*ImgBtn_BackToSelection_H, AppSettings::DESIGN_BUTTON_DOWN_COLOR);
        mBtn_BackToSelection = imageButton(ImgBtn_BackToSelection, ImgBtn_BackToSelection_H);
        // Centred in the first cell on the size of a level button.
        mBtn_BackToSelection->setX(AppSettings::column1X +
                                   (mImgBtn[1]->width() - ImgBtn_BackToSelection->width()) / 2);
        mBtn_BackToSelection->setY(AppSettings::row1Y +
                                   (mImgBtn[1]->height() - ImgBtn_BackToSelection->height()) / 2);
        addChild(mBtn_BackToSelection);
    }
    // In bundle mode the back button holds grid[0] and button n moves to grid[n]; otherwise it
    // sits in grid[n - 1]. The last level button lands in grid[13] in both cases, which leaves
    // grid[14] to the star.
    const int firstCell = AppSettings::BUNDLE_MODE ? 1 : 0;
    for (int n = 1; n <= lastLevelButton(); ++n) {
        const auto& [x, y] = grid[static_cast<std::size_t>(firstCell + n - 1)];
        mBtn_Container[n]->setX(x);
        mBtn_Container[n]->setY(y);
    }
    mBtn_Star_1_Container->setX(grid[14].first);
    mBtn_Star_1_Container->setY(grid[14].second);

    // Made after the level buttons and their containers, since it is handed this view and could
    // otherwise meet null pointers in it.
    mButtonLockManager = std::make_unique<ButtonLockManager>(app, this);
    mButtonLockManager->initialize();

    mBtn_Info->setX(1046);
    mBtn_Info->setY(693);
    addChild(mBtn_Info);
    for (int n = 1; n <= lastLevelButton(); ++n)
        addChild(mBtn_Container[n]);
    addChild(mBtn_Star_1_Container);

    mButtonLockManager->updateOptionButtons(false);

    // Small, at the foot of the screen under the grid: a child keeps playing, a grown-up can see it.
    mSaveNotice = std::make_shared<platform::TextField>();
    mSaveNotice->setAutoSize("left");
    // The text format is shared and changed in place, so size and colour are set right before it
    // is handed over; what another user left in it must not be relied on.
    AppSettings::mTextFormat.size = 20;
    AppSettings::mTextFormat.color = AppSettings::DESIGN_AUXILIARY_BUTTON_TEXT_COLOR;
    mSaveNotice->setDefaultTextFormat(AppSettings::mTextFormat);
    mSaveNotice->antiAliasType = "advanced";
    mSaveNotice->embedFonts = true;
    mSaveNotice->selectable = false;
    // The text must not catch clicks meant for what lies around it.
    mSaveNotice->setMouseEnabled(false);
    mSaveNotice->setX(AppSettings::column1X);
    mSaveNotice->setY(Main::GAME_HEIGHT - 40);
    mSaveNotice->setVisible(false);
    // Under the star level, which stays the front-most child of the grid.
    addChildAt(mSaveNotice, getChildIndex(mBtn_Star_1_Container.get()));
}

// Defined here and not in the header, because the unique_ptr to ButtonLockManager needs the
// complete type to delete it and the header only declares the name.
MainView::~MainView() = default;

void MainView::addStats() {
    if (AppSettings::SHOW_DEBUG_STATS) {
        auto stats = std::make_shared<MyStats>();
        // The overlay becomes a child of the application, not of this view, so it stays on show
        // when the level screen is hidden.
        stats->updateCoordinates(1000, 0);
        mApp->addChild(stats);
    }
    // Set whether or not the overlay was asked for.
    AppSettings::COMPRESS_METHOD = "lzma";
}

void MainView::activate() {
    mApp->mCurrentView = mApp->VIEW_MAIN;
    enableInteractivity();
    // The button is shown only if the info screen has something to offer: one of the two notation
    // switches, or progress that can be erased. It is decided anew on each visit, because progress
    // may have appeared since the last one.
    mBtn_Info->setVisible(AppSettings::SHOW_DECIMAL_LOCALIZATION_ON_INFO_VIEW ||
                          AppSettings::SHOW_MATH_LOCALIZATION_ON_INFO_VIEW ||
                          mApp->mGameEngine->hasGameProgress());
    // A save that failed (a full disk) is tried again before the notice is decided.
    mApp->mGameEngine->retrySaves();
    updateSaveNotice();
    setVisible(true);
}

// A saveError of 0 means that no notice is needed. Other values are compared with errno codes:
// ENOSPC adds \"the disk is full\" and EROFS adds \"the disk cannot be written to\", while a code
// in neither group shows the plain sentence without a reason.
void MainView::updateSaveNotice() {
    const int error = mApp->mGameEngine->saveError();
    mSaveNotice->setVisible(error != 0);
    if (error == 0)
        return;
    const char* why = "";
    if (error == ENOSPC || error == EDQUOT || error == EFBIG)
        why = ": the disk is full";
    else if (error == EROFS || error == EACCES || error == EPERM)
        why = ": the disk cannot be written to";
    mSaveNotice->setText(std::string("Stars cannot be saved right now") + why);
}

void MainView::deactivate() {
    disableInteractivity();
    setVisible(false);
    mApp->mSoundManager->playClick();
}

void MainView::enableInteractivity() {
    // A second call without a disable between would add every listener again, and one click would
    // then launch its level twice.
    if (mListening)
        return;
    mListening = true;
    // Buttons 1 to 13 exist in both modes. Button 14 is null in bundle mode, so it is touched only
    // in the other branch.
    for (int n = 1; n <= 13; ++n)
        mBtn[n]->setEnabled(true);
    if (AppSettings::BUNDLE_MODE) {
        mBtn_BackToSelection->setEnabled(true);
        mListeners.add(*mBtn_BackToSelection, platform::MouseEvent::CLICK, this,
                       &MainView::onBtnBackToSelectionClick);
    } else {
        mBtn[14]->setEnabled(true);
    }
    mBtn_Star_1->setEnabled(true);
    // Each lambda holds its own copy of n, so the listener on button 5 goes on launching level 4
    // after the loop has ended.
    for (int n = 1; n <= lastLevelButton(); ++n)
        mListeners.add(*mBtn[n], platform::MouseEvent::CLICK,
                       [this, n](platform::Event&) { launch(static_cast<unsigned>(n - 1)); });
    mListeners.add(*mBtn_Star_1, platform::MouseEvent::CLICK, [this](platform::Event&) { launch(14); });
    mButtonLockManager->enableInteractivity();
    mListeners.add(*mBtn_Info, platform::MouseEvent::CLICK, this, &MainView::onInfoButtonClick);
    // This listener sits on the application object, so hiding the screen would not silence it;
    // only the reset in disableInteractivity does. It is added in bundle mode alone, as its
    // handler does the work of the back button that exists only there.
    if (AppSettings::BUNDLE_MODE)
        mListeners.add(platform::NativeApplication::nativeApplication(), platform::KeyboardEvent::KEY_DOWN,
                       this, &MainView::onKeyPress);
}

void MainView::disableInteractivity() {
    if (!mListening)
        return;
    mListening = false;
    for (int n = 1; n <= 13; ++n)
        mBtn[n]->setEnabled(false);
    if (AppSettings::BUNDLE_MODE) {
        mBtn_BackToSelection->setEnabled(false);
    } else {
        mBtn[14]->setEnabled(false);
    }
    mBtn_Star_1->setEnabled(false);
    mButtonLockManager->disableInteractivity();
    // The info button stays enabled: only its listener goes.
    mListeners.reset();
}

void MainView::onKeyPress(platform::KeyboardEvent& event) {
    BackKey::press(event, *this, &MainView::onBtnBackToSelectionClick);
}

void MainView::updateGameButtons() {
    // The loop ends at lastLevelButton because the container for 14 is null in bundle mode.
    for (int n = 1; n <= lastLevelButton(); ++n)
        mBtn_Container[n]->update();
    mBtn_Star_1_Container->update();
}

void MainView::onBtnBackToSelectionClick(platform::MouseEvent&) {
    // Listeners go before the next screen adds its own, so the two never answer the same key press
    // together.
    deactivate();
    mApp->mSelectionView->activate();
}

// Both checks come before deactivate, so a refused start leaves this screen visible and still
// listening. A start that passes them hides the screen with one click sound and then activates
// exactly one of the two game screens.
void MainView::launch(unsigned gameLevel) {
    // Neither can happen in this edition; refusing keeps the child on this screen.
    if (AppSettings::USE_DRAG_N_DROP && !mApp->mDragAndDropView) {
        platform::warn()
            << "level screen: drag and drop is chosen but there is no drag-and-drop screen; level "
            << gameLevel << " not started\n";
        return;
    }
    if (!AppSettings::USE_DRAG_N_DROP && !mApp->mGameView->mTaskManager) {
        platform::warn() << "level screen: no task manager is installed for game type "
                         << AppSettings::ACTIVE_GAME_TYPE << ", mode " << AppSettings::GAME_MODE << "; level "
                         << gameLevel << " not started\n";
        return;
    }
    deactivate();
    if (AppSettings::USE_DRAG_N_DROP) {
        mApp->mDragAndDropView->activate(gameLevel);
        return;
    }
    // The task manager learns the mode and the task type before the view is activated, so the
    // level does not begin with those of an earlier game.
    mApp->mGameView->mTaskManager->step2Start(AppSettings::GAME_MODE, mApp->mGameEngine->getGameTaskType());
    mApp->mGameView->activate(gameLevel);
}

void MainView::onInfoButtonClick(platform::MouseEvent&) {
    deactivate();
    mApp->mInfoView->activate();
}
