// The layouts of the space field: the stage by the run's progress, the very first layout, the placing of
// planets and target, and what every layout keeps to.

#include "physics/DezuzazFixture.h"

#include "platform/Random.h"
#include "support/DezuzazProbe.h"
#include "utils/BitmapSprite.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace physicstest;

namespace {

struct Planet {
    double x, y, r, a;
};

Planet planetOf(const b2Body& body) {
    const double r = body.GetFixtureList()->GetShape()->m_radius * 30.0;
    return {body.GetPosition().x * 30.0, body.GetPosition().y * 30.0, r,
            BodyUserData::of(body).dezuzazBorder * 30 - r};
}

class DezuzazLevelTest : public DezuzazTest {
  protected:
    void TearDown() override {
        platform::Random::clearScript();
        DezuzazTest::TearDown();
    }
    std::vector<Planet> planets() {
        std::vector<Planet> out;
        for (const b2Body* p : field().mPlanets)
            out.push_back(planetOf(*p));
        return out;
    }
    b2Vec2 target() { return field().mTarget->GetPosition(); }
    double distanceToTarget(const Planet& p) {
        return std::hypot(target().x * 30.0 - p.x, target().y * 30.0 - p.y);
    }
    // The next layout, built as after a right answer with so many of the run's tasks marked.
    void layoutAt(int tasksMarked, int of) {
        marked(tasksMarked, of);
        field().destroyCurrentLevel();
        field().createLevel();
    }
};

TEST_F(DezuzazLevelTest, TheStageFollowsTheTasksMarkedAndTheRunsLength) {
    const int tenTasks[] = {1, 1, 2, 3, 4, 5, 6, 7, 7, 7};
    const int sixteenTasks[] = {2, 2, 3, 4, 5, 5, 6, 6, 7, 7, 7};
    for (int p = 0; p < 10; ++p)
        EXPECT_EQ(PhysxDezuzaz::stageFor(p, 10), tenTasks[p]) << p;
    for (int p = 0; p < 11; ++p)
        EXPECT_EQ(PhysxDezuzaz::stageFor(p, 16), sixteenTasks[p]) << p;
    EXPECT_EQ(PhysxDezuzaz::stageFor(7, 14), 7);
    EXPECT_EQ(PhysxDezuzaz::stageFor(7, 15), 6);
}

TEST_F(DezuzazLevelTest, TheVeryFirstLayoutStandsStillWithItsTargetBeyondThePlanetOnTheLineFromTheSling) {
    game().activate(0);
    ASSERT_EQ(field().mPlanets.size(), 1u);
    const Planet p = planets()[0];
    EXPECT_NEAR(p.x, 840, 1e-3);
    EXPECT_NEAR(p.y, 400, 1e-3);
    EXPECT_NEAR(p.r, 90, 1e-3);
    EXPECT_NEAR(p.a, 130, 1e-3);
    EXPECT_NEAR(target().x * 30, 1012.85, 0.01);
    EXPECT_NEAR(target().y * 30, 342.38, 0.01);
    EXPECT_NEAR(field().mTarget->GetAngle() * 57.29577951308232, 71.57, 0.01);
    // Its picture placed by the one step taken, and no stepping after it.
    const auto& image = BodyUserData::of(*field().mTarget).image;
    EXPECT_NEAR(image->x(), 1012.85, 0.01);
    EXPECT_NEAR(image->rotation(), 71.57, 0.01);
    EXPECT_FALSE(stepping());
    EXPECT_TRUE(field().mLevelCreated);
}

TEST_F(DezuzazLevelTest, TheShotOfTheFirstTraceHitsTheVeryFirstTarget) {
    game().activate(0);
    field().createLevel();
    sling().reloadBird();
    // Let go where the first trace's line starts.
    sling().createBird(77.0 / 30, 689.0 / 30, b2Vec2((77 - 180) * -0.08f, (689 - 620) * -0.08f));
    int frame = 0;
    while (!field().mRemoveTarget && frame < 400) {
        updateWorld();
        ++frame;
    }
    EXPECT_TRUE(field().mRemoveTarget);
    EXPECT_NEAR(frame, 195, 10);
    EXPECT_EQ(mSounds->played, std::vector<std::string>{"explosion"});
}

TEST_F(DezuzazLevelTest, AReturningPlayersFirstLayoutIsAStageOneLayout) {
    engine().mFirstDezuzazCompleted = true;
    // x, y, core radius, red, green, target distance.
    platform::Random::script({0.5, 0.25, 0.5, 0, 0.99, 0});
    game().activate(0);
    const Planet p = planets()[0];
    EXPECT_NEAR(p.x, 640, 1e-3);
    EXPECT_NEAR(p.y, 355, 1e-3);
    EXPECT_NEAR(p.r, 75, 1e-3);
    EXPECT_NEAR(p.a, 115, 1e-3);
    EXPECT_NEAR(distanceToTarget(p), 75 + 49, 1e-3);
    EXPECT_EQ(platform::Random::scriptRemaining(), 0u);
}

TEST_F(DezuzazLevelTest, AStageTwoLayoutFitsThePlanetIntoTheRightHalfAndAimsTheTarget) {
    game().activate(0);
    // Core radius, x, y, red, green, target distance.
    platform::Random::script({0.5, 0.5, 0.5, 0.1, 0.2, 1 - 1e-12});
    layoutAt(2, 10);
    ASSERT_EQ(field().mPlanets.size(), 1u);
    const Planet p = planets()[0];
    // The largest core that fits half of 640 px is 129.17 px.
    const double r = 50 + 0.5 * (15500.0 / 120 - 50);
    EXPECT_NEAR(p.r, r, 1e-3);
    EXPECT_NEAR(p.a, 80 + 1.4 * (r - 50), 1e-3);
    EXPECT_NEAR(p.x, 960, 1e-3);
    EXPECT_NEAR(p.y, 400, 1e-3);
    EXPECT_NEAR(distanceToTarget(p), p.r + p.a - 27, 1e-3);
    // On the line from the sling's centre, beyond the planet.
    const double cross = (p.x - 180) * (target().y * 30 - 620) - (p.y - 620) * (target().x * 30 - 180);
    EXPECT_NEAR(cross, 0, 0.5);
    EXPECT_GT(target().x * 30, p.x);
    EXPECT_FALSE(field().mEnableLevelRecreation);
    EXPECT_TRUE(stepping());
}

TEST_F(DezuzazLevelTest, EveryLayoutKeepsItsTargetInTheAtmosphereOnTheFieldAndItsPlanetsLeftOfOneAnother) {
    game().activate(0);
    int sixWithThree = 0, sixAboveTheSling = 0, sixBeside = 0;
    for (int stage = 1; stage <= 7; ++stage) {
        // The tasks marked that give the stage in a run of 10.
        const int p = stage == 1 ? 0 : stage;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(testing::Message() << "stage " << stage << ", seed " << seed);
            platform::Random::seed(seed);
            layoutAt(p, 10);
            const std::vector<Planet> ps = planets();
            const Planet& home = ps[0];
            const double t = distanceToTarget(home);
            EXPECT_GE(t, home.r + 49 - 1e-3);
            EXPECT_LE(t, home.r + home.a - 27 + 1e-3);
            EXPECT_GE(target().x * 30, 0);
            EXPECT_LE(target().x * 30, 1280);
            EXPECT_GE(target().y * 30, 0);
            EXPECT_LE(target().y * 30, 800);
            EXPECT_GE(home.r, 50 - 1e-3);
            EXPECT_EQ(field().mEnableLevelRecreation, stage >= 4);
            EXPECT_EQ(field().mNumberOfMissesSinceLevelCreated, 0);
            const std::size_t expected[] = {0, 1, 1, 1, 2, 3};
            if (stage <= 5) {
                EXPECT_EQ(ps.size(), expected[stage]);
            }
            if (stage >= 3) {
                // The target planet in the right 500 px.
                EXPECT_GE(home.x - home.r - home.a, 780 - 1e-3);
                EXPECT_LE(home.x + home.r + home.a, 1280 + 1e-3);
            }
            // The planets between keep their cores clear of the target planet's atmosphere.
            for (std::size_t i = 1; i < ps.size(); ++i)
                EXPECT_LT(ps[i].x + ps[i].r, home.x - home.r - home.a) << "planet " << i;
            if (stage == 6) {
                const double m = std::min(ps[1].x - ps[1].r - 10, ps[2].x - ps[2].r - 10);
                if (m <= 270) {
                    ++sixWithThree;
                    EXPECT_EQ(ps.size(), 3u);
                } else if (m - 290 <= 270) {
                    ++sixAboveTheSling;
                    ASSERT_EQ(ps.size(), 4u);
                    EXPECT_LE(ps[3].y + ps[3].r + ps[3].a, 510 + 1e-3);
                    EXPECT_LE(ps[3].x + ps[3].r, m + 1e-3);
                } else {
                    ++sixBeside;
                    EXPECT_EQ(ps.size(), 4u);
                }
            }
        }
    }
    // Both ways of placing the third: above the sling when the room right of it is narrow, else beside it.
    // (The first two planets never leave 270 px or less: they keep 80 px of atmosphere right of the sling's
    // zone.)
    EXPECT_EQ(sixWithThree, 0);
    EXPECT_GT(sixAboveTheSling, 0);
    EXPECT_GT(sixBeside, 0);
}

TEST_F(DezuzazLevelTest, ABoundedSweepOfPullsFindsAHitOnEveryEarlyLayoutAndTheFieldAgrees) {
    game().activate(0);
    for (int stage = 1; stage <= 3; ++stage) {
        for (std::uint64_t seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE(testing::Message() << "stage " << stage << ", seed " << seed);
            platform::Random::seed(seed);
            layoutAt(stage == 1 ? 0 : stage, 10);
            const auto pull = testsupport::aim(field());
            ASSERT_TRUE(pull);
            sling().createBird(pull->x / 30, pull->y / 30,
                               b2Vec2(static_cast<float>((pull->x - 180) * -0.08),
                                      static_cast<float>((pull->y - 620) * -0.08)));
            for (int frame = 0; frame < 600 && !field().mRemoveTarget; ++frame)
                updateWorld();
            EXPECT_TRUE(field().mRemoveTarget);
            field().mRemoveTarget = false;
            field().mRemoveBird = true;
            updateWorld();
        }
    }
}

} // namespace
