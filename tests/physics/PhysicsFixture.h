#pragma once

// The program on the headless stage with Rove Rozo chosen, and the Rove Rozo field its game screen built.

#include "app/AppSettings.h"
#include "app/Main.h"
#include "platform/Event.h"
#include "platform/Point.h"
#include "platform/Stage.h"
#include "support/AppFixture.h"
#include "utils/SoundManager.h"
#include "utils/physics/BodyUserData.h"
#include "utils/physics/PhysicsWorld.h"
#include "utils/physics/rove_rozo/Physx.h"
#include "views/GameView.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace physicstest {

// Names the effect sounds the games play.
class RecordingSoundManager : public SoundManager {
  public:
    std::vector<std::string> played;

    bool playedOnce(const std::string& name) const {
        return std::count(played.begin(), played.end(), name) == 1;
    }

  protected:
    std::shared_ptr<platform::SoundChannel> startSound(platform::Sound& sound) override {
        played.push_back(&sound == mPoof.get()         ? "poof"
                         : &sound == mWhoosh.get()     ? "whoosh"
                         : &sound == mSplit.get()      ? "split"
                         : &sound == mExplostion.get() ? "explosion"
                         : &sound == mPong.get()       ? "pong"
                         : &sound == mClick.get()      ? "click"
                                                       : "other");
        return nullptr;
    }
};

// A contact of two given fixtures in a chosen order; the library's own contacts put a box before a circle.
class GivenContact : public b2Contact {
  public:
    GivenContact(b2Fixture* a, b2Fixture* b) : b2Contact(a, 0, b, 0) {}
    void Evaluate(b2Manifold*, const b2Transform&, const b2Transform&) override {}
};

// The box of a body's fixture in design pixels, from its shape's corners.
struct PixelBox {
    double left, top, right, bottom;
};

inline PixelBox boxOf(const b2Body& body) {
    const auto& shape = static_cast<const b2PolygonShape&>(*body.GetFixtureList()->GetShape());
    PixelBox box{1e9, 1e9, -1e9, -1e9};
    for (int i = 0; i < shape.m_count; ++i) {
        const b2Vec2 p = b2Mul(body.GetTransform(), shape.m_vertices[i]);
        box.left = std::min(box.left, p.x * 30.0);
        box.right = std::max(box.right, p.x * 30.0);
        box.top = std::min(box.top, p.y * 30.0);
        box.bottom = std::max(box.bottom, p.y * 30.0);
    }
    return box;
}

inline std::vector<b2Body*> bodiesOf(PhysicsWorld& world, int objectID) {
    std::vector<b2Body*> out;
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
        if (BodyUserData::of(*b).objectID == objectID)
            out.push_back(b);
    }
    return out;
}

// A border of a field: one static sensor body of this ID standing at this box.
struct BorderSensor {
    int id;
    PixelBox box;
};

inline void expectBorderSensors(PhysicsWorld& world, std::initializer_list<BorderSensor> borders,
                                double tolerance) {
    for (const BorderSensor& b : borders) {
        SCOPED_TRACE(b.id);
        const auto found = bodiesOf(world, b.id);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_TRUE(found[0]->GetFixtureList()->IsSensor());
        EXPECT_EQ(found[0]->GetType(), b2_staticBody);
        const PixelBox box = boxOf(*found[0]);
        EXPECT_NEAR(box.left, b.box.left, tolerance);
        EXPECT_NEAR(box.top, b.box.top, tolerance);
        EXPECT_NEAR(box.right, b.box.right, tolerance);
        EXPECT_NEAR(box.bottom, b.box.bottom, tolerance);
    }
}

// The program started, with a finger on the game screen.
class GameScreenTest : public testsupport::AppFixture {
  protected:
    GameView& game() { return *mApp->mGameView; }

    // The finger, in game-screen pixels.
    platform::Point onStage(double x, double y) { return game().localToGlobal({x, y}); }
    void down(double x, double y) {
        const auto p = onStage(x, y);
        rt.stage().pointerDown(p.x, p.y);
    }
    void move(double x, double y) {
        const auto p = onStage(x, y);
        rt.stage().pointerMove(p.x, p.y);
    }
    void up(double x, double y) {
        const auto p = onStage(x, y);
        rt.stage().pointerUp(p.x, p.y);
    }
};

class PhysicsTest : public GameScreenTest {
  protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        start();
        AppSettings::enableRoveRozo();
        for (const auto& child : game().children()) {
            if (auto world = std::dynamic_pointer_cast<Physx>(child))
                mPhysx = world.get();
        }
        ASSERT_NE(mPhysx, nullptr) << "the game screen has no Rove Rozo field";
    }

    Physx& field() { return *mPhysx; }
    PhysicsWorld& world() { return *mPhysx->mWorld; }

    // One frame of the field's own handler, without the rest of the program's frame.
    void updateWorld(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            platform::Event frame(platform::Event::ENTER_FRAME);
            mPhysx->updateWorld(frame);
        }
    }

    Physx* mPhysx = nullptr;
};

} // namespace physicstest
