/*
 * Exercises the level screen inside a running application: its grid of level buttons, the option
 * rows, the unlock rule, the start of a level and the saving of stars. The application cases call
 * launch(), usually reach the screen through the selection dialog, act by taps or by calling the
 * engine directly, and read back visibility, positions, click counts or the JSON store. Settings,
 * the simulated write failure and the trace capture are static state that outlives a statement, so
 * their order around launch() and around the action under test matters. The last case builds a
 * BitmapButton alone, without an application.
 */
#include "views/MainView.h"
#include "app/AppSettings.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/HeadlessBackend.h"
#include "platform/KeyboardEvent.h"
#include "platform/SharedObject.h"
#include "platform/Trace.h"
#include "support/SettingsGuard.h"
#include "utils/AssetFactory.h"
#include "utils/GameEngine.h"
#include "utils/StartGameButton.h"
#include "views/BitmapButton.h"
#include "views/ButtonLockManager.h"
#include "views/GameTypeSelectionDialog.h"
#include "views/GameView.h"
#include "views/SelectionView.h"
#include "views/ViewFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

namespace {
// The topic and kind chosen as a child would: the dialog's button for the kind.
void choose(Main& app, int topic, GameTypeSelectionDialog::Kind kind) {
    // The topic goes in with the dialog and the kind with the button pressed, so the dialog has to
    // be shown first. The event is dispatched on the button itself, so its position on the stage
    // plays no part.
    app.mSelectionView->showGameTypeSelectionDialog(topic);
    platform::MouseEvent event(platform::MouseEvent::CLICK);
    app.mSelectionView->mGameTypeSelectionDialog->mKindButtons[kind]->dispatchEvent(event);
}
} // namespace

TEST_F(ViewTest, LevelGridFillsItsCellsWithAndWithoutBundleMode) {
    for (bool bundle : {true, false}) {
        testsupport::SettingsGuard caseSettings;
        // Has to be set before launch(), which is where the edition is configured. The lambda
        // copies bundle, so it does not depend on the loop variable when it runs.
        Main::sAfterEditionConfig = [bundle] { AppSettings::BUNDLE_MODE = bundle; };
        Main& app = launch();
        MainView& view = *app.mMainView;
        const auto cells = MainView::cells();
        // In bundle mode the back button takes cell 0, which pushes the levels along by one and
        // leaves room for 13 instead of 14. Button n sits in cell first + n - 1, so both layouts
        // end in cell 13: 1 + 13 - 1 and 0 + 14 - 1.
        const int first = bundle ? 1 : 0, last = bundle ? 13 : 14;
        for (int n = 1; n <= 14; ++n) {
            if (n > last) {
                EXPECT_EQ(view.mBtn[n], nullptr);
                EXPECT_EQ(view.mBtn_Container[n], nullptr);
                continue;
            }
            const auto& container = *view.mBtn_Container[n];
            EXPECT_EQ(container.x(), cells[first + n - 1].first) << bundle << n;
            EXPECT_EQ(container.y(), cells[first + n - 1].second) << bundle << n;
            // Buttons count from 1 and levels from 0, so button 5 stands for level 4.
            EXPECT_EQ(container.mButtonIndex, unsigned(n - 1));
        }
        EXPECT_EQ(view.mBtn_Star_1_Container->x(), 1004);
        EXPECT_EQ(view.mBtn_Star_1_Container->y(), 404);
        // The star level keeps index 14 in both layouts, although index 13 has no button in bundle
        // mode.
        EXPECT_EQ(view.mBtn_Star_1_Container->mButtonIndex, 14u);
        EXPECT_DOUBLE_EQ(view.mBtn_Info->x(), 1046);
        EXPECT_DOUBLE_EQ(view.mBtn_Info->y(), 693);
        if (bundle) {
            EXPECT_EQ(view.mBtn_Container[1]->x(), 356);
            // Cells run five to a row: cell 5 is back at the left edge, x 140, one row down. In
            // bundle mode that is button 5, not button 6.
            EXPECT_EQ(view.mBtn_Container[5]->x(), 140);
            EXPECT_EQ(view.mBtn_Container[5]->y(), 212);
            const auto& back = *view.mBtn_BackToSelection;
            // Checks that the back button is centred on cell 0 as if a level button stood there.
            // The centres are compared doubled to avoid halves: 280 is 2 * 140 and 40 is 2 * 20,
            // the cell's corner.
            EXPECT_DOUBLE_EQ(back.x() * 2 + view.ImgBtn_BackToSelection->width(),
                             280 + view.mImgBtn[1]->width());
            EXPECT_DOUBLE_EQ(back.y() * 2 + view.ImgBtn_BackToSelection->height(),
                             40 + view.mImgBtn[1]->height());
            EXPECT_EQ(view.getChildAt(0), view.mBtn_BackToSelection);
        } else {
            EXPECT_EQ(view.mBtn_Container[1]->x(), 140);
            EXPECT_EQ(view.mBtn_BackToSelection, nullptr);
        }
        // Back to front: (back button), ten option buttons, info, containers, the star level.
        const int options = bundle ? 1 : 0;
        // The back button, when present, is child 0 and shifts the rest by one: the first range
        // button is child 1 with it and child 0 without. Six range and four type buttons follow
        // one another, which puts the info button ten places later.
        EXPECT_EQ(view.getChildAt(options), view.mButtonLockManager->mBtnRange[0]);
        EXPECT_EQ(view.getChildAt(options + 10), view.mBtn_Info);
        EXPECT_EQ(view.getChildAt(view.numChildren() - 1), view.mBtn_Star_1_Container);
        // Each container stands on the tinted button background.
        auto& bg = dynamic_cast<platform::Bitmap&>(*view.mBtn_Container[3]->getChildAt(0));
        // The background starts 4 pixels above and to the left of the container's origin, so the
        // container's position is not the visible corner.
        EXPECT_DOUBLE_EQ(bg.x(), -4);
        EXPECT_DOUBLE_EQ(bg.y(), -4);
        // Walks down the middle column to the first fully opaque pixel, since the rows above it
        // may be transparent. The flag makes the case fail if no such pixel exists; without it the
        // colour check could be skipped unnoticed.
        bool tinted = false;
        for (int y = 0; y < bg.bitmapData()->height() && !tinted; ++y) {
            const std::uint32_t p = bg.bitmapData()->getPixel32(bg.bitmapData()->width() / 2, y);
            if (p >> 24 == 0xFF) {
                EXPECT_EQ(p & 0xFFFFFF, 0xFFAAA6u);
                tinted = true;
            }
        }
        EXPECT_TRUE(tinted);
        // Takes this pass's application down by hand, off the stage before it is released, and
        // empties the store's cache so that the second launch() does not start from objects the
        // first one left in memory.
        rt.stage().removeChild(mApp);
        mApp.reset();
        platform::SharedObject::clearCache();
    }
}

TEST_F(ViewTest, LevelImagesAreTransformedOnce) {
    Main& app = launch();
    MainView& view = *app.mMainView;
    // Four multipliers followed by four offsets, for red, green, blue and alpha. A red of 100
    // becomes 1.1 * 100 + 121 = 231; a second pass would push it beyond 255, so a doubled
    // transform shows up as a different colour.
    const platform::ColorTransform ct(1.1, 1.2, 1.2, 1, 121, -113, -135, 0);
    // The expected colours come from a separate bitmap of the same asset, not from the one on
    // screen, which has already been changed.
    auto original = AssetFactory::ImgBtn_5.newBitmapData();
    auto& data = *view.mImgBtn[5]->bitmapData();
    int compared = 0;
    // Samples the middle column every seventh row from row 10, stopping after 20 opaque pixels.
    // Pixels that are not fully opaque are passed over and do not count.
    for (int y = 10; y < data.height() && compared < 20; y += 7) {
        const std::uint32_t p = original->getPixel32(data.width() / 2, y);
        if (p >> 24 != 0xFF)
            continue;
        EXPECT_EQ(data.getPixel32(data.width() / 2, y), ct.apply(p));
        ++compared;
    }
    // Without this the case would pass on an image where every sampled pixel was skipped.
    EXPECT_GT(compared, 0);
    auto star = AssetFactory::ImgBtn_Star_Empty.newBitmapData();
    auto& starData = *view.mBtn_Star_1_Container->mStarBtnNotCompleted->bitmapData();
    const std::uint32_t p = star->getPixel32(starData.width() / 2, starData.height() / 2);
    EXPECT_EQ(starData.getPixel32(starData.width() / 2, starData.height() / 2), ct.apply(p));
}

TEST_F(ViewTest, LevelButtonsFollowTheUnlockRule) {
    Main& app = launch();
    choose(app, 1, GameTypeSelectionDialog::Trainer);
    MainView& view = *app.mMainView;
    GameEngine& engine = *app.mGameEngine;
    // Takes the button number, one higher than the engine's level index: levelCompleted(0) shows
    // on level(1) and unlocks level(2).
    auto level = [&](int n) -> StartGameButton& { return *view.mBtn_Container[n]; };
    StartGameButton& star = *view.mBtn_Star_1_Container;

    // Fresh progress: only level 0 is open, with no stars.
    EXPECT_TRUE(level(1).mButton->visible());
    // The first level is open from the start, so it has no locked face at all. Code that walks the
    // buttons must expect null here.
    EXPECT_EQ(level(1).mDisabledButton, nullptr);
    EXPECT_TRUE(level(1).mStars_0->visible());
    // Stops at 13 because the default launch is in bundle mode, where container 14 is null.
    for (int n = 2; n <= 13; ++n) {
        EXPECT_TRUE(level(n).mDisabledButton->visible()) << n;
        EXPECT_FALSE(level(n).mButton->visible()) << n;
        EXPECT_FALSE(level(n).mStars_0->visible()) << n;
    }
    EXPECT_TRUE(star.mDisabledButton->visible());
    EXPECT_FALSE(star.mButton->visible());
    EXPECT_FALSE(star.mStarStats->visible());
    EXPECT_FALSE(star.mSingleStar->visible());
    // A tap on a locked level starts nothing.
    tapOn(*level(2).mDisabledButton);
    EXPECT_EQ(app.mCurrentView, app.VIEW_MAIN);

    // One star on level 0 opens level 1 and is in the store file when levelCompleted returns.
    engine.levelCompleted(0);
    EXPECT_TRUE(level(1).mStars_1->visible());
    EXPECT_TRUE(level(2).mButton->visible());
    EXPECT_TRUE(level(2).mStars_0->visible());
    EXPECT_FALSE(level(3).mButton->visible());
    std::ifstream file(
        mDataDir / (AppSettings::SHARED_OBJECT_NAME + AppSettings::UNIQUE_SHARED_OBJECT_SUFFIX + ".json"));
    ASSERT_TRUE(file.good());
    const auto stored = nlohmann::json::parse(file);
    const int range = engine.getGameTaskRange(), type = engine.getGameTaskType();
    // The path is range, type, level, field. Level index 1 is the second level, the one just
    // unlocked. at() throws on a missing entry, so an incomplete file fails the case instead of
    // reading as a default.
    EXPECT_EQ(stored.at("gameProgress1").at(range).at(type).at(1).at(GameEngine::UNLOCKED), true);

    // Three stars show the full row.
    engine.levelCompleted(0);
    // Each completion adds one star, so with the call above this makes three. The rows replace one
    // another: the one-star row must go when the three-star row appears.
    engine.levelCompleted(0);
    EXPECT_TRUE(level(1).mStars_3->visible());
    EXPECT_FALSE(level(1).mStars_1->visible());
}

TEST_F(ViewTest, StarLevelOpensFromLevel12AtTheThreshold) {
    Main& app = launch();
    choose(app, 2, GameTypeSelectionDialog::RoveRozo);
    GameEngine& engine = *app.mGameEngine;
    StartGameButton& star = *app.mMainView->mBtn_Star_1_Container;
    // One call to levelCompleted() is worth one star, so a level gets its stars by being completed
    // that many times.
    auto earn = [&](int level, int stars) {
        for (int i = 0; i < stars; ++i)
            engine.levelCompleted(level);
    };
    // Level 13 has no button in bundle mode and plays no part.
    earn(13, 3);
    // Three stars on level 13 alone do not bring up the count, as level 12 has none yet.
    EXPECT_FALSE(star.mStarStats->visible());
    // 20 stars with one on level 12: locked, with the count and the small star.
    earn(0, 3);
    earn(1, 3);
    earn(2, 3);
    earn(3, 3);
    earn(4, 2);
    earn(12, 3);
    // The total includes the stars of level 13: 3 from there, 4 * 3 from levels 0 to 3, 2 from
    // level 4 and 3 from level 12 make 20.
    ASSERT_EQ(engine.getTotalNumberOfStars(), 20);
    EXPECT_TRUE(star.mDisabledButton->visible());
    EXPECT_FALSE(star.mButton->visible());
    EXPECT_TRUE(star.mStarStats->visible());
    EXPECT_TRUE(star.mSingleStar->visible());
    EXPECT_EQ(star.mStarStats->text(), "20 / 32");
    // The small star is placed from the measured width of the text, 6 pixels to its right, so it
    // has to move whenever the count changes.
    EXPECT_NEAR(star.mSingleStar->x(), star.mStarStats->x() + star.mStarStats->width() + 6, 1e-9);
    EXPECT_EQ(star.mStarStats->defaultTextFormat().size, 42);
    EXPECT_EQ(star.mStarStats->defaultTextFormat().color, AppSettings::DESIGN_ERROR_AND_WARNING_COLOR);
    // 32 of 32: open with the empty star, no count.
    earn(5, 3);
    earn(6, 3);
    earn(7, 3);
    earn(8, 3);
    // Four more levels at three stars each take 20 to exactly 32. The threshold is inclusive:
    // reaching it opens the level.
    ASSERT_EQ(engine.getTotalNumberOfStars(), 32);
    EXPECT_FALSE(star.mDisabledButton->visible());
    EXPECT_TRUE(star.mButton->visible());
    EXPECT_FALSE(star.mStarStats->visible());
    // The same button stays in place and has its state objects swapped, so these compare identity
    // and not looks.
    EXPECT_EQ(star.mButton->upState(), star.mStarBtnNotCompleted);
    EXPECT_EQ(star.mButton->downState(), star.mStarBtnNotCompletedH);
    // Won: the completed look.
    engine.levelCompleted(14);
    EXPECT_EQ(star.mButton->upState(), star.mStarBtnCompleted);
    // The hit area is swapped along with the visible face; otherwise the button would go on
    // testing taps against the old one.
    EXPECT_EQ(star.mButton->hitTestState(), star.mStarBtnCompleted);
    EXPECT_EQ(star.mButton->downState(), star.mStarBtnCompletedH);
}

TEST_F(ViewTest, LevelButtonsStartTheirLevelAfterTheManagerStarts) {
    Main& app = launch();
    choose(app, 1, GameTypeSelectionDialog::Trainer);
    RecordingTaskManager manager(app);
    // The game view holds a plain pointer to this local manager, so it must be cleared again
    // before the manager goes out of scope at the end of the case.
    app.mGameView->mTaskManager = &manager;
    const int before = clicks();
    AppSettings::GAME_MODE = 7;

    click(*app.mMainView->mBtn[5]);
    ASSERT_EQ(manager.starts.size(), 1u);
    EXPECT_EQ(manager.starts[0].mode, 7);
    EXPECT_EQ(manager.starts[0].taskType, app.mGameEngine->getGameTaskType());
    // The manager recorded the view that was current when it was started. Seeing the level screen
    // here proves the order: the manager starts first, then the view changes.
    EXPECT_EQ(manager.starts[0].viewAtStart, app.VIEW_MAIN);
    EXPECT_EQ(app.mGameView->mCurrentGameLevel, 4u);
    EXPECT_EQ(app.mCurrentView, app.VIEW_GAME);
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_FALSE(app.mMainView->visible());
    // No longer listening once left.
    click(*app.mMainView->mBtn[1]);
    EXPECT_EQ(manager.starts.size(), 1u);

    // Activating the screen again brings its listeners back, so the star button works where the
    // click just before was ignored.
    app.mMainView->activate();
    click(*app.mMainView->mBtn_Star_1);
    EXPECT_EQ(app.mGameView->mCurrentGameLevel, 14u);
    app.mGameView->mTaskManager = nullptr;
}

TEST_F(ViewTest, StartIsRefusedWithNowhereToPlay) {
    Main& app = launch();
    choose(app, 1, GameTypeSelectionDialog::Trainer);
    RecordingTaskManager manager(app);
    // No task manager installed; drag and drop chosen in an edition without its screen.
    for (bool dragAndDrop : {false, true}) {
        // Each pass removes one condition. The first has no manager with drag and drop off; the
        // second has a manager, so drag and drop alone must cause the refusal.
        app.mGameView->mTaskManager = dragAndDrop ? &manager : nullptr;
        AppSettings::USE_DRAG_N_DROP = dragAndDrop;
        const int before = clicks();
        std::vector<std::string> lines;
        platform::setTraceCapture([&](const std::string& line) { lines.push_back(line); });
        click(*app.mMainView->mBtn[1]);
        // The capture refers to the local vector, so it has to be switched off before the vector
        // goes out of scope at the end of the pass.
        platform::setTraceCapture({});
        EXPECT_EQ(lines.size(), 1u) << dragAndDrop;
        EXPECT_EQ(app.mCurrentView, app.VIEW_MAIN) << dragAndDrop;
        EXPECT_TRUE(app.mMainView->visible()) << dragAndDrop;
        EXPECT_EQ(clicks(), before) << dragAndDrop;
    }
    // In the second pass a manager was there to be called, so an empty list shows that the refusal
    // comes before the manager is started.
    EXPECT_TRUE(manager.starts.empty());
    app.mGameView->mTaskManager = nullptr;
}

TEST_F(ViewTest, OptionRowsFollowTheTopic) {
    Main& app = launch();
    ButtonLockManager& options = *app.mMainView->mButtonLockManager;
    // Reduces a row to position and caption of its visible buttons, in order. Hidden ones are
    // dropped, so an empty result means that the row is not shown.
    auto shown = [&](const std::vector<std::shared_ptr<BitmapButton>>& buttons) {
        std::vector<std::tuple<double, double, std::string>> out;
        for (const auto& b : buttons) {
            if (!b->visible())
                continue;
            auto t = ViewTest::texts(*b);
            out.emplace_back(b->x(), b->y(), t.empty() ? "" : t[0]);
        }
        return out;
    };
    using Row = std::vector<std::tuple<double, double, std::string>>;

    choose(app, 8, GameTypeSelectionDialog::Trainer);
    // Three of the six range buttons show for this topic. They stand 214 apart, which is the width
    // of 184 checked below plus a gap of 30.
    EXPECT_EQ(shown(options.mTaskRangeButtons), (Row{{140, 600, "30"}, {354, 600, "50"}, {568, 600, "99"}}));
    EXPECT_TRUE(shown(options.mTaskTypeButtons).empty());
    EXPECT_DOUBLE_EQ(options.mBtnRange[0]->width(), 184);

    // The screen is left before the next topic is chosen, so that the choice activates it afresh
    // and the rows are laid out again.
    app.mMainView->deactivate();
    choose(app, 3, GameTypeSelectionDialog::Trainer);
    EXPECT_TRUE(shown(options.mTaskRangeButtons).empty());
    const Row types = shown(options.mTaskTypeButtons);
    ASSERT_EQ(types.size(), 4u);
    const char* captions[] = {"3-2=?", "3-?=1", "?-2=1", "?-?=?"};
    double x = 140;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(std::get<0>(types[i]), x) << i;
        EXPECT_EQ(std::get<1>(types[i]), 600) << i;
        EXPECT_EQ(std::get<2>(types[i]), captions[i]) << i;
        // Type buttons are placed by their own widths, so each position is built up from the
        // buttons before it and not from a fixed step.
        x += options.mBtnTaskType[i]->width() + AppSettings::TYPE_BUTTON_X_GAP;
    }

    for (int topic : {1, 2, 7}) {
        app.mMainView->deactivate();
        choose(app, topic, GameTypeSelectionDialog::Trainer);
        EXPECT_TRUE(shown(options.mTaskRangeButtons).empty()) << topic;
        EXPECT_TRUE(shown(options.mTaskTypeButtons).empty()) << topic;
    }
}

TEST_F(ViewTest, ChoosingAnOptionStoresItAndRefreshesTheLevels) {
    Main& app = launch();
    choose(app, 8, GameTypeSelectionDialog::Trainer);
    ButtonLockManager& options = *app.mMainView->mButtonLockManager;
    GameEngine& engine = *app.mGameEngine;
    const int current = engine.getGameTaskRange();
    // Picks a range that differs from the current one whatever the default is: 1 if the current
    // one is 0, otherwise 0.
    const int other = current == 0 ? 1 : 0;
    // Exactly one active button per row, shown or not.
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(options.mTaskRangeButtons[r]->mIsActive, r == current) << r;
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(options.mTaskTypeButtons[t]->mIsActive, t == engine.getGameTaskType()) << t;

    // Progress is kept per range. This star opens the second level for the current range, which
    // gives the later switch something to hide.
    engine.levelCompleted(0);
    EXPECT_TRUE(app.mMainView->mBtn_Container[2]->mButton->visible());
    int before = clicks();
    // Tapping the option already chosen does nothing and does not count as a click.
    tapOn(*options.mTaskRangeButtons[current]);
    EXPECT_EQ(clicks(), before);

    tapOn(*options.mTaskRangeButtons[other]);
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_EQ(engine.getGameTaskRange(), other);
    EXPECT_TRUE(options.mTaskRangeButtons[other]->mActive->visible());
    EXPECT_FALSE(options.mTaskRangeButtons[current]->mActive->visible());
    // The other range has no stars: level 1 is locked there.
    EXPECT_FALSE(app.mMainView->mBtn_Container[2]->mButton->visible());
}

TEST_F(ViewTest, InfoButtonShowsOnceThereIsProgress) {
    Main& app = launch();
    choose(app, 1, GameTypeSelectionDialog::Trainer);
    MainView& view = *app.mMainView;
    EXPECT_FALSE(view.mBtn_Info->visible());
    app.mGameEngine->levelCompleted(0);
    EXPECT_FALSE(view.mBtn_Info->visible()); // decided only on activation
    // Leaving and opening the screen again makes it look at the progress anew.
    view.deactivate();
    view.activate();
    EXPECT_TRUE(view.mBtn_Info->visible());
    const int before = clicks();
    tapOn(*view.mBtn_Info);
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_EQ(app.mCurrentView, app.VIEW_INFO);
}

// A child winning levels on a full disk is told, on the level screen, that stars are not being saved; the
// line goes once a write succeeds again.
TEST_F(ViewTest, LevelScreenSaysWhileStarsCannotBeSaved) {
    // Clears the simulated failure when the case ends, also when an ASSERT returns early. The
    // setting is static and would otherwise make writes fail in later cases.
    struct SeamReset {
        ~SeamReset() { platform::SharedObject::failForTesting(platform::SharedObject::Step::Write, 0); }
    } seamReset;
    Main& app = launch();
    choose(app, 1, GameTypeSelectionDialog::Trainer);
    MainView& view = *app.mMainView;
    // The level is won while the screen is closed, as in play, so what the checks see is what
    // activation makes of the last save.
    auto winLevel = [&](int level) {
        view.deactivate();
        app.mGameEngine->levelCompleted(level);
        view.activate();
    };
    winLevel(0);
    EXPECT_FALSE(view.mSaveNotice->visible());

    platform::SharedObject::failForTesting(platform::SharedObject::Step::Write, ENOSPC);
    // The failed save reports on stderr; capturing it keeps the expected message out of the test
    // output.
    testing::internal::CaptureStderr();
    winLevel(1);
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(view.mSaveNotice->visible());
    EXPECT_EQ(view.mSaveNotice->text(), "Stars cannot be saved right now: the disk is full");
    // Small and out of the way: below the level grid, on the screen.
    const auto box = view.mSaveNotice->getBounds(&rt.stage());
    EXPECT_LE(box.height, 40);
    EXPECT_GE(box.y, view.mBtn_Star_1_Container->getBounds(&rt.stage()).bottom());
    EXPECT_LE(box.bottom(), Main::GAME_HEIGHT);

    platform::SharedObject::failForTesting(platform::SharedObject::Step::Write, 0);
    // It takes a new save to clear the notice: lifting the failure alone writes nothing.
    winLevel(2);
    EXPECT_FALSE(view.mSaveNotice->visible());
}

// A star won while the disk is full is not lost once space is freed: the store tries again every few
// seconds and when a screen opens, and the end of the run (window closed, SIGTERM) saves what is left.
TEST_F(ViewTest, AStarWonOnAFullDiskIsSavedOnceThereIsSpaceAgain) {
    struct SeamReset {
        ~SeamReset() { platform::SharedObject::failForTesting(platform::SharedObject::Step::Write, 0); }
    } seamReset;
    // One way in which the pending star can reach the disk. The application is passed in when the
    // step runs, because each round launches its own.
    struct Way {
        const char* what;
        std::function<void(Main&)> after; // what happens once space is freed
    };
    const std::vector<Way> ways = {
        {"a few seconds pass", [&](Main&) { rt.advance(GameEngine::SAVE_RETRY_DELAY_MS + 100); }},
        {"the level screen opens again",
         [&](Main& app) {
             // No time is advanced here, so the save has to come from opening the screen and not
             // from the retry timer.
             app.mMainView->deactivate();
             app.mMainView->activate();
         }},
        {"the run ends",
         [&](Main&) {
             // The quit is requested before run(), so the loop has nothing to wait for and returns
             // the requested code, 0, after the closing save.
             rt.runtime().quit(0);
             EXPECT_EQ(rt.runtime().run(), 0);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        // Gives each way a fresh fixture. The framework has already called SetUp() once and will
        // call TearDown() at the end, so this order keeps the calls paired.
        TearDown();
        SetUp();
        Main& app = launch();
        choose(app, 1, GameTypeSelectionDialog::Trainer);
        MainView& view = *app.mMainView;
        const std::filesystem::path progress = mDataDir / "appData_627.json";
        // Reads the file anew on each call. The path ends in level 0, field 2, its star count.
        // Parsing is told not to throw, so an unreadable file or a missing entry gives -1,
        // distinct from a stored 0.
        auto storedStars = [&] {
            std::ifstream in(progress);
            const auto stored = nlohmann::json::parse(in, nullptr, false);
            const auto at = nlohmann::json::json_pointer(
                "/gameProgress1/" + std::to_string(app.mGameEngine->getGameTaskRange()) + "/" +
                std::to_string(app.mGameEngine->getGameTaskType()) + "/0/2");
            return stored.contains(at) ? stored[at].get<int>() : -1;
        };
        // The progress file must already exist with no stars, so that a later 1 can only come from
        // the save under test.
        ASSERT_EQ(storedStars(), 0);

        platform::SharedObject::failForTesting(platform::SharedObject::Step::Write, ENOSPC);
        testing::internal::CaptureStderr();
        view.deactivate();
        app.mGameEngine->levelCompleted(0);
        view.activate();
        // Still full: the retries fail without a line each.
        rt.advance(3 * GameEngine::SAVE_RETRY_DELAY_MS);
        const std::string err = testing::internal::GetCapturedStderr();
        std::size_t lines = 0;
        for (std::size_t at = err.find("not saved"); at != std::string::npos;
             at = err.find("not saved", at + 1))
            ++lines;
        // The first failure is reported once; the three retry delays that pass afterwards add no
        // further lines.
        EXPECT_EQ(lines, 1u) << err;
        ASSERT_TRUE(view.mSaveNotice->visible());
        // The failed writes have left the earlier file readable, still with its old count.
        EXPECT_EQ(storedStars(), 0);

        platform::SharedObject::failForTesting(platform::SharedObject::Step::Write, 0);
        way.after(app);
        EXPECT_EQ(storedStars(), 1);
        EXPECT_EQ(app.mGameEngine->saveError(), 0);
        // The run that ended shows nothing more.
        if (&way != &ways.back()) {
            EXPECT_FALSE(view.mSaveNotice->visible()) << "the notice goes while the screen is open";
        }
    }
}

TEST_F(ViewTest, NewUserPlaysTheFirstLevelOfTheFirstTopic) {
    Main& app = launch();
    // Goes through the selection screen by taps instead of choose(), so the buttons must also be
    // reachable on the stage.
    tapOn(*app.mSelectionView->mBtn[1]);
    tapOn(*app.mSelectionView->mGameTypeSelectionDialog->mKindButtons[GameTypeSelectionDialog::Trainer]);
    ASSERT_EQ(app.mCurrentView, app.VIEW_MAIN);
    EXPECT_TRUE(AppSettings::USE_MATH_TRAINER);
    EXPECT_EQ(AppSettings::GAME_STORAGE_SUFFIX, 1);
    // A locked level: nothing happens.
    tapOn(*app.mMainView->mBtn_Container[2]->mDisabledButton);
    EXPECT_EQ(app.mCurrentView, app.VIEW_MAIN);
    // Two clicks come from the topic and the dialog; the tap on the locked level adds none. The
    // open level below makes the third.
    EXPECT_EQ(clicks(), 2);
    tapOn(*app.mMainView->mBtn[1]);
    EXPECT_EQ(app.mCurrentView, app.VIEW_GAME);
    EXPECT_EQ(app.mGameView->mCurrentGameLevel, 0u);
    EXPECT_TRUE(app.mGameView->visible());
    EXPECT_FALSE(app.mMainView->visible());
    EXPECT_EQ(clicks(), 3);
}

TEST(BitmapButtonTest, NewFacesKeepTheStateShown) {
    auto face = [] { return std::make_shared<platform::Sprite>(); };
    // The faces are active, enabled and locked, in that order. With no locked face the button sets
    // mSkipLocked, and it starts out showing the enabled one.
    BitmapButton button(face(), face(), nullptr);
    EXPECT_TRUE(button.mSkipLocked);
    EXPECT_TRUE(button.mEnabled->visible());
    EXPECT_FALSE(button.mActive->visible());
    button.setActive();
    auto active = face(), enabled = face();
    // The faces are replaced while the button is active. The old ones must leave the child list,
    // the null face adds no child, and the new active face has to be the visible one without
    // another setActive().
    button.update(active, enabled, nullptr);
    ASSERT_EQ(button.numChildren(), 2);
    EXPECT_EQ(button.getChildAt(0), active);
    EXPECT_TRUE(active->visible());
    EXPECT_FALSE(enabled->visible());
    // Switching state afterwards must act on the new faces, not on the ones given to the
    // constructor.
    button.setEnabled();
    EXPECT_FALSE(active->visible());
    EXPECT_TRUE(enabled->visible());
}
