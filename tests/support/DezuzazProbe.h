#pragma once

// Tries birds out on a copy of the space field's layout: which pull of the sling hits the target.

#include "platform/Point.h"
#include "utils/physics/BodyUserData.h"
#include "utils/physics/PhysicsWorld.h"
#include "utils/physics/dezuzaz/PhysxDezuzaz.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace testsupport {

inline constexpr double kProbeScale = 30;

// Copies of the live planets and target in a world of their own, where a bird can be tried out.
class Probe : public b2ContactListener {
  public:
    explicit Probe(const PhysxDezuzaz& space) : mWorld(b2Vec2(0, 0)) {
        mWorld.SetContactListener(this);
        for (const b2Body* body = space.mWorld->GetBodyList(); body; body = body->GetNext()) {
            const BodyUserData& record = BodyUserData::of(*body);
            if (record.objectID == PhysxDezuzaz::OBJECT_ID_BIRD)
                continue;
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = body->GetPosition();
            def.angle = body->GetAngle();
            auto copy = std::make_unique<BodyUserData>();
            copy->objectID = record.objectID;
            copy->dezuzazBorder = record.dezuzazBorder;
            b2Body* made = mWorld.createBody(def, std::move(copy));
            b2FixtureDef fixture;
            fixture.shape = body->GetFixtureList()->GetShape();
            fixture.isSensor = true;
            made->CreateFixture(&fixture);
            if (record.objectID == PhysxDezuzaz::OBJECT_ID_PLANET)
                mPlanets.push_back(made);
        }
    }
    ~Probe() override { mWorld.SetContactListener(nullptr); }

    // Whether a bird let go at the sling point b (pixels) reaches the target before anything else, frame by
    // frame as the field moves it: the step, then the pull for the next one.
    bool hits(platform::Point b) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(static_cast<float>(b.x / kProbeScale), static_cast<float>(b.y / kProbeScale));
        auto record = std::make_unique<BodyUserData>();
        record->objectID = PhysxDezuzaz::OBJECT_ID_BIRD;
        b2Body* bird = mWorld.createBody(def, std::move(record));
        b2CircleShape circle;
        circle.m_radius = 0.3f;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.density = 0.1f;
        bird->CreateFixture(&fixture);
        bird->SetLinearVelocity(
            b2Vec2(static_cast<float>((b.x - 180) * -0.08), static_cast<float>((b.y - 620) * -0.08)));
        mTouched = 0;
        for (int frame = 0; frame < 600 && !mTouched; ++frame) {
            mWorld.step(1.0 / 60);
            bird->ApplyForce(PhysxDezuzaz::planetPull(*bird, mPlanets), bird->GetWorldCenter(), true);
            const b2Vec2 p = bird->GetPosition();
            if (p.x < 0 || p.x > 1280 / kProbeScale || p.y < 0 || p.y > 800 / kProbeScale)
                mTouched = PhysxDezuzaz::OBJECT_ID_BORDER_TOP;
        }
        mWorld.destroyBody(bird);
        return mTouched == PhysxDezuzaz::OBJECT_ID_TARGET;
    }

    void BeginContact(b2Contact* contact) override {
        const BodyUserData& a = BodyUserData::of(*contact->GetFixtureA()->GetBody());
        const BodyUserData& b = BodyUserData::of(*contact->GetFixtureB()->GetBody());
        if (!mTouched)
            mTouched = a.objectID == PhysxDezuzaz::OBJECT_ID_BIRD ? b.objectID : a.objectID;
    }

  private:
    PhysicsWorld mWorld;
    std::vector<b2Body*> mPlanets;
    int mTouched = 0;
};

// The pull that hits: on the sling's rings, the middle of the widest run of neighbouring angles that hit, so
// that a pixel off does not miss.
inline std::optional<platform::Point> aim(const PhysxDezuzaz& space) {
    Probe probe(space);
    std::optional<platform::Point> best;
    int bestRun = 0;
    for (const double reach : {150.0, 120.0, 90.0, 60.0}) {
        int run = 0;
        for (int degrees = 60; degrees <= 300; ++degrees) {
            const double a = degrees / 57.29577951308232;
            const platform::Point b{180 + reach * std::cos(a), 620 + reach * std::sin(a)};
            if (probe.hits(b)) {
                ++run;
                if (run > bestRun) {
                    bestRun = run;
                    const double mid = (degrees - (run - 1) / 2.0) / 57.29577951308232;
                    best = platform::Point{180 + reach * std::cos(mid), 620 + reach * std::sin(mid)};
                }
            } else {
                run = 0;
            }
        }
        if (bestRun >= 3)
            break;
    }
    return best;
}

} // namespace testsupport
