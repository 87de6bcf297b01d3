#pragma once

#include "platform/ListenerScope.h"
#include "platform/Rectangle.h"
#include "platform/Timer.h"

#include <limits>

namespace platform {
class TimerEvent;
}

class DigitSprite;
class DragAndDropBitmapSprite;
class DragAndDropOperand;
class IDragAndDropTaskHost;
class Main;
class ProgressBar;

// Runs one level of the drag-and-drop game: draws each task (a sum or difference up to 10 with one
// number hidden), judges each dropped digit, plays the glide, pauses and fade-in around a right answer,
// advances the progress bar and, after the last task, records the level and returns to the level screen.
// It has no display of its own: the screen hands it the sprites. Main thread only.
class DragAndDropGameEngine {
  public:
    static constexpr int MAX_NUM_OF_QUESTIONS = 20;
    static constexpr int OPERAND_1 = 0;
    static constexpr int OPERAND_2 = 1;
    static constexpr int RESULT = 2;

    explicit DragAndDropGameEngine(Main* app);
    DragAndDropGameEngine(const DragAndDropGameEngine&) = delete;
    DragAndDropGameEngine& operator=(const DragAndDropGameEngine&) = delete;

    // Once, after the screen has placed the sprites: the drop areas come from their bounds now.
    void setOperands(DragAndDropOperand* operand1, DragAndDropBitmapSprite* plus,
                     DragAndDropBitmapSprite* minus, DragAndDropOperand* operand2,
                     DragAndDropBitmapSprite* equal, DragAndDropOperand* result, ProgressBar* progressBar,
                     IDragAndDropTaskHost* taskView);
    void setNextTask();
    void hideTask();
    void showTask();
    void putRightAnswerToLocation();
    void goToAnswerLocation(platform::TimerEvent& event);
    // The sound manager calls it when the success sound of a right answer has ended.
    void onSuccessSoundFinish();
    void onBeforeRightAnswerPause(platform::TimerEvent& event);
    void onAfterRightAnswerPause(platform::TimerEvent& event);
    void fadeIn(platform::TimerEvent& event);
    void start(unsigned gameLevel);
    void checkAnswer(DigitSprite& answer);

    int mNumberOfQuestions = 0;
    int mCurrentTaskRightAnswer = 0;
    DragAndDropOperand* mOperand1 = nullptr;
    platform::Rectangle mOperand1DropArea;
    DragAndDropBitmapSprite* mPlus = nullptr;
    DragAndDropBitmapSprite* mMinus = nullptr;
    DragAndDropOperand* mOperand2 = nullptr;
    platform::Rectangle mOperand2DropArea;
    DragAndDropBitmapSprite* mEqual = nullptr;
    DragAndDropOperand* mResult = nullptr;
    platform::Rectangle mResultDropArea;
    platform::Rectangle mAnswerRectangle;
    // One of the three drop areas above.
    const platform::Rectangle* mAnswerDropArea = nullptr;
    DigitSprite* mRightAnswerSprite = nullptr;
    platform::Timer mFadeInTimer{1000.0 / 24, 20};
    double mFadeInAlpha = 0;
    platform::Timer mAnswerLocationTimer{1000.0 / 24};
    platform::Timer mBeforeRightAnswerPauseTimer{600, 1};
    platform::Timer mAfterRightAnswerPauseTimer{1200, 1};
    double mAnswerLocationX = std::numeric_limits<double>::quiet_NaN();
    double mAnswerLocationY = std::numeric_limits<double>::quiet_NaN();
    double mAnswerLocationStepX = std::numeric_limits<double>::quiet_NaN();
    double mAnswerLocationStepY = std::numeric_limits<double>::quiet_NaN();
    int mAnswerLocationTotalSteps = 8;
    int mAnswerLocationCount = 0;
    IDragAndDropTaskHost* mTaskView = nullptr;
    ProgressBar* mProgressBar = nullptr;
    Main* mApp;
    unsigned mCurrentGameLevel = 0;
    int mNumOperand1 = 0;
    int mNumOperand2 = 0;
    int mNumResult = 0;
    int mDontRepeat1Operand1 = 0;
    int mDontRepeat1Operand2 = 0;
    int mDontRepeat2Operand1 = 0;
    int mDontRepeat2Operand2 = 0;

  private:
    static bool isAddition(int mode);
    // The six sprites of the equation, in their order.
    template <class F> void forEachSprite(F f);

    platform::ListenerScope mListeners;
};
