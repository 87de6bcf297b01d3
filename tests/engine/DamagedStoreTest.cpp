#include "EngineFixture.h"

namespace enginetest {
namespace {

using DamagedStoreTest = EngineTest;

TEST_F(DamagedStoreTest, UnparseableFileIsRenamedAsideAndTheStoreStartsFresh) {
    for (const std::string& file : {kProgressFile, kSettingsFile}) {
        SCOPED_TRACE(file);
        for (const auto& e : fs::directory_iterator(data))
            fs::remove(e.path());
        const std::string garbage = "{\"gameProgress\": [[[";
        writeStore(file, garbage);
        testing::internal::CaptureStderr();
        start();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(file), std::string::npos) << err;

        const auto aside = filesStartingWith(file + ".corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readText(aside[0]), garbage);
        EXPECT_EQ(flushes()[file], 1);
        EXPECT_EQ(changes(json{{"gameProgress", freshGrid(32)}, {"totalNumberOfStars", zeroTotals()}},
                          stored(kProgressFile)),
                  "[]");
        EXPECT_EQ(stored(kSettingsFile)["selectedApp"], 1);
    }
}

json with(json base, const json& more) {
    base.update(more);
    return base;
}

json gridWith(int range, int type, int level, const json& record) {
    json g = freshGrid(32);
    g[range][type][level] = record;
    return g;
}

TEST_F(DamagedStoreTest, AKeyOfTheWrongShapeIsRebuiltAloneAfterTheFileIsKeptAside) {
    json starredGrid = gridWith(0, 0, 0, level(0, true, 2, 0));
    json totalsWithStars = zeroTotals();
    totalsWithStars[0][0] = 2;
    json fiveRanges = freshGrid(32);
    fiveRanges.erase(5);

    struct Case {
        const char* what;
        std::string file;
        json contents;
        int suffix;   // chosen after the start; 0 for none
        json rebuilt; // the damaged keys and what they become
    };
    const json goodProgress = {{"gameProgress", starredGrid}, {"totalNumberOfStars", totalsWithStars}};
    const json bundle = with(goodProgress, {{"gameProgress9", fiveRanges},
                                            {"gameTaskRange9", 7},
                                            {"gameTaskType9", 2},
                                            {"totalNumberOfStars9", totalsWithStars},
                                            {"totalNumberOfStars5", "junk"},
                                            {"gameProgress3", starredGrid}});
    const std::vector<Case> cases = {
        {"grid with 5 ranges, range 7",
         kProgressFile,
         bundle,
         9,
         {{"gameProgress9", freshGrid(32)}, {"gameTaskRange9", 0}}},
        {"type out of 0-3",
         kProgressFile,
         with(goodProgress, {{"gameTaskType4", 4}, {"gameTaskRange4", 1}}),
         4,
         {{"gameTaskType4", 0}}},
        {"unsuffixed grid with a number for a flag",
         kProgressFile,
         {{"gameProgress", gridWith(3, 2, 5, json::array({0, 1, 0, 0}))},
          {"totalNumberOfStars", totalsWithStars}},
         0,
         {{"gameProgress", freshGrid(32)}}},
        {"totals of the wrong length",
         kProgressFile,
         {{"gameProgress", starredGrid}, {"totalNumberOfStars", json::array({json::array({1, 2, 3, 4})})}},
         0,
         {{"totalNumberOfStars", zeroTotals()}}},
        {"settings of the wrong types",
         kSettingsFile,
         {{"selectedApp", 2.5},
          {"mathLocalization", "1"},
          {"decimalLocalization", 1},
          {"firstBirdLaunched", 1},
          {"firstDezuzazCompleted", true},
          {"firstTrickShotCompleted", nullptr}},
         0,
         {{"selectedApp", 1},
          {"mathLocalization", 2},
          {"firstBirdLaunched", false},
          {"firstTrickShotCompleted", false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& e : fs::directory_iterator(data))
            fs::remove(e.path());
        const std::string other = c.file == kProgressFile ? kSettingsFile : kProgressFile;
        const std::string original = c.contents.dump();
        writeStore(c.file, original);
        testing::internal::CaptureStderr();
        start();
        if (c.suffix != 0)
            choose(c.suffix);
        const std::string err = testing::internal::GetCapturedStderr();

        const auto kept = filesStartingWith(c.file + ".kept-");
        ASSERT_EQ(kept.size(), 1u) << err;
        EXPECT_EQ(readText(kept[0]), original) << "the file as found";
        EXPECT_EQ(flushes()[c.file], 1);
        json expected = c.contents;
        for (const auto& [key, value] : c.rebuilt.items()) {
            EXPECT_NE(err.find("\"" + key + "\""), std::string::npos) << key << " not named in: " << err;
            expected[key] = value;
        }
        const json now = stored(c.file);
        if (c.file == kProgressFile && c.suffix != 0) {
            // The choice writes what it lacked; the damaged keys were checked above.
            for (const auto& [key, value] : expected.items())
                EXPECT_EQ(changes(value, now[key]), "[]") << key;
        } else {
            EXPECT_EQ(changes(expected, now), "[]");
        }
        EXPECT_TRUE(filesStartingWith(other + ".kept-").empty());
    }
    // A malformed total counts as nothing when the selection screen sums a suffix.
    writeStore(kProgressFile, bundle.dump());
    start();
    testing::internal::CaptureStderr();
    EXPECT_EQ(engine->getTotalNumberOfStarsBundle(5), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("totalNumberOfStars5"), std::string::npos);
    EXPECT_EQ(engine->getTotalNumberOfStarsBundle(9), 2);
    EXPECT_EQ(engine->getTotalNumberOfStarsBundle(0), 2);
}

} // namespace
} // namespace enginetest
