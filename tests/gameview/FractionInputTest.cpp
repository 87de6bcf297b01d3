/*
 * Plays an answer made of up to three separately written parts, each with its own input button and
 * writing board. The fixture starts a normal trainer level, swaps in a renderer that shows the
 * input buttons and a manager with a scripted verdict, and activates level 0 again under the
 * multi-board setting. A recognised reply then goes to the renderer uncoloured, and the manager is
 * asked when the board closes. The last test keeps the program's own renderer and manager instead.
 * The settings are global and are read on activation, so a test that switches between single and
 * multi-board input has to activate again.
 */
#include "gameview/GameViewFixture.h"

#include "app/AppConfig.h"
#include "games/thirdGrade/ThirdGradeFractionsManager.h"
#include "platform/BitmapData.h"
#include "utils/FractionBoard.h"

#include <string>
#include <vector>

using namespace gameviewtest;

namespace {

// Shows and flags the input buttons as a fraction renderer does and records what the game screen asks.
class InputRenderer : public taskfixtures::RecordingRenderer {
  public:
    explicit InputRenderer(GameView& gv) : mGv(gv) {}
    // Has two ways to offer input: show the buttons at once, or leave them as they are and raise
    // flags that enableAnswerInput later turns into visible buttons. The positions keep the three
    // buttons apart, so that a tap on one can't land on another.
    void step5ShowTask() override {
        mGv.mBtnFracInputTop->setX(600);
        mGv.mBtnFracInputTop->setY(200);
        mGv.mBtnFracInputBottom->setX(600);
        mGv.mBtnFracInputBottom->setY(450);
        mGv.mBtnFracInputLeft->setX(400);
        mGv.mBtnFracInputLeft->setY(325);
        // The game screen raises this when it shows a task before answers are allowed, as after
        // showTask(false). Showing the buttons here in that case would open input too early.
        if (mGv.mDontEnableFracInputButtonsOnStep5) {
            mGv.mShowFracInputTopOnEnableAnswerInput = true;
            mGv.mShowFracInputBottomOnEnableAnswerInput = true;
            mGv.mShowFracInputLeftOnEnableAnswerInput = withLeft;
        } else {
            mGv.mBtnFracInputTop->setVisible(true);
            mGv.mBtnFracInputBottom->setVisible(true);
            mGv.mBtnFracInputLeft->setVisible(withLeft);
        }
    }
    // The reset button ends up here, so the count tells how often a press was passed on. The hook
    // lets a test run code in the middle of the reset, before the button's handler has finished.
    void step10HideIncorrectAnswer() override {
        ++clears;
        if (onClear)
            onClear();
    }

    bool withLeft = true;
    int clears = 0;
    // Empty unless a test sets it. Calling an empty std::function throws, hence the check before
    // the call.
    std::function<void()> onClear;

  private:
    GameView& mGv;
};

// Gives the verdict it is told and records the lists it was handed.
class VerdictManager : public ITaskManager {
  public:
    void step2Start(int, int) override {}
    void step3GenerateTask() override { ++generated; }
    // The verdict doesn't depend on the list. The list is kept so that a test can see both how
    // often the manager was asked and that closing a board hands over an empty one.
    bool step4ProcessAnswer(const std::vector<int>& result) override {
        lists.push_back(result);
        return verdict;
    }
    void resetDontRepeatArray() override {}

    bool verdict = false;
    int generated = 0;
    std::vector<std::vector<int>> lists;
};

// A board takes ink while it listens for the mouse going down, so the listener is checked rather
// than visibility.
bool painting(const HandwritingBoard& board) {
    return board.hasEventListener(platform::MouseEvent::MOUSE_DOWN);
}

// Scans the 21 by 21 pixels around (200, 200), the point the tests hand to directPaint. The top
// byte of a pixel is its alpha, so any pixel that isn't fully transparent counts; ink elsewhere on
// the board goes unnoticed.
bool inked(const HandwritingBoard& board) {
    for (int y = 190; y <= 210; ++y) {
        for (int x = 190; x <= 210; ++x) {
            if (board.mImgBoardBitmapData->getPixel32(x, y) >> 24)
                return true;
        }
    }
    return false;
}

// Turns the visible controls into one string, so that a single comparison also catches a control
// that should be hidden. Names come in the order of the calls below, and expected strings have to
// keep it: "top back", not "back top".
std::string shown(const GameView& gv) {
    std::string out;
    auto add = [&out](const char* name, const platform::DisplayObject& o) {
        if (o.visible())
            out += std::string(out.empty() ? "" : " ") + name;
    };
    add("top", *gv.mBtnFracInputTop);
    add("bottom", *gv.mBtnFracInputBottom);
    add("left", *gv.mBtnFracInputLeft);
    add("check", *gv.mBtnCloseFracBoard);
    add("reset", *gv.mBtnResetFracBoard);
    add("notepad", *gv.mBtnShowNotepad);
    add("back", *gv.mBtnBack);
    add("boardTop", *gv.mFracBoardTop);
    add("boardBottom", *gv.mFracBoardBottom);
    add("boardLeft", *gv.mFracBoardLeft);
    return out;
}

class FractionInputTest : public GameViewTest {
  protected:
    // A trainer level with the fraction boards, the recording renderer and the scripted verdicts.
    GameView& startFractions() {
        GameView& gv = startTrainer();
        // Left, as the back button would leave it.
        gv.stopGame();
        // Drops the listeners of the single-board start before the setting changes, because which
        // listeners are added depends on that setting.
        gv.disableInteractivity();
        AppSettings::USE_MULTI_BOARD_INPUT = true;
        mRenderer = std::make_unique<InputRenderer>(gv);
        gv.mTaskRenderer = mRenderer.get();
        gv.mTaskManager = &mManager;
        // Activating again makes the swapped renderer show the first task, which is what puts the
        // input buttons on screen.
        gv.activate(0);
        return gv;
    }
    // One digit per board in the order top, bottom, left: "110" means that the top and bottom
    // boards were closed with their reset button showing.
    std::string flags(const GameView& gv) const {
        return std::to_string(gv.mVisibleFracResetTop) + std::to_string(gv.mVisibleFracResetBottom) +
               std::to_string(gv.mVisibleFracResetLeft);
    }

    // The game screen gets plain pointers to the renderer and the manager. As fixture members both
    // outlive the test body and TearDown.
    std::unique_ptr<InputRenderer> mRenderer;
    VerdictManager mManager;
};

// The digit 2 at index 1, the place where RIGHT and WRONG hold their digit too, and -1 in the
// other eight.
const RecognitionReply TWO{-1, 2, -1, -1, -1, -1, -1, -1, -1};

// The steps run on one game screen and build on each other, so a row can't be moved or removed
// without checking those after it. Each row gives the whole expected state after its action.
TEST_F(FractionInputTest, BoardsOpenTakeRepliesResetAndCloseRightOrWrong) {
    GameView& gv = startFractions();
    enum Action { OpenTop, OpenBottom, OpenLeft, Reply, Reset, CloseWrong, CloseRight, Ink };
    struct Step {
        Action action;
        // Expected mCurrentFracBoard after the step: 0 for none, 1 top, 2 bottom, 3 left.
        unsigned board;
        const char* shown;
        const char* flags;
        int clicks; // sounds started by the step
    };
    // What shows with no board open after a wrong answer: the three input buttons and the notepad
    // button are back, check and reset are gone.
    const char* offered = "top bottom left notepad back";
    // Follow the top flag: the reset button appears with a reply, closing stores it as "100",
    // reopening brings the button back, and pressing reset returns the flag to "000". The ink is
    // then gone, so Ink and Reply come again before the next close. The last row closes the left
    // board while the flags read "110", and the right answer takes them all to "000".
    const std::vector<Step> steps{
        {OpenTop, 1, "check back boardTop", "000", 1},
        {Ink, 1, "check back boardTop", "000", 0},
        {Reply, 1, "check reset back boardTop", "000", 0},
        // Closed while the reset button shows: the flag brings it back on reopening.
        {CloseWrong, 0, offered, "100", 1},
        {OpenTop, 1, "check reset back boardTop", "100", 1},
        {Reset, 1, "check back boardTop", "000", 0},
        {Ink, 1, "check back boardTop", "000", 0},
        {Reply, 1, "check reset back boardTop", "000", 0},
        {CloseWrong, 0, offered, "100", 1},
        // Another board has its own flag.
        {OpenBottom, 2, "check back boardBottom", "100", 1},
        {Ink, 2, "check back boardBottom", "100", 0},
        {Reply, 2, "check reset back boardBottom", "100", 0},
        {CloseWrong, 0, offered, "110", 1},
        {OpenLeft, 3, "check back boardLeft", "110", 1},
        {CloseWrong, 0, offered, "110", 1},
        {OpenLeft, 3, "check back boardLeft", "110", 1},
        {CloseRight, 0, "top bottom left back", "000", 1},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE("step " + std::to_string(i));
        // Both counters run on through the whole table, so each step is measured against its own
        // start.
        const int clicksBefore = clicks();
        const std::size_t judgedBefore = mManager.lists.size();
        switch (s.action) {
        case OpenTop:
            tapOn(*gv.mBtnFracInputTop);
            EXPECT_TRUE(painting(*gv.mFracBoardTop));
            break;
        case OpenBottom:
            tapOn(*gv.mBtnFracInputBottom);
            EXPECT_TRUE(painting(*gv.mFracBoardBottom));
            break;
        case OpenLeft:
            tapOn(*gv.mBtnFracInputLeft);
            EXPECT_TRUE(painting(*gv.mFracBoardLeft));
            break;
        // Paints straight onto the board without pointer input. The table inks the top and bottom
        // boards but not the left one, which the choice here would send to the bottom board.
        case Ink:
            (gv.mCurrentFracBoard == 1 ? gv.mFracBoardTop : gv.mFracBoardBottom)->directPaint(200, 200);
            break;
        case Reply: {
            const std::size_t before = mRenderer->answers.size();
            answer(TWO);
            ASSERT_EQ(mRenderer->answers.size(), before + 1);
            // The reply arrives unchanged and in neither colour, because nothing has been judged
            // yet.
            EXPECT_EQ(mRenderer->answers.back().result, std::vector<int>(TWO.begin(), TWO.end()));
            EXPECT_FALSE(mRenderer->answers.back().showInRed);
            EXPECT_FALSE(mRenderer->answers.back().showInGreen);
            break;
        }
        case Reset: {
            const int clears = mRenderer->clears;
            // This button acts on the mouse going down, not on a click, which is also why a reset
            // starts no sound in the table.
            platform::MouseEvent down(platform::MouseEvent::MOUSE_DOWN);
            gv.mBtnResetFracBoard->dispatchEvent(down);
            EXPECT_EQ(mRenderer->clears, clears + 1);
            EXPECT_FALSE(inked(*gv.mFracBoardTop));
            break;
        }
        case CloseWrong:
        case CloseRight: {
            // Set before the tap, since closing the board asks for the verdict at once.
            mManager.verdict = s.action == CloseRight;
            // Picked before the tap: closing sets mCurrentFracBoard to 0, and the same choice made
            // afterwards would end at the left board whichever one had been open.
            FractionBoard& open = gv.mCurrentFracBoard == 1   ? *gv.mFracBoardTop
                                  : gv.mCurrentFracBoard == 2 ? *gv.mFracBoardBottom
                                                              : *gv.mFracBoardLeft;
            tapOn(*gv.mBtnCloseFracBoard);
            EXPECT_FALSE(painting(open));
            // Judged with an empty list, once.
            ASSERT_EQ(mManager.lists.size(), judgedBefore + 1);
            EXPECT_TRUE(mManager.lists.back().empty());
            break;
        }
        }
        EXPECT_EQ(gv.mCurrentFracBoard, s.board);
        EXPECT_EQ(shown(gv), s.shown);
        EXPECT_EQ(flags(gv), s.flags);
        EXPECT_EQ(clicks() - clicksBefore, s.clicks);
        // Opening, inking, a reply and a reset must leave the manager unasked.
        if (s.action != CloseWrong && s.action != CloseRight) {
            EXPECT_EQ(mManager.lists.size(), judgedBefore);
        }
        if (s.action == CloseWrong) {
            // A wrong answer keeps the ink and the level goes on.
            EXPECT_FALSE(gv.mCurrentTaskCorrectlyAndwered);
            EXPECT_EQ(gv.mProgressBar->mProgress, 0);
            EXPECT_TRUE(inked(*gv.mFracBoardTop) || inked(*gv.mFracBoardBottom));
        }
    }
    // Right: the flagged boards were cleared, the task counts and the next one comes after 2 s.
    EXPECT_FALSE(inked(*gv.mFracBoardTop));
    EXPECT_FALSE(inked(*gv.mFracBoardBottom));
    EXPECT_TRUE(gv.mCurrentTaskCorrectlyAndwered);
    EXPECT_EQ(gv.mProgressBar->mProgress, 1);
    EXPECT_TRUE(gv.mShowNextTaskTimer->running());
    const int generated = mManager.generated;
    rt.advance(2000);
    EXPECT_EQ(mManager.generated, generated + 1);
}

// Here the answer is completed from inside the reset: the press calls the renderer, the hook
// judges the answer as right, and that closes the board while the button's handler is still
// running. The handler must cope with finding no current board when it carries on.
TEST_F(FractionInputTest, AResetThatCompletesTheAnswerLeavesNoBoardToClear) {
    GameView& gv = startFractions();
    tapOn(*gv.mBtnFracInputLeft);
    gv.mFracBoardLeft->directPaint(200, 200);
    // Raised by hand, as if the board had been closed earlier with its reset button showing.
    gv.mVisibleFracResetLeft = true;
    mManager.verdict = true;
    mRenderer->onClear = [&gv] { gv.processFractionInput(); };
    platform::MouseEvent down(platform::MouseEvent::MOUSE_DOWN);
    gv.mBtnResetFracBoard->dispatchEvent(down);
    EXPECT_EQ(gv.mCurrentFracBoard, GameView::FRAC_BOARD_NONE);
    EXPECT_TRUE(gv.mCurrentTaskCorrectlyAndwered);
    EXPECT_FALSE(gv.mBtnResetFracBoard->visible());
    EXPECT_FALSE(gv.mFracBoardLeft->visible());
    // The right answer cleared the flagged board.
    EXPECT_FALSE(inked(*gv.mFracBoardLeft));
    EXPECT_FALSE(gv.mVisibleFracResetLeft);
}

TEST_F(FractionInputTest, OutsideTheTrainerARightAnswerDrawsTheNextTaskAtOnce) {
    GameView& gv = startFractions();
    // Switched after the level has started, so the boards and listeners are those of the trainer
    // and just the handling of the right answer differs.
    AppSettings::USE_MATH_TRAINER = false;
    AppSettings::USE_MATH_AIR_SHOT = true;
    tapOn(*gv.mBtnFracInputTop);
    mManager.verdict = true;
    const int generated = mManager.generated;
    gv.processFractionInput();
    EXPECT_EQ(mManager.generated, generated + 1);
    EXPECT_FALSE(gv.mShowNextTaskTimer->running());
    EXPECT_TRUE(gv.mCurrentTaskCorrectlyAndwered);
    EXPECT_FALSE(gv.mBtnShowNotepad->visible());
}

TEST_F(FractionInputTest, ButtonsShownLaterComeBackOnlyAsFlagged) {
    GameView& gv = startFractions();
    // The second pass runs on the same screen without the left button. It would fail if the left
    // flag of the first pass were still raised.
    for (bool withLeft : {true, false}) {
        SCOPED_TRACE(withLeft);
        mRenderer->withLeft = withLeft;
        // Activation has already shown the buttons, and the deferred way of showing a task doesn't
        // hide them, so they are put away here first.
        for (auto* b : {&gv.mBtnFracInputTop, &gv.mBtnFracInputBottom, &gv.mBtnFracInputLeft})
            (*b)->setVisible(false);
        gv.showTask(false);
        EXPECT_EQ(shown(gv), "notepad back");
        EXPECT_TRUE(gv.mDontEnableFracInputButtonsOnStep5);
        gv.enableAnswerInput();
        EXPECT_EQ(shown(gv), withLeft ? "top bottom left notepad back" : "top bottom notepad back");
        // The flags are used up by showing the buttons; left raised, they would bring buttons back
        // for a later task that doesn't offer them.
        EXPECT_FALSE(gv.mShowFracInputTopOnEnableAnswerInput || gv.mShowFracInputBottomOnEnableAnswerInput ||
                     gv.mShowFracInputLeftOnEnableAnswerInput);
        // Writing stays off on the single board.
        EXPECT_FALSE(painting(*gv.mBoard));
    }
}

TEST_F(FractionInputTest, ListenersComeOnlyWithTheBoardsAndNeverTwice) {
    GameView& gv = startFractions();
    // The four controls that act on a click. The reset button is checked apart because it listens
    // for the mouse going down.
    const std::vector<platform::EventDispatcher*> controls{
        gv.mBtnFracInputTop.get(), gv.mBtnFracInputBottom.get(), gv.mBtnFracInputLeft.get(),
        gv.mBtnCloseFracBoard.get()};
    gv.enableInteractivity();
    gv.enableInteractivity();
    for (auto* c : controls)
        EXPECT_TRUE(c->hasEventListener(platform::MouseEvent::CLICK));
    EXPECT_TRUE(gv.mBtnResetFracBoard->hasEventListener(platform::MouseEvent::MOUSE_DOWN));
    EXPECT_FALSE(gv.mBtnResetBoard->hasEventListener(platform::MouseEvent::MOUSE_DOWN));
    // One click, one opening with one sound.
    const int before = clicks();
    click(*gv.mBtnFracInputBottom);
    EXPECT_EQ(clicks(), before + 1);
    click(*gv.mBtnCloseFracBoard);
    EXPECT_EQ(clicks(), before + 2);
    // One close, one judgement: a doubled listener would have left two lists.
    EXPECT_EQ(mManager.lists.size(), 1u);

    gv.disableInteractivity();
    for (auto* c : controls)
        EXPECT_FALSE(c->hasEventListener(platform::MouseEvent::CLICK));
    EXPECT_FALSE(gv.mBtnResetFracBoard->hasEventListener(platform::MouseEvent::MOUSE_DOWN));

    // With the single board none of the five hears anything.
    AppSettings::USE_MULTI_BOARD_INPUT = false;
    // Activation adds listeners for the setting as it is now. The multi-board ones were removed
    // just before, so any found afterwards would have been added by this call.
    gv.activate(0);
    for (auto* c : controls)
        EXPECT_FALSE(c->hasEventListener(platform::MouseEvent::CLICK));
    EXPECT_FALSE(gv.mBtnResetFracBoard->hasEventListener(platform::MouseEvent::MOUSE_DOWN));
    EXPECT_TRUE(gv.mBtnResetBoard->hasEventListener(platform::MouseEvent::MOUSE_DOWN));
}

// Not reachable in this edition: the program with its own renderers and managers, switched to adding
// fractions with the boards on.
TEST_F(FractionInputTest, AFractionLevelIsPlayedOnTheBoards) {
    Main& app = launch();
    tapOn(*app.mSelectionView->mBtn[1]);
    tapOn(*app.mSelectionView->mGameTypeSelectionDialog->mKindButtons[GameTypeSelectionDialog::Trainer]);
    auto* edition = dynamic_cast<AppConfig*>(AppSettings::mCurrentAppConfig);
    ASSERT_NE(edition, nullptr);
    // The mode catalogue's row and the boards, as a fraction topic applies them.
    edition->onButtonClick(702, 83, false, false, false, true);
    ASSERT_TRUE(AppSettings::USE_MULTI_BOARD_INPUT);
    // Starts the level directly, after the settings were changed, so that the manager is chosen
    // for the new topic.
    app.mMainView->launch(0);
    GameView& gv = *app.mGameView;
    auto* manager = dynamic_cast<ThirdGradeFractionsManager*>(gv.mTaskManager);
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(gv.mTaskRenderer, manager->mNativeTaskRenderer.get());
    // A copy, because the manager draws another fraction when the next task comes.
    const Fraction target = manager->mResultFraction;
    auto& renderer = manager->fractionRenderer();
    EXPECT_TRUE(gv.mBtnFracInputTop->visible());
    EXPECT_TRUE(gv.mBtnFracInputBottom->visible());
    // The whole number is offered only in the last range.
    EXPECT_FALSE(gv.mBtnFracInputLeft->visible());

    tapOn(*gv.mBtnFracInputTop);
    ASSERT_EQ(gv.mCurrentFracBoard, GameView::FRAC_BOARD_TOP);
    answer(taskfixtures::replyFor(target.mValueTop));
    EXPECT_TRUE(manager->mCurrentAnswerTopEntered);
    EXPECT_TRUE(renderer.mResFracTopOperand->visible());
    // A wrong denominator first: judged red when the board closes.
    tapOn(*gv.mBtnCloseFracBoard);
    tapOn(*gv.mBtnFracInputBottom);
    // One above the right denominator: for a target of 3/4 the 3 is already entered and 5 is
    // written below it.
    answer(taskfixtures::replyFor(target.mValueBottom + 1));
    tapOn(*gv.mBtnCloseFracBoard);
    EXPECT_EQ(renderer.mResFracBottomOperand->mCurrentColor, Operand::COLOR_RED);
    EXPECT_FALSE(gv.mCurrentTaskCorrectlyAndwered);

    // No tap on the check button this time. With the numerator kept from before, the right
    // denominator completes the fraction, and the reply alone judges it and closes the board.
    tapOn(*gv.mBtnFracInputBottom);
    answer(taskfixtures::replyFor(target.mValueBottom));
    EXPECT_TRUE(manager->mCurrentTaskCompleted);
    EXPECT_EQ(renderer.mResFracTopOperand->mCurrentColor, Operand::COLOR_GREEN);
    EXPECT_EQ(renderer.mResFracBottomOperand->mCurrentColor, Operand::COLOR_GREEN);
    EXPECT_EQ(gv.mCurrentFracBoard, GameView::FRAC_BOARD_NONE);
    EXPECT_TRUE(gv.mCurrentTaskCorrectlyAndwered);
    EXPECT_EQ(gv.mProgressBar->mProgress, 1);
    EXPECT_FALSE(gv.mBtnFracInputTop->visible());
    EXPECT_FALSE(gv.mBtnFracInputBottom->visible());

    rt.advance(2000);
    EXPECT_FALSE(gv.mCurrentTaskCorrectlyAndwered);
    EXPECT_TRUE(gv.mBtnFracInputTop->visible());
    EXPECT_TRUE(renderer.mResFracTopOperand->mClear);
}

} // namespace
