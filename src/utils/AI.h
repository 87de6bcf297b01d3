#pragma once

class FlyingTarget;
class Main;
class Physx;
class PhysxCart;

// The opponent of Rove Rozo. It keeps the three carts and the flying target: where a cart starts (beyond the
// visible right edge), where each waits out of sight, and what is running or has been hit.
class AI {
  public:
    AI(Main* app, PhysxCart* cart1, PhysxCart* cart2, PhysxCart* cart3, FlyingTarget* flyingTarget,
       Physx* physx, double cartY);

    // Carts start 50 pixels beyond the visible right edge (plus half a cart), but not beyond 1645.
    void updateStartPositions();
    // Motors off, nothing running or hit, the flying target parked; the carts stay where they are.
    void stopAI();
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

    PhysxCart* mCart1;
    PhysxCart* mCart2;
    PhysxCart* mCart3;
    FlyingTarget* mFlyingTarget;
    bool mCart1Running = false, mCart2Running = false, mCart3Running = false;
    // Set by the sling's contact handler, taken by the frame's checks.
    bool mTarget1Hit = false, mTarget2Hit = false, mTarget3Hit = false;
    bool mFlyingTargetHit = false;
    bool mFlyingTargetHitTheBase = false;
    double mCartStartPosition = 0;
    double mCartParkPosition1 = 5000, mCartParkPosition2 = 5400, mCartParkPosition3 = 5800;
    Main* mApp;
    Physx* mPhysx;
    // The height of a cart's centre at rest.
    double mCartY;

  private:
    void park(PhysxCart& cart, double x, bool& running, bool reset);
};
