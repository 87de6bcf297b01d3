// A Rove Rozo level opened as a child opens it: the field comes to rest on its own, and the back key
// leaves it standing.

#include "play/PlayFixture.h"

#include "app/Main.h"
#include "platform/Event.h"
#include "platform/HeadlessBackend.h"
#include "platform/KeyboardEvent.h"
#include "utils/physics/BodyUserData.h"
#include "utils/physics/Physx.h"
#include "utils/physics/PhysxCart.h"
#include "views/GameView.h"
#include "workers/RecognizerWorker.h"

#include <box2d/b2_body.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace playtest;

namespace {

class RoveRozoRunTest : public PlayTest {
  protected:
    player::Player& startPlayer() {
        auto o = options();
        o.samples = penSamples();
        o.registerRecognizer = [] { RecognizerWorker::registerEntry(); };
        mPlayer = std::make_unique<player::Player>(o);
        mPlayer->start();
        return *mPlayer;
    }
    Physx& field() {
        for (const auto& child : mPlayer->game().children()) {
            if (auto world = std::dynamic_pointer_cast<Physx>(child))
                return *world;
        }
        throw std::runtime_error("the game screen has no Rove Rozo field");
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
