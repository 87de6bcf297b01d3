#pragma once

// The program on the headless stage with Dir Aziv chosen, the Dir Aziv sky its game screen built, a sound
// manager that names what it plays, and the pointer in game-screen pixels.

#include "app/AppSettings.h"
#include "app/Main.h"
#include "platform/Event.h"
#include "platform/Random.h"
#include "platform/SimpleButton.h"
#include "platform/Sound.h"
#include "platform/Stage.h"
#include "support/AppFixture.h"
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

class NamingSoundManager : public SoundManager {
  public:
    std::vector<std::string> played;

    bool playedOnce(const std::string& name) const {
        return std::count(played.begin(), played.end(), name) == 1;
    }

  protected:
    std::shared_ptr<platform::SoundChannel> startSound(platform::Sound& sound) override {
        played.push_back(&sound == mPoof.get()         ? "poof"
                         : &sound == mWhoosh.get()     ? "whoosh"
                         : &sound == mSplit.get()      ? "split"
                         : &sound == mExplostion.get() ? "explosion"
                         : &sound == mPong.get()       ? "pong"
                                                       : "other");
        return nullptr;
    }
};

class AirShotTest : public testsupport::AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        start();
        AppSettings::enableAirShot();
        for (const auto& child : game().children()) {
            if (auto world = std::dynamic_pointer_cast<PhysxAirShot>(child))
                mPhysx = world.get();
        }
        ASSERT_NE(mPhysx, nullptr) << "the game screen has no Dir Aziv sky";
        auto sounds = std::make_unique<NamingSoundManager>();
        mSounds = sounds.get();
        mApp->mSoundManager = std::move(sounds);
    }
    void TearDown() override {
        platform::Random::clearScript();
        AppFixture::TearDown();
    }

    GameView& game() { return *mApp->mGameView; }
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

    // The finger, in game-screen pixels.
    platform::Point onStage(double x, double y) { return game().localToGlobal({x, y}); }
    void down(double x, double y) {
        const auto p = onStage(x, y);
        rt.stage().pointerDown(p.x, p.y);
    }
    void move(double x, double y) {
        const auto p = onStage(x, y);
        rt.stage().pointerMove(p.x, p.y);
    }
    void up(double x, double y) {
        const auto p = onStage(x, y);
        rt.stage().pointerUp(p.x, p.y);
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
    NamingSoundManager* mSounds = nullptr;
};

} // namespace airshottest
