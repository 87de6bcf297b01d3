#pragma once

#include <memory>

class b2Body;
class BitmapSprite;
class PhysicsWorld;
class PhysxAirShot;
struct BodyUserData;

// The Dir Aziv target: a kinematic box carrying the picture, which birds bounce off, with a thin sensor strip
// welded along its top edge that a bird must touch to score. It waits out of the simulation, hidden, left of
// the field, until it is launched across it.
class AirShotFlyingTarget {
  public:
    static constexpr double TARGET_WIDTH = 54;
    static constexpr double TARGET_HEIGHT = 8;
    static constexpr double BLOCKER_WIDTH = 94;
    static constexpr double BLOCKER_HEIGHT = 66;

    AirShotFlyingTarget(PhysicsWorld* world, PhysxAirShot* physx);

    // A kinematic box centred at (x, y) pixels.
    b2Body* createKineticBox(double x, double y, double width, double height,
                             std::unique_ptr<BodyUserData> userData);
    // Out of the simulation, hidden, left of the field at a random angle.
    void park();
    // From 40 pixels left of the left bird limit at height y, to the right at speed metres per second,
    // spinning at rotation radians per second.
    void launch(double speed, double rotation, double y);

    double mWorldScale = 30.0;
    PhysicsWorld* mWorld;
    PhysxAirShot* mPhysx;
    std::shared_ptr<BitmapSprite> mTargetImage;
    b2Body* mTarget = nullptr;
    b2Body* mTargetCore = nullptr;
    bool mLaunched = false;

  private:
    // The box moved and turned; the strip goes with it at once, as part of the same rigid body, so that it
    // never scores where the box no longer is.
    void place(double x, double y, double angle);
};
