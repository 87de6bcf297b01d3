/*
 * Builds the option buttons, lays them out in two rows and keeps their marking in step with the
 * choice held by the game engine. Construction makes default faces, initialize puts the buttons on
 * the level screen, and updateButtons later swaps in faces for the current topic. A click passes
 * its index to a process method, which stores it in the engine and then has the marking redone
 * from there. The buttons react only between enableInteractivity and disableInteractivity.
 */
#include "views/ButtonLockManager.h"

#include "app/AppSettings.h"
#include "app/Main.h"
#include "platform/MouseEvent.h"
#include "utils/GameEngine.h"
#include "utils/SoundManager.h"
#include "views/BitmapButton.h"
#include "views/MainView.h"

namespace {
// These tables hold pointers, not copies, so each layout or redraw reads the flags as they are at
// that moment. Index 0 belongs to button number 1.
const bool* const kUseRange[6] = {&AppSettings::USE_RANGE_1, &AppSettings::USE_RANGE_2,
                                  &AppSettings::USE_RANGE_3, &AppSettings::USE_RANGE_4,
                                  &AppSettings::USE_RANGE_5, &AppSettings::USE_RANGE_6};
const bool* const kUseType[4] = {&AppSettings::USE_TASK_TYPE_1, &AppSettings::USE_TASK_TYPE_2,
                                 &AppSettings::USE_TASK_TYPE_3, &AppSettings::USE_TASK_TYPE_4};
} // namespace

ButtonLockManager::ButtonLockManager(Main* app, MainView* mainView)
    : mApp(app), mMainView(mainView), mGameEngine(app->mGameEngine.get()) {
    // The render calls count from 1 and the arrays from 0. Style 2 gives the active face and style
    // 1 the enabled one.
    for (int n = 1; n <= 6; ++n)
        mImgBtnRangeActive[n - 1] = AppSettings::renderDefaultRangeButton(n, 2);
    for (int n = 1; n <= 6; ++n)
        mImgBtnRangeEnabled[n - 1] = AppSettings::renderDefaultRangeButton(n, 1);
    // The null third face makes these two-face buttons, so this class marks them only as active or
    // enabled.
    for (int i = 0; i < 6; ++i)
        mBtnRange[i] = std::make_shared<BitmapButton>(mImgBtnRangeActive[i], mImgBtnRangeEnabled[i], nullptr);
    for (int n = 1; n <= 4; ++n)
        mImgBtnTaskTypeActive[n - 1] = AppSettings::renderDefaultTypeButton(n, 2);
    for (int n = 1; n <= 4; ++n)
        mImgBtnTaskTypeEnabled[n - 1] = AppSettings::renderDefaultTypeButton(n, 1);
    for (int i = 0; i < 4; ++i)
        mBtnTaskType[i] =
            std::make_shared<BitmapButton>(mImgBtnTaskTypeActive[i], mImgBtnTaskTypeEnabled[i], nullptr);
}

void ButtonLockManager::initialize() {
    // These vectors share the buttons with the arrays. updateOptionButtons indexes the vectors, so
    // initialize has to run before it.
    mTaskRangeButtons.assign(mBtnRange.begin(), mBtnRange.end());
    mTaskTypeButtons.assign(mBtnTaskType.begin(), mBtnTaskType.end());
    for (auto& b : mBtnRange)
        mMainView->addChild(b);
    for (auto& b : mBtnTaskType)
        mMainView->addChild(b);
    showAndPositionButtons();
}

void ButtonLockManager::showAndPositionButtons() {
    if (AppSettings::HIDE_TASK_RANGE_BUTTONS) {
        for (auto& b : mBtnRange)
            b->setVisible(false);
    } else {
        double x = AppSettings::column1X;
        for (int i = 0; i < 6; ++i) {
            auto& b = *mBtnRange[i];
            b.setVisible(*kUseRange[i]);
            // An unused button is skipped before x advances, so it leaves no gap. With a start of
            // 100, widths of 80 and a gap of 10, a hidden second button puts the third at 190.
            if (!*kUseRange[i])
                continue;
            b.setX(x);
            b.setY(600);
            x += b.width() + AppSettings::RANGE_BUTTON_X_GAP;
        }
    }
    if (AppSettings::HIDE_TASK_TYPE_BUTTONS) {
        for (auto& b : mBtnTaskType)
            b->setVisible(false);
    } else {
        // The type row moves up into the range row's place when that row is hidden.
        const double y = AppSettings::HIDE_TASK_RANGE_BUTTONS ? 600 : 700;
        double x = 140;
        for (int i = 0; i < 4; ++i) {
            auto& b = *mBtnTaskType[i];
            b.setVisible(*kUseType[i]);
            if (!*kUseType[i])
                continue;
            b.setX(x);
            b.setY(y);
            x += b.width() + AppSettings::TYPE_BUTTON_X_GAP;
        }
    }
}

void ButtonLockManager::updateButtons() {
    if (!AppSettings::HIDE_TASK_RANGE_BUTTONS) {
        for (int n = 1; n <= 6; ++n) {
            // Options not in use keep their old faces; the layout below hides them.
            if (!*kUseRange[n - 1])
                continue;
            mImgBtnRangeActive[n - 1] = AppSettings::renderRangeButton(n, 2);
            mImgBtnRangeEnabled[n - 1] = AppSettings::renderRangeButton(n, 1);
            mBtnRange[n - 1]->update(mImgBtnRangeActive[n - 1], mImgBtnRangeEnabled[n - 1], nullptr);
        }
    }
    if (!AppSettings::HIDE_TASK_TYPE_BUTTONS) {
        for (int n = 1; n <= 4; ++n) {
            if (!*kUseType[n - 1])
                continue;
            mImgBtnTaskTypeActive[n - 1] = AppSettings::renderTypeButton(n, 2);
            mImgBtnTaskTypeEnabled[n - 1] = AppSettings::renderTypeButton(n, 1);
            mBtnTaskType[n - 1]->update(mImgBtnTaskTypeActive[n - 1], mImgBtnTaskTypeEnabled[n - 1], nullptr);
        }
    }
    // Layout comes last because new captions may change the button widths that the x positions are
    // built from.
    showAndPositionButtons();
}

void ButtonLockManager::updateOptionButtons(bool playClickSound) {
    if (playClickSound)
        mApp->mSoundManager->playClick();
    const int range = mGameEngine->getGameTaskRange();
    // Every button is set again, so the previous choice loses its mark without being remembered. A
    // stored range outside 0 to 5 would leave none active.
    for (int r = 0; r < 6; ++r) {
        if (r == range)
            mTaskRangeButtons[r]->setActive();
        else
            mTaskRangeButtons[r]->setEnabled();
    }
    const int type = mGameEngine->getGameTaskType();
    for (int t = 0; t < 4; ++t) {
        if (t == type)
            mTaskTypeButtons[t]->setActive();
        else
            mTaskTypeButtons[t]->setEnabled();
    }
    mMainView->updateGameButtons();
}

void ButtonLockManager::processRangeButtonClick(int range) {
    if (range == mGameEngine->getGameTaskRange())
        return;
    // The choice must be stored first, because updateOptionButtons reads it back from the engine.
    mApp->mGameEngine->setGameTaskRange(range);
    updateOptionButtons(true);
}

void ButtonLockManager::processTypeButtonClick(int type) {
    if (type == mGameEngine->getGameTaskType())
        return;
    mApp->mGameEngine->setGameTaskType(type);
    updateOptionButtons(true);
}

void ButtonLockManager::enableInteractivity() {
    // Makes a repeated call harmless: the listeners are not added a second time.
    if (mListening)
        return;
    mListening = true;
    // The index is captured by value, so each listener keeps the number of its own button.
    for (int i = 0; i < 6; ++i)
        mListeners.add(*mBtnRange[i], platform::MouseEvent::CLICK,
                       [this, i](platform::Event&) { processRangeButtonClick(i); });
    for (int i = 0; i < 4; ++i)
        mListeners.add(*mBtnTaskType[i], platform::MouseEvent::CLICK,
                       [this, i](platform::Event&) { processTypeButtonClick(i); });
}

void ButtonLockManager::disableInteractivity() {
    if (!mListening)
        return;
    mListening = false;
    mListeners.reset();
}
