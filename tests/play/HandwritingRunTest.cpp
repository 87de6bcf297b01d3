// Trainer levels played end to end by handwriting: the real recogniser reads
// recorded digits written on the answer board, the game judges them, and the
// won level is stored and shown after a restart.

#include "play/PlayFixture.h"

#include "app/AppSettings.h"
#include "app/Main.h"
#include "games/firstGrade/FirstGradeManager.h"
#include "games/firstGrade/FirstGradeRelationManager.h"
#include "games/secondGrade/SecondGradeManager.h"
#include "platform/Bitmap.h"
#include "platform/SimpleButton.h"
#include "utils/GameEngine.h"
#include "utils/GameManagerLoader.h"
#include "utils/ProgressBar.h"
#include "utils/StartGameButton.h"
#include "utils/physics/UI/YouWon.h"
#include "views/GameView.h"
#include "views/MainView.h"
#include "workers/RecognizerWorker.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>

using namespace playtest;

namespace {

// Each test drives the whole program through one player: startPlayer creates it, the test picks a
// topic, the trainer and perhaps an option, playLevel answers tasks until none is left, and
// expectStarStored checks the result on disk. The stored record is found through the running
// engine's current range and task type, so it must be read while the won level's choices still
// stand. A fatal assertion inside a helper leaves only that helper, so the tests ask
// HasFatalFailure after playLevel before they go on.
class HandwritingRunTest : public PlayTest {
  protected:
    // A fatal failure here makes GoogleTest skip the test body, so no player is started without
    // the recorded digits.
    void SetUp() override {
        if (const std::string missing = testsupport::missingPenData(); !missing.empty())
            GTEST_FAIL() << missing;
    }

    // Must run before the other helpers, which reach the player through mPlayer. The fixture keeps
    // ownership; callers get a reference.
    player::Player& startPlayer() {
        auto o = options();
        o.samples = penSamples();
        o.registerRecognizer = [] { RecognizerWorker::registerEntry(); };
        makePlayer(o).start();
        return *mPlayer;
    }

    // Answers every task of the level on show, checking the progress bar marks
    // each; the won panel ends it.
    void playLevel(const char* name) {
        player::Player& p = *mPlayer;
        GameView& gv = p.game();
        const int tasks = gv.mProgressBar->mNumOfTasks;
        // The count runs on across levels, so this level's share is the difference from here.
        const int rewritesBefore = p.rewrites();
        int answered = 0;
        // The first task is already on show when the level starts, so the loop answers before it
        // asks for a next one.
        do {
            ASSERT_LT(answered, tasks) << "more tasks than the progress bar holds";
            // Turns an exception from the player into a fatal failure, which leaves playLevel at
            // once.
            ASSERT_NO_THROW(p.answerTask());
            ++answered;
            ASSERT_EQ(gv.mProgressBar->mProgress, answered);
            // The images count from 0: the first answer lights image 0.
            EXPECT_TRUE(gv.mProgressBar->mGreenImages[static_cast<std::size_t>(answered - 1)]->visible());
        } while (p.nextTask());
        EXPECT_EQ(answered, tasks);
        EXPECT_TRUE(gv.mProgressBar->allTasksCompleted());
        EXPECT_TRUE(gv.mYouWonPanel->visible());
        EXPECT_TRUE(gv.mYouWonPanel->mStars_1->visible());
        const int rewrites = p.rewrites() - rewritesBefore;
        // At least one task has been answered here, so the division is defined. The cast keeps the
        // fraction: 3 rewrites in 6 tasks give 0.5, not 0.
        std::cout << name << ": " << answered << " tasks, " << rewrites << " rewrites ("
                  << static_cast<double>(rewrites) / answered << " per task), at most "
                  << p.mostSamplesForADigit() << " samples for a digit (cap " << options().cap << ")\n";
        RecordProperty("rewrites", rewrites);
    }

    // The stored record of a level in the current topic, game kind, range and
    // task type.
    nlohmann::json storedLevel(int level) {
        std::ifstream file(mDataDir / (AppSettings::SHARED_OBJECT_NAME +
                                       AppSettings::UNIQUE_SHARED_OBJECT_SUFFIX + ".json"));
        // A missing file becomes a JSON null, which expectStarStored reports with the data
        // folder's name.
        if (!file.good())
            return nullptr;
        const auto stored = nlohmann::json::parse(file);
        GameEngine& engine = *mPlayer->app().mGameEngine;
        // The lookup goes by storage key, range, task type, then level counted from 0. A missing
        // key or index throws and fails the test.
        return stored.at("gameProgress" + std::to_string(AppSettings::GAME_STORAGE_SUFFIX))
            .at(static_cast<std::size_t>(engine.getGameTaskRange()))
            .at(static_cast<std::size_t>(engine.getGameTaskType()))
            .at(static_cast<std::size_t>(level));
    }

    void expectStarStored() {
        const nlohmann::json level0 = storedLevel(0), level1 = storedLevel(1);
        // Must come before the field lookups, since at() on a null value throws. Both records come
        // from the same file, so testing one is enough.
        ASSERT_FALSE(level0.is_null()) << "no progress store in " << mDataDir;
        EXPECT_EQ(level0.at(GameEngine::NUMBER_OF_STARS), 1);
        EXPECT_EQ(level1.at(GameEngine::UNLOCKED), true);
    }
};

} // namespace

TEST_F(HandwritingRunTest, FirstTopicLevelOneIsWonByHandwritingAndShownAfterARestart) {
    player::Player& p = startPlayer();
    p.chooseTopic(1);
    p.chooseTrainer();
    p.startLevel(1);
    // The cast brings both sides to the same base pointer type, so the comparison is by object
    // identity.
    EXPECT_EQ(p.game().mTaskManager, static_cast<ITaskManager*>(GameManagerLoader::mFirstGradeManager.get()));
    playLevel("subtraction facts up to 10");
    if (HasFatalFailure())
        return;
    expectStarStored();

    // A new program on the same data folder shows the star and the next level
    // open.
    Main& again = p.restart();
    p.chooseTopic(1);
    p.chooseTrainer();
    MainView& levels = *again.mMainView;
    // Buttons are indexed by level number here, while stored levels start at 0. Winning level 1
    // must open level 2, still without a star, and leave level 3 hidden.
    EXPECT_TRUE(levels.mBtn_Container[1]->mStars_1->visible());
    EXPECT_TRUE(levels.mBtn[2]->visible());
    EXPECT_FALSE(levels.mBtn_Container[2]->mDisabledButton->visible());
    EXPECT_TRUE(levels.mBtn_Container[2]->mStars_0->visible());
    EXPECT_FALSE(levels.mBtn[3]->visible());
}

namespace {
struct ManagerRun {
    const char* name;
    int topic;
    // A range button (0-5), or a task-type button (0-3) when range is -1.
    int range;
    int type;
    // A function, not a pointer value: the table is built before any test runs, and the call reads
    // the manager as it stands once the level has started.
    ITaskManager* (*manager)();
};
// The last row, for instance, opens topic 3 and presses task-type button 2, its range being -1;
// the other two press range button 1.
const ManagerRun kManagerRuns[] = {
    {"FirstGradeManager", 8, 1, -1,
     [] { return static_cast<ITaskManager*>(GameManagerLoader::mFirstGradeManager.get()); }},
    {"FirstGradeRelationManager", 6, 1, -1,
     [] { return static_cast<ITaskManager*>(GameManagerLoader::mFirstGradeRelationManager.get()); }},
    {"SecondGradeManager", 3, -1, 2,
     [] { return static_cast<ITaskManager*>(GameManagerLoader::mSecondGradeManager.get()); }},
};
} // namespace

class ManagerRunTest : public HandwritingRunTest, public ::testing::WithParamInterface<ManagerRun> {};

TEST_P(ManagerRunTest, LevelOneWithAnOptionIsWonByHandwriting) {
    const ManagerRun& run = GetParam();
    player::Player& p = startPlayer();
    p.chooseTopic(run.topic);
    p.chooseTrainer();
    GameEngine& engine = *p.app().mGameEngine;
    if (run.range >= 0) {
        p.chooseRange(run.range);
        EXPECT_EQ(engine.getGameTaskRange(), run.range);
    } else {
        p.chooseTaskType(run.type);
        EXPECT_EQ(engine.getGameTaskType(), run.type);
    }
    p.startLevel(1);
    // Null is ruled out first, because two null pointers would compare equal and pass.
    ITaskManager* expected = run.manager();
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(p.game().mTaskManager, expected);
    playLevel(run.name);
    if (HasFatalFailure())
        return;
    expectStarStored();
}

// The generator puts the manager's name at the end of each test's name in place of an index.
// GoogleTest needs these names unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(EveryManager, ManagerRunTest, ::testing::ValuesIn(kManagerRuns),
                         [](const auto& info) { return std::string(info.param.name); });
