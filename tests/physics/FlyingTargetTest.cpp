// The flying target: its first path drawn at random, the cycle of paths, and where each path takes it when
// nothing hits it.

#include "physics/PhysicsFixture.h"

#include "platform/Random.h"
#include "utils/physics/rove_rozo/FlyingTarget.h"
#include "utils/physics/rove_rozo/Sling.h"

#include <box2d/b2_contact.h>

#include <gtest/gtest.h>

using namespace physicstest;

namespace {

// Takes the flying target through its cycle: initialize draws the first path and parks the target,
// launch enables the body and moves mLaunchType on to the next path, and park puts the body back
// at the start of whatever path mLaunchType now names. Between flights the body is disabled and
// takes no part in the simulation. Random draws come from a script where the path matters. Flight
// tests swap the world's contact listener and must give it back to the sling.
class FlyingTargetTest : public PhysicsTest {
  protected:
    void TearDown() override {
        // The script is shared by the whole program, so draws left in it would feed the next test.
        platform::Random::clearScript();
        PhysicsTest::TearDown();
    }
    FlyingTarget& target() { return *field().mFlyingTarget; }
    b2Body& body() { return *target().mTarget; }
    void expectWaitingAt(double x, double y) {
        EXPECT_FALSE(target().mLaunched);
        EXPECT_FALSE(body().IsEnabled());
        EXPECT_NEAR(body().GetPosition().x * 30, x, 0.01);
        EXPECT_NEAR(body().GetPosition().y * 30, y, 0.01);
        // Exactly zero: parking has to undo the turn that the spin of a flight leaves behind.
        EXPECT_EQ(body().GetAngle(), 0);
    }
};

// Remembers the first thing of the floor or the base the target touched, and when.
class FirstTouch : public b2ContactListener {
  public:
    void BeginContact(b2Contact* contact) override {
        // Object number 0 means nothing touched yet; once a number is stored, later contacts are
        // ignored.
        if (objectID)
            return;
        const int a = BodyUserData::of(*contact->GetFixtureA()->GetBody()).objectID;
        const int b = BodyUserData::of(*contact->GetFixtureB()->GetBody()).objectID;
        // Picks the partner of the target whichever side of the contact it is on, and 0 when the
        // target has no part in it.
        const int other = a == Physx::OBJECT_ID_FLYING_TARGET   ? b
                          : b == Physx::OBJECT_ID_FLYING_TARGET ? a
                                                                : 0;
        if (other == Physx::OBJECT_ID_FLOOR || other == Physx::OBJECT_ID_BASE)
            objectID = other;
    }
    int objectID = 0;
};

TEST_F(FlyingTargetTest, FirstPathIsOneOrTwoNeverThree) {
    struct Case {
        double draw;
        int path;
        double waitY;
    };
    // The draw of 0.5 itself still gives path 2, and 0.51 gives path 1.
    for (const Case& c : {Case{0.51, 1, 440}, Case{0.5, 2, 70}, Case{0.0, 2, 70}, Case{0.99, 1, 440}}) {
        SCOPED_TRACE(c.draw);
        // Starts from path 3, so that a path which initialize failed to draw would be noticed.
        target().mLaunchType = 3;
        platform::Random::script({c.draw});
        target().initialize();
        EXPECT_EQ(target().mLaunchType, c.path);
        expectWaitingAt(1615, c.waitY);
    }
}

TEST_F(FlyingTargetTest, LaunchesFollowTheCycleAndASecondLaunchDoesNothing) {
    struct Path {
        double vx, vy, gravityScale, waitY;
    };
    const Path paths[] = {{-2, -0.8, 0.01, 440}, {-2, 0, 0.0078, 70}, {-2, -2.9, 0.026, 540}};
    // A draw of 0.9 gives path 1, so the four launches below run 1, 2, 3, 1 and include the wrap.
    platform::Random::script({0.9});
    target().initialize();
    for (int launch = 0; launch < 4; ++launch) {
        const int type = launch % 3 + 1;
        const Path& p = paths[type - 1];
        SCOPED_TRACE(type);
        expectWaitingAt(1615, p.waitY);
        target().launch();
        EXPECT_TRUE(target().mLaunched);
        EXPECT_TRUE(body().IsEnabled());
        EXPECT_FLOAT_EQ(body().GetLinearVelocity().x, p.vx);
        EXPECT_FLOAT_EQ(body().GetLinearVelocity().y, p.vy);
        EXPECT_FLOAT_EQ(body().GetAngularVelocity(), 0.8f);
        EXPECT_FLOAT_EQ(body().GetGravityScale(), p.gravityScale);
        // The path moves on at launch, not at parking: 1 to 2, 2 to 3, and 3 % 3 + 1 = 1.
        EXPECT_EQ(target().mLaunchType, type % 3 + 1);

        // Out already: nothing changes, neither the path nor the flight.
        world().step(1.0 / 60);
        // Gravity has changed the vertical speed in that step, so a second launch that set the
        // starting speed again would differ from this.
        const b2Vec2 v = body().GetLinearVelocity();
        target().launch();
        EXPECT_EQ(target().mLaunchType, type % 3 + 1);
        EXPECT_EQ(body().GetLinearVelocity().x, v.x);
        EXPECT_EQ(body().GetLinearVelocity().y, v.y);

        // A hit parks it at the start of the next path: after path 3, path 1's.
        target().park();
    }
}

TEST_F(FlyingTargetTest, LeftAloneEachPathReachesTheBaseBeforeTheFloor) {
    for (int type = 1; type <= 3; ++type) {
        SCOPED_TRACE(type);
        target().mLaunchType = type;
        // Parking after setting the type moves the target to that path's own start; the type alone
        // would leave it where it was.
        target().park();
        target().launch();
        FirstTouch touch;
        // Takes the sling's place as listener, so the sling's own handling of contacts stays out
        // of the flight.
        world().SetContactListener(&touch);
        int steps = 0;
        // The limit of 3000 steps, 50 seconds, ends the loop if nothing is ever touched.
        while (!touch.objectID && steps < 3000) {
            world().step(1.0 / 60);
            ++steps;
        }
        // Given back before touch goes out of scope, since the world would otherwise keep a
        // pointer to a dead listener.
        world().SetContactListener(field().mSling.get());
        EXPECT_EQ(touch.objectID, Physx::OBJECT_ID_BASE);
        // At 2 m/s the target covers one pixel a step. From 1615 to the base's right edge at 174
        // is 1441 pixels, less the target's own half width, which falls within these bounds.
        EXPECT_GE(steps, 1350);
        EXPECT_LE(steps, 1500);
        target().park();
    }
}

TEST_F(FlyingTargetTest, AWaitingTargetIsOutOfTheWorld) {
    // Out of the simulation it touches nothing, even moved onto the base.
    target().initialize();
    FirstTouch touch;
    world().SetContactListener(&touch);
    // The point (148, 700) lies well inside the base's box of 122 to 174 by 632 to 776, so an
    // enabled body would begin a contact in the next step.
    body().SetTransform(b2Vec2(148 / 30.0f, 700 / 30.0f), 0);
    world().step(1.0 / 60);
    world().SetContactListener(field().mSling.get());
    EXPECT_EQ(touch.objectID, 0);
}

} // namespace
