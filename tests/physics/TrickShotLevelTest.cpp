// The bars field's layouts: the very first one, the difficulty of the others and what each holds, where
// random bars may stand, and a builder that gives up on a crowded field.

#include "physics/TrickShotFixture.h"

#include "platform/Random.h"
#include "utils/BitmapSprite.h"

#include <gtest/gtest.h>

using namespace physicstest;

namespace {

using Box = PhysxTrickShot::PlacementBox;

// PixelBox holds four edges, while the Box used for placing holds left, top, width and height, so
// the two can't be compared directly. The tolerance allows for Box2D's floats in metres.
void expectBox(const PixelBox& got, double left, double top, double right, double bottom) {
    EXPECT_NEAR(got.left, left, 1e-3);
    EXPECT_NEAR(got.top, top, 1e-3);
    EXPECT_NEAR(got.right, right, 1e-3);
    EXPECT_NEAR(got.bottom, bottom, 1e-3);
}

// Open rectangles overlap; touching ones do not.
bool overlap(const Box& a, const Box& b) {
    // Strict comparisons on both axes: boxes at 0 to 10 and 10 to 20 share only an edge and do not
    // count as overlapping.
    return a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];
}

// Box2D angles are in radians, and the factor is 180 divided by pi.
double degrees(const b2Body& body) {
    return body.GetAngle() * 57.29577951308232;
}

TEST_F(TrickShotTest, TheVeryFirstLayoutHoldsOneBarTheTargetInItsCupAndAShortBlocker) {
    // Values that a new layout from createLevel would overwrite, set beforehand to show that
    // createFirstLevel leaves them alone.
    field().mNumberOfMissesSinceLevelCreated = 4;
    field().mEnableLevelRecreation = true;
    field().createFirstLevel();

    ASSERT_NE(field().mTarget, nullptr);
    EXPECT_NEAR(field().mTarget->GetPosition().x * 30, 800, 1e-3);
    EXPECT_NEAR(field().mTarget->GetPosition().y * 30, 300, 1e-3);
    // A sensor reports its contact without pushing the bird away. Its box reaches 27 pixels from
    // the centre on each side.
    EXPECT_TRUE(field().mTarget->GetFixtureList()->IsSensor());
    expectBox(boxOf(*field().mTarget), 773, 273, 827, 327);

    EXPECT_EQ(field().mNumActiveBars, 1);
    EXPECT_TRUE(field().mBarActive[0]);
    EXPECT_FALSE(field().mBarActive[1]);
    const b2Body& bar = *field().mBarBody[0];
    EXPECT_NEAR(bar.GetPosition().x * 30, 100, 1e-3);
    EXPECT_NEAR(bar.GetPosition().y * 30, 600, 1e-3);
    EXPECT_NEAR(degrees(bar), -45, 1e-4);
    // This bar is given both angles, so its back picture stands at 55 while the body stands at
    // -45. The user data keeps the back picture's angle.
    EXPECT_DOUBLE_EQ(field().mBarBack[0]->rotation(), 55);
    EXPECT_DOUBLE_EQ(BodyUserData::of(bar).oldAngle, 55);
    // The one step put the bar's picture on its body.
    EXPECT_NEAR(field().mBar[0]->x(), 100, 1e-3);
    EXPECT_NEAR(field().mBar[0]->y(), 600, 1e-3);
    EXPECT_NEAR(field().mBar[0]->rotation(), -45, 1e-4);
    EXPECT_EQ(field().mBar[0]->parent(), &field());
    EXPECT_EQ(field().mBarBack[0]->parent(), &field());
    // The later child is drawn on top, so the back picture lies over the bar's own picture.
    EXPECT_GT(field().getChildIndex(field().mBarBack[0].get()), field().getChildIndex(field().mBar[0].get()));

    // Cup walls and the blocker, all solid.
    auto blockers = bodiesOf(world(), PhysxTrickShot::OBJECT_ID_BLOCKER);
    // Three walls of the cup and the blocker beneath it.
    ASSERT_EQ(blockers.size(), 4u);
    std::vector<PixelBox> boxes;
    for (const b2Body* b : blockers) {
        EXPECT_FALSE(b->GetFixtureList()->IsSensor());
        // Full restitution and no friction, so that bouncing off a wall takes no speed from the
        // bird.
        EXPECT_EQ(b->GetFixtureList()->GetRestitution(), 1);
        EXPECT_EQ(b->GetFixtureList()->GetFriction(), 0);
        boxes.push_back(boxOf(*b));
    }
    // Sorting by the left edge makes the check independent of the order of the bodies in the
    // world. Here the blocker comes first, since 460 is left of the cup's 753.
    std::sort(boxes.begin(), boxes.end(),
              [](const PixelBox& a, const PixelBox& b) { return a.left < b.left; });
    expectBox(boxes[0], 460, 470, 820, 490);
    // The walls are 20 pixels thick and touch the target's box at 773, 827 and 327. Nothing closes
    // the top, so the target can be reached from above.
    expectBox(boxes[1], 753, 281, 773, 347);
    expectBox(boxes[2], 773, 327, 827, 347);
    expectBox(boxes[3], 827, 281, 847, 347);
    EXPECT_TRUE(bodiesOf(world(), PhysxTrickShot::OBJECT_ID_ROTATING_BLOCKER).size() == 1);

    // The boxes kept free are 5 pixels larger than their items: the blocker's 460 to 820 becomes
    // 455 to 825. The bar's is 160 wide, its 150 pixel square with 5 on each side, around (100,
    // 600).
    const std::vector<Box> levelBoxes{{748, 248, 104, 104}, {20, 520, 160, 160}, {455, 465, 370, 30}};
    EXPECT_EQ(field().mLevelBoxes, levelBoxes);
    EXPECT_TRUE(field().mLevelCreated);
    // The layout is ready but its physics does not run yet; the single step was only for the
    // pictures.
    EXPECT_FALSE(stepping());
    EXPECT_EQ(field().mNumberOfMissesSinceLevelCreated, 4) << "kept";
    EXPECT_TRUE(field().mEnableLevelRecreation) << "kept";
}

TEST_F(TrickShotTest, AfterTheFirstHitTheFirstLayoutIsARandomOneOfTheEasiestKind) {
    engine().mFirstTrickShotCompleted = true;
    platform::Random::seed(3);
    field().createFirstLevel();
    // Two corner bars are certain, and difficulty 1 tries three random ones, any of which may find
    // no room.
    EXPECT_GE(field().mNumActiveBars, 2);
    EXPECT_LE(field().mNumActiveBars, 5);
    // One box for the target, one for the blocker and one for each bar, so five bars make seven
    // boxes.
    EXPECT_EQ(field().mLevelBoxes.size(), static_cast<std::size_t>(2 + field().mNumActiveBars));
}

TEST_F(TrickShotTest, TheDifficultyFollowsTheRunsProgressAndLength) {
    struct Case {
        int marked, tasks, difficulty;
    };
    // Longer runs are harder from the start: with none marked, 10 tasks give 1 and 21 give 2. Two
    // marked give 1 of 14, 2 of 20 and 3 of 21. More marked than the run holds is allowed: 30 of
    // 14 gives the same 6 as 11 of 14.
    const Case cases[] = {{11, 14, 6}, {10, 15, 7}, {0, 21, 2}, {0, 10, 1}, {2, 14, 1},  {3, 14, 2},
                          {8, 14, 4},  {30, 14, 6}, {1, 20, 1}, {2, 20, 2}, {9, 20, 6},  {1, 21, 2},
                          {2, 21, 3},  {5, 21, 5},  {7, 21, 6}, {8, 21, 7}, {40, 25, 7}, {6, 16, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.marked << " of " << c.tasks);
        EXPECT_EQ(PhysxTrickShot::difficultyFor(c.marked, c.tasks), c.difficulty);
    }
    // Indexed by difficulty minus one. The last step goes from 8 to 10, which with the two corner
    // bars fills all twelve slots.
    const int bars[] = {3, 4, 5, 6, 7, 8, 10};
    for (int d = 1; d <= 7; ++d)
        EXPECT_EQ(PhysxTrickShot::randomBarsFor(d), bars[d - 1]) << d;
}

TEST_F(TrickShotTest, ANewLayoutTakesItsDifficultyFromTheProgressBarAndResumesAnExistingOne) {
    platform::Random::seed(11);
    // 10 of 15 is difficulty 7, as the table in the test before shows.
    marked(10, 15);
    field().mNumberOfMissesSinceLevelCreated = 7;
    field().createLevel();
    EXPECT_TRUE(stepping());
    EXPECT_EQ(field().mNumberOfMissesSinceLevelCreated, 0);
    EXPECT_TRUE(field().mEnableLevelRecreation);
    // Difficulty 7: two corner bars and up to ten random ones, all twelve slots if every one found room.
    EXPECT_GE(field().mNumActiveBars, 2);
    EXPECT_LE(field().mNumActiveBars, 12);
    const b2Body* target = field().mTarget;
    const int bars = field().mNumActiveBars;
    // Paused so that the second createLevel has to start the stepping again. The unchanged target
    // body shows that it did so without building anything.
    field().pausePhysics();
    field().createLevel();
    EXPECT_EQ(field().mTarget, target);
    EXPECT_EQ(field().mNumActiveBars, bars);
    EXPECT_TRUE(stepping());
}

TEST_F(TrickShotTest, RandomLayoutsKeepTheirItemsInTheirAreasAndRandomBarsClearOfEverything) {
    // The two upper corners of the screen, and the sling's square of 145 pixels on each side of
    // (640, 640).
    const std::vector<Box> exclusions{{0, 0, 133, 110}, {1167, 0, 113, 113}, {495, 495, 290, 290}};
    EXPECT_EQ(field().mExclusionBoxes, exclusions);
    // The remainder by 7 takes the forty seeds through every difficulty from 1 to 7 several times.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        platform::Random::seed(seed);
        // The layout of the seed before has to be gone, or its bodies would be counted with the
        // new ones.
        field().destroyCurrentLevel();
        field().createBaseLevel(static_cast<int>(seed % 7) + 1);
        const double tx = field().mTarget->GetPosition().x * 30, ty = field().mTarget->GetPosition().y * 30;
        EXPECT_GE(tx, 392 - 1e-3);
        EXPECT_LT(tx, 888 + 1e-3);
        EXPECT_GE(ty, 197 - 1e-3);
        EXPECT_LT(ty, 383 + 1e-3);
        std::vector<PixelBox> walls;
        for (const b2Body* b : bodiesOf(world(), PhysxTrickShot::OBJECT_ID_BLOCKER))
            walls.push_back(boxOf(*b));
        ASSERT_EQ(walls.size(), 4u);
        std::sort(walls.begin(), walls.end(),
                  [](const PixelBox& a, const PixelBox& b) { return a.left < b.left; });
        expectBox(walls[0], 350, 470, 930, 490);
        // The cup is built around the target wherever it lands, so its edges follow from tx and
        // ty, while the blocker stays in one place.
        expectBox(walls[1], tx - 47, ty - 19, tx - 27, ty + 47);
        expectBox(walls[2], tx - 27, ty + 27, tx + 27, ty + 47);
        expectBox(walls[3], tx + 27, ty - 19, tx + 47, ty + 47);

        const int n = field().mNumActiveBars;
        ASSERT_GE(n, 2);
        ASSERT_LE(n, 2 + PhysxTrickShot::randomBarsFor(static_cast<int>(seed % 7) + 1));
        const auto centre = [&](int slot) {
            const b2Vec2 p = field().mBarBody[static_cast<std::size_t>(slot)]->GetPosition();
            return std::pair<double, double>(p.x * 30.0, p.y * 30.0);
        };
        // The first two slots hold the corner bars, right and then left. Their areas mirror each
        // other: 1280 - 1195 = 85 and 1280 - 1010 = 270.
        const auto [rx, ry] = centre(0);
        EXPECT_TRUE(rx >= 1010 - 1e-3 && rx < 1195 + 1e-3 && ry >= 575 - 1e-3 && ry < 715 + 1e-3)
            << rx << "," << ry;
        const auto [lx, ly] = centre(1);
        EXPECT_TRUE(lx >= 85 - 1e-3 && lx < 270 + 1e-3 && ly >= 575 - 1e-3 && ly < 715 + 1e-3)
            << lx << "," << ly;
        // Only the random bars, from the third slot on, are checked against the other items.
        for (int slot = 2; slot < n; ++slot) {
            const auto [x, y] = centre(slot);
            // A bar needs its whole 150 pixel square free, not just its present outline, because
            // it can be turned.
            const Box square{x - 75, y - 75, 150, 150};
            for (const Box& e : exclusions)
                EXPECT_FALSE(overlap(square, e)) << "bar " << slot + 1;
            // Every box placed before this bar: target, blocker, the bars of the lower slots.
            for (std::size_t k = 0; k < static_cast<std::size_t>(slot) + 2; ++k) {
                // The bar's own box has the index slot + 2, so stopping before it keeps the bar
                // from being compared with itself.
                Box other = field().mLevelBoxes[k];
                // The boxes reach 5 px beyond their items, and the items stay clear of them too.
                EXPECT_FALSE(overlap(square, other)) << "bar " << slot + 1 << " and box " << k;
            }
        }
        for (int slot = 0; slot < n; ++slot) {
            const auto s = static_cast<std::size_t>(slot);
            EXPECT_NEAR(field().mBarBack[s]->rotation(), degrees(*field().mBarBody[s]), 1e-4);
            EXPECT_GE(degrees(*field().mBarBody[s]), 0);
            EXPECT_LT(degrees(*field().mBarBody[s]), 180 + 1e-4);
        }
    }
}

TEST_F(TrickShotTest, ACandidateCollidesWhenACornerOfOneLiesInsideTheOther) {
    // One box from (400, 100) to (500, 200). The screen corners and the sling's square count as
    // well, so a free candidate has to miss those too.
    field().mLevelBoxes = {{400, 100, 100, 100}};
    struct Case {
        const char* what;
        double sx, sy, ex, ey;
        bool free;
    };
    const Case cases[] = {
        {"the candidate's top-left corner in the box", 450, 150, 600, 300, false},
        {"its top-right corner", 300, 150, 450, 300, false},
        {"its bottom-left corner", 450, 50, 600, 150, false},
        {"the box's top-left corner in the candidate", 350, 50, 450, 150, false},
        {"the box inside the candidate", 350, 50, 550, 250, false},
        {"touching on the box's right side", 500, 100, 650, 250, true},
        {"touching on the box's top", 400, -50, 550, 100, true},
        {"well apart", 600, 300, 750, 450, true},
        {"in the top-left corner of the screen", 100, 50, 250, 200, false},
        {"touching the sling's square from above", 600, 345, 750, 495, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(field().freeFromCollision(c.sx, c.sy, c.ex, c.ey), c.free);
    }
    // A square across the blocker's band, holding none of its corners, still meets the sling's square.
    field().mLevelBoxes = {{345, 465, 590, 30}};
    EXPECT_FALSE(field().freeFromCollision(600, 410, 750, 560));
}

TEST_F(TrickShotTest, WithNoFreeCandidateARandomBarIsGivenUpAfterAHundredAndOneDraws) {
    // Every candidate at the sling's centre, inside its square.
    std::vector<double> script;
    for (int i = 0; i < 101; ++i) {
        // A candidate takes two numbers, x as 85 + 1110 times the first and y as 85 + 630 times
        // the second. 0.5 and 0.88 give (640, 639.4).
        script.push_back(0.5);
        script.push_back(0.88);
    }
    platform::Random::script(script);
    field().addRandomBar();
    // Nothing left and nothing asked for beyond the end: exactly 101 pairs were drawn, and no
    // angle was drawn for a bar that was given up.
    EXPECT_EQ(platform::Random::scriptRemaining(), 0u);
    EXPECT_EQ(platform::Random::scriptOverruns(), 0u);
    EXPECT_EQ(field().mNumActiveBars, 0);

    // The 101st candidate is free but no longer used.
    script.resize(200);
    script.push_back(0.1);
    script.push_back(0.5);
    platform::Random::script(script);
    field().addRandomBar();
    EXPECT_EQ(platform::Random::scriptRemaining(), 0u);
    EXPECT_EQ(field().mNumActiveBars, 0);

    // A free one before that is.
    script.resize(20);
    script.push_back(0.1);
    script.push_back(0.5);
    script.push_back(0.25);
    platform::Random::script(script);
    field().addRandomBar();
    EXPECT_EQ(platform::Random::scriptRemaining(), 0u);
    ASSERT_EQ(field().mNumActiveBars, 1);
    EXPECT_NEAR(field().mBarBody[0]->GetPosition().x * 30, 85 + 111, 1e-3);
    EXPECT_NEAR(field().mBarBody[0]->GetPosition().y * 30, 85 + 315, 1e-3);
    EXPECT_NEAR(degrees(*field().mBarBody[0]), 45, 1e-4);
    // A script left in place would feed its numbers to whatever draws next.
    platform::Random::clearScript();
}

TEST_F(TrickShotTest, ABarGivenNoAngleTurnsAtRandomAndItsBackPictureFollowsUnlessGivenOne) {
    struct Case {
        double angle, oldAngle, random, barDegrees, backDegrees;
    };
    // Zero stands for "not given" in both angles. An angle of 0 draws one, so 0.5 turns the bar to
    // 90, and an old angle of 0 copies the bar's. With -20 or 70 given, the scripted number has no
    // effect.
    const Case cases[] = {
        {0, 0, 0.25, 45, 45}, {0, 30, 0.5, 90, 30}, {-20, 0, 0, -20, -20}, {70, 10, 0, 70, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " " << c.oldAngle);
        // Emptied each time so that the new bar takes the first slot, which the checks read.
        field().destroyCurrentLevel();
        platform::Random::script({c.random});
        field().addBar(300, 300, c.angle, c.oldAngle);
        EXPECT_NEAR(degrees(*field().mBarBody[0]), c.barDegrees, 1e-4);
        EXPECT_DOUBLE_EQ(field().mBarBack[0]->rotation(), c.backDegrees);
        EXPECT_DOUBLE_EQ(BodyUserData::of(*field().mBarBody[0]).oldAngle, c.backDegrees);
        platform::Random::clearScript();
    }
}

} // namespace
