#pragma once

// The program on the headless stage with Dir Aziv chosen, the Dir Aziv sky its game screen built, a sound
// manager that names what it plays, and the pointer in game-screen pixels.

#include "app/AppSettings.h"
#include "app/Main.h"
#include "physics/PhysicsFixture.h"
#include "platform/Event.h"
#include "platform/Random.h"
#include "platform/SimpleButton.h"
#include "platform/Sound.h"
#include "platform/Stage.h"
#include "support/AppFixture.h"
#include "support/ChildOf.h"
#include "utils/BitmapSprite.h"
#include "utils/Board.h"
#include "utils/SoundManager.h"
#include "utils/physics/BodyUserData.h"
#include "utils/physics/PhysicsWorld.h"
#include "utils/physics/air_shot/AirShotAI.h"
#include "utils/physics/air_shot/AirShotFlyingTarget.h"
#include "utils/physics/air_shot/PhysxAirShot.h"
#include "utils/physics/air_shot/SlingAirShot.h"
#include "views/GameView.h"

#include <box2d/b2_body.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace airshottest {

class AirShotTest : public physicstest::GameScreenTest {
  protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        start();
        AppSettings::enableAirShot();
        mPhysx = testsupport::childOf<PhysxAirShot>(game());
        ASSERT_NE(mPhysx, nullptr) << "the game screen has no Dir Aziv sky";
        auto sounds = std::make_unique<physicstest::RecordingSoundManager>();
        mSounds = sounds.get();
        mApp->mSoundManager = std::move(sounds);
    }
    void TearDown() override {
        platform::Random::clearScript();
        GameScreenTest::TearDown();
    }

    PhysxAirShot& sky() { return *mPhysx; }
    PhysicsWorld& world() { return *mPhysx->mWorld; }
    SlingAirShot& sling() { return *mPhysx->mSling; }
    AirShotFlyingTarget& target() { return *mPhysx->mFlyingTarget; }
    AirShotAI& ai() { return *mPhysx->mAI; }

    // One frame of the sky's own handler.
    void updateWorld(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            platform::Event frame(platform::Event::ENTER_FRAME);
            mPhysx->updateWorld(frame);
        }
    }

    // Loads the bird, grabs it at its centre, pulls it to the finger and lets go there; the bird fired.
    b2Body& shoot(double x, double y) {
        sling().reloadBird();
        down(640, 655);
        move(x, y);
        up(x, y);
        return *sky().mBirds.at(static_cast<std::size_t>(sky().mLastFiredBirdIndex));
    }
    unsigned birdsFlying() const {
        const auto& birds = mPhysx->mBirds;
        return static_cast<unsigned>(std::count_if(birds.begin(), birds.end(), [](b2Body* b) { return b; }));
    }
    // The wheel is up when any of its buttons is.
    bool wheelShown() { return game().mBtnSplitBirdN->visible() || game().mBtnSplitBirdW->visible(); }

    PhysxAirShot* mPhysx = nullptr;
    physicstest::RecordingSoundManager* mSounds = nullptr;
};

} // namespace airshottest
