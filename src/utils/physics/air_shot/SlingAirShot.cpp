/*
 * Turns Box2D contacts into game events for the air shot world. BeginContact picks the bird out of
 * the pair and passes the other body's ID to birdTouched, which retires the bird, scores the hit
 * or plays a sound. Removal of the target is only requested through a flag on the world, because
 * Box2D forbids destroying bodies while it reports contacts.
 */
#include "utils/physics/air_shot/SlingAirShot.h"

#include "app/Main.h"
#include "utils/BitmapSprite.h"
#include "utils/SoundManager.h"
#include "utils/physics/BodyUserData.h"
#include "utils/physics/air_shot/AirShotAI.h"
#include "utils/physics/air_shot/AirShotFlyingTarget.h"
#include "utils/physics/air_shot/ExplosionTargetAirShot.h"
#include "utils/physics/air_shot/PhysxAirShot.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

// The launch callback holds the plain ai pointer, so the AI must outlive every launch made with
// this sling.
SlingAirShot::SlingAirShot(PhysicsWorld* world, Main* app, PhysxAirShot* physx, IGameScreenHost* gameView,
                           AirShotAI* ai)
    : GravityFreeSling(world, app, physx, gameView, Rules{false, [ai] { ai->onBirdLaunch(); }}),
      mPhysxAirShot(physx), mAI(ai) {}

void SlingAirShot::BeginContact(b2Contact* contact) {
    const BodyUserData& a = BodyUserData::of(*contact->GetFixtureA()->GetBody());
    const BodyUserData& b = BodyUserData::of(*contact->GetFixtureB()->GetBody());
    // The library decides which fixture comes first; pairs without a bird mean nothing.
    if (a.objectID == PhysxAirShot::OBJECT_ID_BIRD)
        birdTouched(a, b.objectID);
    else if (b.objectID == PhysxAirShot::OBJECT_ID_BIRD)
        birdTouched(b, a.objectID);
}

void SlingAirShot::birdTouched(const BodyUserData& bird, int other) {
    PhysxAirShot& physx = *mPhysxAirShot;
    switch (other) {
    case PhysxAirShot::OBJECT_ID_FLOOR:
        poof(bird);
        break;
    case PhysxAirShot::OBJECT_ID_TARGET: {
        // Comes before the hit check, so a bird touching an already hit target still goes, without
        // a second score or explosion.
        queueBird(bird);
        AirShotFlyingTarget& target = *physx.mFlyingTarget;
        // One hit per launch: the strip may be touched again before the next frame parks the target.
        if (physx.mRemoveTarget || !target.mLaunched)
            break;
        // Set before the effects, so a second bird touching in the same step stops at the check
        // above.
        physx.mRemoveTarget = true;
        mApp->mSoundManager->playExplosion();
        physx.addChild(std::make_shared<ExplosionTargetAirShot>(physx, target.mTargetImage->x(),
                                                                target.mTargetImage->y()));
        mAI->onTargetHit();
        break;
    }
    case PhysxAirShot::OBJECT_ID_BLOCKER:
        mApp->mSoundManager->playPong();
        break;
    default:
        break;
    }
}
