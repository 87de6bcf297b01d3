// The bars field: its borders and open top, the sling's contacts there, a level's end by a hit or by the
// game's stop, the taught shot of the very first layout, and what a stopped game no longer hears from its
// explosion.

#include "physics/TrickShotFixture.h"

#include "platform/Bitmap.h"
#include "platform/KeyboardEvent.h"
#include "platform/MouseEvent.h"
#include "platform/Timer.h"
#include "utils/BitmapSprite.h"
#include "utils/Board.h"
#include "utils/physics/UI/YouWon.h"
#include "utils/physics/trick_shot/ExplosionTargetTrickShot.h"

#include <box2d/b2_world.h>

#include <gtest/gtest.h>

using namespace physicstest;

namespace {

// Drives the field through real mouse events and then looks straight at the Box2D bodies behind
// it. Bodies are placed in metres and pictures in pixels, 30 px to the metre, which is why the
// tests multiply every body position by 30.
class TrickShotWorldTest : public TrickShotTest {
  protected:
    BitmapSprite& bird() { return *sling().mBirdInSling; }
    // A game under way: its first layout and a right answer's three shots.
    void playing(bool firstSuccess) {
        // Set before activation, layout and reload, so that all three run with the flag the test
        // asked for. With false the hint is shown and the taught first layout is in play.
        engine().mFirstTrickShotCompleted = firstSuccess;
        game().activate(0);
        field().createLevel();
        sling().reloadBird();
        // The answer board leaves the field to the finger, as after a right answer.
        game().mBoard->setVisible(false);
    }
    // Takes the bird at its centre, pulls it to the finger and lets go there.
    void shoot(double x, double y) {
        // The press is aimed at wherever the bird hangs now, so the helper works after any reload.
        // The release repeats the last point of the pull, and the sling sees no further movement
        // as it lets go.
        down(bird().x(), bird().y());
        move(x, y);
        up(x, y);
    }
    // A finger on bar 1, 50 px from its centre along it, turned about the centre until the bar stands at
    // so many degrees, and lifted.
    void dragFirstBarTo(double degrees) {
        // Only slot 0 is turned, so a level must have been created first: without one mBarBody[0]
        // is null.
        const b2Body& bar = *field().mBarBody[0];
        const double cx = bar.GetPosition().x * 30, cy = bar.GetPosition().y * 30;
        const double from = bar.GetAngle();
        // Box2D keeps angles in radians and 57.2957... is 180 / pi, so 52 degrees becomes about
        // 0.908.
        const double to = degrees / 57.29577951308232;
        down(cx + 50 * std::cos(from), cy + 50 * std::sin(from));
        // Through a few points, so that each step turns less than half a turn.
        for (int i = 1; i <= 8; ++i) {
            // The angle is spread evenly over eight moves. Even a change of 360 degrees gives only
            // 45 a step, so the direction of the turn stays unambiguous.
            const double a = from + (to - from) * i / 8;
            move(cx + 50 * std::cos(a), cy + 50 * std::sin(a));
        }
        up(cx + 50 * std::cos(to), cy + 50 * std::sin(to));
    }
};

TEST_F(TrickShotWorldTest, ThreeBorderSensorsStandOutsideTheScreenAndAreAllThatALayoutLeaves) {
    // Each rectangle is left, top, right, bottom in pixels. The bottom sensor begins at y 800, and
    // the side ones lie just outside x 0 and x 1280 and reach up to y -10000. No sensor lies
    // across the top, so a bird may leave there and return.
    expectBorderSensors(world(),
                        {{PhysxTrickShot::OBJECT_ID_BORDER_BOTTOM, {-20, 800, 1300, 820}},
                         {PhysxTrickShot::OBJECT_ID_BORDER_LEFT, {-20, -10000, 0, 840}},
                         {PhysxTrickShot::OBJECT_ID_BORDER_RIGHT, {1280, -10000, 1300, 840}}},
                        1e-2);
    EXPECT_NEAR(world().GetGravity().y, 9.81, 1e-6);
    EXPECT_NEAR(field().mTimeStep, 1.0 / 90, 1e-15);
    EXPECT_DOUBLE_EQ(field().mSlingTopBorderY, 490);

    // Everything a layout can own is brought to life before it is destroyed: a target, a flying
    // bird and a bar held by the finger.
    playing(false);
    birdAt(300, 300, 5, 0);
    // Both pictures are fetched while their bodies exist, because mTarget and mBird are null
    // afterwards and no longer lead to them.
    const auto target = BodyUserData::of(*field().mTarget).image;
    const auto birdImage = BodyUserData::of(*field().mBird).image;
    down(field().mBar[0]->x(), field().mBar[0]->y());
    ASSERT_NE(field().mSelectedBody, nullptr);
    field().destroyCurrentLevel();
    EXPECT_EQ(world().GetBodyCount(), 3);
    EXPECT_FALSE(field().mLevelCreated);
    EXPECT_TRUE(field().mLevelBoxes.empty());
    EXPECT_EQ(field().mNumActiveBars, 0);
    EXPECT_FALSE(field().mBarActive[0]);
    EXPECT_EQ(field().mBarBody[0], nullptr);
    EXPECT_EQ(field().mSelectedBody, nullptr) << "the drag is given up";
    EXPECT_FALSE(field().mBar[0]->hasEventListener(platform::MouseEvent::MOUSE_DOWN));
    EXPECT_EQ(field().mBar[0]->parent(), nullptr);
    EXPECT_EQ(field().mBarBack[0]->parent(), nullptr);
    EXPECT_EQ(target->parent(), nullptr);
    EXPECT_EQ(birdImage->parent(), nullptr);
    EXPECT_EQ(field().mBird, nullptr);
    EXPECT_EQ(field().mTarget, nullptr);
    // Removal requests that outlive their bodies must do no harm: the next steps meet null
    // pointers for bird and target and still leave just the three borders.
    field().mRemoveBird = field().mRemoveTarget = true;
    updateWorld(2);
    EXPECT_EQ(world().GetBodyCount(), 3);
    up(0, 0);
}

TEST_F(TrickShotWorldTest, ABirdShotAboveTheScreenFallsBack) {
    // Y grows downwards, so -15 m/s is upwards. The rise is about 15 * 15 / (2 * 9.81) = 11.5 m,
    // or 344 px, which takes the bird from y 100 to about -244 and well past the -200 checked
    // below.
    b2Body& bird = birdAt(200, 100, 0, -15);
    double highest = 100;
    // Ends at the top of the flight, where the vertical speed stops being negative. The 600 frames
    // only keep a failing run from looping for ever.
    for (int frame = 0; frame < 600 && bird.GetLinearVelocity().y < 0; ++frame) {
        updateWorld();
        highest = std::min(highest, bird.GetPosition().y * 30.0);
    }
    EXPECT_LT(highest, -200) << "it left the screen upwards";
    updateWorld(600);
    EXPECT_GT(bird.GetPosition().y * 30, 100) << "and came back down";
    // A fade is accepted only once the bird is down at the bottom border, y 800 or more. Fading
    // higher up would mean that leaving through the top had counted as a miss.
    EXPECT_FALSE(field().mFadeOutCurrentBird && bird.GetPosition().y * 30 < 800);
}

TEST_F(TrickShotWorldTest, ABirdAtABorderFadesOverNineteenFramesAndCountsAsAMissInTheTwentieth) {
    playing(true);
    // With one shot counted as fired there are birds left in this answer, so the miss loads the
    // next one. At three the miss would end the answer instead.
    sling().mShotsFiredAfterReload = 1;
    // Placed inside the bottom sensor, which spans y 800 to 820, so the very first step reports
    // the contact.
    const auto image = BodyUserData::of(birdAt(640, 815, 0, 1)).image;
    updateWorld();
    ASSERT_TRUE(field().mFadeOutCurrentBird);
    for (int frame = 1; frame <= 19; ++frame) {
        updateWorld();
        // The step that found the contact does not fade yet. Frame 1 after it gives 19 / 20 = 0.95
        // and frame 19 gives 0.05; the removal and the miss come one frame later.
        EXPECT_NEAR(image->alpha(), (20 - frame) / 20.0, 1e-9) << "frame " << frame;
    }
    EXPECT_EQ(field().mNumberOfMissesSinceLevelCreated, 0);
    updateWorld();
    EXPECT_EQ(field().mNumberOfMissesSinceLevelCreated, 1);
    EXPECT_EQ(field().mBird, nullptr);
    EXPECT_EQ(image->parent(), nullptr);
    EXPECT_TRUE(bird().visible()) << "the next shot is loaded";
}

TEST_F(TrickShotWorldTest, ABirdBouncesOffBarsAndBlockersWithAPongAtEveryContact) {
    playing(true);
    // The blocker and one bar off to the left, nothing above the bird: a random layout may put a bar or
    // the target's cup over the blocker, and a bird bouncing between the two pongs twice each turn.
    field().destroyCurrentLevel();
    field().addCenterBottomBlocker(400);
    field().addBar(100, 600, 30, 0);
    // Straight down onto the blocker (y 470), which throws it back up with all its speed.
    b2Body& bird = birdAt(640, 430, 0, 3);
    int turns = 0;
    double vy = bird.GetLinearVelocity().y;
    for (int frame = 0; frame < 400; ++frame) {
        updateWorld();
        // Only the change from falling to rising counts as a turn. The change at the top of each
        // flight is gravity's work and makes no sound, so turns and pongs can be compared one to
        // one.
        if (vy > 0 && bird.GetLinearVelocity().y < 0)
            ++turns;
        vy = bird.GetLinearVelocity().y;
    }
    const auto pongs = std::count(mSounds->played.begin(), mSounds->played.end(), "pong");
    EXPECT_GE(turns, 2);
    EXPECT_EQ(pongs, turns) << "one pong at each bounce";
    EXPECT_NE(field().mBird, nullptr) << "it bounces on";
    EXPECT_LT(bird.GetPosition().y * 30, 470);

    // A bar: the same sound, whichever fixture the library puts first.
    mSounds->played.clear();
    b2Fixture* birdFixture = bird.GetFixtureList();
    b2Fixture* barFixture = field().mBarBody[0]->GetFixtureList();
    // Box2D does not promise which body of a pair is fixture A, so the same pair is handed to the
    // listener in both orders, without stepping the world.
    GivenContact birdFirst(birdFixture, barFixture), barFirst(barFixture, birdFixture);
    sling().BeginContact(&birdFirst);
    sling().BeginContact(&barFirst);
    EXPECT_EQ(mSounds->played, (std::vector<std::string>{"pong", "pong"}));
    EXPECT_FALSE(field().mRemoveBird);
}

TEST_F(TrickShotWorldTest, TheTargetContactSetsBothRemovalsAndExplodesAtTheTargetsPicture) {
    playing(true);
    b2Body& bird = birdAt(300, 300);
    const auto targetImage = BodyUserData::of(*field().mTarget).image;
    GivenContact contact(field().mTarget->GetFixtureList(), bird.GetFixtureList());
    sling().BeginContact(&contact);
    // The contact only raises flags. Box2D calls BeginContact while the world is locked in a step,
    // when no body may be destroyed, so the bodies go in the updateWorld below.
    EXPECT_TRUE(field().mRemoveBird);
    EXPECT_TRUE(field().mRemoveTarget);
    EXPECT_TRUE(mSounds->playedOnce("explosion"));
    const auto explosion = testsupport::childOf<ExplosionTargetTrickShot>(field());
    ASSERT_NE(explosion, nullptr);
    EXPECT_DOUBLE_EQ(explosion->x(), targetImage->x());
    EXPECT_DOUBLE_EQ(explosion->y(), targetImage->y());
    updateWorld();
    EXPECT_EQ(field().mBird, nullptr);
    EXPECT_EQ(field().mTarget, nullptr);
    EXPECT_EQ(targetImage->parent(), nullptr);
    EXPECT_EQ(world().GetBodyCount(), 3 + 4 + field().mNumActiveBars)
        << "borders, cup, blocker and bars stay";
}

TEST_F(TrickShotWorldTest, TheTaughtShotHitsTheTargetAndTheHitIsMarkedWhenTheExplosionEnds) {
    playing(false);
    // The finger stops 3 degrees short and the snap carries the bar on to 55, the angle from which
    // the shot below reaches the target.
    dragFirstBarTo(52);
    EXPECT_NEAR(field().mBarBody[0]->GetAngle() * 57.29577951308232, 55, 1e-4) << "snapped";
    EXPECT_TRUE(field().mHintAngleSet);
    shoot(739, 687);
    const int marked = game().mProgressBar->mProgress;
    // Runs whole frames until the contact raises mRemoveTarget; the limit turns a missed shot into
    // a failed assertion.
    for (int frame = 0; frame < 600 && !field().mRemoveTarget; ++frame)
        rt.frame();
    ASSERT_TRUE(field().mRemoveTarget) << "the target was hit";
    EXPECT_EQ(game().mProgressBar->mProgress, marked) << "not before the explosion ends";
    EXPECT_FALSE(engine().mFirstTrickShotCompleted);
    // Moves the clock on by 476, enough for the explosion to finish. The progress mark, the stored
    // setting and the removal of the level all wait for that end.
    rt.advance(17 * 28);
    EXPECT_EQ(game().mProgressBar->mProgress, marked + 1);
    EXPECT_TRUE(engine().mFirstTrickShotCompleted);
    EXPECT_EQ(storedSettings().value("firstTrickShotCompleted", false), true);
    EXPECT_FALSE(game().mImgHint->visible());
    EXPECT_FALSE(field().mLevelCreated);
    EXPECT_FALSE(stepping());
}

TEST_F(TrickShotWorldTest, AHitOnTheLastTaskWinsTheGameOtherwiseTheNextTaskIsShownOverThePausedWorld) {
    for (const bool last : {false, true}) {
        SCOPED_TRACE(last ? "last task" : "not the last");
        playing(true);
        // One more mark makes 10 of 10 in the last case and 4 of 10 in the other, so the same hit
        // either wins or leads to the next task.
        marked(last ? 9 : 3, 10);
        // Painting is turned off beforehand, so a MOUSE_DOWN listener found after the hit shows
        // that the board was opened again for the next task.
        game().mBoard->disablePainting();
        ASSERT_TRUE(stepping());
        // Called directly, which leaves out flight and explosion and tests only what a completed
        // hit does.
        field().targetHit();
        EXPECT_EQ(world().GetBodyCount(), 3);
        EXPECT_EQ(game().mProgressBar->mProgress, last ? 10 : 4);
        EXPECT_FALSE(stepping());
        EXPECT_EQ(game().mStopped, last);
        EXPECT_EQ(game().mYouWonTimer->running(), last);
        EXPECT_EQ(game().mBoard->hasEventListener(platform::MouseEvent::MOUSE_DOWN), !last);
        // Both passes share one game, so the panel is put away before the next pass starts it
        // again.
        game().hideYouWonPanel();
    }
}

// Back (or Escape) while the target explodes: the abandoned run is not called back into.
TEST_F(TrickShotWorldTest, AnExplosionOutlivingItsGameMarksNothingAndStoresNothing) {
    playing(false);
    // Nine of ten, so that one late mark would win the game and show up at once in progress,
    // stars, settings and panel.
    marked(9, 10);
    field().addChild(std::make_shared<ExplosionTargetTrickShot>(field(), 800, 300));
    platform::KeyboardEvent escape(platform::KeyboardEvent::KEY_DOWN, true, true, 0,
                                   platform::Keyboard::BACK);
    game().onKeyPress(escape);
    // Far longer than the 476 that is enough for an explosion in the taught shot test, so its end
    // certainly falls within this wait.
    rt.advance(3000);
    EXPECT_EQ(game().mProgressBar->mProgress, 9);
    EXPECT_EQ(engine().getLevelNumberOfStars(0), 0);
    EXPECT_FALSE(engine().mFirstTrickShotCompleted);
    EXPECT_EQ(storedSettings().value("firstTrickShotCompleted", false), false);
    EXPECT_FALSE(game().mYouWonPanel->visible());
}

TEST_F(TrickShotWorldTest, BeforeTheFirstHitALoadPutsTheHintBesideTheBarOrAboveTheBirdAndAGrabMovesIt) {
    playing(false);
    EXPECT_FALSE(field().mHintAngleSet);
    EXPECT_TRUE(game().mImgHint->visible());
    EXPECT_DOUBLE_EQ(game().mImgHint->x(), 180);
    EXPECT_DOUBLE_EQ(game().mImgHint->y(), 370);
    // Set by hand in place of turning the bar. The reload then chooses the second hint place, 25
    // px right of the loaded bird and 190 px above it.
    field().mHintAngleSet = true;
    sling().reloadBird();
    EXPECT_NEAR(game().mImgHint->x(), 672.046 + 25, 1e-3);
    EXPECT_NEAR(game().mImgHint->y(), 663.939 - 190, 1e-3);
    // The grab alone moves the hint; the release at the same spot then ends the press without a
    // pull.
    down(bird().x(), bird().y());
    EXPECT_DOUBLE_EQ(game().mImgHint->x(), 840);
    EXPECT_DOUBLE_EQ(game().mImgHint->y(), 100);
    up(bird().x(), bird().y());
}

TEST_F(TrickShotWorldTest, TheBarsTakeTouchesFromAReloadUntilTheAnswersShotsAreUsedUp) {
    playing(false);
    EXPECT_TRUE(field().mBar[0]->hasEventListener(platform::MouseEvent::MOUSE_DOWN));
    EXPECT_FALSE(field().mBar[1]->hasEventListener(platform::MouseEvent::MOUSE_DOWN)) << "slot not in use";
    // A drag under way when the third bird is lost.
    down(field().mBar[0]->x() + 40, field().mBar[0]->y() - 40);
    ASSERT_NE(field().mSelectedBody, nullptr);
    // The answer's third shot is already out, so this miss uses up the answer and closes the bars.
    sling().mShotsFiredAfterReload = 3;
    sling().onBirdMissTheTarget();
    EXPECT_FALSE(field().mBar[0]->hasEventListener(platform::MouseEvent::MOUSE_DOWN));
    EXPECT_EQ(field().mSelectedBody, nullptr) << "given up on the first layouts";
    EXPECT_FALSE(game().mImgHint->visible());
    const double angle = field().mBarBody[0]->GetAngle();
    // From up right of the centre to down left of it: a drag still alive would turn the bar a long
    // way. The angle is therefore compared exactly.
    move(field().mBar[0]->x() - 40, field().mBar[0]->y() + 10);
    up(field().mBar[0]->x() - 40, field().mBar[0]->y() + 10);
    EXPECT_EQ(field().mBarBody[0]->GetAngle(), angle);
    down(field().mBar[0]->x() + 40, field().mBar[0]->y() - 40);
    EXPECT_EQ(field().mSelectedBody, nullptr) << "inert";
    up(field().mBar[0]->x() + 40, field().mBar[0]->y() - 40);
    sling().reloadBird();
    EXPECT_TRUE(field().mBar[0]->hasEventListener(platform::MouseEvent::MOUSE_DOWN));
}

} // namespace
