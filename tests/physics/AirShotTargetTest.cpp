// The Dir Aziv target: its box and welded strip, launch and park, and the strip staying on the box's top
// edge while it spins and when it is moved.

#include "physics/AirShotFixture.h"
#include "physics/PhysicsFixture.h"

#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace airshottest;

namespace {

class AirShotTargetTest : public AirShotTest {
  protected:
    // Where the strip should be: 37 pixels above the box centre, turned with the box.
    void expectStripOnTop(double tolerancePx) {
        const b2Body& box = *target().mTarget;
        const b2Body& core = *target().mTargetCore;
        const b2Vec2 expected = box.GetWorldPoint(b2Vec2(0, -37.0f / 30));
        EXPECT_NEAR(core.GetPosition().x * 30, expected.x * 30, tolerancePx);
        EXPECT_NEAR(core.GetPosition().y * 30, expected.y * 30, tolerancePx);
        EXPECT_NEAR(core.GetAngle(), box.GetAngle(), tolerancePx / 27);
    }
};

TEST_F(AirShotTargetTest, TheBoxCarriesThePictureAndTheStripIsWeldedOnItsTopEdge) {
    const b2Body& box = *target().mTarget;
    const b2Body& core = *target().mTargetCore;
    EXPECT_EQ(box.GetType(), b2_kinematicBody);
    EXPECT_EQ(core.GetType(), b2_dynamicBody);
    EXPECT_FALSE(box.GetFixtureList()->IsSensor());
    EXPECT_TRUE(core.GetFixtureList()->IsSensor());
    EXPECT_EQ(BodyUserData::of(box).objectID, PhysxAirShot::OBJECT_ID_BLOCKER);
    EXPECT_EQ(BodyUserData::of(core).objectID, PhysxAirShot::OBJECT_ID_TARGET);
    EXPECT_EQ(BodyUserData::of(box).image, target().mTargetImage);
    EXPECT_EQ(BodyUserData::of(core).image, nullptr);
    const physicstest::PixelBox b = physicstest::boxOf(box), c = physicstest::boxOf(core);
    EXPECT_NEAR(b.right - b.left, 94, 1e-3);
    EXPECT_NEAR(b.bottom - b.top, 66, 1e-3);
    EXPECT_NEAR(c.right - c.left, 54, 1e-3);
    EXPECT_NEAR(c.bottom - c.top, 8, 1e-3);
    // The picture is the box's size.
    EXPECT_EQ(target().mTargetImage->width(), 94);
    EXPECT_EQ(target().mTargetImage->height(), 66);
    ASSERT_NE(box.GetJointList(), nullptr);
    EXPECT_EQ(box.GetJointList()->joint->GetType(), e_weldJoint);
    EXPECT_EQ(box.GetJointList()->other, &core);
    // Until the first run parks it, where it was made.
    EXPECT_NEAR(box.GetPosition().x * 30, 300, 1e-3);
    EXPECT_NEAR(box.GetPosition().y * 30, 150, 1e-3);
    EXPECT_NEAR(core.GetPosition().y * 30, 113, 1e-3);
}

TEST_F(AirShotTargetTest, ALaunchSendsItRightFromLeftOfTheFieldAndAParkHidesItThereAtARandomAngle) {
    sky().setBirdLimits(0, 0, 1280);
    platform::Random::script({0.5});
    target().park();
    const b2Body& box = *target().mTarget;
    EXPECT_NEAR(box.GetPosition().x * 30, -60, 1e-3);
    EXPECT_NEAR(box.GetPosition().y * 30, 100, 1e-3);
    EXPECT_NEAR(box.GetAngle(), 3, 1e-6);
    EXPECT_FALSE(box.IsEnabled());
    EXPECT_FALSE(target().mTargetCore->IsEnabled());
    EXPECT_FALSE(target().mTargetImage->visible());
    EXPECT_FALSE(target().mLaunched);
    expectStripOnTop(1e-3);

    target().launch(4, 2, 250);
    EXPECT_NEAR(box.GetPosition().x * 30, -60, 1e-3);
    EXPECT_NEAR(box.GetPosition().y * 30, 250, 1e-3);
    EXPECT_NEAR(box.GetLinearVelocity().x, 4, 1e-6);
    EXPECT_EQ(box.GetLinearVelocity().y, 0);
    EXPECT_NEAR(box.GetAngularVelocity(), 2, 1e-6);
    EXPECT_TRUE(box.IsEnabled());
    EXPECT_TRUE(target().mTargetCore->IsEnabled());
    EXPECT_TRUE(target().mTargetImage->visible());
    EXPECT_TRUE(target().mLaunched);
    expectStripOnTop(1e-3);
}

TEST_F(AirShotTargetTest, TheStripStaysOnTheBoxWhileItSpinsFastAndAfterARelaunch) {
    sky().setBirdLimits(0, 0, 1280);
    target().launch(8, 5, 200);
    for (int frame = 0; frame < 120; ++frame) {
        world().step(1.0 / 60);
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        expectStripOnTop(1);
    }
    // Moved across the field at once: the strip is there too before the next step.
    target().launch(8, 5, 300);
    expectStripOnTop(1e-3);
    world().step(1.0 / 60);
    expectStripOnTop(1);
}

} // namespace
