// The frame of the Rove Rozo world: queued birds destroyed before the step, pictures moved onto their
// bodies, the game-over flags, the time-warp count, and starting and stopping.

#include "physics/PhysicsFixture.h"

#include "platform/Bitmap.h"
#include "utils/BitmapSprite.h"
#include "utils/physics/UI/YouLost.h"
#include "utils/physics/UI/YouWon.h"
#include "utils/physics/rove_rozo/AI.h"
#include "utils/physics/rove_rozo/FlyingTarget.h"
#include "utils/physics/rove_rozo/PhysxCart.h"
#include "utils/physics/rove_rozo/Sling.h"

#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_revolute_joint.h>

#include <gtest/gtest.h>

using namespace physicstest;

namespace {

// Drives the Rove Rozo field one frame at a time and checks what its frame handler and the stop
// leave behind. A test calls startLevel() first, which sets the level running and its frame
// listener in place; it then writes flags, queues or counters straight into the field and steps
// it. updateWorld() calls the field's handler alone, while the game-over test goes through
// rt.frame() and the program's clock, because the panels appear after a delay. Body positions are
// in metres at 30 pixels each, and pictures are in pixels.
class FrameTest : public PhysicsTest {
  protected:
    Sling& sling() { return *field().mSling; }
    unsigned bird(double x = 20, double y = 5) { return sling().createBird(x, y, b2Vec2(0, 0)); }
    // The game screen's start of a Rove Rozo level.
    void startLevel() {
        // Also starts a level again after a stop, which the loop over the game-over cases relies
        // on. A failing ASSERT in here leaves this helper, not the test that called it.
        game().activate(0);
        ASSERT_TRUE(field().hasEventListener(platform::Event::ENTER_FRAME));
    }
};

TEST_F(FrameTest, QueuedBirdsAreDestroyedOnceAtTheStartOfTheNextFrame) {
    startLevel();
    // Slots are handed out from 0 upwards, so a, b and c are 0, 1 and 2.
    const unsigned a = bird(), b = bird(25), c = bird(30);
    ASSERT_EQ(b, 1u);
    // Taken now because the record is reached through the body, which is gone by the time the
    // picture is checked.
    const auto imageA = BodyUserData::of(*sling().mBirds[a]).image;
    sling().mBirdsToRemove = {b};
    updateWorld();
    const int bodies = world().GetBodyCount();

    // a touched two things in one step; b's slot is empty since the last frame.
    sling().mBirdsToRemove = {a, b, a};
    // Three entries cost one body: the first a destroys it, while b and the second a meet empty
    // slots and are passed over.
    updateWorld();
    EXPECT_EQ(world().GetBodyCount(), bodies - 1);
    EXPECT_EQ(sling().mBirds[a], nullptr);
    EXPECT_EQ(sling().mBirds[b], nullptr);
    EXPECT_NE(sling().mBirds[c], nullptr);
    EXPECT_EQ(imageA->parent(), nullptr);
    EXPECT_TRUE(sling().mBirdsToRemove.empty());
    // The lowest empty slot is taken again, the list keeps its length.
    EXPECT_EQ(bird(), a);
    EXPECT_EQ(sling().mBirds.size(), 3u);
}

TEST_F(FrameTest, PicturesFollowTheirBodiesAndABodyWithoutOneStillCollides) {
    startLevel();
    field().mCart2->setYPosition(400);
    field().mCart2->setAngle(2.5);
    auto record = std::make_unique<BodyUserData>();
    record->objectID = 99;
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(1000 / 30.0f, 700 / 30.0f);
    // The record is handed over here with its image left unset, so the handler finds no picture to
    // move for this body.
    b2Body* invisible = world().createBody(def, std::move(record));
    b2PolygonShape box;
    // SetAsBox takes half sizes, so the box is 20 by 20 pixels. Lying on a floor whose top is at
    // 780, its centre comes to rest at 770.
    box.SetAsBox(10 / 30.0f, 10 / 30.0f);
    invisible->CreateFixture(&box, 1);
    const int pictures = field().numChildren();

    updateWorld(120);
    for (b2Body* b = world().GetBodyList(); b; b = b->GetNext()) {
        const auto& image = BodyUserData::of(*b).image;
        if (!image)
            continue;
        SCOPED_TRACE(BodyUserData::of(*b).objectID);
        EXPECT_NEAR(image->x(), b->GetPosition().x * 30.0, 1e-9);
        EXPECT_NEAR(image->y(), b->GetPosition().y * 30.0, 1e-9);
        const double degrees = b->GetAngle() * 57.29577951308232;
        // The remainder drops whole turns: a picture at 270 degrees and a body at -90 differ by
        // 360, which counts as 0.
        EXPECT_NEAR(std::remainder(image->rotation() - degrees, 360), 0, 1e-9);
    }
    // It fell onto the floor and lies on it.
    EXPECT_NEAR(invisible->GetPosition().y * 30, 770, 1);
    EXPECT_EQ(field().numChildren(), pictures);
}

TEST_F(FrameTest, GameOverFlagsEndTheGameWithItsPanelALossFirst) {
    struct Case {
        const char* name;
        bool lost, won;
        bool lostPanel, wonPanel, slingShown;
    };
    const Case cases[] = {
        {"lost", true, false, true, false, false},
        {"won", false, true, false, true, true},
        {"both", true, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startLevel();
        field().mGameOverLost = c.lost;
        field().mGameOverWon = c.won;
        rt.frame();
        EXPECT_FALSE(field().mGameOverLost);
        // With both flags up the loss is handled and the win flag is left standing. It has no
        // effect, since the listener is gone and the next start clears it.
        EXPECT_EQ(field().mGameOverWon, c.lost && c.won);
        EXPECT_EQ(field().mImgSling->visible(), c.slingShown);
        EXPECT_EQ(field().mImgSlingFront->visible(), c.slingShown);
        // Stopped on the spot: no more frames, the level over.
        EXPECT_TRUE(game().mStopped);
        EXPECT_FALSE(field().hasEventListener(platform::Event::ENTER_FRAME));
        EXPECT_FALSE(game().mYouLostPanel->visible());
        EXPECT_FALSE(game().mYouWonPanel->visible());
        // The two advances bracket the panel's delay: still hidden after 1990 ms, shown by 2010.
        rt.advance(1990);
        EXPECT_FALSE(game().mYouLostPanel->visible());
        EXPECT_FALSE(game().mYouWonPanel->visible());
        rt.advance(20);
        EXPECT_EQ(game().mYouLostPanel->visible(), c.lostPanel);
        EXPECT_EQ(game().mYouWonPanel->visible(), c.wonPanel);
        game().hideYouLostPanel();
        game().hideYouWonPanel();
    }
    // The next start clears both flags and shows the sling again.
    startLevel();
    EXPECT_FALSE(field().mGameOverWon);
    EXPECT_TRUE(field().mImgSling->visible());
}

TEST_F(FrameTest, TimeWarpCountsFramesWithoutAGameOverAndEndsAt1201) {
    startLevel();
    // As the clock button starts it.
    game().mTimeWarpActive = true;
    field().mTimeStep = 1.0 / 240;
    // Two frames short of the end: 1199 becomes 1200 and the warp goes on, then 1201 ends it and
    // puts the step back to 1/60.
    field().mTimeWarpFrameCount = 1199;
    updateWorld();
    EXPECT_EQ(field().mTimeWarpFrameCount, 1200u);
    EXPECT_TRUE(game().mTimeWarpActive);
    EXPECT_EQ(field().mTimeStep, 1.0 / 240);
    updateWorld();
    EXPECT_EQ(field().mTimeWarpFrameCount, 1201u);
    EXPECT_FALSE(game().mTimeWarpActive);
    EXPECT_EQ(field().mTimeStep, 1.0 / 60);
    // Without a warp nothing is counted.
    updateWorld();
    EXPECT_EQ(field().mTimeWarpFrameCount, 1201u);

    // A frame that handles a game-over flag counts nothing.
    game().mTimeWarpActive = true;
    field().mTimeWarpFrameCount = 5;
    field().mGameOverWon = true;
    updateWorld();
    EXPECT_EQ(field().mTimeWarpFrameCount, 5u);
}

TEST_F(FrameTest, AWarpedStepMovesTheWorldAQuarterAsFar) {
    startLevel();
    FlyingTarget& target = *field().mFlyingTarget;
    target.park();
    target.launch();
    const float x0 = target.mTarget->GetPosition().x;
    updateWorld();
    const float normal = x0 - target.mTarget->GetPosition().x;
    // The handler reads the step anew at its next call. 1/240 is a quarter of 1/60, so at an
    // unchanged velocity the target covers a quarter of the distance.
    field().mTimeStep = 1.0 / 240;
    const float x1 = target.mTarget->GetPosition().x;
    updateWorld();
    EXPECT_NEAR(x1 - target.mTarget->GetPosition().x, normal / 4, 1e-5);
}

TEST_F(FrameTest, StoppingEmptiesTheSlingStopsTheCartsAndRaisesTheRunNumber) {
    startLevel();
    bird();
    bird(25);
    // Bird 0 is now both in its slot and in the queue, and must still be destroyed just once.
    sling().mBirdsToRemove = {0};
    sling().mBirdInSling->setVisible(true);
    sling().mDot[3]->setVisible(true);
    field().mCart1->setMotorSpeed(-3);
    field().mAI->mTarget2Hit = field().mAI->mFlyingTargetHitTheBase = field().mAI->mCart1Running = true;
    field().mFlyingTarget->park();
    field().mFlyingTarget->launch();
    // Counted with the target launched, so the drop of 2 is the birds alone: stopping disables the
    // target's body but keeps it in the world.
    const int bodies = world().GetBodyCount();
    const unsigned run = field().mRunNumber;
    const double cart1X = field().mCart1->getXPosition();

    game().stopGame();
    EXPECT_FALSE(field().hasEventListener(platform::Event::ENTER_FRAME));
    EXPECT_EQ(field().mRunNumber, run + 1);
    EXPECT_EQ(world().GetBodyCount(), bodies - 2);
    EXPECT_EQ(sling().mBirds.size(), 2u);
    EXPECT_TRUE(sling().mBirdsToRemove.empty());
    EXPECT_FALSE(sling().mBirdInSling->visible());
    EXPECT_FALSE(sling().mDot[3]->visible());
    EXPECT_EQ(field().mCart1->mRightRevoluteJoint->GetMotorSpeed(), 0);
    EXPECT_FALSE(field().mAI->mTarget2Hit || field().mAI->mFlyingTargetHitTheBase ||
                 field().mAI->mCart1Running);
    EXPECT_FALSE(field().mFlyingTarget->mLaunched);
    EXPECT_FALSE(field().mFlyingTarget->mTarget->IsEnabled());
    // The carts stay where they are.
    EXPECT_EQ(field().mCart1->getXPosition(), cart1X);
}

} // namespace
