/*
 * Keeps the running and hit state of the carts and the flying target and brings them to rest. No
 * method here sets a running flag or moves a cart to the start position; that is left to the users
 * of the public fields.
 */
#include "utils/AI.h"

#include "app/Main.h"
#include "utils/physics/FlyingTarget.h"
#include "utils/physics/PhysxCart.h"

AI::AI(Main* app, PhysxCart* cart1, PhysxCart* cart2, PhysxCart* cart3, FlyingTarget* flyingTarget,
       Physx* physx, double cartY)
    : mCart1(cart1), mCart2(cart2), mCart3(cart3), mFlyingTarget(flyingTarget), mApp(app), mPhysx(physx),
      mCartY(cartY) {
    updateStartPositions();
}

void AI::updateStartPositions() {
    // Without a document object, the design is all there is to see.
    const double beyondRightEdge = mApp ? mApp->mXOffset / mApp->scaleX() : 0;
    // Here 55 is half a cart and 50 the gap. With a width of 1280 and 100 units visible beyond it,
    // a cart starts at 1485; from 260 units on, the limit of 1645 holds.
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

// The flag comes in by reference, so the cart and its own running state change together. Hit flags
// are left as they are; stopAI clears those.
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
