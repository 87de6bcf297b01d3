/*
 * Checks the language choice, the debugger switch and the memory reading of Capabilities against
 * the real process environment. ScopedEnv changes variables for the length of a scope and restores
 * them when it ends, so one case cannot leak into the next.
 */
#include "platform/Capabilities.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

using platform::Capabilities;

namespace {

// Sets environment variables for one test and puts the old values back.
class ScopedEnv {
  public:
    void set(const char* name, const char* value) {
        remember(name);
        // A null value removes the variable, which is a different case from setting it to an empty
        // string.
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() {
        // Going backwards matters when a name was set more than once: the debugger test saves the
        // original, then unset, "0" and "1", and the original has to be written last.
        for (auto it = mSaved.rbegin(); it != mSaved.rend(); ++it) {
            it->second ? setenv(it->first, it->second->c_str(), 1) : unsetenv(it->first);
        }
    }

  private:
    void remember(const char* name) {
        const char* old = std::getenv(name);
        // The old value is copied because setenv may invalidate the pointer that getenv returned.
        // The name is kept as a pointer, so it must outlive this object, as a literal does.
        mSaved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    }
    std::vector<std::pair<const char*, std::optional<std::string>>> mSaved;
};

TEST(CapabilitiesTest, LanguageFromEnvironment) {
    struct Case {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* expected;
    };
    // The language is the part before "_", "." or "@", and the first entry of a list such as
    // "de:en". "C" and "POSIX" give "en", and so does having nothing set.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", "de"},
        {nullptr, nullptr, nullptr, "pt_BR.UTF-8", "pt"},
        {"de:en", nullptr, nullptr, "fr_FR.UTF-8", "de"},
        {nullptr, nullptr, nullptr, nullptr, "en"},
        {nullptr, nullptr, nullptr, "C", "en"},
        {nullptr, nullptr, nullptr, "POSIX", "en"},
        {nullptr, nullptr, nullptr, "C.UTF-8", "en"},
        {nullptr, nullptr, nullptr, "ru", "ru"},
        {nullptr, nullptr, nullptr, "sr@latin", "sr"},
        {nullptr, nullptr, nullptr, "nb_NO.UTF-8@euro", "nb"},
        // The first set and non-empty variable wins, in the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
        {"", "fr_FR.UTF-8", "it_IT", "de_DE", "fr"},
        {nullptr, "", "it_IT", "de_DE", "it"},
        {nullptr, nullptr, "", "de_DE", "de"},
        {nullptr, "C", nullptr, "de_DE", "en"},
        {"", "", "", "", "en"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        ScopedEnv env;
        env.set("LANGUAGE", c.language);
        env.set("LC_ALL", c.lcAll);
        env.set("LC_MESSAGES", c.lcMessages);
        env.set("LANG", c.lang);
        EXPECT_EQ(Capabilities::language(), c.expected);
    }
}

TEST(CapabilitiesTest, DebuggerOnlyByExplicitOptIn) {
    ScopedEnv env;
    // The environment cases must come before the first setDebugger call, since from then on the
    // variable no longer decides.
    env.set("ARITHMETIC_TRAINER_DEBUGGER", nullptr);
    EXPECT_FALSE(Capabilities::isDebugger());
    env.set("ARITHMETIC_TRAINER_DEBUGGER", "0");
    EXPECT_FALSE(Capabilities::isDebugger());
    env.set("ARITHMETIC_TRAINER_DEBUGGER", "1");
    EXPECT_TRUE(Capabilities::isDebugger());
    // The command-line option decides over the environment.
    Capabilities::setDebugger(false);
    EXPECT_FALSE(Capabilities::isDebugger());
    env.set("ARITHMETIC_TRAINER_DEBUGGER", nullptr);
    Capabilities::setDebugger(true);
    EXPECT_TRUE(Capabilities::isDebugger());
    Capabilities::setDebugger(false);
}

TEST(CapabilitiesTest, PrivateMemoryGrowsWithTouchedMemory) {
    std::uint64_t before = Capabilities::privateMemory();
    ASSERT_GT(before, 0u);
    constexpr std::size_t size = 64u << 20;
    std::vector<char> block(size, 1); // written, so the pages are really ours
    std::uint64_t after = Capabilities::privateMemory();
    // Half the block, 32 MB, is enough growth to pass, which leaves room for other memory released
    // between the two readings.
    EXPECT_GE(after, before + size / 2);
    EXPECT_EQ(block[size - 1], 1);
}

} // namespace
