#pragma once

#include "platform/ListenerScope.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace platform {
class Event;
class Sound;
class SoundChannel;
} // namespace platform

// Plays every sound of the game. Effects start at once, any number together. Spoken words (numbers,
// signs, praise) play one at a time with at most one request waiting, and a whole equation can be
// spoken word by word; they exist only when the drag-and-drop game is on with a spoken language.
// Main thread only.
class SoundManager {
  public:
    static constexpr int SOUND_MINUS = 0;
    static constexpr int SOUND_PLUS = 11;
    static constexpr int SOUND_EQUALS = 12;
    static constexpr int SOUND_SUCCESS1 = 13;
    static constexpr int SOUND_SUCCESS2 = 14;
    static constexpr int SOUND_SUCCESS3 = 15;
    static constexpr int SOUND_SUCCESS4 = 16;
    static constexpr int SOUND_SUCCESS5 = 17;
    static constexpr int SOUND_SUCCESS6 = 18;
    static constexpr int SOUND_TYPE_NONE = 0;
    static constexpr int SOUND_TYPE_SIMPLE = 1;
    static constexpr int SOUND_TYPE_COMPLEX_SUCCESS = 2;

    SoundManager();
    virtual ~SoundManager() = default;
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // Spoken player.
    void playRandomSuccessSound();
    void resetSoundManager();
    void stopSound();
    void playSound(int sndIndex, bool force);
    void playComplexSuccessSound(int sndIndex1, int sndIndex2, int sndIndex3);
    void onSoundComplete(platform::Event& event);

    // Effects.
    void playTrash();
    void playBirdPoof();
    void playExplosion();
    void playWhoosh();
    void playClick();
    void playWon();
    void playLost();
    void playSplit();
    void playTimeWarpEnabled();
    void playTimeWarp();
    void playEndTimeWarp();
    void playPong();
    void playSuccess();
    void onSuccessSoundComplete(platform::Event& event);
    void playStar();

    // The drag-and-drop game's onSuccessSoundFinish: told once per right answer, at the end of the
    // praise word, of the spoken equation or of the success effect. The drag-and-drop screen sets it.
    std::function<void()> onSuccessSoundFinish;

    std::shared_ptr<platform::Sound> mTrash, mPoof, mExplostion, mWhoosh, mClick, mWon, mLost, mSplit,
        mTimeWarpEnabled, mTimeWarp, mEndTimeWarp, mPong, mStar, mSuccess;
    // Spoken words by index; empty when the edition speaks none.
    std::vector<std::shared_ptr<platform::Sound>> mSoundArray;
    int mComplexSoundIndex1 = 0;
    int mComplexSoundIndex2 = 0;
    int mComplexSoundIndex3 = 0;
    // 0: no equation; 1-5: the word of the equation that plays.
    int mComplexSoundProgress = 0;
    int mSimpleSoundIndex = 0;
    int mForcedSoundType = SOUND_TYPE_NONE;
    bool mIsSoundPlaying = false;
    int mIndexOfPlayingSound = 0;
    std::shared_ptr<platform::SoundChannel> mSoundChannel;
    // The last three praise words, most recent first.
    int mLastSuccessSound1 = 0;
    int mLastSuccessSound2 = 0;
    int mLastSuccessSound3 = 0;

  protected:
    // Starts a sound from its beginning, once.
    virtual std::shared_ptr<platform::SoundChannel> startSound(platform::Sound& sound);

  private:
    // False, with one line on stderr, when the words cannot be spoken.
    bool canSpeak(const char* operation, std::initializer_list<int> indices) const;
    void startWord(int sndIndex);
    void listen(void (SoundManager::*handler)(platform::Event&));
    void finishSuccess();

    // Every channel listened on, so none can call back into a destroyed manager.
    platform::ListenerScope mListeners;
};
