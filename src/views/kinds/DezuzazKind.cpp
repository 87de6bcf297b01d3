/*
 * Drives a world that is built level by level and shares the screen with the task. showTask() dims
 * the world, and rightAnswer() builds a level, reloads the sling and restores full opacity.
 * start() sets the run length before the first level is created.
 */
#include "views/kinds/DezuzazKind.h"

#include "app/AppSettings.h"
#include "app/Main.h"
#include "platform/Bitmap.h"
#include "platform/Sprite.h"
#include "utils/Board.h"
#include "utils/GameEngine.h"
#include "utils/ProgressBar.h"
#include "utils/physics/dezuzaz/PhysxDezuzaz.h"
#include "utils/physics/dezuzaz/SlingDezuzaz.h"
#include "views/GameView.h"

DezuzazKind::DezuzazKind(GameView& view)
    : GameKind(view), mPhysxDezuzaz(std::make_shared<PhysxDezuzaz>(view.mApp, &view)),
      mSlingDezuzaz(mPhysxDezuzaz->mSlingDezuzaz.get()) {}

std::shared_ptr<platform::Sprite> DezuzazKind::world() const {
    return mPhysxDezuzaz;
}

void DezuzazKind::setupSling() {
    mSlingDezuzaz->setupSling();
}

void DezuzazKind::activate() {
    mView.showOnlyWorld(mPhysxDezuzaz);
    mView.mProgressBar->setVisible(true);
    mView.mImgExtraBg->setVisible(false);
    // Child index 1 leaves one child of the view ahead of the world in the list, with the rest
    // after it.
    mView.setChildIndex(mPhysxDezuzaz.get(), 1);
}

void DezuzazKind::start() {
    startRun();
    mPhysxDezuzaz->createFirstLevel();
}

void DezuzazKind::showTask() {
    if (!AppSettings::USE_MULTI_BOARD_INPUT)
        mView.mBoard->setVisible(true);
    mPhysxDezuzaz->setAlpha(0.3);
}

void DezuzazKind::rightAnswer(bool onBoard) {
    mPhysxDezuzaz->createLevel();
    mSlingDezuzaz->reloadBird();
    // An answer given elsewhere leaves the board's visibility as it is.
    if (onBoard)
        mView.mBoard->setVisible(false);
    mPhysxDezuzaz->setAlpha(1);
}

void DezuzazKind::stop() {
    mPhysxDezuzaz->stopPhysics();
}

void DezuzazKind::back() {
    if (!mView.mApp->mGameEngine->mFirstDezuzazCompleted)
        mView.hideHint();
}

void DezuzazKind::recreateLevel() {
    // The old level is torn down before its replacement is built; the run length and the sling are
    // not touched here.
    mPhysxDezuzaz->destroyCurrentLevel();
    mPhysxDezuzaz->createLevel();
}
