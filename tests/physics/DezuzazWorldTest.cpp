// The space field: its borders, the planets' pull, the fade-out of a bird that left the field, the end of a
// layout by a hit, and what a stopped game no longer hears from its effects.

#include "physics/DezuzazFixture.h"

#include "platform/Bitmap.h"
#include "platform/KeyboardEvent.h"
#include "platform/MouseEvent.h"
#include "platform/Timer.h"
#include "utils/BitmapSprite.h"
#include "utils/Board.h"
#include "utils/physics/UI/YouWon.h"
#include "utils/physics/dezuzaz/ExplosionPffDezuzaz.h"
#include "utils/physics/dezuzaz/ExplosionTargetDezuzaz.h"

#include <gtest/gtest.h>

using namespace physicstest;

namespace {

// Drives the space field by hand: places birds, planets and effects, advances frames with
// updateWorld or test time with rt.advance, then reads bodies, pictures and game state. A border
// contact, a set flag or a direct targetHit call each starts a different end of a bird or layout.
// A layout is removed by destroyCurrentLevel, which leaves the four border bodies, so a body count
// of 4 stands for an empty field. Pixel positions are 30 times the world's metres, and y grows
// downwards.
TEST_F(DezuzazTest, TheBordersAreSensorsJustOutsideTheFieldAndAreAllThatALayoutLeaves) {
    expectBorderSensors(world(),
                        {{PhysxDezuzaz::OBJECT_ID_BORDER_BOTTOM, {-80, 800, 1360, 880}},
                         {PhysxDezuzaz::OBJECT_ID_BORDER_TOP, {-80, -80, 1360, 0}},
                         {PhysxDezuzaz::OBJECT_ID_BORDER_LEFT, {-80, -80, 0, 880}},
                         {PhysxDezuzaz::OBJECT_ID_BORDER_RIGHT, {1280, -80, 1360, 880}}},
                        1e-3);

    game().activate(0);
    field().createLevel();
    birdAt(300, 300, 5, 0);
    // The picture is held here by its own shared pointer, because the body's record is gone after
    // the layout is destroyed and the parent must still be readable.
    const auto target = BodyUserData::of(*field().mTarget).image;
    const auto bird = BodyUserData::of(*field().mBird).image;
    // Four borders, one planet, the target and the bird make 7, so more than 6 shows that the
    // layout and the bird are really there before they are destroyed.
    ASSERT_GT(world().GetBodyCount(), 6);
    ASSERT_FALSE(field().graphics().empty());

    field().destroyCurrentLevel();
    EXPECT_EQ(world().GetBodyCount(), 4);
    EXPECT_TRUE(field().graphics().empty());
    EXPECT_TRUE(field().mPlanets.empty());
    EXPECT_FALSE(field().mLevelCreated);
    EXPECT_EQ(target->parent(), nullptr);
    EXPECT_EQ(bird->parent(), nullptr);
    // Nothing is left pointing at destroyed bodies, so the next frames run on.
    EXPECT_EQ(field().mBird, nullptr);
    EXPECT_EQ(field().mTarget, nullptr);
    // Both removal flags are raised with no bird and no target left, so the next frames must cope
    // with null bodies instead of destroying something twice.
    field().mRemoveBird = field().mRemoveTarget = true;
    updateWorld(2);
    EXPECT_EQ(world().GetBodyCount(), 4);
}

TEST_F(DezuzazTest, APlanetPullsABirdInItsAtmosphereTowardsItsCentreWeakerOnTheDiagonal) {
    // Cores of 1.5 m and 1 m, whose pull reaches 4 m from their centres.
    const double diagonal = 1.4142135623730951;
    struct Case {
        const char* what;
        double birdX, birdY; // metres
        bool second;
        double fx, fy;
    };
    const Case cases[] = {
        {"2 m straight below", 20, 12, false, 0, -0.75},
        {"2 m down and right on the diagonal", 20 + diagonal, 10 + diagonal, false, -0.375, -0.375},
        {"on the atmosphere's edge", 20, 14, false, 0, -0.375},
        {"1 mm outside it", 20, 14.001, false, 0, 0},
        {"at the very centre", 20, 10, false, 0, 0},
        // The second planet's centre 3 m below: its pull up adds to the first one's down.
        {"in two atmospheres", 20, 14, true, 0, -0.375 + 1.0 / 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the planets and the bird of the case before; without it the pulls of earlier
        // cases would add up.
        field().destroyCurrentLevel();
        field().addPlanet(600, 300, 45, 75, 0x808080);
        if (c.second)
            field().addPlanet(600, 510, 30, 90, 0x808080);
        // The pull is computed directly, with no step in between, so the bird is still exactly
        // where the case put it. The size is core radius over distance: 1.5 / 2 = 0.75 straight
        // below, and 1.5 / 4 = 0.375 on the edge, which still counts as inside. On the diagonal at
        // the same 2 m each component is 0.375, together about 0.53 instead of 0.75. With two
        // planets the forces are summed, here to about -0.042.
        const b2Vec2 f = PhysxDezuzaz::planetPull(birdAt(c.birdX * 30, c.birdY * 30), field().mPlanets);
        EXPECT_NEAR(f.x, c.fx, 1e-5);
        EXPECT_NEAR(f.y, c.fy, 1e-5);
    }
}

TEST_F(DezuzazTest, ThePullActsInTheNextStepAndNeverOnAFadingBird) {
    field().addPlanet(600, 300, 45, 75, 0x808080);
    // 60 pixels below the centre is 2 m, the first case of the test above, so the expected force
    // is again -0.75.
    b2Body& bird = birdAt(600, 360);
    const double mass = bird.GetMass();
    updateWorld();
    EXPECT_EQ(bird.GetLinearVelocity().y, 0) << "the pull is applied after the step";
    updateWorld();
    // One step of 1/60 s under a constant force changes the speed by force / mass / 60. Two
    // updates give one step's worth, since the first update had no force to integrate.
    EXPECT_NEAR(bird.GetLinearVelocity().y, -0.75 / mass / 60, 1e-4);
    EXPECT_TRUE(bird.IsAwake());

    b2Body& fading = birdAt(600, 360);
    field().mFadeOutCurrentBird = true;
    // Three frames are one more than the pull needed to show on the bird above, so a speed still
    // at zero is not just the delay of one step.
    updateWorld(3);
    EXPECT_EQ(fading.GetLinearVelocity().y, 0);
}

TEST_F(DezuzazTest, ABirdAtABorderFadesOverNineteenFramesAndCountsAsAMissInTheTwentieth) {
    game().activate(0);
    field().createLevel();
    sling().reloadBird();
    // One shot counts as fired since the reload, so that the miss at the end has a next shot to
    // load.
    sling().mShotsFiredAfterReload = 1;
    // Overlapping the left border: the contact begins in the first step.
    b2Body& bird = birdAt(5, 300, -1, 0);
    const auto image = BodyUserData::of(bird).image;
    // This frame only raises the fade flag; the picture starts to fade in the frame after it,
    // which is frame 1 of the loop.
    updateWorld();
    ASSERT_TRUE(field().mFadeOutCurrentBird);
    for (int frame = 1; frame <= 19; ++frame) {
        updateWorld();
        // Alpha falls by 1/20 a frame: 0.95 after frame 1, 0.5 after frame 10, 0.05 after frame
        // 19. The miss must not be counted while the bird can still be seen.
        EXPECT_NEAR(image->alpha(), (20 - frame) / 20.0, 1e-9) << "frame " << frame;
        EXPECT_EQ(field().mNumberOfMissesSinceLevelCreated, 0);
    }
    EXPECT_NEAR(image->alpha(), 0.05, 1e-9);
    // In the twentieth frame the bird is removed instead of being drawn at alpha 0. The miss, the
    // cleared flag and the reload all belong to this one frame.
    updateWorld();
    EXPECT_EQ(field().mNumberOfMissesSinceLevelCreated, 1);
    EXPECT_EQ(field().mBird, nullptr);
    EXPECT_EQ(image->parent(), nullptr);
    EXPECT_FALSE(field().mFadeOutCurrentBird);
    // The next shot of the answer is loaded.
    EXPECT_TRUE(sling().mBirdInSling->visible());
}

TEST_F(DezuzazTest, AHitOnTheLastTaskWinsTheGameOtherwiseTheNextTaskIsShownOverThePausedWorld) {
    for (const bool last : {false, true}) {
        SCOPED_TRACE(last ? "last task" : "not the last");
        game().activate(0);
        field().createLevel();
        marked(last ? 9 : 3, 10);
        // Painting is switched off first, so that a mouse listener found on the board after the
        // hit can only have been added by the hit.
        game().mBoard->disablePainting();
        ASSERT_TRUE(stepping());

        field().targetHit();
        EXPECT_EQ(world().GetBodyCount(), 4);
        EXPECT_EQ(game().mProgressBar->mProgress, last ? 10 : 4);
        // The world pauses in both cases, but the game itself is stopped only by the win: 9 of 10
        // becomes 10 of 10, while 3 becomes 4 and the board waits for the next answer.
        EXPECT_FALSE(stepping());
        EXPECT_EQ(game().mStopped, last);
        EXPECT_EQ(game().mYouWonTimer->running(), last);
        EXPECT_EQ(game().mBoard->hasEventListener(platform::MouseEvent::MOUSE_DOWN), !last);
        game().hideYouWonPanel();
    }
}

TEST_F(DezuzazTest, TheFirstHitStoresTheFirstSuccessAndHidesTheHint) {
    game().activate(0);
    field().createLevel();
    sling().reloadBird();
    ASSERT_FALSE(engine().mFirstDezuzazCompleted);
    // The hint has to be showing before the hit, or its absence afterwards would prove nothing.
    ASSERT_TRUE(game().mImgHint->visible());
    field().targetHit();
    EXPECT_TRUE(engine().mFirstDezuzazCompleted);
    EXPECT_EQ(storedSettings().value("firstDezuzazCompleted", false), true);
    EXPECT_FALSE(game().mImgHint->visible());
}

// Back (or Escape) while an effect still runs: the abandoned game is not called back into.
TEST_F(DezuzazTest, AnExplosionOrPoofOutlivingItsGameMarksNothingStoresNothingAndLoadsNoBird) {
    game().activate(0);
    field().createLevel();
    // With 9 of 10 marked, one more mark would finish the run, so a call-back that got through
    // would show in the progress, the stars and the panel alike.
    marked(9, 10);
    field().addChild(std::make_shared<ExplosionTargetDezuzaz>(field(), 900, 300));
    platform::KeyboardEvent escape(platform::KeyboardEvent::KEY_DOWN, true, true, 0,
                                   platform::Keyboard::BACK);
    game().onKeyPress(escape);
    rt.advance(3000);
    EXPECT_EQ(game().mProgressBar->mProgress, 9);
    EXPECT_EQ(engine().getLevelNumberOfStars(0), 0);
    EXPECT_FALSE(game().mYouWonPanel->visible());

    // A poof of the last game, still running when the next game starts.
    game().activate(0);
    field().createLevel();
    sling().reloadBird();
    sling().mShotsFiredAfterReload = 1;
    // Hidden by hand, so that a reload caused by the old poof would be seen as the bird turning
    // visible again.
    sling().mBirdInSling->setVisible(false);
    field().addChild(std::make_shared<ExplosionPffDezuzaz>(field(), 300, 300));
    game().stopGame();
    game().activate(0);
    // Read after the new game has started, so the comparison covers just the time in which the old
    // poof runs out.
    const int misses = field().mNumberOfMissesSinceLevelCreated;
    rt.advance(1000);
    EXPECT_EQ(field().mNumberOfMissesSinceLevelCreated, misses);
    EXPECT_FALSE(sling().mBirdInSling->visible());
}

} // namespace
