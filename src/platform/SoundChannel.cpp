/*
 * Ends one playing through stop() or complete(); whichever comes first sets its flag, and later
 * calls to either do nothing.
 */
#include "platform/SoundChannel.h"

#include "platform/internal/SoundMixer.h"

namespace platform {

SoundChannel::~SoundChannel() = default;

void SoundChannel::stop() {
    if (mStopped || mDone)
        return;
    mStopped = true;
    if (mMixerChannel >= 0)
        SoundMixer::instance().stop(*this);
}

void SoundChannel::complete() {
    if (mStopped || mDone)
        return;
    mDone = true;
    Event e(Event::SOUND_COMPLETE);
    dispatchEvent(e);
}

} // namespace platform
