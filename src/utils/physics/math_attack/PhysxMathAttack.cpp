/*
 * Runs the game frame by frame: what the contact handler marks during a world step is carried out
 * at the start of the next frame, when bodies may be destroyed again. The frame method removes
 * marked targets, asks the AI for the next wave once no target flies, steps the world and ends a
 * won game. A lost game ends separately, after the base explosion. The sling, the AI and the frame
 * method share the flags kept here, so a new run resets them before its first attack.
 */
#include "utils/physics/math_attack/PhysxMathAttack.h"

#include "platform/Bitmap.h"
#include "platform/Event.h"
#include "utils/physics/BodyUserData.h"
#include "utils/physics/IGameScreenHost.h"
#include "utils/physics/PhysicsWorld.h"
#include "utils/physics/math_attack/MathAttackAI.h"
#include "utils/physics/math_attack/MathAttackFlyingTarget.h"
#include "utils/physics/math_attack/SlingMathAttack.h"

PhysxMathAttack::PhysxMathAttack(Main* app, IGameScreenHost* gameView)
    : GravityFreeWorld(app, gameView, false) {
    mFlyingTarget1 = std::make_unique<MathAttackFlyingTarget>(mWorld.get(), this, 1);
    mFlyingTarget2 = std::make_unique<MathAttackFlyingTarget>(mWorld.get(), this, 2);
    mFlyingTarget3 = std::make_unique<MathAttackFlyingTarget>(mWorld.get(), this, 3);
    mAI = std::make_unique<MathAttackAI>(app, this);
    // The sling comes after the AI, because its constructor already hands the AI the base point.
    // createBaseAndWalls in turn reads the sling's picture, so it runs last.
    mSling = std::make_unique<SlingMathAttack>(mWorld.get(), app, this, gameView, mAI.get());
    mWorld->SetContactListener(mSling.get());
    createBaseAndWalls();
}

PhysxMathAttack::~PhysxMathAttack() {
    // The sling is destroyed with this class's members, before the base class's world, which must
    // not keep a pointer to it.
    mWorld->SetContactListener(nullptr);
}

void PhysxMathAttack::createBaseAndWalls() {
    const platform::Bitmap& sling = *mSling->mImgSling;
    auto base = std::make_unique<BodyUserData>();
    base->objectID = OBJECT_ID_BASE;
    // Taken before the move below, which leaves base empty.
    mUserDataBase = base.get();
    createStaticCollisionBox(sling.x(), sling.y(), sling.width(), sling.height() - 4, std::move(base));
    createWalls();
}

void PhysxMathAttack::stopPhysics() {
    removeEventListener(platform::Event::ENTER_FRAME, this, &PhysxMathAttack::updateWorld);
    // A base explosion still running does not end the next run.
    ++mRunNumber;
    mSling->deactivateSling();
    mAI->stopAI();
    mSling->reset();
}

void PhysxMathAttack::startPhysics() {
    ++mRunNumber;
    mAI->setAIParams();
    mGameOverLost = false;
    mGameOverWon = false;
    resetShot();
    mTimeStep = 1.0 / 60;
    mRemoveTarget1 = mRemoveTarget2 = mRemoveTarget3 = false;
    // Cleared before attack(), which marks the targets it sends. Cleared later, the first frame
    // would find no target flying and count the wave as done.
    mTarget1Launched = mTarget2Launched = mTarget3Launched = false;
    mAI->prepare();
    mAI->attack();
    showSling();
    addEventListener(platform::Event::ENTER_FRAME, this, &PhysxMathAttack::updateWorld);
}

void PhysxMathAttack::showSling() {
    mSling->showSling();
}

void PhysxMathAttack::hideSling() {
    mSling->hideSling();
}

void PhysxMathAttack::updateWorld(platform::Event&) {
    // References, so that clearing a flag in the loop changes the member itself.
    struct Target {
        bool& remove;
        bool& launched;
        MathAttackFlyingTarget& target;
    };
    for (const Target& t : {Target{mRemoveTarget1, mTarget1Launched, *mFlyingTarget1},
                            Target{mRemoveTarget2, mTarget2Launched, *mFlyingTarget2},
                            Target{mRemoveTarget3, mTarget3Launched, *mFlyingTarget3}}) {
        if (t.remove) {
            t.remove = false;
            t.launched = false;
            t.target.destroy();
        }
    }
    // The count goes up first: with 5 waves to complete, a count of 4 sends another wave and 5
    // wins. A lost game also ends up with no target flying, hence the test of mGameOverLost.
    if (!mGameOverLost && !mTarget1Launched && !mTarget2Launched && !mTarget3Launched) {
        ++mAI->mCurrentAttackNumber;
        if (mAI->mCurrentAttackNumber < mAI->mNumberOfAttacksToComplete) {
            mAI->updateParams();
            mAI->attack();
        } else {
            mGameOverWon = true;
        }
    }
    // These birds were queued by the last step's contacts or by the limits check after it.
    removeQueuedBirds();
    mWorld->step(mTimeStep);
    queueBirdsPastLimits();
    if (mGameOverWon) {
        mGameOverWon = false;
        mGameView->stopGame();
        mGameView->showYouWonPanel();
    } else {
        mGameView->countTimeWarpFrame(mTimeWarpFrameCount);
    }
}

void PhysxMathAttack::onGameLost() {
    mGameOverLost = false;
    mGameView->stopGame();
    mGameView->showYouLostPanel();
}
