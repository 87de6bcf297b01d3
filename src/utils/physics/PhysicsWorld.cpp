/*
 * Ties each Box2D body to a heap record that carries its picture, and frees the two together.
 * Callers hand over the record in a unique_ptr, the body keeps it as a raw pointer in its user
 * data, and destroyBody or the destructor deletes it. In each frame, step advances the simulation
 * and then copies the body poses to the pictures.
 */
#include "utils/physics/PhysicsWorld.h"

#include "platform/DisplayObject.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

PhysicsWorld::PhysicsWorld(const b2Vec2& gravity) : b2World(gravity) {}

PhysicsWorld::~PhysicsWorld() {
    for (b2Body* b = GetBodyList(); b; b = b->GetNext()) {
        delete &BodyUserData::of(*b);
        b->GetUserData().pointer = 0;
    }
}

b2Body* PhysicsWorld::createBody(const b2BodyDef& def, std::unique_ptr<BodyUserData> record) {
    b2BodyDef withRecord = def;
    withRecord.userData.pointer = reinterpret_cast<uintptr_t>(record.get());
    b2Body* body = b2World::CreateBody(&withRecord);
    // Ownership passes only once the body holds the pointer, so an exception before this still
    // frees the record.
    record.release();
    return body;
}

b2Body* PhysicsWorld::createCircle(const b2BodyDef& def, double radius, b2FixtureDef material,
                                   std::unique_ptr<BodyUserData> record) {
    b2CircleShape circle;
    circle.m_radius = static_cast<float>(radius);
    material.shape = &circle;
    b2Body* body = createBody(def, std::move(record));
    body->CreateFixture(&material);
    return body;
}

b2Body* PhysicsWorld::createBox(double x, double y, double width, double height, b2FixtureDef material,
                                std::unique_ptr<BodyUserData> record) {
    b2BodyDef def;
    def.type = b2_staticBody;
    // Box2D places a box by its centre and takes half extents: x = 30 and width = 60 give a centre
    // at 60 px, or 2 m, and a half width of 1 m.
    def.position.Set(static_cast<float>((x + width / 2) / WORLD_SCALE),
                     static_cast<float>((y + height / 2) / WORLD_SCALE));
    b2PolygonShape box;
    box.SetAsBox(static_cast<float>(width / 2 / WORLD_SCALE), static_cast<float>(height / 2 / WORLD_SCALE));
    material.shape = &box;
    b2Body* body = createBody(def, std::move(record));
    body->CreateFixture(&material);
    return body;
}

b2Body* PhysicsWorld::createSensorBox(double x, double y, double width, double height,
                                      std::unique_ptr<BodyUserData> record) {
    b2FixtureDef fixture;
    fixture.isSensor = true;
    return createBox(x, y, width, height, fixture, std::move(record));
}

void PhysicsWorld::destroyBody(b2Body* body) {
    // Taken before the call because the body's memory goes with it, and held until after it
    // because a contact listener told of ended contacts may still read the record.
    std::unique_ptr<BodyUserData> record(&BodyUserData::of(*body));
    b2World::DestroyBody(body);
}

void PhysicsWorld::step(double timeStep) {
    Step(static_cast<float>(timeStep), 8, 3);
    ClearForces();
    syncImages();
}

void PhysicsWorld::syncImages() {
    for (b2Body* b = GetBodyList(); b; b = b->GetNext()) {
        const auto& image = BodyUserData::of(*b).image;
        if (!image)
            continue;
        const b2Vec2& p = b->GetPosition();
        image->setX(p.x * WORLD_SCALE);
        image->setY(p.y * WORLD_SCALE);
        image->setRotation(b->GetAngle() * RAD_TO_DEG);
    }
}
