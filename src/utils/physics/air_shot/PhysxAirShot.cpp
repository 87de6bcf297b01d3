/*
 * Runs the game frame by frame: after a miss the next target is launched at once, after a hit only
 * when targetHit is called. Starting and stopping both raise mRunNumber, which tells explosions of
 * an earlier run apart. Bodies are removed before the world's step, and birds past the limits are
 * queued after it for the next frame.
 */
#include "utils/physics/air_shot/PhysxAirShot.h"

#include "platform/Event.h"
#include "utils/BitmapSprite.h"
#include "utils/physics/IGameScreenHost.h"
#include "utils/physics/PhysicsWorld.h"
#include "utils/physics/air_shot/AirShotAI.h"
#include "utils/physics/air_shot/AirShotFlyingTarget.h"
#include "utils/physics/air_shot/SlingAirShot.h"

PhysxAirShot::PhysxAirShot(Main* app, IGameScreenHost* gameView) : GravityFreeWorld(app, gameView, true) {
    mFlyingTarget = std::make_unique<AirShotFlyingTarget>(mWorld.get(), this);
    mAI = std::make_unique<AirShotAI>(app, this);
    // The sling is handed the AI, so the AI has to exist first.
    mSling = std::make_unique<SlingAirShot>(mWorld.get(), app, this, gameView, mAI.get());
    mWorld->SetContactListener(mSling.get());
    createWalls();
}

PhysxAirShot::~PhysxAirShot() {
    // The world belongs to the base class and outlives the sling, so it must let go of its
    // listener first.
    mWorld->SetContactListener(nullptr);
}

void PhysxAirShot::setBirdLimits(double minY, double minX, double maxX) {
    GravityFreeWorld::setBirdLimits(minY, minX, maxX);
    mAI->mMinY = minY + 100;
}

void PhysxAirShot::targetHit() {
    // An explosion that ends once the run is full marks nothing and does not show the panel again.
    if (mGameView->allTasksMarked())
        return;
    mGameView->markTask();
    if (mGameView->allTasksMarked()) {
        mGameView->stopGame();
        mGameView->showYouWonPanel();
    } else {
        mAI->attack();
    }
}

void PhysxAirShot::stopPhysics() {
    removeEventListener(platform::Event::ENTER_FRAME, this, &PhysxAirShot::updateWorld);
    ++mRunNumber;
    mSling->deactivateSling();
    mAI->stopAI();
    mSling->reset();
}

void PhysxAirShot::startPhysics() {
    ++mRunNumber;
    mAI->setAIParams();
    resetShot();
    mTimeStep = 1.0 / 60;
    // A hit left over from the previous run's last step would otherwise park the new target on the
    // first frame.
    mRemoveTarget = false;
    mAI->prepare();
    mAI->attack();
    showSling();
    addEventListener(platform::Event::ENTER_FRAME, this, &PhysxAirShot::updateWorld);
}

void PhysxAirShot::showSling() {
    mSling->showSling();
}

void PhysxAirShot::hideSling() {
    mSling->hideSling();
}

void PhysxAirShot::updateWorld(platform::Event&) {
    if (mRemoveTarget) {
        mRemoveTarget = false;
        mFlyingTarget->park();
    } else if (mFlyingTarget->mTargetImage->x() > mBirdMaxX + 38) {
        // Crossed unhit: the next one at once, nothing marked.
        mFlyingTarget->park();
        mAI->attack();
    }
    removeQueuedBirds();
    mWorld->step(mTimeStep);
    queueBirdsPastLimits();
}
