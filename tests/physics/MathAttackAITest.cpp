// The Reze Vovidu waves: the level table, the first wave, where a wave starts and how it flies, the bodies
// of a target, and the speed that follows the closest hit.

#include "physics/MathAttackFixture.h"

#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace mathattacktest;
using physicstest::boxOf;

namespace {

// Checks how a wave's numbers are chosen and how its targets are built and moved. The level table
// gives the bounds; a start places three targets in line with the base; the closest hit and a
// random draw then set the speed and spin of the next wave. Random values are scripted, so a
// script must be in place before the call that draws from it. Distances to the base and launch
// positions are in pixels, while body positions and velocities are in metres at 30 pixels each.
class MathAttackAITest : public MathAttackTest {
  protected:
    // A new run whose first wave starts at r.
    void restartWith(double r) {
        // The fixture has already started a run, so that one is stopped first. The script comes
        // before startPhysics() because the start position is drawn there.
        sky().stopPhysics();
        platform::Random::script({r});
        sky().startPhysics();
    }
    b2Vec2 centre(int n) { return target(n).mBlocker->GetPosition(); }
};

TEST_F(MathAttackAITest, LevelTableAndTheFirstWaveAtTheLowestSpeedAndSpin) {
    struct Row {
        unsigned level;
        int waves;
        double distance, minSpeed, maxSpeed, minSpin, maxSpin;
    };
    for (const Row& r : {Row{0, 7, 410, 0.30, 2.00, 0.3, 1.10}, Row{11, 11, 330, 0.42, 2.85, 0.3, 1.65},
                         Row{14, 14, 300, 0.45, 3.00, 0.3, 1.80}}) {
        SCOPED_TRACE(r.level);
        game().mCurrentGameLevel = r.level;
        ai().setAIParams();
        EXPECT_EQ(ai().mNumberOfAttacksToComplete, r.waves);
        EXPECT_EQ(ai().mTargetDistance, r.distance);
        EXPECT_EQ(ai().mMinYSpeed, r.minSpeed);
        EXPECT_EQ(ai().mMaxYSpeed, r.maxSpeed);
        EXPECT_EQ(ai().mMinRotationSpeed, r.minSpin);
        EXPECT_EQ(ai().mMaxRotationSpeed, r.maxSpin);
        ai().mCurrentAttackNumber = 3;
        ai().prepare();
        EXPECT_EQ(ai().mCurrentAttackNumber, 0);
        // 10000 stands for no hit yet: it is larger than the distances used here, so the first hit
        // replaces it.
        EXPECT_EQ(ai().mCurrentTargetDistance, 10000);
        EXPECT_EQ(ai().mCurrentYSpeed, r.minSpeed);
        EXPECT_EQ(ai().mCurrentRotationSpeed, r.minSpin);
    }
    // Past the table nothing changes.
    game().mCurrentGameLevel = 15;
    // Level 15 has no row, so the 14 waves of level 14 stay in force.
    ai().setAIParams();
    EXPECT_EQ(ai().mNumberOfAttacksToComplete, 14);
}

TEST_F(MathAttackAITest, AWaveIsAColumnOfThreeOnTheLineToTheBaseAllAtOneVelocity) {
    struct Case {
        double r;
        b2Vec2 starts[3];
        b2Vec2 velocity;
    };
    // The start is x = -100 + 1480 * r, so 0 gives -100 and 0.5 gives 640, right above the base.
    // For r = 0 the way to the base is 740 across and 705 down, so at 0.3 down the speed across is
    // 0.3 * 740 / 705 = 0.3149. Each further target is 120 higher and 120 * 740 / 705 = 125.96
    // further left.
    const Case cases[] = {
        {0, {{-100, -60}, {-225.96f, -180}, {-351.91f, -300}}, {0.3149f, 0.3f}},
        {0.5, {{640, -60}, {640, -180}, {640, -300}}, {0, 0.3f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        restartWith(c.r);
        for (int n = 1; n <= 3; ++n) {
            SCOPED_TRACE(n);
            const b2Vec2 p = centre(n);
            EXPECT_NEAR(p.x * 30, c.starts[n - 1].x, 0.01);
            EXPECT_NEAR(p.y * 30, c.starts[n - 1].y, 0.01);
            EXPECT_NEAR(target(n).mBlocker->GetLinearVelocity().x, c.velocity.x, 1e-4);
            EXPECT_NEAR(target(n).mBlocker->GetLinearVelocity().y, c.velocity.y, 1e-6);
            EXPECT_FLOAT_EQ(target(n).mBlocker->GetAngularVelocity(), 0.3f);
            // On the line from the first target to the base point, within half a pixel.
            const double ax = centre(1).x * 30, ay = centre(1).y * 30;
            // The cross product divided by the length of the line is the distance of this centre
            // from it.
            const double cross = (640 - ax) * (p.y * 30 - ay) - (645 - ay) * (p.x * 30 - ax);
            EXPECT_LT(std::abs(cross) / std::hypot(640 - ax, 645 - ay), 0.5);
            EXPECT_TRUE(launched(n));
            EXPECT_TRUE(target(n).mTargetImage->visible());
        }
    }
    // A taller screen launches higher.
    sky().setBirdLimits(-100, 0, 1280);
    // Launches start 60 pixels above the top passed to setBirdLimits(): -100 - 60 = -160, against
    // -60 before.
    restartWith(0.5);
    EXPECT_NEAR(centre(1).y * 30, -160, 0.01);
}

TEST_F(MathAttackAITest, ATargetIsABoxWithAStripOnTopAndACoreWeldedAtItsCentreAndOnlyTheBoxDriven) {
    restartWith(0.5);
    MathAttackFlyingTarget& t = target(2);
    struct Body {
        const b2Body* body;
        b2BodyType type;
        bool sensor;
        int id;
        double width, height, dy;
    };
    // The strip's offset is half of each height, 33 + 4 = 37, so it sits right on the box's upper
    // edge. The cores are dynamic because Box2D makes no contact between a kinematic body and a
    // static one such as the base.
    const Body bodies[] = {
        {t.mTargetCore, b2_dynamicBody, true, PhysxMathAttack::OBJECT_ID_TARGET, 54, 8, -37},
        {t.mBlocker, b2_kinematicBody, false, PhysxMathAttack::OBJECT_ID_BLOCKER, 94, 66, 0},
        {t.mBlockerCore, b2_dynamicBody, true, PhysxMathAttack::OBJECT_ID_BLOCKER_CORE, 90, 62, 0},
    };
    for (const Body& b : bodies) {
        SCOPED_TRACE(b.id);
        EXPECT_EQ(b.body->GetType(), b.type);
        EXPECT_EQ(b.body->GetFixtureList()->IsSensor(), b.sensor);
        const BodyUserData& record = BodyUserData::of(*b.body);
        EXPECT_EQ(record.objectID, b.id);
        // boxOf() gives upright bounds, which equal the body's own size here because no step has
        // turned it yet.
        const auto box = boxOf(*b.body);
        EXPECT_NEAR(box.right - box.left, b.width, 1e-3);
        EXPECT_NEAR(box.bottom - box.top, b.height, 1e-3);
        EXPECT_NEAR((box.top + box.bottom) / 2, -180 + b.dy, 1e-3);
        if (b.id == PhysxMathAttack::OBJECT_ID_BLOCKER) {
            EXPECT_EQ(record.image, t.mTargetImage);
            EXPECT_EQ(b.body->GetFixtureList()->GetRestitution(), 1);
        } else {
            EXPECT_EQ(record.targetNummber, 2);
            EXPECT_EQ(record.image, nullptr);
            EXPECT_EQ(b.body->GetLinearVelocity(), b2Vec2(0, 0));
            EXPECT_EQ(b.body->GetAngularVelocity(), 0);
        }
    }
    // Two welds, both anchored at the box's centre.
    int welds = 0;
    for (const b2JointEdge* e = t.mBlocker->GetJointList(); e; e = e->next) {
        EXPECT_EQ(e->joint->GetType(), e_weldJoint);
        EXPECT_NEAR(e->joint->GetAnchorA().y * 30, -180, 1e-3);
        ++welds;
    }
    EXPECT_EQ(welds, 2);

    // The welds carry the strip with the turning box.
    updateWorld(60);
    // Seen in the box's own frame, the turn drops out and the strip should still be at (0, -37).
    // The half pixel allows for the give of a weld under the solver.
    const b2Vec2 strip = t.mBlocker->GetLocalPoint(t.mTargetCore->GetPosition());
    EXPECT_NEAR(strip.x * 30, 0, 0.5);
    EXPECT_NEAR(strip.y * 30, -37, 0.5);

    // Gone with its welds, picture hidden; launched anew with new bodies.
    const int bodyCount = world().GetBodyCount();
    t.destroy();
    EXPECT_EQ(world().GetBodyCount(), bodyCount - 3);
    EXPECT_EQ(t.mBlocker, nullptr);
    EXPECT_EQ(t.mBlockerCore, nullptr);
    EXPECT_EQ(t.mTargetCore, nullptr);
    EXPECT_FALSE(t.mTargetImage->visible());
    t.launch(100, 100, b2Vec2(0, 1), 0.5);
    EXPECT_EQ(world().GetBodyCount(), bodyCount);
    EXPECT_TRUE(t.mTargetImage->visible());
}

TEST_F(MathAttackAITest, TheNextSpeedFollowsTheClosestHitWithinTheLevelsBounds) {
    struct Case {
        double speed, closest, next;
    };
    // The next speed is speed * closest / 410, kept within 0.30 and 2.00: 0.30 * 615 / 410 = 0.45,
    // while 1.90 at 615 would give 2.85 and is cut to 2.00.
    for (const Case& c : {Case{0.30, 615, 0.45}, Case{0.30, 410, 0.30}, Case{0.30, 100, 0.30},
                          Case{1.90, 615, 2.00}, Case{1.00, 205, 0.50}}) {
        SCOPED_TRACE(testing::Message() << c.speed << " at " << c.closest);
        ai().mCurrentYSpeed = c.speed;
        ai().mCurrentTargetDistance = 10000;
        // The closest of the wave's hits counts, measured from the base point.
        ai().updateCurrentDistance(640, 645 - c.closest - 50);
        // Sides of 0.6 and 0.8 make the distance exactly c.closest. It comes between two farther
        // hits, so neither the first nor the last one may win.
        ai().updateCurrentDistance(640 + c.closest * 0.6, 645 - c.closest * 0.8);
        ai().updateCurrentDistance(640, 645 - c.closest - 10);
        EXPECT_NEAR(ai().mCurrentTargetDistance, c.closest, 1e-9);
        platform::Random::script({0.25});
        ai().updateParams();
        EXPECT_NEAR(ai().mCurrentYSpeed, c.next, 1e-12);
        // The draw is spread over level 0's spin range of 0.3 to 1.1, giving 0.5 here.
        EXPECT_NEAR(ai().mCurrentRotationSpeed, 0.3 + 0.8 * 0.25, 1e-12);
        EXPECT_EQ(ai().mCurrentTargetDistance, 10000);
    }
}

TEST_F(MathAttackAITest, AtAWaveEndTheSpinIsDrawnBeforeTheStart) {
    restartWith(0.5);
    ai().updateCurrentDistance(640, 645 - 615);
    // The order shows in the results: 0.5 as the spin gives 0.3 + 0.8 * 0.5 = 0.7, and 0 as the
    // start gives x = -100. Swapped, they would give 0.3 and 640.
    platform::Random::script({0.5, 0});
    sky().mRemoveTarget1 = sky().mRemoveTarget2 = sky().mRemoveTarget3 = true;
    updateWorld();
    EXPECT_EQ(ai().mCurrentAttackNumber, 1);
    EXPECT_NEAR(ai().mCurrentRotationSpeed, 0.7, 1e-12);
    EXPECT_NEAR(ai().mCurrentYSpeed, 0.45, 1e-12);
    // Started at r = 0, one step of the new wave later.
    EXPECT_NEAR(target(1).mBlocker->GetPosition().x * 30, -100 + (740 * 0.45 / 705) * 30 / 60, 0.01);
    EXPECT_NEAR(target(1).mBlocker->GetLinearVelocity().y, 0.45, 1e-6);
}

} // namespace
