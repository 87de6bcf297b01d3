// One frame of each physics game's world (the world's own frame handler: queued birds, the step, the
// pictures, the game's checks), as busy as play makes it. Rove Rozo: three carts running with defence
// blocks of level 5, the flying target out and nine birds flying. Dir Aziv: the target crossing and nine
// split birds. Reze Vovidu: a wave of three targets and nine split birds. Dezuzaz: five planets and a bird
// in flight through their atmospheres. Voviz Izez: twelve bars and a bird in flight. A new game adds its
// own.

#include "app/AppSettings.h"
#include "app/Main.h"
#include "platform/Assets.h"
#include "platform/Event.h"
#include "platform/HeadlessBackend.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/SharedObject.h"
#include "platform/Stage.h"
#include "utils/ProgressBar.h"
#include "utils/physics/ExplosionEffect.h"
#include "utils/physics/PhysicsWorld.h"
#include "utils/physics/air_shot/AirShotFlyingTarget.h"
#include "utils/physics/air_shot/PhysxAirShot.h"
#include "utils/physics/air_shot/SlingAirShot.h"
#include "utils/physics/dezuzaz/PhysxDezuzaz.h"
#include "utils/physics/dezuzaz/SlingDezuzaz.h"
#include "utils/physics/math_attack/MathAttackAI.h"
#include "utils/physics/math_attack/PhysxMathAttack.h"
#include "utils/physics/math_attack/SlingMathAttack.h"
#include "utils/physics/rove_rozo/AI.h"
#include "utils/physics/rove_rozo/FlyingTarget.h"
#include "utils/physics/rove_rozo/Physx.h"
#include "utils/physics/rove_rozo/PhysxCart.h"
#include "utils/physics/rove_rozo/Sling.h"
#include "utils/physics/trick_shot/PhysxTrickShot.h"
#include "utils/physics/trick_shot/SlingTrickShot.h"
#include "views/GameView.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

template <class World> World* worldOf(GameView& game) {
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

// Frames of a running world of one game kind, timed; busy() rebuilds the scene every framesPerScene frames
// (outside the timing), as play would have left it.
// busyNow, where given, tells whether a frame is as busy as the scene was built to be; the share of such
// frames is reported.
template <class World>
void worldFrames(benchmark::State& state, void (*enableKind)(), int framesPerScene, void (*busy)(World&),
                 const std::function<void(Main&)>& setUp = {},
                 const std::function<bool(const World&)>& busyNow = {}) {
    const auto dataDir =
        std::filesystem::temp_directory_path() / ("physics-bench-" + std::to_string(::getpid()));
    platform::Assets::setDirectory(GAME_ASSET_DIR);
    platform::SharedObject::setDataDirectory(dataDir);
    platform::Runtime rt(std::make_unique<platform::HeadlessBackend>(1280, 800),
                         platform::Runtime::Clock::Virtual);
    {
        auto app = std::make_shared<Main>();
        rt.stage().addChild(app);
        enableKind();
        if (setUp)
            setUp(*app);
        World& world = *worldOf<World>(*app->mGameView);
        world.startPhysics();
        std::int64_t busyFrames = 0;
        int frame = framesPerScene;
        platform::Event enterFrame(platform::Event::ENTER_FRAME);
        for (auto _ : state) {
            if (frame == framesPerScene) {
                state.PauseTiming();
                busy(world);
                frame = 0;
                state.ResumeTiming();
            }
            if (busyNow && busyNow(world))
                ++busyFrames;
            world.updateWorld(enterFrame);
            ++frame;
        }
        state.counters["bodies"] = world.mWorld->GetBodyCount();
        if (busyNow)
            state.counters["busyShare"] =
                static_cast<double>(busyFrames) / static_cast<double>(state.iterations());
        world.stopPhysics();
        rt.stage().removeChild(app);
    }
    platform::SharedObject::clearCache();
    std::filesystem::remove_all(dataDir);
}

void BM_RoveRozoFrame(benchmark::State& state) {
    // The birds land within a second and a half, so the field is rebuilt before.
    worldFrames<Physx>(state, &AppSettings::enableRoveRozo, 80, &busyField);
}
BENCHMARK(BM_RoveRozoFrame)->Unit(benchmark::kMicrosecond);

// The Dir Aziv target setting off across the field, spinning, and nine birds of a shot split twice.
void busySky(PhysxAirShot& sky) {
    sky.mSling->reset();
    sky.mFlyingTarget->launch(8, 3, 250);
    sky.mLastFiredBirdIndex = static_cast<int>(sky.createBird(640 / 30.0, 700 / 30.0, b2Vec2(-2, -10)));
    sky.mSplitUseCount = 0;
    sky.onSplitWheelNButtonClick();
    sky.onSplitWheelNWButtonClick();
}

void BM_AirShotFrame(benchmark::State& state) {
    // The birds leave the field within a second.
    worldFrames<PhysxAirShot>(state, &AppSettings::enableAirShot, 50, &busySky);
}
BENCHMARK(BM_AirShotFrame)->Unit(benchmark::kMicrosecond);

// A Reze Vovidu wave of three targets on its way down, and nine birds of a shot split twice flying up at it.
void busyWave(PhysxMathAttack& sky) {
    sky.mSling->reset();
    sky.mAI->stopAI();
    sky.mRemoveTarget1 = sky.mRemoveTarget2 = sky.mRemoveTarget3 = false;
    sky.mAI->mCurrentAttackNumber = 0;
    sky.mAI->mCurrentYSpeed = 2;
    sky.mAI->attack();
    sky.mLastFiredBirdIndex = static_cast<int>(sky.createBird(640 / 30.0, 640 / 30.0, b2Vec2(-2, -10)));
    sky.mSplitUseCount = 0;
    sky.onSplitWheelNButtonClick();
    sky.onSplitWheelNWButtonClick();
}

void BM_MathAttackFrame(benchmark::State& state) {
    // The birds leave the field within two seconds; the wave's targets are still flying then.
    worldFrames<PhysxMathAttack>(state, &AppSettings::enableMathAttack, 50, &busyWave);
}
BENCHMARK(BM_MathAttackFrame)->Unit(benchmark::kMicrosecond);

// A stage-7 layout with all five planets, and a bird let go from the sling towards the target planet.
void busySpace(PhysxDezuzaz& space) {
    static std::uint64_t seed = 0;
    space.mSlingDezuzaz->reset();
    do {
        space.destroyCurrentLevel();
        platform::Random::seed(++seed);
        space.createLevel();
    } while (space.mPlanets.size() < 5);
    space.mSlingDezuzaz->createBird(100 / 30.0, 700 / 30.0, b2Vec2(9, -4));
}

void BM_DezuzazFrame(benchmark::State& state) {
    // Eight of ten tasks marked: the last stage. The bird crosses the field within about two seconds.
    worldFrames<PhysxDezuzaz>(
        state, &AppSettings::enableDezuzazShot, 60, &busySpace,
        [](Main& app) {
            app.mGameView->mProgressBar->initialize(10);
            for (int i = 0; i < 8; ++i)
                app.mGameView->mProgressBar->questionAnswered();
        },
        [](const PhysxDezuzaz& space) { return space.mBird != nullptr; });
}
BENCHMARK(BM_DezuzazFrame)->Unit(benchmark::kMicrosecond);

// A difficulty-7 layout with all twelve bars, and a bird let go from the sling up to the left.
void busyBars(PhysxTrickShot& bars) {
    static std::uint64_t seed = 0;
    bars.mSlingTrickShot->reset();
    do {
        bars.destroyCurrentLevel();
        platform::Random::seed(++seed);
        bars.createLevel();
    } while (bars.mNumActiveBars < PhysxTrickShot::BAR_SLOTS);
    bars.mSlingTrickShot->createBird(700 / 30.0, 700 / 30.0, b2Vec2(-11, -9));
}

void BM_TrickShotFrame(benchmark::State& state) {
    // Ten of fifteen tasks marked: the hardest layouts.
    worldFrames<PhysxTrickShot>(
        state, &AppSettings::enableTrickShot, 60, &busyBars,
        [](Main& app) {
            app.mGameView->mProgressBar->initialize(15);
            for (int i = 0; i < 10; ++i)
                app.mGameView->mProgressBar->questionAnswered();
        },
        [](const PhysxTrickShot& bars) { return bars.mBird != nullptr; });
}
BENCHMARK(BM_TrickShotFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
