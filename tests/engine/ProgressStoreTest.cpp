/*
 * These tests drive the engine through normal play and compare its answers in memory with the JSON
 * it leaves on disk. A typical test starts the engine, chooses a storage suffix, calls flushes()
 * to discard the writes of the setup, acts, and then checks the flush count and the stored keys.
 * The count matters because some calls write at once while others change memory and wait for a
 * later write. Range and type set by one call select the cells that later calls touch, so the
 * order of the setters decides which indexes the checks use.
 */
#include "EngineFixture.h"

#include <climits>

namespace enginetest {
namespace {

using ProgressStoreTest = EngineTest;

TEST_F(ProgressStoreTest, FirstStartWritesFreshStoresOnceEach) {
    start();
    // Comparing the whole map also shows that no other .json file was moved into place.
    EXPECT_EQ(flushes(), (std::map<std::string, int>{{kProgressFile, 1}, {kSettingsFile, 1}}));

    const json progress = stored(kProgressFile);
    EXPECT_EQ(changes(json{{"gameProgress", freshGrid(32)}, {"totalNumberOfStars", zeroTotals()}}, progress),
              "[]");
    // On disk ints stay integers and flags booleans.
    for (const json& range : progress["gameProgress"]) {
        for (const json& type : range) {
            for (const json& rec : type) {
                EXPECT_TRUE(rec[0].is_number_integer() && rec[1].is_boolean() && rec[2].is_number_integer() &&
                            rec[3].is_number_integer())
                    << rec;
            }
        }
    }
    const json settings = stored(kSettingsFile);
    // The two localization values are those of the level screen double, which holds 2 for both
    // before the start.
    EXPECT_EQ(settings, (json{{"selectedApp", 1},
                              {"mathLocalization", 2},
                              {"decimalLocalization", 2},
                              {"firstBirdLaunched", false},
                              {"firstDezuzazCompleted", false},
                              {"firstTrickShotCompleted", false}}));
    // The library treats 1 and 1.0 as equal, so the comparison above cannot tell an integer from a
    // float; the stored types need a check of their own.
    EXPECT_TRUE(settings["selectedApp"].is_number_integer() &&
                settings["mathLocalization"].is_number_integer() &&
                settings["firstBirdLaunched"].is_boolean());
    EXPECT_EQ(screen.math, 2);
    EXPECT_EQ(screen.decimal, 2);
    EXPECT_EQ(engine->getSelectedApp(), 1);
}

TEST_F(ProgressStoreTest, RestartSeesStoredStarsUnlocksTypeAndRange) {
    start();
    choose(3);
    engine->setGameTaskRange(4);
    engine->setGameTaskType(2);
    engine->levelCompleted(0);
    engine->levelCompleted(0);
    // Unlocking alone does not write. The star won on the next line brings the flush that saves
    // it, and without that the restart would find level 1 locked.
    engine->unlockLevel(1);
    engine->levelCompleted(1);
    // Drops the writes made so far, so the next count belongs to the restart alone.
    flushes();

    GameEngine& restarted = start();
    EXPECT_TRUE(flushes().empty()) << "nothing is missing, so nothing is written";
    // The new engine begins on the unsuffixed grid, so the suffix has to be chosen again before
    // its progress shows.
    choose(3);
    EXPECT_TRUE(flushes().empty());
    EXPECT_EQ(restarted.getGameTaskRange(), 4);
    EXPECT_EQ(restarted.getGameTaskType(), 2);
    EXPECT_EQ(restarted.getLevelNumberOfStars(0), 2);
    EXPECT_EQ(restarted.getLevelNumberOfStars(1), 1);
    EXPECT_EQ(restarted.isLevelUnlocked(1), 1);
    EXPECT_EQ(restarted.isLevelUnlocked(2), 0);
    // Two stars from level 0 and one from level 1.
    EXPECT_EQ(restarted.getTotalNumberOfStars(), 3);
    EXPECT_EQ(restarted.getLevelType(14), GameEngine::LEVEL_TYPE_BIGSTAR);
    EXPECT_EQ(restarted.getLevelNumberOfStartToUnlock(14), 32);
    EXPECT_TRUE(restarted.hasGameProgress());
    // The task managers read the range through their interface.
    ITaskProgress& progress = restarted;
    EXPECT_EQ(progress.getGameTaskRange(), 4);
}

TEST_F(ProgressStoreTest, NewSuffixStartsOnTheFirstOfferedRangeAndIsWrittenOnce) {
    // range is a zero-based index: 0 when the first range is offered, 1 when just the second is,
    // and 2 when neither is.
    struct Case {
        const char* what;
        std::function<void()> offer; // sets the range flags as a topic would
        int suffix;
        int range;
    };
    // The flags are global and carry over from one case to the next, and the loop flips
    // USE_RANGE_1 as well. The later cases therefore set both flags outright.
    const std::vector<Case> cases = {
        {"range 1 offered (topic 5, ranges 10 and 20, as Voviz Izez)",
         [] { AppSettings::USE_RANGE_1 = true; }, 9, 0},
        {"range 2 first",
         [] {
             AppSettings::USE_RANGE_1 = false;
             AppSettings::USE_RANGE_2 = true;
         },
         4, 1},
        {"no range buttons (topic 1 as trainer)",
         [] {
             AppSettings::USE_RANGE_1 = false;
             AppSettings::USE_RANGE_2 = false;
         },
         1, 2},
    };
    start();
    flushes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken anew for each case, since the store already holds the keys of the suffixes chosen
        // earlier, and those must stay untouched.
        const json before = stored(kProgressFile);
        c.offer();
        choose(c.suffix);
        // The four missing keys are added in a single write, and the settings file is left alone.
        EXPECT_EQ(flushes(), (std::map<std::string, int>{{kProgressFile, 1}}));
        const std::string s = std::to_string(c.suffix);
        json expected = before;
        expected["gameTaskRange" + s] = c.range;
        expected["gameTaskType" + s] = 0;
        expected["gameProgress" + s] = freshGrid(32);
        expected["totalNumberOfStars" + s] = zeroTotals();
        EXPECT_EQ(changes(expected, stored(kProgressFile)), "[]");
        EXPECT_EQ(engine->getGameTaskRange(), c.range);
        EXPECT_EQ(engine->getGameTaskType(), 0);

        // Chosen again, with other flags: the stored range holds and nothing is written.
        AppSettings::USE_RANGE_1 = !AppSettings::USE_RANGE_1;
        // In the first case USE_RANGE_1 is now false, so a suffix seen for the first time would
        // get another range; the stored 0 must win.
        choose(c.suffix);
        EXPECT_TRUE(flushes().empty());
        EXPECT_EQ(changes(expected, stored(kProgressFile)), "[]");
        EXPECT_EQ(engine->getGameTaskRange(), c.range);
    }
}

TEST_F(ProgressStoreTest, LevelCompletedRecordsThenRefreshesThenFlushes) {
    start();
    choose(3);
    engine->setGameTaskRange(2);
    engine->setGameTaskType(1);
    flushes();
    // Reads the file again at each call. The fixed indexes [2][1] match the range and type set
    // just above and have to change with them.
    const auto onDisk = [this](int level) { return stored(kProgressFile)["gameProgress3"][2][1][level]; };

    struct Step {
        int level;
        int stars;
        int total;
    };
    // The steps build on each other, so total is the running sum for this range and type: three
    // stars from level 0, then one from level 14. A win beyond the cap adds nothing to either
    // number, yet must still refresh and flush once.
    const std::vector<Step> steps = {
        {0, 1, 1},  {0, 2, 2},  {0, 3, 3}, {0, 3, 3}, // a regular level stops at three
        {14, 1, 4}, {14, 1, 4},                       // the star level has one star
    };
    for (const auto& s : steps) {
        SCOPED_TRACE("level " + std::to_string(s.level) + " to " + std::to_string(s.stars));
        const int refreshes = screen.refreshes;
        json seenInMemory, seenOnDisk;
        // Runs inside levelCompleted and looks at memory and disk at that moment. It refers to
        // locals of this step, so each step installs its own.
        screen.onRefresh = [&] {
            seenInMemory = engine->getLevelNumberOfStars(s.level);
            seenOnDisk = onDisk(s.level)[GameEngine::NUMBER_OF_STARS];
            // Imitates a screen that opens the next level during the refresh. After level 14 there
            // is none, so level 13 is used to stay inside the grid.
            engine->unlockLevel(s.level + 1 > 14 ? 13 : s.level + 1);
        };
        const json diskBefore = onDisk(s.level)[GameEngine::NUMBER_OF_STARS];
        engine->levelCompleted(s.level);
        EXPECT_EQ(screen.refreshes, refreshes + 1);
        EXPECT_EQ(seenInMemory, s.stars) << "the refresh sees the new stars";
        EXPECT_EQ(seenOnDisk, diskBefore) << "the flush comes after the refresh";
        EXPECT_EQ(flushes(), (std::map<std::string, int>{{kProgressFile, 1}}));
        EXPECT_EQ(onDisk(s.level)[GameEngine::NUMBER_OF_STARS], s.stars);
        EXPECT_EQ(stored(kProgressFile)["totalNumberOfStars3"][2][1], s.total);
        EXPECT_EQ(engine->getTotalNumberOfStars(), s.total);
        // Level 0 is open from the start and level 14 is locked. Both keep that state, so winning
        // a level that is still locked does not open it.
        EXPECT_EQ(onDisk(s.level)[GameEngine::UNLOCKED], s.level == 0) << "completing never unlocks";
    }
    // The levels the refresh unlocked were saved by the flushes that followed.
    EXPECT_EQ(onDisk(1)[GameEngine::UNLOCKED], true);
    EXPECT_EQ(onDisk(13)[GameEngine::UNLOCKED], true);
    // Only the current range and task type changed.
    EXPECT_EQ(changes(freshGrid(32)[0], stored(kProgressFile)["gameProgress3"][0]), "[]");
}

TEST_F(ProgressStoreTest, LevelsOutsideTheGridAreReportedAndChangeNothing) {
    start();
    choose(3);
    flushes();
    const json before = stored(kProgressFile);
    // -1 and 15 lie just outside the valid levels 0 to 14; the other two are far off on either
    // side.
    for (int level : {-1, 15, 1000, INT_MIN}) {
        SCOPED_TRACE(level);
        testing::internal::CaptureStderr();
        engine->levelCompleted(level);
        engine->unlockLevel(level);
        // The queries answer 0 instead of failing, so a caller cannot tell a bad level from one
        // without stars except by the message on stderr.
        EXPECT_EQ(engine->getLevelNumberOfStars(level), 0);
        EXPECT_EQ(engine->getLevelNumberOfStartToUnlock(level), 0);
        EXPECT_EQ(engine->getLevelType(level), 0);
        EXPECT_EQ(engine->isLevelUnlocked(level), 0);
        const std::string err = testing::internal::GetCapturedStderr();
        for (const char* op : {"levelCompleted", "unlockLevel", "getLevelNumberOfStars",
                               "getLevelNumberOfStartToUnlock", "getLevelType", "isLevelUnlocked"}) {
            EXPECT_NE(err.find(op), std::string::npos) << op << " is not reported in: " << err;
        }
        EXPECT_EQ(screen.refreshes, 0);
        EXPECT_TRUE(flushes().empty());
    }
    // Setters refuse a range or type the grid does not have.
    testing::internal::CaptureStderr();
    // The grid has ranges 0 to 5 and types 0 to 3, so these are the nearest invalid values at the
    // upper and the lower end.
    engine->setGameTaskRange(6);
    engine->setGameTaskType(-1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("setGameTaskRange"), std::string::npos) << err;
    EXPECT_NE(err.find("setGameTaskType"), std::string::npos) << err;
    EXPECT_EQ(engine->getGameTaskRange(), 0);
    EXPECT_EQ(engine->getGameTaskType(), 0);
    EXPECT_TRUE(flushes().empty());
    EXPECT_EQ(changes(before, stored(kProgressFile)), "[]");
}

TEST_F(ProgressStoreTest, StarTotalsOfASuffix) {
    start();
    engine->levelCompleted(0); // before any choice: the unsuffixed grid and totals
    // Suffix 21 gets one star in its starting range and two more in range 5, type 3. The sum of 3
    // shows that the total spans ranges and types.
    choose(21);
    engine->levelCompleted(0);
    engine->setGameTaskRange(5);
    engine->setGameTaskType(3);
    engine->levelCompleted(0);
    engine->levelCompleted(0);
    flushes();
    const json before = stored(kProgressFile);

    EXPECT_EQ(engine->getTotalNumberOfStarsBundle(0), 1);
    EXPECT_EQ(engine->getTotalNumberOfStarsBundle(21), 3);
    EXPECT_EQ(engine->getTotalNumberOfStarsBundle(77), 0);
    EXPECT_EQ(engine->getTotalNumberOfStarsBundle(2), 0) << "2 is not 21 without its 1";
    EXPECT_TRUE(flushes().empty());
    EXPECT_EQ(changes(before, stored(kProgressFile)), "[]");
    // Asking about an unknown suffix must not create its keys. Otherwise just showing a sum would
    // add empty entries to the store.
    EXPECT_FALSE(stored(kProgressFile).contains("totalNumberOfStars77"));
}

TEST_F(ProgressStoreTest, ResetGameProgressResetsOnlyTheCurrentSuffix) {
    start();
    // A star under another suffix gives the reset something it could wrongly erase.
    choose(5);
    engine->levelCompleted(0);
    choose(3);
    engine->setGameTaskRange(1);
    engine->setGameTaskType(2);
    engine->levelCompleted(0);
    engine->levelCompleted(1);
    flushes();
    const json before = stored(kProgressFile);

    // With true the reset is written at once; the table of setters further down shows that false
    // leaves it in memory.
    engine->resetGameProgress(true);
    EXPECT_EQ(flushes(), (std::map<std::string, int>{{kProgressFile, 1}}));
    // Starting from the old store and replacing two keys makes the comparison cover the rest too:
    // suffix 5, the unsuffixed grid and the chosen range and type must come through as they were.
    json expected = before;
    expected["gameProgress3"] = freshGrid(32);
    expected["totalNumberOfStars3"] = zeroTotals();
    EXPECT_EQ(changes(expected, stored(kProgressFile)), "[]");
    EXPECT_EQ(engine->getGameTaskRange(), 1);
    EXPECT_EQ(engine->getGameTaskType(), 2);
    EXPECT_EQ(engine->getLevelNumberOfStars(0), 0);
    EXPECT_FALSE(engine->hasGameProgress());
}

TEST_F(ProgressStoreTest, StarLevelKeepsTheThresholdItWasBuiltWith) {
    // Set before the first start, so both the unsuffixed grid and that of suffix 4 are built with
    // 35.
    AppSettings::NUMBER_OF_STARS_TO_UNLOCK_STAR_BUTTON = 35;
    start();
    choose(4);
    // The restart reads the grids from disk. The threshold is part of the stored record of level
    // 14, so the new value does not reach them.
    AppSettings::NUMBER_OF_STARS_TO_UNLOCK_STAR_BUTTON = 32;
    start();
    choose(4);
    EXPECT_EQ(engine->getLevelNumberOfStartToUnlock(14), 35);
    EXPECT_EQ(changes(freshGrid(35), stored(kProgressFile)["gameProgress"]), "[]");
    // This suffix has no grid yet, so it is built now and takes the current 32.
    choose(6);
    EXPECT_EQ(engine->getLevelNumberOfStartToUnlock(14), 32);
    choose(4);
    // A reset builds the grid anew instead of clearing the stars, and so the old threshold of 35
    // is lost as well.
    engine->resetGameProgress(false);
    EXPECT_EQ(engine->getLevelNumberOfStartToUnlock(14), 32);
}

TEST_F(ProgressStoreTest, SettersFlushEveryCallAndInPlaceChangesWaitForTheNextFlush) {
    start();
    choose(3);
    flushes();
    // The two counts are the writes expected during run itself. When both are 0, the loop forces a
    // write before check looks at the disk.
    struct Case {
        const char* what;
        std::function<void()> run;
        int progressFlushes;
        int settingsFlushes;
        std::function<void()> check; // after the next flush of each store
    };
    const auto progress = [this] { return stored(kProgressFile); };
    const auto settings = [this] { return stored(kSettingsFile); };
    // The order matters, as the cases share one engine. The first two leave type 3 and range 5
    // selected, which is why the later checks read cell [5][3].
    const std::vector<Case> cases = {
        {"setGameTaskType", [this] { engine->setGameTaskType(3); }, 1, 0,
         [&] { EXPECT_EQ(progress()["gameTaskType3"], 3); }},
        {"setGameTaskRange", [this] { engine->setGameTaskRange(5); }, 1, 0,
         [&] { EXPECT_EQ(progress()["gameTaskRange3"], 5); }},
        {"setSelectedApp", [this] { engine->setSelectedApp(4); }, 0, 1,
         [&] {
             EXPECT_EQ(settings()["selectedApp"], 4);
             EXPECT_EQ(engine->getSelectedApp(), 4);
         }},
        {"setMathLocalization", [this] { engine->setMathLocalization(1); }, 0, 1,
         [&] {
             EXPECT_EQ(settings()["mathLocalization"], 1);
             EXPECT_EQ(screen.math, 1);
         }},
        {"setDecimalLocalization", [this] { engine->setDecimalLocalization(1); }, 0, 1,
         [&] {
             EXPECT_EQ(settings()["decimalLocalization"], 1);
             EXPECT_EQ(screen.decimal, 1);
         }},
        {"firstBirdLaunched twice",
         [this] {
             // The second call changes nothing but still writes, so a caller that repeats it pays
             // for a flush each time.
             engine->firstBirdLaunched();
             engine->firstBirdLaunched();
         },
         0, 2,
         [&] {
             EXPECT_EQ(settings()["firstBirdLaunched"], true);
             EXPECT_TRUE(engine->mFirstBirdLaunched);
         }},
        {"firstDezuzazCompleted", [this] { engine->firstDezuzazCompleted(); }, 0, 1,
         [&] {
             EXPECT_EQ(settings()["firstDezuzazCompleted"], true);
             EXPECT_TRUE(engine->mFirstDezuzazCompleted);
         }},
        {"firstTrickShotCompleted", [this] { engine->firstTrickShotCompleted(); }, 0, 1,
         [&] {
             EXPECT_EQ(settings()["firstTrickShotCompleted"], true);
             EXPECT_TRUE(engine->mFirstTrickShotCompleted);
         }},
        {"unlockLevel", [this] { engine->unlockLevel(7); }, 0, 0,
         [&] { EXPECT_EQ(progress()["gameProgress3"][5][3][7][GameEngine::UNLOCKED], true); }},
        {"generateRandomGameProgress", [this] { engine->generateRandomGameProgress(); }, 0, 0,
         [&] { EXPECT_EQ(progress()["gameProgress3"][5][3][14][GameEngine::NUMBER_OF_STARS], 1); }},
        {"resetTotalNumberOfStars", [this] { engine->resetTotalNumberOfStars(); }, 0, 0,
         [&] { EXPECT_EQ(progress()["totalNumberOfStars3"], zeroTotals()); }},
        {"resetGameProgress(false)", [this] { engine->resetGameProgress(false); }, 0, 0,
         [&] { EXPECT_EQ(changes(freshGrid(32), progress()["gameProgress3"]), "[]"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const json progressBefore = progress();
        c.run();
        // Not const, because looking up a file that was not written inserts a count of 0, which is
        // the value wanted here.
        auto counted = flushes();
        EXPECT_EQ(counted[kProgressFile], c.progressFlushes);
        EXPECT_EQ(counted[kSettingsFile], c.settingsFlushes);
        if (c.progressFlushes == 0 && c.settingsFlushes == 0) {
            EXPECT_EQ(progress(), progressBefore) << "changed in place, not yet on disk";
            // Setting the type to its present value changes no data, yet it writes the whole
            // progress store and so carries the pending change to disk.
            engine->setGameTaskType(engine->getGameTaskType()); // any later write saves it
            // Discards that forced write, or the next case would count it as its own.
            flushes();
        }
        c.check();
    }
}

TEST_F(ProgressStoreTest, RandomProgressFromScriptedDraws) {
    // Levels 0 to 2 and 14 take no draw. The expected stars fit 2 + floor(2r) for levels 3 to 8
    // and 1 + floor(3r) for levels 9 to 13: a draw of 0.5 gives level 3 three stars, 0.34 gives
    // level 9 two and 0.67 gives level 10 three.
    struct Case {
        const char* what;
        std::vector<double> draws; // one each for levels 3-13, in order
        std::vector<int> stars;    // levels 0-14
    };
    const std::vector<Case> cases = {
        {"r = 0", std::vector<double>(11, 0.0), {3, 3, 3, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1}},
        {"r just below 1", std::vector<double>(11, 0.9999999), {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 1}},
        {"mixed, in level order",
         {0.5, 0, 0.9999999, 0, 0.5, 0, 0.34, 0.67, 0, 0.9999999, 0.5},
         {3, 3, 3, 3, 2, 3, 2, 3, 2, 2, 3, 1, 3, 2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A first start: a missing store would start from its backup.
        std::error_code ec;
        fs::remove(data / kProgressFile, ec);
        // The backup has to go together with the store, or the stars of the previous case would
        // come back and this would not be a fresh start.
        fs::remove(data / (kProgressFile + ".backup"), ec);
        start();
        choose(3);
        engine->setGameTaskRange(2);
        engine->setGameTaskType(1);
        engine->levelCompleted(14); // a star on the star level, and in the total, beforehand
        flushes();
        const json before = stored(kProgressFile);

        platform::Random::script(c.draws);
        engine->generateRandomGameProgress();
        // Nothing left over and nothing drawn beyond the script: together the two checks fix the
        // number of draws at eleven.
        EXPECT_EQ(platform::Random::scriptRemaining(), 0u);
        EXPECT_EQ(platform::Random::scriptOverruns(), 0u) << "exactly one draw for each of levels 3-13";
        platform::Random::clearScript();
        EXPECT_TRUE(flushes().empty());

        int sum = 0;
        for (int k = 0; k <= 14; ++k) {
            EXPECT_EQ(engine->getLevelNumberOfStars(k), c.stars[k]) << "level " << k;
            EXPECT_EQ(engine->isLevelUnlocked(k), 1) << "level " << k;
            // With r = 0 the sum is 9 for levels 0 to 2, 12 for levels 3 to 8 and 5 for levels 9
            // to 13, so 26. The star won on level 14 beforehand must vanish from the total too.
            if (k < 14)
                sum += c.stars[k];
        }
        EXPECT_EQ(engine->getTotalNumberOfStars(), sum) << "the star level's star is not counted";
        // Switching the range also writes the store, so the comparison with the file below sees
        // the random progress and not the state before it.
        engine->setGameTaskRange(0);
        EXPECT_EQ(engine->getTotalNumberOfStars(), 0);
        EXPECT_EQ(engine->isLevelUnlocked(1), 0) << "other ranges are left alone";
        // Same range but type 0: the neighbouring type must be unchanged while type 1 was filled.
        EXPECT_EQ(changes(before["gameProgress3"][2][0], stored(kProgressFile)["gameProgress3"][2][0]), "[]");
    }
}

TEST_F(ProgressStoreTest, HasGameProgressLooksAtLevelZeroOnly) {
    start();
    choose(3);
    // Stars on levels other than 0 do not count as progress, not even the one on the star level.
    engine->levelCompleted(5);
    engine->levelCompleted(14);
    EXPECT_FALSE(engine->hasGameProgress());
    engine->setGameTaskRange(5);
    engine->setGameTaskType(3);
    engine->levelCompleted(0);
    EXPECT_TRUE(engine->hasGameProgress());
}

TEST_F(ProgressStoreTest, SwitchSharedObjectSavesTheOldStoreAndOpensTheNamedOne) {
    start();
    choose(3);
    engine->levelCompleted(0);
    engine->unlockLevel(1); // in memory only until the switch flushes
    flushes();

    // The name alone changes nothing until the switch. The file name is built from it with the
    // same _627 ending as before.
    AppSettings::SHARED_OBJECT_NAME = "appData2";
    engine->switchSharedObject();
    // One write each: the old store saves its pending unlock, and the new one is created.
    EXPECT_EQ(flushes(), (std::map<std::string, int>{{kProgressFile, 1}, {"appData2_627.json", 1}}));
    EXPECT_EQ(stored(kProgressFile)["gameProgress3"][0][0][1][GameEngine::UNLOCKED], true);
    // The new store starts with the unsuffixed grid and totals only, whatever suffix is chosen.
    EXPECT_EQ(changes(json{{"gameProgress", freshGrid(32)}, {"totalNumberOfStars", zeroTotals()}},
                      stored("appData2_627.json")),
              "[]");
    EXPECT_FALSE(engine->hasGameProgress());
    // After the switch the engine works on the unsuffixed grid although suffix 3 was chosen
    // before, so this star must land under gameProgress of the new file.
    engine->levelCompleted(0);
    EXPECT_EQ(stored("appData2_627.json")["gameProgress"][0][0][0][GameEngine::NUMBER_OF_STARS], 1);
    // The old file still holds its own single star, so the win after the switch did not reach it.
    EXPECT_EQ(stored(kProgressFile)["gameProgress3"][0][0][0][GameEngine::NUMBER_OF_STARS], 1);
}

TEST_F(ProgressStoreTest, FailedFlushIsReportedAndPlayGoesOn) {
    start();
    choose(3);
    // A plain file where the data folder was: no write can succeed, whoever runs the test.
    const fs::path moved = root / "data-away";
    // The folder is moved rather than deleted, so the saved store can be put back and the engine
    // can write to the same path again.
    fs::rename(data, moved);
    std::ofstream(data) << "not a folder";

    testing::internal::CaptureStderr();
    engine->levelCompleted(0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("not saved"), std::string::npos) << err;
    // The star counts in memory even though the write failed, and the screen was refreshed once,
    // so the player notices no difference.
    EXPECT_EQ(engine->getLevelNumberOfStars(0), 1);
    EXPECT_EQ(screen.refreshes, 1);

    fs::remove(data);
    fs::rename(moved, data);
    // A setter is used because it writes at once. One successful flush saves the whole store,
    // including the star from the failed one.
    engine->setGameTaskType(1);
    const json saved = stored(kProgressFile);
    EXPECT_EQ(saved["gameProgress3"][0][0][0][GameEngine::NUMBER_OF_STARS], 1) << "the next flush carries it";
    EXPECT_EQ(saved["gameTaskType3"], 1);
}

TEST_F(ProgressStoreTest, InterleavedModeValues) {
    // Pins the constants to literal numbers, so inserting or reordering a mode that shifts one of
    // these values fails here. The numbers do not follow the order of the names: two of the 671
    // modes are 122 and 123 while a third is 59.
    const std::vector<std::pair<int, int>> modes = {
        {GameEngine::PLUS_MODE, 0},
        {GameEngine::SPECIAL_MODE_MULTIPLY_DIVIDE, 6},
        {GameEngine::MODE_611_RELATE_ADDITION_AND_SUBTRACTION, 118},
        {GameEngine::MODE_627_SUBTRACT_UP_TO_10, 18},
        {GameEngine::MODE_627_SUBTRACT_2_2DIGIT_NUMBERS, 25},
        {GameEngine::MODE_645_SUBTRACTION_UP_TO_20, 35},
        {GameEngine::MODE_645_SUBTRACT_MULTIPLES_OF_10, 38},
        {GameEngine::MODE_645_BALANCE_EQUATIONS_UP_TO_2DIGITS, 120},
        {GameEngine::MODE_668_BALANCE_EQUATIONS_UP_TO_3DIGITS, 119},
        {GameEngine::MODE_668_BALANCE_EQUATIONS_UP_TO_2DIGITS, 121},
        {GameEngine::MODE_671_BALANCE_EQUATIONS_UP_TO_3DIGITS, 59},
        {GameEngine::MODE_671_COMPLETE_SENTENCE_UP_TO_3DIGITS, 122},
        {GameEngine::MODE_671_BALANCE_EQUATIONS_UP_TO_2DIGITS, 123},
        {GameEngine::MODE_694_DVISION_6_7_8_9, 70},
        {GameEngine::MODE_694_DIVIDE_BY_10, 82},
        {GameEngine::MODE_694_MULTIPLY_BY_2, 204},
        {GameEngine::MODE_694_DIVIDE_BY_1, 212},
        {GameEngine::MODE_694_MULTIPLY_BY_10, 214},
        {GameEngine::MODE_702_SUBRACT_DECIMALS, 87},
        {GameEngine::MODE_702_CONVERT_FRACTIONS_TO_DECIMALS, 124},
        {GameEngine::MODE_763_ROUND_DECIMALS_TO_TENTH, 149},
        {GameEngine::MODE_763_ROUND_DECIMALS_TO_HUNDREDTH, 203},
        {GameEngine::MODE_782_SUBTRAC_FRAC_WITH_UNLIKE_DENOM, 165},
        {GameEngine::MODE_782_ADD_MIXED_NUM_WITH_UNLIKE_DENOM, 167},
        {GameEngine::MODE_813_CONVERT_FRAC_TO_DECINALS, 195},
        {GameEngine::MODE_829_MULTIPLY_3_INTEGERS, 202},
        {GameEngine::MODE_REMAKE_215_ADDIEREN_10, 215},
        {GameEngine::MODE_REMAKE_244_MULTIPLICATION_12x, 244},
        {GameEngine::MODE_REMAKE_245_MULTIPLICATION_x1, 245},
        {GameEngine::MODE_REMAKE_282_10x10_x10, 282},
    };
    // A failure prints just the two numbers; the expected one leads back to the entry in the list.
    for (auto [actual, expected] : modes)
        EXPECT_EQ(actual, expected);
}

} // namespace
} // namespace enginetest
