// The Rove Rozo cart AI: the attack of each level, the measurement with cart 1, the spacing of the carts that
// follow, the adaptation and its limit steps, the explosions of hits, and the end of the game.

#include "physics/PhysicsFixture.h"

#include "platform/Random.h"
#include "utils/GameEngine.h"
#include "utils/SoundManager.h"
#include "utils/physics/rove_rozo/AI.h"
#include "utils/physics/rove_rozo/ExplosionBase.h"
#include "utils/physics/rove_rozo/ExplosionCart.h"
#include "utils/physics/rove_rozo/FlyingTarget.h"
#include "utils/physics/rove_rozo/PhysxCart.h"

#include <box2d/b2_revolute_joint.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace physicstest;

namespace {

// Counts the explosion sounds; plays nothing.
class ExplosionCounter : public SoundManager {
  public:
    // Runs on through a whole test, so a test that plays several rounds saves the value first and
    // checks the difference.
    int explosions = 0;

  protected:
    // Tells the explosion apart by the address of the sound object, so other sounds pass through
    // uncounted. Returning null means no channel is started.
    std::shared_ptr<platform::SoundChannel> startSound(platform::Sound& sound) override {
        if (&sound == mExplostion.get())
            ++explosions;
        return nullptr;
    }
};

// Tests put the AI into a chosen state by writing its fields, set a hit flag or move a cart, then
// run either ai().runChecks() for one round of checks without moving the physics, or updateWorld()
// for whole frames. Positions can therefore be checked against the exact places the test chose.
class AITest : public PhysicsTest {
  protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        auto sounds = std::make_unique<ExplosionCounter>();
        // The raw pointer has to be taken before the move, which leaves sounds empty. The app owns
        // the counter from then on.
        mSounds = sounds.get();
        mApp->mSoundManager = std::move(sounds);
    }
    // The script of draws is shared by the whole process. A test may leave draws unused, as the
    // star level does, and they would otherwise be handed to the next test.
    void TearDown() override {
        platform::Random::clearScript();
        PhysicsTest::TearDown();
    }

    AI& ai() { return *field().mAI; }
    // n is the cart's number from 1 to 3 and is not checked; any other value reads outside the
    // array.
    PhysxCart& cart(int n) {
        PhysxCart* carts[] = {field().mCart1.get(), field().mCart2.get(), field().mCart3.get()};
        return *carts[n - 1];
    }
    // Gives the AI's own flag by reference, so a test can set it as well as read it. The same
    // range of n applies.
    bool& running(int n) {
        bool* flags[] = {&ai().mCart1Running, &ai().mCart2Running, &ai().mCart3Running};
        return *flags[n - 1];
    }
    // Speeds are negative because the carts drive left, from x 1385 towards the line at 235; a
    // faster cart has the smaller number. Box2D keeps the speed as a float, hence the float
    // comparisons in the tests.
    double motorSpeed(int n) { return cart(n).mLeftRevoluteJoint->GetMotorSpeed(); }

    // Stars can only be added here, by completing the level again and again. The check at the end
    // catches a level that already had more than asked for. A failed ASSERT leaves only this
    // helper, and the calling test goes on.
    void giveStars(int level, int stars) {
        while (mApp->mGameEngine->getLevelNumberOfStars(level) < stars)
            mApp->mGameEngine->levelCompleted(level);
        ASSERT_EQ(mApp->mGameEngine->getLevelNumberOfStars(level), stars);
    }
    // The game screen's start of a level: the AI's parameters, preparation and first cart.
    void play(unsigned level) {
        game().activate(level);
        ASSERT_TRUE(field().hasEventListener(platform::Event::ENTER_FRAME));
    }
    // Play as it is once the three measurement carts are destroyed, with nothing running.
    void measured(double spacing) {
        // Starting the game sends cart 1 out, so it is parked again before the state after the
        // measurement is written over the fields. With a spacing of 200 the trigger is 1385 - 200
        // = 1185. The frame count of 100 puts the last launch or hit far in the past, so no wait
        // is left over from it.
        play(0);
        ai().parkAllCarts();
        ai().mEvaluationCompleted = true;
        ai().mCartDistance = spacing;
        ai().mCartLaunchTriggerX = ai().mCartStartPosition - spacing;
        ai().mCartsLaunched = 3;
        ai().mCartsDestroyed = 3;
        ai().mFramesLastCartEvent = 100;
    }
    // Places a cart on the field without a launch: its motor speed and defence, the launch count
    // and the frame count stay as they were.
    void setRunning(int n, double x) {
        cart(n).setXPosition(x);
        running(n) = true;
    }

    // Compares positions exactly, which works because tests pass the very numbers they stored as
    // the explosion's place. The cast keeps cart and base explosions apart.
    template <class Effect> int effectsAt(double x, double y) {
        int n = 0;
        for (const auto& child : field().children()) {
            if (std::dynamic_pointer_cast<Effect>(child) && child->x() == x && child->y() == y)
                ++n;
        }
        return n;
    }

    // Not owned: valid only while the app keeps its sound manager.
    ExplosionCounter* mSounds = nullptr;
};

// The first four rows fit a simple pattern: 20 carts plus one for each level and star, a slowest
// speed 0.1 faster for each star, and a top speed 1/8 faster for each level and star. Level 5 with
// 2 stars gives 27 carts, -2 and -5 - 7/8 = -5.875.
TEST_F(AITest, EachLevelAndItsStarsSetTheAttackAndTheFirstCart) {
    struct Case {
        unsigned level;
        int stars;
        int carts;
        double minSpeed, maxSpeed;
        int minDefence, maxDefence;
        double aggression;
    };
    const Case cases[] = {
        {0, 0, 20, -1.8, -5, 0, 5, 40},
        {7, 1, 28, -1.9, -6, 2, 6, 48},
        {5, 2, 27, -2, -5.875, 1, 6, 47},
        {13, 3, 36, -2.1, -7, 4, 7, 55},
        // The star level, whatever its star.
        {14, 1, 36, -3, -7, 4, 8, 55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // Stars come before the start, since the parameters are worked out from them when the
        // level is activated.
        giveStars(static_cast<int>(c.level), c.stars);
        play(c.level);
        EXPECT_EQ(ai().mConfigNumberOfAttackingCarts, c.carts);
        EXPECT_DOUBLE_EQ(ai().mMinimunCartSpeed, c.minSpeed);
        EXPECT_DOUBLE_EQ(ai().mConfigCartMaxSpeed, c.maxSpeed);
        EXPECT_EQ(ai().mMinimunCartDefence, c.minDefence);
        EXPECT_EQ(ai().mConfigCartMaxDefence, c.maxDefence);
        EXPECT_DOUBLE_EQ(ai().mConfigAgressionLevel, c.aggression);

        // Cart 1 alone, from the start at the slowest speed and weakest defence; the others parked.
        EXPECT_NEAR(cart(1).getXPosition(), ai().mCartStartPosition, 0.01);
        EXPECT_FLOAT_EQ(motorSpeed(1), c.minSpeed);
        EXPECT_EQ(cart(1).mCurrentDefenceLevel, c.minDefence);
        // A defence of 0 counts as no defence set, as in the first row.
        EXPECT_EQ(cart(1).mDefenceSet, c.minDefence > 0);
        EXPECT_TRUE(running(1));
        for (int n : {2, 3}) {
            EXPECT_FALSE(running(n));
            EXPECT_EQ(motorSpeed(n), 0);
        }
        // Parked carts stand 400 apart from x 5000 on, far to the right of the start: cart 2 at
        // 5400, cart 3 at 5800.
        EXPECT_NEAR(cart(2).getXPosition(), 5400, 0.01);
        EXPECT_NEAR(cart(3).getXPosition(), 5800, 0.01);
        EXPECT_EQ(ai().mCartsLaunched, 1);
        // Ends this round so that the next row starts its level afresh.
        game().stopGame();
    }
}

// The rows stand on both sides of the steps in the number of flying targets: 30 carts give three
// and 29 give two, 25 give two and 24 give one. Where there are two or three, a draw of 0.5 puts
// the first at 10 and a higher draw puts it at 9.
TEST_F(AITest, TheFlyingTargetSetsOffAtCountsDrawnByTheNumberOfCarts) {
    struct Case {
        unsigned level;
        int stars;
        double draw;
        std::vector<std::size_t> points;
    };
    const Case cases[] = {
        {13, 3, 0.51, {9, 16, 22}}, // 36 carts
        {10, 0, 0.5, {10, 17, 23}}, // 30
        {7, 2, 0.9, {9, 16}},       // 29
        {5, 0, 0.5, {10, 18}},      // 25
        {4, 0, 0.51, {11}},         // 24
        {0, 0, 0.0, {13}},          // 20
        {14, 0, 0.9, {5, 10, 15, 20, 25, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", draw " + std::to_string(c.draw));
        giveStars(static_cast<int>(c.level), c.stars);
        // Sets the level by hand and works out the parameters alone; no game has to run for this.
        game().mCurrentGameLevel = c.level;
        platform::Random::script({c.draw});
        ai().setAIParams();
        // The star level draws nothing.
        EXPECT_EQ(platform::Random::scriptRemaining(), c.level == 14 ? 1u : 0u);
        // Turns the array of flags into a list of indexes. An index is a number of destroyed
        // carts: the flying target sets off when the count reaches a marked entry.
        std::vector<std::size_t> points;
        for (std::size_t i = 0; i < ai().mFlyingTargetLauchPoints.size(); ++i) {
            if (ai().mFlyingTargetLauchPoints[i])
                points.push_back(i);
        }
        // Only this level's: the last level's are gone.
        EXPECT_EQ(points, c.points);
    }
}

TEST_F(AITest, Cart1AloneIsMeasuredThreeTimesThenTheSpacingIsItsAverageDistanceAtLeast150) {
    struct Case {
        double distances[3];
        double spacing;
    };
    // The first row averages (60 + 90 + 120) / 3 = 90, which is raised to 150. The second averages
    // 200 and is kept.
    for (const Case& c : {Case{{60, 90, 120}, 150}, Case{{180, 200, 220}, 200}}) {
        SCOPED_TRACE(c.spacing);
        play(0);
        const double start = ai().mCartStartPosition;
        ASSERT_EQ(start, 1385);
        // 40 % of the way from the start to the line at 235.
        EXPECT_DOUBLE_EQ(ai().mTargetCartX, 925);
        EXPECT_DOUBLE_EQ(ai().mAverageCartX, 925);
        for (int hit = 1; hit <= 3; ++hit) {
            SCOPED_TRACE("hit " + std::to_string(hit));
            // Time for a second cart, were it not measuring.
            updateWorld(30);
            // The spacing is not known until three hits are in, so carts 2 and 3 have to stay
            // parked however long cart 1 drives.
            EXPECT_FALSE(running(2) || running(3));
            EXPECT_NEAR(cart(2).getXPosition(), 5400, 0.01);
            EXPECT_NEAR(cart(3).getXPosition(), 5800, 0.01);
            EXPECT_EQ(ai().mCartsLaunched, hit);

            // The distance is counted from the start to the cart's own x. The explosion is put 3
            // further right, so that an effect drawn at the cart, or a distance taken from the
            // explosion, would show up as a wrong number.
            const double x = start - c.distances[hit - 1];
            cart(1).setXPosition(x);
            field().mCart1ExplosionX = x + 3;
            field().mCart1ExplosionY = 740;
            // Stands in for the collision: the next round of checks handles the flag and clears
            // it.
            ai().mTarget1Hit = true;
            const int sounds = mSounds->explosions;
            ai().runChecks();
            EXPECT_FALSE(ai().mTarget1Hit);
            EXPECT_EQ(effectsAt<ExplosionCart>(x + 3, 740), 1);
            EXPECT_EQ(mSounds->explosions, sounds + 1);
            // Sent again at once, still running, no faster and no stronger.
            EXPECT_NEAR(cart(1).getXPosition(), start, 0.01);
            EXPECT_TRUE(running(1));
            EXPECT_EQ(cart(1).mLeftWheel->GetAngle(), 0);
            EXPECT_FLOAT_EQ(motorSpeed(1), -1.8);
            EXPECT_EQ(ai().mCurrentDefence, 0);
            // Hits during the measurement do not adapt the attack, so the average stays at the
            // wanted x until the third one is in.
            EXPECT_DOUBLE_EQ(ai().mAverageCartX, 925);
            EXPECT_EQ(ai().mCartsLaunched, hit + 1);
            EXPECT_EQ(ai().mCartsDestroyed, hit);
            EXPECT_EQ(ai().mEvaluationCompleted, hit == 3);
        }
        // The trigger is derived from the spacing: 1385 - 150 = 1235 in the first row and 1385 -
        // 200 = 1185 in the second.
        EXPECT_DOUBLE_EQ(ai().mCartDistance, c.spacing);
        EXPECT_DOUBLE_EQ(ai().mCartLaunchTriggerX, start - c.spacing);
        game().stopGame();
    }
}

// The hit sets the count to 0 and the same frame raises it to 1, so frames 1 to 4 end with counts
// 1 to 4 and the launch comes at 5. No running cart is left to pass the trigger here, so the count
// alone brings the next one.
TEST_F(AITest, AHitThatLeavesNoCartRunningBringsCart1InTheFifthFrameCountingTheHitFrame) {
    measured(300);
    setRunning(2, 1000);
    ai().mTarget2Hit = true;
    for (int frame = 1; frame <= 4; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        updateWorld();
        EXPECT_FALSE(running(1) || running(2) || running(3));
        EXPECT_EQ(ai().mFramesLastCartEvent, static_cast<unsigned>(frame));
    }
    updateWorld();
    EXPECT_TRUE(running(1));
    EXPECT_NEAR(cart(1).getXPosition(), 1385, 0.01);
    EXPECT_EQ(ai().mCartsLaunched, 4);
    // This launch leaves the count running.
    EXPECT_EQ(ai().mFramesLastCartEvent, 5u);
}

TEST_F(AITest, TheNextCartStartsOnceTheRearmostRunningCartHasPassedTheTrigger) {
    // The trigger is at 1185, so cart 1 at 1186 is just short of it and at 1184 just past it.
    measured(200);
    // Values away from the level's minimums, to show that a launch uses the current defence and
    // speed.
    ai().mCurrentDefence = 3;
    ai().mCurrentCartSpeed = -2.5;
    setRunning(1, 1186);
    // Launching sets x only: the cart keeps its height and angle.
    cart(2).setYPosition(700);
    cart(2).setAngle(0.2);
    ai().runChecks();
    EXPECT_FALSE(running(2));

    cart(1).setXPosition(1184);
    ai().runChecks();
    EXPECT_TRUE(running(2));
    EXPECT_NEAR(cart(2).getXPosition(), 1385, 0.01);
    EXPECT_NEAR(cart(2).getYPosition(), 700, 0.01);
    EXPECT_NEAR(cart(2).getAngle(), 0.2, 1e-6);
    EXPECT_EQ(cart(2).mCurrentDefenceLevel, 3);
    EXPECT_FLOAT_EQ(motorSpeed(2), -2.5);
    EXPECT_EQ(ai().mCartsLaunched, 4);
    EXPECT_EQ(ai().mFramesLastCartEvent, 0u);

    // Cart 2 is now the rearmost: cart 3 waits for it.
    for (int frame = 1; frame <= 5; ++frame)
        ai().runChecks();
    EXPECT_FALSE(running(3));
    // The rearmost cart is the one with the largest x. Cart 2 has just started at 1385, so cart 1
    // being past the trigger no longer helps.
    EXPECT_NEAR(ai().mHighestCartX, 1385, 0.01);
    cart(2).setXPosition(1100);
    ai().runChecks();
    EXPECT_TRUE(running(3));
    // The value was found before cart 3 was sent out in the same check: cart 1 at 1184 was then
    // behind cart 2 at 1100.
    EXPECT_NEAR(ai().mHighestCartX, 1184, 0.01);

    // All three out: nothing more, however far they get.
    cart(3).setXPosition(1000);
    // Rules out the frame count as the reason why nothing starts.
    ai().mFramesLastCartEvent = 100;
    ai().runChecks();
    EXPECT_EQ(ai().mCartsLaunched, 5);

    // The first free cart goes next, unless the level's carts are all out.
    ai().parkCart1();
    // With cart 1 free again, only the level's total holds it back. Once the number launched is
    // put back to 5, the same check sends it out.
    ai().mCartsLaunched = ai().mConfigNumberOfAttackingCarts;
    ai().runChecks();
    EXPECT_FALSE(running(1));
    ai().mCartsLaunched = 5;
    ai().runChecks();
    EXPECT_TRUE(running(1));
}

// Starts two short of the level's 20 carts, so the win depends on both flags being handled in one
// round of checks.
TEST_F(AITest, TwoHitsInOneFrameBothCountAndTheLastCartWinsInThatFrame) {
    measured(300);
    ai().mConfigNumberOfAttackingCarts = 20;
    ai().mCartsDestroyed = 18;
    setRunning(2, 700);
    setRunning(3, 800);
    field().mCart2ExplosionX = 690;
    field().mCart2ExplosionY = 741;
    field().mCart3ExplosionX = 790;
    field().mCart3ExplosionY = 742;
    ai().mTarget2Hit = ai().mTarget3Hit = true;
    // One draw for each of the two adaptations. Both carts were hit left of 925, so the average
    // stays below it and the spacing grows from 300 to 310 to 320.
    platform::Random::script({0.0, 0.0});
    ai().runChecks();

    EXPECT_EQ(ai().mCartsDestroyed, 20);
    EXPECT_EQ(effectsAt<ExplosionCart>(690, 741), 1);
    EXPECT_EQ(effectsAt<ExplosionCart>(790, 742), 1);
    EXPECT_EQ(mSounds->explosions, 2);
    // Each adapted the attack: both closer than the wanted 925, so twice easier and further apart.
    EXPECT_DOUBLE_EQ(ai().mCartDistance, 320);
    EXPECT_TRUE(field().mGameOverWon);
    EXPECT_FALSE(field().mGameOverLost);
    // Winning parks all three carts, including those just hit.
    EXPECT_NEAR(cart(1).getXPosition(), 5000, 0.01);
    EXPECT_NEAR(cart(2).getXPosition(), 5400, 0.01);
    EXPECT_NEAR(cart(3).getXPosition(), 5800, 0.01);
    EXPECT_FALSE(field().mFlyingTarget->mLaunched);
}

TEST_F(AITest, HitsExplodeWhereTheTargetWasAndTheFlyingTargetSetsOffAtItsCount) {
    measured(300);
    // Starting the level drew a launch point of its own. Clearing them all leaves 11 as the only
    // count that can set the target off, and this hit takes the count from 10 to 11.
    ai().mFlyingTargetLauchPoints.fill(false);
    ai().mFlyingTargetLauchPoints[11] = true;
    ai().mCartsDestroyed = 10;
    setRunning(3, 900);
    // Any value above 0 will do: without the reset by the hit the count would end at 8.
    ai().mFramesLastCartEvent = 7;
    field().mCart3ExplosionX = 901;
    field().mCart3ExplosionY = 735;
    ai().mTarget3Hit = true;
    ai().runChecks();
    EXPECT_EQ(effectsAt<ExplosionCart>(901, 735), 1);
    EXPECT_FALSE(running(3));
    EXPECT_NEAR(cart(3).getXPosition(), 5800, 0.01);
    EXPECT_EQ(cart(3).mLeftWheel->GetAngle(), 0);
    // Zeroed by the hit, then this frame's count.
    EXPECT_EQ(ai().mFramesLastCartEvent, 1u);
    EXPECT_TRUE(field().mFlyingTarget->mLaunched);

    // The flying target hit (or fallen onto the floor): parked where it explodes, nothing counted.
    field().mFlyingTargetExplosionX = 500;
    field().mFlyingTargetExplosionY = 300;
    ai().mFlyingTargetHit = true;
    ai().runChecks();
    EXPECT_FALSE(ai().mFlyingTargetHit);
    EXPECT_FALSE(field().mFlyingTarget->mLaunched);
    EXPECT_EQ(effectsAt<ExplosionCart>(500, 300), 1);
    EXPECT_EQ(mSounds->explosions, 2);
    // A flying target is not one of the level's carts, so hitting it brings the win no closer.
    EXPECT_EQ(ai().mCartsDestroyed, 11);
    EXPECT_FALSE(field().mGameOverWon || field().mGameOverLost);
}

// The line itself is still safe for the player: x 235 plays on and 234.9 loses. The check looks at
// a cart's place and not at its running flag.
TEST_F(AITest, ACartLeftOfX235LosesWithTheBaseExploding) {
    struct Case {
        int cart;
        bool running;
        double x;
        bool lost;
    };
    const Case cases[] = {
        {1, true, 234.9, true},
        {1, true, 235, false},
        // A parked cart too: one that tipped back over the field.
        {3, false, 234.9, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("cart " + std::to_string(c.cart) + " at " + std::to_string(c.x));
        play(0);
        // Effects and sounds of earlier rows may still be counted, so each row is measured against
        // what was there before it.
        const int bases = effectsAt<ExplosionBase>(210, 690);
        const int sounds = mSounds->explosions;
        cart(c.cart).setXPosition(c.x);
        running(c.cart) = c.running;
        ai().runChecks();
        EXPECT_EQ(field().mGameOverLost, c.lost);
        EXPECT_FALSE(field().mGameOverWon);
        EXPECT_EQ(effectsAt<ExplosionBase>(210, 690), bases + (c.lost ? 1 : 0));
        EXPECT_EQ(mSounds->explosions, sounds + (c.lost ? 1 : 0));
        // A loss sends the cart back to its parking place, 5800 for cart 3. Otherwise it stays
        // where it was put, since no physics step runs here.
        EXPECT_NEAR(cart(c.cart).getXPosition(), c.lost ? 5000 + 400 * (c.cart - 1) : c.x, 0.01);
        game().stopGame();
    }
}

TEST_F(AITest, TheFlyingTargetAtTheBaseLosesWithTheExplosionWhereItIs) {
    play(0);
    field().mFlyingTarget->launch();
    // Chosen away from (210, 690), where the base explodes for a cart, so the two ways of losing
    // can be told apart.
    field().mFlyingTargetExplosionX = 180;
    field().mFlyingTargetExplosionY = 640;
    ai().mFlyingTargetHitTheBase = true;
    ai().runChecks();
    EXPECT_TRUE(field().mGameOverLost);
    EXPECT_EQ(effectsAt<ExplosionBase>(180, 640), 1);
    EXPECT_EQ(effectsAt<ExplosionBase>(210, 690), 0);
    EXPECT_EQ(mSounds->explosions, 1);
    EXPECT_FALSE(field().mFlyingTarget->mLaunched);
    EXPECT_FALSE(running(1));
    EXPECT_NEAR(cart(1).getXPosition(), 5000, 0.01);
}

// Each step returns whether it changed anything, which lets the adaptation try the other kind of
// step when one is refused. Slowing down adds 0.8 and speeding up takes off 0.5.
TEST_F(AITest, LimitStepsChangeTheNextCartsUntilTheirLimit) {
    struct Case {
        const char* name;
        bool (AI::*step)();
        double before, after;
        bool result;
    };
    // Speeds between -2 and -7, defence between 1 and 5.
    const Case cases[] = {
        // Against the minimum less 0.4: it can end 0.4 below the minimum.
        {"decreaseSpeed", &AI::decreaseSpeed, -2.5, -1.7, true},
        {"decreaseSpeed", &AI::decreaseSpeed, -2.3, -2.3, false},
        {"increaseSpeed", &AI::increaseSpeed, -6.8, -7.3, true},
        {"increaseSpeed", &AI::increaseSpeed, -7, -7, false},
        {"decreaseDefence", &AI::decreaseDefence, 2, 1, true},
        {"decreaseDefence", &AI::decreaseDefence, 1, 1, false},
        {"increaseDefence", &AI::increaseDefence, 4, 5, true},
        {"increaseDefence", &AI::increaseDefence, 5, 5, false},
    };
    ai().mMinimunCartSpeed = -2;
    ai().mConfigCartMaxSpeed = -7;
    ai().mMinimunCartDefence = 1;
    ai().mConfigCartMaxDefence = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " from " + std::to_string(c.before));
        const bool speed = std::string(c.name).ends_with("Speed");
        // The value not under test gets a fixed 3 or -3, so the last check can show that the step
        // left it alone.
        ai().mCurrentCartSpeed = speed ? c.before : -3;
        ai().mCurrentDefence = speed ? 3 : static_cast<int>(c.before);
        EXPECT_EQ((ai().*c.step)(), c.result);
        EXPECT_NEAR(speed ? ai().mCurrentCartSpeed : ai().mCurrentDefence, c.after, 1e-9);
        // The other value stays.
        EXPECT_EQ(speed ? ai().mCurrentDefence : ai().mCurrentCartSpeed, speed ? 3 : -3);
    }
}

// A draw below 0.5 tries the speed first, otherwise the defence, and a refused step falls back to
// the other. In "slowest already" -2.2 cannot get slower, so the defence drops from 2 to 1. The
// spacing moves by 10, but not beyond 805 or 145.
TEST_F(AITest, AdaptationEasesWhenCartsGetTooCloseAndHardensOtherwise) {
    struct Case {
        const char* name;
        double average, x, coin;
        int defence;
        double speed, spacing;
        int defenceAfter;
        double speedAfter, spacingAfter;
    };
    // Wanted x 925; defence between 0 and 5, speed between -2 and -7.
    const Case cases[] = {
        {"easier, defence first", 925, 700, 0.5, 2, -3, 795, 1, -3, 805},
        {"easier at 805 stays apart", 925, 700, 0.5, 2, -3, 805, 1, -3, 805},
        {"easier, no defence left", 925, 700, 0.9, 0, -3, 400, 0, -2.2, 410},
        {"easier, speed first", 925, 700, 0.4, 2, -3, 400, 2, -2.2, 410},
        {"easier, slowest already", 925, 700, 0.0, 2, -2.2, 400, 1, -2.2, 410},
        // At the wanted x counts as far enough.
        {"harder at the wanted x", 925, 925, 0.5, 2, -3, 400, 3, -3, 390},
        {"harder, strongest already", 925, 1200, 0.5, 5, -3, 155, 5, -3.5, 145},
        {"harder at 145 stays", 925, 1200, 0.5, 2, -3, 145, 3, -3, 145},
        {"harder, speed first", 925, 1200, 0.0, 2, -3, 400, 2, -3.5, 390},
        {"harder, fastest already", 925, 1200, 0.3, 2, -7, 400, 3, -7, 390},
    };
    ai().mTargetCartX = 925;
    ai().mMinimunCartSpeed = -2;
    ai().mConfigCartMaxSpeed = -7;
    ai().mMinimunCartDefence = 0;
    ai().mConfigCartMaxDefence = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ai().mAverageCartX = c.average;
        ai().mCurrentDefence = c.defence;
        ai().mCurrentCartSpeed = c.speed;
        ai().mCartDistance = c.spacing;
        // A mark that shows whether the trigger was written: it stays 0 when the spacing does not
        // change.
        ai().mCartLaunchTriggerX = 0;
        platform::Random::script({c.coin});
        ai().updateParams(c.x);
        EXPECT_EQ(platform::Random::scriptRemaining(), 0u);
        // Each hit weighs as much as all before it: 925 and 700 give 812.5, left of 925, so the
        // attack eases.
        EXPECT_DOUBLE_EQ(ai().mAverageCartX, (c.average + c.x) / 2);
        EXPECT_EQ(ai().mCurrentDefence, c.defenceAfter);
        EXPECT_NEAR(ai().mCurrentCartSpeed, c.speedAfter, 1e-9);
        EXPECT_DOUBLE_EQ(ai().mCartDistance, c.spacingAfter);
        // The trigger follows a changed spacing only.
        EXPECT_DOUBLE_EQ(ai().mCartLaunchTriggerX,
                         c.spacingAfter == c.spacing ? 0 : ai().mCartStartPosition - c.spacingAfter);
    }
}

} // namespace
