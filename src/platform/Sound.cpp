#include "platform/Sound.h"

#include "platform/Assets.h"
#include "platform/Runtime.h"
#include "platform/SoundChannel.h"
#include "platform/internal/SoundMixer.h"

namespace platform {

namespace {
bool gAlwaysSilent = false;
} // namespace

void Sound::setAlwaysSilent(bool silent) {
    gAlwaysSilent = silent;
}

Sound::Sound(const std::string& path) {
    if (std::filesystem::path(path).is_absolute()) {
        mFile = path;
    } else if (auto resolved = Assets::resolve(path)) {
        mFile = *resolved;
    }
}

Sound::~Sound() = default;

double Sound::length() const {
    if (!mLoaded)
        load();
    return mLength;
}

void Sound::load() const {
    auto& mixer = SoundMixer::instance();
    mLoaded = true;
    mLoadedGeneration = mixer.generation();
    mClip.reset();
    mLength = 0;
    if (!mFile.empty())
        mClip = mixer.load(mFile, mLength);
}

std::shared_ptr<SoundChannel> Sound::play() {
    std::shared_ptr<SoundChannel> channel(new SoundChannel());
    auto& mixer = SoundMixer::instance();
    if (gAlwaysSilent) {
        if (!mLoaded)
            load();
    } else {
        // The first sound opens the device; it may have been closed and opened again since this one
        // loaded.
        if ((mixer.open() && mixer.generation() != mLoadedGeneration) || !mLoaded)
            load();
        if (mClip && mixer.isCurrent(*mClip) && mixer.play(mClip, channel))
            return channel;
    }

    // Silent: complete after the sound's length, so that nothing waiting for it stalls.
    if (Runtime* rt = Runtime::current()) {
        auto done = [channel] { channel->complete(); };
        if (mLength > 0) {
            rt->callLater(mLength, done);
        } else {
            rt->post(done);
        }
    }
    return channel;
}

} // namespace platform
