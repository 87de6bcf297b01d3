// A cart: its bodies and joints, its defence block coming and going, and moves that carry every part.

#include "physics/PhysicsFixture.h"

#include "utils/physics/rove_rozo/PhysxCart.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_weld_joint.h>

#include <gtest/gtest.h>

#include <optional>

using namespace physicstest;

namespace {

// Tests the carts that the field builds. Parts are compared in the frame of their cart's body, so
// one set of expected numbers holds wherever the cart stands and however it is tilted. Steps go
// straight to the world, with nothing else steering the carts.
class CartTest : public PhysicsTest {
  protected:
    PhysxCart& cart() { return *field().mCart1; }
    // The world's own steps, pictures moved; no game runs, so no AI parks the carts.
    void step(int frames = 1) {
        // Each step is a sixtieth of a second, so step(120) is two seconds.
        for (int i = 0; i < frames; ++i)
            world().step(1.0 / 60);
    }

    // The joints of the cart's body, by kind.
    std::vector<b2Joint*> joints(b2JointType type) {
        // Walks the plank's own joint list, so joints of other carts never appear. The pointers
        // belong to the world and go stale once a joint is destroyed, as happens when the defence
        // block is replaced.
        std::vector<b2Joint*> out;
        for (b2JointEdge* e = cart().mCartBody->GetJointList(); e; e = e->next) {
            if (e->joint->GetType() == type)
                out.push_back(e->joint);
        }
        return out;
    }

    // A part's place and angle in the frame of its cart's body, in pixels and radians.
    struct Pose {
        b2Vec2 p;
        float angle;
    };
    static Pose onCart(const PhysxCart& c, const b2Body& part) {
        const b2Body& body = *c.mCartBody;
        // b2MulT applies the inverse of the plank's transform, turning a world point into the
        // plank's frame in metres; 30 makes it pixels. A right wheel on its axle gives (40, 6) for
        // any place and tilt of the cart. The angle is a plain difference and is not wrapped.
        return {30.0f * b2MulT(body.GetTransform(), part.GetPosition()), part.GetAngle() - body.GetAngle()};
    }
    Pose onCart(const b2Body& part) { return onCart(cart(), part); }
    // The order is fixed and the block comes last, so lists taken before and after a move match
    // index by index as long as no block is added or removed in between.
    static std::vector<b2Body*> parts(const PhysxCart& c) {
        std::vector<b2Body*> out{c.mRightWheel, c.mLeftWheel, c.mTarget};
        if (c.mDefence)
            out.push_back(c.mDefence);
        return out;
    }
};

TEST_F(CartTest, BodyWheelsAndTargetAreMadeWhereTheirJointsHoldThem) {
    PhysxCart& c = cart();
    const PixelBox body = boxOf(*c.mCartBody);
    EXPECT_NEAR(body.right - body.left, 110, 0.01);
    EXPECT_NEAR(body.bottom - body.top, 12, 0.01);
    EXPECT_FLOAT_EQ(c.mCartBody->GetFixtureList()->GetDensity(), 200);

    // Right wheel first, then left: 40 pixels either side, on the plank's bottom edge.
    const auto axles = joints(e_revoluteJoint);
    ASSERT_EQ(axles.size(), 2u);
    const b2Body* wheels[] = {c.mRightWheel, c.mLeftWheel};
    b2RevoluteJoint* motors[] = {c.mRightRevoluteJoint, c.mLeftRevoluteJoint};
    const float side[] = {40, -40};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(motors[i]->GetBodyB(), wheels[i]);
        EXPECT_TRUE(motors[i]->IsMotorEnabled());
        EXPECT_FLOAT_EQ(motors[i]->GetMaxMotorTorque(), 200);
        EXPECT_NEAR(motors[i]->GetLocalAnchorA().x * 30, side[i], 1e-4);
        // Half the plank's height of 12, which puts the axle on its lower edge.
        EXPECT_NEAR(motors[i]->GetLocalAnchorA().y * 30, 6, 1e-4);
        EXPECT_FLOAT_EQ(wheels[i]->GetFixtureList()->GetShape()->m_radius * 30, 10);
        EXPECT_EQ(BodyUserData::of(*wheels[i]).objectID, Physx::OBJECT_ID_WHEEL);
        EXPECT_NEAR(onCart(*wheels[i]).p.x, side[i], 1e-3);
        EXPECT_NEAR(onCart(*wheels[i]).p.y, 6, 1e-3);
    }

    const auto welds = joints(e_weldJoint);
    ASSERT_EQ(welds.size(), 1u);
    auto& weld = static_cast<b2WeldJoint&>(*welds[0]);
    EXPECT_EQ(weld.GetBodyB(), c.mTarget);
    // The two anchors meet, so the target's centre lies 15 pixels right of the plank's anchor, at
    // (15, -34). Its lower edge is then at -34 + 27 = -7, a pixel clear of the plank's top at -6.
    EXPECT_NEAR(weld.GetLocalAnchorA().x * 30, 0, 1e-4);
    EXPECT_NEAR(weld.GetLocalAnchorA().y * 30, -34, 1e-4);
    EXPECT_NEAR(weld.GetLocalAnchorB().x * 30, -15, 1e-4);
    EXPECT_NEAR(weld.GetLocalAnchorB().y * 30, 0, 1e-4);
    const PixelBox target = boxOf(*c.mTarget);
    EXPECT_NEAR(target.right - target.left, 54, 0.01);
    EXPECT_NEAR(target.bottom - target.top, 54, 0.01);
    EXPECT_FLOAT_EQ(c.mTarget->GetFixtureList()->GetDensity(), 0.1f);
    EXPECT_NEAR(onCart(*c.mTarget).p.x, 15, 1e-3);
    EXPECT_NEAR(onCart(*c.mTarget).p.y, -34, 1e-3);
}

TEST_F(CartTest, DefenceLevelsReplaceRemoveAndStopAtTen) {
    struct Case {
        const char* name;
        double before;
        std::function<void(PhysxCart&)> act;
        double level;
        // Pixel height of the one defence block, 0 for none.
        double height;
    };
    // A block is 10 pixels high for each level, so level 3 gives 30 and the top level of 10 gives
    // 100.
    const Case cases[] = {
        {"setDefence(3) over level 5", 5, [](PhysxCart& c) { c.setDefence(3); }, 3, 30},
        {"setDefence(0) removes the block", 5, [](PhysxCart& c) { c.setDefence(0); }, 0, 0},
        {"increaseDefence at 10 changes nothing", 10, [](PhysxCart& c) { c.increaseDefence(); }, 10, 100},
        {"increaseDefence at 0 makes level 1", 0, [](PhysxCart& c) { c.increaseDefence(); }, 1, 10},
        {"removeDefence without a block changes nothing", 0, [](PhysxCart& c) { c.removeDefence(); }, 0, 0},
        {"removeDefence", 7, [](PhysxCart& c) { c.removeDefence(); }, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Also replaces whatever level the case before left on the cart. The counts are taken
        // after this, so they show the effect of act alone.
        cart().setDefence(c.before);
        const int bodies = world().GetBodyCount(), jointCount = world().GetJointCount();
        const int pictures = field().numChildren();
        // Used as 0 or 1 in the sums below: going from level 5 to 3 takes one body away and adds
        // one, 5 to 0 takes one away, and 0 to 1 adds one. The joint and picture counts follow the
        // same sum.
        const bool had = c.before > 0, has = c.level > 0;
        c.act(cart());

        EXPECT_EQ(cart().mCurrentDefenceLevel, c.level);
        EXPECT_EQ(cart().mDefenceSet, has);
        EXPECT_EQ(world().GetBodyCount(), bodies - had + has);
        EXPECT_EQ(world().GetJointCount(), jointCount - had + has);
        EXPECT_EQ(field().numChildren(), pictures - had + has);
        const auto blocks = bodiesOf(world(), Physx::OBJECT_ID_DEFENCE);
        // Must stop on a mismatch, since blocks[0] is read below.
        ASSERT_EQ(blocks.size(), has ? 1u : 0u);
        if (!has)
            continue;
        EXPECT_EQ(blocks[0], cart().mDefence);
        EXPECT_EQ(cart().mDefenceJoint->GetBodyB(), cart().mDefence);
        const PixelBox box = boxOf(*cart().mDefence);
        EXPECT_NEAR(box.right - box.left, 12, 0.01);
        EXPECT_NEAR(box.bottom - box.top, c.height, 0.01);
        // Welded 45 pixels to the front, its lower edge a pixel above the plank.
        EXPECT_NEAR(onCart(*cart().mDefence).p.x, -45, 1e-3);
        // For level 3 the centre is at -15 - 7 = -22, which leaves the lower edge at -7 for any
        // height.
        EXPECT_NEAR(onCart(*cart().mDefence).p.y, -c.height / 2 - 7, 1e-3);
    }
}

TEST_F(CartTest, ADefencePictureWaitsOutOfSightUntilTheNextFrame) {
    cart().setDefence(2);
    const auto image = BodyUserData::of(*cart().mDefence).image;
    EXPECT_EQ(image->x(), -100);
    EXPECT_EQ(image->y(), -100);
    step();
    // The step copies the body's place to the picture, in pixels, so the two agree almost exactly.
    EXPECT_NEAR(image->x(), cart().mDefence->GetPosition().x * 30.0, 1e-9);
    EXPECT_NEAR(image->y(), cart().mDefence->GetPosition().y * 30.0, 1e-9);
}

TEST_F(CartTest, MovesCarryEveryPartAtOnceAndTheJointsKeepThem) {
    // Set by the move; what a move does not set stays as it was.
    struct Case {
        const char* name;
        // Each case has a cart of its own, so the three moves can be made together and checked
        // over the same single step.
        PhysxCart* cart;
        std::function<void(PhysxCart&)> move;
        // An empty value means the move leaves this alone, and the value recorded before it is
        // expected instead.
        std::optional<double> x, y, angle;
    };
    const Case cases[] = {
        {"setXPosition", field().mCart1.get(), [](PhysxCart& c) { c.setXPosition(5000); }, 5000, {}, {}},
        {"setYPosition", field().mCart2.get(), [](PhysxCart& c) { c.setYPosition(500); }, {}, 500, {}},
        // Turned in the air, about the plank's centre.
        {"setAngle",
         field().mCart3.get(),
         [](PhysxCart& c) {
             // Lifted before it is turned: at 0.5 radians the right wheel, 40 pixels out, drops
             // about 18 pixels, which at floor level would press it into the floor and let the
             // contact disturb the parts.
             c.setYPosition(300);
             c.setAngle(0.5);
         },
         {},
         300,
         0.5},
    };
    // At rest on the floor first, where the carts are when they are sent off.
    step(240);
    struct Before {
        double x, y, angle;
        std::vector<Pose> parts;
    };
    std::vector<Before> before;
    for (const Case& c : cases) {
        // Given before the poses are recorded, so that the block is among the parts the move has
        // to carry.
        c.cart->setDefence(5);
        before.push_back({c.cart->getXPosition(), c.cart->getYPosition(), c.cart->getAngle(), {}});
        for (b2Body* part : parts(*c.cart))
            before.back().parts.push_back(onCart(*c.cart, *part));
        c.move(*c.cart);
    }
    auto expectParts = [&](const Case& c, const Before& b, double tolerance) {
        const auto moved = parts(*c.cart);
        for (std::size_t i = 0; i < moved.size(); ++i) {
            const Pose now = onCart(*c.cart, *moved[i]);
            EXPECT_NEAR(now.p.x, b.parts[i].p.x, tolerance) << "part " << i;
            EXPECT_NEAR(now.p.y, b.parts[i].p.y, tolerance) << "part " << i;
            // Turns the pixel tolerance into radians: 0.01 becomes about 0.0003 and 1 becomes
            // about 0.033.
            EXPECT_NEAR(now.angle, b.parts[i].angle, tolerance / 30) << "part " << i;
        }
    };
    // Checked before any step, so the parts must have been moved by the call itself and not pulled
    // along by their joints.
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        const Before& b = before[k];
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.cart->getXPosition(), c.x.value_or(b.x), 0.01);
        EXPECT_NEAR(c.cart->getYPosition(), c.y.value_or(b.y), 0.01);
        EXPECT_NEAR(c.cart->getAngle(), c.angle.value_or(b.angle), 1e-6);
        expectParts(c, b, 0.01);
    }

    // The joints find nothing to pull back: a step later every part is still in its place.
    world().step(1.0 / 60);
    // The cart's own position is left out here because a step lets a lifted cart fall. Its angle
    // and the places of its parts must still hold; a part left behind would be dragged by its
    // joint and show up as a shift.
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.cart->getAngle(), c.angle.value_or(before[k].angle), 0.001);
        expectParts(c, before[k], 1);
    }
}

TEST_F(CartTest, MotorsDriveTheCartTowardsTheBaseAndResetWheelsLevel) {
    cart().setMotorSpeed(-3);
    EXPECT_FLOAT_EQ(cart().mRightRevoluteJoint->GetMotorSpeed(), -3);
    EXPECT_FLOAT_EQ(cart().mLeftRevoluteJoint->GetMotorSpeed(), -3);
    step(120);
    // A wheel of radius 10 turning at 3 radians a second rolls 30 pixels a second, so about 60 in
    // the two seconds. Asking for 40 leaves room for the start and for slip.
    EXPECT_LT(cart().getXPosition(), 400 - 40);
    // Makes sure the wheel has really turned, or the reset below would prove nothing.
    EXPECT_NE(cart().mLeftWheel->GetAngle(), 0);
    cart().resetWheelAngle();
    // Exact equality holds because the angle is set directly and no step runs in between.
    EXPECT_EQ(cart().mLeftWheel->GetAngle(), 0);
    EXPECT_EQ(cart().mRightWheel->GetAngle(), 0);
}

} // namespace
