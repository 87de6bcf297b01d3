#pragma once

#include <array>

class FlyingTarget;
class Main;
class Physx;
class PhysxCart;

// The opponent of Rove Rozo. It sends the three carts one after another from beyond the right edge towards
// the base, measures with the first three carts how far a cart gets before it is destroyed, keeps the carts
// that far apart, and after every destroyed cart makes the attack a little easier or harder so that carts
// are destroyed near a wanted x. It turns the sling's hits into explosions, sends the flying target at set
// counts of destroyed carts, and decides the end: won when the level's carts are destroyed, lost when a
// cart passes x = 235 or the flying target reaches the base. Speeds are the wheels' motor speeds,
// negative towards the base.
class AI {
  public:
    AI(Main* app, PhysxCart* cart1, PhysxCart* cart2, PhysxCart* cart3, FlyingTarget* flyingTarget,
       Physx* physx, double cartY);

    // Carts start 50 pixels beyond the visible right edge (plus half a cart), but not beyond 1645.
    void updateStartPositions();
    // Motors off, nothing running or hit, the flying target parked; the carts stay where they are.
    void stopAI();
    void resetFlyingTargetLaunchPoints();
    // The attack of the game screen's level, harder with each star the child already holds on it.
    void setAIParams();
    // A measurement cart is sent again at once; any other is parked after the attack is adapted to where
    // it was destroyed.
    void cart1TargetHit();
    void cart2TargetHit();
    void cart3TargetHit();
    // A new game: every cart parked, nothing counted, the slowest attack.
    void prepare();
    // Cart 1 alone, for the measurement.
    void startAttack();
    // Once per frame after the step: the hits, the end of the game, the next cart.
    void runChecks();
    void gameOverLost(bool withBaseExplostion);
    void gameOverWon();
    // Back to the park place, level and at rest height, motor off, not running.
    void parkWithResetCart1();
    void parkWithResetCart2();
    void parkWithResetCart3();
    // Back to the park place as it is, motor off, not running.
    void parkCart1();
    void parkCart2();
    void parkCart3();
    // Every cart, wheels reset first.
    void parkAllCarts();
    // x: where a cart was destroyed. Easier when carts get closer than wanted, else harder.
    void updateParams(double x);
    // The limit steps: each changes what later carts get, and is false at its limit.
    bool decreaseSpeed();
    bool increaseSpeed();
    bool decreaseDefence();
    bool increaseDefence();

    PhysxCart* mCart1;
    PhysxCart* mCart2;
    PhysxCart* mCart3;
    FlyingTarget* mFlyingTarget;
    bool mCart1Running = false, mCart2Running = false, mCart3Running = false;
    // Set by the sling's contact handler, taken by the frame's checks.
    bool mTarget1Hit = false, mTarget2Hit = false, mTarget3Hit = false;
    bool mFlyingTargetHit = false;
    bool mFlyingTargetHitTheBase = false;
    int mConfigNumberOfAttackingCarts = 0;
    // The most negative speed.
    double mConfigCartMaxSpeed = 0;
    int mConfigCartMaxDefence = 0;
    // Where carts should be destroyed, in percent of the way from the start to x = 235.
    double mConfigAgressionLevel = 0;
    int mCartsLaunched = 0;
    int mCartsDestroyed = 0;
    double mCartStartPosition = 0;
    double mCartParkPosition1 = 5000, mCartParkPosition2 = 5400, mCartParkPosition3 = 5800;
    double mCart1CurrentPos = 0, mCart2CurrentPos = 0, mCart3CurrentPos = 0;
    Main* mApp;
    Physx* mPhysx;
    // The least negative speed.
    double mMinimunCartSpeed = -2;
    double mCurrentCartSpeed = 0;
    int mMinimunCartDefence = 0;
    int mCurrentDefence = 0;
    double mTargetCartX = 0;
    double mAverageCartX = 0;
    // By the number of destroyed carts: the flying target sets off when that count is reached.
    std::array<bool, 40> mFlyingTargetLauchPoints{};
    bool mEvaluationCompleted = false;
    int mEvaluationCount = 0;
    double mEvaluatedDistance = 0;
    double mCartDistance = 0;
    // The rearmost running cart this frame.
    double mHighestCartX = 0;
    // The next cart starts once the rearmost running cart has passed this x.
    double mCartLaunchTriggerX = 0;
    unsigned mFramesLastCartEvent = 0;
    // The height of a cart's centre at rest.
    double mCartY;

  private:
    void park(PhysxCart& cart, double x, bool& running, bool reset);
    // From the start position with the current defence and speed; the cart keeps its height and angle.
    void launch(PhysxCart& cart);
    // A hit taken from its flag: the cart's own hit operation, counted, an explosion where it was hit.
    void takeHit(bool& hit, void (AI::*cartTargetHit)(), double explosionX, double explosionY);
    void cartTargetHit(PhysxCart& cart, void (AI::*park)());
    void explosionSound();
};
