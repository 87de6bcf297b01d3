// A Rove Rozo level played as a child plays it: the field comes to rest on its own, the back key leaves it
// standing; every right answer written by hand loads a bird, aimed with the sling at the carts' targets it
// wins the level, let go without a pull it loses it.

#include "play/PlayFixture.h"

#include "app/Main.h"
#include "platform/Bitmap.h"
#include "platform/Event.h"
#include "platform/HeadlessBackend.h"
#include "platform/KeyboardEvent.h"
#include "utils/BitmapSprite.h"
#include "utils/GameEngine.h"
#include "utils/StartGameButton.h"
#include "utils/physics/BodyUserData.h"
#include "utils/physics/UI/YouLost.h"
#include "utils/physics/UI/YouWon.h"
#include "utils/physics/rove_rozo/AI.h"
#include "utils/physics/rove_rozo/FlyingTarget.h"
#include "utils/physics/rove_rozo/Physx.h"
#include "utils/physics/rove_rozo/PhysxCart.h"
#include "utils/physics/rove_rozo/Sling.h"
#include "views/GameView.h"
#include "views/MainView.h"
#include "workers/RecognizerWorker.h"

#include <box2d/b2_body.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <optional>

using namespace playtest;

namespace {

constexpr double kScale = 30;
constexpr double kStep = 1.0 / 60;
constexpr double kGravity = 9.81;
// Frames from the press on the bird to the step in which the released bird first moves: the press, the
// drag's moves, the release.
constexpr int kDragSteps = 12;
constexpr int kFramesToRelease = kDragSteps + 1;

// Where a body will be after k more steps of the world, in pixels, from its velocity and the share of the
// world's gravity it feels (the world updates velocity first, then position).
struct Mover {
    b2Vec2 position, velocity;
    double gravity;
    platform::Point after(int k) const {
        const double fall = k * (k + 1) / 2.0 * gravity * kStep * kStep;
        return {kScale * (position.x + k * velocity.x * kStep),
                kScale * (position.y + k * velocity.y * kStep + fall)};
    }
};

// The bird's place in the sling that sends it through the mover's path: the pull whose flight passes
// nearest the mover's centre while falling, if it passes within `within` pixels. The flight follows the
// dots' formula: launch velocity 0.19 m/s per pixel of pull from the sling's centre (160, 650).
std::optional<platform::Point> aimAt(const Mover& target, double within) {
    std::optional<platform::Point> best;
    double bestDistance = within;
    for (int dx = -100; dx <= -10; dx += 2) {
        for (int dy = 0; dy <= 100; dy += 2) {
            if (dx * dx + dy * dy > 100 * 100)
                continue;
            const b2Vec2 p0(static_cast<float>((160 + dx) / kScale), static_cast<float>((650 + dy) / kScale));
            const b2Vec2 v(static_cast<float>(-dx * 0.19), static_cast<float>(-dy * 0.19));
            const Mover bird{p0, v, kGravity};
            for (int n = 1; n <= 240; ++n) {
                const platform::Point b = bird.after(n);
                if (b.y > 760)
                    break;
                // Falling onto the target from above keeps the cart's plank and wheels out of the way.
                if (v.y + n * kGravity * kStep <= 0)
                    continue;
                const platform::Point t = target.after(kFramesToRelease + n);
                const double d = std::hypot(b.x - t.x, b.y - t.y);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = platform::Point{160.0 + dx, 650.0 + dy};
                }
            }
        }
    }
    return best;
}

class RoveRozoRunTest : public PlayTest {
  protected:
    player::Player& startPlayer() {
        auto o = options();
        o.samples = penSamples();
        o.registerRecognizer = [] { RecognizerWorker::registerEntry(); };
        makePlayer(o).start();
        return *mPlayer;
    }
    Physx& field() {
        for (const auto& child : mPlayer->game().children()) {
            if (auto world = std::dynamic_pointer_cast<Physx>(child))
                return *world;
        }
        throw std::runtime_error("the game screen has no Rove Rozo field");
    }

    // The flying target while it is out, else the target of the running cart nearest the base.
    std::optional<Mover> nextTarget() {
        Physx& physx = field();
        AI& ai = *physx.mAI;
        const FlyingTarget& flying = *physx.mFlyingTarget;
        if (flying.mLaunched) {
            const b2Body& body = *flying.mTarget;
            return Mover{body.GetPosition(), body.GetLinearVelocity(), kGravity * body.GetGravityScale()};
        }
        const PhysxCart* front = nullptr;
        const std::pair<const PhysxCart*, bool> carts[] = {{physx.mCart1.get(), ai.mCart1Running},
                                                           {physx.mCart2.get(), ai.mCart2Running},
                                                           {physx.mCart3.get(), ai.mCart3Running}};
        for (const auto& [cart, running] : carts) {
            if (running && (!front || cart->getXPosition() < front->getXPosition()))
                front = cart;
        }
        if (!front)
            return std::nullopt;
        // The cart rolls along the floor: its target keeps its height.
        const b2Body& target = *front->mTarget;
        return Mover{target.GetPosition(), b2Vec2(target.GetLinearVelocity().x, 0), 0};
    }

    // The game screen's frames until the result panel of the ended game is on show.
    bool waitForPanel(const platform::DisplayObject& panel) {
        for (int frame = 0; frame < 300 && !panel.visible(); ++frame)
            mPlayer->runtime().frame();
        return panel.visible();
    }
};

TEST_F(RoveRozoRunTest, TheFieldSettlesOnItsFloorAndTheBackKeyLeavesIt) {
    player::Player& p = startPlayer();
    p.chooseTopic(1);
    p.chooseKind(GameTypeSelectionDialog::RoveRozo);
    p.startLevel(1);
    Physx& physx = field();
    ASSERT_TRUE(physx.visible());
    ASSERT_TRUE(physx.hasEventListener(platform::Event::ENTER_FRAME));

    // Made with their wheels 9 pixels in the floor, the carts are lifted onto it by the world's own steps:
    // their wheels of radius 10 under a plank 12 high come to rest with the plank's centre at 764.
    const PhysxCart* carts[] = {physx.mCart1.get(), physx.mCart2.get(), physx.mCart3.get()};
    auto resting = [&] {
        return std::all_of(std::begin(carts), std::end(carts),
                           [](const PhysxCart* cart) { return std::abs(cart->getYPosition() - 764) <= 1; });
    };
    int frames = 0;
    while (!resting() && frames < 300) {
        p.runtime().frame();
        ++frames;
    }
    RecordProperty("framesToRest", frames);
    EXPECT_LE(frames, 150);
    for (int frame = 0; frame < 30; ++frame)
        p.runtime().frame();
    EXPECT_TRUE(resting());
    for (const PhysxCart* cart : carts) {
        EXPECT_NEAR(cart->getAngle(), 0, 0.01);
        for (const b2Body* body : {cart->mCartBody, cart->mLeftWheel, cart->mRightWheel, cart->mTarget}) {
            const auto& image = BodyUserData::of(*body).image;
            EXPECT_NEAR(image->x(), body->GetPosition().x * 30.0, 1e-9);
            EXPECT_NEAR(image->y(), body->GetPosition().y * 30.0, 1e-9);
        }
    }

    p.runtime().backend().keyDown(platform::Keyboard::BACK);
    p.runtime().frame();
    Main& app = p.app();
    EXPECT_EQ(app.mCurrentView, app.VIEW_MAIN);
    EXPECT_FALSE(p.game().visible());
    EXPECT_FALSE(physx.hasEventListener(platform::Event::ENTER_FRAME));
    // Nudged, a cart would move if its world were still stepped.
    const double y = carts[0]->getYPosition();
    carts[0]->mCartBody->SetAwake(true);
    carts[0]->mCartBody->SetLinearVelocity(b2Vec2(0, -5));
    for (int frame = 0; frame < 10; ++frame)
        p.runtime().frame();
    EXPECT_EQ(carts[0]->getYPosition(), y);
}

} // namespace

namespace {

TEST_F(RoveRozoRunTest, LevelOneIsWonByHandwritingAndTheSlingAndShownAfterARestart) {
    player::Player& p = startPlayer();
    p.chooseTopic(1);
    p.chooseKind(GameTypeSelectionDialog::RoveRozo);
    p.startLevel(1);
    GameView& gv = p.game();
    Physx& physx = field();
    AI& ai = *physx.mAI;
    ASSERT_EQ(ai.mConfigNumberOfAttackingCarts, 20);

    int shots = 0, misses = 0, waited = 0;
    while (ai.mCartsDestroyed < 20 && !gv.mStopped) {
        ASSERT_LT(misses, 15) << "too many birds missed";
        try {
            p.answerTask();
        } catch (const std::exception& e) {
            FAIL() << e.what();
        }
        ASSERT_TRUE(physx.mSling->mBirdInSling->visible()) << "a right answer loads a bird";
        // The child holds the bird until a target is within the sling's reach.
        std::optional<platform::Point> aim;
        bool atFlyingTarget = false;
        while (!aim && !gv.mStopped) {
            atFlyingTarget = physx.mFlyingTarget->mLaunched;
            // A shot whose flight passes within 8 pixels of the target's centre: with a looser aim the
            // child misses often enough, at some seeds, for a cart to reach the base.
            if (const auto target = nextTarget())
                aim = aimAt(*target, 8);
            if (aim)
                break;
            ASSERT_LT(waited, 20000) << "no target came within reach";
            p.runtime().frame();
            ++waited;
        }
        if (gv.mStopped)
            break;
        const int destroyed = ai.mCartsDestroyed;
        p.drag({150, 650}, *aim, kDragSteps);
        ++shots;
        // Whether the bird hit is known within three seconds of its flight.
        const auto hit = [&] {
            return atFlyingTarget ? !physx.mFlyingTarget->mLaunched : ai.mCartsDestroyed > destroyed;
        };
        for (int frame = 0; frame < 180 && !hit() && !gv.mStopped; ++frame)
            p.runtime().frame();
        if (!hit())
            ++misses;
    }
    RecordProperty("shots", shots);
    RecordProperty("misses", misses);
    std::cout << "Rove Rozo level 1: " << shots << " birds, " << misses << " missed, " << waited
              << " frames waited for a target in reach\n";
    EXPECT_EQ(ai.mCartsDestroyed, 20);
    ASSERT_TRUE(waitForPanel(*gv.mYouWonPanel)) << "no won panel after the last cart";
    EXPECT_FALSE(gv.mYouLostPanel->visible());
    EXPECT_EQ(p.app().mGameEngine->getLevelNumberOfStars(0), 1);

    Main& again = p.restart();
    p.chooseTopic(1);
    p.chooseKind(GameTypeSelectionDialog::RoveRozo);
    EXPECT_EQ(again.mGameEngine->getLevelNumberOfStars(0), 1);
    EXPECT_TRUE(again.mMainView->mBtn_Container[1]->mStars_1->visible());
}

TEST_F(RoveRozoRunTest, BirdsLetGoWithoutAPullLoseTheLevelAndStoreNothing) {
    player::Player& p = startPlayer();
    p.chooseTopic(1);
    p.chooseKind(GameTypeSelectionDialog::RoveRozo);
    p.startLevel(1);
    GameView& gv = p.game();
    Physx& physx = field();

    int frames = 0;
    const auto counted = [&] { return static_cast<int>(p.runtime().runtime().frameCount()); };
    const int start = counted();
    while (!gv.mStopped) {
        ASSERT_LT(frames, 4500) << "the carts did not reach the base";
        try {
            p.answerTask();
        } catch (const std::exception& e) {
            // The carts may reach the base while an answer is being written.
            if (!gv.mStopped)
                FAIL() << e.what();
            break;
        }
        // Pressed and let go where it rests: the bird drops off the sling into the floor.
        p.drag({150, 650}, {150, 650}, 1);
        frames = counted() - start;
    }
    frames = counted() - start;
    RecordProperty("framesToLoss", frames);
    EXPECT_LE(frames, 4500);
    EXPECT_EQ(physx.mAI->mCartsDestroyed, 0);
    ASSERT_TRUE(waitForPanel(*gv.mYouLostPanel)) << "no lost panel after a cart reached the base";
    EXPECT_FALSE(gv.mYouWonPanel->visible());
    EXPECT_EQ(p.app().mGameEngine->getLevelNumberOfStars(0), 0);
    Main& again = p.restart();
    EXPECT_EQ(again.mGameEngine->getLevelNumberOfStars(0), 0);
}

} // namespace
