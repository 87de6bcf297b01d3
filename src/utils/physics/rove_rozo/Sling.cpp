/*
 * Turns a drag on the sling's bird into a flying body and interprets the contacts of the world.
 * reloadBird waits for a touch, birdClick starts following the pointer, birdMove limits the pull
 * and draws the expected path, and birdRelease creates the body and leaves the sling empty until
 * the next reloadBird. BeginContact runs inside the world's step, so it destroys nothing: it
 * raises flags on the AI, notes explosion positions and queues birds for Physx to remove. mBirds
 * holds the flying bodies by slot, and emptied slots are used again.
 */
#include "utils/physics/rove_rozo/Sling.h"

#include "app/Main.h"
#include "platform/MouseEvent.h"
#include "platform/Runtime.h"
#include "platform/Stage.h"
#include "utils/AssetFactory.h"
#include "utils/BitmapSprite.h"
#include "utils/GameEngine.h"
#include "utils/SoundManager.h"
#include "utils/physics/BirdSplit.h"
#include "utils/physics/ExplosionPff.h"
#include "utils/physics/IGameScreenHost.h"
#include "utils/physics/PhysicsWorld.h"
#include "utils/physics/rove_rozo/AI.h"
#include "utils/physics/rove_rozo/Physx.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <cmath>

Sling::Sling(PhysicsWorld* world, Main* app, Physx* physx, AI* aI, IGameScreenHost* gameView)
    : mWorld(world), mApp(app), mPhysx(physx), mAI(aI), mGameView(gameView) {
    mBirdInSling = std::make_shared<BitmapSprite>(AssetFactory::BirdInSling.newBitmap(), true, 0, true);
    for (auto& dot : mDot) {
        dot = std::make_shared<BitmapSprite>(AssetFactory::BirdTrjectory.newBitmap(), true, 0, false);
        dot->setVisible(false);
        // The dots join the world sprite during construction, so where Physx builds the sling
        // decides what they are drawn over.
        mPhysx->addChild(dot);
    }
}

void Sling::setupSling() {
    // createBird and the spacing of split birds use this radius in metres, so setupSling comes
    // before the first launch.
    mBirdWorldRadius = mBirdRadius / Physx::mWorldScale;
    mBirdInSling->setX(mBirdMaxX);
    mBirdInSling->setY(mSlingY);
    mBirdInSling->setVisible(false);
    mGameView->addBirdInSling(mBirdInSling);
}

void Sling::reloadBird() {
    mBirdInSling->setVisible(true);
    mListeners.add(*mBirdInSling, platform::MouseEvent::MOUSE_DOWN, this, &Sling::birdClick);
    if (!mApp->mGameEngine->mFirstBirdLaunched)
        mGameView->showHint();
}

void Sling::birdClick(platform::MouseEvent& e) {
    // The bird is centred on its origin, so this is the finger's offset from its centre.
    mDeltaX = -e.localX;
    mDeltaY = -e.localY;
    // Listening on the stage keeps the drag going when the pointer leaves the small bird.
    platform::Stage& stage = platform::Runtime::get().stage();
    mListeners.add(stage, platform::MouseEvent::MOUSE_MOVE, this, &Sling::birdMove);
    mListeners.add(stage, platform::MouseEvent::MOUSE_UP, this, &Sling::birdRelease);
    // A second press during the drag would otherwise start it again.
    mBirdInSling->removeEventListener(platform::MouseEvent::MOUSE_DOWN, this, &Sling::birdClick);
    // The next task is shown while aiming; it can be written once the bird is off.
    mGameView->showTask(false);
    // Places the bird and shows the dots at once, even if the pointer never moves before the
    // release.
    birdMove(e);
}

void Sling::birdMove(platform::MouseEvent&) {
    double x = mPhysx->mouseX() + mDeltaX;
    double y = mPhysx->mouseY() + mDeltaY;
    if (x > mBirdMaxX)
        x = mBirdMaxX;
    const double dx = x - mSlingX, dy = y - mSlingY;
    if (dx * dx + dy * dy > mSlingR * mSlingR) {
        // A pull longer than mSlingR keeps its direction and is shortened to that length; one
        // twice as long is halved. Where the sling's centre lies right of mBirdMaxX, shortening
        // can carry x past that limit again, hence the second clamp.
        const double angle = std::atan2(dy, dx);
        x = mSlingX + mSlingR * std::cos(angle);
        if (x > mBirdMaxX)
            x = mBirdMaxX;
        y = mSlingY + mSlingR * std::sin(angle);
    }
    mBirdInSling->setX(x);
    mBirdInSling->setY(y);
    showDots();
    // birdClick calls this method too, so the first touch already counts as the first launch and
    // hides the hint.
    if (!mApp->mGameEngine->mFirstBirdLaunched) {
        mApp->mGameEngine->firstBirdLaunched();
        mGameView->hideHint();
    }
}

void Sling::birdRelease(platform::MouseEvent&) {
    platform::Stage& stage = platform::Runtime::get().stage();
    stage.removeEventListener(platform::MouseEvent::MOUSE_MOVE, this, &Sling::birdMove);
    stage.removeEventListener(platform::MouseEvent::MOUSE_UP, this, &Sling::birdRelease);
    // The start and the velocity are both read from the sling's bird, so this must come before it
    // is put back to rest below.
    mLastFiredBirdIndex = createBird(mBirdInSling->x() / Physx::mWorldScale,
                                     mBirdInSling->y() / Physx::mWorldScale, launchVelocity());
    mBirdInSling->setVisible(false);
    mBirdInSling->setX(mBirdMaxX);
    mBirdInSling->setY(mSlingY);
    hideDots();
    mGameView->enableAnswerInput();
    ++mBirdsLaunchedSinceSplit;
    if (mBirdsLaunchedSinceSplit >= 2)
        mGameView->showSplitBirdButton();
    mApp->mSoundManager->playWhoosh();
}

b2Vec2 Sling::launchVelocity() const {
    // Towards the sling's centre, 0.19 m/s per pixel of pull.
    const double factor = 0.38 * 0.5;
    // A bird pulled 100 pixels left of and 50 below the centre leaves at (19, -9.5) m/s, to the
    // right and up, as y grows downwards.
    return b2Vec2(static_cast<float>(-(mBirdInSling->x() - mSlingX) * factor),
                  static_cast<float>(-(mBirdInSling->y() - mSlingY) * factor));
}

void Sling::showDots() {
    const double x0 = mBirdInSling->x() / Physx::mWorldScale;
    const double y0 = mBirdInSling->y() / Physx::mWorldScale;
    const b2Vec2 v = launchVelocity();
    const double g = mWorld->GetGravity().y;
    const double dt = mTimeStep;
    for (std::size_t k = 0; k < mDot.size(); ++k) {
        // Where the bird is after n steps, the velocity updated before the position in each.
        const double n = 20 + 10 * static_cast<double>(k);
        mDot[k]->setX(Physx::mWorldScale * (x0 + n * v.x * dt));
        // Gravity is added to the velocity before each move, so n steps sum to n(n + 1)/2 rather
        // than n²/2. For the first dot, n = 20, that is 210 instead of 200, which matches the
        // stepped world.
        mDot[k]->setY(Physx::mWorldScale * (y0 + n * v.y * dt + n * (n + 1) / 2 * g * dt * dt));
        mDot[k]->setVisible(true);
    }
}

unsigned Sling::createBird(double x, double y, const b2Vec2& velocity) {
    const unsigned slot = getNextFreeBirdIndex();
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(static_cast<float>(x), static_cast<float>(y));
    def.linearVelocity = velocity;
    b2FixtureDef fixture;
    fixture.density = 0.01f;
    fixture.friction = 0.5;
    fixture.restitution = 0.5;
    auto record = std::make_unique<BodyUserData>();
    record->objectID = Physx::OBJECT_ID_BIRD;
    record->image = std::make_shared<BitmapSprite>(AssetFactory::Bird.newBitmap(), true, 0, true);
    // Contacts are handled through records alone, so this slot number is how a touched bird is
    // found again for removal.
    record->birdIndex = slot;
    mPhysx->addChild(record->image);
    mBirds[slot] = mWorld->createCircle(def, mBirdWorldRadius, fixture, std::move(record));
    return slot;
}

// With slots 0 and 2 taken this returns 1; with all taken the list grows by one. Slots are never
// shifted, because the records of flying birds hold their numbers.
unsigned Sling::getNextFreeBirdIndex() {
    for (std::size_t i = 0; i < mBirds.size(); ++i) {
        if (!mBirds[i])
            return static_cast<unsigned>(i);
    }
    mBirds.push_back(nullptr);
    return static_cast<unsigned>(mBirds.size() - 1);
}

void Sling::cloneLastFiredBird() {
    // Nothing is split when no bird has been made yet or the last one fired is already gone.
    if (mBirds.empty() || !mBirds[mLastFiredBirdIndex])
        return;
    // Refers to the body and not to its slot, so it stays valid if mBirds grows while the clones
    // are added.
    const b2Body& bird = *mBirds[mLastFiredBirdIndex];
    // The clones' slots are not kept: the split bird stays the last one fired.
    for (const BirdStart& clone : birdsBeside(bird.GetPosition(), bird.GetLinearVelocity(),
                                              3 * mBirdWorldRadius, mPositionAngle, mVelocityAngle))
        createBird(clone.x, clone.y, clone.velocity);
}

void Sling::BeginContact(b2Contact* contact) {
    const BodyUserData& a = BodyUserData::of(*contact->GetFixtureA()->GetBody());
    const BodyUserData& b = BodyUserData::of(*contact->GetFixtureB()->GetBody());
    // Each rule with the roles both ways round: the library decides which fixture comes first.
    birdTouched(a, b);
    birdTouched(b, a);
    flyingTargetTouched(a, b);
    flyingTargetTouched(b, a);
}

void Sling::birdTouched(const BodyUserData& bird, const BodyUserData& other) {
    // A bird leaving the sling can overlap the base's sensor, and split birds start close
    // together. Without these exceptions such birds would be removed as soon as they appeared.
    if (bird.objectID != Physx::OBJECT_ID_BIRD || other.objectID == Physx::OBJECT_ID_BIRD ||
        other.objectID == Physx::OBJECT_ID_BASE)
        return;
    // Destroyed at the start of the next frame: the world cannot change inside its step.
    mBirdsToRemove.push_back(bird.birdIndex);
    // Explosions appear where the target was drawn, not at the contact point.
    switch (other.objectID) {
    case Physx::OBJECT_ID_TARGET_1:
        mAI->mTarget1Hit = true;
        mPhysx->mCart1ExplosionX = other.image->x();
        mPhysx->mCart1ExplosionY = other.image->y();
        break;
    case Physx::OBJECT_ID_TARGET_2:
        mAI->mTarget2Hit = true;
        mPhysx->mCart2ExplosionX = other.image->x();
        mPhysx->mCart2ExplosionY = other.image->y();
        break;
    case Physx::OBJECT_ID_TARGET_3:
        mAI->mTarget3Hit = true;
        mPhysx->mCart3ExplosionX = other.image->x();
        mPhysx->mCart3ExplosionY = other.image->y();
        break;
    case Physx::OBJECT_ID_FLYING_TARGET:
        mAI->mFlyingTargetHit = true;
        mPhysx->mFlyingTargetExplosionX = other.image->x();
        mPhysx->mFlyingTargetExplosionY = other.image->y();
        break;
    // The floor, planks, wheels and defence blocks end up here: they stay as they are, and the
    // bird goes with a puff where it was last drawn.
    default:
        mApp->mSoundManager->playBirdPoof();
        mPhysx->addChild(std::make_shared<ExplosionPff>(*mPhysx, bird.image->x(), bird.image->y()));
        break;
    }
}

// Reaching the floor raises the same flag as a hit by a bird, while the base has a flag of its
// own. Contacts with birds are left to birdTouched.
void Sling::flyingTargetTouched(const BodyUserData& target, const BodyUserData& other) {
    if (target.objectID != Physx::OBJECT_ID_FLYING_TARGET)
        return;
    if (other.objectID == Physx::OBJECT_ID_BASE)
        mAI->mFlyingTargetHitTheBase = true;
    else if (other.objectID == Physx::OBJECT_ID_FLOOR)
        mAI->mFlyingTargetHit = true;
    else
        return;
    mPhysx->mFlyingTargetExplosionX = target.image->x();
    mPhysx->mFlyingTargetExplosionY = target.image->y();
}

void Sling::reset() {
    mLastFiredBirdIndex = 0;
    mBirdsLaunchedSinceSplit = 0;
    mGameView->hideSplitBirdButton();
    // Slots are reused, so a number left in the queue could remove a new bird in the next game.
    mBirdsToRemove.clear();
    // Taken by reference so that the slot itself is emptied; the list keeps its length.
    for (b2Body*& bird : mBirds) {
        if (!bird)
            continue;
        mPhysx->removeChild(BodyUserData::of(*bird).image);
        mWorld->destroyBody(bird);
        bird = nullptr;
    }
}

void Sling::deactivateSling() {
    // Whatever was awaited, the bird's touch or the stage's moves and release: no listener outlives a game.
    mListeners.reset();
    mBirdInSling->setVisible(false);
    // A drag may have been cut short, so the bird goes back to its resting place for the next
    // game.
    mBirdInSling->setX(mBirdMaxX);
    mBirdInSling->setY(mSlingY);
    hideDots();
}

void Sling::hideDots() {
    for (auto& dot : mDot)
        dot->setVisible(false);
}
