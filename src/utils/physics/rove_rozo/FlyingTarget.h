#pragma once

class b2Body;
class Physx;
class PhysicsWorld;
struct BodyUserData;

// The target box that now and then crosses the Rove Rozo sky from the right, turning slowly, on one of three
// paths that sink towards the base. It passes through everything (a sensor) and waits out of the
// simulation, right of the screen, at the start of its next path.
class FlyingTarget {
  public:
    static constexpr double TARGET_SIZE = 54;

    FlyingTarget(PhysicsWorld* world, Physx* physx, int targetID);

    // The first path of a game: 1 or 2, even chances; then waits for it.
    void initialize();
    // Out of the simulation, at the start of the next path, not turned.
    void park();
    // Off along the next path, unless already out.
    void launch();

    PhysicsWorld* mWorld;
    Physx* mPhysx;
    // The body owns it.
    BodyUserData* mUserData = nullptr;
    b2Body* mTarget = nullptr;
    double mWorldScale = 30;
    // The path of the next launch, 1 to 3.
    int mLaunchType = 1;
    bool mLaunched = true;
};
