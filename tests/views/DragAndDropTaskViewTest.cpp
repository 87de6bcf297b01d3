// The drag-and-drop screen and its engine in the test edition, played through the stage on the virtual
// clock.

#include "views/DragAndDropFixture.h"

#include "platform/Bitmap.h"
#include "platform/HeadlessBackend.h"
#include "platform/KeyboardEvent.h"
#include "platform/MouseEvent.h"
#include "platform/NativeApplication.h"
#include "platform/SimpleButton.h"
#include "platform/Stage.h"
#include "utils/GameEngine.h"
#include "utils/ProgressBar.h"
#include "utils/drag_and_drop/DragAndDropBitmapSprite.h"
#include "utils/physics/UI/YouWon.h"
#include "views/GameView.h"

#include <cmath>
#include <string>

namespace {

using Engine = DragAndDropGameEngine;

// What the equation shows: the three numbers (0 for the question mark) and the visible sign.
struct Shown {
    // A question mark and a 0 read the same here. That is unambiguous, because the drawn operands
    // and results in these tests are all at least 1.
    int operand1, operand2, result;
    // False stands for a shown minus as well as for both signs showing at once, so comparing with
    // true also proves that the minus is hidden.
    bool plus;
    bool operator==(const Shown&) const = default;
};

// Reads the values held by the equation's own pictures, not the engine's numbers, so a comparison
// checks what showTask put on the screen. For 3 + ? = 7 it yields {3, 0, 7, true}, while the
// engine's right answer is 4.
Shown shown(const DragAndDropTaskView& view) {
    return {view.mOperand1->mCurrentValue, view.mOperand2->mCurrentValue, view.mResult->mCurrentValue,
            view.mPlus->visible() && !view.mMinus->visible()};
}

// Digits 1 to 10 lie at indices 0 to 9. A value such as 0 or 11 makes at() throw, which fails the
// test instead of reading outside the array.
DigitSprite& digit(DragAndDropTaskView& view, int value) {
    return *view.mDigitSpriteArray.at(static_cast<std::size_t>(value - 1));
}

} // namespace

// Uses start() and not launch(), so the test edition is not installed and mSounds stays null. The
// checks therefore go through the app's own sound manager.
TEST_F(DragAndDropTest, ShippedEditionHasNoDragAndDrop) {
    std::vector<std::string> moved;
    // The hook must be set before start(), so that offset updates made during the start are
    // recorded along with those of the resize. The list is declared first because the hook writes
    // to it by reference.
    Main::sOnUpdateOffset = [&](const char* screen) { moved.push_back(screen); };
    Main& app = start();
    rt.backend().resize(2048, 1536);
    rt.frame();
    EXPECT_EQ(app.mDragAndDropView, nullptr);
    EXPECT_TRUE(app.mSoundManager->mSoundArray.empty());
    EXPECT_EQ(std::count(moved.begin(), moved.end(), std::string("dragAndDrop")), 0);
    EXPECT_FALSE(
        app.mSelectionView->mGameTypeSelectionDialog->mKindButtons[GameTypeSelectionDialog::DragAndDrop]
            ->visible());
}

TEST_F(DragAndDropTest, TheDialogOffersDragAndDropFirstAndALevelButtonOpensItsScreen) {
    Main& app = launch();
    EXPECT_EQ(mSounds->mSoundArray.size(), 19u);
    tapOn(*app.mSelectionView->mBtn[1]);
    auto& dialog = *app.mSelectionView->mGameTypeSelectionDialog;
    const auto& dnd = *dialog.mKindButtons[GameTypeSelectionDialog::DragAndDrop];
    ASSERT_TRUE(dnd.visible());
    // Checks reading order: each other visible kind lies lower than drag and drop, or on the same
    // row further right. Hidden kinds are skipped, as their places do not matter.
    for (const auto& b : dialog.mKindButtons) {
        if (b.get() != &dnd && b->visible()) {
            EXPECT_TRUE(b->y() > dnd.y() || (b->y() == dnd.y() && b->x() > dnd.x()));
        }
    }
    tapOn(dnd);
    EXPECT_TRUE(AppSettings::USE_DRAG_N_DROP);
    EXPECT_EQ(app.mCurrentView, app.VIEW_MAIN);
    // Taken before the level is opened, to show later that the drag-and-drop engine keeps its own
    // level and leaves the one of the ordinary game view alone.
    const unsigned gameLevelBefore = app.mGameView->mCurrentGameLevel;
    tapOn(*app.mMainView->mBtn[1]);
    DragAndDropTaskView& view = *app.mDragAndDropView;
    EXPECT_EQ(app.mCurrentView, 4);
    EXPECT_TRUE(view.visible());
    EXPECT_FALSE(app.mMainView->visible());
    EXPECT_FALSE(app.mGameView->visible());
    EXPECT_EQ(app.mGameView->mCurrentGameLevel, gameLevelBefore);
    // Level buttons count from 1 and levels from 0, so button 1 opens level 0, whose bar has 6
    // tasks.
    EXPECT_EQ(view.mGameEngine.mCurrentGameLevel, 0u);
    EXPECT_EQ(view.mProgressBar->mNumOfTasks, 6);
}

// Checks the fixed design coordinates first, then the parts that move with the window. The
// equation and the digits are placed in design pixels, while the back button and the bar are
// shifted to stay at the edge of the physical screen.
TEST_F(DragAndDropTest, LayoutAndTheCornerControlsFollowEveryFit) {
    Main& app = launch();
    DragAndDropTaskView& view = *app.mDragAndDropView;
    EXPECT_DOUBLE_EQ(view.mOperand1->x(), 240);
    EXPECT_DOUBLE_EQ(view.mOperand2->x(), 587);
    EXPECT_DOUBLE_EQ(view.mResult->x(), 936);
    for (const auto* o : {view.mOperand1.get(), view.mOperand2.get(), view.mResult.get()})
        EXPECT_DOUBLE_EQ(o->y(), 50);
    for (const auto* s : {view.mPlus.get(), view.mMinus.get()}) {
        EXPECT_DOUBLE_EQ(s->x(), 474);
        EXPECT_DOUBLE_EQ(s->y(), 110);
    }
    EXPECT_DOUBLE_EQ(view.mEquals->x(), 821);
    EXPECT_DOUBLE_EQ(view.mEquals->y(), 119);
    // The five column positions of the digits. Digit 7 has (7 - 1) % 5 = 1, so it lies at x 276,
    // and being above 5 it lies in the lower row at y 567.
    const double xs[] = {15, 276, 538, 799, 1061};
    for (int v = 1; v <= 10; ++v) {
        EXPECT_DOUBLE_EQ(digit(view, v).x(), xs[(v - 1) % 5]) << v;
        EXPECT_DOUBLE_EQ(digit(view, v).y(), v <= 5 ? 345 : 567) << v;
        EXPECT_EQ(digit(view, v).mAnswerValue, v);
    }
    // Drawing order: back button, the equation, the bar, the digits; the last digit on top.
    EXPECT_EQ(view.getChildIndex(view.mBtnBack.get()), 0);
    EXPECT_EQ(view.getChildIndex(view.mResult.get()), 6);
    EXPECT_EQ(view.getChildIndex(view.mProgressBar.get()), 7);
    // The bar is child 7, so the ten digits take 8 to 17. A pressed digit is moved to this last
    // index, which must therefore stay the top one.
    EXPECT_EQ(view.mLastDigitIndex, 17);
    EXPECT_EQ(view.getChildIndex(&digit(view, 10)), 17);
    // The minus sign alone is drawn unsmoothed.
    EXPECT_FALSE(view.mImgMinus->smoothing());
    EXPECT_TRUE(view.mImgPlus->smoothing());

    // At 2048 x 1536 the scale is 1.6, so the window is 960 design pixels high and shows 80 above
    // the 800 of the design: 5 - 80 = -75 for the button and 15 - 80 = -65 for the bar. At 2560 x
    // 800 the scale is 1 and 640 extra pixels lie on the left, hence 5 - 640 = -635.
    struct Fit {
        int width, height;
        double backX, backY, barY;
    } fits[] = {{2048, 1536, 5, -75, -65}, {1280, 800, 5, 5, 15}, {2560, 800, -635, 5, 15}};
    for (const Fit& f : fits) {
        rt.backend().resize(f.width, f.height);
        rt.frame();
        EXPECT_DOUBLE_EQ(view.mBtnBack->x(), f.backX) << f.width;
        EXPECT_DOUBLE_EQ(view.mBtnBack->y(), f.backY) << f.width;
        EXPECT_DOUBLE_EQ(view.mProgressBar->y(), f.barY) << f.width;
        // The back button's corner is 5 design pixels in from the physical screen's corner.
        const auto r = view.mBtnBack->getBounds(&rt.stage());
        EXPECT_NEAR(r.x, 5 * app.mScale, 1e-9) << f.width;
        EXPECT_NEAR(r.y, 5 * app.mScale, 1e-9) << f.width;
    }
}

// Opens a level by taps once, so that topic and kind are set, and then enters the other levels
// directly through activate(). The engine's count and the bar's must agree, since the bar is
// filled from one and the level ends by the other.
TEST_F(DragAndDropTest, TasksPerLevel) {
    Main& app = launch();
    DragAndDropTaskView& view = *app.mDragAndDropView;
    openLevel(app, 1);
    // Levels 0, 1 and 12 have level + 6 tasks. Level 13 would have 19 by that rule but has 20, as
    // does level 14.
    const std::pair<unsigned, int> cases[] = {{0, 6}, {1, 7}, {12, 18}, {13, 20}, {14, 20}};
    for (auto [level, tasks] : cases) {
        // Leaves the screen before it is activated again, as a player would, so each row also
        // checks that the progress starts from 0.
        view.goBackToMainMenu();
        view.activate(level);
        EXPECT_EQ(view.mGameEngine.mNumberOfQuestions, tasks) << level;
        EXPECT_EQ(view.mProgressBar->mNumOfTasks, tasks) << level;
        EXPECT_EQ(view.mProgressBar->mProgress, 0) << level;
    }
}

// Feeds scripted random numbers to the engine and checks the numbers drawn, then checks which of
// them is hidden and which digit is accepted in its place. No time passes here: the engine's
// methods are called directly.
TEST_F(DragAndDropTest, DrawsByRangeAndMode) {
    Main& app = launch();
    DragAndDropTaskView& view = *app.mDragAndDropView;
    Engine& engine = view.mGameEngine;
    openLevel(app, 1, 1, 0);
    // Sum or minuend 2 to 6 in the first range, 2 to 10 in the others; k from 1 to n - 1.
    struct Case {
        // The rows with modes 215 and 216 add and those with 218 to 220 subtract. With r1 = 5.5 /
        // 9 and r2 = 2.5 / 6, n is int(5.5 + 2) = 7 and k is int(2.5 + 1) = 3, which gives 3 + 4 =
        // 7 in mode 216 and 7 - 3 = 4 in mode 220.
        int range, mode;
        double r1, r2;
        int operand1, operand2, result;
    } cases[] = {
        {0, 215, 0.0, 0.0, 1, 1, 2},         {0, 215, 0.9999, 0.9999, 5, 1, 6},
        {1, 215, 0.9999, 0.0, 1, 9, 10},     {1, 218, 0.9999, 0.9999, 10, 9, 1},
        {1, 218, 0.0, 0.5, 2, 1, 1},         {0, 219, 0.9999, 0.0, 6, 1, 5},
        {1, 216, 5.5 / 9, 2.5 / 6, 3, 4, 7}, {1, 220, 5.5 / 9, 2.5 / 6, 7, 3, 4},
    };
    for (const Case& c : cases) {
        app.mGameEngine->setGameTaskRange(c.range);
        AppSettings::GAME_MODE = c.mode;
        // Clear the repeat memory so the draw is taken as it comes.
        engine.mDontRepeat1Operand1 = engine.mDontRepeat1Operand2 = 0;
        // Zero works as an empty memory because no drawn operand is 0, so neither remembered pair
        // can match the next draw.
        engine.mDontRepeat2Operand1 = engine.mDontRepeat2Operand2 = 0;
        platform::Random::script({c.r1, c.r2});
        engine.setNextTask();
        // Both scripted numbers must be used up; a leftover would shift the draws of the following
        // rows.
        EXPECT_EQ(platform::Random::scriptRemaining(), 0u);
        EXPECT_EQ(engine.mNumOperand1, c.operand1) << c.mode << " " << c.r1;
        EXPECT_EQ(engine.mNumOperand2, c.operand2) << c.mode << " " << c.r1;
        EXPECT_EQ(engine.mNumResult, c.result) << c.mode << " " << c.r1;
    }

    // 3 + ? = 7 takes only the 4; ? - 3 = 4 only the 7.
    struct Hidden {
        // Mode 216 hides the second operand and mode 220 the first. The same two random numbers
        // serve both rows, so just the mode makes the difference.
        int mode;
        Shown shows;
        int right;
        const platform::Rectangle* area;
    } hidden[] = {{216, {3, 0, 7, true}, 4, &engine.mOperand2DropArea},
                  {220, {0, 3, 4, false}, 7, &engine.mOperand1DropArea}};
    for (const Hidden& h : hidden) {
        // Clearing the first operand of each remembered pair is enough here, as a drawn first
        // operand is at least 1.
        engine.mDontRepeat1Operand1 = engine.mDontRepeat2Operand1 = 0;
        AppSettings::GAME_MODE = h.mode;
        platform::Random::script({5.5 / 9, 2.5 / 6});
        engine.setNextTask();
        engine.showTask();
        EXPECT_EQ(shown(view), h.shows) << h.mode;
        EXPECT_EQ(engine.mCurrentTaskRightAnswer, h.right) << h.mode;
        // Compares addresses: the engine points at one of its own three areas, so this tells which
        // place takes the answer, even if two areas had equal sizes.
        EXPECT_EQ(engine.mAnswerDropArea, h.area) << h.mode;
        for (int v = 1; v <= 10; ++v) {
            DigitSprite& d = digit(view, v);
            // Puts the digit's corner on the area's corner, so that the position is right for each
            // digit and the value alone decides.
            d.setX(h.area->x);
            d.setY(h.area->y);
            engine.checkAnswer(d);
            // The timer that glides a digit onto its place runs after an accepted answer, so it
            // serves as the sign of acceptance.
            EXPECT_EQ(engine.mAnswerLocationTimer.running(), v == h.right) << h.mode << " " << v;
            // Undoes whatever checkAnswer started, for a right or a wrong digit: both glides are
            // stopped first, so that neither can move the digit again after it is put home. Input
            // is switched on last, because a right answer turns it off.
            engine.mAnswerLocationTimer.stop();
            d.stopReturning();
            d.quickReturnToOriginalLocation();
            view.enableInteractivity();
        }
    }
}

TEST_F(DragAndDropTest, NoTaskRepeatsEitherOfTheTwoPairsBeforeIt) {
    Main& app = launch();
    // 3 + 4, then 2 + 5, then 3 + 4 and 2 + 5 drawn again before 1 + 6; then 3 + 4 may come back.
    std::vector<double> script;
    // Each pair is a total and a first operand, so {7, 3} is 3 + 4. The first setNextTask takes
    // the second pair, the next one refuses two pairs and takes {7, 1}, and the new start refuses
    // two more before it takes the last {7, 3}.
    for (auto [n, k] : {std::pair{7, 3}, {7, 2}, {7, 3}, {7, 2}, {7, 1}, {7, 2}, {7, 1}, {7, 3}}) {
        auto d = draw(n, k);
        script.insert(script.end(), d.begin(), d.end());
    }
    // Must come before openLevel, because opening the level already draws the first task.
    platform::Random::script(script);
    DragAndDropTaskView& view = openLevel(app, 1);
    Engine& engine = view.mGameEngine;
    // Reads the engine anew at each call, so it follows the task drawn last.
    auto pair = [&] { return std::pair{engine.mNumOperand1, engine.mNumOperand2}; };
    EXPECT_EQ(pair(), (std::pair{3, 4}));
    engine.setNextTask();
    EXPECT_EQ(pair(), (std::pair{2, 5}));
    engine.setNextTask();
    EXPECT_EQ(pair(), (std::pair{1, 6}));
    // Across a new start of a level the memory holds: 2 + 5 and 1 + 6 are refused.
    view.goBackToMainMenu();
    view.activate(0);
    EXPECT_EQ(pair(), (std::pair{3, 4}));
    // All eight pairs were drawn, which proves that the four repeats were really tried and
    // refused, and not skipped.
    EXPECT_EQ(platform::Random::scriptRemaining(), 0u);
}

// Plays without speech, so that pressing a digit makes no sound and a wrong drop can be checked
// for silence. The task is 3 + 4 = ?, which makes 7 the right digit and the result the place for
// it.
TEST_F(DragAndDropTest, ADropCountsOnlyOverlappingTheInsetAreaWithTheRightValue) {
    Main& app = launch(AppSettings::NO_LANGUAGE);
    platform::Random::script(draw(7, 3));
    DragAndDropTaskView& view = openLevel(app, 1);
    Engine& engine = view.mGameEngine;
    const auto ob = view.mResult->getBounds(&view);
    const platform::Rectangle& area = engine.mResultDropArea;
    // The area is the result's picture less 40 pixels on each side: 200 - 80 = 120 wide.
    EXPECT_EQ(area, (platform::Rectangle{ob.x + 40, ob.y + 40, ob.width - 80, ob.height - 80}));
    EXPECT_DOUBLE_EQ(area.width, 120);
    rt.advance(1000); // the fade-in is over
    // Throws away the sounds of the taps that opened the level, so the checks below see just what
    // the drops cause.
    sounds();

    DigitSprite& seven = digit(view, 7);
    const double w = seven.width(), h = seven.height();
    // The right drop must be the last row: it turns the input off, and the loop ends there. The
    // wrong rows return the digit home and leave the same task standing, so they can follow one
    // another.
    struct Case {
        int value;
        double x, y;
        bool right;
    } cases[] = {
        {7, area.x - w, area.y, false},            // touches the left edge
        {7, area.right(), area.y, false},          // touches the right edge
        {7, area.x, area.bottom(), false},         // touches the bottom edge
        {7, ob.x - w + 40, ob.y, false},           // within the 40-pixel margin
        {6, area.x, area.y, false},                // wrong value
        {7, area.x - w + 1, area.y - h + 1, true}, // one pixel inside at a corner
    };
    for (const Case& c : cases) {
        DigitSprite& d = digit(view, c.value);
        dropAt(d, c.x, c.y);
        // The digit still lies where it was let go, as the first tick of the way home has not come
        // yet. This confirms that the edge cases were tried at exactly the intended place.
        ASSERT_NEAR(d.x(), c.x, 1e-9);
        ASSERT_NEAR(d.y(), c.y, 1e-9);
        if (c.right) {
            EXPECT_TRUE(engine.mAnswerLocationTimer.running());
            break;
        }
        // Home in 24 ticks, one second: not before.
        EXPECT_TRUE(d.mReturnTimer.running()) << c.x;
        // One millisecond past the 23rd tick the digit must still be under way; one tick more
        // brings it home. The extra millisecond keeps the check clear of the tick's own moment.
        rt.advance(23 * TICK + 1);
        EXPECT_FALSE(d.x() == d.mOriginalX && d.y() == d.mOriginalY) << c.x;
        rt.advance(TICK);
        EXPECT_NEAR(d.x(), d.mOriginalX, 1e-6) << c.x;
        EXPECT_NEAR(d.y(), d.mOriginalY, 1e-6) << c.x;
        EXPECT_EQ(sounds(), std::vector<int>{}) << c.x;
        EXPECT_EQ(view.mProgressBar->mProgress, 0);
        // A wrong drop does not lock the screen, unlike a right one.
        EXPECT_TRUE(view.mBtnBack->enabled());
    }
}

// Follows 7 - 3 = ? from the drop to the next task: eight ticks of glide, 600 ms of rest, the
// success effect, 1200 ms of rest, then the new equation. Without speech the effect is the single
// sound, so its length sets the timeline.
TEST_F(DragAndDropTest, ARightAnswerRunsItsTimelineWithTheSuccessEffect) {
    Main& app = launch(AppSettings::NO_LANGUAGE);
    platform::Random::script(draw(7, 3));
    DragAndDropTaskView& view = openLevel(app, 4);
    Engine& engine = view.mGameEngine;
    EXPECT_EQ(shown(view), (Shown{7, 3, 0, false}));
    // A digit may be dropped while the task fades in.
    rt.advance(5 * TICK);
    EXPECT_LT(view.mResult->alpha(), 1);
    DigitSprite& four = digit(view, 4);
    const auto& area = engine.mResultDropArea;
    sounds();
    dropAt(four, area.x, area.y);
    // Times from the drop on.
    const double t0 = rt.runtime().now();
    // Advances to a moment counted from t0 and not by a step, so that the small overruns of
    // earlier advances do not add up. The moments must be asked for in rising order.
    auto at = [&](double ms) { rt.advance(t0 + ms - rt.runtime().now()); };
    EXPECT_FALSE(view.mBtnBack->enabled());
    EXPECT_EQ(engine.mRightAnswerSprite, &four);

    // A press on another digit does nothing while the input is off.
    DigitSprite& two = digit(view, 2);
    // Digit 2 stays at home without even a return glide, since the press itself was not taken.
    dropAt(two, 600, 300);
    EXPECT_DOUBLE_EQ(two.x(), two.mOriginalX);

    // Eight glide ticks onto the result's corner.
    at(7 * TICK + 1);
    EXPECT_GT(std::abs(four.x() - view.mResult->x()) + std::abs(four.y() - view.mResult->y()), 1);
    at(8 * TICK + 1);
    EXPECT_FALSE(engine.mAnswerLocationTimer.running());
    EXPECT_NEAR(four.x(), view.mResult->x(), 1e-6);
    EXPECT_NEAR(four.y(), view.mResult->y(), 1e-6);
    EXPECT_EQ(sounds(), std::vector<int>{});
    at(8 * TICK + 599);
    EXPECT_EQ(sounds(), std::vector<int>{});
    at(8 * TICK + 601);
    EXPECT_EQ(sounds(), std::vector<int>{SUCCESS});
    // Taken from the sound itself, so the later moments hold for whatever length the effect has. A
    // length of 0 would leave nothing to tell its end from its start.
    const double effect = mSounds->mSuccess->length();
    ASSERT_GT(effect, 0);

    // The next task is drawn at the end of the timeline, so its numbers must be scripted before
    // the clock gets there.
    platform::Random::script(draw(5, 2));
    // Checks on both sides of the change, 20 ms before and 30 ms after, which leaves room for the
    // clock moving in frames.
    at(8 * TICK + 600 + effect + 1200 - 20);
    EXPECT_TRUE(view.mResult->visible());
    EXPECT_EQ(view.mProgressBar->mProgress, 0);
    at(8 * TICK + 600 + effect + 1200 + 30);
    // Next task: the digit home, input on, one marker green, the equation fading in.
    EXPECT_EQ(view.mProgressBar->mProgress, 1);
    EXPECT_TRUE(view.mProgressBar->mGreenImages[0]->visible());
    EXPECT_DOUBLE_EQ(four.x(), four.mOriginalX);
    EXPECT_DOUBLE_EQ(four.y(), four.mOriginalY);
    EXPECT_TRUE(view.mBtnBack->enabled());
    EXPECT_EQ(shown(view), (Shown{5, 2, 0, false}));
    EXPECT_LT(view.mResult->alpha(), 0.1);
    rt.advance(20 * TICK);
    EXPECT_DOUBLE_EQ(view.mResult->alpha(), 1);
    EXPECT_DOUBLE_EQ(view.mPlus->alpha(), 1);
}

TEST_F(DragAndDropTest, WithSpeechAPraiseOrTheEquationEachAdvanceTheBarOnce) {
    Main& app = launch();
    platform::Random::script(draw(7, 3));
    DragAndDropTaskView& view = openLevel(app, 4);
    Engine& engine = view.mGameEngine;
    rt.advance(1000);
    sounds();

    // r = 0.3: the equation, seven minus three equals four.
    dropAt(digit(view, 4), engine.mResultDropArea.x, engine.mResultDropArea.y);
    // The press spoke the digit.
    EXPECT_EQ(sounds(), std::vector<int>{4});
    // Scripted after the drop and before the pause ends, when the engine draws whether to speak
    // the equation or a praise.
    platform::Random::script({0.3});
    rt.advance(8 * TICK + 600 + 1);
    double spoken = 0;
    // Digits are spoken by the word at their own index; 0 is the minus and 12 the equals sign.
    // Each pass finds exactly one new sound, so a word starts when the one before it has ended.
    // The 17 ms added to its length allow for one frame.
    for (int word : {7, 0, 3, 12, 4}) {
        EXPECT_EQ(sounds(), std::vector<int>{word});
        spoken = wordLength(word);
        rt.advance(spoken + 17);
    }
    EXPECT_EQ(sounds(), std::vector<int>{});
    platform::Random::script(draw(7, 2));
    // The same 1200 ms rest as after the success effect, now counted from the end of the last
    // word.
    rt.advance(1200);
    EXPECT_EQ(view.mProgressBar->mProgress, 1);
    EXPECT_EQ(shown(view), (Shown{7, 2, 0, false}));

    // r = 0.5: a praise phrase (r 0.0 draws the first of them), which ends the answer once.
    rt.advance(1000);
    dropAt(digit(view, 5), engine.mResultDropArea.x, engine.mResultDropArea.y);
    EXPECT_EQ(sounds(), std::vector<int>{5});
    // Two numbers are needed here: 0.5 picks a praise instead of the equation, and 0.0 picks which
    // phrase.
    platform::Random::script({0.5, 0.0});
    rt.advance(8 * TICK + 600 + 1);
    EXPECT_EQ(sounds(), std::vector<int>{SoundManager::SOUND_SUCCESS1});
    platform::Random::script(draw(6, 2));
    rt.advance(wordLength(SoundManager::SOUND_SUCCESS1) + 17 + 1200);
    EXPECT_EQ(view.mProgressBar->mProgress, 2);
    // No second end of sound comes later to advance it again.
    rt.advance(5000);
    EXPECT_EQ(view.mProgressBar->mProgress, 2);
    EXPECT_TRUE(view.mBtnBack->enabled());
}

// Plays all 6 tasks of level 0. The draws are not scripted, so the right digit is read from the
// engine each time; topic 1 asks for the result, so the drop place stays the same.
TEST_F(DragAndDropTest, TheLastTaskStoresTheStarAndReturnsToTheLevelScreen) {
    Main& app = launch(AppSettings::NO_LANGUAGE);
    DragAndDropTaskView& view = openLevel(app, 1);
    Engine& engine = view.mGameEngine;
    EXPECT_EQ(AppSettings::GAME_STORAGE_SUFFIX, 222);
    EXPECT_EQ(app.mGameEngine->getLevelNumberOfStars(0), 0);
    for (int task = 1; task <= 6; ++task) {
        ASSERT_EQ(app.mCurrentView, 4) << task;
        dropAt(digit(view, engine.mCurrentTaskRightAnswer), engine.mResultDropArea.x,
               engine.mResultDropArea.y);
        // One whole answer: glide, rest, effect and second rest, with 50 ms to spare so that the
        // next task or the level screen is there.
        rt.advance(8 * TICK + 600 + mSounds->mSuccess->length() + 1200 + 50);
    }
    EXPECT_EQ(view.mProgressBar->mProgress, 6);
    EXPECT_TRUE(view.mProgressBar->allTasksCompleted());
    // Kept in a variable because sounds() empties the record, and several checks need the same
    // list. It also holds the sounds of the opening taps, so the effects are counted and not
    // compared as a whole.
    const auto played = sounds();
    EXPECT_EQ(std::count(played.begin(), played.end(), SUCCESS), 6);
    EXPECT_EQ(played.back(), STAR);
    EXPECT_EQ(std::count(played.begin(), played.end(), STAR), 1);
    EXPECT_EQ(app.mCurrentView, app.VIEW_MAIN);
    EXPECT_TRUE(app.mMainView->visible());
    EXPECT_FALSE(view.visible());
    EXPECT_FALSE(app.mGameView->mYouWonPanel->visible());
    EXPECT_EQ(app.mGameEngine->getLevelNumberOfStars(0), 1);
    // Lets any leftover timer run out, to show that the finished level is not counted a second
    // time.
    rt.advance(5000);
    EXPECT_EQ(app.mGameEngine->getLevelNumberOfStars(0), 1);
}

// Runs the same taps with and without speech, starting a new app for each. The task is 7 - ? = 4,
// so the first operand and the result have words and the hidden one has none.
TEST_F(DragAndDropTest, TapsSpeakWhatIsTapped) {
    for (int language : {AppSettings::ENGLISH_LANGUAGE, AppSettings::NO_LANGUAGE}) {
        testsupport::SettingsGuard caseSettings;
        Main& app = launch(language);
        platform::Random::script(draw(7, 3));
        DragAndDropTaskView& view = openLevel(app, 5);
        rt.advance(1000);
        sounds();
        const bool speaks = language != AppSettings::NO_LANGUAGE;
        struct Tap {
            const platform::DisplayObject* object;
            std::vector<int> words;
        } taps[] = {{&digit(view, 9), {9}},
                    {view.mOperand1.get(), {7}},
                    {view.mOperand2.get(), {}}, // the question mark
                    {view.mResult.get(), {4}},
                    {view.mMinus.get(), {SoundManager::SOUND_MINUS}},
                    {view.mEquals.get(), {SoundManager::SOUND_EQUALS}}};
        for (const Tap& t : taps) {
            tapOn(*t.object);
            EXPECT_EQ(sounds(), speaks ? t.words : std::vector<int>{}) << language;
            // Long enough for the word to end; otherwise the next tap would fall into it and be
            // dropped.
            rt.advance(3000);
        }
        // The plus sign, shown in an addition; it speaks like the rest.
        view.mPlus->setVisible(true);
        view.mMinus->setVisible(false);
        tapOn(*view.mPlus);
        EXPECT_EQ(sounds(), speaks ? std::vector<int>{SoundManager::SOUND_PLUS} : std::vector<int>{});
        // A tap while a word plays is dropped, not kept for later.
        tapOn(*view.mEquals);
        rt.advance(3000);
        EXPECT_EQ(sounds(), std::vector<int>{}) << language;
        // The app leaves the stage before the next one is started. app and view must not be used
        // after this, and mSounds gets its new value in the next launch.
        rt.stage().removeChild(mApp);
        mApp.reset();
    }
}

// Presses digit 3 at an offset of (10, 20) from its corner. With the pointer at (700, 300) the
// digit must lie at (690, 280), which shows that it does not jump to the pointer.
TEST_F(DragAndDropTest, APressedDigitGoesOnTopFollowsThePointerAndStopsItsGlide) {
    Main& app = launch(AppSettings::NO_LANGUAGE);
    platform::Random::script(draw(7, 3));
    DragAndDropTaskView& view = openLevel(app, 1);
    rt.advance(1000);
    DigitSprite& three = digit(view, 3);
    // Pressed: on top, and it keeps the offset at which it was grabbed.
    rt.backend().pointerDown(three.x() + 10, three.y() + 20);
    rt.frame();
    EXPECT_EQ(view.getChildIndex(&three), view.mLastDigitIndex);
    EXPECT_TRUE(three.mDragMode);
    rt.backend().pointerMove(700, 300);
    rt.frame();
    EXPECT_DOUBLE_EQ(three.x(), 690);
    EXPECT_DOUBLE_EQ(three.y(), 280);
    // Released away from the answer: it glides home; a press half way stops it there.
    rt.backend().pointerUp(700, 300);
    rt.frame();
    EXPECT_FALSE(three.mDragMode);
    // Half of the 24 ticks that the way home takes.
    rt.advance(12 * TICK);
    const double midX = three.x(), midY = three.y();
    EXPECT_LT(midX, 690);
    rt.backend().pointerDown(midX + 10, midY + 20);
    rt.frame();
    EXPECT_FALSE(three.mReturnTimer.running());
    // Held still for a second, longer than the rest of the glide would need, so any movement left
    // over would show.
    rt.advance(1000);
    EXPECT_DOUBLE_EQ(three.x(), midX);
    EXPECT_DOUBLE_EQ(three.y(), midY);
    // The pointer leaving the dragged digit (out of the window) drops it where it is.
    rt.backend().pointerMove(midX + 60, midY + 70);
    rt.frame();
    rt.backend().pointerLeave();
    rt.frame();
    EXPECT_FALSE(three.mDragMode);
    EXPECT_TRUE(three.mReturnTimer.running());
    EXPECT_DOUBLE_EQ(three.x(), midX + 50);
    // Its release later finds no drag.
    rt.backend().pointerUp(midX + 60, midY + 70);
    rt.frame();
    EXPECT_DOUBLE_EQ(three.x(), midX + 50);
}

TEST_F(DragAndDropTest, BackButtonAndBackKeyLeaveExceptAfterARightDrop) {
    Main& app = launch(AppSettings::NO_LANGUAGE);
    platform::Random::script(draw(7, 3));
    DragAndDropTaskView& view = openLevel(app, 1);
    // Sends the key straight to the application object and returns the event, so that the caller
    // can see whether the screen took it. A screen that handles the key marks it as default
    // prevented.
    auto pressBack = [&] {
        platform::KeyboardEvent key(platform::KeyboardEvent::KEY_DOWN, true, true, 0,
                                    platform::Keyboard::BACK);
        platform::NativeApplication::nativeApplication().dispatchEvent(key);
        return key;
    };
    // After a right drop, until the next task, neither reacts.
    dropAt(digit(view, 7), view.mGameEngine.mResultDropArea.x, view.mGameEngine.mResultDropArea.y);
    EXPECT_FALSE(pressBack().isDefaultPrevented());
    tapOn(*view.mBtnBack);
    EXPECT_EQ(app.mCurrentView, 4);
    // The right answer's whole timeline, with 50 ms over; after it the input is on again.
    rt.advance(8 * TICK + 600 + mSounds->mSuccess->length() + 1250);
    ASSERT_TRUE(view.mBtnBack->enabled());

    const auto key = pressBack();
    EXPECT_TRUE(key.isDefaultPrevented());
    EXPECT_EQ(app.mCurrentView, app.VIEW_MAIN);
    EXPECT_FALSE(view.visible());
    EXPECT_TRUE(app.mMainView->visible());

    tapOn(*app.mMainView->mBtn[1]);
    ASSERT_EQ(app.mCurrentView, 4);
    tapOn(*view.mBtnBack);
    EXPECT_EQ(app.mCurrentView, app.VIEW_MAIN);
    // Other keys are not the screen's.
    tapOn(*app.mMainView->mBtn[1]);
    platform::KeyboardEvent space(platform::KeyboardEvent::KEY_DOWN, true, true, 0,
                                  platform::Keyboard::SPACE);
    platform::NativeApplication::nativeApplication().dispatchEvent(space);
    EXPECT_FALSE(space.isDefaultPrevented());
    EXPECT_EQ(app.mCurrentView, 4);
}

TEST_F(DragAndDropTest, AnOperandShowsExactlyOnePicture) {
    // Value 0 is the question mark, so there are eleven pictures for 0 to 10. A value of 11 has no
    // picture and throws.
    DragAndDropOperand operand(0, 10, 20);
    for (int v = 0; v <= 10; ++v) {
        operand.setValue(v);
        for (int i = 0; i <= 10; ++i)
            EXPECT_EQ(operand.mImageArray[static_cast<std::size_t>(i)]->visible(), i == v) << v << " " << i;
    }
    EXPECT_THROW(operand.setValue(11), std::out_of_range);
    // This width, less 40 pixels on both sides, gives the 120 of the drop area.
    EXPECT_DOUBLE_EQ(operand.width(), 200);
}
