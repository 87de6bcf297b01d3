// The Dir Aziv sky: the split of birds by the wheel, when the wheel closes as birds go, bird slots, the bird
// limits, and the frame's target check with the hit that marks a task.

#include "physics/AirShotFixture.h"

#include "games/ITaskRenderer.h"
#include "utils/ProgressBar.h"
#include "utils/physics/ExplosionPff.h"
#include "utils/physics/air_shot/ExplosionTargetAirShot.h"
#include "utils/physics/air_shot/PhysxAirShot.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace airshottest;

namespace {

// Runs each case against a started game. fire makes a shot without the sling's pointer gestures,
// the split wheel's handlers are called directly on sky(), and remove or updateWorld runs the
// frame in which queued birds go. Tests that loop over cases call sling().reset() first, since
// their bird counts and slot numbers need the earlier case's birds gone.
class AirShotWorldTest : public AirShotTest {
  protected:
    void SetUp() override {
        AirShotTest::SetUp();
        game().activate(0);
        game().mBoard->disablePainting();
    }
    // The slot must hold a bird: at() throws for an index past the end, but an emptied slot holds
    // a null pointer that would be dereferenced here.
    b2Body& bird(int slot) { return *sky().mBirds.at(static_cast<std::size_t>(slot)); }
    // A bird of the shot under way, made as the sling's release makes it.
    int fire(double x, double y, b2Vec2 v) {
        // Positions come in pixels and are divided by 30 for the world's metres, while v is
        // already in metres per second. Overwriting mLastFiredBirdIndex makes any bird fired
        // before this one a bird of an older shot, though it goes on flying.
        sky().mLastFiredBirdIndex = static_cast<int>(sky().createBird(x / 30, y / 30, v));
        // A new shot starts with no splits used; a count left by the shot before would use up this
        // one's two.
        sky().mSplitUseCount = 0;
        game().showSplitBirdWheel();
        return sky().mLastFiredBirdIndex;
    }
    void remove(std::initializer_list<int> slots) {
        // Queues the slots and lets one frame empty them, so the wheel's closing is decided in
        // that same frame. A slot may be listed twice.
        for (int slot : slots)
            sky().mBirdsToRemove.push_back(static_cast<unsigned>(slot));
        updateWorld();
    }
    // Whether the next task was shown since the last look.
    bool taskShown() {
        // Reading clears the flag, so calling this and dropping the result makes the next call
        // report only what happened in between.
        const bool shown = game().mNewTaskShown;
        game().mNewTaskShown = false;
        return shown;
    }
};

TEST_F(AirShotWorldTest, ASplitTurnsTheBirdIntoItsDirectionWith1414OnTheAxes) {
    struct Case {
        // The handlers are members of GravityFreeWorld, the base through which they are called on
        // sky().
        void (GravityFreeWorld::*button)();
        double vx, vy;
    };
    // The speed of the bird fired below: (3, -4) has length 5. An axis direction then gets 1.414 *
    // 5 = 7.07 on one component, and a diagonal gets 5 on both, which is also 7.07 long, so the
    // bird leaves about equally fast whichever button is used.
    const double f = 5;
    const Case cases[] = {
        {&GravityFreeWorld::onSplitWheelNButtonClick, 0, -1.414 * f},
        {&GravityFreeWorld::onSplitWheelNOButtonClick, f, -f},
        {&GravityFreeWorld::onSplitWheelOButtonClick, 1.414 * f, 0},
        {&GravityFreeWorld::onSplitWheelSOButtonClick, f, f},
        {&GravityFreeWorld::onSplitWheelSButtonClick, 0, 1.414 * f},
        {&GravityFreeWorld::onSplitWheelSWButtonClick, -f, f},
        {&GravityFreeWorld::onSplitWheelWButtonClick, -1.414 * f, 0},
        {&GravityFreeWorld::onSplitWheelNWButtonClick, -f, -f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "to " << c.vx << ", " << c.vy);
        sling().reset();
        const int fired = fire(640, 400, b2Vec2(3, -4));
        (sky().*c.button)();
        EXPECT_NEAR(bird(fired).GetLinearVelocity().x, c.vx, 1e-5);
        EXPECT_NEAR(bird(fired).GetLinearVelocity().y, c.vy, 1e-5);
        // The turned bird keeps its slot and two new ones join it.
        EXPECT_EQ(birdsFlying(), 3u);
        EXPECT_EQ(sky().mSplitUseCount, 1);
    }
}

TEST_F(AirShotWorldTest, TheNewBirdsStart27PixelsAwayAt45DegreesAndFly10DegreesOffTheirOwnSides) {
    const int fired = fire(640, 400, b2Vec2(0, -10));
    sky().onSplitWheelWButtonClick();
    EXPECT_NEAR(bird(fired).GetLinearVelocity().x, -14.14, 1e-5);
    EXPECT_NEAR(bird(fired).GetLinearVelocity().y, 0, 1e-6);
    // An index of -1 means no such bird; stop here, because bird(-1) would turn into a huge index
    // and throw.
    ASSERT_NE(sky().mLastSplitBirdIndex1, -1);
    ASSERT_NE(sky().mLastSplitBirdIndex2, -1);
    // Clockwise first: above the line (y down), then below it.
    const double side[] = {-1, 1};
    const int slots[] = {sky().mLastSplitBirdIndex1, sky().mLastSplitBirdIndex2};
    for (int i = 0; i < 2; ++i) {
        const b2Body& b = bird(slots[i]);
        // 27 pixels at 45 degrees is 27 * 0.7071 = 19.09 on each axis, measured from the fired
        // bird at (640, 400).
        EXPECT_NEAR(b.GetPosition().x * 30 - 640, -19.09, 0.01);
        EXPECT_NEAR(b.GetPosition().y * 30 - 400, side[i] * 19.09, 0.01);
        // The new birds fly at the turned bird's speed of 14.14, 10 degrees to either side of
        // west: 14.14 * cos 10 = 13.93 along the line and 14.14 * sin 10 = 2.455 across it.
        EXPECT_NEAR(b.GetLinearVelocity().x, -13.93, 0.005);
        EXPECT_NEAR(b.GetLinearVelocity().y, side[i] * 2.455, 0.005);
    }
}

TEST_F(AirShotWorldTest, TheSecondUseSplitsTheShotsBirdsThatAreLeftAndAThirdDoesNothing) {
    struct Case {
        const char* name;
        // Which of split bird 1, the fired bird and split bird 2 are gone before the second use.
        bool gone1, goneFired, gone2;
        // Each bird of the shot that is left becomes three, so three make 9, two make 6 and one
        // makes 3.
        unsigned birds;
    };
    const Case cases[] = {
        {"all three left", false, false, false, 9},
        {"the fired bird gone", false, true, false, 6},
        {"only split bird 2 left", true, true, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sling().reset();
        const int fired = fire(640, 400, b2Vec2(0, -10));
        sky().onSplitWheelNButtonClick();
        // Kept from before the removal, because the sky sets an index back to -1 when its bird
        // goes.
        const int one = sky().mLastSplitBirdIndex1, two = sky().mLastSplitBirdIndex2;
        std::vector<unsigned> gone;
        if (c.gone1)
            gone.push_back(static_cast<unsigned>(one));
        if (c.goneFired)
            gone.push_back(static_cast<unsigned>(fired));
        if (c.gone2)
            gone.push_back(static_cast<unsigned>(two));
        sky().mBirdsToRemove = gone;
        updateWorld();
        // Split bird 2 survives in each case, so its slot can be read here and after the second
        // split. Its speed is taken after the frame and just before the click, as the split scales
        // the speed the bird has at that moment.
        const b2Vec2 before = bird(two).GetLinearVelocity();
        sky().onSplitWheelOButtonClick();
        EXPECT_EQ(birdsFlying(), c.birds);
        EXPECT_EQ(sky().mSplitUseCount, 2);
        // The second use's birds are not the shot's.
        EXPECT_EQ(sky().mLastSplitBirdIndex1, c.gone1 ? -1 : one);
        EXPECT_EQ(sky().mLastSplitBirdIndex2, two);
        const float speed = before.Length();
        EXPECT_NEAR(bird(two).GetLinearVelocity().x, 1.414 * speed, 1e-4);
        // Both uses are spent, so this click must add no birds.
        sky().onSplitWheelSButtonClick();
        EXPECT_EQ(birdsFlying(), c.birds);
    }
}

TEST_F(AirShotWorldTest, TheWheelDoesNothingBeforeTheFirstBirdIsFired) {
    // SetUp started a run but fired nothing, so there is no bird to turn, and the click must not
    // count as a use either.
    sky().onSplitWheelNButtonClick();
    EXPECT_EQ(sky().mSplitUseCount, 0);
    EXPECT_EQ(birdsFlying(), 0u);
}

TEST_F(AirShotWorldTest, TheWheelClosesWithTheNextTaskOnceTheShotsTrackedBirdsAreGone) {
    {
        SCOPED_TRACE("unsplit: the fired bird");
        const int old = fire(640, 300, b2Vec2(0, -1));
        const int fired = fire(640, 400, b2Vec2(0, -1));
        // Drops whatever the setup left in the flag, so that the checks below see only the effect
        // of the removals.
        taskShown();
        // A bird of an older shot leaves the wheel alone.
        remove({old});
        EXPECT_TRUE(wheelShown());
        EXPECT_FALSE(taskShown());
        // With no split used, the fired bird is the only one the wheel waits for, and its going
        // also puts the game's use count back to 0.
        remove({fired});
        EXPECT_FALSE(wheelShown());
        EXPECT_TRUE(taskShown());
        EXPECT_EQ(game().mSplitWheelUseCount, 0);
    }
    {
        SCOPED_TRACE("one use: all three");
        sling().reset();
        const int old = fire(640, 300, b2Vec2(0, -1));
        const int fired = fire(640, 400, b2Vec2(0, -1));
        sky().onSplitWheelNButtonClick();
        const int one = sky().mLastSplitBirdIndex1, two = sky().mLastSplitBirdIndex2;
        taskShown();
        // Split bird 2 still flies, so two of the three going is not enough to close the wheel.
        remove({fired, one});
        EXPECT_TRUE(wheelShown());
        EXPECT_FALSE(taskShown());
        // The same slot queued twice in one frame: the second entry finds it already empty and
        // must do no harm.
        remove({two, two});
        EXPECT_FALSE(wheelShown());
        EXPECT_TRUE(taskShown());
        // Once per shot: a bird of an older shot going later shows nothing more.
        game().showSplitBirdWheel();
        remove({old});
        EXPECT_TRUE(wheelShown());
        EXPECT_FALSE(taskShown());
    }
    {
        SCOPED_TRACE("two uses: never");
        sling().reset();
        fire(640, 400, b2Vec2(0, -1));
        sky().onSplitWheelNButtonClick();
        sky().onSplitWheelSButtonClick();
        taskShown();
        std::vector<unsigned> all;
        // Queues the whole slot list, so the six birds from the second use go along with the three
        // tracked ones.
        for (std::size_t i = 0; i < sky().mBirds.size(); ++i)
            all.push_back(static_cast<unsigned>(i));
        sky().mBirdsToRemove = all;
        updateWorld();
        EXPECT_EQ(birdsFlying(), 0u);
        EXPECT_TRUE(wheelShown());
        EXPECT_FALSE(taskShown());
    }
}

TEST_F(AirShotWorldTest, ANewBirdTakesTheLowestEmptySlot) {
    for (int i = 0; i < 3; ++i)
        sky().createBird(10, 10, b2Vec2(0, 0));
    remove({0, 2});
    // Emptied slots stay in the list. Shrinking it would shift the bird in slot 1 away from the
    // index stored in its BodyUserData.
    EXPECT_EQ(sky().mBirds.size(), 3u);
    EXPECT_EQ(sky().createBird(10, 10, b2Vec2(0, 0)), 0u);
    EXPECT_EQ(sky().createBird(10, 10, b2Vec2(0, 0)), 2u);
    EXPECT_EQ(sky().createBird(10, 10, b2Vec2(0, 0)), 3u);
    EXPECT_EQ(BodyUserData::of(bird(3)).birdIndex, 3u);
}

TEST_F(AirShotWorldTest, BirdsGoTheFrameAfterTheyPassALimitWithoutAnEffect) {
    PhysxAirShot fresh(mApp.get(), &game());
    EXPECT_EQ(fresh.mBirdMinX, -20);
    EXPECT_EQ(fresh.mBirdMinY, -20);
    EXPECT_EQ(fresh.mBirdMaxX, 1300);

    // The limits lie 20 pixels outside the field given: 0 becomes -20 and 1280 becomes 1300.
    sky().setBirdLimits(0, 0, 1280);
    EXPECT_EQ(sky().mBirdMinX, -20);
    EXPECT_EQ(sky().mBirdMaxX, 1300);
    EXPECT_EQ(sky().mBirdMinY, -20);
    EXPECT_EQ(ai().mMinY, 100);
    EXPECT_EQ(ai().mMaxY, 350);

    struct Case {
        const char* name;
        double x, y, vx, vy;
    };
    // Each bird starts one pixel inside its limit at 3 metres per second, which is 3 * 30 / 60 =
    // 1.5 pixels a frame, so the first frame takes it half a pixel past: 1299 becomes 1300.5.
    const Case cases[] = {
        {"right", 1299, 400, 3, 0},
        {"left", -19, 400, -3, 0},
        {"top", 640, -19, 0, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sling().reset();
        const unsigned poofs = static_cast<unsigned>(
            std::count_if(sky().children().begin(), sky().children().end(), [](const auto& child) {
                return std::dynamic_pointer_cast<ExplosionPff>(child) != nullptr;
            }));
        sky().createBird(c.x / 30, c.y / 30, b2Vec2(static_cast<float>(c.vx), static_cast<float>(c.vy)));
        mSounds->played.clear();
        // The first frame only queues the bird that has passed the limit; the second takes it
        // away.
        updateWorld();
        EXPECT_EQ(birdsFlying(), 1u);
        EXPECT_EQ(sky().mBirdsToRemove, std::vector<unsigned>{0});
        updateWorld();
        EXPECT_EQ(birdsFlying(), 0u);
        EXPECT_TRUE(mSounds->played.empty());
        const unsigned after = static_cast<unsigned>(
            std::count_if(sky().children().begin(), sky().children().end(), [](const auto& child) {
                return std::dynamic_pointer_cast<ExplosionPff>(child) != nullptr;
            }));
        EXPECT_EQ(after, poofs);
    }
}

TEST_F(AirShotWorldTest, AnUntouchedTargetCrossesInAbout1040FramesAndTheNextStartsAtOnceMarkingNothing) {
    sky().setBirdLimits(0, 0, 1280);
    // SetUp's run began before these limits were set, so it is stopped and a new one started to
    // launch the target under them.
    game().stopGame();
    game().activate(0);
    ASSERT_TRUE(target().mLaunched);
    updateWorld();
    double lastX = target().mTargetImage->x();
    EXPECT_NEAR(lastX, -60 + 2.69 * 30 / 60, 0.01);
    // Frames after the launch until the one that finds the picture past 1338 and starts the next target.
    int frames = 1;
    // The picture moves right until a relaunch, so a smaller x marks the next target. The cap ends
    // the loop if none comes, and the frame count below then fails.
    for (; frames < 2000; ++frames) {
        updateWorld();
        const double x = target().mTargetImage->x();
        if (x < lastX)
            break;
        lastX = x;
    }
    EXPECT_GT(lastX, 1338);
    // From -60 to 1338 is 1398 pixels at 1.345 a frame, about 1039.4 frames, so the picture is
    // first past the edge after the 1040th.
    EXPECT_NEAR(frames, 1040, 3);
    // Relaunched at the left, at a height of the band.
    EXPECT_TRUE(target().mLaunched);
    EXPECT_NEAR(target().mTargetImage->x(), -60 + 2.69 * 30 / 60, 0.01);
    EXPECT_GE(target().mTarget->GetPosition().y * 30, 100 - 1e-3);
    EXPECT_LE(target().mTarget->GetPosition().y * 30, 350 + 1e-3);
    EXPECT_EQ(game().mProgressBar->mProgress, 0);
}

TEST_F(AirShotWorldTest, AHitParksTheTargetNextFrameAndItsExplosionMarksATaskAndLaunchesTheNext) {
    // Sets by hand the state a hit leaves behind: the flag that parks the target in the next
    // frame, and the explosion that later reports the hit.
    sky().mRemoveTarget = true;
    sky().addChild(std::make_shared<ExplosionTargetAirShot>(sky(), 300, 200));
    updateWorld();
    EXPECT_FALSE(sky().mRemoveTarget);
    EXPECT_FALSE(target().mLaunched);
    EXPECT_FALSE(target().mTargetImage->visible());
    // Nothing is marked yet at 442 and the task is marked by 476, so the mark comes from the
    // explosion's end and not from the parking.
    rt.advance(17 * 26);
    EXPECT_EQ(game().mProgressBar->mProgress, 0);
    rt.advance(17 * 2);
    EXPECT_EQ(game().mProgressBar->mProgress, 1);
    EXPECT_TRUE(target().mLaunched);
}

TEST_F(AirShotWorldTest, TheLastHitWinsAndAHitOnAFullBarMarksNothing) {
    ProgressBar& bar = *game().mProgressBar;
    // Stops one task short of a full bar, so that the hit below is the one that completes it.
    while (bar.mProgress < bar.mNumOfTasks - 1)
        bar.questionAnswered();
    sky().targetHit();
    EXPECT_TRUE(bar.allTasksCompleted());
    // The game stopped: no frames, birds and target gone, the won panel on its way.
    EXPECT_FALSE(sky().hasEventListener(platform::Event::ENTER_FRAME));
    EXPECT_FALSE(target().mLaunched);
    EXPECT_TRUE(game().mBtnBack->visible());
    // A late hit after the win must neither push the progress past mNumOfTasks nor launch a target
    // into the stopped game.
    sky().targetHit();
    EXPECT_EQ(bar.mProgress, bar.mNumOfTasks);
    EXPECT_FALSE(target().mLaunched);
}

TEST_F(AirShotWorldTest, AnExplosionOfAnAbandonedRunMarksNothing) {
    struct Case {
        const char* name;
        void (*leave)(GameView&);
    };
    const Case cases[] = {
        {"stopped", [](GameView& g) { g.stopGame(); }},
        {"a new run under way", [](GameView& g) { g.activate(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case begins in a run of its own, which the explosion belongs to before that run is
        // left.
        game().activate(0);
        sky().addChild(std::make_shared<ExplosionTargetAirShot>(sky(), 300, 200));
        c.leave(game());
        // Advances 510, beyond the 476 by which an explosion in a live run has marked its task, so
        // a mark would show by now.
        rt.advance(17 * 30);
        EXPECT_EQ(game().mProgressBar->mProgress, 0);
    }
}

} // namespace
