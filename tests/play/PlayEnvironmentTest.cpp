// The end-to-end runs' stage size and seed from the environment: a value understood, or an error naming
// the variable and its value.

#include "play/PlayEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using namespace playtest;

namespace {

// The parsers are tested directly, with texts they must take and texts they must refuse, and
// applyEnvironment is tested through real environment variables. Those belong to the whole
// process, so ScopedVariable restores them at the end of each block and no case affects the next.
TEST(PlayEnvironmentTest, StageSizesAreWidthByHeightInPixels) {
    struct Case {
        const char* text;
        int width, height;
    };
    // The last two cases show that 8192 itself is allowed and that leading zeros are read as
    // decimal, not octal.
    for (const Case c : {Case{"640x400", 640, 400}, Case{"1000x677", 1000, 677}, Case{"800x1280", 800, 1280},
                         Case{"1x8192", 1, 8192}, Case{"0640x0400", 640, 400}}) {
        const StageSize s = parseStage(c.text);
        EXPECT_EQ(s.width, c.width) << c.text;
        EXPECT_EQ(s.height, c.height) << c.text;
    }
    // "640x400x2" splits at its first x, and the rest, "400x2", fails on a non-digit. The twenty
    // nines are refused at the fourth digit, as 999 exceeds (8192 - 9) / 10 = 818, so the sum
    // never overflows.
    for (const char* bad :
         {"", "640", "640x", "x400", "640X400", "640*400", "640x400x2", " 640x400", "640x400 ", "-640x400",
          "+640x400", "0x400", "640x0", "8193x400", "640.5x400", "99999999999999999999x1", "large"}) {
        try {
            parseStage(bad);
            // Not fatal, so the remaining texts are still tried.
            ADD_FAILURE() << "\"" << bad << "\" taken as a stage size";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("PLAY_STAGE=\"") + bad + "\""),
                      std::string::npos)
                << e.what();
        }
    }
}

TEST(PlayEnvironmentTest, SeedsAreWholeNumbersOfSixtyFourBits) {
    EXPECT_EQ(parseSeed("0"), 0u);
    EXPECT_EQ(parseSeed("2"), 2u);
    // The largest 64-bit value. Its last digit, 5, just fits; the 6 in the first overlong text
    // below is refused before the multiplication could wrap.
    EXPECT_EQ(parseSeed("18446744073709551615"), 18446744073709551615u);
    for (const char* bad : {"", "18446744073709551616", "-1", "1.5", "1e3", "0x10", " 2", "two"}) {
        try {
            parseSeed(bad);
            ADD_FAILURE() << "\"" << bad << "\" taken as a seed";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("PLAY_SEED=\"") + bad + "\""), std::string::npos)
                << e.what();
        }
    }
}

// Sets a variable for the scope and puts back what was there.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const char* value) : mName(name) {
        // Copied into a string, because the pointer from getenv may no longer be valid after
        // setenv or unsetenv.
        if (const char* old = std::getenv(name))
            mOld = old;
        // A null value means the variable is unset for the scope, which differs from setting it to
        // an empty text.
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedVariable() {
        if (mOld)
            setenv(mName, mOld->c_str(), 1);
        else
            unsetenv(mName);
    }
    // A copy would restore the variable a second time.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    // Not copied, so the name must outlive the object; the tests pass literals.
    const char* mName;
    std::optional<std::string> mOld;
};

TEST(PlayEnvironmentTest, UnsetVariablesKeepThePlayersDefaultsAndSetOnesReplaceThem) {
    const player::Options defaults;
    {
        // Both are cleared, since the run itself may have been started with either one set.
        ScopedVariable stage("PLAY_STAGE", nullptr), seed("PLAY_SEED", nullptr);
        player::Options o;
        applyEnvironment(o);
        EXPECT_EQ(o.stageWidth, defaults.stageWidth);
        EXPECT_EQ(o.stageHeight, defaults.stageHeight);
        EXPECT_EQ(o.gameSeed, defaults.gameSeed);
    }
    {
        ScopedVariable stage("PLAY_STAGE", "1920x1200"), seed("PLAY_SEED", "2");
        player::Options o;
        applyEnvironment(o);
        EXPECT_EQ(o.stageWidth, 1920);
        EXPECT_EQ(o.stageHeight, 1200);
        EXPECT_EQ(o.gameSeed, 2u);
    }
    {
        // An empty seed counts as set, so it is parsed and throws. The stage is valid, so the
        // error can only come from the seed.
        ScopedVariable stage("PLAY_STAGE", "1920x1200"), seed("PLAY_SEED", "");
        player::Options o;
        EXPECT_THROW(applyEnvironment(o), std::invalid_argument);
    }
}

} // namespace
