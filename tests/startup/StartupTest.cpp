/*
 * Starts the whole program on a headless stage and checks the state it reaches: screens and their
 * order, scaling, number notation, the recogniser worker, screenshots and the choice of a topic. A
 * test first sets its environment, assets or edition hook, then calls start(), which builds the
 * document object and puts it on the stage. Resizes, key presses and loss of focus go in through
 * the backend, and a frame is run before their effect is checked. Settings, hooks and environment
 * variables are shared by the process, so a change that the fixture does not undo has to be undone
 * in the test.
 */
#include "app/AppSettings.h"
#include "app/IAppConfig.h"
#include "app/Main.h"
#include "games/ITaskManager.h"
#include "games/secondGrade/SecondGradeManager.h"
#include "games/secondGrade/SecondGradeRenderer.h"
#include "headless/HeadlessRuntime.h"
#include "platform/Assets.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/Capabilities.h"
#include "platform/KeyboardEvent.h"
#include "platform/MessageChannel.h"
#include "platform/SharedObject.h"
#include "platform/SimpleButton.h"
#include "platform/Timer.h"
#include "platform/Trace.h"
#include "platform/Worker.h"
#include "platform/WorkerDomain.h"
#include "support/AppFixture.h"
#include "support/OptionModel.h"
#include "utils/AssetFactory.h"
#include "utils/GameEngine.h"
#include "utils/GameManagerLoader.h"
#include "utils/MyStats.h"
#include "utils/physics/rove_rozo/Physx.h"
#include "views/DragAndDropTaskView.h"
#include "views/GameView.h"
#include "views/InfoView.h"
#include "views/MainView.h"
#include "views/SelectionView.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

class StartupTest : public testsupport::AppFixture {};

TEST_F(StartupTest, FirstFrameShowsTheSelectionScreenOverTheEditionBackground) {
    Main& app = start();
    rt.frame();
    EXPECT_EQ(app.mCurrentView, app.VIEW_SELECTION);
    EXPECT_EQ(rt.stage().color(), 0xFAE3D9u);
    // Children run from the bottom up: four backgrounds first, then the screens, with the game
    // screen on top.
    std::vector<platform::DisplayObject*> expected = {
        app.mImgBgColor.get(),    app.mImgBgCustom.get(), app.mImgBgSky.get(), app.mImgBgBottom.get(),
        app.mSelectionView.get(), app.mMainView.get(),    app.mInfoView.get(), app.mGameView.get()};
    // An assertion that stops the test, because the loop below indexes expected by child number.
    ASSERT_EQ(app.numChildren(), static_cast<int>(expected.size()));
    for (int i = 0; i < app.numChildren(); ++i)
        EXPECT_EQ(app.getChildAt(i).get(), expected[i]) << i;

    EXPECT_FALSE(app.mImgBgColor->visible());
    EXPECT_TRUE(app.mImgBgCustom->visible());
    EXPECT_FALSE(app.mImgBgSky->visible());
    EXPECT_FALSE(app.mImgBgBottom->visible());
    EXPECT_TRUE(app.mSelectionView->visible());
    EXPECT_FALSE(app.mMainView->visible());
    // 1280 design pixels plus a margin of 300 on both sides, which is why the picture starts at x
    // -300. The margin fills what the fit leaves free: at 2436 by 1125 that is 318 / 1.40625,
    // about 226 design pixels on the left.
    EXPECT_DOUBLE_EQ(app.mImgBgColor->width(), 1880);
    EXPECT_EQ(app.mImgBgColor->bitmapData()->getPixel32(5, 5), 0xFFFAE3D9u);
    for (auto* b : {app.mImgBgColor.get(), app.mImgBgCustom.get(), app.mImgBgSky.get()}) {
        EXPECT_DOUBLE_EQ(b->x(), -300);
        EXPECT_DOUBLE_EQ(b->y(), -100);
    }
    EXPECT_DOUBLE_EQ(app.mImgBgBottom->x(), -300);
    EXPECT_DOUBLE_EQ(app.mImgBgBottom->y(), 780);
    EXPECT_EQ(app.mSelectionView->mNumberOfButtons, 8);

    // The sky's pixels were transformed once: (1.02, 1, 1.1) then (70, 20, -40).
    auto original = AssetFactory::ImgBg.newBitmapData();
    platform::ColorTransform ct(1.02, 1, 1.1, 1, 70, 20, -40, 0);
    // The expected value comes from an untouched copy of the picture, so a transform applied
    // twice, or not at all, would give another colour.
    EXPECT_EQ(app.mImgBgSky->bitmapData()->getPixel32(400, 300), ct.apply(original->getPixel32(400, 300)));
    // The bottom strip is tinted with the button colour where it has any alpha.
    auto& bottom = *app.mImgBgBottom->bitmapData();
    // Walks down column 900 to the first fully opaque pixel and compares that one. The flag makes
    // the test fail if the column has no such pixel, where the colour check alone would be skipped
    // unnoticed.
    bool tinted = false;
    for (int y = 0; y < bottom.height() && !tinted; ++y) {
        std::uint32_t p = bottom.getPixel32(900, y);
        if ((p >> 24) == 0xFF) {
            EXPECT_EQ(p & 0xFFFFFF, 0xB83B5Eu);
            tinted = true;
        }
    }
    EXPECT_TRUE(tinted);
}

TEST_F(StartupTest, FitScalesAndCentresTheDesign) {
    Main& app = start();
    struct Case {
        int w, h;
        double scale, x, y;
    };
    // The scale is the smaller of w / 1280 and h / 800, and the free space is halved. 2048 by 1536
    // gives 1.6 against 1.92, so 1.6 wins and y is (1536 - 800 * 1.6) / 2 = 128. 2436 by 1125 is
    // limited by its height: 1125 / 800 = 1.40625 and x is (2436 - 1800) / 2 = 318.
    for (Case c : {Case{2048, 1536, 1.6, 0, 128}, Case{2436, 1125, 1.40625, 318, 0},
                   Case{2560, 1600, 2, 0, 0}, Case{1280, 800, 1, 0, 0}}) {
        rt.backend().resize(c.w, c.h);
        rt.frame();
        EXPECT_DOUBLE_EQ(app.mScale, c.scale) << c.w;
        EXPECT_DOUBLE_EQ(app.mXOffset, c.x) << c.w;
        EXPECT_DOUBLE_EQ(app.mYOffset, c.y) << c.w;
        EXPECT_DOUBLE_EQ(app.x(), c.x);
        EXPECT_DOUBLE_EQ(app.y(), c.y);
        EXPECT_DOUBLE_EQ(app.scaleX(), c.scale);
        EXPECT_DOUBLE_EQ(app.scaleY(), c.scale);
        // Corner controls stay 5 design pixels from the physical corner.
        EXPECT_DOUBLE_EQ(app.mInfoView->mBtnBack->x(), 5 - c.x / c.scale);
        // With y 128 and scale 1.6 the button goes to 5 - 80 = -75, which is -75 * 1.6 + 128 = 8
        // on the screen, or 5 design pixels.
        EXPECT_DOUBLE_EQ(app.mGameView->mBtnBack->y(), 5 - c.y / c.scale);
    }
}

TEST_F(StartupTest, NotationDefaultsFollowTheLanguage) {
    struct Case {
        const char* language;
        int math, decimal;
    };
    // The language code has to match as a whole: pt gets decimal notation 2, while pt-BR falls
    // back to 1 and 1 like English.
    std::vector<Case> cases = {{"de", 2, 2}, {"ru", 2, 2}, {"cs", 1, 2}, {"es", 1, 2},
                               {"fr", 1, 2}, {"it", 1, 2}, {"nl", 1, 2}, {"pl", 1, 2},
                               {"pt", 1, 2}, {"tr", 1, 2}, {"sv", 1, 2}, {"da", 1, 2},
                               {"nb", 1, 2}, {"en", 1, 1}, {"", 1, 1},   {"pt-BR", 1, 1}};
    for (const Case& c : cases) {
        // Every language needs a data folder of its own, because a notation stored by the round
        // before would win over the language. SetUp also sets LANGUAGE to en, so the case's value
        // must be set after it.
        TearDown();
        SetUp();
        setenv("LANGUAGE", c.language, 1);
        setenv("LC_ALL", "C", 1);
        Main& app = start();
        EXPECT_EQ(app.mMathLocalization, c.math) << c.language;
        EXPECT_EQ(app.mDecimalLocalization, c.decimal) << c.language;
        // TearDown unsets LANGUAGE but not LC_ALL, which would otherwise reach later tests.
        unsetenv("LC_ALL");
    }
}

TEST_F(StartupTest, StoredNotationWinsOverTheLanguage) {
    setenv("LANGUAGE", "de", 1);
    EXPECT_EQ(start().mDecimalLocalization, 2);
    // A later start in English on the same data keeps the stored German choices.
    rt.stage().removeChild(mApp);
    mApp.reset();
    // The cache and the settings are reset by hand because TearDown and SetUp would replace the
    // data folder, and with it the choice that the second start has to find.
    platform::SharedObject::clearCache();
    AppSettings::writeDefaults();
    setenv("LANGUAGE", "en", 1);
    Main& again = start();
    EXPECT_EQ(again.mMathLocalization, 2);
    EXPECT_EQ(again.mDecimalLocalization, 2);
}

TEST_F(StartupTest, LeavingTheProgramOnlyEndsARoveRozoGame) {
    Main& app = start();
    auto leave = [&] {
        rt.backend().deactivate();
        rt.frame();
    };
    // View and mode are assigned directly, so each block states its whole starting point without
    // playing a game.
    app.mCurrentView = app.VIEW_GAME;
    AppSettings::USE_ROVE_ROZO = true;
    leave();
    EXPECT_EQ(app.mCurrentView, app.VIEW_MAIN);

    app.mCurrentView = app.VIEW_GAME;
    AppSettings::USE_ROVE_ROZO = false;
    leave();
    EXPECT_EQ(app.mCurrentView, app.VIEW_GAME);

    app.mCurrentView = app.VIEW_MAIN;
    AppSettings::USE_ROVE_ROZO = true;
    leave();
    EXPECT_EQ(app.mCurrentView, app.VIEW_MAIN);

    app.mCurrentView = app.VIEW_SELECTION;
    AppSettings::ENABLE_MULTI_APP_BUNDLE_SCROLLING = true;
    // Both timers are started first, so finding them stopped is the result of leaving and not
    // their initial state.
    app.mSelectionView->mScrollUpTimer.start();
    app.mSelectionView->mScrollDownTimer.start();
    leave();
    EXPECT_FALSE(app.mSelectionView->mScrollUpTimer.running());
    EXPECT_FALSE(app.mSelectionView->mScrollDownTimer.running());
}

TEST_F(StartupTest, PromoModeIgnoresLeavingTheProgram) {
    // The hook must be set before start(), which is when the edition settings take effect;
    // TearDown clears it.
    Main::sAfterEditionConfig = [] { AppSettings::PROMO_IMAGE_MODE = true; };
    Main& app = start();
    EXPECT_EQ(rt.stage().color(), AppSettings::PROMO_IMAGE_BG_COLOR);
    // The same starting point that ends the game in the test above, yet here the view stays.
    app.mCurrentView = app.VIEW_GAME;
    AppSettings::USE_ROVE_ROZO = true;
    rt.backend().deactivate();
    rt.frame();
    EXPECT_EQ(app.mCurrentView, app.VIEW_GAME);
}

TEST_F(StartupTest, WithoutBundleModeTheLevelScreenComesFirst) {
    Main::sAfterEditionConfig = [] { AppSettings::BUNDLE_MODE = false; };
    Main& app = start();
    EXPECT_EQ(app.mSelectionView, nullptr);
    EXPECT_EQ(app.mCurrentView, app.VIEW_MAIN);
    EXPECT_TRUE(app.mMainView->visible());
    // The fit has to work while mSelectionView is null.
    rt.backend().resize(2048, 1536);
    rt.frame();
    EXPECT_DOUBLE_EQ(app.mInfoView->mBtnBack->y(), 5 - 128 / 1.6);
}

TEST_F(StartupTest, DragAndDropEditionHasItsScreen) {
    Main::sAfterEditionConfig = [] { AppSettings::ENABLE_DRAG_N_DROP_MODE = true; };
    Main& app = start();
    ASSERT_NE(app.mDragAndDropView, nullptr);
    // The last child is drawn on top, so this screen lies above the others.
    EXPECT_EQ(app.getChildAt(app.numChildren() - 1).get(), app.mDragAndDropView.get());
    EXPECT_DOUBLE_EQ(app.mDragAndDropView->mBtnBack->x(), 5);
}

TEST_F(StartupTest, TheFitMovesEveryScreenInOrder) {
    Main::sAfterEditionConfig = [] { AppSettings::ENABLE_DRAG_N_DROP_MODE = true; };
    std::vector<std::string> moved;
    Main::sOnUpdateOffset = [&](const char* screen) { moved.push_back(screen); };
    start();
    // Drops whatever the fit reported during start(), so the list holds the calls of this one
    // resize.
    moved.clear();
    rt.backend().resize(2048, 1536);
    rt.frame();
    // The hook refers to the local moved, which is gone by the time TearDown clears the hooks, so
    // it is cleared here.
    Main::sOnUpdateOffset = nullptr;
    EXPECT_EQ(moved, (std::vector<std::string>{"selection", "info", "game", "dragAndDrop"}));
}

TEST_F(StartupTest, RecogniserWorkerStartsOnALaterFrame) {
    // An empty entry point is enough: the test looks at the worker's state and its channel, not at
    // any recognition.
    platform::WorkerDomain::registerEntry("vecl", [] {});
    Main& app = start();
    EXPECT_EQ(app.mVCWorker, nullptr);
    EXPECT_EQ(app.mGameView->mMainToWorker, nullptr);
    rt.frame();
    rt.frame();
    ASSERT_NE(app.mVCWorker, nullptr);
    EXPECT_EQ(app.mVCWorker->state(), platform::Worker::State::Running);
    ASSERT_NE(app.mGameView->mMainToWorker, nullptr);
    auto published = app.mVCWorker->getSharedProperty("mainToWorker");
    // Comparing shared pointers checks identity: the worker must be given the very channel the
    // game screen writes to, not an equal one. any_cast throws if the property holds another type.
    EXPECT_EQ(std::any_cast<std::shared_ptr<platform::MessageChannel>>(published),
              app.mGameView->mMainToWorker);
}

TEST_F(StartupTest, MissingWorkerFileOnlyLogs) {
    auto assets = mDataDir / "assets-without-worker";
    fs::create_directories(assets);
    // Points the program at an empty folder; the next SetUp restores the real one.
    platform::Assets::setDirectory(assets);
    testing::internal::CaptureStderr();
    Main& app = start();
    rt.frame();
    rt.frame();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(app.mVCWorker, nullptr);
    EXPECT_NE(err.find("vecl.swf"), std::string::npos);
}

TEST_F(StartupTest, ScreenshotKeyWritesNumberedImages) {
    // SetUp switched the debugger off, so it is switched on before start() for the screenshot key
    // to be enabled.
    platform::Capabilities::setDebugger(true);
    Main& app = start();
    ASSERT_TRUE(AppSettings::ENABLE_SCREEN_SHOTS);
    fs::path folder = AppSettings::SCREEN_SHOT_PATH;
    rt.backend().keyDown(65);
    rt.frame();
    EXPECT_FALSE(fs::exists(folder / "screen1.png"));
    rt.backend().keyDown(platform::Keyboard::S);
    rt.frame();
    rt.backend().keyDown(platform::Keyboard::S);
    rt.frame();
    EXPECT_TRUE(fs::exists(folder / "screen1.png"));
    EXPECT_TRUE(fs::exists(folder / "screen2.png"));
    // The counter holds the number of the next image: it starts at 1 and stands at 3 after two
    // shots.
    EXPECT_EQ(app.mScreenShotCounter, 3);

    struct Case {
        int w, h, iw, ih;
    };
    // Three window shapes are enlarged to a fixed image size of about the same proportions, for
    // example 1280 by 960 (1.333) to 2732 by 2048 (1.334). 1000 by 700 fits none of them and keeps
    // its size.
    for (Case c : {Case{1280, 960, 2732, 2048}, Case{1422, 800, 2208, 1242}, Case{1731, 800, 2688, 1242},
                   Case{1000, 700, 1000, 700}}) {
        rt.backend().resize(c.w, c.h);
        rt.frame();
        // Read before the key press, as this is the number the coming image will carry.
        int n = app.mScreenShotCounter;
        rt.backend().keyDown(platform::Keyboard::S);
        rt.frame();
        auto shot =
            platform::BitmapData::fromPngFile((folder / ("screen" + std::to_string(n) + ".png")).string());
        ASSERT_TRUE(shot) << c.w;
        EXPECT_EQ(shot->width(), c.iw);
        EXPECT_EQ(shot->height(), c.ih);
    }

    // Nothing can be created under /proc, so the write fails, and the counter must stay where it
    // is so that no number is skipped.
    AppSettings::SCREEN_SHOT_PATH = "/proc/no-such-folder";
    int before = app.mScreenShotCounter;
    rt.backend().keyDown(platform::Keyboard::S);
    rt.frame();
    EXPECT_EQ(app.mScreenShotCounter, before);
}

TEST_F(StartupTest, DebugOverlaySitsOnTopWhenAskedFor) {
    Main::sAfterEditionConfig = [] { AppSettings::SHOW_DEBUG_STATS = true; };
    Main& app = start();
    auto top = app.getChildAt(app.numChildren() - 1);
    ASSERT_NE(dynamic_cast<MyStats*>(top.get()), nullptr);
    EXPECT_DOUBLE_EQ(top->x(), 1000);
    EXPECT_DOUBLE_EQ(top->y(), 0);
    EXPECT_EQ(AppSettings::COMPRESS_METHOD, "lzma");
}

TEST_F(StartupTest, OffTheDeviceTheEmbeddedRecogniserStartsAtOnce) {
    platform::WorkerDomain::registerEntry("vecl", [] {});
    Main::sAfterEditionConfig = [] { AppSettings::IS_IOS = false; };
    Main& app = start();
    // addStats switched the method to lzma before the worker was unpacked.
    EXPECT_EQ(AppSettings::COMPRESS_METHOD, "lzma");
    // No frame has run since start(), unlike in the test above where the worker appears after two.
    ASSERT_NE(app.mVCWorker, nullptr);
    EXPECT_NE(app.mGameView->mMainToWorker, nullptr);
}

TEST_F(StartupTest, ChoosingATopicAppliesItsModeAndStoresOnItsSuffix) {
    Main& app = start();
    ASSERT_TRUE(AppSettings::mGameManagerLoaderLoad);
    std::vector<std::string> lines;
    // The capture writes into the local lines, so it is replaced by an empty one before lines goes
    // out of scope.
    platform::setTraceCapture([&](const std::string& line) { lines.push_back(line); });

    // The trainer path of the third topic, as the game-kind dialog takes it.
    AppSettings::enableTrainer();
    app.mSelectionView->resetCurrentSettings();
    AppSettings::mCurrentAppConfig->onBundleBtn3Click();
    app.mSelectionView->deactivate(5);
    platform::setTraceCapture({});

    EXPECT_EQ(testsupport::optionModel(),
              "ranges hidden n0 w138 | types n4 w172 1:'3-2=?'@45 2:'3-?=1'@45 3:'?-2=1'@45 4:'?-?=?'@45"
              " | scale 1");
    EXPECT_EQ(AppSettings::ACTIVE_GAME_TYPE, 645);
    EXPECT_EQ(AppSettings::GAME_MODE, 35);
    EXPECT_EQ(AppSettings::GAME_STORAGE_SUFFIX, 5);
    EXPECT_EQ(app.mGameEngine->getGameTaskRange(), 2); // no range buttons: the third range
    EXPECT_EQ(app.mCurrentView, app.VIEW_MAIN);
    EXPECT_TRUE(lines.empty());

    // Topics 3 and 4 run on the grade-2 manager, whose row stands at 220 in every game kind.
    GameView& game = *app.mGameView;
    // The game screen must use the loader's own manager object, not a second one of the same type.
    ASSERT_EQ(game.mTaskManager, GameManagerLoader::mSecondGradeManager.get());
    auto* renderer = dynamic_cast<SecondGradeRenderer*>(game.mTaskRenderer);
    ASSERT_NE(renderer, nullptr);
    // Its glyphs lie hidden directly above the game screen's bottom child (the first game world), the last
    // inserted lowest.
    const Operand* row[] = {renderer->mOperand1.get(), renderer->mOperator.get(), renderer->mOperand2.get(),
                            renderer->mEquals.get(), renderer->mResult.get()};
    EXPECT_NE(std::dynamic_pointer_cast<Physx>(game.getChildAt(0)), nullptr);
    for (int i = 0; i < 5; ++i) {
        // The first operand (i = 0) is child 5 and the result (i = 4) is child 1, directly above
        // the game world at child 0.
        EXPECT_EQ(game.getChildAt(5 - i).get(), row[i]) << i;
        EXPECT_FALSE(row[i]->visible()) << i;
    }

    // 35 is the GAME_MODE checked above, so the task started is one of the chosen topic.
    game.mTaskManager->step2Start(35, 0);
    game.mTaskRenderer->step5ShowTask();
    for (const Operand* o : row) {
        EXPECT_TRUE(o->visible());
        EXPECT_DOUBLE_EQ(o->y(), 220);
    }
    // The result is missing: it waits empty at x 0, the rest packed from x 50.
    EXPECT_DOUBLE_EQ(renderer->mOperand1->x(), 50);
    EXPECT_EQ(renderer->mResult->numChildren(), 0);
    EXPECT_GT(renderer->mEquals->x(), renderer->mOperand2->x());

    // The program is taken down by hand to see the loader flag fall; TearDown then finds mApp null
    // and skips the removal. game, renderer and row refer to objects of the program and must not
    // be used after this.
    rt.stage().removeChild(mApp);
    mApp.reset();
    EXPECT_FALSE(AppSettings::mGameManagerLoaderLoad);
}
