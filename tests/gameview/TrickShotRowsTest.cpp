// The game screen's steps for Voviz Izez: the bars field behind the task, dimmed while a task is on show; a
// right answer plays on with the layout or, after a hit, builds the next one, and loads three birds with the
// bars taking touches; the bars turn under the finger, and on the very first layout snap to the taught
// angle, moving the hint; the new-level button builds a new layout at once.

#include "gameview/GameViewFixture.h"

#include "platform/MouseEvent.h"
#include "platform/SimpleButton.h"
#include "utils/BitmapSprite.h"
#include "utils/ProgressBar.h"
#include "utils/physics/PhysicsWorld.h"
#include "utils/physics/trick_shot/PhysxTrickShot.h"
#include "utils/physics/trick_shot/SlingTrickShot.h"

#include <box2d/b2_body.h>

#include <cmath>

using namespace gameviewtest;

namespace {

constexpr double RAD_TO_DEG = 57.29577951308232;

class TrickShotRowsTest : public PhysicsRowsTest {
  protected:
    PhysxTrickShot& bars() { return worldOf<PhysxTrickShot>(); }
    // Voviz Izez started, its first task answered right: the first layout in play, three birds loaded.
    PhysxTrickShot& playing(bool firstSuccess) {
        GameView& gv = startKind(GameTypeSelectionDialog::TrickShot);
        mApp->mGameEngine->mFirstTrickShotCompleted = firstSuccess;
        gv.stopGame();
        gv.activate(0);
        answer(RIGHT);
        return bars();
    }
    // The finger in the game screen's pixels.
    void finger(const std::string& type, double x, double y) {
        const platform::Point p = mApp->mGameView->localToGlobal({x, y});
        if (type == "down")
            rt.stage().pointerDown(p.x, p.y);
        else if (type == "move")
            rt.stage().pointerMove(p.x, p.y);
        else
            rt.stage().pointerUp(p.x, p.y);
    }
    // The point r px from bar slot's centre in the direction a (radians).
    platform::Point around(const b2Body& bar, double r, double a) {
        return {bar.GetPosition().x * 30 + r * std::cos(a), bar.GetPosition().y * 30 + r * std::sin(a)};
    }
    // A touch on the bar 30 px from its centre along it, lifted where it went down: the bar keeps its angle.
    // A frame first puts the bar's picture, which takes the touch, on the body.
    void tapBar(const b2Body& bar) {
        rt.frame();
        const platform::Point p = around(bar, 30, bar.GetAngle());
        finger("down", p.x, p.y);
        finger("up", p.x, p.y);
    }
    static void turnTo(b2Body& bar, double degrees) {
        bar.SetTransform(bar.GetPosition(), static_cast<float>(degrees / RAD_TO_DEG));
    }
};

TEST_F(TrickShotRowsTest, TheFirstLayoutIsPlayedOnUntilAHitAndTheNextRightAnswerBuildsANewOne) {
    GameView& gv = startKind(GameTypeSelectionDialog::TrickShot);
    PhysxTrickShot& field = bars();
    EXPECT_TRUE(field.visible());
    EXPECT_EQ(gv.getChildIndex(&field), 1);
    EXPECT_EQ(gv.mProgressBar->mNumOfTasks, 10);
    EXPECT_TRUE(field.mLevelCreated);
    EXPECT_FALSE(field.hasEventListener(platform::Event::ENTER_FRAME));
    EXPECT_DOUBLE_EQ(field.alpha(), 0.3);
    EXPECT_TRUE(gv.mBtnRecreateLevel->hasEventListener(platform::MouseEvent::CLICK));
    EXPECT_FALSE(field.mBar[0]->hasEventListener(platform::MouseEvent::MOUSE_DOWN))
        << "inert before the answer";
    const b2Body* target = field.mTarget;
    const b2Body* bar = field.mBarBody[0];

    answer(RIGHT);
    EXPECT_DOUBLE_EQ(field.alpha(), 1);
    EXPECT_FALSE(gv.mBoard->visible());
    EXPECT_TRUE(field.hasEventListener(platform::Event::ENTER_FRAME));
    EXPECT_EQ(field.mTarget, target) << "the first layout is played on";
    EXPECT_TRUE(field.mSlingTrickShot->mBirdInSling->visible());
    EXPECT_TRUE(field.mBar[0]->hasEventListener(platform::MouseEvent::MOUSE_DOWN));

    // Three misses, then a right answer: the same layout, the same bar at the angle it was left at.
    turnTo(*field.mBarBody[0], 20);
    field.mSlingTrickShot->mShotsFiredAfterReload = 3;
    field.mSlingTrickShot->onBirdMissTheTarget();
    rt.frame();
    answer(RIGHT);
    EXPECT_EQ(field.mTarget, target);
    EXPECT_EQ(field.mBarBody[0], bar);
    EXPECT_NEAR(field.mBarBody[0]->GetAngle() * RAD_TO_DEG, 20, 1e-4);

    field.targetHit();
    EXPECT_FALSE(field.mLevelCreated);
    answer(RIGHT);
    EXPECT_TRUE(field.mLevelCreated);
    ASSERT_NE(field.mTarget, nullptr);
    EXPECT_GE(field.mNumActiveBars, 2) << "a random layout";
    EXPECT_TRUE(field.mEnableLevelRecreation);
    EXPECT_TRUE(field.mBar[1]->hasEventListener(platform::MouseEvent::MOUSE_DOWN));

    gv.stopGame();
    EXPECT_FALSE(field.hasEventListener(platform::Event::ENTER_FRAME));
    EXPECT_EQ(field.mWorld->GetBodyCount(), 3);
    EXPECT_FALSE(field.mBar[1]->hasEventListener(platform::MouseEvent::MOUSE_DOWN));
}

TEST_F(TrickShotRowsTest, ABarTurnsByTheChangeOfTheFingersDirectionFromItsCentreRoundAndRound) {
    PhysxTrickShot& field = playing(true);
    b2Body& bar = *field.mBarBody[0];
    const double before = bar.GetAngle();
    // Grabbed 60 px out, 10 degrees off its axis, then led round two and a half turns.
    const double grab = before + 10 / RAD_TO_DEG;
    const platform::Point g = around(bar, 60, grab);
    finger("down", g.x, g.y);
    const double grabDirection = std::atan2(g.y - bar.GetPosition().y * 30, g.x - bar.GetPosition().x * 30);
    double a = grab;
    for (int step = 1; step <= 50; ++step) {
        a = grab + 5 * M_PI * step / 50;
        const platform::Point p = around(bar, 60, a);
        finger("move", p.x, p.y);
        const double now = std::atan2(p.y - bar.GetPosition().y * 30, p.x - bar.GetPosition().x * 30);
        ASSERT_NEAR(bar.GetAngle(), before + (now - grabDirection), 1e-4) << "step " << step;
    }
    rt.frame();
    // The picture's rotation is kept within a half turn either way; the body's angle is not.
    EXPECT_NEAR(std::remainder(field.mBar[0]->rotation() - bar.GetAngle() * RAD_TO_DEG, 360), 0, 1e-3)
        << "the picture follows";
    const platform::Point p = around(bar, 60, a);
    finger("up", p.x, p.y);
    EXPECT_EQ(field.mSelectedBody, nullptr);
    // The finger no longer turns it.
    const double left = bar.GetAngle();
    finger("move", g.x, g.y);
    EXPECT_EQ(bar.GetAngle(), left);
    // Two and a half turns leave it half a turn from where it began.
    EXPECT_NEAR(std::remainder(left - before - M_PI, 2 * M_PI), 0, 1e-3);
}

TEST_F(TrickShotRowsTest, OnTheVeryFirstLayoutABarReleasedNearTheTaughtAngleSnapsToItAndTheHintMoves) {
    PhysxTrickShot& field = playing(false);
    b2Body& bar = *field.mBarBody[0];
    const BitmapSprite& bird = *field.mSlingTrickShot->mBirdInSling;
    ASSERT_TRUE(bird.visible());
    struct Case {
        double released;
        bool snaps;
    };
    const Case cases[] = {{52, true},  {-127, true}, {418, true}, {57.5, true}, {-305, true},
                          {45, false}, {50, false},  {60, false}, {595, false}, {235.2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.released);
        turnTo(bar, c.released);
        tapBar(bar);
        EXPECT_EQ(field.mHintAngleSet, c.snaps);
        EXPECT_NEAR(bar.GetAngle() * RAD_TO_DEG, c.snaps ? 55 : c.released, 1e-4);
        EXPECT_TRUE(mApp->mGameView->mImgHint->visible());
        EXPECT_NEAR(mApp->mGameView->mImgHint->x(), c.snaps ? bird.x() + 25 : 180, 1e-9);
        EXPECT_NEAR(mApp->mGameView->mImgHint->y(), c.snaps ? bird.y() - 190 : 370, 1e-9);
    }
    EXPECT_EQ(bar.GetAngle(), static_cast<float>(55 / RAD_TO_DEG)) << "exactly the taught angle";
}

TEST_F(TrickShotRowsTest, AfterTheFirstHitAReleasedBarOnlyKeepsItsAngle) {
    PhysxTrickShot& field = playing(true);
    b2Body& bar = *field.mBarBody[0];
    mApp->mGameView->mImgHint->setX(1);
    mApp->mGameView->mImgHint->setVisible(false);
    turnTo(bar, 52);
    tapBar(bar);
    EXPECT_NEAR(bar.GetAngle() * RAD_TO_DEG, 52, 1e-4);
    EXPECT_FALSE(mApp->mGameView->mImgHint->visible());
    EXPECT_DOUBLE_EQ(mApp->mGameView->mImgHint->x(), 1);
}

TEST_F(TrickShotRowsTest, BackPicturesKeepTheirAnglesUntilTheFirstHitThenMarkEachReleasedShotsAngles) {
    for (const bool firstSuccess : {false, true}) {
        SCOPED_TRACE(firstSuccess);
        PhysxTrickShot& field = playing(firstSuccess);
        const double back = field.mBarBack[0]->rotation();
        b2Body& bar = *field.mBarBody[0];
        turnTo(bar, 33);
        SlingTrickShot& sling = *field.mSlingTrickShot;
        const platform::Point b{sling.mBirdInSling->x(), sling.mBirdInSling->y()};
        finger("down", b.x, b.y);
        finger("move", 700, 700);
        finger("up", 700, 700);
        EXPECT_NEAR(field.mBarBack[0]->rotation(), firstSuccess ? 33 : back, 1e-4);
        EXPECT_NEAR(field.mBarBack[0]->x(), bar.GetPosition().x * 30.0, 1e-3) << "it stays in place";
        mApp->mGameView->stopGame();
    }
}

TEST_F(TrickShotRowsTest, ATouchOnABarUnderItsBackPictureTurnsTheBar) {
    PhysxTrickShot& field = playing(false);
    b2Body& bar = *field.mBarBody[0];
    // The back picture stands at 55 degrees over a bar at -45: their middles overlap.
    const platform::Point p = around(bar, 10, bar.GetAngle());
    finger("down", p.x, p.y);
    EXPECT_EQ(field.mSelectedBody, &bar);
    const platform::Point q = around(bar, 10, bar.GetAngle() + 0.5);
    finger("move", q.x, q.y);
    finger("up", q.x, q.y);
    EXPECT_NEAR(bar.GetAngle() * RAD_TO_DEG, -45 + 0.5 * RAD_TO_DEG, 1e-3);
}

TEST_F(TrickShotRowsTest, TheNewLevelButtonBuildsALayoutAtOnceWithItsBarsTakingTouches) {
    PhysxTrickShot& field = playing(true);
    GameView& gv = *mApp->mGameView;
    const b2Vec2 target = field.mTarget->GetPosition();
    field.mEnableLevelRecreation = true;
    field.mNumberOfMissesSinceLevelCreated = 6;
    field.mSlingTrickShot->mShotsFiredAfterReload = 1;
    field.mSlingTrickShot->activateNextBird();
    ASSERT_TRUE(gv.mBtnRecreateLevel->visible());
    tapOn(*gv.mBtnRecreateLevel);
    EXPECT_FALSE(gv.mBtnRecreateLevel->visible());
    ASSERT_NE(field.mTarget, nullptr);
    EXPECT_NE(field.mTarget->GetPosition(), target) << "a new layout";
    EXPECT_TRUE(field.mLevelCreated);
    EXPECT_EQ(field.mNumberOfMissesSinceLevelCreated, 0);
    EXPECT_TRUE(field.hasEventListener(platform::Event::ENTER_FRAME));
    for (std::size_t i = 0; i < PhysxTrickShot::BAR_SLOTS; ++i)
        EXPECT_EQ(field.mBar[i]->hasEventListener(platform::MouseEvent::MOUSE_DOWN), field.mBarActive[i])
            << i;
    EXPECT_TRUE(field.mSlingTrickShot->mBirdInSling->visible()) << "the bird waiting stays";
    EXPECT_EQ(field.mSlingTrickShot->mShotsFiredAfterReload, 1);
}

} // namespace
