#pragma once

#include "utils/physics/BodyUserData.h"

#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <memory>

// The Box2D world of one physics game. Bodies are made and destroyed only through it, so that every body
// carries its record and the record goes with the body (the library frees no user data, not even in its
// own destructor). The frame's fixed step and the pictures that follow the bodies are here too.
class PhysicsWorld : public b2World {
  public:
    // Pixels per metre, and degrees per radian for the pictures.
    static constexpr double WORLD_SCALE = 30;
    static constexpr double RAD_TO_DEG = 57.29577951308232;

    // Sleeping is allowed.
    explicit PhysicsWorld(const b2Vec2& gravity);
    ~PhysicsWorld();

    b2Body* createBody(const b2BodyDef& def, std::unique_ptr<BodyUserData> record);
    // A body with one circle of that radius in metres; material gives the fixture's values, the shape is
    // filled in here.
    b2Body* createCircle(const b2BodyDef& def, double radius, b2FixtureDef material,
                         std::unique_ptr<BodyUserData> record);
    // A static box over the pixel rectangle from (x, y), width by height; material gives the fixture's
    // values, the shape is filled in here.
    b2Body* createBox(double x, double y, double width, double height, b2FixtureDef material,
                      std::unique_ptr<BodyUserData> record);
    // A static sensor box over the pixel rectangle from (x, y), width by height.
    b2Body* createSensorBox(double x, double y, double width, double height,
                            std::unique_ptr<BodyUserData> record);
    // Destroys the body with its joints and frees its record; the caller removes the picture.
    void destroyBody(b2Body* body);

    // One fixed step (8 velocity and 3 position iterations), forces cleared, then every picture moved
    // onto its body.
    void step(double timeStep);
    void syncImages();

  private:
    // A body made or destroyed past these would leak or lose its record.
    using b2World::CreateBody;
    using b2World::DestroyBody;
};
