/*
 * Keeps flying birds as Box2D bodies in numbered slots, along with the resting bird's picture and
 * the path dots. setupSling has to run before createBird, since it derives the metre radius that
 * the bird's circle uses. createBird fills a slot and reset empties them all; the vector keeps its
 * length, so the emptied slots are filled again from the lowest.
 */
#include "utils/physics/Sling.h"

#include "utils/AssetFactory.h"
#include "utils/BitmapSprite.h"
#include "utils/physics/PhysicsWorld.h"
#include "utils/physics/Physx.h"
#include "views/GameView.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>

Sling::Sling(PhysicsWorld* world, Main* app, Physx* physx, AI* aI, GameView* gameView)
    : mWorld(world), mApp(app), mPhysx(physx), mAI(aI), mGameView(gameView) {
    mBirdInSling = std::make_shared<BitmapSprite>(AssetFactory::BirdInSling.newBitmap(), true, 0, true);
    for (auto& dot : mDot) {
        dot = std::make_shared<BitmapSprite>(AssetFactory::BirdTrjectory.newBitmap(), true, 0, false);
        dot->setVisible(false);
        mPhysx->addChild(dot);
    }
}

void Sling::setupSling() {
    mBirdWorldRadius = mBirdRadius / Physx::mWorldScale;
    mBirdInSling->setX(mBirdMaxX);
    mBirdInSling->setY(mSlingY);
    mBirdInSling->setVisible(false);
    mGameView->addChild(mBirdInSling);
}

unsigned Sling::createBird(double x, double y, const b2Vec2& velocity) {
    const unsigned slot = getNextFreeBirdIndex();
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(static_cast<float>(x), static_cast<float>(y));
    def.linearVelocity = velocity;
    b2CircleShape circle;
    circle.m_radius = static_cast<float>(mBirdWorldRadius);
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = 0.01f;
    fixture.friction = 0.5;
    fixture.restitution = 0.5;
    auto record = std::make_unique<BodyUserData>();
    record->objectID = Physx::OBJECT_ID_BIRD;
    record->image = std::make_shared<BitmapSprite>(AssetFactory::Bird.newBitmap(), true, 0, true);
    // The record carries the slot number, so code that holds only the body can find its entry in
    // mBirds.
    record->birdIndex = slot;
    mPhysx->addChild(record->image);
    b2Body* bird = mWorld->createBody(def, std::move(record));
    bird->CreateFixture(&fixture);
    mBirds[slot] = bird;
    return slot;
}

unsigned Sling::getNextFreeBirdIndex() {
    for (std::size_t i = 0; i < mBirds.size(); ++i) {
        if (!mBirds[i])
            return static_cast<unsigned>(i);
    }
    // Reached only without a gap: two full slots give index 2. The slot stays null until
    // createBird stores the body, so asking again before that returns the same index.
    mBirds.push_back(nullptr);
    return static_cast<unsigned>(mBirds.size() - 1);
}

void Sling::reset() {
    mLastFiredBirdIndex = 0;
    mBirdsLaunchedSinceSplit = 0;
    mGameView->hideSplitBirdButton();
    mBirdsToRemove.clear();
    // By reference, so that the null below lands in the slot itself.
    for (b2Body*& bird : mBirds) {
        if (!bird)
            continue;
        // The picture goes first: destroyBody frees the record through which it is reached.
        mPhysx->removeChild(BodyUserData::of(*bird).image);
        mWorld->destroyBody(bird);
        bird = nullptr;
    }
}

void Sling::deactivateSling() {
    mBirdInSling->setVisible(false);
    mBirdInSling->setX(mBirdMaxX);
    mBirdInSling->setY(mSlingY);
    hideDots();
}

void Sling::hideDots() {
    for (auto& dot : mDot)
        dot->setVisible(false);
}
