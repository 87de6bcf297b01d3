#pragma once

// The program on the headless stage with a game of the tracing sling chosen, and that game's world its game
// screen built.

#include "physics/PhysicsFixture.h"
#include "support/ChildOf.h"

#include "utils/GameEngine.h"
#include "utils/ProgressBar.h"

#include <fstream>

namespace physicstest {

// World: the game's world; Sling: its sling; choose: the settings call that picks the game.
template <class World, class Sling, void (*choose)()> class TracingWorldTest : public GameScreenTest {
  protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        start();
        auto sounds = std::make_unique<RecordingSoundManager>();
        mSounds = sounds.get();
        mApp->mSoundManager = std::move(sounds);
        choose();
        mPhysx = testsupport::childOf<World>(game());
        ASSERT_NE(mPhysx, nullptr) << "the game screen has no such world";
    }

    World& field() { return *mPhysx; }
    PhysicsWorld& world() { return *mPhysx->mWorld; }
    Sling& sling() { return static_cast<Sling&>(mPhysx->tracingSling()); }
    GameEngine& engine() { return *mApp->mGameEngine; }

    // One frame of the world's own handler, without the rest of the program's frame.
    void updateWorld(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            platform::Event frame(platform::Event::ENTER_FRAME);
            mPhysx->updateWorld(frame);
        }
    }
    // A bird in flight at (x, y) pixels.
    b2Body& birdAt(double x, double y, double vx = 0, double vy = 0) {
        sling().createBird(x / 30, y / 30, b2Vec2(static_cast<float>(vx), static_cast<float>(vy)));
        return *field().mBird;
    }
    bool stepping() { return field().hasEventListener(platform::Event::ENTER_FRAME); }
    // The settings store as written to disk.
    nlohmann::json storedSettings() {
        std::ifstream in(mDataDir / "appConfig_627.json");
        return in ? nlohmann::json::parse(in) : nlohmann::json::object();
    }
    // The run's progress bar with so many tasks marked.
    void marked(int tasks, int of) {
        game().mProgressBar->initialize(of);
        for (int i = 0; i < tasks; ++i)
            game().mProgressBar->questionAnswered();
    }

    World* mPhysx = nullptr;
    RecordingSoundManager* mSounds = nullptr;
};

} // namespace physicstest
