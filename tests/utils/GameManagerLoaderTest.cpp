/*
 * Checks how GameManagerLoader turns the game type and mode in AppSettings into an installed task
 * manager and renderer. The fixture hands the loader a context of host, progress and renderer
 * factory; load() then writes the two settings and calls the loader, which keeps its managers in
 * static slots. Some tests use a fake host and a factory that counts what it makes, while others
 * build a ProgramScreen with a real GameView to check renderer types and screen children. Because
 * the slots are static, the loader must be reset before the objects in its context are destroyed.
 */
#include "utils/GameManagerLoader.h"

#include "app/AppSettings.h"
#include "games/TaskFixtures.h"
#include "games/TaskRendererFactory.h"
#include "games/TaskRendererHeaders.h"
#include "headless/HeadlessRuntime.h"
#include "platform/Assets.h"
#include "platform/Trace.h"
#include "support/SettingsGuard.h"
#include "utils/GameEngine.h"
#include "utils/IGameEngineHost.h"
#include "utils/physics/rove_rozo/Physx.h"
#include "views/GameView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

// Drops the managers before the game screen they draw on goes, however the test ends.
struct ResetLoader {
    ~ResetLoader() { GameManagerLoader::reset(); }
};

using taskfixtures::FakeHost;
using taskfixtures::FakeProgress;
using taskfixtures::RecordingRendererFactory;

// Each test starts with the fake context already set. Tests that need a real screen replace it
// with their own, and TearDown still runs afterwards, so reset() has to cope with a loader that
// was already reset.
class GameManagerLoaderTest : public testing::Test {
  protected:
    void SetUp() override {
        // The capture holds this fixture's address and appends to its lines, so TearDown has to
        // take it away before the fixture is destroyed.
        platform::setTraceCapture([this](const std::string& line) { lines.push_back(line); });
        GameManagerLoader::setContext({host, progress, factory});
    }
    void TearDown() override {
        // The reset comes while host, progress and factory still exist, since TearDown runs before
        // the fixture's members are destroyed.
        GameManagerLoader::reset();
        platform::setTraceCapture({});
    }

    void load(int gameType, int mode) {
        // The loader takes no arguments and reads both statics, so they have to be written before
        // the call.
        AppSettings::ACTIVE_GAME_TYPE = gameType;
        AppSettings::GAME_MODE = mode;
        GameManagerLoader::load();
    }

    // The installed manager, checked to come with its own renderer.
    const ITaskManager* installed() {
        // The cast is needed because the host only knows the ITaskManager interface, while the
        // renderer's owner is a field of TaskManagerBase. The checks are EXPECT and not ASSERT
        // because an ASSERT returns without a value, which a function with a result can't do.
        if (host.mTaskManager) {
            auto* base = dynamic_cast<TaskManagerBase*>(host.mTaskManager);
            EXPECT_TRUE(base);
            if (base) {
                EXPECT_EQ(host.mTaskRenderer, base->mNativeTaskRenderer.get());
            }
        } else {
            // A renderer without a manager would be a leftover, as the manager owns it, so the two
            // pointers must be null together.
            EXPECT_EQ(host.mTaskRenderer, nullptr);
        }
        return host.mTaskManager;
    }

    testsupport::SettingsGuard settings;
    FakeHost host;
    FakeProgress progress;
    RecordingRendererFactory factory;
    std::vector<std::string> lines;
};

// Asks route() directly and loads nothing, so a wrong table entry shows up here apart from any
// trouble in building managers.
TEST_F(GameManagerLoaderTest, RoutesEveryGameTypeAndModeToItsClass) {
    using Id = TaskManagerId;
    struct Route {
        int gameType, mode;
        Id expected;
    };
    // Neither number decides alone. Mode 23 gives the relation manager under game type 627 but the
    // plain first grade one under 611, and mode 18 gives a manager under 627 but None under 999
    // and 0.
    const Route routes[]{
        {1, 0, Id::SimleMathTaskManager},
        {604, 7, Id::KindergartenManager},
        {611, 11, Id::FirstGradeManager},
        {611, 17, Id::FirstGradeThreeOperandsManager},
        {611, 118, Id::FirstGradeRelationManager},
        {611, 23, Id::FirstGradeManager}, // another game type's mode takes the row's default
        {627, 18, Id::FirstGradeManager},
        {627, 23, Id::FirstGradeRelationManager},
        {627, 25, Id::FirstGradeManager},
        {632, 26, Id::SecondGradeManager},
        {632, 28, Id::SecondGradeThreeOperandsManager},
        {632, 33, Id::SecondGradeThreeOperandsManager},
        {645, 35, Id::SecondGradeManager},
        {645, 38, Id::SecondGradeManager},
        {645, 120, Id::SecondGradeBalanceEquationsManager},
        {653, 42, Id::SecondGradeManager},
        {668, 49, Id::ThirdGradeManager},
        {668, 51, Id::ThirdGradeThreeOperandsManager},
        {668, 52, Id::ThirdGradeThreeOperandsManager},
        {668, 119, Id::ThirdGradeBalanceEquationsManager},
        {668, 121, Id::ThirdGradeBalanceEquationsManager},
        {671, 55, Id::ThirdGradeManager},
        {671, 59, Id::ThirdGradeBalanceEquationsManager},
        {671, 123, Id::ThirdGradeBalanceEquationsManager},
        {686, 60, Id::ThirdGradeManager},
        {686, 67, Id::ThirdGradeThreeOperandsManager},
        {694, 69, Id::ThirdGradeManager},
        {702, 83, Id::ThirdGradeFractionsManager},
        {702, 84, Id::ThirdGradeFractionsManager},
        {702, 85, Id::ThirdGradeSimpleFractionsManager},
        {702, 86, Id::ThirdGradeManager},
        {702, 88, Id::ThirdGradeThreeOperandsManager},
        {702, 89, Id::NumbersToFractionsManager},
        {702, 124, Id::FractionsToNumbersManager},
        {719, 90, Id::FourthGradeManager},
        {719, 97, Id::FourthGradeThreeOperandsManager},
        {725, 98, Id::FirstGradeManager},
        {738, 108, Id::FirstGradeManager},
        {741, 125, Id::ThreeNumbersManager},
        {759, 132, Id::ThreeFractionsManager},
        {759, 141, Id::FractionsWholeNumbersManager},
        {763, 142, Id::ThreeNumbersManager},
        {763, 144, Id::ThirdGradeThreeOperandsManager},
        {763, 145, Id::NumbersToFractionsManager},
        {763, 146, Id::FractionsToNumbersManager},
        {763, 147, Id::FractionsToNumbersManager},
        {763, 148, Id::NumNumManager},
        {763, 149, Id::NumNumManager},
        {763, 203, Id::NumNumManager},
        {777, 150, Id::ThreeNumbersManager},
        {777, 158, Id::NumbersToFractionsManager},
        {777, 159, Id::FractionsToNumbersManager},
        {782, 160, Id::ThreeFractionsManager},
        {796, 169, Id::FractionsWholeNumbersManager},
        {796, 170, Id::ThreeFractionsManager},
        {796, 171, Id::FractionsWholeNumbersManager},
        {796, 174, Id::FractionsWholeNumbersManager},
        {796, 175, Id::FractionsWholeNumbersManager},
        {813, 186, Id::ThirdGradeSimpleFractionsManager},
        {813, 187, Id::ThreeFractionsManager},
        {813, 192, Id::FractionsWholeNumbersManager},
        {813, 194, Id::FractionsWholeNumbersManager},
        {813, 195, Id::FractionsToNumbersManager},
        {829, 196, Id::ThreeNumbersManager},
        {829, 199, Id::ThreeNumbersManager},
        {829, 200, Id::FourthGradeThreeOperandsManager},
        {829, 0, Id::FourthGradeThreeOperandsManager},
        {835, 215, Id::ThreeNumbersManager},
        {3, 0, Id::None},
        {808, 180, Id::None},
        {999, 18, Id::None},
        {0, 18, Id::None},
    };
    for (const Route& r : routes) {
        // Comparing names makes a failure readable, and EXPECT lets the loop go on, so one run
        // lists all the wrong rows.
        EXPECT_EQ(taskManagerName(GameManagerLoader::route(r.gameType, r.mode)), taskManagerName(r.expected))
            << r.gameType << "/" << r.mode;
    }
}

// Identity is checked through addresses: coming back to a class must give the same manager and the
// same renderer object, not equal new ones.
TEST_F(GameManagerLoaderTest, EachClassIsMadeOnceAndReinstalledWithItsOwnRenderer) {
    load(627, 18);
    const ITaskManager* first = installed();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, GameManagerLoader::mFirstGradeManager.get());
    // Kept to compare with after other loads; the host's own pointer is overwritten by the next
    // one.
    const ITaskRenderer* firstRenderer = host.mTaskRenderer;

    load(627, 23);
    EXPECT_EQ(installed(), GameManagerLoader::mFirstGradeRelationManager.get());
    EXPECT_NE(host.mTaskRenderer, firstRenderer);

    // Going back finds the slot already filled, so the old pair is installed again and the factory
    // is not asked.
    load(627, 18);
    EXPECT_EQ(installed(), first);
    EXPECT_EQ(host.mTaskRenderer, firstRenderer);
    // Three loads, but only two classes among them, so two renderers.
    EXPECT_EQ(factory.made, 2);

    // The grade-1 game types share the one instance.
    for (int gameType : {611, 627, 725, 738}) {
        // Mode 18 is kept for all four game types, so only the game type changes between passes.
        load(gameType, 18);
        EXPECT_EQ(installed(), first) << gameType;
    }
    // Under 627 this mode opened the relation manager; under 611 it falls back to the default,
    // which is the instance made first.
    load(611, 23);
    EXPECT_EQ(installed(), first);
    EXPECT_EQ(factory.made, 2);
    // A load that finds its manager writes no trace line; lines are for refused loads.
    EXPECT_TRUE(lines.empty());
}

TEST_F(GameManagerLoaderTest, TopicsOfTheEditionOpenTheirManagers) {
    load(645, 35);
    EXPECT_EQ(installed(), GameManagerLoader::mSecondGradeManager.get());
    load(604, 7);
    EXPECT_EQ(installed(), GameManagerLoader::mKindergartenManager.get());
    load(1, 0);
    EXPECT_EQ(installed(), GameManagerLoader::mSimpleMathManager.get());
    load(632, 28);
    EXPECT_EQ(installed(), GameManagerLoader::mSecondGradeThreeOperandsManager.get());
    load(611, 17);
    EXPECT_EQ(installed(), GameManagerLoader::mFirstGradeThreeOperandsManager.get());
    // Five loads of five different classes, so each one had to make its own renderer.
    EXPECT_EQ(factory.made, 5);
}

TEST_F(GameManagerLoaderTest, WithoutAManagerTheInstalledOneStaysAndOneLineSaysWhy) {
    // Something has to be installed first, or there would be nothing for the refused loads to
    // leave in place.
    load(627, 23);
    const ITaskManager* before = installed();
    ASSERT_NE(before, nullptr);

    // These pairs route to None: the first two game types have no manager, and 999 is not a known
    // game type.
    struct Closed {
        int gameType, mode;
        const char* named; // in the line
    };
    for (const Closed& c :
         {Closed{3, 0, "game type 3"}, Closed{808, 180, "game type 808"}, Closed{999, 18, "game type 999"}}) {
        // Cleared on each pass, so the count of one below belongs to this load alone.
        lines.clear();
        EXPECT_NO_THROW(load(c.gameType, c.mode));
        EXPECT_EQ(installed(), before) << c.gameType;
        // ASSERT, because the next check reads lines[0], which is out of range when nothing was
        // written.
        ASSERT_EQ(lines.size(), 1u) << c.gameType;
        EXPECT_NE(lines[0].find(c.named), std::string::npos) << lines[0];
    }
    // Still the one from the first load: a refused load must not get as far as the factory.
    EXPECT_EQ(factory.made, 1);
}

// The document's notation, for the program's factory.
struct Notation : IGameEngineHost {
    // Handed out by reference, so whoever asks can also change them, and this object must outlive
    // its users.
    int math = 1, decimal = 1;
    int& mathLocalization() override { return math; }
    int& decimalLocalization() override { return decimal; }
    void updateGameButtons() override {}
};

// Points the assets at the generated ones, before a game screen loads its images.
struct AssetDirectory {
    AssetDirectory() { platform::Assets::setDirectory(GAME_ASSET_DIR); }
};

// A real game screen with the program's renderer factory, installed as the loader's context; the managers
// are dropped before the screen goes.
struct ProgramScreen {
    // The body runs after all members are built, including the view and factory declared further
    // down, so the context never refers to unbuilt objects.
    explicit ProgramScreen(FakeProgress& progress) {
        GameManagerLoader::setContext({view, progress, factory});
    }
    // A destructor's body runs before its members are destroyed, so the managers go while view,
    // factory and runtime are still there.
    ~ProgramScreen() { GameManagerLoader::reset(); }
    // The context refers to this object's own members, and a copy's destructor would reset the
    // loader under the original, so copying is ruled out.
    ProgramScreen(const ProgramScreen&) = delete;
    ProgramScreen& operator=(const ProgramScreen&) = delete;

    // The order of these members matters. They are built from top to bottom and destroyed in
    // reverse: the runtime and the asset directory must be ready before the view, and the factory
    // needs both the view and the notation.
    testsupport::HeadlessRuntime rt;
    AssetDirectory assets;
    Notation notation;
    GameView view{nullptr};
    // The view is passed twice because it fills two of the factory's parameters.
    TaskRendererFactory factory{view, view, notation};
};

TEST_F(GameManagerLoaderTest, TheProgramsFactoryOpensTheRoutesItHasRenderersFor) {
    // Replaces the fake context from SetUp, so the fixture's host and factory see none of the
    // loads below.
    ProgramScreen screen(progress);
    GameView& view = screen.view;

    struct Open {
        int gameType, mode;
        // A reference, as std::type_info can't be copied. The object typeid refers to lives until
        // the program ends, so it can't dangle.
        const std::type_info& renderer;
    };
    // Taken before the first load, so that the later counts show only what the renderers added.
    const int ownChildren = view.numChildren();
    for (const Open& o :
         {Open{604, 7, typeid(KindergartenRenderer)}, Open{627, 18, typeid(FirstGradeRenderer)},
          Open{627, 23, typeid(FirstGradeRelationRenderer)}, Open{645, 35, typeid(SecondGradeRenderer)},
          Open{1, 0, typeid(SimpleMathTaskRenderer)}}) {
        load(o.gameType, o.mode);
        // Must stop here on null: typeid of a dereferenced null pointer throws std::bad_typeid.
        ASSERT_NE(view.mTaskRenderer, nullptr) << o.gameType;
        // For a polymorphic object typeid gives the exact dynamic type, so a renderer derived from
        // the expected one would fail too.
        EXPECT_EQ(typeid(*view.mTaskRenderer), o.renderer) << o.gameType;
    }
    // Every renderer's glyphs went onto the game screen once, above its bottom child.
    EXPECT_EQ(view.numChildren(), ownChildren + 5 + 5 + 10 + 5 + 5);
    EXPECT_NE(std::dynamic_pointer_cast<Physx>(view.getChildAt(0)), nullptr);
    EXPECT_TRUE(lines.empty());

    // The sum of three addends opens with its own row of seven glyphs.
    load(611, 17);
    ASSERT_NE(view.mTaskRenderer, nullptr);
    EXPECT_EQ(typeid(*view.mTaskRenderer), typeid(FirstGradeThreeOperandsRenderer));
    EXPECT_EQ(view.mTaskManager, GameManagerLoader::mFirstGradeThreeOperandsManager.get());
    // The earlier rows stay on the screen when another manager is installed, so the count goes
    // from 30 to 37 and does not start again.
    EXPECT_EQ(view.numChildren(), ownChildren + 5 + 5 + 10 + 5 + 5 + 7);
    EXPECT_TRUE(lines.empty());
}

// Every game type the settings name, with every mode number: each route the loader takes installs the
// manager of its row in TASK_MANAGERS, from that row's slot, with the row's renderer from the program's
// factory.
TEST_F(GameManagerLoaderTest, EveryRouteBuildsItsManagerAndRenderer) {
    ProgramScreen screen(progress);
    GameView& view = screen.view;

    struct Row {
        TaskManagerId id;
        // A function rather than a pointer, because the slots are still empty when the table is
        // built and must be read after the load.
        std::function<const TaskManagerBase*()> slot;
        const std::type_info& renderer;
    };
    // Built from the same TASK_MANAGERS list that defines the managers, so a manager added there
    // is covered here without a change. X uses the manager, slot and renderer and ignores the
    // other two arguments. The cast brings the differently typed slots to one pointer type.
    const Row rows[] = {
#define X(Manager, slot, Renderer, Handed, folder)                                                           \
    {TaskManagerId::Manager,                                                                                 \
     [] { return static_cast<const TaskManagerBase*>(GameManagerLoader::slot.get()); }, typeid(Renderer)},
        TASK_MANAGERS(X)
#undef X
    };
    using S = AppSettings;
    // Unlike the rows, this list is kept by hand: a new game type is tested only once it is added
    // here.
    const int gameTypes[] = {S::GAME_TYPE_SIMPLE_MATH,
                             S::GAME_TYPE_NEGATIVE_COMMA_TEST,
                             S::GAME_TYPE_604_KINDERGARTEN,
                             S::GAME_TYPE_611_GRADE_1_ADDITION,
                             S::GAME_TYPE_627_GRADE_1_SUBTRACTION,
                             S::GAME_TYPE_632_GRADE_2_ADDITION,
                             S::GAME_TYPE_645_GRADE_2_SUBTRACTION,
                             S::GAME_TYPE_653_GRADE_2_MULTIPLICATION_DIVISION,
                             S::GAME_TYPE_668_GRADE_3_ADDITION,
                             S::GAME_TYPE_671_GRADE_3_SUBTRACTION,
                             S::GAME_TYPE_686_GRADE_3_MULTIPLICATION,
                             S::GAME_TYPE_694_GRADE_3_DIVISION,
                             S::GAME_TYPE_702_GRADE_3_FRACTIONS_DECIMALS,
                             S::GAME_TYPE_719_GRADE_4_MULTIPLICATION,
                             S::GAME_TYPE_725_SUBTRACTION_DRILLSET,
                             S::GAME_TYPE_738_ADDITION_DRILLSET,
                             S::GAME_TYPE_741_GRADE_4_DIVISION,
                             S::GAME_TYPE_759_GRADE_4_FRACTIONS,
                             S::GAME_TYPE_763_GRADE_4_DECIMALS,
                             S::GAME_TYPE_777_GRADE_5_DECIMALS,
                             S::GAME_TYPE_782_GRADE_5_ADD_SUBTRACT_FRACTIONS,
                             S::GAME_TYPE_796_GRADE_5_MULTIPLY_SUBTRACT_FRACTIONS,
                             S::GAME_TYPE_808_GRADE_6_DECIMALS,
                             S::GAME_TYPE_813_GRADE_6_FRACTIONS_MIXED_NUMBERS,
                             S::GAME_TYPE_829_GRADE_6_INTEGERS,
                             S::GAME_TYPE_835_GENERIC_REMAKE};
    int routes = 0;
    for (int gameType : gameTypes) {
        // The upper bound is included. Many pairs join a game type with a mode that isn't its own;
        // those test the defaults.
        for (int mode = 0; mode <= GameEngine::MODE_REMAKE_282_10x10_x10; ++mode) {
            const TaskManagerId id = GameManagerLoader::route(gameType, mode);
            // Loading such a pair would write a trace line, and the test ends by expecting none.
            if (id == TaskManagerId::None)
                continue;
            const Row* row =
                std::find_if(std::begin(rows), std::end(rows), [id](const Row& r) { return r.id == id; });
            // find_if gives the end when no row has this id, and that must not be dereferenced
            // below.
            ASSERT_NE(row, std::end(rows)) << taskManagerName(id);
            load(gameType, mode);
            ++routes;
            // Checked for null first, since an empty slot would equal a null manager in the view
            // and then be dereferenced for its renderer.
            ASSERT_NE(row->slot(), nullptr) << gameType << "/" << mode;
            EXPECT_EQ(view.mTaskManager, row->slot()) << gameType << "/" << mode;
            ASSERT_NE(view.mTaskRenderer, nullptr) << gameType << "/" << mode;
            // The view's renderer must be the very one this manager owns, not merely one of the
            // right type.
            EXPECT_EQ(view.mTaskRenderer, row->slot()->mNativeTaskRenderer.get()) << gameType << "/" << mode;
            EXPECT_EQ(typeid(*view.mTaskRenderer), row->renderer) << gameType << "/" << mode;
        }
    }
    // Without this the test would pass with nothing checked if route() gave None for every pair.
    EXPECT_GT(routes, 0);
    EXPECT_TRUE(lines.empty());
}

TEST_F(GameManagerLoaderTest, ResetAndANewContextDropTheManagersOfTheOldOne) {
    load(627, 18);
    ASSERT_NE(installed(), nullptr);

    // The host holds plain pointers to what the slots own, so both have to be cleared together or
    // the host would point at destroyed objects.
    GameManagerLoader::reset();
    EXPECT_EQ(host.mTaskManager, nullptr);
    EXPECT_EQ(host.mTaskRenderer, nullptr);
    EXPECT_EQ(GameManagerLoader::mFirstGradeManager, nullptr);
    // A reset also drops the context, so load() is a logic error until setContext() is called
    // again. It must fail before reaching the factory, or the count at the end would be higher.
    EXPECT_THROW(load(627, 18), std::logic_error);

    GameManagerLoader::setContext({host, progress, factory});
    load(627, 18);
    FakeHost other;
    // No reset() in between: setting a context must itself drop the managers built for the old one
    // and clear the old host.
    GameManagerLoader::setContext({other, progress, factory});
    EXPECT_EQ(host.mTaskManager, nullptr);
    load(627, 18);
    EXPECT_NE(other.mTaskManager, nullptr);
    EXPECT_EQ(factory.made, 3); // once per context, and again after the reset
    // The second host is local and is gone before TearDown runs, so the loader has to let go of it
    // here.
    GameManagerLoader::reset();
}

TEST_F(GameManagerLoaderTest, TheGameScreenRunsATaskCycleThroughTheInstalledManager) {
    // Built before the view and therefore destroyed after it.
    testsupport::HeadlessRuntime rt;
    GameView view(nullptr);
    // Declared after the view so that it is destroyed first, also when an ASSERT leaves the test
    // early.
    ResetLoader guard;
    // This view is in no context yet, so it has no manager to ask for a task.
    EXPECT_THROW(view.setNextTask(), std::logic_error);

    GameManagerLoader::setContext({view, progress, factory});
    load(627, 18);
    ASSERT_EQ(view.mTaskManager, GameManagerLoader::mFirstGradeManager.get());
    auto& manager = *GameManagerLoader::mFirstGradeManager;
    // The static_cast is sound because the context holds the recording factory, which made this
    // renderer.
    auto& renderer = static_cast<taskfixtures::RecordingRenderer&>(*view.mTaskRenderer);

    manager.step2Start(18, 0); // its last step asks the game screen for the first task
    // One of each shows that the cycle went through the view and back to the renderer exactly
    // once.
    EXPECT_EQ(renderer.hides, 1);
    EXPECT_EQ(renderer.prepares, 1);
    // Checks that the task is a subtraction that works out, whatever operands were picked.
    EXPECT_EQ(manager.mNumOperand1 - manager.mNumOperand2, manager.mNumResult);
}

TEST_F(GameManagerLoaderTest, GradeThreeAndFourRoutesOpenWithTheirRenderers) {
    ProgramScreen screen(progress);
    GameView& view = screen.view;

    // Every game type of each manager shares its one instance and its renderer.
    for (int gameType : {668, 671, 686, 694, 702}) {
        // Game type 702 spreads its modes over several managers, so it gets 86, which leads to the
        // third grade one. The other four reach that manager with 49.
        load(gameType, gameType == 702 ? 86 : 49);
        ASSERT_NE(view.mTaskRenderer, nullptr) << gameType;
        EXPECT_EQ(typeid(*view.mTaskRenderer), typeid(ThirdGradeRenderer)) << gameType;
        EXPECT_EQ(view.mTaskManager, GameManagerLoader::mThirdGradeManager.get()) << gameType;
    }
    load(719, 90);
    ASSERT_NE(view.mTaskRenderer, nullptr);
    EXPECT_EQ(typeid(*view.mTaskRenderer), typeid(FourthGradeRenderer));
    EXPECT_EQ(view.mTaskManager, GameManagerLoader::mFourthGradeManager.get());
    EXPECT_TRUE(lines.empty());

    // The three-number, balance and conversion managers come with their own renderers.
    struct Open {
        int gameType, mode;
        const std::type_info& renderer;
    };
    // Unlike the loop above, each entry here leads to a different manager, so every pass must
    // change the renderer type.
    for (const Open& o :
         {Open{632, 28, typeid(SecondGradeThreeOperandsRenderer)},
          Open{668, 51, typeid(ThirdGradeThreeOperandsRenderer)},
          Open{829, 201, typeid(FourthGradeThreeOperandsRenderer)},
          Open{645, 120, typeid(SecondGradeBalanceEquationsRenderer)},
          Open{671, 59, typeid(ThirdGradeBalanceEquationsRenderer)}, Open{763, 148, typeid(NumNumRenderer)},
          Open{702, 124, typeid(FractionsToNumbersRenderer)}}) {
        load(o.gameType, o.mode);
        ASSERT_NE(view.mTaskRenderer, nullptr) << o.gameType << "/" << o.mode;
        EXPECT_EQ(typeid(*view.mTaskRenderer), o.renderer) << o.gameType << "/" << o.mode;
    }
    // The slots are looked at as well, since the checks above saw only the view's renderer.
    EXPECT_NE(GameManagerLoader::mThirdGradeThreeOperandsManager, nullptr);
    EXPECT_NE(GameManagerLoader::mNumNumManager, nullptr);
    EXPECT_TRUE(lines.empty());
}

// Runs on the fake host and the recording factory, so what is tested is which slot gets filled,
// without images or a screen.
TEST_F(GameManagerLoaderTest, GradeThreeAndFourRoutesInstallTheirOwnManagers) {
    struct Route {
        int gameType, mode;
        // Called after the load; the pointer a slot holds beforehand would be null or out of date.
        std::function<const TaskManagerBase*()> slot;
    };
    const Route routes[] = {
        {694, 212, [] { return GameManagerLoader::mThirdGradeManager.get(); }},
        {686, 67, [] { return GameManagerLoader::mThirdGradeThreeOperandsManager.get(); }},
        {763, 144, [] { return GameManagerLoader::mThirdGradeThreeOperandsManager.get(); }},
        {719, 97, [] { return GameManagerLoader::mFourthGradeThreeOperandsManager.get(); }},
        {829, 200, [] { return GameManagerLoader::mFourthGradeThreeOperandsManager.get(); }},
        {645, 120, [] { return GameManagerLoader::mSecondGradeBalanceEquationsManager.get(); }},
        {668, 119, [] { return GameManagerLoader::mThirdGradeBalanceEquationsManager.get(); }},
        {719, 96, [] { return GameManagerLoader::mFourthGradeManager.get(); }},
        {763, 203, [] { return GameManagerLoader::mNumNumManager.get(); }},
    };
    for (const Route& r : routes) {
        load(r.gameType, r.mode);
        // Two null pointers would compare equal in the next check, so an empty slot has to fail
        // here.
        ASSERT_NE(r.slot(), nullptr) << r.gameType << "/" << r.mode;
        EXPECT_EQ(installed(), r.slot()) << r.gameType << "/" << r.mode;
    }
    // Nine routes but seven managers: the three-operand managers of grades three and four are each
    // reached by two routes.
    EXPECT_EQ(factory.made, 7);
    EXPECT_TRUE(lines.empty());
}

} // namespace

TEST_F(GameManagerLoaderTest, TheProgramsFactoryOpensTheThreeNumberRoutes) {
    ProgramScreen screen(progress);
    GameView& view = screen.view;
    const int ownChildren = view.numChildren();

    // One pair for each game type that leads to the three-number manager.
    for (auto [gameType, mode] : {std::pair{741, 125}, {835, 215}, {763, 142}, {777, 157}, {829, 199}}) {
        load(gameType, mode);
        ASSERT_NE(view.mTaskRenderer, nullptr) << gameType;
        EXPECT_EQ(typeid(*view.mTaskRenderer), typeid(ThreeNumbersRenderer)) << gameType;
        EXPECT_EQ(view.mTaskManager, GameManagerLoader::mThreeNumbersManager.get()) << gameType;
    }
    // One manager and one row for all of them.
    EXPECT_EQ(view.numChildren(), ownChildren + 5);
    EXPECT_TRUE(lines.empty());
}

TEST_F(GameManagerLoaderTest, TheProgramsFactoryOpensTheFractionRoutes) {
    ProgramScreen screen(progress);
    GameView& view = screen.view;
    // Counted before any load, as the loader adds rows only when it builds a manager.
    const int ownChildren = view.numChildren();

    struct Open {
        int gameType, mode;
        const std::type_info& renderer;
    };
    // Two of these managers share a game type with others, so here it is the mode that tells them
    // apart.
    for (const Open& o : {Open{702, 83, typeid(ThirdGradeFractionsRenderer)},
                          Open{702, 85, typeid(ThirdGradeSimpleFractionsRenderer)},
                          Open{702, 89, typeid(NumbersToFractionsRenderer)},
                          Open{759, 141, typeid(FractionsWholeNumbersRenderer)},
                          Open{759, 132, typeid(ThreeFractionsRenderer)}}) {
        load(o.gameType, o.mode);
        ASSERT_NE(view.mTaskRenderer, nullptr) << o.gameType << "/" << o.mode;
        EXPECT_EQ(typeid(*view.mTaskRenderer), o.renderer) << o.gameType << "/" << o.mode;
    }
    // Each row went onto the game screen once, hidden.
    EXPECT_EQ(view.numChildren(), ownChildren + 14 + 7 + 6 + 11 + 14);
    // Index 0 is the screen's own bottom child, so the 52 glyphs are looked for from 1 on. Loading
    // alone must not show them, not even those of the manager installed last.
    for (int i = 1; i <= 14 + 7 + 6 + 11 + 14; ++i)
        EXPECT_FALSE(view.getChildAt(i)->visible()) << i;
    EXPECT_TRUE(lines.empty());
}
