/*
 * Sets up the space field's sling and decides what a bird's touch means. birdTouched runs while
 * Box2D reports contacts, when bodies can't be destroyed, so it only sets flags on the world,
 * whose next frame acts on them before stepping. Explosions added here report the miss or the hit
 * later, when they end.
 */
#include "utils/physics/dezuzaz/SlingDezuzaz.h"

#include "app/Main.h"
#include "platform/DisplayObject.h"
#include "utils/GameEngine.h"
#include "utils/SoundManager.h"
#include "utils/physics/BodyUserData.h"
#include "utils/physics/dezuzaz/ExplosionPffDezuzaz.h"
#include "utils/physics/dezuzaz/ExplosionTargetDezuzaz.h"
#include "utils/physics/dezuzaz/PhysxDezuzaz.h"

namespace {

// The points of firstTrace rise in a straight line, about 33 pixels right and 22 up each, as a
// bird flies without gravity.
const TracingSling::TracingSlingData DEZUZAZ_SLING{
    .slingX = 180,
    .slingY = 620,
    .slingR = 160,
    .startSide = 1,
    .slingVelocity = -0.08,
    .birdObjectID = PhysxDezuzaz::OBJECT_ID_BIRD,
    .birdDensity = 0.1,
    .birdFriction = 1,
    .birdRestitution = 1,
    .firstDotSteps = 8,
    .dotSteps = 8,
    .dotsFromBird = false,
    .firstSuccess = &GameEngine::mFirstDezuzazCompleted,
    .storeFirstSuccess = &GameEngine::firstDezuzazCompleted,
    .firstTrace = {{{211.1, 596},
                    {244.2, 574.05},
                    {277.35, 552.1},
                    {310.45, 530.15},
                    {343.55, 508.2},
                    {376.7, 486.2},
                    {409.8, 464.25},
                    {442.95, 442.3},
                    {476.05, 420.35}}},
};

} // namespace

SlingDezuzaz::SlingDezuzaz(Main* app, PhysxDezuzaz* physxDezuzaz, IGameScreenHost* gameView)
    : TracingSling(DEZUZAZ_SLING, *physxDezuzaz, app, gameView), mPhysxDezuzaz(physxDezuzaz) {}

void SlingDezuzaz::birdTouched(const BodyUserData& bird, const BodyUserData& other, bool) {
    PhysxDezuzaz& world = *mPhysxDezuzaz;
    switch (other.objectID) {
    case PhysxDezuzaz::OBJECT_ID_BORDER_BOTTOM:
    case PhysxDezuzaz::OBJECT_ID_BORDER_LEFT:
    case PhysxDezuzaz::OBJECT_ID_BORDER_RIGHT:
    case PhysxDezuzaz::OBJECT_ID_BORDER_TOP:
        world.mFadeOutCurrentBird = true;
        // Every border contact resets the count, including one by a bird that is already fading.
        world.mFadeOutCounter = 0;
        break;
    case PhysxDezuzaz::OBJECT_ID_PLANET:
        // A fading bird has already missed; its end is the fade's.
        if (world.mFadeOutCurrentBird)
            break;
        world.mRemoveBird = true;
        mApp->mSoundManager->playBirdPoof();
        // The place is taken from the bird's picture now, since the bird is about to be removed.
        world.addChild(std::make_shared<ExplosionPffDezuzaz>(world, bird.image->x(), bird.image->y()));
        break;
    case PhysxDezuzaz::OBJECT_ID_TARGET:
        // As with planets, a bird that met a border first can no longer score.
        if (world.mFadeOutCurrentBird)
            break;
        world.mRemoveBird = true;
        world.mRemoveTarget = true;
        mApp->mSoundManager->playExplosion();
        // Centred on the target's picture, not the bird's; the layout's end waits for this
        // explosion to finish.
        world.addChild(std::make_shared<ExplosionTargetDezuzaz>(world, other.image->x(), other.image->y()));
        break;
    default:
        break;
    }
}

platform::Point SlingDezuzaz::hintWhileGrabbing() const {
    return {1045, 115};
}
