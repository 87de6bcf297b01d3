#pragma once

#include "utils/physics/GravityFreeSling.h"

class AirShotAI;
class PhysxAirShot;

// The Dir Aziv sling: the next task waits until the wheel closes, every bird fired is told to the AI, and a
// bird that touches the strip of the launched target scores.
class SlingAirShot : public GravityFreeSling {
  public:
    SlingAirShot(PhysicsWorld* world, Main* app, PhysxAirShot* physx, IGameScreenHost* gameView,
                 AirShotAI* ai);

    // Floor: the bird goes with a poof. Strip: the bird goes and, once per launched target, the target
    // explodes and the AI counts the hit. Box: the bird bounces with a sound. Anything else: nothing.
    void BeginContact(b2Contact* contact) override;

    PhysxAirShot* mPhysxAirShot;
    AirShotAI* mAI;

  private:
    void birdTouched(const BodyUserData& bird, int other);
};
