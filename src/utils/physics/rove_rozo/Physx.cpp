/*
 * Builds the world and everything in it once, then runs one game after another there. startPhysics
 * subscribes updateWorld to the frame event and stopPhysics unsubscribes it. Within a frame, birds
 * queued by the sling's contact callbacks are destroyed, the world is stepped and the game-over
 * flags are read, in that order. The sling's queue carries removals from one step to the next
 * frame, since bodies cannot be destroyed while the world is stepping.
 */
#include "utils/physics/rove_rozo/Physx.h"

#include "app/Main.h"
#include "platform/Bitmap.h"
#include "platform/Event.h"
#include "utils/AssetFactory.h"
#include "utils/SoundManager.h"
#include "utils/physics/IGameScreenHost.h"
#include "utils/physics/PhysicsWorld.h"
#include "utils/physics/rove_rozo/AI.h"
#include "utils/physics/rove_rozo/FlyingTarget.h"
#include "utils/physics/rove_rozo/PhysxCart.h"
#include "utils/physics/rove_rozo/PhysxFloor.h"
#include "utils/physics/rove_rozo/Sling.h"

#include <box2d/b2_body.h>

Physx::Physx(Main* app, IGameScreenHost* gameView) {
    mImgSling = AssetFactory::ImgSling.newBitmap();
    mImgSlingFront = AssetFactory::ImgSlingFront.newBitmap();
    mApp = app;
    mGameView = gameView;
    createWorld();
    mFloor = std::make_unique<PhysxFloor>(mWorld.get(), mApp, this);
    mFloor->create();

    // The order of the pictures is the drawing order: carts, flying target, back of the sling, dots, front of
    // the sling, then whatever play adds.
    mCart1 = std::make_unique<PhysxCart>(mWorld.get(), app, this);
    mCart2 = std::make_unique<PhysxCart>(mWorld.get(), app, this);
    mCart3 = std::make_unique<PhysxCart>(mWorld.get(), app, this);
    // Low enough that the wheels start in the floor; the first steps lift them onto it.
    const double cartY = Main::GAME_HEIGHT - mFloorHeight - 7;
    // Wheel centres lie 6 pixels below the plank's centre and their radius is 10, so they reach 16
    // below cartY, which is 9 pixels into the floor. Planks are 110 wide and 150 apart, leaving
    // gaps of 40.
    mCart1->create(OBJECT_ID_CART1, 400, cartY, OBJECT_ID_TARGET_1);
    mCart2->create(OBJECT_ID_CART2, 550, cartY, OBJECT_ID_TARGET_2);
    mCart3->create(OBJECT_ID_CART3, 700, cartY, OBJECT_ID_TARGET_3);
    mFlyingTarget = std::make_unique<FlyingTarget>(mWorld.get(), this, OBJECT_ID_FLYING_TARGET);
    // Made after the carts and the flying target, whose pointers it takes, and before the sling,
    // which takes the AI's.
    mAI = std::make_unique<AI>(mApp, mCart1.get(), mCart2.get(), mCart3.get(), mFlyingTarget.get(), this,
                               cartY);

    mImgSling->setSmoothing(true);
    mImgSling->setX(122);
    mImgSling->setY(632);
    addChild(mImgSling);
    mSling = std::make_unique<Sling>(mWorld.get(), mApp, this, mAI.get(), gameView);
    mImgSlingFront->setSmoothing(true);
    mImgSlingFront->setX(122);
    mImgSlingFront->setY(636);
    addChild(mImgSlingFront);
    mWorld->SetContactListener(mSling.get());
}

// Members are destroyed in reverse order of declaration, so the sling goes before the world.
// Clearing the listener keeps the world from pointing at a dead sling.
Physx::~Physx() {
    mWorld->SetContactListener(nullptr);
}

void Physx::createWorld() {
    mWorld = std::make_unique<PhysicsWorld>(b2Vec2(0, 9.81f));
}

void Physx::startPhysics() {
    mAI->setAIParams();
    mGameOverLost = false;
    // When a loss and a win are raised in one frame, updateWorld lowers the loss alone. A win left
    // over like that would end the new game on its first frame.
    mGameOverWon = false;
    mTimeStep = 1.0 / 60;
    mAI->prepare();
    mAI->startAttack();
    showSling();
    addEventListener(platform::Event::ENTER_FRAME, this, &Physx::updateWorld);
}

void Physx::stopPhysics() {
    removeEventListener(platform::Event::ENTER_FRAME, this, &Physx::updateWorld);
    ++mRunNumber;
    // Without this, a release after the stop would still create a bird.
    mSling->deactivateSling();
    mAI->stopAI();
    mSling->reset();
}

void Physx::updateWorld(platform::Event&) {
    // Done before the step, so a bird that touched something last time takes no part in this one.
    removeQueuedBirds();
    mWorld->step(mTimeStep);
    // A loss wins over a win raised in the same frame.
    if (mGameOverLost) {
        mGameOverLost = false;
        hideSling();
        mGameView->stopGame();
        mGameView->showYouLostPanel();
    } else if (mGameOverWon) {
        mGameOverWon = false;
        mGameView->stopGame();
        mGameView->showYouWonPanel();
    } else {
        mAI->runChecks();
        mGameView->countTimeWarpFrame(mTimeWarpFrameCount);
    }
}

void Physx::removeQueuedBirds() {
    std::vector<unsigned>& queue = mSling->mBirdsToRemove;
    if (queue.empty())
        return;
    for (unsigned slot : queue) {
        // A bird that touched two things in one step was queued twice: the second finds its slot empty.
        if (slot >= mSling->mBirds.size() || !mSling->mBirds[slot])
            continue;
        b2Body* bird = mSling->mBirds[slot];
        const BodyUserData& record = BodyUserData::of(*bird);
        // Copied out because the record belongs to the body and goes with it; the picture is
        // removed before destroyBody for the same reason.
        const unsigned birdIndex = record.birdIndex;
        removeChild(record.image);
        mWorld->destroyBody(bird);
        mSling->mBirds[birdIndex] = nullptr;
        // Splitting needs the last fired bird alive, so the button goes when that bird does.
        if (birdIndex == mSling->mLastFiredBirdIndex)
            mGameView->hideSplitBirdButton();
    }
    queue.clear();
}

void Physx::showSling() {
    mImgSling->setVisible(true);
    mImgSlingFront->setVisible(true);
}

void Physx::hideSling() {
    mImgSling->setVisible(false);
    mImgSlingFront->setVisible(false);
}

void Physx::onSplitBirdButtonClick() {
    mApp->mSoundManager->playSplit();
    mSling->cloneLastFiredBird();
    mGameView->hideSplitBirdButton();
    // Two more launches are needed before birdRelease shows the button again.
    mSling->mBirdsLaunchedSinceSplit = 0;
}
