// A Dezuzaz level played as a child plays it: every right answer written by hand buys three birds, aimed
// with the sling through the planets' pull at the target; ten hits win level 0. Missing the first bird of
// every answer costs nothing but shots, and leaving mid-run stores nothing.

#include "play/PlayFixture.h"
#include "support/DezuzazProbe.h"

#include "app/Main.h"
#include "platform/HeadlessBackend.h"
#include "platform/KeyboardEvent.h"
#include "support/ChildOf.h"
#include "utils/BitmapSprite.h"
#include "utils/GameEngine.h"
#include "utils/ProgressBar.h"
#include "utils/physics/BodyUserData.h"
#include "utils/physics/PhysicsWorld.h"
#include "utils/physics/UI/YouWon.h"
#include "utils/physics/dezuzaz/PhysxDezuzaz.h"
#include "utils/physics/dezuzaz/SlingDezuzaz.h"
#include "views/GameView.h"
#include "workers/RecognizerWorker.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <optional>

using namespace playtest;
using testsupport::aim;

namespace {

class DezuzazRunTest : public PlayTest {
  protected:
    player::Player& startLevelZero() { return startLevelOne(GameTypeSelectionDialog::Dezuzaz); }
    PhysxDezuzaz& space() {
        PhysxDezuzaz* world = testsupport::childOf<PhysxDezuzaz>(mPlayer->game());
        if (!world)
            throw std::runtime_error("the game screen has no space field");
        return *world;
    }
    BitmapSprite& birdInSling() { return *space().mSlingDezuzaz->mBirdInSling; }
    platform::Point bird() { return {birdInSling().x(), birdInSling().y()}; }

    // Frames until the bird's flight has ended: the next bird waits in the sling, or the game moved on.
    void waitForTheFlight(int marked) {
        GameView& gv = mPlayer->game();
        for (int frame = 0; frame < 900; ++frame) {
            mPlayer->runtime().frame();
            if (birdInSling().visible() || gv.mProgressBar->mProgress > marked || gv.mStopped)
                return;
            if (!space().hasEventListener(platform::Event::ENTER_FRAME) && !space().mBird)
                return;
        }
    }

    // Answers tasks and shoots until level 0's ten hits; with missFirst the first bird of each answer is
    // sent the wrong way. The number of birds shot.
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
                platform::Point to{300, 620};
                if (!(missFirst && first)) {
                    const auto pull = aim(space());
                    EXPECT_TRUE(pull) << "no pull hits the layout";
                    if (!pull)
                        return shots;
                    to = *pull;
                }
                p.drag(bird(), to, 8);
                ++shots;
                first = false;
                waitForTheFlight(marked);
                if (gv.mProgressBar->mProgress > marked)
                    break;
            }
        }
        return shots;
    }
};

TEST_F(DezuzazRunTest, LevelZeroIsWonAfterTenHitsByHandwritingAndTheSling) {
    player::Player& p = startLevelZero();
    GameView& gv = p.game();
    ASSERT_EQ(gv.mProgressBar->mNumOfTasks, 10);
    const int shots = playToTheEnd(false);
    std::cout << "Dezuzaz level 0: " << shots << " birds for 10 hits\n";
    EXPECT_EQ(gv.mProgressBar->mProgress, 10);
    for (int frame = 0; frame < 300 && !gv.mYouWonPanel->visible(); ++frame)
        p.runtime().frame();
    EXPECT_TRUE(gv.mYouWonPanel->visible());
    EXPECT_EQ(p.app().mGameEngine->getLevelNumberOfStars(0), 1);
    EXPECT_TRUE(p.app().mGameEngine->mFirstDezuzazCompleted);
    Main& again = p.restart();
    p.chooseTopic(1);
    p.chooseKind(GameTypeSelectionDialog::Dezuzaz);
    EXPECT_EQ(again.mGameEngine->getLevelNumberOfStars(0), 1);
}

TEST_F(DezuzazRunTest, MissingTheFirstBirdOfEveryAnswerStillWinsAfterTenHits) {
    player::Player& p = startLevelZero();
    GameView& gv = p.game();
    const int shots = playToTheEnd(true);
    std::cout << "Dezuzaz level 0, first birds missed: " << shots << " birds\n";
    EXPECT_EQ(gv.mProgressBar->mProgress, 10);
    for (int frame = 0; frame < 300 && !gv.mYouWonPanel->visible(); ++frame)
        p.runtime().frame();
    EXPECT_TRUE(gv.mYouWonPanel->visible());
    EXPECT_EQ(p.app().mGameEngine->getLevelNumberOfStars(0), 1);
}

TEST_F(DezuzazRunTest, EscapeMidRunStoresNothing) {
    player::Player& p = startLevelZero();
    p.answerTask();
    const auto pull = aim(space());
    ASSERT_TRUE(pull);
    p.drag(bird(), *pull, 8);
    // Back while the target explodes: the hit is not counted, nothing is stored.
    for (int frame = 0; frame < 600 && !space().mRemoveTarget; ++frame)
        p.runtime().frame();
    ASSERT_TRUE(space().mRemoveTarget) << "the aimed bird missed";
    Main& again = backDuringTheExplosion(p, GameTypeSelectionDialog::Dezuzaz);
    EXPECT_FALSE(again.mGameEngine->mFirstDezuzazCompleted);
}

} // namespace
