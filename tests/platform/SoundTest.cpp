/*
 * Plays short generated files through the real mixer, once with SDL's dummy driver and once with a
 * driver name that cannot be opened, and counts the completion events that come back. Two clocks
 * are involved: the dummy device plays in real time, while without a device the end of a sound
 * follows the virtual clock, which moves only when a test calls advance(). advanceUntil() moves
 * both along. A test picks its driver before the first play, because that play opens the device.
 * The driver variable and the asset directory are process-wide, so the fixture resets both
 * afterwards.
 */
#include "platform/Sound.h"
#include "platform/Assets.h"
#include "platform/HeadlessBackend.h"
#include "platform/Runtime.h"
#include "platform/SoundChannel.h"
#include "platform/internal/SoundMixer.h" // each test starts it shut down and checks when it opens the device
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>

using namespace platform;
namespace fs = std::filesystem;

namespace {

// A 440 Hz tone as 16-bit mono PCM WAV at 22050 Hz.
void writeTone(const fs::path& path, int ms) {
    // For 100 ms this gives 22050 * 100 / 1000 = 2205 samples, exactly 100 ms of sound.
    const std::uint32_t rate = 22050, samples = rate * ms / 1000;
    std::ofstream out(path, std::ios::binary);
    // Values are written in the machine's own byte order, which matches WAV only on a
    // little-endian host.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The RIFF size leaves out its own 8-byte header: 36 bytes of headers plus the samples, so
    // 4446 for 2205 samples.
    u32(36 + samples * 2);
    out << "WAVEfmt ";
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(static_cast<std::uint16_t>(8000 * std::sin(2 * M_PI * 440 * i / rate)));
}

// Records "soundComplete" events of channels and the threads they came on.
struct Completions {
    // The counters are plain ints, readable without a lock as long as the events arrive on the
    // test's thread.
    int count = 0;
    int offMainThread = 0;
    void watch(const std::shared_ptr<SoundChannel>& channel) {
        // The listener keeps a pointer to this object, so it must stay in place while a watched
        // channel can still send.
        channel->addEventListener(Event::SOUND_COMPLETE, [this](Event&) {
            ++count;
            if (std::this_thread::get_id() != mainThread)
                ++offMainThread;
        });
    }
    // Taken at construction, so the object has to be made on the thread that calls advance().
    std::thread::id mainThread = std::this_thread::get_id();
};

class SoundTest : public testing::Test {
  protected:
    SoundTest() : rt(std::make_unique<HeadlessBackend>(1280, 800), Runtime::Clock::Virtual) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER"))
            oldDriver = old;
        writeTone(dir / "tone.wav", 100);
        std::ofstream(dir / "garbage.wav", std::ios::binary) << "RIFF\x10\0\0\0WAVEjunkjunkjunk";
        Assets::setDirectory(dir);
        rt.advance(100);
    }
    ~SoundTest() override {
        // A variable that was unset before is removed again rather than left as an empty string.
        oldDriver ? setenv("SDL_AUDIODRIVER", oldDriver->c_str(), 1) : unsetenv("SDL_AUDIODRIVER");
        Assets::setDirectory({});
    }
    // The device is opened again with the driver of the test.
    void useDriver(const char* driver) {
        SoundMixer::shutdown();
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    // Runs before the destructor, so the mixer is down before the Runtime goes and the old driver
    // returns.
    void TearDown() override { SoundMixer::shutdown(); }

    // Frames, with real time passing for the audio thread, until done() holds or seconds have passed.
    bool advanceUntil(const std::function<bool()>& done, double seconds = 10) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // The condition is checked before the deadline, so one that already holds succeeds without
        // advancing a frame.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            // Each pass moves the virtual clock 17 ms but sleeps only about 2 ms, so virtual time
            // runs well ahead of real time.
            rt.advance(17);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    std::optional<std::string> oldDriver;
    testsupport::TempDir folder{"sounds"};
    // Initialised from folder, so it must be declared after it.
    const fs::path dir = folder.path();
    Runtime rt;
};

TEST_F(SoundTest, DummyDevicePlaysManyAtOnceAndCompletesOnTheMainThread) {
    useDriver("dummy");
    testing::internal::CaptureStderr();
    Sound tone("tone.wav");
    EXPECT_NEAR(tone.length(), 100, 1);

    // More sounds than the mixer starts with channels.
    Completions done;
    for (int i = 0; i < 40; ++i)
        done.watch(tone.play());
    // No frame has run since the plays, so no event may have arrived; this is also why listeners
    // can be added after play().
    EXPECT_EQ(done.count, 0);
    ASSERT_TRUE(advanceUntil([&] { return done.count == 40; })) << done.count;

    // A sound whose Sound object is gone plays to its end.
    {
        // Neither the Sound nor its channel is kept by the test. The path is absolute here, not
        // relative to the asset directory.
        Sound gone(dir / "tone.wav");
        done.watch(gone.play());
    }
    ASSERT_TRUE(advanceUntil([&] { return done.count == 41; }));
    // Twice the tone's length, enough for a repeated event to show up.
    rt.advance(200);
    EXPECT_EQ(done.count, 41) << "exactly one event per playing";
    EXPECT_EQ(done.offMainThread, 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(SoundTest, StoppedChannelSendsNothing) {
    for (const char* driver : {"dummy", "no-such-driver"}) {
        SCOPED_TRACE(driver);
        useDriver(driver);
        testing::internal::CaptureStderr();
        Sound tone("tone.wav");
        Completions stopped, played;
        for (int i = 0; i < 20; ++i) {
            auto channel = tone.play();
            stopped.watch(channel);
            channel->stop();
            // A second stop() on the same channel must do no harm and send no event either.
            channel->stop();
        }
        // The control: its event proves that completions do get through while the stopped channels
        // stay silent.
        played.watch(tone.play());
        ASSERT_TRUE(advanceUntil([&] { return played.count == 1; }));
        // Wait out the stopped sounds' length in both clocks.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        rt.advance(200);
        EXPECT_EQ(stopped.count, 0);
        EXPECT_EQ(played.offMainThread, 0);
        // Ends the capture so the next pass can start one; the text is dropped because the missing
        // driver prints a warning.
        testing::internal::GetCapturedStderr();
    }
}

TEST_F(SoundTest, WithoutAudioSoundsCompleteAfterTheirLength) {
    useDriver("no-such-driver");
    testing::internal::CaptureStderr();
    Sound first("tone.wav");
    Sound second("tone.wav");
    Completions done;
    done.watch(first.play());
    done.watch(second.play());
    std::string err = testing::internal::GetCapturedStderr();
    // Two plays, one line: the missing device is reported once, not per sound.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("no audio device"), std::string::npos) << err;
    EXPECT_NEAR(first.length(), 100, 0.01);

    // 90 ms is short of the 100 ms tone and the next 20 ms make 110, so both sounds must end in
    // that second step.
    rt.advance(90);
    EXPECT_EQ(done.count, 0);
    rt.advance(20);
    EXPECT_EQ(done.count, 2);
    EXPECT_EQ(done.offMainThread, 0);
}

TEST_F(SoundTest, UnloadableFilePlaysAsSilenceOfLengthZero) {
    for (const char* driver : {"dummy", "no-such-driver"}) {
        // The last name points above the asset directory, where the fixture puts no tone.
        for (const char* file : {"missing.wav", "garbage.wav", "../tone.wav"}) {
            SCOPED_TRACE(std::string(driver) + " " + file);
            useDriver(driver);
            testing::internal::CaptureStderr();
            Sound sound(file);
            // Asked for inside the capture, so the load error is caught whether the constructor or
            // length() reads the file.
            EXPECT_EQ(sound.length(), 0);
            std::string err = testing::internal::GetCapturedStderr();
            EXPECT_NE(err.find(fs::path(file).filename().string()), std::string::npos) << err;
            Completions done;
            done.watch(sound.play());
            // Even a zero-length sound waits for the next frame, otherwise a listener added after
            // play() would miss its event.
            EXPECT_EQ(done.count, 0);
            rt.advance(17);
            EXPECT_EQ(done.count, 1);
        }
    }
}

TEST_F(SoundTest, DeviceOpensOnFirstPlayAndClosesAfterSilence) {
    useDriver("dummy");
    auto& mixer = SoundMixer::instance();
    Sound tone("tone.wav");
    EXPECT_NEAR(tone.length(), 100, 1);
    EXPECT_FALSE(mixer.isOpen()) << "made and measured, not yet played";

    Completions done;
    done.watch(tone.play());
    // play() opens the device before it returns, without needing a frame.
    EXPECT_TRUE(mixer.isOpen());
    ASSERT_TRUE(advanceUntil([&] { return done.count == 1; }));
    rt.advance(1000);
    EXPECT_TRUE(mixer.isOpen()) << "a short pause keeps the device";
    // Brings the silence to about 5000 ms. No real waiting happens here, so the idle time is
    // counted on the virtual clock.
    rt.advance(4000);
    EXPECT_FALSE(mixer.isOpen());

    // The next sound opens it again and plays in full.
    done.watch(tone.play());
    EXPECT_TRUE(mixer.isOpen());
    ASSERT_TRUE(advanceUntil([&] { return done.count == 2; }));
    EXPECT_EQ(done.offMainThread, 0);
}

} // namespace
