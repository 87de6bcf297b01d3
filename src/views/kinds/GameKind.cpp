/*
 * Holds the steps that several kinds share: the run length and the count that earns the clock
 * button. The counters live in the view, not here, so startTimeWarpCount() has to clear what an
 * earlier game left.
 */
#include "views/kinds/GameKind.h"

#include "app/Main.h"
#include "utils/BitmapSprite.h"
#include "utils/GameEngine.h"
#include "utils/ProgressBar.h"
#include "views/GameView.h"

void GameKind::rightAnswer(bool) {}

void GameKind::nextTaskAfterRightAnswer() {
    mView.setNextTask();
}

void GameKind::startRun() {
    GameEngine& engine = *mView.mApp->mGameEngine;
    const int level = static_cast<int>(mView.mCurrentGameLevel);
    // Level 3 with 2 stars gives 3 + 10 + 2 = 15 tasks.
    engine.mNumberOfQuestions =
        static_cast<int>(double(level) + 10 + double(engine.getLevelNumberOfStars(level)));
    mView.mProgressBar->initialize(engine.mNumberOfQuestions);
}

void GameKind::startTimeWarpCount() {
    mView.mCorrectAnswersToUnlockTimeWarp = 3;
    mView.mCorrectAnswerCount = 0;
    mView.mTimeWarpActive = false;
}

void GameKind::countTowardsClock() {
    ++mView.mCorrectAnswerCount;
    // Offers come after 3 counted answers, then 4, then 5. Answers still count while the clock
    // shows or a warp runs, hence >= and not ==.
    if (!mView.mBtnClock->visible() && !mView.mTimeWarpActive &&
        mView.mCorrectAnswerCount >= mView.mCorrectAnswersToUnlockTimeWarp) {
        mView.mCorrectAnswerCount = 0;
        ++mView.mCorrectAnswersToUnlockTimeWarp;
        mView.showClockButton();
    }
}

void GameKind::stopTimeWarp() {
    mView.hideClockButton();
    mView.mTimeWarpActive = false;
}
