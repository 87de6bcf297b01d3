#pragma once

// Tries birds out on a copy of the bars field's layout: which bar angle and which pull of the sling send the
// bird into the cup.

#include "platform/Point.h"
#include "utils/physics/BodyUserData.h"
#include "utils/physics/PhysicsWorld.h"
#include "utils/physics/trick_shot/PhysxTrickShot.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>

namespace testsupport {

// A shot found on the copy: turn the bar of that slot (none: -1) to so many degrees, then pull to there.
struct TrickShot {
    int slot = -1;
    double degrees = 0;
    platform::Point pull;
};

// Copies of the live target, cup, blocker and bars in a world of their own, where a bird can be tried out.
class BarsProbe : public b2ContactListener {
  public:
    static constexpr double kScale = 30;
    static constexpr double kSlingX = 640, kSlingY = 640;

    explicit BarsProbe(const PhysxTrickShot& field) : mWorld(field.mWorld->GetGravity()) {
        mWorld.SetContactListener(this);
        for (const b2Body* body = field.mWorld->GetBodyList(); body; body = body->GetNext()) {
            const int id = BodyUserData::of(*body).objectID;
            // Borders are the field's edges, tested by position.
            if (id < PhysxTrickShot::OBJECT_ID_TARGET)
                continue;
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = body->GetPosition();
            def.angle = body->GetAngle();
            auto copy = std::make_unique<BodyUserData>();
            copy->objectID = id;
            b2Body* made = mWorld.createBody(def, std::move(copy));
            const b2Fixture& live = *body->GetFixtureList();
            b2FixtureDef fixture;
            fixture.shape = live.GetShape();
            fixture.isSensor = live.IsSensor();
            fixture.density = live.GetDensity();
            fixture.friction = live.GetFriction();
            fixture.restitution = live.GetRestitution();
            made->CreateFixture(&fixture);
            for (std::size_t slot = 0; slot < field.mBarBody.size(); ++slot) {
                if (field.mBarBody[slot] == body)
                    mBars[static_cast<int>(slot)] = made;
            }
        }
    }
    ~BarsProbe() override { mWorld.SetContactListener(nullptr); }

    void turn(int slot, double degrees) {
        b2Body* bar = mBars.at(slot);
        bar->SetTransform(bar->GetPosition(), static_cast<float>(degrees / 57.29577951308232));
    }

    // Whether a bird let go at the sling point b (pixels) reaches the target, frame by frame as the field
    // moves it, before it leaves the field or a bounded time runs out.
    bool hits(platform::Point b) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(static_cast<float>(b.x / kScale), static_cast<float>(b.y / kScale));
        b2FixtureDef material;
        material.density = 1;
        material.friction = 0;
        material.restitution = 1;
        auto record = std::make_unique<BodyUserData>();
        record->objectID = PhysxTrickShot::OBJECT_ID_BIRD;
        b2Body* bird = mWorld.createCircle(def, 0.3, material, std::move(record));
        bird->SetLinearVelocity(
            b2Vec2(static_cast<float>((b.x - kSlingX) * -0.19), static_cast<float>((b.y - kSlingY) * -0.19)));
        mHit = false;
        for (int frame = 0; frame < 450 && !mHit; ++frame) {
            mWorld.Step(1.0f / 90, 8, 3);
            const b2Vec2 p = bird->GetPosition();
            if (p.x * kScale < 0 || p.x * kScale > 1280 || p.y * kScale > 800)
                break;
        }
        mWorld.destroyBody(bird);
        return mHit;
    }

    // The pull that hits with the bars as they stand: on the sling's rings below its centre, the middle of
    // the widest run of neighbouring angles that hit, so that a pixel off does not miss.
    std::optional<platform::Point> pull() {
        const auto at = [](double reach, int halfDegrees) {
            const double a = halfDegrees / 2.0 / 57.29577951308232;
            return platform::Point{kSlingX + reach * std::cos(a), kSlingY + reach * std::sin(a)};
        };
        std::optional<platform::Point> best;
        int bestRun = 0;
        for (const double reach : {140.0, 120.0, 100.0, 80.0, 60.0}) {
            int run = 0;
            // Half degrees, below the centre: the bird flies upwards.
            for (int half = 10; half <= 350; ++half) {
                if (!hits(at(reach, half))) {
                    run = 0;
                    continue;
                }
                ++run;
                if (run > bestRun) {
                    bestRun = run;
                    // A tried angle in the middle of the run.
                    best = at(reach, half - (run - 1) / 2);
                }
            }
            if (bestRun >= 3)
                break;
        }
        return bestRun >= 2 ? best : std::nullopt;
    }

    void BeginContact(b2Contact* contact) override {
        const int a = BodyUserData::of(*contact->GetFixtureA()->GetBody()).objectID;
        const int b = BodyUserData::of(*contact->GetFixtureB()->GetBody()).objectID;
        if (a == PhysxTrickShot::OBJECT_ID_TARGET || b == PhysxTrickShot::OBJECT_ID_TARGET)
            mHit = true;
    }

  private:
    PhysicsWorld mWorld;
    std::map<int, b2Body*> mBars;
    bool mHit = false;
};

// A shot into the cup: with the bars as they stand if one exists, else with one bar turned, each bar in
// turn in steps of 10 degrees. None when nothing in that bounded search hits.
inline std::optional<TrickShot> aimTrickShot(const PhysxTrickShot& field) {
    BarsProbe probe(field);
    if (auto pull = probe.pull())
        return TrickShot{-1, 0, *pull};
    for (int slot = 0; slot < field.mNumActiveBars; ++slot) {
        const double was = field.mBarBody[static_cast<std::size_t>(slot)]->GetAngle() * 57.29577951308232;
        for (int degrees = 0; degrees < 180; degrees += 10) {
            probe.turn(slot, degrees);
            if (auto pull = probe.pull())
                return TrickShot{slot, static_cast<double>(degrees), *pull};
        }
        probe.turn(slot, was);
    }
    return std::nullopt;
}

} // namespace testsupport
