// A Dir Aziv level played as a child plays it: every right answer written by hand loads a bird, aimed at
// the crossing target so that it meets the strip on top of it, sometimes sped on by the split wheel; ten
// hits win the level. Missing every other bird still wins it, and leaving during a hit stores nothing.

#include "play/PlayFixture.h"
#include "play/SlingAim.h"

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
using namespace slingaim;

namespace {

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
                const TargetPath path = TargetPath::of(*target.mTarget, world.mBirdMaxX + 30);
                if (auto aim = aimAt({path}, {world.mBirdMinX, world.mBirdMaxX, world.mBirdMinY}, speedUp))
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
