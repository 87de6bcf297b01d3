/*
 * Moves the screen between the physics world and the answer board. Activation puts the world on
 * show, a new task dims it and brings the board up, and a right answer builds the next layout and
 * restores full opacity. The view and this class work on one shared world object.
 */
#include "views/kinds/TrickShotKind.h"

#include "app/AppSettings.h"
#include "app/Main.h"
#include "platform/Bitmap.h"
#include "platform/Sprite.h"
#include "utils/Board.h"
#include "utils/GameEngine.h"
#include "utils/ProgressBar.h"
#include "utils/physics/trick_shot/PhysxTrickShot.h"
#include "utils/physics/trick_shot/SlingTrickShot.h"
#include "views/GameView.h"

// The sling pointer is read out of the world, so mPhysxTrickShot has to be declared, and thereby
// initialised, before mSlingTrickShot.
TrickShotKind::TrickShotKind(GameView& view)
    : GameKind(view), mPhysxTrickShot(std::make_shared<PhysxTrickShot>(view.mApp, &view)),
      mSlingTrickShot(mPhysxTrickShot->mSlingTrickShot.get()) {}

std::shared_ptr<platform::Sprite> TrickShotKind::world() const {
    return mPhysxTrickShot;
}

void TrickShotKind::setupSling() {
    mSlingTrickShot->setupSling();
}

void TrickShotKind::activate() {
    mView.showOnlyWorld(mPhysxTrickShot);
    mView.mProgressBar->setVisible(true);
    mView.mImgExtraBg->setVisible(false);
    mView.setChildIndex(mPhysxTrickShot.get(), 1);
}

void TrickShotKind::start() {
    startRun();
    mPhysxTrickShot->createFirstLevel();
}

void TrickShotKind::showTask() {
    if (!AppSettings::USE_MULTI_BOARD_INPUT)
        mView.mBoard->setVisible(true);
    mPhysxTrickShot->setAlpha(0.3);
}

void TrickShotKind::rightAnswer(bool onBoard) {
    mPhysxTrickShot->createLevel();
    mSlingTrickShot->reloadBird();
    if (onBoard)
        mView.mBoard->setVisible(false);
    mPhysxTrickShot->setAlpha(1);
}

void TrickShotKind::stop() {
    mPhysxTrickShot->stopPhysics();
}

void TrickShotKind::back() {
    if (!mView.mApp->mGameEngine->mFirstTrickShotCompleted)
        mView.hideHint();
}

void TrickShotKind::recreateLevel() {
    // The old layout is torn down before createLevel() builds its replacement.
    mPhysxTrickShot->destroyCurrentLevel();
    mPhysxTrickShot->createLevel();
    mPhysxTrickShot->activateBarsInteractivity();
}
