// A Dir Aziv level played as a child plays it: every right answer written by hand loads a bird, aimed at
// the crossing target so that it meets the strip on top of it, sometimes sped on by the split wheel; ten
// hits win the level. Missing every other bird still wins it, and leaving during a hit stores nothing.

#include "play/PlayFixture.h"

#include "app/Main.h"
#include "platform/Bitmap.h"
#include "platform/HeadlessBackend.h"
#include "platform/KeyboardEvent.h"
#include "support/ChildOf.h"
#include "utils/BitmapSprite.h"
#include "utils/GameEngine.h"
#include "utils/ProgressBar.h"
#include "utils/StartGameButton.h"
#include "utils/physics/UI/YouWon.h"
#include "utils/physics/air_shot/AirShotAI.h"
#include "utils/physics/air_shot/AirShotFlyingTarget.h"
#include "utils/physics/air_shot/PhysxAirShot.h"
#include "utils/physics/air_shot/SlingAirShot.h"
#include "views/GameView.h"
#include "views/MainView.h"
#include "workers/RecognizerWorker.h"

#include <box2d/b2_body.h>

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <optional>

using namespace playtest;

namespace {

constexpr double kScale = 30;
constexpr double kStep = 1.0 / 60;
// The sling's centre and the bird's resting place in it.
constexpr double kSlingX = 640, kSlingY = 625;
const platform::Point kRest{640, 655};
// Frames from the press on the bird to the step in which the released bird first moves.
constexpr int kDragSteps = 8;
constexpr int kFramesToRelease = kDragSteps + 1;

// The target as the world moves it: a kinematic box at a constant velocity and spin.
struct TargetPath {
    b2Vec2 centre, velocity;
    double angle, spin;
    // The bird's centre in the box's frame after k more steps, in pixels.
    platform::Point local(int k, platform::Point bird) const {
        const double cx = kScale * (centre.x + k * velocity.x * kStep);
        const double cy = kScale * (centre.y + k * velocity.y * kStep);
        const double a = angle + k * spin * kStep;
        const double dx = bird.x - cx, dy = bird.y - cy;
        return {std::cos(a) * dx + std::sin(a) * dy, -std::sin(a) * dx + std::cos(a) * dy};
    }
    double xAfter(int k) const { return kScale * (centre.x + k * velocity.x * kStep); }
};

// The bird (radius 9) clearly on the strip (54 x 8, 37 above the box's centre), or touching the box (94 x
// 66).
bool onStrip(platform::Point l) {
    return std::abs(l.x) <= 27 + 9 - 3 && std::abs(l.y + 37) <= 4 + 9 - 3;
}
bool onBox(platform::Point l) {
    return std::abs(l.x) <= 47 + 10 && std::abs(l.y) <= 33 + 10;
}

// Where to pull the bird so that its straight flight meets the strip before the box; none when no pull of
// the ring does. The world takes the press, the moves and the release one a frame, each frame's input
// before its step, so the bird's first step is the target's kFramesToRelease + 1st from now. With speedUp the
// flight is straight up or diagonal, and the wheel's button of that direction, pressed the frame after the
// release, speeds it up 1.414 times from its second step on.
std::optional<platform::Point> aimAt(const TargetPath& target, double minX, double maxX, bool speedUp) {
    for (int dy = 145; dy >= 30; dy -= 5) {
        for (int dx = -140; dx <= 140; dx += 5) {
            if (speedUp && dx != 0 && std::abs(dx) != dy)
                continue;
            const double r2 = dx * dx + dy * dy;
            if (r2 > 145 * 145 || r2 < 30 * 30)
                continue;
            const platform::Point start{kSlingX + dx, kSlingY + dy};
            // Pixels per step.
            const double vx = -0.1 * dx * kScale * kStep, vy = -0.1 * dy * kScale * kStep;
            bool hit = false;
            platform::Point bird = start;
            for (int n = 1; n <= 200; ++n) {
                const double factor = speedUp && n >= 2 ? 1.414 : 1;
                bird = {bird.x + vx * factor, bird.y + vy * factor};
                if (bird.x < minX || bird.x > maxX || bird.y < -20)
                    break;
                const int k = kFramesToRelease + n;
                if (target.xAfter(k) > maxX + 30)
                    break;
                const platform::Point l = target.local(k, bird);
                if (onStrip(l)) {
                    hit = true;
                    break;
                }
                if (onBox(l))
                    break;
            }
            if (hit)
                return start;
        }
    }
    return std::nullopt;
}

class AirShotRunTest : public PlayTest {
  protected:
    player::Player& startLevelOne() { return PlayTest::startLevelOne(GameTypeSelectionDialog::AirShot); }
    PhysxAirShot& sky() {
        PhysxAirShot* world = testsupport::childOf<PhysxAirShot>(mPlayer->game());
        if (!world)
            throw std::runtime_error("the game screen has no Dir Aziv sky");
        return *world;
    }
    bool taskOnShow() {
        const GameView& gv = mPlayer->game();
        return gv.visible() && !gv.mStopped && !gv.mCurrentTaskCorrectlyAndwered;
    }
    // Frames until the shot is over for the wheel (the next task on show) or the game stops.
    void waitForNextTask() {
        for (int frame = 0; frame < 900 && !taskOnShow() && !mPlayer->game().mStopped; ++frame)
            mPlayer->runtime().frame();
        ASSERT_TRUE(taskOnShow() || mPlayer->game().mStopped) << "the wheel never closed";
    }
    // Waits with the bird in the sling until a pull meets the crossing target; the pull.
    // With speedUp, only a straight pull that the wheel can speed on, while one comes within a crossing.
    std::optional<platform::Point> waitForAim(bool speedUp) {
        PhysxAirShot& world = sky();
        for (int frame = 0; frame < (speedUp ? 2500 : 4000) && !mPlayer->game().mStopped; ++frame) {
            const AirShotFlyingTarget& target = *world.mFlyingTarget;
            if (target.mLaunched) {
                const b2Body& box = *target.mTarget;
                const TargetPath path{box.GetPosition(), box.GetLinearVelocity(), box.GetAngle(),
                                      box.GetAngularVelocity()};
                if (auto aim = aimAt(path, world.mBirdMinX, world.mBirdMaxX, speedUp))
                    return aim;
            }
            mPlayer->runtime().frame();
            ++mWaited;
        }
        return std::nullopt;
    }
    // One aimed bird, sped on by the wheel when asked and a straight pull comes; whether it hit.
    bool aimedShot(bool speedUp) {
        PhysxAirShot& world = sky();
        const double hits = world.mAI->mNumHits;
        std::optional<platform::Point> aim = speedUp ? waitForAim(true) : std::nullopt;
        speedUp = aim.has_value();
        if (!aim)
            aim = waitForAim(false);
        if (!aim) {
            ADD_FAILURE() << "no pull met the target";
            aim = kRest;
        }
        mPlayer->drag(kRest, *aim, kDragSteps);
        if (speedUp) {
            // The button of the way the bird flies: up, up to the right, up to the left.
            const GameView& gv = mPlayer->game();
            const double dx = aim->x - kSlingX;
            mPlayer->tap(dx == 0 ? *gv.mBtnSplitBirdN : dx < 0 ? *gv.mBtnSplitBirdNO : *gv.mBtnSplitBirdNW);
            ++mWheelShots;
        }
        waitForNextTask();
        // A hit's explosion ends with the next target on its way, or with the game won.
        for (int frame = 0; frame < 120 && !world.mFlyingTarget->mLaunched && !mPlayer->game().mStopped;
             ++frame)
            mPlayer->runtime().frame();
        return world.mAI->mNumHits > hits;
    }
    // A bird sent off low to the left, then turned down into the floor by two uses of the wheel.
    void missedShot() {
        GameView& gv = mPlayer->game();
        mPlayer->drag(kRest, {kSlingX + 145, kSlingY}, kDragSteps);
        mPlayer->tap(*gv.mBtnSplitBirdS);
        mPlayer->tap(*gv.mBtnSplitBirdSW);
        EXPECT_FALSE(gv.mBtnSplitBirdN->visible()) << "the second use closes the wheel";
        waitForNextTask();
    }
    bool waitForWonPanel() {
        const GameView& gv = mPlayer->game();
        for (int frame = 0; frame < 300 && !gv.mYouWonPanel->visible(); ++frame)
            mPlayer->runtime().frame();
        return gv.mYouWonPanel->visible();
    }
    void answer() {
        try {
            mPlayer->answerTask();
        } catch (const std::exception& e) {
            FAIL() << e.what() << " (after " << sky().mAI->mNumLaunches << " birds)";
        }
        ASSERT_TRUE(sky().mSling->mBirdInSling->visible()) << "a right answer loads a bird";
    }

    int mWaited = 0;
    int mWheelShots = 0;
};

TEST_F(AirShotRunTest, LevelOneIsWonAfterTenHitsByHandwritingTheSlingAndTheWheel) {
    player::Player& p = startLevelOne();
    GameView& gv = p.game();
    PhysxAirShot& world = sky();
    ASSERT_EQ(gv.mProgressBar->mNumOfTasks, 10);

    int shots = 0, misses = 0;
    while (!gv.mStopped) {
        ASSERT_LT(misses, 10) << "too many birds missed";
        answer();
        if (HasFatalFailure())
            return;
        // Every third bird is sped on by the wheel's north button.
        const bool hit = aimedShot(shots % 3 == 2);
        if (HasFatalFailure())
            return;
        ++shots;
        misses += !hit;
    }
    RecordProperty("shots", shots);
    RecordProperty("misses", misses);
    std::cout << "Dir Aziv level 1: " << shots << " birds, " << misses << " missed, " << mWheelShots
              << " sped on by the wheel, " << mWaited << " frames waited for a pull\n";
    EXPECT_EQ(world.mAI->mNumHits, 10);
    EXPECT_EQ(gv.mProgressBar->mProgress, 10);
    EXPECT_GT(mWheelShots, 0);
    ASSERT_TRUE(waitForWonPanel()) << "no won panel after the tenth hit";
    EXPECT_EQ(p.app().mGameEngine->getLevelNumberOfStars(0), 1);

    Main& again = p.restart();
    p.chooseTopic(1);
    p.chooseKind(GameTypeSelectionDialog::AirShot);
    EXPECT_EQ(again.mGameEngine->getLevelNumberOfStars(0), 1);
    EXPECT_TRUE(again.mMainView->mBtn_Container[1]->mStars_1->visible());
}

TEST_F(AirShotRunTest, MissingEveryOtherBirdStillWins) {
    player::Player& p = startLevelOne();
    GameView& gv = p.game();
    PhysxAirShot& world = sky();
    int shots = 0;
    while (!gv.mStopped) {
        ASSERT_LT(shots, 40) << "the level was not won";
        answer();
        if (HasFatalFailure())
            return;
        const double hits = world.mAI->mNumHits;
        if (shots % 2 == 0) {
            missedShot();
            EXPECT_EQ(world.mAI->mNumHits, hits) << "a bird sent away from the target hit it";
        } else {
            aimedShot(false);
        }
        if (HasFatalFailure())
            return;
        ++shots;
    }
    EXPECT_EQ(world.mAI->mNumHits, 10);
    // The wheel's second use shows the next task at once, the aimed birds' ends show theirs.
    EXPECT_GE(world.mAI->mNumLaunches, 19);
    ASSERT_TRUE(waitForWonPanel());
    EXPECT_EQ(p.app().mGameEngine->getLevelNumberOfStars(0), 1);
}

TEST_F(AirShotRunTest, EscapeDuringTheLastHitsExplosionStoresNothing) {
    player::Player& p = startLevelOne();
    GameView& gv = p.game();
    PhysxAirShot& world = sky();
    // The run is one hit from its end.
    ProgressBar& bar = *gv.mProgressBar;
    while (bar.mProgress < bar.mNumOfTasks - 1)
        bar.questionAnswered();
    bool hit = false;
    for (int shot = 0; shot < 10 && !hit; ++shot) {
        answer();
        if (HasFatalFailure())
            return;
        const double hits = world.mAI->mNumHits;
        const std::optional<platform::Point> aim = waitForAim(false);
        ASSERT_TRUE(aim) << "no pull met the target";
        p.drag(kRest, *aim, kDragSteps);
        for (int frame = 0; frame < 300 && world.mAI->mNumHits == hits; ++frame)
            p.runtime().frame();
        hit = world.mAI->mNumHits > hits;
        if (!hit)
            waitForNextTask();
    }
    ASSERT_TRUE(hit);
    // The explosion is still on.
    EXPECT_EQ(bar.mProgress, bar.mNumOfTasks - 1);
    p.runtime().backend().keyDown(platform::Keyboard::BACK);
    p.runtime().frame();
    EXPECT_EQ(p.app().mCurrentView, p.app().VIEW_MAIN);
    for (int frame = 0; frame < 200; ++frame)
        p.runtime().frame();
    EXPECT_EQ(bar.mProgress, bar.mNumOfTasks - 1);
    EXPECT_FALSE(gv.mYouWonPanel->visible());
    EXPECT_EQ(p.app().mGameEngine->getLevelNumberOfStars(0), 0);
    Main& again = p.restart();
    EXPECT_EQ(again.mGameEngine->getLevelNumberOfStars(0), 0);
}

} // namespace
