/*
 * Starts the engine on settings written beforehand, then checks what reaches the screen and the
 * engine and how often the store is flushed. A complete store is used as it stands, while a
 * missing key costs one flush.
 */
#include "EngineFixture.h"

namespace enginetest {
namespace {

using SettingsStoreTest = EngineTest;

const json kAllSettings = {
    {"selectedApp", 3},          {"mathLocalization", 2},          {"decimalLocalization", 1},
    {"firstBirdLaunched", true}, {"firstDezuzazCompleted", false}, {"firstTrickShotCompleted", true}};

TEST_F(SettingsStoreTest, StoredChoicesWinOverTheLanguageWithoutAWrite) {
    struct Case {
        const char* what;
        json stored;
        int math, decimal;
    };
    json unusual = kAllSettings;
    unusual["mathLocalization"] = 7; // trusted as stored
    const std::vector<Case> cases = {
        {"dot chosen on a German device", kAllSettings, 2, 1},
        {"a value other than 1 and 2", unusual, 7, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeStore(kSettingsFile, c.stored.dump());
        // The decimal setting starts at 2 while the store says 1, so the expected 1 can only come
        // from the store. For math only the case with 7 tells the two apart.
        screen.math = 2;
        screen.decimal = 2;
        start();
        EXPECT_EQ(flushes()[kSettingsFile], 0);
        EXPECT_EQ(stored(kSettingsFile), c.stored);
        EXPECT_EQ(screen.math, c.math);
        EXPECT_EQ(screen.decimal, c.decimal);
        EXPECT_EQ(engine->getSelectedApp(), 3);
        EXPECT_TRUE(engine->mFirstBirdLaunched);
        EXPECT_FALSE(engine->mFirstDezuzazCompleted);
        EXPECT_TRUE(engine->mFirstTrickShotCompleted);
    }
}

TEST_F(SettingsStoreTest, AMissingKeyIsAddedAloneWithOneFlush) {
    json lacking = kAllSettings;
    lacking.erase("firstDezuzazCompleted");
    writeStore(kSettingsFile, lacking.dump());
    start();
    EXPECT_EQ(flushes()[kSettingsFile], 1);
    // The erased key was false in the full set, so equality shows both its default and that no
    // other key changed.
    EXPECT_EQ(stored(kSettingsFile), kAllSettings);
    EXPECT_EQ(screen.decimal, 1);
    EXPECT_TRUE(engine->mFirstBirdLaunched);
    EXPECT_FALSE(engine->mFirstDezuzazCompleted);
}

} // namespace
} // namespace enginetest
