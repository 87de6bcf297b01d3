#pragma once

#include "platform/EventDispatcher.h"

namespace platform {

// One playing of a Sound. "soundComplete" is dispatched on the main thread (at the start of a frame)
// when the sound has played to its end; a stopped channel sends none.
class SoundChannel : public EventDispatcher {
  public:
    ~SoundChannel() override;

    void stop();

  private:
    friend class Sound;
    friend class SoundMixer;
    SoundChannel() = default;
    // Dispatches "soundComplete" once, unless stopped.
    void complete();

    int mMixerChannel = -1;
    bool mStopped = false;
    bool mDone = false;
};

} // namespace platform
