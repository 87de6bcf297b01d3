/*
 * Drives a level as a chain of timers and callbacks. start() draws a task, and checkAnswer()
 * either sends the digit home or begins the right-answer sequence: glide, short pause, success
 * sound, longer pause, next task. Each step starts the following one, and the sound step continues
 * only when onSuccessSoundFinish() is called. The digit being handled is kept in
 * mRightAnswerSprite through the whole sequence. setOperands() must come before start(), since the
 * sprites, progress bar and screen are used unchecked.
 */
#include "utils/drag_and_drop/DragAndDropGameEngine.h"

#include "app/AppSettings.h"
#include "app/Main.h"
#include "platform/Random.h"
#include "platform/TimerEvent.h"
#include "utils/GameEngine.h"
#include "utils/ProgressBar.h"
#include "utils/SoundManager.h"
#include "utils/drag_and_drop/DigitSprite.h"
#include "utils/drag_and_drop/DragAndDropBitmapSprite.h"
#include "utils/drag_and_drop/DragAndDropOperand.h"
#include "utils/drag_and_drop/IDragAndDropTaskHost.h"

namespace {
// The pictures' margin that a drop must get past to count.
constexpr double kDropInset = 40;

// For an operand at (100, 50) whose pictures cover 160 by 200 from its origin, the area starts at
// (140, 90) and measures 80 by 120.
platform::Rectangle dropArea(const platform::DisplayObject& operand) {
    // Bounds of all eleven stacked pictures, hidden ones too, in the screen's coordinates; the operand
    // is not on the screen yet.
    const platform::Rectangle r = operand.getBounds(&operand);
    return {operand.x() + r.x + kDropInset, operand.y() + r.y + kDropInset, r.width - 2 * kDropInset,
            r.height - 2 * kDropInset};
}
} // namespace

DragAndDropGameEngine::DragAndDropGameEngine(Main* app) : mApp(app) {
    // The step count is declared after the timer, so it is set here.
    mAnswerLocationTimer.setRepeatCount(mAnswerLocationTotalSteps);
    mListeners.add(mAnswerLocationTimer, platform::TimerEvent::TIMER, this,
                   &DragAndDropGameEngine::goToAnswerLocation);
    mListeners.add(mBeforeRightAnswerPauseTimer, platform::TimerEvent::TIMER, this,
                   &DragAndDropGameEngine::onBeforeRightAnswerPause);
    mListeners.add(mAfterRightAnswerPauseTimer, platform::TimerEvent::TIMER, this,
                   &DragAndDropGameEngine::onAfterRightAnswerPause);
    mListeners.add(mFadeInTimer, platform::TimerEvent::TIMER, this, &DragAndDropGameEngine::fadeIn);
}

// Any mode other than these three is treated as subtraction, both when numbers are drawn and when
// the sign is chosen.
bool DragAndDropGameEngine::isAddition(int mode) {
    return mode == GameEngine::MODE_REMAKE_215_ADDIEREN_10 ||
           mode == GameEngine::MODE_REMAKE_216_ADDIEREN_10 || mode == GameEngine::MODE_REMAKE_217_ADDIEREN_10;
}

template <class F> void DragAndDropGameEngine::forEachSprite(F f) {
    f(*mOperand1);
    f(*mPlus);
    f(*mMinus);
    f(*mOperand2);
    f(*mEqual);
    f(*mResult);
}

// The engine keeps plain pointers and owns none of these objects, so they must live as long as its
// timers can fire. Moving an operand later would leave its drop area behind.
void DragAndDropGameEngine::setOperands(DragAndDropOperand* operand1, DragAndDropBitmapSprite* plus,
                                        DragAndDropBitmapSprite* minus, DragAndDropOperand* operand2,
                                        DragAndDropBitmapSprite* equal, DragAndDropOperand* result,
                                        ProgressBar* progressBar, IDragAndDropTaskHost* taskView) {
    mOperand1 = operand1;
    mOperand1DropArea = dropArea(*operand1);
    mPlus = plus;
    mMinus = minus;
    mOperand2 = operand2;
    mOperand2DropArea = dropArea(*operand2);
    mEqual = equal;
    mResult = result;
    mResultDropArea = dropArea(*result);
    mProgressBar = progressBar;
    mTaskView = taskView;
}

// Level 0 has 6 tasks and each level up to 12 adds one. The first task is left hidden until
// showTask() is called.
void DragAndDropGameEngine::start(unsigned gameLevel) {
    mCurrentGameLevel = gameLevel;
    // Level 12 has 18 tasks; every level after it has 20.
    mNumberOfQuestions = gameLevel <= 12 ? 6 + static_cast<int>(gameLevel) : MAX_NUM_OF_QUESTIONS;
    mProgressBar->initialize(mNumberOfQuestions);
    setNextTask();
}

// Prepares the numbers, the pictures and the expected answer but leaves the equation hidden;
// showTask() must follow.
void DragAndDropGameEngine::setNextTask() {
    hideTask();
    const int mode = AppSettings::GAME_MODE;
    do {
        const int range = mApp->mGameEngine->getGameTaskRange();
        // With random() in [0, 1), n is 2 to 10, or 2 to 6 when the range is 0, and k is 1 to n -
        // 1, so no number is ever zero. If both draws give 0.5 in the larger range, n = 6 and k =
        // 3: 3 + 3 = 6, or 6 - 3 = 3.
        const int n = static_cast<int>(platform::random() * (range != 0 ? 9 : 5) + 2);
        const int k = static_cast<int>((n - 1) * platform::random() + 1);
        if (isAddition(mode)) {
            mNumOperand1 = k;
            mNumOperand2 = n - k;
            mNumResult = n;
        } else {
            mNumOperand1 = n;
            mNumOperand2 = k;
            mNumResult = n - k;
        }
    } while ((mNumOperand1 == mDontRepeat1Operand1 && mNumOperand2 == mDontRepeat1Operand2) ||
             (mNumOperand1 == mDontRepeat2Operand1 && mNumOperand2 == mDontRepeat2Operand2));
    // The older slot is filled before the newer one is overwritten, otherwise both would hold the
    // same pair.
    mDontRepeat2Operand1 = mDontRepeat1Operand1;
    mDontRepeat2Operand2 = mDontRepeat1Operand2;
    mDontRepeat1Operand1 = mNumOperand1;
    mDontRepeat1Operand2 = mNumOperand2;

    // The mode's distance from the first addition mode picks the hidden number: the result for 0
    // and 3, the second operand for 1 and 4, the first for 2 and 5. Picture, glide target, drop
    // area and right answer must all change together.
    switch (mode - GameEngine::MODE_REMAKE_215_ADDIEREN_10) {
    case 0:
    case 3:
        mOperand1->setValue(mNumOperand1);
        mOperand2->setValue(mNumOperand2);
        mResult->setValue(DragAndDropOperand::QUESTION);
        mAnswerLocationX = mResult->x();
        mAnswerLocationY = mResult->y();
        mAnswerDropArea = &mResultDropArea;
        mCurrentTaskRightAnswer = mNumResult;
        break;
    case 1:
    case 4:
        mOperand1->setValue(mNumOperand1);
        mOperand2->setValue(DragAndDropOperand::QUESTION);
        mAnswerLocationX = mOperand2->x();
        mAnswerLocationY = mOperand2->y();
        mResult->setValue(mNumResult);
        mAnswerDropArea = &mOperand2DropArea;
        mCurrentTaskRightAnswer = mNumOperand2;
        break;
    case 2:
    case 5:
        mOperand1->setValue(DragAndDropOperand::QUESTION);
        mAnswerLocationX = mOperand1->x();
        mAnswerLocationY = mOperand1->y();
        mOperand2->setValue(mNumOperand2);
        mResult->setValue(mNumResult);
        mAnswerDropArea = &mOperand1DropArea;
        mCurrentTaskRightAnswer = mNumOperand1;
        break;
    default:
        // Another mode keeps the pictures and the answer of the task before.
        break;
    }
}

void DragAndDropGameEngine::hideTask() {
    forEachSprite([](platform::DisplayObject& s) { s.setVisible(false); });
}

void DragAndDropGameEngine::showTask() {
    // Everything is made transparent before it becomes visible, since the last fade left the
    // sprites opaque.
    forEachSprite([](platform::DisplayObject& s) { s.setAlpha(0); });
    mOperand1->setVisible(true);
    const bool addition = isAddition(AppSettings::GAME_MODE);
    mPlus->setVisible(addition);
    mMinus->setVisible(!addition);
    mOperand2->setVisible(true);
    mEqual->setVisible(true);
    mResult->setVisible(true);
    mFadeInAlpha = 0;
    mFadeInTimer.reset();
    mFadeInTimer.start();
}

// Each of the 20 ticks adds a twentieth: tick 5 gives 0.25 and tick 20 gives 1.
void DragAndDropGameEngine::fadeIn(platform::TimerEvent&) {
    mFadeInAlpha += 1;
    const double alpha = mFadeInAlpha / 20;
    forEachSprite([alpha](platform::DisplayObject& s) { s.setAlpha(alpha); });
}

// Any overlap between the digit's rectangle and the drop area counts as a hit. A miss and a wrong
// value are treated alike: the digit glides home and the task stays.
void DragAndDropGameEngine::checkAnswer(DigitSprite& answer) {
    mAnswerRectangle = {answer.x(), answer.y(), answer.width(), answer.height()};
    const bool inside = mAnswerDropArea && !mAnswerRectangle.intersection(*mAnswerDropArea).isEmpty();
    if (inside && answer.mAnswerValue == mCurrentTaskRightAnswer) {
        // Input is turned off before the glide, because the timers use mRightAnswerSprite until
        // onAfterRightAnswerPause().
        mTaskView->disableInteractivity();
        mRightAnswerSprite = &answer;
        putRightAnswerToLocation();
    } else {
        answer.returnToOriginalLocation();
    }
}

// Splits the way into 8 equal steps; a digit 80 units away moves 10 per tick.
void DragAndDropGameEngine::putRightAnswerToLocation() {
    mAnswerLocationStepX = (mAnswerLocationX - mRightAnswerSprite->x()) / mAnswerLocationTotalSteps;
    mAnswerLocationStepY = (mAnswerLocationY - mRightAnswerSprite->y()) / mAnswerLocationTotalSteps;
    mAnswerLocationCount = 0;
    mAnswerLocationTimer.reset();
    mAnswerLocationTimer.start();
}

void DragAndDropGameEngine::goToAnswerLocation(platform::TimerEvent&) {
    mAnswerLocationCount += 1;
    mRightAnswerSprite->setX(mRightAnswerSprite->x() + mAnswerLocationStepX);
    mRightAnswerSprite->setY(mRightAnswerSprite->y() + mAnswerLocationStepY);
    // The timer's repeat count equals this total, so the last tick both ends the glide and starts
    // the pause.
    if (mAnswerLocationCount == mAnswerLocationTotalSteps) {
        mBeforeRightAnswerPauseTimer.reset();
        mBeforeRightAnswerPauseTimer.start();
    }
}

// Plays exactly one success sound, whose end leads on to the next task. With a spoken language,
// about 60 percent of answers get a praise word and the rest hear the equation.
void DragAndDropGameEngine::onBeforeRightAnswerPause(platform::TimerEvent&) {
    SoundManager& sounds = *mApp->mSoundManager;
    if (AppSettings::DRAG_N_DROP_LANGUAGE == AppSettings::NO_LANGUAGE) {
        sounds.playSuccess();
    } else if (platform::random() > 0.4) {
        sounds.playRandomSuccessSound();
    } else {
        sounds.playComplexSuccessSound(mNumOperand1, mNumOperand2, mNumResult);
    }
}

void DragAndDropGameEngine::onSuccessSoundFinish() {
    mAfterRightAnswerPauseTimer.reset();
    mAfterRightAnswerPauseTimer.start();
}

// The equation is hidden before the digit jumps home, so it is not seen with its gap open again.
// The answer is counted before the bar is asked whether the level is complete.
void DragAndDropGameEngine::onAfterRightAnswerPause(platform::TimerEvent&) {
    mAfterRightAnswerPauseTimer.stop();
    hideTask();
    mRightAnswerSprite->quickReturnToOriginalLocation();
    mTaskView->enableInteractivity();
    mProgressBar->questionAnswered();
    if (mProgressBar->allTasksCompleted()) {
        // The level is recorded before the screen is left, so the level screen can find the new
        // result.
        mApp->mGameEngine->levelCompleted(static_cast<int>(mCurrentGameLevel));
        mApp->mSoundManager->playStar();
        mTaskView->goBackToMainMenu();
    } else {
        setNextTask();
        showTask();
    }
}
