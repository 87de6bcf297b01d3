#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <vector>

namespace platform {

class SoundChannel;
struct SoundClip;

// The audio device and its mixer channels, shared by every Sound. Opened on first use and closed again
// after a few seconds of silence, so a quiet program has no audio thread; when no device can be opened
// the program runs silent (one message on stderr). Used inside the platform layer only;
// main thread only, except for the mixer's own callback.
class SoundMixer {
  public:
    static SoundMixer& instance();

    // Opens the device if that has not been tried yet. False: silent.
    bool open();
    bool isOpen() const { return mState == State::Open; }

    // Loads a sound file for the device and gives its length in ms. Silent: no clip, but still the
    // length (of a WAV file). nullptr and a message on stderr when the file cannot be read.
    std::shared_ptr<SoundClip> load(const std::filesystem::path& file, double& lengthMs);
    // Whether a clip still belongs to the device as it is open now.
    bool isCurrent(const SoundClip& clip) const;
    // The device's generation: changes every time it is opened.
    unsigned generation() const { return mGeneration; }

    // Plays a clip for channel on a free mixer channel, adding mixer channels when all are busy.
    bool play(const std::shared_ptr<SoundClip>& clip, const std::shared_ptr<SoundChannel>& channel);
    void stop(SoundChannel& channel);

    // Main thread: halts every sound and closes the device, which ends the audio thread; channels that
    // were playing never complete. The next sound opens the device again. Runs before the runtime is
    // destroyed, and at program exit.
    static void shutdown();

  private:
    SoundMixer() = default;
    static void channelFinished(int mixerChannel);
    void finished(int mixerChannel, unsigned generation);
    void closeDevice();
    // Closes the device once nothing has played for a while.
    void closeWhenSilent();

    struct Playing {
        std::shared_ptr<SoundChannel> channel;
        std::shared_ptr<SoundClip> clip; // a Sound may go while its sound plays on
    };

    enum class State { Untried, Open, Silent };
    State mState = State::Untried;
    std::atomic<unsigned> mGeneration{0};
    int mFrequency = 0;
    int mFrameBytes = 0;
    std::vector<Playing> mPlaying; // by mixer channel
    std::vector<std::weak_ptr<SoundClip>> mClips;
    double mLastSound = 0; // runtime time of the last start or end of a sound
    bool mCloseScheduled = false;
};

} // namespace platform
