#pragma once

#include "games/IFractionInputHost.h"
#include "games/ITaskHost.h"
#include "platform/ListenerScope.h"
#include "platform/Sprite.h"
#include "utils/IBoardHost.h"
#include "utils/physics/IGameScreenHost.h"

#include <array>
#include <memory>

namespace platform {
class Bitmap;
class Event;
class KeyboardEvent;
class MessageChannel;
class MouseEvent;
class SimpleButton;
class Timer;
class TimerEvent;
} // namespace platform

class Board;
class BitmapSprite;
class FractionBoard;
class GameKind;
class Main;
class Notepad;
class ProgressBar;
class YouLost;
class YouWon;

// The game screen and the controller of the level being played: it asks the task manager for tasks,
// lets the child write the answer on the board, has each recognised answer judged, moves the run on
// and ends it with the won or lost panel. What the trainer and each physics game do differently is in
// their classes in views/kinds/.
class GameView : public platform::Sprite,
                 public ITaskHost,
                 public IBoardHost,
                 public IFractionInputHost,
                 public IGameScreenHost {
  public:
    explicit GameView(Main* app);
    ~GameView() override;

    // Level flow.
    void activate(unsigned gameLevel);
    void deactivate();
    void setNextTask() override;
    void showTask(bool enablePainting) override;
    void enableAnswerInput() override;
    void onRecognitionComplete(platform::Event& event);
    void onShowNextTask(platform::TimerEvent& event);
    void showYouWonPanel() override;
    void showYouLostPanel() override;
    void onYouWonTimer(platform::TimerEvent& event);
    void onYouLostTimer(platform::TimerEvent& event);
    void hideYouWonPanel();
    void hideYouLostPanel();
    void restart() override;
    void stopGame() override;
    void goBackToMainMenu();
    void onBackButtonClick(platform::MouseEvent& event);
    void onKeyPress(platform::KeyboardEvent& event);
    void onResetBoardButtonClick(platform::MouseEvent& event);
    void deactivateBoardResetButton() override;
    // Connects the worker in Main::mVCWorker: two one-way channels, published to it, then started.
    void setupWorker();

    // Layout and input.
    void updateOffset();
    void enableInteractivity();
    void disableInteractivity();
    void hideInputButtons(bool hideBackButton);
    void restoreInputButtons();
    void onShowNotepadClick(platform::MouseEvent& event);
    void onHideNotepadClick(platform::MouseEvent& event);
    void onResetNotepadClick(platform::MouseEvent& event);

    // The fraction answer, part by part on the three fraction boards.
    void onFractionInputTopClick(platform::MouseEvent& event);
    void onFractionInputBottomClick(platform::MouseEvent& event);
    void onFractionInputLeftClick(platform::MouseEvent& event);
    void onCloseFractionInputClick(platform::MouseEvent& event);
    void onResetFractionInputClick(platform::MouseEvent& event);
    void processFractionInput() override;

    // The physics games' controls.
    void showSplitBirdButton() override;
    void hideSplitBirdButton() override;
    void onSplitBirdButtonClick(platform::MouseEvent& event);
    // The new-level button: the click sound, the button hidden, a new layout.
    void onRecreateLevelClick(platform::MouseEvent& event);
    // The clock offers the time warp; a tap starts it.
    void showClockButton();
    void hideClockButton();
    void onClockButtonClick(platform::MouseEvent& event);
    // The world has counted the time warp out: it runs at its normal speed again.
    void autoEndTimeWarp();
    // One stepped frame of a clock game's world: while the time warp runs it counts, and the warp ends on the
    // 1201st.
    void countTimeWarpFrame(unsigned& frameCount) override;
    // The world runs slowed while the notepad is open, unless a time warp already slows it.
    void manualStartTimeWarp();
    void manualEndTimeWarp();
    void showHint() override;
    void hideHint() override;
    // The split wheel, shown after a bird is fired: its eight buttons, and its uses counted from 0.
    void showSplitBirdWheel() override;
    // The wheel closed; with showNextTask the next task is shown, open for writing.
    void hideSplitBirdWheel(bool showNextTask) override;
    // A wheel button: it goes, the second use closes the wheel, then the world splits its birds that way.
    void onSplitWheelNButtonClick(platform::MouseEvent& event);
    void onSplitWheelNOButtonClick(platform::MouseEvent& event);
    void onSplitWheelOButtonClick(platform::MouseEvent& event);
    void onSplitWheelSOButtonClick(platform::MouseEvent& event);
    void onSplitWheelSButtonClick(platform::MouseEvent& event);
    void onSplitWheelSWButtonClick(platform::MouseEvent& event);
    void onSplitWheelWButtonClick(platform::MouseEvent& event);
    void onSplitWheelNWButtonClick(platform::MouseEvent& event);

    // Shows that game world (none for null) and hides the others.
    void showOnlyWorld(const std::shared_ptr<platform::Sprite>& shown);

    platform::MessageChannel* requestChannel() override { return mMainToWorker.get(); }
    ITaskRenderer* taskRenderer() override { return mTaskRenderer; }

    // What the physics games ask beyond the level flow and the controls above.
    unsigned currentGameLevel() const override { return mCurrentGameLevel; }
    int tasksMarked() const override;
    int taskCount() const override;
    void markTask() override;
    void addBirdInSling(const std::shared_ptr<platform::DisplayObject>& bird) override;
    void moveHint(double x, double y) override;
    void setRecreateLevelButtonVisible(bool visible) override;

    std::shared_ptr<platform::MessageChannel> mWorkerToMain;
    std::shared_ptr<platform::MessageChannel> mMainToWorker;
    std::shared_ptr<Board> mBoard;
    std::shared_ptr<FractionBoard> mFracBoardTop, mFracBoardBottom, mFracBoardLeft;
    std::shared_ptr<Notepad> mNotepad;
    std::shared_ptr<platform::Bitmap> mImgBtnBack, mImgBtnBackH;
    std::shared_ptr<platform::Bitmap> mImgRecreateLevel, mImgRecreateLevelH;
    std::shared_ptr<platform::SimpleButton> mBtnRecreateLevel;
    std::shared_ptr<platform::Bitmap> mImgBtnResetTop;
    std::shared_ptr<platform::Bitmap> mImgBtnResetBoard;
    std::shared_ptr<platform::Sprite> mBtnResetBoard;
    std::shared_ptr<platform::Bitmap> mImgShowNotepad, mImgShowNotepadH;
    std::shared_ptr<platform::Bitmap> mImgHideNotepad, mImgHideNotepadH, mImgHideNotepadTop;
    std::shared_ptr<platform::Bitmap> mImgResetNotepad;
    std::shared_ptr<platform::Bitmap> mImgPencilTop, mImgCheckTop;
    std::shared_ptr<platform::Bitmap> mImgShowFracLeft, mImgShowFracLeftH, mImgShowFracTop, mImgShowFracTopH,
        mImgShowFracBottom, mImgShowFracBottomH;
    std::shared_ptr<platform::Bitmap> mImgCloseFracBoard, mImgCloseFracBoardH;
    std::shared_ptr<platform::Bitmap> mImgResetFracBoard;
    std::shared_ptr<platform::Bitmap> mImgHint;
    std::shared_ptr<platform::SimpleButton> mBtnBack;
    std::shared_ptr<platform::SimpleButton> mBtnShowNotepad, mBtnHideNotepad;
    std::shared_ptr<platform::Sprite> mBtnResetNotepad;
    bool mShowClockButtonOnHidingNotepad = false;
    bool mShowResetBoardOnReturnFromNotepad = false;
    std::shared_ptr<platform::Bitmap> mImgBtn_Clock;
    std::shared_ptr<BitmapSprite> mBtnClock;
    std::shared_ptr<platform::SimpleButton> mBtnCloseFracBoard;
    std::shared_ptr<platform::Sprite> mBtnResetFracBoard;
    bool mVisibleFracInputTop = false, mVisibleFracInputBottom = false, mVisibleFracInputLeft = false;
    bool mVisibleFracResetTop = false, mVisibleFracResetBottom = false, mVisibleFracResetLeft = false;
    Main* mApp;
    std::shared_ptr<YouLost> mYouLostPanel;
    std::shared_ptr<YouWon> mYouWonPanel;
    std::unique_ptr<platform::Timer> mYouWonTimer, mYouLostTimer;
    std::shared_ptr<platform::Bitmap> mImgExtraBg;
    // The split wheel round (950, 658), clockwise from north; O is east.
    std::shared_ptr<BitmapSprite> mBtnSplitBirdN, mBtnSplitBirdNO, mBtnSplitBirdO, mBtnSplitBirdSO,
        mBtnSplitBirdS, mBtnSplitBirdSW, mBtnSplitBirdW, mBtnSplitBirdNW;
    std::shared_ptr<platform::Bitmap> mBtnSplitWheelTop;
    int mSplitWheelUseCount = 0;
    std::shared_ptr<platform::Sprite> mBtnSplitBird;
    std::shared_ptr<platform::Bitmap> mBtnSplitBirdTop, mBtnSplitBird1, mBtnSplitBird2, mBtnSplitBird3,
        mBtnSplitBird4;

    // Level flow state.
    bool mCurrentTaskCorrectlyAndwered = false;
    bool mNewTaskShown = false;
    int mCorrectAnswersToUnlockTimeWarp = 0;
    int mCorrectAnswerCount = 0;
    bool mTimeWarpActive = false;
    std::shared_ptr<ProgressBar> mProgressBar;
    std::unique_ptr<platform::Timer> mShowNextTaskTimer;
    // Set by stopGame, cleared by activate and restart: replies for an abandoned level are not judged.
    bool mStopped = false;

  private:
    // The three buttons that open a fraction board, and its close and reset buttons.
    std::array<std::shared_ptr<platform::DisplayObject>, 5> fracInputButtons() const;
    // Construction, in the order it runs.
    void createPictures();
    // The progress bar and the four boards, with their keep-alive point.
    void createProgressBarAndBoards();
    // Back, new-level and show-notepad buttons along the top edge.
    void buildTopButtons();
    // Hide-notepad and notepad-reset buttons.
    void buildNotepadButtons();
    void buildClockAndBoardResetButtons();
    // The three fraction input buttons (placed by the renderers), the close and the reset button.
    void buildFractionButtons();
    // The game kinds, each with its game world; the worlds are the screen's first children.
    void createGameKinds();
    // From here on children are added in drawing order: the Rove Rozo strip, the progress bar, the boards.
    void addStripAndBoards();
    // The birds in the slings, over the worlds and the boards.
    void setupSlings();
    // Back button, hint, split button, board reset, notepad and its buttons, clock, fraction buttons,
    // new-level button.
    void addControls();
    // The Rove Rozo split button, above the sling, hidden.
    void buildSplitBirdButton();
    // The eight wheel buttons over one shared picture, placed and turned round the wheel's centre, hidden.
    void prepareSplitWheelButtons();
    // The wheel buttons clockwise from north.
    std::array<std::shared_ptr<BitmapSprite>, 8> splitWheelButtons() const;
    // One tap on the wheel button of direction 1 to 8.
    void useSplitWheel(int direction);
    void createResultPanels();
    void createTimers();

    // Starting a level, in the order activate runs.
    void showGameBackground();
    // The controls a level starts with (activate and restart).
    void showStartControls();
    void fitNotepadAndClockToKind();
    // All boards hidden and quiet, then the ones of the input mode cleared.
    void prepareBoards();

    // The one-face reset buttons: the body in the pressed colour with the reset symbol over it.
    std::shared_ptr<platform::Sprite> resetButton(const std::shared_ptr<platform::Bitmap>& body);
    // After a right answer, on the answer board or not: the kind's step, then the next task (the trainer
    // after its 2-second pause).
    void moveOnAfterRightAnswer(bool onBoard);
    // Opens the fraction board of a part: board is FRAC_BOARD_TOP, _BOTTOM or _LEFT.
    void openFractionBoard(unsigned board);
    // The board of a part and its reset flag; null for FRAC_BOARD_NONE.
    FractionBoard* fractionBoard(unsigned board);
    bool* fractionResetFlag(unsigned board);
    void setListeners(bool add);
    void setVisibleIf(const std::shared_ptr<platform::Sprite>& world, bool visible);

    // The kind the flags choose; the one with no rows when none is set.
    GameKind& currentKind();
    // The physics games, in the order their worlds are added.
    std::array<GameKind*, 5> worldKinds() const;

    std::unique_ptr<GameKind> mNoKind, mTrainer;
    // Rove Rozo places the split button.
    std::unique_ptr<GameKind> mRoveRozo, mDezuzaz, mTrickShot, mAirShot, mMathAttack;
    // The timers' and the worker channel's listeners, for the screen's life; the controls' listeners, while
    // the screen takes input.
    platform::ListenerScope mListeners;
    platform::ListenerScope mInputListeners;
};
