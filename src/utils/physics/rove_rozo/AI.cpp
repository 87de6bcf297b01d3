/*
 * Steers three carts against the base and adapts their speed, defence and spacing to where they
 * are destroyed. The start position and the level's parameters must be set before prepare, which
 * computes the wanted x from them, and startAttack follows. From then on runChecks does the work:
 * it takes the hit flags, parks or resends the carts that were hit, looks for the end of the game,
 * and sends the next cart when the rearmost one has come far enough. Changed speed and defence
 * reach a cart only at its next launch.
 */
#include "utils/physics/rove_rozo/AI.h"

#include "app/Main.h"
#include "platform/Random.h"
#include "utils/GameEngine.h"
#include "utils/SoundManager.h"
#include "utils/physics/IGameScreenHost.h"
#include "utils/physics/rove_rozo/ExplosionBase.h"
#include "utils/physics/rove_rozo/ExplosionCart.h"
#include "utils/physics/rove_rozo/FlyingTarget.h"
#include "utils/physics/rove_rozo/Physx.h"
#include "utils/physics/rove_rozo/PhysxCart.h"

#include <algorithm>
#include <initializer_list>
#include <memory>

AI::AI(Main* app, PhysxCart* cart1, PhysxCart* cart2, PhysxCart* cart3, FlyingTarget* flyingTarget,
       Physx* physx, double cartY)
    : mCart1(cart1), mCart2(cart2), mCart3(cart3), mFlyingTarget(flyingTarget), mApp(app), mPhysx(physx),
      mCartY(cartY) {
    updateStartPositions();
}

void AI::updateStartPositions() {
    // Without a document object, the design is all there is to see.
    const double beyondRightEdge = mApp ? mApp->mXOffset / mApp->scaleX() : 0;
    // With a width of 1280 and nothing visible beyond it, carts start at 1280 + 0 + 105 = 1385.
    // The cap of 1645 takes effect once more than 260 pixels are visible beyond the edge.
    mCartStartPosition = Main::GAME_WIDTH + beyondRightEdge + 55 + 50;
    if (mCartStartPosition > Main::GAME_WIDTH + 310 + 55)
        mCartStartPosition = Main::GAME_WIDTH + 310 + 55;
}

void AI::stopAI() {
    mCart1->setMotorSpeed(0);
    mCart2->setMotorSpeed(0);
    mCart3->setMotorSpeed(0);
    mCart1Running = mCart2Running = mCart3Running = false;
    mTarget1Hit = mTarget2Hit = mTarget3Hit = false;
    mFlyingTarget->park();
    mFlyingTargetHit = false;
    mFlyingTargetHitTheBase = false;
}

void AI::resetFlyingTargetLaunchPoints() {
    mFlyingTargetLauchPoints.fill(false);
}

void AI::setAIParams() {
    resetFlyingTargetLaunchPoints();
    const int level = static_cast<int>(mPhysx->mGameView->currentGameLevel());
    const int stars = mApp->mGameEngine->getLevelNumberOfStars(level);
    // at() throws outside 0 to 39. takeHit looks up each count of destroyed carts up to the
    // level's number, so that number must stay below 40.
    auto launchAt = [this](std::initializer_list<int> points) {
        for (int p : points)
            mFlyingTargetLauchPoints.at(static_cast<std::size_t>(p)) = true;
    };
    // The star level.
    if (level == 14) {
        mConfigNumberOfAttackingCarts = 36;
        mMinimunCartSpeed = -3;
        mConfigCartMaxSpeed = -7;
        mMinimunCartDefence = 4;
        mConfigCartMaxDefence = 8;
        mConfigAgressionLevel = 55;
        launchAt({5, 10, 15, 20, 25, 30});
        return;
    }
    // Example, level 5 with 2 stars: 5 + 20 + 2 = 27 carts, speeds from -2 to -(7 * 2 * 0.0625) -
    // 5 = -5.875, defence from 1 (1.75 cut off) to 6, aggression 5 + 42 = 47. With 27 carts the
    // flying target comes twice, after 9 and 16 or after 10 and 18 destroyed carts.
    const int s = stars >= 3 ? 3 : stars;
    mConfigNumberOfAttackingCarts = level + 20 + s;
    mMinimunCartSpeed = s == 0 ? -1.8 : s == 1 ? -1.9 : s == 2 ? -2 : -2.1;
    mConfigCartMaxSpeed = -(level + s) * 2 * 0.0625 - 5;
    mMinimunCartDefence = static_cast<int>((level + s) * 0.25);
    mConfigCartMaxDefence = static_cast<int>(level / 5.0 + 5);
    mConfigAgressionLevel = level + (s == 0 ? 40 : s == 1 ? 41 : 42);

    const bool early = platform::random() > 0.5;
    if (mConfigNumberOfAttackingCarts >= 30)
        launchAt(early ? std::initializer_list<int>{9, 16, 22} : std::initializer_list<int>{10, 17, 23});
    else if (mConfigNumberOfAttackingCarts >= 25)
        launchAt(early ? std::initializer_list<int>{9, 16} : std::initializer_list<int>{10, 18});
    else
        launchAt({early ? 11 : 13});
}

void AI::cart1TargetHit() {
    if (mEvaluationCompleted) {
        cartTargetHit(*mCart1, &AI::parkCart1);
        return;
    }
    // Still measuring: only cart 1 is on its way, because runChecks sends no other until the
    // evaluation is completed.
    ++mEvaluationCount;
    mEvaluatedDistance += mCartStartPosition - mCart1->getXPosition();
    if (mEvaluationCount == 3) {
        mEvaluationCompleted = true;
        // Example with a start of 1385: hits at 785, 685 and 585 are distances of 600, 700 and
        // 800, on average 700, so the trigger lies at 685. The floor of 150 keeps carts apart when
        // the first ones are destroyed early.
        mCartDistance = std::max(mEvaluatedDistance / 3, 150.0);
        mCartLaunchTriggerX = mCartStartPosition - mCartDistance;
    }
    // Measured again from the start, still running.
    mCart1->resetWheelAngle();
    // The third hit launches as well, so four carts have been sent when measuring ends. All have
    // the starting speed and defence, since updateParams has not run yet.
    launch(*mCart1);
    ++mCartsLaunched;
}

void AI::cart2TargetHit() {
    cartTargetHit(*mCart2, &AI::parkCart2);
}

void AI::cart3TargetHit() {
    cartTargetHit(*mCart3, &AI::parkCart3);
}

void AI::cartTargetHit(PhysxCart& cart, void (AI::*parkCart)()) {
    // The position must be read before the cart is parked: a park place of 5000 or more would
    // spoil the average.
    updateParams(cart.getXPosition());
    cart.resetWheelAngle();
    (this->*parkCart)();
}

void AI::prepare() {
    parkAllCarts();
    mFlyingTarget->initialize();
    mFlyingTargetHit = false;
    mFlyingTargetHitTheBase = false;
    mCartsLaunched = 0;
    mCartsDestroyed = 0;
    mEvaluationCount = 0;
    mFramesLastCartEvent = 0;
    mTarget1Hit = mTarget2Hit = mTarget3Hit = false;
    mEvaluatedDistance = 0;
    mEvaluationCompleted = false;
    mCurrentDefence = mMinimunCartDefence;
    mCurrentCartSpeed = mMinimunCartSpeed;
    // Example: a start of 1385 and an aggression of 47 give 1385 - 47 * 1150 / 100 = 844.5. The
    // average begins at the same value, so the first hit alone decides which way the attack
    // changes.
    mTargetCartX = mCartStartPosition - mConfigAgressionLevel * (mCartStartPosition - 235) / 100;
    mAverageCartX = mTargetCartX;
    // parkAllCarts above leaves height and angle alone; these calls also set the carts level.
    parkWithResetCart1();
    parkWithResetCart2();
    parkWithResetCart3();
}

void AI::startAttack() {
    launch(*mCart1);
    mCart1Running = true;
    ++mCartsLaunched;
    parkCart2();
    parkCart3();
}

void AI::runChecks() {
    // Every hit of the frame counts before the game can end.
    takeHit(mTarget1Hit, &AI::cart1TargetHit, mPhysx->mCart1ExplosionX, mPhysx->mCart1ExplosionY);
    takeHit(mTarget2Hit, &AI::cart2TargetHit, mPhysx->mCart2ExplosionX, mPhysx->mCart2ExplosionY);
    takeHit(mTarget3Hit, &AI::cart3TargetHit, mPhysx->mCart3ExplosionX, mPhysx->mCart3ExplosionY);
    if (mFlyingTargetHit) {
        mFlyingTarget->park();
        mFlyingTargetHit = false;
        mPhysx->addChild(std::make_shared<ExplosionCart>(*mPhysx, mPhysx->mFlyingTargetExplosionX,
                                                         mPhysx->mFlyingTargetExplosionY));
        explosionSound();
    }
    // Tested before both ways to lose, so destroying the last cart wins even if the flying target
    // reaches the base in the same frame.
    if (mCartsDestroyed >= mConfigNumberOfAttackingCarts) {
        gameOverWon();
        return;
    }

    // Read after the hits, so a cart destroyed in this frame counts at its new place and cannot
    // lose the game from its old one.
    mCart1CurrentPos = mCart1->getXPosition();
    mCart2CurrentPos = mCart2->getXPosition();
    mCart3CurrentPos = mCart3->getXPosition();
    if (mFlyingTargetHitTheBase) {
        // False, because the explosion belongs where the flying target struck, not at the fixed
        // point gameOverLost uses.
        gameOverLost(false);
        mPhysx->addChild(std::make_shared<ExplosionBase>(*mPhysx, mPhysx->mFlyingTargetExplosionX,
                                                         mPhysx->mFlyingTargetExplosionY));
        explosionSound();
        return;
    }
    // Parked carts wait far to the right; a cart that tipped back past the line loses too.
    if (mCart1CurrentPos < 235 || mCart2CurrentPos < 235 || mCart3CurrentPos < 235) {
        gameOverLost(true);
        return;
    }

    // A cart hit resets the count before this line, so sending can resume four frames later; a
    // start at the end of this method resets it after, which makes it five.
    ++mFramesLastCartEvent;
    if (mFramesLastCartEvent < 5)
        return;
    // The count of launched carts, not of destroyed ones, is the limit, so no more carts set off
    // than the level has.
    if ((mCart1Running && mCart2Running && mCart3Running) || !mEvaluationCompleted ||
        mCartsLaunched >= mConfigNumberOfAttackingCarts)
        return;
    // With no cart on its way there is no distance to keep, so cart 1 starts at once.
    if (!mCart1Running && !mCart2Running && !mCart3Running) {
        launch(*mCart1);
        mCart1Running = true;
        ++mCartsLaunched;
        return;
    }
    // Only running carts are compared; a parked one at 5000 or beyond would be the maximum and
    // block every start.
    mHighestCartX = 0;
    if (mCart1Running)
        mHighestCartX = std::max(mHighestCartX, mCart1CurrentPos);
    if (mCart2Running)
        mHighestCartX = std::max(mHighestCartX, mCart2CurrentPos);
    if (mCart3Running)
        mHighestCartX = std::max(mHighestCartX, mCart3CurrentPos);
    if (mHighestCartX >= mCartLaunchTriggerX)
        return;
    if (!mCart1Running) {
        launch(*mCart1);
        mCart1Running = true;
    } else if (!mCart2Running) {
        launch(*mCart2);
        mCart2Running = true;
    } else {
        // Cart 3 must be free here, since the case of three running carts has returned above.
        launch(*mCart3);
        mCart3Running = true;
    }
    ++mCartsLaunched;
    mFramesLastCartEvent = 0;
}

void AI::takeHit(bool& hit, void (AI::*cartTargetHit)(), double explosionX, double explosionY) {
    if (!hit)
        return;
    mFramesLastCartEvent = 0;
    // Cleared so that the next frame does not count the same hit again.
    hit = false;
    (this->*cartTargetHit)();
    ++mCartsDestroyed;
    mPhysx->addChild(std::make_shared<ExplosionCart>(*mPhysx, explosionX, explosionY));
    explosionSound();
    // The count already includes this cart: a launch point of 9 sends the flying target with the
    // ninth destroyed cart, and entry 0 is never looked up.
    if (mFlyingTargetLauchPoints.at(static_cast<std::size_t>(mCartsDestroyed)))
        mFlyingTarget->launch();
}

void AI::gameOverLost(bool withBaseExplostion) {
    if (withBaseExplostion) {
        mPhysx->addChild(std::make_shared<ExplosionBase>(*mPhysx, 210, 690));
        explosionSound();
    }
    parkAllCarts();
    mFlyingTarget->park();
    mPhysx->mGameOverLost = true;
}

void AI::gameOverWon() {
    parkAllCarts();
    mFlyingTarget->park();
    mPhysx->mGameOverWon = true;
}

void AI::explosionSound() {
    mApp->mSoundManager->playExplosion();
}

// Running is the cart's own flag, passed by reference. The wheel angle is not touched here, so
// callers reset it themselves where needed.
void AI::park(PhysxCart& cart, double x, bool& running, bool reset) {
    cart.setXPosition(x);
    if (reset) {
        cart.setYPosition(mCartY);
        cart.setAngle(0);
    }
    cart.setMotorSpeed(0);
    running = false;
}

void AI::parkWithResetCart1() {
    park(*mCart1, mCartParkPosition1, mCart1Running, true);
}

void AI::parkWithResetCart2() {
    park(*mCart2, mCartParkPosition2, mCart2Running, true);
}

void AI::parkWithResetCart3() {
    park(*mCart3, mCartParkPosition3, mCart3Running, true);
}

void AI::parkCart1() {
    park(*mCart1, mCartParkPosition1, mCart1Running, false);
}

void AI::parkCart2() {
    park(*mCart2, mCartParkPosition2, mCart2Running, false);
}

void AI::parkCart3() {
    park(*mCart3, mCartParkPosition3, mCart3Running, false);
}

void AI::parkAllCarts() {
    mCart1->resetWheelAngle();
    parkCart1();
    mCart2->resetWheelAngle();
    parkCart2();
    mCart3->resetWheelAngle();
    parkCart3();
}

// Does not set the running flag. Callers set it, except while measuring, when cart 1 is still
// marked as running.
void AI::launch(PhysxCart& cart) {
    cart.setXPosition(mCartStartPosition);
    cart.setDefence(mCurrentDefence);
    cart.setMotorSpeed(mCurrentCartSpeed);
}

void AI::updateParams(double x) {
    // The latest cart weighs one half, the one before it a quarter, and so on. With an average and
    // a wanted x of 844.5, a cart destroyed at 600 gives 722.25, closer to the base than wanted,
    // so the attack gets easier.
    mAverageCartX = (mAverageCartX + x) * 0.5;
    const int coin = static_cast<int>(2 * platform::random());
    if (mTargetCartX > mAverageCartX) {
        // Carts get too close to the base: easier, and further apart.
        if (coin == 1) {
            if (!decreaseDefence())
                decreaseSpeed();
        } else if (!decreaseSpeed()) {
            decreaseDefence();
        }
        if (mCartDistance < 800) {
            // From a distance of 700 to 710 the trigger moves from 685 to 675, so the next cart
            // waits longer.
            mCartDistance += 10;
            mCartLaunchTriggerX = mCartStartPosition - mCartDistance;
        }
    } else {
        // An average equal to the wanted x also leads here and makes the attack harder.
        if (coin == 1) {
            if (!increaseDefence())
                increaseSpeed();
        } else if (!increaseSpeed()) {
            increaseDefence();
        }
        if (mCartDistance > 150) {
            mCartDistance -= 10;
            mCartLaunchTriggerX = mCartStartPosition - mCartDistance;
        }
    }
}

bool AI::decreaseSpeed() {
    // Against the minimum less 0.4, so a step can end up to 0.4 slower than the minimum.
    if (mCurrentCartSpeed < mMinimunCartSpeed - 0.4) {
        mCurrentCartSpeed += 0.8;
        return true;
    }
    return false;
}

bool AI::increaseSpeed() {
    // The limit is tested before the step, so the speed can pass it by less than 0.5: with a limit
    // of -5.875, -5.5 still becomes -6.
    if (mCurrentCartSpeed > mConfigCartMaxSpeed) {
        mCurrentCartSpeed -= 0.5;
        return true;
    }
    return false;
}

bool AI::decreaseDefence() {
    // Whole steps of 1, so unlike the speed, the defence stops exactly at its limits.
    if (mCurrentDefence > mMinimunCartDefence) {
        --mCurrentDefence;
        return true;
    }
    return false;
}

bool AI::increaseDefence() {
    if (mCurrentDefence < mConfigCartMaxDefence) {
        ++mCurrentDefence;
        return true;
    }
    return false;
}
