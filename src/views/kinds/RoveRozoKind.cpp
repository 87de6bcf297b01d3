/*
 * Connects the game screen to this world and its sling, with a split button and the clock as
 * extras. start() resets the clock's count before the physics begins, each right answer reloads
 * the sling and adds to that count, and stop() ends both physics and warp.
 */
#include "views/kinds/RoveRozoKind.h"

#include "app/Main.h"
#include "platform/Bitmap.h"
#include "platform/Sprite.h"
#include "utils/GameEngine.h"
#include "utils/ProgressBar.h"
#include "utils/physics/rove_rozo/AI.h"
#include "utils/physics/rove_rozo/Physx.h"
#include "utils/physics/rove_rozo/Sling.h"
#include "views/GameView.h"

RoveRozoKind::RoveRozoKind(GameView& view)
    : GameKind(view), mPhysx(std::make_shared<Physx>(view.mApp, &view)), mSling(mPhysx->mSling.get()) {}

std::shared_ptr<platform::Sprite> RoveRozoKind::world() const {
    return mPhysx;
}

double RoveRozoKind::splitBirdButtonY(double buttonHeight) const {
    // The result is a top edge, so the button's height is subtracted too: a sling at y 500 and a
    // height of 60 give 500 - 60 - 30 = 410.
    return mSling->mSlingY - buttonHeight - 30;
}

void RoveRozoKind::setupSling() {
    mSling->setupSling();
}

void RoveRozoKind::activate() {
    mView.showOnlyWorld(mPhysx);
    mView.mImgExtraBg->setVisible(true);
    mView.mProgressBar->setVisible(false);
}

void RoveRozoKind::start() {
    startTimeWarpCount();
    mPhysx->startPhysics();
}

void RoveRozoKind::rightAnswer(bool) {
    mSling->reloadBird();
    countTowardsClock();
}

void RoveRozoKind::stop() {
    mPhysx->stopPhysics();
    stopTimeWarp();
}

void RoveRozoKind::back() {
    if (!mView.mApp->mGameEngine->mFirstBirdLaunched)
        mView.hideHint();
}

// The edges passed in are ignored; the AI object is only told to work out its start positions
// again.
void RoveRozoKind::updateOffset(double, double, double) {
    mPhysx->mAI->updateStartPositions();
}

void RoveRozoKind::splitBird() {
    mPhysx->onSplitBirdButtonClick();
}

void RoveRozoKind::setTimeStep(double seconds) {
    mPhysx->mTimeStep = seconds;
}

void RoveRozoKind::restartTimeWarpCount() {
    mPhysx->mTimeWarpFrameCount = 0;
}

void RoveRozoKind::placeHint() {
    mView.mImgHint->setX(175);
    mView.mImgHint->setY(440);
}
