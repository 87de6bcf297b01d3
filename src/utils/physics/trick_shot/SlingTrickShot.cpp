/*
 * Configures a tracing sling for the field with bars and decides what follows when its bird
 * touches something. The constant settings go to the base class, whose callbacks are overridden
 * here. Most overrides act on the PhysxTrickShot world through a raw pointer that must outlive the
 * sling. A touch is answered with flags on that world, a sound or an explosion, and the bird is
 * not removed here.
 */
#include "utils/physics/trick_shot/SlingTrickShot.h"

#include "app/Main.h"
#include "platform/DisplayObject.h"
#include "platform/Trace.h"
#include "utils/GameEngine.h"
#include "utils/SoundManager.h"
#include "utils/physics/BodyUserData.h"
#include "utils/physics/trick_shot/ExplosionTargetTrickShot.h"
#include "utils/physics/trick_shot/PhysxTrickShot.h"

namespace {

// The firstTrace points lie about 47 units apart in x, running left. Their y falls from 612.85 to
// 565.3 and turns back to 566.7, so the arc peaks at the eighth dot.
const TracingSling::TracingSlingData TRICK_SHOT_SLING{
    .slingX = 640,
    .slingY = 640,
    .slingR = 140,
    .startSide = -1,
    .slingVelocity = -0.19,
    .birdObjectID = PhysxTrickShot::OBJECT_ID_BIRD,
    .birdDensity = 1,
    .birdFriction = 0,
    .birdRestitution = 1,
    .firstDotSteps = 20,
    .dotSteps = 5,
    .dotsFromBird = true,
    .firstSuccess = &GameEngine::mFirstTrickShotCompleted,
    .storeFirstSuccess = &GameEngine::firstTrickShotCompleted,
    .firstTrace = {{{548.9, 612.85},
                    {501.85, 599.9},
                    {454.85, 589.05},
                    {407.8, 580.2},
                    {360.8, 573.4},
                    {313.75, 568.65},
                    {266.7, 565.95},
                    {219.7, 565.3},
                    {172.7, 566.7}}},
};

} // namespace

SlingTrickShot::SlingTrickShot(Main* app, PhysxTrickShot* physxTrickShot, IGameScreenHost* gameView)
    : TracingSling(TRICK_SHOT_SLING, *physxTrickShot, app, gameView), mPhysxTrickShot(physxTrickShot) {}

void SlingTrickShot::birdTouched(const BodyUserData&, const BodyUserData& other, bool birdFirst) {
    PhysxTrickShot& world = *mPhysxTrickShot;
    switch (other.objectID) {
    case PhysxTrickShot::OBJECT_ID_BORDER_BOTTOM:
    case PhysxTrickShot::OBJECT_ID_BORDER_LEFT:
    case PhysxTrickShot::OBJECT_ID_BORDER_RIGHT:
        // The counter restarts with the flag, so each border touch begins the fade from zero.
        world.mFadeOutCurrentBird = true;
        world.mFadeOutCounter = 0;
        break;
    case PhysxTrickShot::OBJECT_ID_TARGET:
        world.mRemoveBird = true;
        world.mRemoveTarget = true;
        mApp->mSoundManager->playExplosion();
        platform::trace(birdFirst ? "Option 1" : "Option 2");
        // The explosion takes its place from the target's image, while the target itself is only
        // flagged for removal.
        world.addChild(std::make_shared<ExplosionTargetTrickShot>(world, other.image->x(), other.image->y()));
        break;
    case PhysxTrickShot::OBJECT_ID_BLOCKER:
    case PhysxTrickShot::OBJECT_ID_ROTATING_BLOCKER:
        // The bird bounces off by itself.
        mApp->mSoundManager->playPong();
        break;
    default:
        break;
    }
}

platform::Point SlingTrickShot::hintWhileGrabbing() const {
    // A target at (300, 500) puts the hint at (340, 300).
    return {mPhysxTrickShot->mFirstTargetX + 40, mPhysxTrickShot->mFirstTargetY - 200};
}

platform::Point SlingTrickShot::hintWhileLoading() const {
    if (mPhysxTrickShot->mHintAngleSet)
        return TracingSling::hintWhileLoading();
    return {mPhysxTrickShot->mHintSetAngleX, mPhysxTrickShot->mHintSetAngleY};
}

void SlingTrickShot::reloaded() {
    mPhysxTrickShot->activateBarsInteractivity();
}

void SlingTrickShot::released() {
    mPhysxTrickShot->updateBackBars();
}

void SlingTrickShot::shotsUsedUp() {
    // A bar rotation is aborted only while the first success is still outstanding; touches on the
    // bars end in both cases.
    if (!firstSuccess())
        mPhysxTrickShot->abortBarRotation();
    mPhysxTrickShot->deactiveBarsInteractivity();
}
