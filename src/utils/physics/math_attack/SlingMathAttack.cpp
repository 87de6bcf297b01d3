/*
 * Turns Box2D contacts into game events. A contact is sorted by the object numbers in the two
 * bodies' records and passed on as a bird's touch or as a target's arrival at the base. This
 * happens inside the world step, where bodies cannot be destroyed, so the handlers queue birds and
 * set remove flags that the world's next frame carries out. The same flags make a target count
 * once: the first event to mark it decides, and its later contacts are ignored.
 */
#include "utils/physics/math_attack/SlingMathAttack.h"

#include "app/Main.h"
#include "platform/Bitmap.h"
#include "utils/BitmapSprite.h"
#include "utils/SoundManager.h"
#include "utils/physics/BodyUserData.h"
#include "utils/physics/math_attack/ExplosionBaseMathAttack.h"
#include "utils/physics/math_attack/ExplosionMathAttack.h"
#include "utils/physics/math_attack/MathAttackAI.h"
#include "utils/physics/math_attack/MathAttackFlyingTarget.h"
#include "utils/physics/math_attack/PhysxMathAttack.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

SlingMathAttack::SlingMathAttack(PhysicsWorld* world, Main* app, PhysxMathAttack* physx,
                                 IGameScreenHost* gameView, MathAttackAI* ai)
    : GravityFreeSling(world, app, physx, gameView, Rules{true, {}}), mPhysxMathAttack(physx), mAI(ai) {
    // The top centre of the sling picture.
    mAI->setBaseCoordinates(mImgSling->x() + mImgSling->width() / 2, mImgSling->y());
}

void SlingMathAttack::BeginContact(b2Contact* contact) {
    const BodyUserData& a = BodyUserData::of(*contact->GetFixtureA()->GetBody());
    const BodyUserData& b = BodyUserData::of(*contact->GetFixtureB()->GetBody());
    // The library decides which fixture comes first.
    if (a.objectID == PhysxMathAttack::OBJECT_ID_BIRD) {
        birdTouched(a, b);
        return;
    }
    if (b.objectID == PhysxMathAttack::OBJECT_ID_BIRD) {
        birdTouched(b, a);
        return;
    }
    // Asked both ways round below. The target number comes from the other record, as the base's
    // record is given none.
    auto reachesBase = [](const BodyUserData& base, const BodyUserData& other) {
        return base.objectID == PhysxMathAttack::OBJECT_ID_BASE &&
               (other.objectID == PhysxMathAttack::OBJECT_ID_TARGET ||
                other.objectID == PhysxMathAttack::OBJECT_ID_BLOCKER_CORE);
    };
    if (reachesBase(a, b))
        baseHit(b.targetNummber);
    else if (reachesBase(b, a))
        baseHit(a.targetNummber);
}

void SlingMathAttack::birdTouched(const BodyUserData& bird, const BodyUserData& other) {
    switch (other.objectID) {
    case PhysxMathAttack::OBJECT_ID_FLOOR:
        poof(bird);
        break;
    case PhysxMathAttack::OBJECT_ID_BLOCKER:
        mApp->mSoundManager->playPong();
        break;
    case PhysxMathAttack::OBJECT_ID_TARGET:
        // The bird is spent even when targetHit returns early because another bird has already
        // marked this target.
        queueBird(bird);
        targetHit(other.targetNummber);
        break;
    default:
        break;
    }
}

// Returned by reference, so that callers can both test and set the world's own flag.
bool& SlingMathAttack::removeFlag(int n) {
    PhysxMathAttack& p = *mPhysxMathAttack;
    return n == 1 ? p.mRemoveTarget1 : n == 2 ? p.mRemoveTarget2 : p.mRemoveTarget3;
}

bool SlingMathAttack::launched(int n) const {
    const PhysxMathAttack& p = *mPhysxMathAttack;
    return n == 1 ? p.mTarget1Launched : n == 2 ? p.mTarget2Launched : p.mTarget3Launched;
}

void SlingMathAttack::targetHit(int n) {
    // The strip may be touched again, by this bird or another, before the next frame destroys the target.
    if (removeFlag(n) || !launched(n))
        return;
    // The launched flag stays true until updateWorld destroys the target, so the wave does not
    // count as cleared before then.
    removeFlag(n) = true;
    PhysxMathAttack& p = *mPhysxMathAttack;
    const MathAttackFlyingTarget& target = n == 1   ? *p.mFlyingTarget1
                                           : n == 2 ? *p.mFlyingTarget2
                                                    : *p.mFlyingTarget3;
    // Where the picture was drawn last, not where the bird touched.
    const double x = target.mTargetImage->x(), y = target.mTargetImage->y();
    mAI->updateCurrentDistance(x, y);
    mApp->mSoundManager->playExplosion();
    p.addChild(std::make_shared<ExplosionMathAttack>(p, x, y));
}

void SlingMathAttack::baseHit(int n) {
    // A target that a bird has already marked in this step can no longer lose the game.
    if (removeFlag(n) || !launched(n))
        return;
    PhysxMathAttack& p = *mPhysxMathAttack;
    // Set together with the marks below, so that the frame which empties the sky does not send
    // another wave.
    p.mGameOverLost = true;
    p.hideSling();
    // If target 2 arrives while 1 and 3 still fly, all three are marked. Further contacts in this
    // step then neither score nor lose the game a second time.
    for (int i = 1; i <= 3; ++i) {
        if (launched(i))
            removeFlag(i) = true;
    }
    mApp->mSoundManager->playExplosion();
    p.addChild(std::make_shared<ExplosionBaseMathAttack>(p, mImgSling->x() + mImgSling->width() / 2,
                                                         mImgSling->y() + mImgSling->height() / 2));
}
