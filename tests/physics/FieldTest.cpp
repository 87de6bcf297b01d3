// The Rove Rozo field as its world builds it once: floor, base, sling, carts, flying target, the order of
// their pictures, and the record on every body.

#include "physics/PhysicsFixture.h"

#include "platform/Bitmap.h"
#include "utils/BitmapSprite.h"
#include "utils/physics/rove_rozo/AI.h"
#include "utils/physics/rove_rozo/FlyingTarget.h"
#include "utils/physics/rove_rozo/PhysxCart.h"
#include "utils/physics/rove_rozo/Sling.h"

#include <gtest/gtest.h>

using namespace physicstest;

namespace {

// Reads the field in the state its world leaves it in, before any play. It is looked at from two
// sides: the bodies, found by object number or by walking the world's list, and the children of
// the field, whose order is the order of drawing. The record on each body links the two, holding
// the object number and the picture. Box and position checks are in design pixels, 30 to the
// metre.
class FieldTest : public PhysicsTest {};

TEST_F(FieldTest, FloorAndBaseAreTheStaticBoxesOfTheField) {
    struct Case {
        int objectID;
        bool sensor;
        PixelBox box;
    };
    const Case cases[] = {
        // The floor's top is 20 pixels above the bottom of the design; it reaches 80 down.
        {Physx::OBJECT_ID_FLOOR, false, {-10000, 780, 10000, 860}},
        // The base covers the sling and reaches 60 pixels below what it was given.
        {Physx::OBJECT_ID_BASE, true, {122, 632, 174, 776}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objectID);
        const auto bodies = bodiesOf(world(), c.objectID);
        // Exactly one body may carry the number, since the checks below look at the first one
        // found.
        ASSERT_EQ(bodies.size(), 1u);
        const b2Body& body = *bodies[0];
        EXPECT_EQ(body.GetType(), b2_staticBody);
        // The floor is solid, while the base is a sensor: it reports contacts but stops nothing.
        EXPECT_EQ(body.GetFixtureList()->IsSensor(), c.sensor);
        EXPECT_EQ(BodyUserData::of(body).image, nullptr);
        const PixelBox box = boxOf(body);
        EXPECT_NEAR(box.left, c.box.left, 0.01);
        EXPECT_NEAR(box.top, c.box.top, 0.01);
        EXPECT_NEAR(box.right, c.box.right, 0.01);
        EXPECT_NEAR(box.bottom, c.box.bottom, 0.01);
    }
    const b2Fixture& floor = *bodiesOf(world(), Physx::OBJECT_ID_FLOOR)[0]->GetFixtureList();
    EXPECT_FLOAT_EQ(floor.GetDensity(), 500);
    EXPECT_FLOAT_EQ(floor.GetFriction(), 1);
    EXPECT_FLOAT_EQ(floor.GetRestitution(), 0);
}

TEST_F(FieldTest, CartsAndFlyingTargetStartWhereTheFieldMadeThem) {
    const double cartX[] = {400, 550, 700};
    const PhysxCart* carts[] = {field().mCart1.get(), field().mCart2.get(), field().mCart3.get()};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(carts[i]->getXPosition(), cartX[i], 0.01);
        EXPECT_NEAR(carts[i]->getYPosition(), 773, 0.01);
        // The object numbers of carts and of their targets must be consecutive, because they are
        // reached here by adding the index to the first.
        EXPECT_EQ(BodyUserData::of(*carts[i]->mCartBody).objectID, Physx::OBJECT_ID_CART1 + i);
        EXPECT_EQ(BodyUserData::of(*carts[i]->mTarget).objectID, Physx::OBJECT_ID_TARGET_1 + i);
    }
    const b2Body& target = *field().mFlyingTarget->mTarget;
    // The target has a body from the start but is disabled, so it takes no part in the simulation
    // until it is launched.
    EXPECT_FALSE(target.IsEnabled());
    EXPECT_NEAR(target.GetPosition().x * 30, 1200, 0.01);
    EXPECT_NEAR(target.GetPosition().y * 30, 400, 0.01);
    EXPECT_EQ(BodyUserData::of(target).objectID, Physx::OBJECT_ID_FLYING_TARGET);
    // The AI keeps the carts' height as a number of its own, which has to agree with the 773 the
    // carts really stand at.
    EXPECT_NEAR(field().mAI->mCartY, 773, 1e-9);
}

TEST_F(FieldTest, PicturesAreDrawnCartsFlyingTargetSlingBackDotsSlingFrontThenPlay) {
    Physx& physx = field();
    std::vector<platform::DisplayObject*> expected;
    for (const PhysxCart* cart : {physx.mCart1.get(), physx.mCart2.get(), physx.mCart3.get()}) {
        // Within a cart the order is body, right wheel, left wheel, target, so later ones cover
        // earlier ones. All of one cart comes before the next cart.
        for (const b2Body* body : {cart->mCartBody, cart->mRightWheel, cart->mLeftWheel, cart->mTarget})
            expected.push_back(BodyUserData::of(*body).image.get());
    }
    expected.push_back(BodyUserData::of(*physx.mFlyingTarget->mTarget).image.get());
    expected.push_back(physx.mImgSling.get());
    for (const auto& dot : physx.mSling->mDot)
        expected.push_back(dot.get());
    expected.push_back(physx.mImgSlingFront.get());

    std::vector<platform::DisplayObject*> drawn;
    for (const auto& child : physx.children())
        drawn.push_back(child.get());
    // Comparing the full lists also catches an extra or a missing picture, not just a wrong order.
    EXPECT_EQ(drawn, expected);

    // What play adds comes on top, whatever made it.
    physx.mCart2->setDefence(4);
    // The return value is the bird's slot in mBirds. The bird is made after the defence, so it is
    // the last child and the defence the one before it.
    const unsigned slot = physx.mSling->createBird(10, 10, b2Vec2(0, 0));
    const int n = physx.numChildren();
    EXPECT_EQ(physx.getChildAt(n - 2), BodyUserData::of(*physx.mCart2->mDefence).image);
    EXPECT_EQ(physx.getChildAt(n - 1), BodyUserData::of(*physx.mSling->mBirds[slot]).image);

    EXPECT_EQ(physx.mImgSling->x(), 122);
    EXPECT_EQ(physx.mImgSling->y(), 632);
    EXPECT_EQ(physx.mImgSlingFront->x(), 122);
    // The front part sits 4 pixels lower than the back part but at the same x, so the two must be
    // moved together.
    EXPECT_EQ(physx.mImgSlingFront->y(), 636);
    for (const auto& dot : physx.mSling->mDot)
        EXPECT_FALSE(dot->visible());
}

TEST_F(FieldTest, EveryBodyCarriesARecordAndOnlyTheFloorAndBaseAreInvisible) {
    int bodies = 0, invisible = 0;
    for (b2Body* b = world().GetBodyList(); b; b = b->GetNext()) {
        ++bodies;
        // Checked first and fatally, because the record is read through this pointer in the next
        // line.
        ASSERT_NE(b->GetUserData().pointer, 0u);
        const BodyUserData& record = BodyUserData::of(*b);
        if (!record.image) {
            ++invisible;
            continue;
        }
        EXPECT_EQ(record.image->parent(), &field()) << "object " << record.objectID;
    }
    // Floor, base, three carts of four bodies, the flying target.
    EXPECT_EQ(bodies, 15);
    // The 2 without a picture are the floor and the base, so the other 13 must each have one on
    // the field.
    EXPECT_EQ(invisible, 2);
}

TEST_F(FieldTest, TheBirdInTheSlingWaitsHiddenOnTheGameScreenOverTheWorld) {
    const Sling& sling = *field().mSling;
    // The waiting bird is a child of the game screen, not of the field, so it is missing from the
    // field's list of pictures and keeps its place when a layout of children is compared.
    ASSERT_EQ(sling.mBirdInSling->parent(), &game());
    EXPECT_FALSE(sling.mBirdInSling->visible());
    EXPECT_EQ(sling.mBirdInSling->x(), 150);
    EXPECT_EQ(sling.mBirdInSling->y(), 650);
    // A higher index is drawn later, so the bird appears in front of the whole field.
    EXPECT_GT(game().getChildIndex(sling.mBirdInSling.get()), game().getChildIndex(&field()));
    // In metres: 0.3 is a radius of 9 pixels.
    EXPECT_DOUBLE_EQ(sling.mBirdWorldRadius, 0.3);
}

} // namespace
