#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace platform {

class SoundChannel;
struct SoundClip;

// A sound from a file (WAV), loaded when it is first played or measured; the audio device opens with
// the first sound played. Any number of sounds may play at once. Without an audio device a sound plays
// silently and still completes after its length; a file that cannot be loaded (reported on stderr) plays
// as silence of length 0. Main thread only.
class Sound {
  public:
    // path: relative to the asset directory (see Assets), or absolute.
    explicit Sound(const std::string& path);
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // In milliseconds.
    double length() const;

    // Starts the sound from its beginning, once.
    std::shared_ptr<SoundChannel> play();

    // Tests only: every sound plays silently and completes after its length on the runtime's clock, so
    // that a test on the virtual clock can wait for a sound to end.
    static void setAlwaysSilent(bool silent);

  private:
    void load() const;

    std::filesystem::path mFile; // empty when the path was refused
    mutable bool mLoaded = false;
    mutable double mLength = 0;
    mutable std::shared_ptr<SoundClip> mClip;
    mutable unsigned mLoadedGeneration = 0;
};

} // namespace platform
