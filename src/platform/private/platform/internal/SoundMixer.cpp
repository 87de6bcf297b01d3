#include "platform/internal/SoundMixer.h"
#include "platform/Trace.h"

#include "platform/Runtime.h"
#include "platform/SoundChannel.h"
#include "platform/internal/Mailbox.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <mutex>

namespace platform {

// A sound decoded into the device's format.
struct SoundClip {
    Mix_Chunk* chunk = nullptr;
    unsigned generation = 0;
    ~SoundClip() {
        if (chunk)
            Mix_FreeChunk(chunk);
    }
};

namespace {
constexpr int kFirstChannels = 16;
constexpr double kCloseAfterSilenceMs = 4000;

int frameBytes(SDL_AudioFormat format, int channels) {
    return SDL_AUDIO_BITSIZE(format) / 8 * channels;
}
} // namespace

SoundMixer& SoundMixer::instance() {
    // Never destroyed: shutdown runs from atexit, after ordinary statics may be gone.
    static auto* mixer = new SoundMixer;
    return *mixer;
}

bool SoundMixer::open() {
    if (mState != State::Untried)
        return mState == State::Open;
    static std::once_flag atExit;
    std::call_once(atExit, [] { std::atexit([] { SoundMixer::shutdown(); }); });

    // Sounds are WAV only: no decoder libraries for other formats are loaded.
    Mix_Init(0);
    std::string problem;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        problem = SDL_GetError();
    } else if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        problem = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (!problem.empty()) {
        platform::warn() << "no audio device (" << problem << "); running without sound\n";
        mState = State::Silent;
        return false;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    mFrequency = frequency;
    mFrameBytes = frameBytes(format, channels);
    mPlaying.assign(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)), {});
    Mix_ChannelFinished(&SoundMixer::channelFinished);
    ++mGeneration;
    mState = State::Open;
    return true;
}

std::shared_ptr<SoundClip> SoundMixer::load(const std::filesystem::path& file, double& lengthMs) {
    lengthMs = 0;
    if (mState != State::Open) {
        // No device to decode for; the WAV header still tells how long the sound would play.
        SDL_AudioSpec spec;
        Uint8* buffer = nullptr;
        Uint32 bytes = 0;
        if (!SDL_LoadWAV(file.c_str(), &spec, &buffer, &bytes)) {
            platform::warn() << "cannot load sound " << file << ": " << SDL_GetError() << "\n";
            return nullptr;
        }
        int frame = frameBytes(spec.format, spec.channels);
        if (frame > 0 && spec.freq > 0)
            lengthMs = 1000.0 * (bytes / frame) / spec.freq;
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
    if (!chunk) {
        platform::warn() << "cannot load sound " << file << ": " << Mix_GetError() << "\n";
        return nullptr;
    }
    auto clip = std::make_shared<SoundClip>();
    clip->chunk = chunk;
    clip->generation = mGeneration;
    if (mFrameBytes > 0 && mFrequency > 0)
        lengthMs = 1000.0 * (chunk->alen / mFrameBytes) / mFrequency;
    std::erase_if(mClips, [](auto& c) { return c.expired(); });
    mClips.push_back(clip);
    return clip;
}

bool SoundMixer::isCurrent(const SoundClip& clip) const {
    return mState == State::Open && clip.chunk && clip.generation == mGeneration;
}

bool SoundMixer::play(const std::shared_ptr<SoundClip>& clip, const std::shared_ptr<SoundChannel>& channel) {
    if (!isCurrent(*clip))
        return false;
    // A mixer channel is ours again only once its completion has been handled on this thread, so a
    // late completion can never be taken for a newer sound's.
    auto free = std::find_if(mPlaying.begin(), mPlaying.end(), [](auto& p) { return !p.channel; });
    int index = static_cast<int>(free - mPlaying.begin());
    if (free == mPlaying.end()) {
        int wanted = std::max(kFirstChannels, static_cast<int>(mPlaying.size()) * 2);
        int got = Mix_AllocateChannels(wanted);
        if (got <= index) {
            platform::warn() << "cannot play a sound: no mixer channel free\n";
            return false;
        }
        mPlaying.resize(static_cast<std::size_t>(got));
    }
    if (Mix_PlayChannel(index, clip->chunk, 0) < 0) {
        platform::warn() << "cannot play a sound: " << Mix_GetError() << "\n";
        return false;
    }
    mPlaying[static_cast<std::size_t>(index)] = {channel, clip};
    channel->mMixerChannel = index;
    closeWhenSilent();
    return true;
}

void SoundMixer::closeWhenSilent() {
    Runtime* rt = Runtime::current();
    if (!rt || mState != State::Open)
        return;
    mLastSound = rt->now();
    if (mCloseScheduled)
        return;
    mCloseScheduled = true;
    auto check = [this](auto& self) -> void {
        mCloseScheduled = false;
        Runtime* rt = Runtime::current();
        if (!rt || mState != State::Open)
            return;
        // Still playing: the last one to end asks again.
        if (std::any_of(mPlaying.begin(), mPlaying.end(), [](auto& p) { return p.channel != nullptr; }))
            return;
        // Within a millisecond is quiet enough: rounding must not make it check again and again.
        double quiet = rt->now() - mLastSound;
        if (quiet >= kCloseAfterSilenceMs - 1) {
            closeDevice();
            return;
        }
        mCloseScheduled = true;
        rt->callLater(kCloseAfterSilenceMs - quiet, [this, self] { self(self); });
    };
    rt->callLater(kCloseAfterSilenceMs, [this, check] { check(check); });
}

void SoundMixer::stop(SoundChannel& channel) {
    int index = channel.mMixerChannel;
    if (mState != State::Open || index < 0 || index >= static_cast<int>(mPlaying.size()))
        return;
    if (mPlaying[static_cast<std::size_t>(index)].channel.get() != &channel)
        return;
    // Runs the finished callback right here; the channel is marked stopped, so it sends no event.
    Mix_HaltChannel(index);
}

void SoundMixer::channelFinished(int mixerChannel) {
    // The audio thread (or a halt on the main thread), with the device locked: hand over, nothing more.
    unsigned generation = instance().mGeneration;
    Mailbox::main()->deliver([mixerChannel, generation] { instance().finished(mixerChannel, generation); });
}

void SoundMixer::finished(int mixerChannel, unsigned generation) {
    if (generation != mGeneration || mState != State::Open)
        return;
    if (mixerChannel < 0 || mixerChannel >= static_cast<int>(mPlaying.size()))
        return;
    Playing done = std::move(mPlaying[static_cast<std::size_t>(mixerChannel)]);
    mPlaying[static_cast<std::size_t>(mixerChannel)] = {};
    if (done.channel) {
        done.channel->mMixerChannel = -1;
        done.channel->complete();
    }
    closeWhenSilent();
}

void SoundMixer::closeDevice() {
    if (mState == State::Open) {
        ++mGeneration; // completions already on their way are stale now
        // No callbacks from here on: the main loop may be gone already (program exit).
        Mix_ChannelFinished(nullptr);
        Mix_HaltChannel(-1);
        for (auto& p : mPlaying) {
            if (p.channel)
                p.channel->mMixerChannel = -1;
        }
        mPlaying.clear();
        // Chunks belong to the device: free them while it is open; their Sounds load again if played.
        for (auto& weak : mClips) {
            if (auto clip = weak.lock()) {
                Mix_FreeChunk(clip->chunk);
                clip->chunk = nullptr;
            }
        }
        mClips.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    mState = State::Untried;
    mCloseScheduled = false;
}

void SoundMixer::shutdown() {
    instance().closeDevice();
}

} // namespace platform
