/*
 * Plays the game's sound effects and speaks words, either singly or as a five-word equation.
 * Effects are started and forgotten, while spoken words share one channel, and onSoundComplete
 * drives everything that follows a word: the next part of the equation, the success callback, then
 * a request that had to wait. mIsSoundPlaying guards the channel, mComplexSoundProgress holds the
 * equation step and mForcedSoundType the kind of waiting request. Without a loaded word list,
 * speech requests are refused with a warning.
 */
#include "utils/SoundManager.h"
#include "platform/Trace.h"

#include "app/AppSettings.h"
#include "platform/Event.h"
#include "platform/Random.h"
#include "platform/Sound.h"
#include "platform/SoundChannel.h"
#include "utils/AssetFactory.h"
#include "utils/GameEngine.h"

#include <array>
#include <iostream>

namespace {

// The position in the list is the index callers pass: minus is 0, the numbers 1 to 10 sit at their
// own value, plus is 11, equals 12 and the praise words 13 to 18. Inserting a word would shift all
// that follow.
const std::array<const AssetClass*, 19> kGermanWords{
    &AssetFactory::DeSndMinus,    &AssetFactory::DeSnd1,        &AssetFactory::DeSnd2,
    &AssetFactory::DeSnd3,        &AssetFactory::DeSnd4,        &AssetFactory::DeSnd5,
    &AssetFactory::DeSnd6,        &AssetFactory::DeSnd7,        &AssetFactory::DeSnd8,
    &AssetFactory::DeSnd9,        &AssetFactory::DeSnd10,       &AssetFactory::DeSndPlus,
    &AssetFactory::DeSndEquals,   &AssetFactory::DeSndSuccess1, &AssetFactory::DeSndSuccess2,
    &AssetFactory::DeSndSuccess3, &AssetFactory::DeSndSuccess4, &AssetFactory::DeSndSuccess5,
    &AssetFactory::DeSndSuccess6,
};

// Must keep the same order and length as the German list, because the same indices are used for
// both.
const std::array<const AssetClass*, 19> kEnglishWords{
    &AssetFactory::EnSndMinus,    &AssetFactory::EnSnd1,        &AssetFactory::EnSnd2,
    &AssetFactory::EnSnd3,        &AssetFactory::EnSnd4,        &AssetFactory::EnSnd5,
    &AssetFactory::EnSnd6,        &AssetFactory::EnSnd7,        &AssetFactory::EnSnd8,
    &AssetFactory::EnSnd9,        &AssetFactory::EnSnd10,       &AssetFactory::EnSndPlus,
    &AssetFactory::EnSndEquals,   &AssetFactory::EnSndSuccess1, &AssetFactory::EnSndSuccess2,
    &AssetFactory::EnSndSuccess3, &AssetFactory::EnSndSuccess4, &AssetFactory::EnSndSuccess5,
    &AssetFactory::EnSndSuccess6,
};

// Both ends are included, so the praise words must stay next to each other in the word lists.
bool isPraise(int index) {
    return index >= SoundManager::SOUND_SUCCESS1 && index <= SoundManager::SOUND_SUCCESS6;
}

} // namespace

SoundManager::SoundManager()
    : mTrash(AssetFactory::SndTrash.newSound()), mPoof(AssetFactory::SndPoof.newSound()),
      mExplostion(AssetFactory::SndExplosion.newSound()), mWhoosh(AssetFactory::SndWhoosh.newSound()),
      mClick(AssetFactory::SndClick.newSound()), mWon(AssetFactory::SndWon.newSound()),
      mLost(AssetFactory::SndLost.newSound()), mSplit(AssetFactory::SndSplit.newSound()),
      mTimeWarpEnabled(AssetFactory::SndTimeWarpEnabled.newSound()),
      mTimeWarp(AssetFactory::SndTimeWarp.newSound()), mEndTimeWarp(AssetFactory::SndEndTimeWarp.newSound()),
      mPong(AssetFactory::SndPong.newSound()), mStar(AssetFactory::SndStar.newSound()),
      mSuccess(AssetFactory::SndSuccess.newSound()) {
    // Returning here leaves mSoundArray empty, which is how canSpeak later knows that there is no
    // speech; the effects above are loaded in either case.
    if (!AppSettings::ENABLE_DRAG_N_DROP_MODE)
        return;
    const std::array<const AssetClass*, 19>* words = nullptr;
    if (AppSettings::DRAG_N_DROP_LANGUAGE == AppSettings::GERMAN_LANGUAGE) {
        words = &kGermanWords;
    } else if (AppSettings::DRAG_N_DROP_LANGUAGE == AppSettings::ENGLISH_LANGUAGE) {
        words = &kEnglishWords;
    }
    if (!words)
        return; // no speech: the game plays the success effect instead
    for (const AssetClass* word : *words)
        mSoundArray.push_back(word->newSound());
}

std::shared_ptr<platform::SoundChannel> SoundManager::startSound(platform::Sound& sound) {
    return sound.play();
}

// Checks every index before anything is played or stored, so a bad third number refuses the whole
// equation. An empty list of indices asks only whether there are words at all.
bool SoundManager::canSpeak(const char* operation, std::initializer_list<int> indices) const {
    if (mSoundArray.empty()) {
        platform::warn() << "SoundManager::" << operation << ": no spoken words in this edition\n";
        return false;
    }
    for (int i : indices) {
        if (i < 0 || i >= static_cast<int>(mSoundArray.size())) {
            platform::warn() << "SoundManager::" << operation << ": no spoken word " << i << "\n";
            return false;
        }
    }
    return true;
}

// Attaches to the channel held at this moment, so mSoundChannel must be assigned first.
void SoundManager::listen(void (SoundManager::*handler)(platform::Event&)) {
    mListeners.add(*mSoundChannel, platform::Event::SOUND_COMPLETE, this, handler);
}

// Expects an index that canSpeak has accepted and leaves setting mIsSoundPlaying to the caller.
// The index is kept so that onSoundComplete can tell whether praise has just ended.
void SoundManager::startWord(int sndIndex) {
    mIndexOfPlayingSound = sndIndex;
    mSoundChannel = startSound(*mSoundArray[static_cast<std::size_t>(sndIndex)]);
    listen(&SoundManager::onSoundComplete);
}

void SoundManager::finishSuccess() {
    if (onSuccessSoundFinish)
        onSuccessSoundFinish();
}

// Picks praise that differs from the last three picks. It is forced, so while another word is
// sounding it waits instead of being lost.
void SoundManager::playRandomSuccessSound() {
    if (!canSpeak("playRandomSuccessSound", {}))
        return;
    int i = 0;
    do {
        // A draw of 0.5 gives 6 * 0.5 + 13 = 16; draws from 0 up to but not including 1 cover 13
        // to 18. At most three of these six are barred, so the loop can always find another.
        i = static_cast<int>(6 * platform::Random::next() + 13);
    } while (i == mLastSuccessSound1 || i == mLastSuccessSound2 || i == mLastSuccessSound3);
    // The oldest entry is overwritten first; in the reverse order the newest pick would be copied
    // into all three.
    mLastSuccessSound3 = mLastSuccessSound2;
    mLastSuccessSound2 = mLastSuccessSound1;
    mLastSuccessSound1 = i;
    playSound(i, true);
}

// Entering the drag-and-drop screen forgets everything; a sound still playing runs out on its own.
void SoundManager::resetSoundManager() {
    mComplexSoundIndex1 = mComplexSoundIndex2 = mComplexSoundIndex3 = 0;
    mComplexSoundProgress = 0;
    mSimpleSoundIndex = 0;
    mForcedSoundType = SOUND_TYPE_NONE;
    // Index 0 is not praise, so if the sound still running ends before another word starts, no
    // success is reported for it.
    mIndexOfPlayingSound = 0;
    mIsSoundPlaying = false;
}

// Leaving the drag-and-drop screen silences it; the equation step and a waiting request stay.
void SoundManager::stopSound() {
    if (!mIsSoundPlaying)
        return;
    mIsSoundPlaying = false;
    // With the listener gone, the silenced word can neither advance the equation nor report a
    // success.
    mSoundChannel->removeEventListener(platform::Event::SOUND_COMPLETE, this, &SoundManager::onSoundComplete);
    mSoundChannel->stop();
}

// Starts the word at once if the channel is free. While another word is sounding, an unforced
// request is dropped and a forced one is kept for onSoundComplete.
void SoundManager::playSound(int sndIndex, bool force) {
    if (!canSpeak("playSound", {sndIndex}))
        return;
    if (!mIsSoundPlaying) {
        mIsSoundPlaying = true;
        startWord(sndIndex);
    } else if (force) {
        // One waiting request at most: the newest wins.
        mSimpleSoundIndex = sndIndex;
        mForcedSoundType = SOUND_TYPE_SIMPLE;
    }
}

void SoundManager::playComplexSuccessSound(int sndIndex1, int sndIndex2, int sndIndex3) {
    if (!canSpeak("playComplexSuccessSound", {sndIndex1, sndIndex2, sndIndex3}))
        return;
    mComplexSoundIndex1 = sndIndex1;
    mComplexSoundIndex2 = sndIndex2;
    mComplexSoundIndex3 = sndIndex3;
    if (mIsSoundPlaying) {
        // The equation waits and takes the place of any single word already waiting;
        // onSoundComplete starts it later from the three stored indices.
        mForcedSoundType = SOUND_TYPE_COMPLEX_SUCCESS;
        return;
    }
    mIsSoundPlaying = true;
    mComplexSoundProgress = 1;
    // Recording the first number keeps the end of this word from passing for the end of an earlier
    // praise word, which would report the answer finished twice.
    startWord(sndIndex1);
}

// Runs at the end of each spoken word and picks what comes next. For the numbers 5, 2 and 3 in a
// subtracting mode, "5" was started with step 1; the following calls speak "minus", "2", "equals"
// and "3" while the step goes from 2 to 5, and the call after "3" sets it to 0 and reports
// success.
void SoundManager::onSoundComplete(platform::Event&) {
    // This has to happen before the next word starts, because startWord replaces mSoundChannel and
    // the old channel could then no longer be reached here.
    mSoundChannel->removeEventListener(platform::Event::SOUND_COMPLETE, this, &SoundManager::onSoundComplete);
    // Cleared before the switch, since the unforced playSound calls below would otherwise be
    // dropped and the equation would fall silent.
    mIsSoundPlaying = false;
    if (isPraise(mIndexOfPlayingSound))
        finishSuccess();

    switch (mComplexSoundProgress) {
    case 1: {
        // The drag-and-drop addition modes say "plus"; every other mode subtracts.
        const int mode = AppSettings::GAME_MODE;
        playSound(mode >= GameEngine::MODE_REMAKE_215_ADDIEREN_10 &&
                          mode <= GameEngine::MODE_REMAKE_217_ADDIEREN_10
                      ? SOUND_PLUS
                      : SOUND_MINUS,
                  false);
        mComplexSoundProgress = 2;
        break;
    }
    case 2:
        playSound(mComplexSoundIndex2, false);
        mComplexSoundProgress = 3;
        break;
    case 3:
        playSound(SOUND_EQUALS, false);
        mComplexSoundProgress = 4;
        break;
    case 4:
        playSound(mComplexSoundIndex3, false);
        mComplexSoundProgress = 5;
        break;
    case 5:
        // Back to 0 before the callback runs, so the equation already counts as over there, and
        // the check below can let a waiting request through.
        mComplexSoundProgress = 0;
        finishSuccess();
        break;
    default:
        break;
    }

    // A waiting request runs only once the whole equation has been spoken.
    if (mComplexSoundProgress == 0) {
        if (mForcedSoundType == SOUND_TYPE_COMPLEX_SUCCESS) {
            playComplexSuccessSound(mComplexSoundIndex1, mComplexSoundIndex2, mComplexSoundIndex3);
        } else if (mForcedSoundType == SOUND_TYPE_SIMPLE) {
            playSound(mSimpleSoundIndex, false);
        }
        // Cleared after either kind has been started, so a waiting request is spoken once.
        mForcedSoundType = SOUND_TYPE_NONE;
    }
}

// Like the effects below, this ignores the returned channel and leaves mIsSoundPlaying alone, so
// it can sound over speech without delaying it.
void SoundManager::playTrash() {
    startSound(*mTrash);
}
void SoundManager::playBirdPoof() {
    startSound(*mPoof);
}
void SoundManager::playExplosion() {
    startSound(*mExplostion);
}
void SoundManager::playWhoosh() {
    startSound(*mWhoosh);
}
void SoundManager::playClick() {
    startSound(*mClick);
}
void SoundManager::playWon() {
    startSound(*mWon);
}
void SoundManager::playLost() {
    startSound(*mLost);
}
void SoundManager::playSplit() {
    startSound(*mSplit);
}
void SoundManager::playTimeWarpEnabled() {
    startSound(*mTimeWarpEnabled);
}
void SoundManager::playTimeWarp() {
    startSound(*mTimeWarp);
}
void SoundManager::playEndTimeWarp() {
    startSound(*mEndTimeWarp);
}
void SoundManager::playPong() {
    startSound(*mPong);
}
void SoundManager::playStar() {
    startSound(*mStar);
}

// The effect the drag-and-drop game plays for a right answer when it speaks no language.
void SoundManager::playSuccess() {
    mSoundChannel = startSound(*mSuccess);
    listen(&SoundManager::onSuccessSoundComplete);
}

// Kept apart from onSoundComplete because the end of this effect must only report success, without
// moving the equation step or starting a waiting request.
void SoundManager::onSuccessSoundComplete(platform::Event&) {
    mSoundChannel->removeEventListener(platform::Event::SOUND_COMPLETE, this,
                                       &SoundManager::onSuccessSoundComplete);
    finishSuccess();
}
