/*
 * Owns the Box2D world and moves a game between layouts, tasks and the win. createLevel builds a
 * layout when none stands and starts the frame listener; targetHit tears the layout down and
 * either ends the game or asks for the next task. Removals are requested by flags that
 * pauseFadeAndRemovals carries out, because Box2D forbids destroying bodies during a step.
 */
#include "utils/physics/TracingWorld.h"

#include "app/Main.h"
#include "platform/Event.h"
#include "utils/GameEngine.h"
#include "utils/physics/BodyUserData.h"
#include "utils/physics/IGameScreenHost.h"
#include "utils/physics/PhysicsWorld.h"
#include "utils/physics/TracingSling.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

TracingWorld::TracingWorld(Main* app, IGameScreenHost* gameView, const b2Vec2& gravity, double timeStep)
    : mWorld(std::make_unique<PhysicsWorld>(gravity)), mApp(app), mGameView(gameView), mTimeStep(timeStep) {}

TracingWorld::~TracingWorld() {
    // The world keeps a bare pointer to the sling, so it is cleared before either member is
    // destroyed.
    mWorld->SetContactListener(nullptr);
}

void TracingWorld::startPhysics() {
    addEventListener(platform::Event::ENTER_FRAME, this, &TracingWorld::updateWorld);
    mPausePhysics = false;
}

void TracingWorld::pausePhysics() {
    removeEventListener(platform::Event::ENTER_FRAME, this, &TracingWorld::updateWorld);
    mPausePhysics = false;
}

void TracingWorld::stopPhysics() {
    pausePhysics();
    ++mRunNumber;
    tracingSling().deactivateSling();
    tracingSling().reset();
    // Cleared, like the sling's bird above, before the layout goes, so no pending removal reaches
    // a destroyed body.
    mTarget = nullptr;
    mRemoveTarget = false;
    destroyCurrentLevel();
}

void TracingWorld::targetHit() {
    destroyCurrentLevel();
    TracingSling& sling = tracingSling();
    if (!sling.firstSuccess()) {
        ((*mApp->mGameEngine).*sling.mData.storeFirstSuccess)();
        mGameView->hideHint();
    }
    // Marked before the check below, so that the hit on the last task wins the game.
    mGameView->markTask();
    if (mGameView->allTasksMarked()) {
        mGameView->stopGame();
        mGameView->showYouWonPanel();
    } else {
        pausePhysics();
        mGameView->showTask(true);
    }
}

void TracingWorld::createFirstLevel() {
    // This sets mLevelCreated, so a createLevel call that finds this layout still standing keeps
    // it and only starts the physics.
    layoutBegun();
    addFirstLayout(tracingSling().firstSuccess());
    // One step, without a bird, puts the pictures in place.
    platform::Event frame(platform::Event::ENTER_FRAME);
    updateWorld(frame);
}

void TracingWorld::createLevel() {
    if (!mLevelCreated) {
        mEnableLevelRecreation = addLayout(mGameView->tasksMarked(), mGameView->taskCount());
        mNumberOfMissesSinceLevelCreated = 0;
        layoutBegun();
    }
    startPhysics();
}

void TracingWorld::recreateLevel() {
    // createLevel builds only while mLevelCreated is false, so destroyCurrentLevel has to clear
    // it; otherwise only the physics would start again.
    destroyCurrentLevel();
    createLevel();
}

std::unique_ptr<BodyUserData> TracingWorld::record(int objectID) {
    auto r = std::make_unique<BodyUserData>();
    r->objectID = objectID;
    return r;
}

void TracingWorld::keepSling(std::unique_ptr<TracingSling> sling) {
    mSling = std::move(sling);
    mWorld->SetContactListener(mSling.get());
}

void TracingWorld::layoutBegun() {
    mFadeOutCurrentBird = false;
    mLevelCreated = true;
    tracingSling().mFirstBirdOnCurrentLevelLaunched = false;
}

void TracingWorld::createStaticCollisionBox(double x, double y, double width, double height,
                                            std::unique_ptr<BodyUserData> userData) {
    mWorld->createSensorBox(x, y, width, height, std::move(userData));
}

void TracingWorld::addTargetBody(double x, double y, double degrees, double side,
                                 std::unique_ptr<BodyUserData> userData) {
    constexpr double RAD_TO_DEG = 57.29577951308232;
    b2BodyDef def;
    def.type = b2_staticBody;
    // Here (x, y) is the centre, unlike the top-left corner that createStaticCollisionBox takes.
    // At 30 px per metre a side of 60 gives a half extent of 1 m.
    def.position.Set(static_cast<float>(x / mWorldScale), static_cast<float>(y / mWorldScale));
    def.angle = static_cast<float>(degrees / RAD_TO_DEG);
    b2PolygonShape box;
    const auto half = static_cast<float>(side / 2 / mWorldScale);
    box.SetAsBox(half, half);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.isSensor = true;
    mTarget = mWorld->createBody(def, std::move(userData));
    mTarget->CreateFixture(&fixture);
}

// Returns whether the bird should be pulled this frame: false without a bird, while it fades, and
// in the call that removes it.
bool TracingWorld::pauseFadeAndRemovals() {
    bool pull = mBird != nullptr;
    if (mPausePhysics)
        pausePhysics();
    if (mFadeOutCurrentBird) {
        // The bird flies on unpulled while it fades.
        pull = false;
        ++mFadeOutCounter;
        if (mFadeOutCounter >= FADE_OUT_FRAMES) {
            mFadeOutCurrentBird = false;
            // Picked up by the removal below, so the body goes in the same call that counts the
            // miss.
            mRemoveBird = true;
            tracingSling().onBirdMissTheTarget();
        } else if (mBird) {
            // With 10 fade frames, a counter of 3 gives an alpha of 0.7.
            BodyUserData::of(*mBird).image->setAlpha(double(FADE_OUT_FRAMES - mFadeOutCounter) /
                                                     FADE_OUT_FRAMES);
        }
    }
    if (mRemoveBird) {
        pull = false;
        mRemoveBird = false;
        if (mBird)
            destroyWithImage(mBird);
        mBird = nullptr;
    }
    if (mRemoveTarget) {
        mRemoveTarget = false;
        if (mTarget)
            destroyWithImage(mTarget);
        mTarget = nullptr;
    }
    return pull;
}

void TracingWorld::destroyWithImage(b2Body* body) {
    // The picture is taken off first, because image refers into the record that destroyBody frees.
    if (const auto& image = BodyUserData::of(*body).image)
        removeChild(image);
    mWorld->destroyBody(body);
}
