#include "gameview/GameViewFixture.h"

#include "platform/Bitmap.h"
#include "platform/Random.h"
#include "support/SettingsGuard.h"
#include "utils/BitmapSprite.h"
#include "utils/physics/UI/YouLost.h"
#include "utils/physics/UI/YouWon.h"
#include "utils/physics/rove_rozo/Physx.h"
#include "views/MainView.h"
#include "views/Notepad.h"
#include "workers/RecognizerEntry.h"

#include <nlohmann/json.hpp>

#include <fstream>

using namespace gameviewtest;
using Objects = std::vector<const platform::DisplayObject*>;

namespace {

const bool gRegistered = [] {
    platform::WorkerDomain::registerEntry(RECOGNIZER_ENTRY_NAME,
                                          [] { return std::make_shared<FakeRecognizer>(); });
    return true;
}();

// The visible direct children of the game screen that are buttons or the notepad.
std::vector<const platform::DisplayObject*> visibleControls(const GameView& gv) {
    // The result keeps the order of the list below, and the expected vectors in the tests must
    // follow it.
    std::vector<const platform::DisplayObject*> out;
    for (const platform::DisplayObject* c :
         Objects{gv.mBtnBack.get(), gv.mBtnShowNotepad.get(), gv.mBtnHideNotepad.get(),
                 gv.mBtnResetNotepad.get(), gv.mBtnResetBoard.get(), gv.mBtnClock.get(),
                 gv.mBtnRecreateLevel.get(), gv.mBtnFracInputLeft.get(), gv.mBtnFracInputTop.get(),
                 gv.mBtnFracInputBottom.get(), gv.mBtnCloseFracBoard.get(), gv.mBtnResetFracBoard.get(),
                 gv.mNotepad.get(), gv.mImgHint.get()}) {
        if (c->visible())
            out.push_back(c);
    }
    return out;
}

// Visible isn't enough: after stopGame the board still shows but no longer listens.
bool boardOpen(const Board& board) {
    return board.hasEventListener(platform::MouseEvent::MOUSE_DOWN);
}

} // namespace

TEST_F(GameViewTest, TrainerLevelStartsWithTheBoardOpenAndTheFirstTaskShown) {
    GameView& gv = startTrainer();
    Main& app = *mApp;
    EXPECT_EQ(app.mCurrentView, app.VIEW_GAME);
    EXPECT_TRUE(app.mImgBgColor->visible());
    EXPECT_FALSE(app.mImgBgSky->visible());

    ProgressBar& bar = *gv.mProgressBar;
    // Two images per task, a grey and a green one at the same place, of which one shows.
    ASSERT_EQ(bar.numChildren(), 20);
    EXPECT_EQ(bar.mNumOfTasks, 10);
    EXPECT_FALSE(bar.allTasksCompleted());
    const double w = bar.mGreyImages[0]->width();
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(bar.mGreyImages[i]->visible());
        EXPECT_FALSE(bar.mGreenImages[i]->visible());
        // Markers stand 15 apart: with a width of 30, marker 2 would start at 90.
        EXPECT_DOUBLE_EQ(bar.mGreyImages[i]->x(), i * (w + 15));
    }
    // 640 is the middle of the 1280 wide stage, so the bar is centred whatever its length.
    EXPECT_DOUBLE_EQ(bar.x(), 640 - bar.width() / 2);

    EXPECT_TRUE(gv.mBoard->visible());
    EXPECT_TRUE(boardOpen(*gv.mBoard));
    EXPECT_TRUE(gv.mBoard->mKeepAliveTimer->running());
    EXPECT_EQ(visibleControls(gv),
              (std::vector<const platform::DisplayObject*>{gv.mBtnBack.get(), gv.mBtnShowNotepad.get()}));
    EXPECT_FALSE(gv.mCurrentTaskCorrectlyAndwered);
    EXPECT_TRUE(gv.mNewTaskShown);
    EXPECT_NE(gv.mTaskManager, nullptr);
    // The topic's renderer put the task above the bottom child, the first game world.
    EXPECT_NE(std::dynamic_pointer_cast<Physx>(gv.getChildAt(0)), nullptr);
    EXPECT_GT(gv.numChildren(), 17);
    writeShot("game-1280x800.png");
}

TEST_F(GameViewTest, RunLengthFollowsLevelAndStars) {
    GameView& gv = startScripted();
    GameEngine& engine = *mApp->mGameEngine;
    // Three completed runs give level 13 its stars before it is activated, because the run length
    // is worked out on activation.
    for (int i = 0; i < 3; ++i)
        engine.levelCompleted(13);
    struct Case {
        unsigned level;
        int length;
    };
    // Level 0 and level 14 have no star yet, level 13 has three. One completed run on level 14
    // then takes it from 24 to 25 questions.
    for (const Case& c : {Case{0, 10}, Case{13, 26}, Case{14, 24}}) {
        gv.activate(c.level);
        EXPECT_EQ(engine.mNumberOfQuestions, c.length) << c.level;
        EXPECT_EQ(gv.mProgressBar->mNumOfTasks, c.length) << c.level;
        EXPECT_EQ(gv.mCurrentGameLevel, c.level);
    }
    engine.levelCompleted(14);
    gv.activate(14);
    EXPECT_EQ(engine.mNumberOfQuestions, 25);
}

// One long story on a single screen. manager.judged is the thread through it: it goes up by one
// for each reply that should be judged and stays put for each that should be dropped.
TEST_F(GameViewTest, RepliesAreJudgedOnlyWhileATaskIsOnShow) {
    GameView& gv = startScripted();

    // Not recognised: red, reset offered, the manager is not asked.
    answer(UNKNOWN);
    // Stops the test if no answer was drawn, since the next lines read the first entry.
    ASSERT_EQ(renderer.answers.size(), 1u);
    EXPECT_TRUE(renderer.answers[0].showInRed);
    EXPECT_FALSE(renderer.answers[0].showInGreen);
    EXPECT_EQ(manager.judged, 0);
    EXPECT_TRUE(gv.mBtnResetBoard->visible());
    EXPECT_EQ(gv.mProgressBar->mProgress, 0);

    // Wrong: judged, drawn red, reset stays, writing stays open.
    gv.mBtnResetBoard->setVisible(false);
    // The reset button was just hidden, so if it shows after this reply, it was this reply that
    // brought it back and not the unrecognised one before.
    answer(WRONG);
    EXPECT_EQ(manager.judged, 1);
    EXPECT_TRUE(renderer.answers.back().showInRed);
    EXPECT_TRUE(gv.mBtnResetBoard->visible());
    EXPECT_TRUE(boardOpen(*gv.mBoard));

    // Right: board closed and cleared, buttons away, marker green, next task after 2 s.
    answer(RIGHT);
    EXPECT_EQ(manager.judged, 2);
    EXPECT_TRUE(renderer.answers.back().showInGreen);
    EXPECT_FALSE(boardOpen(*gv.mBoard));
    EXPECT_FALSE(gv.mBtnResetBoard->visible());
    EXPECT_FALSE(gv.mBtnShowNotepad->visible());
    EXPECT_TRUE(gv.mProgressBar->mGreenImages[0]->visible());
    EXPECT_EQ(gv.mProgressBar->mProgress, 1);

    // Already answered: consumed, not judged.
    answer(RIGHT);
    EXPECT_EQ(manager.judged, 2);
    // Taken before the clock moves, to show that the wait brings exactly one new task.
    const int generated = manager.generated;
    EXPECT_TRUE(gv.mShowNextTaskTimer->running());
    rt.advance(2000);
    EXPECT_EQ(manager.generated, generated + 1);
    EXPECT_TRUE(boardOpen(*gv.mBoard));
    EXPECT_TRUE(gv.mBtnShowNotepad->visible());
    answer(WRONG);
    EXPECT_EQ(manager.judged, 3);

    // A panel on show: dropped.
    gv.mYouLostPanel->setVisible(true);
    answer(RIGHT);
    EXPECT_EQ(manager.judged, 3);
    gv.mYouLostPanel->setVisible(false);

    // After stopGame: dropped, until a restart.
    gv.stopGame();
    EXPECT_TRUE(gv.mBoard->visible());
    EXPECT_FALSE(boardOpen(*gv.mBoard));
    answer(RIGHT);
    EXPECT_EQ(manager.judged, 3);
    gv.restart();
    // Restarting lets tasks come up again that were already asked; stopping alone doesn't.
    EXPECT_EQ(manager.forgets, 1);
    answer(WRONG);
    EXPECT_EQ(manager.judged, 4);

    // After back: dropped, and the level screen is current.
    click(*gv.mBtnBack);
    EXPECT_EQ(mApp->mCurrentView, mApp->VIEW_MAIN);
    answer(RIGHT);
    EXPECT_EQ(manager.judged, 4);
    // The one right answer from before was wiped by the restart, and the right replies dropped
    // since then added nothing.
    EXPECT_EQ(gv.mProgressBar->mProgress, 0);
}

// Here the requests come from real strokes on the board and not from the answer helper, so the way
// from pointer to recogniser is covered as well.
TEST_F(GameViewTest, WrittenAnswersPlayAWholeTrainerRunAndRestart) {
    GameView& gv = startTrainer();
    // The topic's own renderer draws; the scripted manager judges what the stand-in recogniser says.
    ScriptedManager judge(*gv.mTaskRenderer);
    gv.mTaskManager = &judge;
    GameEngine& engine = *mApp->mGameEngine;
    EXPECT_EQ(engine.getLevelNumberOfStars(0), 0);
    auto& in = rt.backend();
    for (int task = 0; task < 10; ++task) {
        {
            // Queued before the stroke: the worker runs on its own thread and would answer with
            // the unknown reply if it found the queue empty. The lock is held just for the push,
            // as the worker needs it too.
            std::lock_guard lock(gRepliesMutex);
            gReplies.push_back(RIGHT);
        }
        // Read before the stroke, so that a reply that comes early still counts as new in
        // waitForReply.
        const int before = gAnswered;
        // A straight line down of 70 pixels, with a frame after every pointer event so that the
        // board sees each point.
        in.pointerDown(600, 400);
        rt.frame();
        for (int y = 410; y <= 470; y += 10) {
            in.pointerMove(600, y);
            rt.frame();
        }
        in.pointerUp(600, 470);
        rt.frame();
        waitForReply(before);
        // Also shows that one stroke leads to one judgement; a second request would make the count
        // run ahead of the task number.
        ASSERT_EQ(judge.judged, task + 1);
        ASSERT_TRUE(gv.mCurrentTaskCorrectlyAndwered);
        if (task == 4)
            writeShot("game-right-answer.png");
        // Holds for the tenth answer too: the run is complete by then, but the panel waits for the
        // two seconds that follow.
        EXPECT_FALSE(gv.mYouWonPanel->visible());
        rt.advance(2000);
    }
    EXPECT_TRUE(gv.mProgressBar->allTasksCompleted());
    EXPECT_TRUE(gv.mYouWonPanel->visible());
    EXPECT_TRUE(gv.mYouWonPanel->mStars_1->visible());
    EXPECT_EQ(engine.getLevelNumberOfStars(0), 1);
    EXPECT_FALSE(gv.mBtnShowNotepad->visible());
    writeShot("game-won.png");
    // Reads the saved progress back from disk, while the panel is still up, to show that the star
    // is stored as soon as it is won.
    std::ifstream file(
        mDataDir / (AppSettings::SHARED_OBJECT_NAME + AppSettings::UNIQUE_SHARED_OBJECT_SUFFIX + ".json"));
    ASSERT_TRUE(file.good());
    const auto stored = nlohmann::json::parse(file);
    // Nested by task range, task type and level. A missing key makes at() throw, which fails the
    // test.
    EXPECT_EQ(stored.at("gameProgress1")
                  .at(engine.getGameTaskRange())
                  .at(engine.getGameTaskType())
                  .at(0)
                  .at(GameEngine::NUMBER_OF_STARS),
              1);

    // Nothing more is recorded while the panel is up.
    rt.advance(5000);
    EXPECT_EQ(engine.getLevelNumberOfStars(0), 1);

    const int clicksBefore = clicks();
    tapOn(*gv.mYouWonPanel->mBtnRestart);
    EXPECT_FALSE(gv.mYouWonPanel->visible());
    EXPECT_EQ(clicks(), clicksBefore + 1);
    EXPECT_EQ(judge.forgets, 1);
    // The star just won makes the replay one longer, 11 tasks after 10.
    EXPECT_EQ(gv.mProgressBar->mNumOfTasks, 11);
    EXPECT_TRUE(boardOpen(*gv.mBoard));
    EXPECT_TRUE(gv.mBtnShowNotepad->visible());
}

TEST_F(GameViewTest, PanelsComeTwoSecondsAfterTheyAreAsked) {
    GameView& gv = startScripted();
    GameEngine& engine = *mApp->mGameEngine;

    gv.showYouLostPanel();
    rt.advance(1500);
    // Asking again starts the wait afresh. At 3000 ms the first request would be long due, but the
    // second is just 1500 ms old; the 600 ms below bring it to 2100.
    gv.showYouLostPanel();
    rt.advance(1500);
    EXPECT_FALSE(gv.mYouLostPanel->visible());
    rt.advance(600);
    EXPECT_TRUE(gv.mYouLostPanel->visible());
    EXPECT_EQ(engine.getLevelNumberOfStars(0), 0);
    gv.hideYouLostPanel();

    gv.showYouWonPanel();
    rt.advance(1000);
    // Hiding also cancels a panel that is still to come. No star is recorded either, so a star
    // belongs to the panel appearing and not to the request.
    gv.hideYouWonPanel();
    rt.advance(3000);
    EXPECT_FALSE(gv.mYouWonPanel->visible());
    EXPECT_EQ(engine.getLevelNumberOfStars(0), 0);

    gv.showYouWonPanel();
    rt.advance(2001);
    EXPECT_TRUE(gv.mYouWonPanel->visible());
    EXPECT_EQ(engine.getLevelNumberOfStars(0), 1);

    tapOn(*gv.mYouWonPanel->mBtnRestart);
    EXPECT_FALSE(gv.mYouWonPanel->visible());
    gv.showYouLostPanel();
    rt.advance(2001);
    tapOn(*gv.mYouLostPanel->mBtnRestart);
    EXPECT_FALSE(gv.mYouLostPanel->visible());
    // One for each restart button, the won panel's and the lost panel's.
    EXPECT_EQ(manager.forgets, 2);
}

TEST_F(GameViewTest, WonPanelShowsTheStoredStars) {
    GameView& gv = startScripted();
    GameEngine& engine = *mApp->mGameEngine;
    YouWon& panel = *gv.mYouWonPanel;
    // In the order big star, one, two, three stars. Called anew each time, as it reads the panel's
    // present state.
    auto shown = [&] {
        return std::vector<bool>{panel.mSingleBigStar->visible(), panel.mStars_1->visible(),
                                 panel.mStars_2->visible(), panel.mStars_3->visible()};
    };
    panel.displayLevelCompletedStars();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false}));
    // Row by row after each further completed run. The fourth looks like the third: the display
    // ends at three stars.
    const std::vector<std::vector<bool>> expected = {{false, true, false, false},
                                                     {false, false, true, false},
                                                     {false, false, false, true},
                                                     {false, false, false, true}};
    for (const auto& e : expected) {
        engine.levelCompleted(0);
        panel.displayLevelCompletedStars();
        EXPECT_EQ(shown(), e);
    }
    // Level 14 is shown with the single big star in place of the row of up to three.
    gv.activate(14);
    engine.levelCompleted(14);
    panel.displayLevelCompletedStars();
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false}));
    EXPECT_DOUBLE_EQ(panel.width(), 565);
    EXPECT_DOUBLE_EQ(gv.mYouLostPanel->mImgYouLostFace->x(),
                     280 - gv.mYouLostPanel->mImgYouLostFace->width() / 2);
}

TEST_F(GameViewTest, BackButtonAndBackKeyLeaveTheLevel) {
    GameView& gv = startScripted();
    Main& app = *mApp;
    // Both ways out run on the same program, so the second pass has to enter the level again from
    // the level screen, where the first one ended.
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "back key" : "back button");
        // As a level button does: the level screen stops listening first.
        if (byKey)
            app.mMainView->launch(0);
        // Asked for just before leaving, so that a panel is pending. Leaving must cancel it, or it
        // would appear, and record a star, after the child has gone; the 3000 ms at the end of the
        // loop would bring that to light.
        gv.showYouWonPanel();
        const int before = clicks();
        if (byKey)
            pressKey(platform::Keyboard::BACK);
        else
            tapOn(*gv.mBtnBack);
        EXPECT_EQ(clicks(), before + 1);
        EXPECT_EQ(app.mCurrentView, app.VIEW_MAIN);
        EXPECT_TRUE(app.mMainView->visible());
        EXPECT_FALSE(gv.visible());
        EXPECT_FALSE(gv.mBoard->visible());
        EXPECT_FALSE(gv.mBoard->mKeepAliveTimer->running());
        // The level screen's background depends on a setting, so the check follows the setting.
        EXPECT_TRUE((AppSettings::DESIGN_USE_CUTOM_BITMAP_BACKGROUND ? app.mImgBgCustom : app.mImgBgColor)
                        ->visible());
        EXPECT_FALSE(gv.mBtnBack->hasEventListener(platform::MouseEvent::CLICK));
        rt.advance(3000);
        EXPECT_FALSE(gv.mYouWonPanel->visible());
    }
}

TEST_F(GameViewTest, OtherKeysAreIgnoredAndListenersAreNotDoubled) {
    GameView& gv = startScripted();
    const int before = clicks();
    // The code next to the back key, to show that the key is compared exactly.
    pressKey(platform::Keyboard::BACK + 1);
    pressKey(27);
    EXPECT_EQ(mApp->mCurrentView, mApp->VIEW_GAME);
    EXPECT_EQ(clicks(), before);
    // Switched off, the back key is not heard; switched on twice, it acts once.
    gv.disableInteractivity();
    pressKey(platform::Keyboard::BACK);
    EXPECT_EQ(mApp->mCurrentView, mApp->VIEW_GAME);
    EXPECT_EQ(clicks(), before);
    gv.enableInteractivity();
    gv.enableInteractivity();
    pressKey(platform::Keyboard::BACK);
    // A doubled listener would have started two sounds.
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_EQ(mApp->mCurrentView, mApp->VIEW_MAIN);
}

TEST(ProgressBarTest, RunsFillAndRestart) {
    testsupport::HeadlessRuntime rt;
    platform::Assets::setDirectory(GAME_ASSET_DIR);
    ProgressBar bar(1280, 800);
    bar.initialize(10);
    for (int i = 0; i < 10; ++i) {
        // Checked before each answer, so the bar must not report completion after the ninth.
        EXPECT_FALSE(bar.allTasksCompleted());
        bar.questionAnswered();
    }
    EXPECT_TRUE(bar.allTasksCompleted());
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(bar.mGreenImages[i]->visible() && !bar.mGreyImages[i]->visible());
    // A full bar takes no more.
    bar.questionAnswered();
    EXPECT_EQ(bar.mProgress, 10);

    bar.initialize(26);
    EXPECT_EQ(bar.mProgress, 0);
    // 2 * 26 images. The 20 of the first run must be gone, or there would be 72.
    ASSERT_EQ(bar.numChildren(), 52);
    for (int i = 0; i < 26; ++i) {
        EXPECT_TRUE(bar.mGreyImages[i]->visible());
        // Grey above green.
        EXPECT_EQ(bar.getChildAt(2 * i + 1), bar.mGreyImages[i]);
    }
    EXPECT_DOUBLE_EQ(bar.x(), 640 - bar.width() / 2);

    // A run without tasks has no images and counts as completed at once.
    bar.initialize(0);
    EXPECT_TRUE(bar.allTasksCompleted());
    EXPECT_EQ(bar.numChildren(), 0);

    bar.initialize(40);
    // A longer run is cut to the maximum; 60 images are 30 markers.
    EXPECT_EQ(bar.mNumOfTasks, ProgressBar::MAX_TASKS);
    EXPECT_EQ(bar.numChildren(), 60);
}

// Width and height are screen pixels; the other values are positions on the 1280 by 800 stage,
// which can be negative where the screen shows more than the stage.
struct LayoutCase {
    int width, height;
    double backX, backY, barY, rightX;
};

class GameViewLayoutTest : public testsupport::AppFixture, public testing::WithParamInterface<LayoutCase> {};

TEST_P(GameViewLayoutTest, EdgeControlsFollowTheScreen) {
    const LayoutCase& c = GetParam();
    Main& app = start();
    // Resized after the start, so the controls have to move when the screen changes and not just
    // when they are built.
    rt.backend().resize(c.width, c.height);
    rt.frame();
    GameView& gv = *app.mGameView;
    EXPECT_NEAR(gv.mBtnBack->x(), c.backX, 0.01);
    EXPECT_NEAR(gv.mBtnBack->y(), c.backY, 0.01);
    EXPECT_NEAR(gv.mProgressBar->y(), c.barY, 0.01);
    EXPECT_NEAR(gv.mBtnResetBoard->x(), c.rightX, 0.01);
    for (const platform::DisplayObject* b :
         Objects{gv.mBtnShowNotepad.get(), gv.mBtnHideNotepad.get(), gv.mBtnRecreateLevel.get(),
                 gv.mBtnCloseFracBoard.get(), gv.mBtnResetNotepad.get(), gv.mBtnResetFracBoard.get()})
        EXPECT_NEAR(b->x(), c.rightX, 0.01);
    for (const platform::DisplayObject* b : Objects{gv.mBtnShowNotepad.get(), gv.mBtnHideNotepad.get(),
                                                    gv.mBtnRecreateLevel.get(), gv.mBtnCloseFracBoard.get()})
        EXPECT_NEAR(b->y(), c.backY, 0.01);
    // Centred on the stage's middle height of 400, which stays put on every screen.
    for (const platform::DisplayObject* b :
         Objects{gv.mBtnResetBoard.get(), gv.mBtnResetNotepad.get(), gv.mBtnResetFracBoard.get()})
        EXPECT_DOUBLE_EQ(b->y(), 400 - b->height() / 2);
    EXPECT_NEAR(gv.mBtnClock->x(), c.rightX - gv.mBtnShowNotepad->width() - 5, 0.01);
}

// The stage is scaled to fit and centred. 2048 by 1536 gives a scale of 1.6 and 960 visible units
// of height, 80 more at top and bottom, so 5 becomes -75 and 15 becomes -65. 2436 by 1125 gives
// 1.40625 and about 1732.27 units of width, 226.13 more on each side, so 5 becomes -221.13 and
// 1172 becomes 1398.13.
INSTANTIATE_TEST_SUITE_P(Screens, GameViewLayoutTest,
                         testing::Values(LayoutCase{1280, 800, 5, 5, 15, 1172},
                                         LayoutCase{2048, 1536, 5, -75, -65, 1172},
                                         LayoutCase{2436, 1125, -221.1333, 5, 15, 1398.1333}));

TEST_F(GameViewTest, NotepadHidesAndRestoresTheInputButtons) {
    GameView& gv = startScripted();
    Notepad& pad = *gv.mNotepad;
    EXPECT_DOUBLE_EQ(pad.alpha(), 0.94);
    // Shown beforehand so that the test can tell whether hiding the notepad brings back what was
    // there before.
    gv.mBtnResetBoard->setVisible(true);

    tapOn(*gv.mBtnShowNotepad);
    EXPECT_TRUE(pad.visible());
    EXPECT_EQ(visibleControls(gv),
              (std::vector<const platform::DisplayObject*>{gv.mBtnHideNotepad.get(), gv.mNotepad.get()}));
    // A tap leaves a dot and offers the reset.
    rt.tap(640, 400);
    EXPECT_TRUE(pad.mSomethingPainted);
    EXPECT_TRUE(gv.mBtnResetNotepad->visible());
    // The notepad's bitmap starts 300 left of and 100 above the stage's corner, so a tap at (640,
    // 400) marks pixel (940, 500).
    const auto dot = pad.mImgBoardBitmapData->getPixel32(940, 500);
    EXPECT_GT(dot >> 24, 0u);
    EXPECT_EQ(dot & 0xFFFFFF, 0xFFFFFFu);

    tapOn(*gv.mBtnHideNotepad);
    EXPECT_EQ(visibleControls(gv),
              (std::vector<const platform::DisplayObject*>{gv.mBtnBack.get(), gv.mBtnShowNotepad.get(),
                                                           gv.mBtnResetBoard.get()}));
    EXPECT_FALSE(pad.hasEventListener(platform::MouseEvent::MOUSE_DOWN));

    // Same task: the ink stays and the reset is offered.
    tapOn(*gv.mBtnShowNotepad);
    EXPECT_TRUE(pad.mSomethingPainted);
    EXPECT_TRUE(gv.mBtnResetNotepad->visible());
    tapOn(*gv.mBtnHideNotepad);

    // A new task: the old ink goes.
    gv.showTask(true);
    tapOn(*gv.mBtnShowNotepad);
    // Checked after reopening, where old ink and its reset button would show.
    EXPECT_FALSE(pad.mSomethingPainted);
    EXPECT_EQ(pad.mImgBoardBitmapData->getPixel32(940, 500), 0u);
    EXPECT_FALSE(gv.mBtnResetNotepad->visible());
}

TEST_F(GameViewTest, NotepadIsMoreTransparentInTheClockGames) {
    GameView& gv = startScripted();
    AppSettings::USE_MATH_TRAINER = false;
    // Goes through the flags by address, switching each on for its own pass and off again, so that
    // one kind of game is active at a time.
    for (bool* kind : {&AppSettings::USE_ROVE_ROZO, &AppSettings::USE_MATH_ATTACK}) {
        *kind = true;
        gv.activate(0);
        EXPECT_DOUBLE_EQ(gv.mNotepad->alpha(), 0.85);
        *kind = false;
    }
}

TEST(NotepadTest, StampsEveryFourPixelsFromTheStartPoint) {
    testsupport::HeadlessRuntime rt;
    platform::Assets::setDirectory(GAME_ASSET_DIR);
    testsupport::SettingsGuard settings;
    Notepad pad(nullptr);
    // Brushes hold only white; the rim of the disc is fully transparent.
    for (const auto& brush : pad.mBrushes) {
        // 11 by 11 pixels, stored row by row, with the centre at (5, 5).
        ASSERT_EQ(brush.size(), 121u);
        for (int y = 0; y < 11; ++y) {
            for (int x = 0; x < 11; ++x) {
                const int dx = x - 5, dy = y - 5;
                const std::uint32_t p = brush[x + y * 11];
                if (dx * dx + dy * dy > 25) {
                    EXPECT_EQ(p, 0u);
                } else {
                    EXPECT_EQ(p & 0xFFFFFF, 0xFFFFFFu);
                }
                // Exactly on the rim, for example 3 across and 4 down, a pixel is white with alpha
                // 0. Outside it the whole value is 0.
                if (dx * dx + dy * dy == 25) {
                    EXPECT_EQ(p >> 24, 0u);
                }
            }
        }
    }
    // With every random draw 0 a stamp's centre is opaque and 6 pixels off it nothing shows.
    platform::Random::script(std::vector<double>(2000, 0.0));
    Notepad scripted(nullptr);
    platform::MouseEvent down(platform::MouseEvent::MOUSE_DOWN);
    down.localX = 100;
    down.localY = 100;
    scripted.startPaint(down);
    EXPECT_EQ(scripted.mImgBoardBitmapData->getPixel32(100, 100) >> 24, 255u);
    EXPECT_TRUE(scripted.mSomethingPainted);
    platform::MouseEvent move(platform::MouseEvent::MOUSE_MOVE);
    move.localX = 112;
    move.localY = 100;
    scripted.painOnMove(move);
    // The move covers 12 pixels from the start at 100, which makes three stamps, 4 apart.
    for (int x : {104, 108, 112})
        EXPECT_EQ(scripted.mImgBoardBitmapData->getPixel32(x, 100) >> 24, 255u) << x;
    // 6 pixels beyond the last stamp, just outside a brush of radius 5.
    EXPECT_EQ(scripted.mImgBoardBitmapData->getPixel32(118, 100), 0u);
    scripted.resetBoard();
    EXPECT_FALSE(scripted.mSomethingPainted);
    EXPECT_EQ(scripted.mImgBoardBitmapData->getPixel32(100, 100), 0u);
    // Takes the scripted draws away again, so that later tests don't run on leftover zeros.
    platform::Random::script({});
}

TEST_F(GameViewTest, WideScreenKeepsTheCornerControlsAtTheEdges) {
    // Resized before the program starts, so this covers building the screen at that size; the
    // layout cases cover a change while it runs.
    rt.backend().resize(2436, 1125);
    GameView& gv = startTrainer();
    // The height decides the scale here, 1.40625, so a margin of 5 stage units is about 7 screen
    // pixels.
    const double scale = 1125.0 / 800;
    const auto back = gv.mBtnBack->getBounds(&rt.stage());
    const auto notepad = gv.mBtnShowNotepad->getBounds(&rt.stage());
    EXPECT_NEAR(back.x, 5 * scale, 0.5);
    EXPECT_NEAR(back.y, 5 * scale, 0.5);
    // The right edge of the button, at about 2429 of 2436 pixels.
    EXPECT_NEAR(notepad.x + notepad.width, 2436 - 5 * scale, 0.5);
    EXPECT_NEAR(notepad.y, 5 * scale, 0.5);
    writeShot("game-2436x1125.png");
}
