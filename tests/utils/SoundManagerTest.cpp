/*
 * Tests which sounds SoundManager starts, in what order, and what it does with requests that come
 * while a word is playing. A recording subclass replaces the step that starts a sound: it logs the
 * sound and returns a muted channel, which the test ends by hand to let the next one follow.
 * Praise words are drawn from scripted random numbers, so whole sequences can be compared as text.
 * Language and mode are read from AppSettings, and the language must be set before a manager is
 * built, because the word table is filled then.
 */
#include "utils/SoundManager.h"

#include "app/AppSettings.h"
#include "platform/Assets.h"
#include "platform/Event.h"
#include "platform/Random.h"
#include "platform/Sound.h"
#include "platform/SoundChannel.h"
#include "support/SettingsGuard.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// Channels that end only when the test says so: no sound reaches the device and nothing completes
// by itself.
platform::Sound& mute() {
    // Built on first use and kept for the whole run, so channels never outlive the sound they came
    // from.
    static platform::Sound sound("");
    return sound;
}

// Writes down what it starts: spoken words by index, effects by name, and the finish calls, in one log.
class RecordingSoundManager : public SoundManager {
  public:
    RecordingSoundManager() {
        // The finish call goes into the same log as the sounds, so its place among them is tested
        // too.
        onSuccessSoundFinish = [this] { log.push_back("finish"); };
    }
    std::vector<std::string> log;
    // Kept by address because the log calls nearly all effects by the same name.
    std::vector<platform::Sound*> started;

    // The playing channel comes to its end.
    void end() {
        // An ASSERT leaves only this function, not the calling test, which goes on with the
        // failure recorded.
        ASSERT_NE(mSoundChannel, nullptr);
        auto channel = mSoundChannel; // the handler may start the next one
        platform::Event complete(platform::Event::SOUND_COMPLETE);
        // The local shared_ptr keeps the channel alive until the dispatch returns, even if the
        // handler has already replaced mSoundChannel.
        channel->dispatchEvent(complete);
    }

  protected:
    // Words and effects both come through here, so the log misses no start. The caller gets a real
    // channel and can listen for its end as usual.
    std::shared_ptr<platform::SoundChannel> startSound(platform::Sound& sound) override {
        started.push_back(&sound);
        log.push_back(name(sound));
        return mute().play();
    }

  private:
    std::string name(const platform::Sound& sound) const {
        // A word is recognised by its address, and its place in the table becomes its name. With
        // an empty table the search falls through to the effects.
        for (std::size_t i = 0; i < mSoundArray.size(); ++i)
            if (mSoundArray[i].get() == &sound)
                return std::to_string(i);
        // Only the success effect gets its own name, as a scenario checks the finish call that
        // follows it.
        return &sound == mSuccess.get() ? "success" : "effect";
    }
};

class SoundManagerTest : public testing::Test {
  protected:
    void SetUp() override {
        platform::Assets::setDirectory(GAME_ASSET_DIR);
        // With this off the word table stays empty, so it must be on before a test builds its
        // manager.
        AppSettings::ENABLE_DRAG_N_DROP_MODE = true;
    }
    void TearDown() override {
        // Numbers left in the script by a failed test would otherwise be drawn by the next one.
        platform::Random::clearScript();
        platform::Assets::setDirectory({});
    }

    testsupport::SettingsGuard settings;
};

// The random number that draws praise word `index`.
double praise(int index) {
    // The six praise words 13 to 18 share the range from 0 to 1 equally, and the half aims at the
    // middle of a share, away from rounding at its edges. For word 15 that is 2.5 / 6, about
    // 0.417; times 6 it is 2.5, cut to 2, and 13 + 2 is 15.
    return (index - 13 + 0.5) / 6;
}

TEST_F(SoundManagerTest, SpokenPlayerScenarios) {
    using M = RecordingSoundManager;
    // The random numbers are those the scenario is expected to use up; the log is the full list of
    // starts and finish calls.
    struct Scenario {
        const char* name;
        int mode;
        int language;
        std::vector<double> random;
        std::function<void(M&)> run;
        std::vector<std::string> log;
    };
    // Each end may start the next sound, so n has to count the waiting ones as well.
    auto ends = [](M& m, int n) {
        for (int i = 0; i < n; ++i)
            m.end();
    };
    const int en = AppSettings::ENGLISH_LANGUAGE;
    const std::vector<Scenario> scenarios{
        {"unforced request while speaking is dropped",
         218,
         en,
         {},
         [&](M& m) {
             // The second argument says whether the request is forced. Word 5 is not kept for
             // later: one end leaves the manager silent.
             m.playSound(3, false);
             m.playSound(5, false);
             ends(m, 1);
             EXPECT_FALSE(m.mIsSoundPlaying);
         },
         {"3"}},
        {"forced request plays after",
         218,
         en,
         {},
         [&](M& m) {
             // Forced means that it waits its turn, not that it cuts in: word 3 still plays to its
             // end.
             m.playSound(3, false);
             m.playSound(5, true);
             ends(m, 2);
         },
         {"3", "5"}},
        {"of two forced requests only the second",
         218,
         en,
         {},
         [&](M& m) {
             // There is room for one waiting request, so word 6 takes the place of word 5.
             m.playSound(3, false);
             m.playSound(5, true);
             m.playSound(6, true);
             ends(m, 2);
         },
         {"3", "6"}},
        {"equation in a subtraction mode",
         218,
         en,
         {},
         [&](M& m) {
             // An equation is five words: first number, operator, second number, word 12, result.
             // The finish call comes once, after the fifth.
             m.playComplexSuccessSound(7, 3, 4);
             ends(m, 5);
         },
         {"7", "0", "3", "12", "4", "finish"}},
        {"equation in an addition mode",
         215,
         en,
         {},
         [&](M& m) {
             // The mode changes only the operator, 11 here instead of 0. The numbers are spoken as
             // given, without a check that they add up.
             m.playComplexSuccessSound(7, 3, 4);
             ends(m, 5);
         },
         {"7", "11", "3", "12", "4", "finish"}},
        {"praise asked for during an equation",
         218,
         en,
         {praise(15)},
         [&](M& m) {
             // The praise word waits for the whole equation and not just the current word. That
             // makes six sounds, one ended here and five below, with a finish call for each of the
             // two requests.
             m.playComplexSuccessSound(7, 3, 4);
             m.end();
             m.playRandomSuccessSound();
             ends(m, 5);
         },
         {"7", "0", "3", "12", "4", "finish", "15", "finish"}},
        {"equation asked for during a praise word",
         218,
         en,
         {praise(15)},
         [&](M& m) {
             // The other way round: one end for the praise word and five for the equation.
             m.playRandomSuccessSound();
             m.playComplexSuccessSound(7, 3, 4);
             ends(m, 6);
         },
         {"15", "finish", "7", "0", "3", "12", "4", "finish"}},
        {"a newer equation replaces a waiting word",
         218,
         en,
         {},
         [&](M& m) {
             // The waiting place is shared by words and equations, so word 5 is pushed out and
             // never starts.
             m.playSound(2, false);
             m.playSound(5, true);
             m.playComplexSuccessSound(1, 1, 0);
             ends(m, 6);
         },
         {"2", "1", "0", "1", "12", "0", "finish"}},
        {"success effect finishes once",
         218,
         AppSettings::NO_LANGUAGE,
         {},
         [&](M& m) {
             // The effect needs no language, and its end calls finish just as the end of an
             // equation does.
             m.playSuccess();
             ends(m, 1);
         },
         {"success", "finish"}},
        {"no spoken words without a language",
         218,
         AppSettings::NO_LANGUAGE,
         {},
         [&](M& m) {
             EXPECT_TRUE(m.mSoundArray.empty());
             // Even a forced request must not be kept waiting here, as there is no word to play.
             m.playSound(3, true);
             m.playComplexSuccessSound(7, 3, 4);
             m.playRandomSuccessSound();
             EXPECT_FALSE(m.mIsSoundPlaying);
             EXPECT_EQ(m.mSoundChannel, nullptr);
         },
         {}},
        {"words outside the table are refused",
         218,
         en,
         {},
         [&](M& m) {
             // The table has 19 words, so 18 is the last valid index.
             m.playSound(19, false);
             m.playSound(-1, true);
             // One bad number refuses the whole equation before its first word, so it can't stop
             // half way.
             m.playComplexSuccessSound(7, 3, 19);
             EXPECT_FALSE(m.mIsSoundPlaying);
             m.playSound(2, false);
             // A refused word must not take the waiting place either, or the end of word 2 would
             // try to play it.
             m.playSound(20, true);
             ends(m, 1);
             EXPECT_FALSE(m.mIsSoundPlaying);
         },
         {"2"}},
    };
    for (const auto& s : scenarios) {
        SCOPED_TRACE(s.name);
        // These have to be set before the manager below is built.
        AppSettings::GAME_MODE = s.mode;
        AppSettings::DRAG_N_DROP_LANGUAGE = s.language;
        platform::Random::script(s.random);
        M m;
        s.run(m);
        EXPECT_EQ(m.log, s.log);
        // A number left over would mean that fewer draws were made than the scenario expects.
        EXPECT_EQ(platform::Random::scriptRemaining(), 0u);
    }
}

TEST_F(SoundManagerTest, GermanAndEnglishTablesAreOwnSounds) {
    AppSettings::DRAG_N_DROP_LANGUAGE = AppSettings::GERMAN_LANGUAGE;
    RecordingSoundManager german;
    AppSettings::DRAG_N_DROP_LANGUAGE = AppSettings::ENGLISH_LANGUAGE;
    RecordingSoundManager english;
    ASSERT_EQ(german.mSoundArray.size(), 19u);
    ASSERT_EQ(english.mSoundArray.size(), 19u);
    // Both managers are alive at this point, so equal addresses could only mean a shared sound.
    // With 19 words each, 38 different ones must remain.
    std::set<platform::Sound*> all;
    for (auto& s : german.mSoundArray)
        all.insert(s.get());
    for (auto& s : english.mSoundArray)
        all.insert(s.get());
    EXPECT_EQ(all.size(), 38u);

    AppSettings::ENABLE_DRAG_N_DROP_MODE = false;
    RecordingSoundManager none;
    EXPECT_TRUE(none.mSoundArray.empty());
}

TEST_F(SoundManagerTest, PraiseNeverRepeatsTheThreeBefore) {
    // Draws that land on a recent word are drawn again: 13 | 13 14 | 13 14 15 | 14 15 13 16 | 13.
    platform::Random::script({praise(13), praise(13), praise(14), praise(13), praise(14), praise(15),
                              praise(14), praise(15), praise(13), praise(16), praise(13)});
    // The script holds eleven numbers for five words: 1, 2, 3, 4 and 1 draws. The last 13 is taken
    // at once, since the three words before it are 14, 15 and 16.
    RecordingSoundManager m;
    for (int i = 0; i < 5; ++i) {
        m.playRandomSuccessSound();
        // Without the end, the next praise would wait instead of starting.
        m.end();
    }
    EXPECT_EQ(platform::Random::scriptRemaining(), 0u);
    EXPECT_EQ(m.log, (std::vector<std::string>{"13", "finish", "14", "finish", "15", "finish", "16", "finish",
                                               "13", "finish"}));

    platform::Random::clearScript();
    // The long run uses generated numbers, with a fixed seed so that a failure can be repeated.
    platform::Random::seed(7);
    std::vector<int> played;
    for (int i = 0; i < 300; ++i) {
        m.playRandomSuccessSound();
        // Read while the word is still playing.
        played.push_back(m.mIndexOfPlayingSound);
        m.end();
    }
    for (std::size_t i = 0; i < played.size(); ++i) {
        ASSERT_GE(played[i], 13);
        ASSERT_LE(played[i], 18);
        // The second condition keeps the first few entries from looking back past the start. Of
        // six words at most three are barred, so a new draw can always succeed.
        for (std::size_t back = 1; back <= 3 && back <= i; ++back)
            ASSERT_NE(played[i], played[i - back]) << i;
    }
}

TEST_F(SoundManagerTest, StopAndResetLeaveWhatTheyLeave) {
    RecordingSoundManager m;
    m.playComplexSuccessSound(7, 3, 4);
    m.end(); // "minus" plays now
    m.playSound(5, true);
    // Kept so that its listener can still be checked after the stop.
    auto minus = m.mSoundChannel;
    // Stopping takes the listener off, so a late end of this channel can't carry the equation on.
    // The progress of 2, for the two words started, and the waiting word 5 both stay.
    m.stopSound();
    EXPECT_FALSE(m.mIsSoundPlaying);
    EXPECT_FALSE(minus->hasEventListener(platform::Event::SOUND_COMPLETE));
    EXPECT_EQ(m.mComplexSoundProgress, 2);
    EXPECT_EQ(m.mForcedSoundType, SoundManager::SOUND_TYPE_SIMPLE);
    EXPECT_EQ(m.mSimpleSoundIndex, 5);

    // An unforced word is accepted again because the playing flag is down, although word 5 is
    // still noted as waiting.
    m.playSound(9, false);
    auto nine = m.mSoundChannel;
    // The reverse of stopSound(): the progress and the waiting request are cleared, but the
    // channel is left alone.
    m.resetSoundManager();
    EXPECT_FALSE(m.mIsSoundPlaying);
    EXPECT_EQ(m.mComplexSoundProgress, 0);
    EXPECT_EQ(m.mForcedSoundType, SoundManager::SOUND_TYPE_NONE);
    EXPECT_EQ(m.mIndexOfPlayingSound, 0);
    // Still listened to, and the next word may start at once over it.
    EXPECT_TRUE(nine->hasEventListener(platform::Event::SOUND_COMPLETE));
    m.playSound(4, false);
    EXPECT_EQ(m.log.back(), "4");
}

TEST_F(SoundManagerTest, EffectsStartTheirOwnSoundAndNeverWait) {
    RecordingSoundManager m;
    // A word is left playing throughout, to show that effects neither wait for it nor replace it.
    m.playSound(3, false);
    // Pairs each play method with the sound it must start, compared by address.
    const std::vector<std::pair<void (SoundManager::*)(), platform::Sound*>> effects{
        {&SoundManager::playTrash, m.mTrash.get()},
        {&SoundManager::playBirdPoof, m.mPoof.get()},
        {&SoundManager::playExplosion, m.mExplostion.get()},
        {&SoundManager::playWhoosh, m.mWhoosh.get()},
        {&SoundManager::playClick, m.mClick.get()},
        {&SoundManager::playWon, m.mWon.get()},
        {&SoundManager::playLost, m.mLost.get()},
        {&SoundManager::playSplit, m.mSplit.get()},
        {&SoundManager::playTimeWarpEnabled, m.mTimeWarpEnabled.get()},
        {&SoundManager::playTimeWarp, m.mTimeWarp.get()},
        {&SoundManager::playEndTimeWarp, m.mEndTimeWarp.get()},
        {&SoundManager::playPong, m.mPong.get()},
        {&SoundManager::playStar, m.mStar.get()},
    };
    // Starts with the success effect, which is not in the table but must not share its sound with
    // the others.
    std::set<platform::Sound*> distinct{m.mSuccess.get()};
    auto speaking = m.mSoundChannel;
    for (const auto& [play, sound] : effects) {
        ASSERT_NE(sound, nullptr);
        distinct.insert(sound);
        (m.*play)();
        (m.*play)(); // a second one at once, over the first
        ASSERT_GE(m.started.size(), 2u);
        // Both of the last two starts must be this effect, so the second call was neither dropped
        // nor held back.
        EXPECT_EQ(m.started[m.started.size() - 1], sound);
        EXPECT_EQ(m.started[m.started.size() - 2], sound);
    }
    // Thirteen effects from the table plus success. If two shared a sound, the address checks
    // above could not tell them apart.
    EXPECT_EQ(distinct.size(), 14u);
    // The spoken word goes on undisturbed.
    EXPECT_EQ(m.mSoundChannel, speaking);
    EXPECT_TRUE(m.mIsSoundPlaying);
    EXPECT_EQ(m.mIndexOfPlayingSound, 3);
}

} // namespace
