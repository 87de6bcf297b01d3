/*
 * Supplies the constants of one tracing sling, the reaction to what its bird meets, and the places
 * of the hint. Touching a border only sets flags on the TracingWorld; its pauseFadeAndRemovals
 * does the fading and the removal later.
 */
#include "utils/physics/SlingTrickShot.h"

#include "app/Main.h"
#include "utils/GameEngine.h"
#include "utils/SoundManager.h"
#include "utils/physics/BodyUserData.h"
#include "utils/physics/TracingWorld.h"

namespace {

// The negative velocity factor fires against the pull: a bird 100 px to the right of the centre
// gets -19 m/s in x. The nine dots stand 20, 25 and so on up to 60 steps ahead.
const TracingSling::TracingSlingData TRICK_SHOT_SLING{
    .slingX = 640,
    .slingY = 640,
    .slingR = 140,
    .startSide = -1,
    .slingVelocity = -0.19,
    .birdObjectID = SlingTrickShot::OBJECT_ID_BIRD,
    .birdDensity = 1,
    .birdFriction = 0,
    .birdRestitution = 1,
    .firstDotSteps = 20,
    .dotSteps = 5,
    .dotsFromBird = true,
    .firstSuccess = &GameEngine::mFirstTrickShotCompleted,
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

// The borders below, left and right of the field; the top is open.
constexpr int LAST_BORDER = 3;

} // namespace

SlingTrickShot::SlingTrickShot(TracingWorld& world, Main* app, GameView* gameView)
    : TracingSling(TRICK_SHOT_SLING, world, app, gameView) {}

void SlingTrickShot::birdTouched(const BodyUserData&, const BodyUserData& other) {
    if (other.objectID >= 1 && other.objectID <= LAST_BORDER) {
        mWorld->mFadeOutCurrentBird = true;
        // Counting restarts, so a second border touched during a fade begins the fade anew.
        mWorld->mFadeOutCounter = 0;
    } else if (other.objectID == OBJECT_ID_BLOCKER || other.objectID == OBJECT_ID_ROTATING_BLOCKER) {
        mApp->mSoundManager->playPong();
    }
}

platform::Point SlingTrickShot::hintWhileGrabbing() const {
    return {mFirstTargetX + 40, mFirstTargetY - 200};
}

platform::Point SlingTrickShot::hintWhileLoading() const {
    if (mHintAngleSet)
        return TracingSling::hintWhileLoading();
    return {mHintSetAngleX, mHintSetAngleY};
}
