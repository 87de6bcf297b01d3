#pragma once

#include <box2d/b2_math.h>

#include <memory>

class b2Body;
class BitmapSprite;
class PhysicsWorld;
class PhysxMathAttack;
struct BodyUserData;

// One of the three targets of a Reze Vovidu wave: while it flies, a kinematic box carrying the picture that
// birds bounce off, a sensor strip on its top edge that a bird must touch to destroy it, and a sensor core
// just inside the box. The strip and the core are dynamic bodies welded to the box, so that they meet the
// static base, which a kinematic body never touches. Between flights it has no bodies and its picture is
// hidden.
class MathAttackFlyingTarget {
  public:
    static constexpr double TARGET_WIDTH = 54;
    static constexpr double TARGET_HEIGHT = 8;
    static constexpr double BLOCKER_WIDTH = 94;
    static constexpr double BLOCKER_HEIGHT = 66;

    // targetNummber: 1, 2 or 3, carried by the strip and the core.
    MathAttackFlyingTarget(PhysicsWorld* world, PhysxMathAttack* physx, int targetNummber);

    // The box centred at (x, y) pixels.
    b2Body* createBlockerBox(double x, double y, double width, double height);
    // The core centred at (x, y) pixels.
    b2Body* createBlockerCoreBox(double x, double y, double width, double height);
    // The three bodies gone with their welds, the picture hidden.
    void destroy();
    // Flying from the box's centre at (targetX, targetY) pixels with velocity in metres per second, spinning
    // at rotationSpeed radians per second.
    void launch(double targetX, double targetY, const b2Vec2& velocity, double rotationSpeed);

    double mWorldScale = 30.0;
    PhysicsWorld* mWorld;
    PhysxMathAttack* mPhysx;
    std::shared_ptr<BitmapSprite> mTargetImage;
    // Null while the target does not fly.
    b2Body* mBlocker = nullptr;
    b2Body* mBlockerCore = nullptr;
    b2Body* mTargetCore = nullptr;
    int mTargetNumber;

  private:
    b2Body* createBox(int type, double x, double y, double width, double height, double density,
                      double restitution, bool sensor, std::unique_ptr<BodyUserData> userData);
    std::unique_ptr<BodyUserData> coreRecord(int objectID) const;
};
