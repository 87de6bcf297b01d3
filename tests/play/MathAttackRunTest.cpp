// A Reze Vovidu level played as a child plays it: every right answer written by hand loads a bird, aimed at
// the waves' targets so that it meets a strip before any box, sometimes sped on by the split wheel; seven
// waves cleared win the level. Birds all sent away let a wave reach the base and lose it, and a loss that
// comes after the child has left does nothing.

#include "play/PlayFixture.h"
#include "play/SlingAim.h"

#include "app/Main.h"
#include "platform/Event.h"
#include "platform/HeadlessBackend.h"
#include "platform/KeyboardEvent.h"
#include "platform/Runtime.h"
#include "platform/SimpleButton.h"
#include "support/ChildOf.h"
#include "utils/BitmapSprite.h"
#include "utils/GameEngine.h"
#include "utils/physics/UI/YouLost.h"
#include "utils/physics/UI/YouWon.h"
#include "utils/physics/math_attack/MathAttackAI.h"
#include "utils/physics/math_attack/MathAttackFlyingTarget.h"
#include "utils/physics/math_attack/PhysxMathAttack.h"
#include "utils/physics/math_attack/SlingMathAttack.h"
#include "views/GameView.h"
#include "workers/RecognizerWorker.h"

#include <box2d/b2_body.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <optional>
#include <vector>

using namespace playtest;
using namespace slingaim;

namespace {

class MathAttackRunTest : public PlayTest {
  protected:
    player::Player& startLevelOne() { return PlayTest::startLevelOne(GameTypeSelectionDialog::MathAttack); }
    PhysxMathAttack& sky() {
        PhysxMathAttack* world = testsupport::childOf<PhysxMathAttack>(mPlayer->game());
        if (!world)
            throw std::runtime_error("the game screen has no Reze Vovidu sky");
        return *world;
    }
    void frame() { mPlayer->runtime().frame(); }
    std::uint64_t frames() const { return platform::Runtime::get().frameCount(); }

    // The flying targets, as the world moves them.
    std::vector<TargetPath> targets() {
        PhysxMathAttack& w = sky();
        std::vector<TargetPath> out;
        const bool flying[] = {w.mTarget1Launched && !w.mRemoveTarget1,
                               w.mTarget2Launched && !w.mRemoveTarget2,
                               w.mTarget3Launched && !w.mRemoveTarget3};
        const MathAttackFlyingTarget* all[] = {w.mFlyingTarget1.get(), w.mFlyingTarget2.get(),
                                               w.mFlyingTarget3.get()};
        for (int i = 0; i < 3; ++i) {
            if (flying[i])
                out.push_back(TargetPath::of(*all[i]->mBlocker));
        }
        return out;
    }
    Field field() { return {sky().mBirdMinX, sky().mBirdMaxX, sky().mBirdMinY}; }

    // Waits with the bird in the sling until a pull meets a strip; the pull. With speedUp, only a straight
    // pull that the wheel can speed on, while one comes soon.
    std::optional<platform::Point> waitForAim(bool speedUp) {
        const GameView& gv = mPlayer->game();
        for (int frame = 0; frame < (speedUp ? 600 : 6000) && !gv.mStopped; ++frame) {
            // The search is costly: every fourth frame is often enough at these speeds.
            if (frame % 4 == 0) {
                if (auto aim = aimAt(targets(), field(), speedUp))
                    return aim;
            }
            this->frame();
            ++mWaited;
        }
        return std::nullopt;
    }
    // One aimed bird, sped on by the wheel when asked and a straight pull comes soon; whether it hit.
    bool aimedShot(bool speedUp) {
        MathAttackAI& ai = *sky().mAI;
        const int hitsBefore = hits();
        std::optional<platform::Point> aim = speedUp ? waitForAim(true) : std::nullopt;
        speedUp = aim.has_value();
        if (!aim)
            aim = waitForAim(false);
        if (!aim)
            return false;
        const int wave = ai.mCurrentAttackNumber;
        mPlayer->drag(kRest, *aim, kDragSteps);
        const GameView& gv = mPlayer->game();
        if (speedUp) {
            // The button of the way the bird flies: up, up to the right, up to the left.
            const double dx = aim->x - kSlingX;
            mPlayer->tap(dx == 0 ? *gv.mBtnSplitBirdN : dx < 0 ? *gv.mBtnSplitBirdNO : *gv.mBtnSplitBirdNW);
            ++mWheelShots;
        }
        // Until the bird has met the strip, or is gone.
        for (int frame = 0; frame < 200 && hits() == hitsBefore && !gv.mStopped; ++frame)
            this->frame();
        // The frame that destroys the hit targets, and may end the wave or the level.
        PhysxMathAttack& w = sky();
        for (int frame = 0; frame < 2 && (w.mRemoveTarget1 || w.mRemoveTarget2 || w.mRemoveTarget3); ++frame)
            this->frame();
        return hits() > hitsBefore || ai.mCurrentAttackNumber > wave;
    }
    // Targets hit so far: three a cleared wave, and those of the wave in flight that are marked or gone.
    int hits() {
        PhysxMathAttack& w = sky();
        return w.mAI->mCurrentAttackNumber * 3 + w.mRemoveTarget1 + w.mRemoveTarget2 + w.mRemoveTarget3 +
               !w.mTarget1Launched + !w.mTarget2Launched + !w.mTarget3Launched;
    }
    void answer() {
        try {
            mPlayer->answerTask();
        } catch (const std::exception& e) {
            FAIL() << e.what() << " (wave " << sky().mAI->mCurrentAttackNumber << ")";
        }
        ASSERT_TRUE(sky().mSling->mBirdInSling->visible()) << "a right answer loads a bird";
    }
    // A bird fired where the search says it meets nothing: to the side, or straight down.
    void firedAway() {
        for (const platform::Point pull : {platform::Point{kSlingX + 145, kSlingY},
                                           {kSlingX - 145, kSlingY},
                                           {kSlingX, kSlingY - 145},
                                           {kSlingX + 100, kSlingY - 100}}) {
            if (flight(targets(), pull, field()) == Meets::Nothing) {
                mPlayer->drag(kRest, pull, kDragSteps);
                return;
            }
        }
        FAIL() << "every pull meets a target";
    }
    bool waitFor(const platform::DisplayObject& panel, int limit) {
        for (int frame = 0; frame < limit && !panel.visible(); ++frame)
            this->frame();
        return panel.visible();
    }

    int mWaited = 0;
    int mWheelShots = 0;
};

TEST_F(MathAttackRunTest, LevelOneIsWonAfterSevenWavesByHandwritingTheSlingAndTheWheel) {
    player::Player& p = startLevelOne();
    GameView& gv = p.game();
    PhysxMathAttack& world = sky();
    ASSERT_EQ(world.mAI->mNumberOfAttacksToComplete, 7);

    int shots = 0, misses = 0;
    while (!gv.mStopped) {
        ASSERT_LT(misses, 15) << "too many birds missed";
        answer();
        if (HasFatalFailure())
            return;
        // Every fourth bird is sped on by the wheel.
        const bool hit = aimedShot(shots % 4 == 3);
        ASSERT_FALSE(world.mGameOverLost) << "a wave reached the base after " << shots << " birds";
        ++shots;
        misses += !hit;
    }
    std::cout << "Reze Vovidu level 1: " << shots << " birds, " << misses << " missed, " << mWheelShots
              << " sped on by the wheel, " << mWaited << " frames waited for a pull\n";
    EXPECT_EQ(world.mAI->mCurrentAttackNumber, 7);
    EXPECT_GE(shots, 21);
    EXPECT_GT(mWheelShots, 0);
    ASSERT_TRUE(waitFor(*gv.mYouWonPanel, 300)) << "no won panel after the seventh wave";
    EXPECT_FALSE(gv.mYouLostPanel->visible());
    EXPECT_EQ(p.app().mGameEngine->getLevelNumberOfStars(0), 1);
}

TEST_F(MathAttackRunTest, BirdsSentAwayLetTheFirstWaveReachTheBaseAndLoseTheLevel) {
    player::Player& p = startLevelOne();
    GameView& gv = p.game();
    PhysxMathAttack& world = sky();
    const std::uint64_t start = frames();
    // The first of the wave starts 40 above the sky's top and falls to the base at the level's lowest
    // speed; a tall stage shows more sky above the design, so its way there is longer.
    const MathAttackAI& ai = *world.mAI;
    const double way = ai.mBaseY - (world.mBirdMinY - 40);
    const auto limit = static_cast<std::uint64_t>(way / (ai.mCurrentYSpeed * kScale * kStep)) + 600;
    for (int shot = 0; shot < 3; ++shot) {
        answer();
        if (HasFatalFailure())
            return;
        firedAway();
        if (HasFatalFailure())
            return;
    }
    while (!world.mGameOverLost && frames() - start < limit)
        frame();
    ASSERT_TRUE(world.mGameOverLost) << "no target reached the base within " << limit << " frames";
    EXPECT_EQ(world.mAI->mCurrentAttackNumber, 0);
    ASSERT_TRUE(waitFor(*gv.mYouLostPanel, static_cast<int>(limit - (frames() - start))))
        << "no lost panel within " << limit << " frames";
    EXPECT_TRUE(gv.mStopped);
    EXPECT_FALSE(gv.mYouWonPanel->visible());
    EXPECT_EQ(p.app().mGameEngine->getLevelNumberOfStars(0), 0);
    Main& again = p.restart();
    EXPECT_EQ(again.mGameEngine->getLevelNumberOfStars(0), 0);
}

TEST_F(MathAttackRunTest, ALossAfterEscapeOrBackNeitherShowsItsPanelNorStopsTheNextGame) {
    for (bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape, then the level screen" : "back, then a new game at once");
        // One program at a time.
        endPlayer();
        player::Player& p = startLevelOne();
        GameView& gv = p.game();
        PhysxMathAttack& world = sky();
        // The wave sped up to reach the base soon.
        for (MathAttackFlyingTarget* t :
             {world.mFlyingTarget1.get(), world.mFlyingTarget2.get(), world.mFlyingTarget3.get()})
            t->mBlocker->SetLinearVelocity(b2Vec2(t->mBlocker->GetLinearVelocity().x * 10, 3));
        for (int f = 0; f < 2000 && !world.mGameOverLost; ++f)
            frame();
        ASSERT_TRUE(world.mGameOverLost);
        // The base explosion runs.
        if (escape)
            p.runtime().backend().keyDown(platform::Keyboard::BACK);
        else
            p.tap(*gv.mBtnBack);
        frame();
        ASSERT_EQ(p.app().mCurrentView, p.app().VIEW_MAIN);
        if (!escape)
            p.startLevel(1);
        // Past the explosion and the panel's pause.
        for (int f = 0; f < 200; ++f)
            frame();
        EXPECT_FALSE(gv.mYouLostPanel->visible());
        if (escape) {
            EXPECT_EQ(p.app().mCurrentView, p.app().VIEW_MAIN);
        } else {
            EXPECT_FALSE(gv.mStopped);
            EXPECT_TRUE(world.hasEventListener(platform::Event::ENTER_FRAME));
        }
    }
}

} // namespace
