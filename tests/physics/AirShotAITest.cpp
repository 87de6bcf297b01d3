// The Dir Aziv AI: the wanted ratio by level, the start speed and spin, and how a launch or a hit makes the
// game easier or harder.

#include "physics/AirShotFixture.h"

#include "platform/Trace.h"

#include <gtest/gtest.h>

using namespace airshottest;

namespace {

// Drives the AI through its launch and hit calls with scripted draws, and keeps the trace lines it
// writes so that the chosen direction can be checked too.
class AirShotAITest : public AirShotTest {
  protected:
    void SetUp() override {
        AirShotTest::SetUp();
        platform::setTraceCapture([this](const std::string& line) { mTrace.push_back(line); });
    }
    void TearDown() override {
        // The capture holds a pointer to this fixture, so it has to go before the fixture does.
        platform::setTraceCapture(nullptr);
        AirShotTest::TearDown();
    }
    // The order matters: the ratio is looked up from the level, and the preparation then works out
    // the start speed and spin from the ratio and zeroes the counts.
    void prepareLevel(unsigned level) {
        game().mCurrentGameLevel = level;
        ai().setAIParams();
        ai().prepare();
    }
    std::vector<std::string> mTrace;
};

TEST_F(AirShotAITest, TheWantedRatioFallsWithTheLevelAndSetsTheStart) {
    const double wanted[] = {0.67, 0.64, 0.61, 0.58, 0.55, 0.52, 0.49, 0.46,
                             0.43, 0.40, 0.37, 0.34, 0.31, 0.28, 0.25};
    for (unsigned level = 0; level < 15; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        prepareLevel(level);
        EXPECT_EQ(ai().mTargetLaunchToHitRatio, wanted[level]);
        // Level 0 gives 1 + 13 * (0.8 - 0.67) = 2.69 for the speed and 0.5 + 4.5 * 0.13 = 1.085
        // for the spin.
        EXPECT_DOUBLE_EQ(ai().mCurrentSpeed, 1 + 13 * (0.8 - wanted[level]));
        EXPECT_DOUBLE_EQ(ai().mCurrentRotationSpeed, 0.5 + 4.5 * (0.8 - wanted[level]));
        EXPECT_EQ(ai().mNumLaunches, 0);
        EXPECT_EQ(ai().mNumHits, 0);
    }
    prepareLevel(0);
    EXPECT_NEAR(ai().mCurrentSpeed, 2.69, 1e-9);
    EXPECT_NEAR(ai().mCurrentRotationSpeed, 1.085, 1e-9);
    prepareLevel(14);
    EXPECT_NEAR(ai().mCurrentSpeed, 8.15, 1e-9);
    EXPECT_NEAR(ai().mCurrentRotationSpeed, 2.975, 1e-9);
    // A level the table does not have keeps the ratio.
    game().mCurrentGameLevel = 15;
    ai().setAIParams();
    EXPECT_EQ(ai().mTargetLaunchToHitRatio, 0.25);
}

// The draw picks what changes: below 0.33 the speed, from there the spin, and from 0.66 both. The
// rows at 0.32, 0.33 and 0.66 pin these edges.
TEST_F(AirShotAITest, AMissedFirstLaunchEasesAndAHitOnItHardensTheSpeedTheSpinOrBothByTheDraw) {
    struct Case {
        const char* name;
        bool hit;
        double draw;
        double speed, spin;
        const char* line;
    };
    const double s = 2.69, w = 1.085;
    const Case cases[] = {
        {"miss, speed", false, 0.2, s * 0.9, w, "Make game easier 0<0.67"},
        {"miss, spin", false, 0.5, s, w * 0.9, "Make game easier 0<0.67"},
        {"miss, both", false, 0.7, s * 0.9, w * 0.9, "Make game easier 0<0.67"},
        {"hit, speed", true, 0.32, s * 1.1, w, "Make game harder1>0.67"},
        {"hit, spin", true, 0.33, s, w * 1.1, "Make game harder1>0.67"},
        {"hit, both", true, 0.66, s * 1.1, w * 1.1, "Make game harder1>0.67"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prepareLevel(0);
        const double speed = ai().mCurrentSpeed, spin = ai().mCurrentRotationSpeed;
        mTrace.clear();
        // The launch measures 0 hits of 1 and eases; the hit then measures its own ratio.
        platform::Random::script({c.hit ? 0.99 : c.draw, c.draw});
        ai().onBirdLaunch();
        if (c.hit) {
            // Undoes the easing by the launch, so that only the hit's factor of 1.1 is measured.
            ai().mCurrentSpeed = speed;
            ai().mCurrentRotationSpeed = spin;
            ai().onTargetHit();
        }
        // A miss uses one of the two draws, a hit both.
        EXPECT_EQ(platform::Random::scriptRemaining(), c.hit ? 0u : 1u);
        EXPECT_NEAR(ai().mCurrentSpeed, c.speed, 1e-12);
        EXPECT_NEAR(ai().mCurrentRotationSpeed, c.spin, 1e-12);
        ASSERT_FALSE(mTrace.empty());
        EXPECT_EQ(mTrace.back(), c.line);
        platform::Random::clearScript();
    }
}

TEST_F(AirShotAITest, AnEqualRatioHardensAndSeveralHitsAreAllCreditedToTheLatestLaunch) {
    prepareLevel(9); // wanted 0.4
    platform::Random::script(std::vector<double>(10, 0.1));
    // 2 hits in 5 launches: exactly the wanted ratio.
    for (int i = 0; i < 5; ++i)
        ai().onBirdLaunch();
    // Written directly, without crediting a launch. With only five launches the ratio is simply
    // hits by launches, 2 / 5, and a draw of 0.1 changes the speed alone.
    ai().mNumHits = 2;
    const double speed = ai().mCurrentSpeed;
    ai().updateParams();
    EXPECT_EQ(ai().mCurrentLaunchToHitRatio, 0.4);
    EXPECT_NEAR(ai().mCurrentSpeed, speed * 1.1, 1e-12);
    ai().onTargetHit();
    ai().onTargetHit();
    // Both hits are added to the fifth launch, and the total rises from 2 to 4.
    EXPECT_EQ(ai().mLaunch.back(), 2);
    EXPECT_EQ(ai().mNumHits, 4);
    EXPECT_EQ(ai().mCurrentLaunchToHitRatio, 4.0 / 5);
}

TEST_F(AirShotAITest, TheBlendOfTheLastTenStartsAtTheEleventhLaunch) {
    prepareLevel(0);
    platform::Random::script(std::vector<double>(30, 0.5));
    // Launches 1 to 10, the first two hit once each.
    for (int i = 0; i < 10; ++i) {
        ai().onBirdLaunch();
        if (i < 2)
            ai().onTargetHit();
    }
    EXPECT_DOUBLE_EQ(ai().mCurrentLaunchToHitRatio, 2.0 / 10);
    // The 11th pushes the first hit out of the last ten.
    ai().onBirdLaunch();
    // The last ten launches weigh 0.8 and the whole game 0.2: one hit in launches 2 to 11 and two
    // in all 11 give 0.08 + 0.036, about 0.116.
    EXPECT_DOUBLE_EQ(ai().mCurrentLaunchToHitRatio, 0.8 * 1 / 10 + 0.2 * 2 / 11);
}

TEST_F(AirShotAITest, SpeedAndSpinStayWithinTheirLimits) {
    prepareLevel(0);
    // A draw of 0.9 changes speed and spin together, and 200 draws cover the 60 launches and 120
    // hits.
    platform::Random::script(std::vector<double>(200, 0.9));
    for (int i = 0; i < 60; ++i)
        ai().onBirdLaunch();
    EXPECT_EQ(ai().mCurrentSpeed, 1);
    EXPECT_EQ(ai().mCurrentRotationSpeed, 0.5);
    // All these hits go to the last launch. The first eight still leave the ratio under 0.67, at
    // about 0.667 after the eighth, so the climb from the lower limits starts with the ninth.
    for (int i = 0; i < 120; ++i)
        ai().onTargetHit();
    EXPECT_EQ(ai().mCurrentSpeed, 14);
    EXPECT_EQ(ai().mCurrentRotationSpeed, 5);
}

TEST_F(AirShotAITest, TheNextTargetCrossesAtADrawnHeightWithTheCurrentSpeedAndSpin) {
    sky().setBirdLimits(0, 0, 1280);
    prepareLevel(0);
    // Scripted after the preparation, so this draw is there for the height alone.
    platform::Random::script({0.5});
    ai().attack();
    EXPECT_EQ(ai().mCurrentY, 225);
    // Box2D works in metres, at 30 pixels to the metre, and in floats, hence the tolerances.
    EXPECT_NEAR(target().mTarget->GetPosition().y * 30, 225, 1e-3);
    EXPECT_NEAR(target().mTarget->GetLinearVelocity().x, 2.69, 1e-6);
    EXPECT_NEAR(target().mTarget->GetAngularVelocity(), 1.085, 1e-6);
    ai().stopAI();
    EXPECT_FALSE(target().mLaunched);
}

} // namespace
