/*
 * Creates two static boxes: a solid floor and a sensor at the sling that reports what reaches it.
 * Both kinds go through addBox, which turns a top left corner and a size in pixels into the centre
 * and half sizes in metres that Box2D wants. The records move into the bodies, and the plain
 * pointers kept here stay for looking them up.
 */
#include "utils/physics/rove_rozo/PhysxFloor.h"

#include "app/Main.h"
#include "platform/DisplayObject.h"
#include "utils/physics/PhysicsWorld.h"
#include "utils/physics/rove_rozo/Physx.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

PhysxFloor::PhysxFloor(PhysicsWorld* world, Main* app, Physx* physx)
    : mWorld(world), mApp(app), mPhysx(physx) {}

void PhysxFloor::create() {
    auto floor = std::make_unique<BodyUserData>();
    floor->objectID = Physx::OBJECT_ID_FLOOR;
    // Must be read before std::move empties floor.
    mUserDataFloor = floor.get();
    // Runs from x -10000 to 10000, so carts beyond the screen's edges still have ground under
    // them.
    createStaticBox(-10000, Main::GAME_HEIGHT - Physx::mFloorHeight, 20000, Physx::mFloorHeight,
                    std::move(floor));
    createBase();
}

void PhysxFloor::createBase() {
    auto base = std::make_unique<BodyUserData>();
    base->objectID = Physx::OBJECT_ID_BASE;
    mUserDataBase = base.get();
    // The same corner as the sling's picture in Physx.
    createStaticCollisionBox(122, 632, 52, 84, std::move(base));
}

void PhysxFloor::createStaticCollisionBox(double x, double y, double width, double height,
                                          std::unique_ptr<BodyUserData> userData) {
    addBox(x, y, width, height, std::move(userData), true);
}

void PhysxFloor::createStaticBox(double x, double y, double width, double height,
                                 std::unique_ptr<BodyUserData> userData) {
    if (userData->image)
        mPhysx->addChild(userData->image);
    addBox(x, y, width, height, std::move(userData), false);
}

void PhysxFloor::addBox(double x, double y, double width, double height,
                        std::unique_ptr<BodyUserData> userData, bool sensor) {
    b2BodyDef def;
    def.type = b2_staticBody;
    // The added 30 and 60 leave the top edge in place: y 632 and height 84 give a centre of 704
    // and a half height of 72, so the box runs from 632 to 776.
    def.position.Set(static_cast<float>((x + width / 2) / mWorldScale),
                     static_cast<float>((y + height / 2 + 30) / mWorldScale));
    b2PolygonShape box;
    box.SetAsBox(static_cast<float>(width / 2 / mWorldScale),
                 static_cast<float>((height + 60) / 2 / mWorldScale));
    b2FixtureDef fixture;
    fixture.shape = &box;
    if (sensor) {
        fixture.isSensor = true;
    } else {
        fixture.density = 500;
        fixture.friction = 1;
        fixture.restitution = 0;
    }
    b2Body* body = mWorld->createBody(def, std::move(userData));
    body->CreateFixture(&fixture);
}
