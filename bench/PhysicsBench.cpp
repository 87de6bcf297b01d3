// One frame of the Rove Rozo world (the field's own frame handler: queued birds, the step, the pictures,
// the AI's checks) with the field as busy as play makes it: three carts running with defence blocks of
// level 5, the flying target out and nine birds flying. One frame of the space field with five planets and
// a bird in flight through their atmospheres.

#include "app/AppSettings.h"
#include "app/Main.h"
#include "platform/Assets.h"
#include "platform/Event.h"
#include "platform/HeadlessBackend.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/SharedObject.h"
#include "platform/Stage.h"
#include "utils/AI.h"
#include "utils/ProgressBar.h"
#include "utils/physics/ExplosionEffect.h"
#include "utils/physics/FlyingTarget.h"
#include "utils/physics/PhysicsWorld.h"
#include "utils/physics/Physx.h"
#include "utils/physics/PhysxCart.h"
#include "utils/physics/PhysxDezuzaz.h"
#include "utils/physics/Sling.h"
#include "utils/physics/SlingDezuzaz.h"
#include "views/GameView.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

template <class World> World* fieldOf(GameView& game) {
    for (const auto& child : game.children()) {
        if (auto world = std::dynamic_pointer_cast<World>(child))
            return world.get();
    }
    return nullptr;
}

// Carts on their way in, the flying target setting off, birds just released towards them.
void busyField(Physx& physx) {
    // The explosions of the last field's hits, which their timers would have removed by now.
    std::vector<std::shared_ptr<platform::DisplayObject>> effects;
    for (const auto& child : physx.children()) {
        if (std::dynamic_pointer_cast<ExplosionEffect>(child))
            effects.push_back(child);
    }
    for (const auto& effect : effects)
        physx.removeChild(effect);
    PhysxCart* carts[] = {physx.mCart1.get(), physx.mCart2.get(), physx.mCart3.get()};
    for (int i = 0; i < 3; ++i) {
        carts[i]->setXPosition(800 + 250 * i);
        carts[i]->setYPosition(764);
        carts[i]->setAngle(0);
        carts[i]->setDefence(5);
        carts[i]->setMotorSpeed(-3);
    }
    physx.mFlyingTarget->mLaunchType = 1;
    physx.mFlyingTarget->park();
    physx.mFlyingTarget->launch();
    physx.mSling->reset();
    // The attack past its measurement, all three carts out, none of the level's carts destroyed yet.
    AI& ai = *physx.mAI;
    ai.mCart1Running = ai.mCart2Running = ai.mCart3Running = true;
    ai.mEvaluationCompleted = true;
    ai.mCartsDestroyed = 0;
    for (int i = 0; i < 9; ++i)
        physx.mSling->createBird((150 + 3 * i) / 30.0, (650 - 4 * i) / 30.0,
                                 b2Vec2(8.0f + i, -9.0f + 0.5f * i));
}

void BM_RoveRozoFrame(benchmark::State& state) {
    const auto dataDir =
        std::filesystem::temp_directory_path() / ("physics-bench-" + std::to_string(::getpid()));
    platform::Assets::setDirectory(GAME_ASSET_DIR);
    platform::SharedObject::setDataDirectory(dataDir);
    platform::Runtime rt(std::make_unique<platform::HeadlessBackend>(1280, 800),
                         platform::Runtime::Clock::Virtual);
    {
        auto app = std::make_shared<Main>();
        rt.stage().addChild(app);
        AppSettings::enableRoveRozo();
        Physx& physx = *fieldOf<Physx>(*app->mGameView);
        physx.startPhysics();
        // The field as play leaves it: the birds land within a second and a half, so it is rebuilt before.
        constexpr int FRAMES_PER_FIELD = 80;
        int frame = FRAMES_PER_FIELD;
        platform::Event enterFrame(platform::Event::ENTER_FRAME);
        for (auto _ : state) {
            if (frame == FRAMES_PER_FIELD) {
                state.PauseTiming();
                busyField(physx);
                frame = 0;
                state.ResumeTiming();
            }
            physx.updateWorld(enterFrame);
            ++frame;
        }
        state.counters["bodies"] = physx.mWorld->GetBodyCount();
        rt.stage().removeChild(app);
    }
    platform::SharedObject::clearCache();
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_RoveRozoFrame)->Unit(benchmark::kMicrosecond);

// A stage-7 layout with all five planets, and a bird let go from the sling towards the target planet.
void busySpace(PhysxDezuzaz& space, std::uint64_t& seed) {
    space.mSlingDezuzaz->reset();
    do {
        space.destroyCurrentLevel();
        platform::Random::seed(++seed);
        space.createLevel();
    } while (space.mPlanets.size() < 5);
    space.mSlingDezuzaz->createBird(100 / 30.0, 700 / 30.0, b2Vec2(9, -4));
}

void BM_DezuzazFrame(benchmark::State& state) {
    const auto dataDir =
        std::filesystem::temp_directory_path() / ("physics-bench-" + std::to_string(::getpid()));
    platform::Assets::setDirectory(GAME_ASSET_DIR);
    platform::SharedObject::setDataDirectory(dataDir);
    platform::Runtime rt(std::make_unique<platform::HeadlessBackend>(1280, 800),
                         platform::Runtime::Clock::Virtual);
    {
        auto app = std::make_shared<Main>();
        rt.stage().addChild(app);
        AppSettings::enableDezuzazShot();
        PhysxDezuzaz& space = *fieldOf<PhysxDezuzaz>(*app->mGameView);
        // Eight of ten tasks marked: the last stage.
        app->mGameView->mProgressBar->initialize(10);
        for (int i = 0; i < 8; ++i)
            app->mGameView->mProgressBar->questionAnswered();
        std::uint64_t seed = 0;
        std::int64_t inFlight = 0;
        // The bird crosses the field within about two seconds.
        constexpr int FRAMES_PER_FIELD = 60;
        int frame = FRAMES_PER_FIELD;
        platform::Event enterFrame(platform::Event::ENTER_FRAME);
        for (auto _ : state) {
            if (frame == FRAMES_PER_FIELD) {
                state.PauseTiming();
                busySpace(space, seed);
                frame = 0;
                state.ResumeTiming();
            }
            inFlight += space.mBird ? 1 : 0;
            space.updateWorld(enterFrame);
            ++frame;
        }
        state.counters["planets"] = static_cast<double>(space.mPlanets.size());
        // The share of the frames measured with the bird still flying.
        state.counters["inFlight"] = static_cast<double>(inFlight) / static_cast<double>(state.iterations());
        space.stopPhysics();
        rt.stage().removeChild(app);
    }
    platform::SharedObject::clearCache();
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_DezuzazFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
