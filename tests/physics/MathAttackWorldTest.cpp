// The Reze Vovidu sky: its base and floor, the bird limits, the frame's waves up to the won game, the lost
// game when a target reaches the base, and the stop.

#include "physics/MathAttackFixture.h"

#include "utils/physics/math_attack/ExplosionBaseMathAttack.h"

#include <box2d/b2_fixture.h>

#include <gtest/gtest.h>

using namespace mathattacktest;
using physicstest::boxOf;

namespace {

class MathAttackWorldTest : public MathAttackTest {
  protected:
    // Every flying target marked as if a bird had hit it, then one frame.
    void hitAllAndStep() {
        for (int n = 1; n <= 3; ++n) {
            bool& flag = n == 1 ? sky().mRemoveTarget1 : n == 2 ? sky().mRemoveTarget2 : sky().mRemoveTarget3;
            flag = launched(n);
        }
        updateWorld();
    }
    // The base touched by a target's core, as the library reports it.
    void coreAtBase(int n) {
        physicstest::GivenContact contact(target(n).mBlockerCore->GetFixtureList(),
                                          baseBody()->GetFixtureList());
        sling().BeginContact(&contact);
    }
    void startAgain() {
        game().mStopped = false;
        sky().startPhysics();
    }
    b2Body* baseBody() { return physicstest::bodiesOf(world(), PhysxMathAttack::OBJECT_ID_BASE).at(0); }
};

TEST_F(MathAttackWorldTest, BaseCoversTheSlingFloorLiesBelowAndLimitsFollowTheScreen) {
    // A sky not yet told of any screen.
    auto fresh = std::make_shared<PhysxMathAttack>(mApp.get(), &game());
    EXPECT_EQ(fresh->mWorld->GetGravity(), b2Vec2(0, 0));
    EXPECT_EQ(fresh->mBirdMinY, -20);
    EXPECT_EQ(fresh->mBirdMinX, -20);
    EXPECT_EQ(fresh->mBirdMaxX, 1300);
    EXPECT_EQ(fresh->mAI->mBaseX, 640);
    EXPECT_EQ(fresh->mAI->mBaseY, 645);
    struct Sensor {
        int id;
        double left, top, width, height;
    };
    for (const Sensor& s : {Sensor{PhysxMathAttack::OBJECT_ID_BASE, 580, 645, 120, 131},
                            Sensor{PhysxMathAttack::OBJECT_ID_FLOOR, -10000, 780, 20000, 120}}) {
        SCOPED_TRACE(s.id);
        const auto bodies = physicstest::bodiesOf(*fresh->mWorld, s.id);
        ASSERT_EQ(bodies.size(), 1u);
        const b2Body& b = *bodies[0];
        EXPECT_EQ(b.GetType(), b2_staticBody);
        EXPECT_TRUE(b.GetFixtureList()->IsSensor());
        EXPECT_EQ(BodyUserData::of(b).image, nullptr);
        const auto box = boxOf(b);
        EXPECT_NEAR(box.left, s.left, 1e-3);
        EXPECT_NEAR(box.top, s.top, 1e-3);
        EXPECT_NEAR(box.right - box.left, s.width, 1e-3);
        EXPECT_NEAR(box.bottom - box.top, s.height, 1e-3);
    }
    fresh->setBirdLimits(-40, -100, 1500);
    EXPECT_EQ(fresh->mBirdMinY, -60);
    EXPECT_EQ(fresh->mBirdMinX, -120);
    EXPECT_EQ(fresh->mBirdMaxX, 1520);
}

TEST_F(MathAttackWorldTest, ExactlyTheLevelsWavesThenWonInTheFrameAfterTheLastHit) {
    ASSERT_EQ(ai().mNumberOfAttacksToComplete, 7);
    int waves = 1;
    while (!game().mStopped) {
        ASSERT_LT(waves, 20);
        hitAllAndStep();
        if (game().mStopped)
            break;
        // The frame that destroys a wave's targets launches the next.
        ASSERT_TRUE(launched(1) && launched(2) && launched(3));
        ++waves;
    }
    EXPECT_EQ(waves, 7);
    EXPECT_EQ(ai().mCurrentAttackNumber, 7);
    EXPECT_FALSE(sky().mGameOverWon);
    EXPECT_FALSE(sky().hasEventListener(platform::Event::ENTER_FRAME));
    EXPECT_FALSE(game().mYouWonPanel->visible());
    rt.advance(2000);
    EXPECT_TRUE(game().mYouWonPanel->visible());
}

TEST_F(MathAttackWorldTest, ATargetAtTheBaseLosesTheGameAndBlocksTheWin) {
    // Two targets of the first wave are already hit: only the third is left.
    sky().mRemoveTarget1 = sky().mRemoveTarget2 = true;
    coreAtBase(3);
    EXPECT_TRUE(sky().mGameOverLost);
    EXPECT_FALSE(sling().mImgSling->visible());
    EXPECT_TRUE(removing(3));
    EXPECT_EQ(mSounds->played, std::vector<std::string>{"explosion"});
    ASSERT_EQ(countOf<ExplosionBaseMathAttack>(), 1u);
    const auto blast = lastOf<ExplosionBaseMathAttack>();
    EXPECT_EQ(blast->x(), 640);
    EXPECT_EQ(blast->y(), 712.5);

    // A marked target touching the base again changes nothing.
    coreAtBase(1);
    EXPECT_EQ(countOf<ExplosionBaseMathAttack>(), 1u);

    // The targets go, no wave follows and nothing is won, however long the explosion lasts.
    updateWorld();
    for (int n = 1; n <= 3; ++n) {
        EXPECT_FALSE(launched(n)) << n;
        EXPECT_FALSE(target(n).mTargetImage->visible()) << n;
        EXPECT_EQ(target(n).mBlocker, nullptr) << n;
    }
    updateWorld(30);
    EXPECT_EQ(ai().mCurrentAttackNumber, 0);
    EXPECT_FALSE(launched(1));
    EXPECT_FALSE(game().mStopped);

    tick(26);
    EXPECT_FALSE(game().mStopped);
    tick();
    EXPECT_TRUE(game().mStopped);
    EXPECT_FALSE(sky().mGameOverLost);
    EXPECT_EQ(countOf<ExplosionBaseMathAttack>(), 0u);
    EXPECT_FALSE(game().mYouLostPanel->visible());
    rt.advance(2000);
    EXPECT_TRUE(game().mYouLostPanel->visible());
    EXPECT_FALSE(game().mYouWonPanel->visible());
}

TEST_F(MathAttackWorldTest, ALateLossAfterTheGameWasLeftOrRestartedDoesNothing) {
    for (bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "restarted" : "left");
        coreAtBase(1);
        ASSERT_EQ(countOf<ExplosionBaseMathAttack>(), 1u);
        // Back or Escape stops the game; a restart starts the sky's next run at once.
        game().stopGame();
        if (restart)
            startAgain();
        tick(27);
        EXPECT_EQ(countOf<ExplosionBaseMathAttack>(), 0u);
        EXPECT_EQ(game().mStopped, !restart);
        EXPECT_EQ(sky().hasEventListener(platform::Event::ENTER_FRAME), restart);
        rt.advance(2000);
        EXPECT_FALSE(game().mYouLostPanel->visible());
        if (!restart)
            startAgain();
    }
}

TEST_F(MathAttackWorldTest, ALoneWaveReachesTheBaseThroughItsCores) {
    // Straight down at the lowest speed, with no birds to stop it.
    sky().stopPhysics();
    platform::Random::script({0.5});
    sky().startPhysics();
    int frames = 0;
    while (!sky().mGameOverLost && frames < 6000) {
        updateWorld();
        ++frames;
    }
    ASSERT_TRUE(sky().mGameOverLost);
    EXPECT_GE(frames, 4340);
    EXPECT_LE(frames, 4490);
    // Target 1, the lowest, got there first; its box is still above the base's bottom.
    EXPECT_EQ(countOf<ExplosionBaseMathAttack>(), 1u);
}

TEST_F(MathAttackWorldTest, BirdsLeaveBeyondTheLimitsAndTheLastOfAShotClosesTheWheelWithoutATask) {
    // The wave far to the left, out of the birds' way.
    sky().stopPhysics();
    platform::Random::script({0});
    sky().startPhysics();
    sky().setBirdLimits(0, 0, 1280);
    sky().mLastFiredBirdIndex = static_cast<int>(sky().createBird(640 / 30.0, -10 / 30.0, b2Vec2(0, -40)));
    const unsigned low = sky().createBird(640 / 30.0, 770 / 30.0, b2Vec2(0, 0));
    game().showSplitBirdWheel();
    game().mNewTaskShown = false;
    updateWorld();
    // Past the top: queued, gone the next frame; the bird low in the field stays.
    ASSERT_EQ(sky().mBirdsToRemove, std::vector<unsigned>{0});
    updateWorld();
    EXPECT_EQ(sky().mBirds[0], nullptr);
    EXPECT_NE(sky().mBirds[low], nullptr);
    EXPECT_FALSE(game().mBtnSplitBirdN->visible());
    EXPECT_FALSE(game().mNewTaskShown);
}

TEST_F(MathAttackWorldTest, StopDestroysTheFlyingTargetsAndBirdsAndClosesTheWheelWithoutATask) {
    sky().mRemoveTarget2 = true;
    updateWorld();
    ASSERT_TRUE(launched(1) && !launched(2) && launched(3));
    sky().createBird(10, 10, b2Vec2(1, 0));
    sky().mBirdsToRemove.push_back(0);
    game().showSplitBirdWheel();
    game().mNewTaskShown = false;
    const int before = world().GetBodyCount();
    sky().stopPhysics();
    // Two targets of three bodies each and the bird.
    EXPECT_EQ(world().GetBodyCount(), before - 7);
    EXPECT_EQ(world().GetJointCount(), 0);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_FALSE(launched(n)) << n;
        EXPECT_FALSE(target(n).mTargetImage->visible()) << n;
    }
    EXPECT_TRUE(sky().mBirdsToRemove.empty());
    EXPECT_FALSE(game().mBtnSplitBirdN->visible());
    EXPECT_FALSE(game().mNewTaskShown);
    EXPECT_FALSE(sky().hasEventListener(platform::Event::ENTER_FRAME));
}

} // namespace
