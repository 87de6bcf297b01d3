/*
 * Starts the program, switches it to the Reze Vovidu sky and leaves level 0 running with its first
 * wave launched, then gives tests short ways to the sky's parts. Time moves along two separate
 * paths: updateWorld() runs the sky's frame handler without touching the clock, and tick()
 * advances the clock that effects and delayed panels depend on.
 */
#pragma once

// The program on the headless stage with Reze Vovidu chosen, its sky on the game screen at level 0, a sound
// manager that names what it plays, and the pointer in game-screen pixels.

#include "app/AppSettings.h"
#include "app/Main.h"
#include "physics/PhysicsFixture.h"
#include "platform/Bitmap.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/Event.h"
#include "platform/Random.h"
#include "support/AppFixture.h"
#include "support/ChildOf.h"
#include "utils/BitmapSprite.h"
#include "utils/Board.h"
#include "utils/SoundManager.h"
#include "utils/physics/BodyUserData.h"
#include "utils/physics/PhysicsWorld.h"
#include "utils/physics/UI/YouLost.h"
#include "utils/physics/UI/YouWon.h"
#include "utils/physics/math_attack/MathAttackAI.h"
#include "utils/physics/math_attack/MathAttackFlyingTarget.h"
#include "utils/physics/math_attack/PhysxMathAttack.h"
#include "utils/physics/math_attack/SlingMathAttack.h"
#include "views/GameView.h"

#include <box2d/b2_body.h>

#include <memory>

namespace mathattacktest {

class MathAttackTest : public physicstest::GameScreenTest {
  protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        start();
        AppSettings::enableMathAttack();
        mPhysx = testsupport::childOf<PhysxMathAttack>(game());
        // A fatal failure in SetUp makes the test framework skip the test body, so tests may use
        // mPhysx unchecked.
        ASSERT_NE(mPhysx, nullptr) << "the game screen has no Reze Vovidu sky";
        auto sounds = std::make_unique<physicstest::RecordingSoundManager>();
        // The plain pointer is kept before ownership moves to the program, and is valid for as
        // long as the program keeps this manager.
        mSounds = sounds.get();
        mApp->mSoundManager = std::move(sounds);
        // Comes after the sound manager is swapped, so sounds from the level's start onwards are
        // recorded too.
        game().activate(0);
        game().mBoard->disablePainting();
    }
    void TearDown() override {
        // The script is shared by the whole process, so values left over would reach the next
        // test.
        platform::Random::clearScript();
        GameScreenTest::TearDown();
    }

    PhysxMathAttack& sky() { return *mPhysx; }
    PhysicsWorld& world() { return *mPhysx->mWorld; }
    SlingMathAttack& sling() { return *mPhysx->mSling; }
    MathAttackAI& ai() { return *mPhysx->mAI; }
    MathAttackFlyingTarget& target(int n) {
        // Targets are numbered from 1; a number other than 1 or 2 gives the third.
        return n == 1 ? *mPhysx->mFlyingTarget1 : n == 2 ? *mPhysx->mFlyingTarget2 : *mPhysx->mFlyingTarget3;
    }
    bool launched(int n) {
        return n == 1   ? mPhysx->mTarget1Launched
               : n == 2 ? mPhysx->mTarget2Launched
                        : mPhysx->mTarget3Launched;
    }
    bool removing(int n) {
        return n == 1 ? mPhysx->mRemoveTarget1 : n == 2 ? mPhysx->mRemoveTarget2 : mPhysx->mRemoveTarget3;
    }

    // One frame of the sky's own handler.
    void updateWorld(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            platform::Event frame(platform::Event::ENTER_FRAME);
            mPhysx->updateWorld(frame);
        }
    }
    // The timers' ticks of n * 17 ms: effects animate and end.
    void tick(int n = 1) { rt.advance(17.0 * n); }

    template <class Effect> unsigned countOf() const {
        unsigned n = 0;
        for (const auto& child : mPhysx->children())
            n += std::dynamic_pointer_cast<Effect>(child) != nullptr;
        return n;
    }
    template <class Effect> std::shared_ptr<Effect> lastOf() const {
        std::shared_ptr<Effect> found;
        for (const auto& child : mPhysx->children()) {
            if (auto e = std::dynamic_pointer_cast<Effect>(child))
                found = e;
        }
        // The last match in child order, or null when the sky holds no such effect.
        return found;
    }

    PhysxMathAttack* mPhysx = nullptr;
    physicstest::RecordingSoundManager* mSounds = nullptr;
};

} // namespace mathattacktest
