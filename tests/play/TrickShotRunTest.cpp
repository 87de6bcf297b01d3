// A Voviz Izez level played as a child plays it: every right answer written by hand buys three birds; the
// very first layout's bar is turned with a finger to the taught angle and the taught shot fired; later
// layouts are played by turning a bar and aiming as found on a copy of the layout, and one where nothing is
// found is missed until the game offers a new layout. Ten hits win level 0.
// Missing the first bird of every answer costs nothing but shots, and leaving mid-explosion stores nothing.

#include "play/PlayFixture.h"
#include "support/TrickShotProbe.h"

#include "app/Main.h"
#include "platform/HeadlessBackend.h"
#include "platform/KeyboardEvent.h"
#include "platform/SimpleButton.h"
#include "support/ChildOf.h"
#include "utils/BitmapSprite.h"
#include "utils/GameEngine.h"
#include "utils/ProgressBar.h"
#include "utils/physics/UI/YouWon.h"
#include "utils/physics/trick_shot/PhysxTrickShot.h"
#include "utils/physics/trick_shot/SlingTrickShot.h"
#include "views/GameView.h"
#include "workers/RecognizerWorker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

using namespace playtest;

namespace {

constexpr double RAD_TO_DEG = 57.29577951308232;

class TrickShotRunTest : public PlayTest {
  protected:
    player::Player& startLevelZero() { return startLevelOne(GameTypeSelectionDialog::TrickShot); }
    PhysxTrickShot& bars() {
        PhysxTrickShot* world = testsupport::childOf<PhysxTrickShot>(mPlayer->game());
        if (!world)
            throw std::runtime_error("the game screen has no bars field");
        return *world;
    }
    BitmapSprite& birdInSling() { return *bars().mSlingTrickShot->mBirdInSling; }
    platform::Point bird() { return {birdInSling().x(), birdInSling().y()}; }

    // A finger on the bar 50 px from its centre along it, drawn straight to the point 50 px out at the new
    // angle: the bar turns by the change of the finger's direction. The bar is the same after half a turn,
    // so the finger goes the shorter way.
    void turnBar(int slot, double degrees) {
        const b2Body& bar = *bars().mBarBody[static_cast<std::size_t>(slot)];
        const double cx = bar.GetPosition().x * 30, cy = bar.GetPosition().y * 30;
        const double from = bar.GetAngle() * RAD_TO_DEG;
        const double to = from + std::remainder(degrees - from, 180.0);
        const auto at = [&](double d) {
            return platform::Point{cx + 50 * std::cos(d / RAD_TO_DEG), cy + 50 * std::sin(d / RAD_TO_DEG)};
        };
        mPlayer->drag(at(from), at(to), 6);
    }

    // Frames until the bird's flight has ended: the next bird waits in the sling, or the game moved on.
    void waitForTheFlight(int marked) {
        GameView& gv = mPlayer->game();
        for (int frame = 0; frame < 1500; ++frame) {
            mPlayer->runtime().frame();
            if (birdInSling().visible() || gv.mProgressBar->mProgress > marked || gv.mStopped)
                return;
            if (!bars().hasEventListener(platform::Event::ENTER_FRAME) && !bars().mBird)
                return;
        }
        ADD_FAILURE() << "a bird still in flight after 1500 frames";
    }

    // The shot that hits: the taught one on the very first layout, else one found on a copy of the layout,
    // with its bar turned first. Straight down into the bottom border for a miss.
    std::optional<platform::Point> aim(bool miss) {
        if (miss)
            return platform::Point{640, 520};
        PhysxTrickShot& field = bars();
        if (!mPlayer->app().mGameEngine->mFirstTrickShotCompleted) {
            if (!field.mHintAngleSet)
                turnBar(0, 52);
            EXPECT_TRUE(field.mHintAngleSet) << "the bar did not snap";
            return platform::Point{739, 687};
        }
        auto shot = testsupport::aimTrickShot(field);
        if (!shot) {
            // Stuck on a layout, the child misses until the game offers a new one, and takes it.
            const GameView& gv = mPlayer->game();
            if (!gv.mBtnRecreateLevel->visible())
                return platform::Point{640, 520};
            mPlayer->tap(*gv.mBtnRecreateLevel);
            ++mNewLayouts;
            shot = testsupport::aimTrickShot(bars());
            if (!shot)
                return std::nullopt;
        }
        if (shot->slot < 0)
            return shot->pull;
        turnBar(shot->slot, shot->degrees);
        // Aimed again with the bar as the finger left it.
        if (const auto again = testsupport::BarsProbe(field).pull())
            return again;
        return shot->pull;
    }

    // Answers tasks and shoots until level 0's ten hits; with missFirst the first bird of each answer is
    // sent into the bottom border. The number of birds shot.
    int playToTheEnd(bool missFirst) {
        player::Player& p = *mPlayer;
        GameView& gv = p.game();
        int shots = 0, answers = 0;
        while (!gv.mStopped) {
            EXPECT_LT(answers, 30) << "too many answers for ten hits";
            if (answers >= 30)
                break;
            p.answerTask();
            ++answers;
            bool first = true;
            while (birdInSling().visible() && !gv.mStopped) {
                const int marked = gv.mProgressBar->mProgress;
                const auto pull = aim(missFirst && first);
                EXPECT_TRUE(pull) << "no bar angle and pull found that hit the layout";
                if (!pull)
                    return shots;
                p.drag(bird(), *pull, 8);
                ++shots;
                first = false;
                waitForTheFlight(marked);
                if (gv.mProgressBar->mProgress > marked)
                    break;
            }
        }
        return shots;
    }

    void expectWon(int shots, const char* what) {
        player::Player& p = *mPlayer;
        GameView& gv = p.game();
        std::cout << "Voviz Izez level 0" << what << ": " << shots << " birds for 10 hits, " << mNewLayouts
                  << " new layouts asked for\n";
        EXPECT_EQ(gv.mProgressBar->mProgress, 10);
        for (int frame = 0; frame < 300 && !gv.mYouWonPanel->visible(); ++frame)
            p.runtime().frame();
        EXPECT_TRUE(gv.mYouWonPanel->visible());
        EXPECT_EQ(p.app().mGameEngine->getLevelNumberOfStars(0), 1);
        EXPECT_TRUE(p.app().mGameEngine->mFirstTrickShotCompleted);
    }

    int mNewLayouts = 0;
};

TEST_F(TrickShotRunTest, LevelZeroIsWonAfterTenHitsByHandwritingTurningBarsAndTheSling) {
    player::Player& p = startLevelZero();
    ASSERT_EQ(p.game().mProgressBar->mNumOfTasks, 10);
    ASSERT_FALSE(p.app().mGameEngine->mFirstTrickShotCompleted);
    expectWon(playToTheEnd(false), "");
    Main& again = p.restart();
    p.chooseTopic(1);
    p.chooseKind(GameTypeSelectionDialog::TrickShot);
    EXPECT_EQ(again.mGameEngine->getLevelNumberOfStars(0), 1);
    EXPECT_TRUE(again.mGameEngine->mFirstTrickShotCompleted);
}

TEST_F(TrickShotRunTest, MissingTheFirstBirdOfEveryAnswerStillWinsAfterTenHits) {
    startLevelZero();
    expectWon(playToTheEnd(true), ", first birds missed");
}

TEST_F(TrickShotRunTest, EscapeDuringTheTargetsExplosionMarksNothing) {
    player::Player& p = startLevelZero();
    p.answerTask();
    const auto pull = aim(false);
    ASSERT_TRUE(pull);
    p.drag(bird(), *pull, 8);
    for (int frame = 0; frame < 900 && !bars().mRemoveTarget; ++frame)
        p.runtime().frame();
    ASSERT_TRUE(bars().mRemoveTarget) << "the taught shot missed";
    Main& again = backDuringTheExplosion(p, GameTypeSelectionDialog::TrickShot);
    EXPECT_FALSE(again.mGameEngine->mFirstTrickShotCompleted);
}

} // namespace
