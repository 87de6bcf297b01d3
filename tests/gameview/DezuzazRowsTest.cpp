// The game screen's steps for Dezuzaz: the space field behind the task, dimmed while a task is on show; a
// right answer builds the next layout (or plays on with the last) and loads three birds; the new-level
// button takes clicks in this game only; stopping the game takes the layout away.

#include "gameview/GameViewFixture.h"

#include "platform/MouseEvent.h"
#include "platform/SimpleButton.h"
#include "utils/BitmapSprite.h"
#include "utils/ProgressBar.h"
#include "utils/physics/PhysicsWorld.h"
#include "utils/physics/dezuzaz/PhysxDezuzaz.h"
#include "utils/physics/dezuzaz/SlingDezuzaz.h"

using namespace gameviewtest;

namespace {

class DezuzazRowsTest : public PhysicsRowsTest {
  protected:
    PhysxDezuzaz& space() { return worldOf<PhysxDezuzaz>(); }
};

TEST_F(DezuzazRowsTest, TheFieldStandsDimmedBehindTheFirstTaskAndARightAnswerBringsItForwardWithBirds) {
    GameView& gv = startKind(GameTypeSelectionDialog::Dezuzaz);
    PhysxDezuzaz& field = space();
    EXPECT_TRUE(field.visible());
    EXPECT_EQ(gv.getChildIndex(&field), 1);
    EXPECT_EQ(gv.mProgressBar->mNumOfTasks, 10);
    EXPECT_TRUE(field.mLevelCreated);
    EXPECT_FALSE(field.hasEventListener(platform::Event::ENTER_FRAME));
    EXPECT_DOUBLE_EQ(field.alpha(), 0.3);
    EXPECT_TRUE(gv.mBoard->visible());
    EXPECT_FALSE(gv.mBtnRecreateLevel->visible());
    EXPECT_TRUE(gv.mBtnRecreateLevel->hasEventListener(platform::MouseEvent::CLICK));
    const b2Body* firstPlanet = field.mPlanets.at(0);

    const int generated = manager.generated;
    answer(RIGHT);
    EXPECT_DOUBLE_EQ(field.alpha(), 1);
    EXPECT_FALSE(gv.mBoard->visible());
    EXPECT_TRUE(field.hasEventListener(platform::Event::ENTER_FRAME));
    EXPECT_EQ(field.mPlanets.at(0), firstPlanet) << "the first layout is played on";
    EXPECT_TRUE(field.mSlingDezuzaz->mBirdInSling->visible());
    EXPECT_EQ(field.mSlingDezuzaz->mShotsFiredAfterReload, 0);
    EXPECT_EQ(manager.generated, generated + 1) << "the next task is drawn at once";

    gv.stopGame();
    EXPECT_FALSE(field.hasEventListener(platform::Event::ENTER_FRAME));
    EXPECT_EQ(field.mWorld->GetBodyCount(), 4);
    EXPECT_FALSE(field.mSlingDezuzaz->mBirdInSling->visible());
}

TEST_F(DezuzazRowsTest, OnlyDezuzazListensToTheNewLevelButton) {
    GameView& gv = startKind(GameTypeSelectionDialog::RoveRozo);
    EXPECT_FALSE(gv.mBtnRecreateLevel->hasEventListener(platform::MouseEvent::CLICK));
}

} // namespace
