#pragma once

#include <box2d/b2_math.h>

class b2Body;
class b2RevoluteJoint;
class b2WeldJoint;
class Main;
class Physx;
class PhysicsWorld;

// One attacking cart of Rove Rozo: a plank on two motor-driven wheels with a target box welded on top and,
// from defence level 1 on, a defence block welded in front of the target. It owns its bodies for the life
// of the world; only the defence block comes and goes.
class PhysxCart {
  public:
    static constexpr double CART_HALF_WIDTH = 55;
    static constexpr double TARGET_SIZE = 54;

    PhysxCart(PhysicsWorld* world, Main* app, Physx* physx);

    void resetWheelAngle();
    // Nothing without a defence block.
    void removeDefence();
    // One level more, up to 10.
    void increaseDefence();
    // Replaces the defence block by one of the level, 1 to 10; 0 leaves none.
    void setDefence(double level);
    // Builds the cart with its body's centre at (x, y) pixels; once, before anything else.
    void create(int cartID, double x, double y, int targetID);
    // Radians per second on both wheels; negative drives towards smaller x.
    void setMotorSpeed(double speed);
    // A wheel at (x, y) metres.
    b2Body* addWheel(double x, double y);
    // The target at (x, y) pixels.
    b2Body* addTarget(double x, double y, int targetID);

    // In pixels and radians, of the cart body. The setters move every part of the cart with it, at once, as
    // one rigid piece turning about the body's centre; velocities stay as they are.
    double getXPosition() const;
    void setXPosition(double x);
    double getYPosition() const;
    void setYPosition(double y);
    double getAngle() const;
    void setAngle(double a);

    double mWorldScale = 30;
    PhysicsWorld* mWorld;
    Main* mApp;
    Physx* mPhysx;
    b2RevoluteJoint* mRightRevoluteJoint = nullptr;
    b2RevoluteJoint* mLeftRevoluteJoint = nullptr;
    double mCartHeight = 12;
    double mCartHalfHeight;
    double mCartHalfWidth;
    double mWheelDiameter = 20;
    double mWheelRadius;
    b2Body* mCartBody = nullptr;
    b2Body* mLeftWheel = nullptr;
    b2Body* mRightWheel = nullptr;
    b2Body* mTarget = nullptr;
    b2Body* mDefence = nullptr;
    b2WeldJoint* mDefenceJoint = nullptr;
    bool mDefenceSet = false;
    double mCurrentDefenceLevel = 0;

  private:
    // Where a point given in pixels in the cart body's frame lies in the world, in metres.
    b2Vec2 onCart(double x, double y) const;
    void moveTo(const b2Vec2& position, float angle);
};
