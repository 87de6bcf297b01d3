#pragma once

#include <memory>

struct BodyUserData;
class Main;
class Physx;
class PhysicsWorld;

// The floor of the Rove Rozo field and the base at the sling. Its boxes reach 60 pixels further down than
// asked, so that nothing tunnels through them.
class PhysxFloor {
  public:
    PhysxFloor(PhysicsWorld* world, Main* app, Physx* physx);

    // The floor, then the base.
    void create();
    void createBase();
    // A static sensor from (x, y) to (x + width, y + height + 60) pixels: contacts are reported, nothing is
    // pushed.
    void createStaticCollisionBox(double x, double y, double width, double height,
                                  std::unique_ptr<BodyUserData> userData);
    // The solid box of the same place; the record's picture, if any, joins the world sprite.
    void createStaticBox(double x, double y, double width, double height,
                         std::unique_ptr<BodyUserData> userData);

    PhysicsWorld* mWorld;
    Main* mApp;
    Physx* mPhysx;
    // The records of the floor and the base; the bodies own them.
    BodyUserData* mUserDataFloor = nullptr;
    BodyUserData* mUserDataBase = nullptr;
    double mWorldScale = 30;

  private:
    void addBox(double x, double y, double width, double height, std::unique_ptr<BodyUserData> userData,
                bool sensor);
};
