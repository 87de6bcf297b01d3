/*
 * Forwards the game screen's steps to one air-shot world and to the sling that world owns, keeping
 * no round state here. Showing and running are separate: activate() only changes visibility, while
 * start() sets the run length and then starts the physics.
 */
#include "views/kinds/AirShotKind.h"

#include "app/Main.h"
#include "platform/Bitmap.h"
#include "platform/Sprite.h"
#include "utils/GameEngine.h"
#include "utils/ProgressBar.h"
#include "utils/physics/air_shot/PhysxAirShot.h"
#include "utils/physics/air_shot/SlingAirShot.h"
#include "views/GameView.h"

// The world is declared before the sling pointer, so it is already built when its sling is read.
// The raw pointer owns nothing and relies on mPhysxAirShot staying alive.
AirShotKind::AirShotKind(GameView& view)
    : GameKind(view), mPhysxAirShot(std::make_shared<PhysxAirShot>(view.mApp, &view)),
      mSlingAirShot(mPhysxAirShot->mSling.get()) {}

std::shared_ptr<platform::Sprite> AirShotKind::world() const {
    return mPhysxAirShot;
}

void AirShotKind::setupSling() {
    mSlingAirShot->setupSling();
}

void AirShotKind::activate() {
    mView.showOnlyWorld(mPhysxAirShot);
    mView.mProgressBar->setVisible(true);
    // The bottom image may be null, and is then skipped.
    if (const auto& bottom = mView.mApp->mImgBgBottom)
        bottom->setVisible(true);
    mView.mImgExtraBg->setVisible(false);
}

void AirShotKind::start() {
    startRun();
    mPhysxAirShot->startPhysics();
}

void AirShotKind::rightAnswer(bool) {
    mSlingAirShot->reloadBird();
}

void AirShotKind::stop() {
    mPhysxAirShot->stopPhysics();
}

void AirShotKind::back() {
    if (!mView.mApp->mGameEngine->mFirstBirdLaunched)
        mView.hideHint();
}

void AirShotKind::updateOffset(double screenTop, double screenLeft, double screenRight) {
    mPhysxAirShot->setBirdLimits(screenTop, screenLeft, screenRight);
}

void AirShotKind::splitWheel(int direction) {
    mPhysxAirShot->onSplitWheelButtonClick(direction);
}
