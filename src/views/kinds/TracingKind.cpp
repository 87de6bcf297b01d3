/*
 * Runs a tracing world supplied by the caller, so one class serves more than one game. The world
 * and the task take turns: showTask() dims the world, and rightAnswer() prepares the layout and
 * sling before making it opaque again.
 */
#include "views/kinds/TracingKind.h"

#include "app/AppSettings.h"
#include "platform/Bitmap.h"
#include "utils/Board.h"
#include "utils/ProgressBar.h"
#include "utils/physics/TracingSling.h"
#include "utils/physics/TracingWorld.h"
#include "views/GameView.h"

// The sling is read through mWorld because the parameter is empty after the move; this relies on
// mWorld being declared before mSling.
TracingKind::TracingKind(GameView& view, std::shared_ptr<TracingWorld> world)
    : GameKind(view), mWorld(std::move(world)), mSling(&mWorld->tracingSling()) {}

std::shared_ptr<platform::Sprite> TracingKind::world() const {
    return mWorld;
}

void TracingKind::setupSling() {
    mSling->setupSling();
}

void TracingKind::activate() {
    mView.showOnlyWorld(mWorld);
    mView.mProgressBar->setVisible(true);
    mView.mImgExtraBg->setVisible(false);
    mView.setChildIndex(mWorld.get(), 1);
}

void TracingKind::start() {
    startRun();
    mWorld->createFirstLevel();
}

void TracingKind::showTask() {
    // With multi-board input the single board is left alone.
    if (!AppSettings::USE_MULTI_BOARD_INPUT)
        mView.mBoard->setVisible(true);
    mWorld->setAlpha(0.3);
}

void TracingKind::rightAnswer(bool onBoard) {
    mWorld->createLevel();
    mSling->reloadBird();
    if (onBoard)
        mView.mBoard->setVisible(false);
    mWorld->setAlpha(1);
}

void TracingKind::stop() {
    mWorld->stopPhysics();
}

void TracingKind::back() {
    if (!mSling->firstSuccess())
        mView.hideHint();
}

void TracingKind::recreateLevel() {
    mWorld->recreateLevel();
}
