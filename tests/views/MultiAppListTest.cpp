/*
 * Checks the list of app buttons that the selection view shows when several apps are bundled:
 * placing, scrolling by arrow and by drag, switching apps, separate progress and the return to the
 * last choice after a restart. A test launches the program through a hook that configures the
 * bundle, drives it with pointer events, frames and advanced time, then reads the view's fields.
 * Those fields are compared with AppSettings, whose static values outlive an app instance, and
 * with the store files in the data folder. Loops that launch several times therefore take the old
 * app off the stage and drop it before the next launch.
 */
#include "app/AppSettings.h"
#include "multiapp/MultiAppEdition.h"
#include "platform/Bitmap.h"
#include "platform/HeadlessBackend.h"
#include "platform/SharedObject.h"
#include "utils/GameEngine.h"
#include "views/BitmapButton.h"
#include "views/GameTypeSelectionDialog.h"
#include "views/SelectionView.h"
#include "views/ViewFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

namespace {

constexpr int RIGHT = AppSettings::MULTI_APP_BUTTON_POSITION_RIGHT;
constexpr int LEFT = AppSettings::MULTI_APP_BUTTON_POSITION_LEFT;
constexpr int TOP = AppSettings::MULTI_APP_BUTTON_POSITION_TOP;
constexpr int BOTTOM = AppSettings::MULTI_APP_BUTTON_POSITION_BOTTOM;

// The shipped edition as app 1 of a three-app bundle; `more` runs after the bundle is configured.
class MultiAppTest : public ViewTest {
  protected:
    // A test may give app 2's edition object a callback that captures its own locals by reference.
    // The object is reached through a static function, so the callback is cleared here, before a
    // later switch could run it on locals that no longer exist.
    void TearDown() override {
        MultiAppEdition::app2().onAddBundleButtons = nullptr;
        ViewTest::TearDown();
    }

    // Stores the configuration as a static hook and then launches, so the bundle must be described
    // before the view exists. The hook outlives this call, hence the captures by copy. The
    // returned reference belongs to the launched app, so fetch a new one after a restart.
    SelectionView& launchBundle(bool scrolling, std::function<void()> more = nullptr) {
        Main::sAfterEditionConfig = [scrolling, more] {
            MultiAppEdition::configure(scrolling);
            if (more)
                more();
        };
        return *launch().mSelectionView;
    }
    // The program ends and starts again on the same data folder, with fresh settings.
    SelectionView& restartBundle(bool scrolling, std::function<void()> more = nullptr) {
        // The app has to leave the stage while mApp still points to it. Clearing the cache makes
        // the next start read its stores from the data folder, and writing the defaults keeps the
        // old run's static settings from passing for restored ones.
        rt.stage().removeChild(mApp);
        mApp.reset();
        platform::SharedObject::clearCache();
        AppSettings::writeDefaults();
        return launchBundle(scrolling, std::move(more));
    }

    // The pointer is followed unchecked, so n must be an app that has a button; tests for absent
    // buttons look at the array itself.
    BitmapButton& appButton(SelectionView& view, int n) { return *view.mAppBundleButton[n]; }
    // Presses, moves in steps of at most 4 pixels and releases, as a finger does.
    void drag(double x, double y0, double y1) {
        // A frame follows the press, every step and the release, so the view handles each event by
        // itself and in order.
        rt.backend().pointerDown(x, y0);
        rt.frame();
        // Rounding up keeps a step within 4 pixels: a travel of 11 gives ceil(2.75) = 3 steps of
        // about 3.67. The lower limit of 1 still sends a move when both ends are equal.
        const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(y1 - y0) / 4)));
        for (int i = 1; i <= steps; ++i) {
            rt.backend().pointerMove(x, y0 + (y1 - y0) * i / steps);
            rt.frame();
        }
        rt.backend().pointerUp(x, y1);
        rt.frame();
    }
    // A point on app button n, 20 pixels in from its top-left corner, away from its title.
    platform::Point pointOn(SelectionView& view, int n) {
        // The border starts at -1, so the measured bounds begin one pixel before the button's own
        // origin; adding 21 lands 20 pixels inside it. The bounds include the strip's present
        // scroll position, so take a new point after the strip has moved.
        auto r = appButton(view, n).getBounds(&rt.stage());
        return {r.x + 21, r.y + 21};
    }
    // Asks the game engine for the saved choice. It can differ from
    // AppSettings::MULTI_APP_CURRENT_APP, for example when 7 is stored but start-up fell back to
    // app 1.
    int storedSelectedApp() { return mApp->mGameEngine->getSelectedApp(); }
    std::string topicTitle(SelectionView& view, int n) {
        // Relies on the title being the first child of the button's up state. Both casts are to
        // references, so another structure throws std::bad_cast and fails the test instead of
        // reading a wrong object.
        auto& up = dynamic_cast<platform::Sprite&>(*view.mBtn[n]->upState());
        return dynamic_cast<platform::TextField&>(*up.getChildAt(0)).text();
    }
    // The suffix must be set before the engine is initialised, as it selects the topic and kind
    // that the completed level counts for. The star goes to the app current at that moment. Call
    // activate() on the view before reading its star labels.
    void earnStar(int suffix) {
        AppSettings::GAME_STORAGE_SUFFIX = suffix;
        mApp->mGameEngine->inializeForBundle();
        mApp->mGameEngine->levelCompleted(0);
    }
};

} // namespace

TEST_F(MultiAppTest, ShippedEditionHasNoAppList) {
    Main& app = launch();
    SelectionView& view = *app.mSelectionView;
    EXPECT_FALSE(view.mMultiAppButtonsContainer);
    for (const auto& button : view.mAppBundleButton)
        EXPECT_FALSE(button);
    EXPECT_FALSE(view.mScrollBundlesUp);
    EXPECT_FALSE(view.mScrollBundlesDown);
    // The arrow images are made all the same, untinted.
    for (const auto& image :
         {view.mImgScrollUp, view.mImgScrollUpH, view.mImgScrollDown, view.mImgScrollDownH}) {
        ASSERT_TRUE(image);
        EXPECT_DOUBLE_EQ(image->width(), 200);
        EXPECT_DOUBLE_EQ(image->height(), 72);
    }
    for (const auto& image :
         {view.mImgScrollUpTop, view.mImgScrollUpTopH, view.mImgScrollDownTop, view.mImgScrollDownTopH}) {
        ASSERT_TRUE(image);
        EXPECT_DOUBLE_EQ(image->width(), 64);
    }

    // With no strip and no arrows these calls, the resize and the activation must all get by
    // without them. The 200 ms that follow are far longer than the 14 and 17 ms timer delays, so a
    // timer started by mistake would have had time to tick.
    view.enableScrolling();
    view.disableScrolling();
    rt.backend().resize(2436, 1125);
    rt.frame();
    view.activate();
    rt.advance(200);
    EXPECT_FALSE(view.mScrollUpTimer.running());
    EXPECT_FALSE(view.mScrollDownTimer.running());
    EXPECT_FALSE(view.mScrollEaseOutTimer.running());
    EXPECT_EQ(view.numChildren(), 3);
    // Without a strip the topics are centred on the whole design width: (1280 - 1004) / 2 = 138.
    // The wide stage set above does not change this, as positions are in design units.
    EXPECT_DOUBLE_EQ(view.mButtonsContainer->x(), 138);
    EXPECT_DOUBLE_EQ(view.mButtonsContainer->y(), 29);
}

TEST_F(MultiAppTest, AppButtonsStackByTheirMeasuredSize) {
    for (bool scrolling : {false, true}) {
        // Declared inside the loop, so it is destroyed at the end of each pass, after the app of
        // that pass has been dropped.
        testsupport::SettingsGuard caseSettings;
        // App 5 as well: app 4 is not in the bundle and leaves no gap.
        SelectionView& view =
            launchBundle(scrolling, [] { AppSettings::enableAdditionalApp(5, "Five", 34, 0, 0); });
        for (int n : {4, 6, 21})
            EXPECT_FALSE(view.mAppBundleButton[n]) << n;
        const int apps[] = {1, 2, 3, 5};
        // Buttons are 142 high but placed 140 apart, so neighbours overlap by 2 and share their
        // border. The position follows the index in the list and not the app number: app 5 is
        // fourth and sits at 420.
        for (int i = 0; i < 4; ++i) {
            BitmapButton& button = appButton(view, apps[i]);
            EXPECT_EQ(button.parent(), view.mMultiAppButtonsContainer.get());
            EXPECT_DOUBLE_EQ(button.width(), 202) << apps[i];
            EXPECT_DOUBLE_EQ(button.height(), 142) << apps[i];
            EXPECT_DOUBLE_EQ(button.x(), 0) << apps[i];
            EXPECT_DOUBLE_EQ(button.y(), 140 * i) << apps[i];
            // The stored choice (app 1 on a first start) shows the active look.
            EXPECT_EQ(button.mActive->visible(), apps[i] == 1) << apps[i];
            EXPECT_EQ(button.mEnabled->visible(), apps[i] != 1) << apps[i];
        }
        // The title takes its own size, leading and centring; the shared format is handed back plain.
        auto& look = *appButton(view, 3).mEnabled;
        auto& title = dynamic_cast<platform::TextField&>(*look.getChildAt(0));
        EXPECT_EQ(title.text(), "Add\nmore");
        EXPECT_EQ(title.defaultTextFormat().size, 30);
        EXPECT_EQ(title.defaultTextFormat().leading, -8);
        EXPECT_EQ(title.defaultTextFormat().align, "center");
        // Centred on the look as measured, its border reaching from -1 to 201 and 141.
        EXPECT_NEAR(title.x() + title.width() / 2, 101, 1e-9);
        EXPECT_NEAR(title.y() + title.height() / 2, 71, 1e-9);
        EXPECT_EQ(AppSettings::mTextFormat.leading, 0);
        EXPECT_EQ(AppSettings::mTextFormat.align, "left");
        // Child order: the strip, the arrows with scrolling, then the topics above them.
        EXPECT_EQ(view.getChildAt(0), view.mMultiAppButtonsContainer);
        // Index 0 is the strip; with scrolling the two arrows take 1 and 2, which moves the topics
        // from 1 to 3.
        EXPECT_EQ(view.getChildAt(scrolling ? 3 : 1), view.mButtonsContainer);
        rt.stage().removeChild(mApp);
        mApp.reset();
    }
}

TEST_F(MultiAppTest, ActiveAndEnabledLooksOnScreen) {
    SelectionView& view = launchBundle(false);
    rt.frame();
    // The strip hugs the right edge and is centred on the height: 422 high, so from y 189.
    ASSERT_DOUBLE_EQ(view.mMultiAppButtonsContainer->x(), 1082);
    ASSERT_DOUBLE_EQ(view.mMultiAppButtonsContainer->y(), 189);
    // The colour settings hold plain RGB while a pixel read from the screen carries alpha in its
    // top byte, so full alpha is added before comparing.
    const auto opaque = [](std::uint32_t rgb) { return 0xFF000000u | rgb; };
    // Button 1 covers y 189 to 331 and button 2 starts at 329, so 200 and 250 sample the active
    // look and 340 and 400 the enabled one. The border begins at -1, which puts its left line at x
    // 1081, one pixel before the strip.
    EXPECT_EQ(rt.pixel(1100, 200), opaque(AppSettings::DESIGN_BUTTON_DOWN_COLOR));
    EXPECT_EQ(rt.pixel(1081, 250), opaque(AppSettings::DESIGN_SIDE_BUTTON_ACTIVE_BORDER));
    EXPECT_EQ(rt.pixel(1100, 340), opaque(AppSettings::DESIGN_MULTIAPP_BUTTON_COLOR));
    EXPECT_EQ(rt.pixel(1081, 400), opaque(AppSettings::DESIGN_SIDE_BUTTON_BORDER));
}

TEST_F(MultiAppTest, StripHugsItsEdgeForEveryFit) {
    struct Fit {
        int width, height;
    } fits[] = {{1280, 800}, {2436, 1125}, {1024, 768}};
    for (int position : {RIGHT, LEFT, TOP, BOTTOM}) {
        for (bool scrolling : {false, true}) {
            if (scrolling && (position == TOP || position == BOTTOM))
                continue; // built, but no edition scrolls a row
            for (const Fit& fit : fits) {
                testsupport::SettingsGuard caseSettings;
                rt.backend().resize(fit.width, fit.height);
                rt.frame();
                SelectionView& view = launchBundle(
                    scrolling, [position] { AppSettings::MULTI_APP_BUTTON_POSITION = position; });
                const Main& app = *mApp;
                // The margins around the scaled design, turned from stage pixels into design
                // units. At 2436x1125 the scale is 1.40625 and the side margin 318 pixels, so ox
                // is about 226.13.
                const double ox = app.mXOffset / app.mScale, oy = app.mYOffset / app.mScale;
                const auto& list = *view.mMultiAppButtonsContainer;
                const auto& topics = *view.mButtonsContainer;
                const double w = list.width(), h = list.height(), tw = topics.width(), th = topics.height();
                const std::string where = std::to_string(position) + (scrolling ? " scrolling " : " ") +
                                          std::to_string(fit.width) + "x" + std::to_string(fit.height);
                switch (position) {
                case RIGHT:
                    // The right side of the strip lies 4 units beyond the visible edge, which
                    // pushes its outer border out of sight. With no margin and a width of 202 it
                    // starts at 1082.
                    EXPECT_DOUBLE_EQ(list.x(), 1284 - w + ox) << where;
                    // Topics are centred in the width left by the strip, moved 5 units right by
                    // the added 10: (1280 - 1004 - 202 + 10) / 2 = 42.
                    EXPECT_DOUBLE_EQ(topics.x(), (1280 - tw - w + 10) / 2) << where;
                    EXPECT_DOUBLE_EQ(topics.y(), (800 - th) / 2) << where;
                    break;
                case LEFT:
                    EXPECT_DOUBLE_EQ(list.x(), -2 - ox) << where;
                    // The free width begins after the strip, so its width is added in front of the
                    // centring: 202 + (1280 - 1004 - 202) / 2 = 239.
                    EXPECT_DOUBLE_EQ(topics.x(), w + (1280 - tw - w) / 2) << where;
                    break;
                case TOP:
                    EXPECT_DOUBLE_EQ(list.y(), -2 - oy) << where;
                    EXPECT_DOUBLE_EQ(list.x(), (1280 - w) / 2) << where;
                    EXPECT_DOUBLE_EQ(topics.y(), h + (800 - th - h) / 2) << where;
                    EXPECT_DOUBLE_EQ(topics.x(), (1280 - tw) / 2) << where;
                    break;
                case BOTTOM:
                    EXPECT_DOUBLE_EQ(list.y(), 804 - h + oy) << where;
                    EXPECT_DOUBLE_EQ(list.x(), (1280 - w) / 2) << where;
                    EXPECT_DOUBLE_EQ(topics.y(), (800 - th - h + 10) / 2) << where;
                    break;
                }
                if (position == RIGHT || position == LEFT) {
                    // Without scrolling centred on the height once; with it, button 1 on the middle.
                    EXPECT_DOUBLE_EQ(list.y(), scrolling ? 400 - 71 : (800 - h) / 2) << where;
                    if (scrolling) {
                        EXPECT_DOUBLE_EQ(view.mScrollBundlesUp->x(), list.x() - 3) << where;
                        EXPECT_DOUBLE_EQ(view.mScrollBundlesUp->y(), -oy) << where;
                        EXPECT_DOUBLE_EQ(view.mScrollBundlesDown->x(), list.x() - 3) << where;
                        // The arrows follow the visible edges and not the strip: 728 is the design
                        // height of 800 less the arrow's 72, and the margin carries it down to the
                        // real edge.
                        EXPECT_DOUBLE_EQ(view.mScrollBundlesDown->y(), 728 + oy) << where;
                    }
                }
                // The formulas above use the measured width, so a wrong width would pass them
                // unseen. These fixed positions pin it: 1284 - 202 = 1082, and with the 2436 wide
                // stage 226.13 more.
                if (fit.width == 1280 && position == RIGHT) {
                    EXPECT_DOUBLE_EQ(list.x(), 1082);
                }
                if (fit.width == 2436 && position == RIGHT) {
                    EXPECT_NEAR(list.x(), 1308.13, 0.01);
                }

                // Another fit, with side margins for a column and margins above and below for a row,
                // moves only the edge distance.
                const double x = list.x(), y = list.y();
                // Twice the height as width leaves a side margin of 160 design units for all three
                // fits, since 800 units of height then go with 1600 of width. The square stage
                // used for rows leaves 240 above and below in the same way.
                if (position == RIGHT || position == LEFT)
                    rt.backend().resize(fit.height * 2, fit.height);
                else
                    rt.backend().resize(fit.width, fit.width);
                rt.frame();
                const double ox2 = app.mXOffset / app.mScale, oy2 = app.mYOffset / app.mScale;
                switch (position) {
                case RIGHT:
                    EXPECT_DOUBLE_EQ(list.x(), x + ox2 - ox) << where;
                    break;
                case LEFT:
                    EXPECT_DOUBLE_EQ(list.x(), x - ox2 + ox) << where;
                    break;
                case TOP:
                    EXPECT_DOUBLE_EQ(list.y(), y - oy2 + oy) << where;
                    break;
                case BOTTOM:
                    EXPECT_DOUBLE_EQ(list.y(), y + oy2 - oy) << where;
                    break;
                }
                if (position == RIGHT || position == LEFT) {
                    EXPECT_DOUBLE_EQ(list.y(), y) << where;
                    if (scrolling) {
                        EXPECT_DOUBLE_EQ(view.mScrollBundlesDown->x(), list.x() - 3) << where;
                        EXPECT_DOUBLE_EQ(view.mScrollBundlesUp->y(), -oy2) << where;
                        EXPECT_DOUBLE_EQ(view.mScrollBundlesDown->y(), 728 + oy2) << where;
                    }
                } else {
                    EXPECT_DOUBLE_EQ(list.x(), x) << where;
                }
                rt.stage().removeChild(mApp);
                mApp.reset();
            }
        }
    }
    rt.backend().resize(1280, 800);
}

// A stage of no size would give a scale of 0, and the margins are divided by the scale. The view
// must therefore keep its last scale and positions until a usable size arrives.
TEST_F(MultiAppTest, AZeroSizeStageKeepsTheLastFit) {
    rt.backend().resize(2436, 1125);
    rt.frame();
    SelectionView& view = launchBundle(true);
    const double x = view.mMultiAppButtonsContainer->x(), scale = mApp->mScale;
    rt.backend().resize(0, 0);
    rt.frame();
    EXPECT_DOUBLE_EQ(mApp->mScale, scale);
    EXPECT_DOUBLE_EQ(view.mMultiAppButtonsContainer->x(), x);
    EXPECT_DOUBLE_EQ(view.mScrollBundlesUp->x(), x - 3);
}

TEST_F(MultiAppTest, ArrowsScrollTheStripToItsBounds) {
    SelectionView& view = launchBundle(true);
    auto& list = *view.mMultiAppButtonsContainer;
    // The bounds let either end of the strip reach the design's middle. At 400 its top is there;
    // at -22 its bottom is, as -22 + 422 = 400.
    EXPECT_DOUBLE_EQ(view.mScrollMaxY, 400);
    EXPECT_DOUBLE_EQ(view.mScrollMinY, 400 - 422);
    EXPECT_DOUBLE_EQ(view.mScrollUpTimer.delay(), 14);
    EXPECT_DOUBLE_EQ(view.mScrollDownTimer.delay(), 14);
    EXPECT_DOUBLE_EQ(view.mScrollEaseOutTimer.delay(), 17);
    ASSERT_DOUBLE_EQ(list.y(), 329);
    EXPECT_DOUBLE_EQ(view.mScrollBundlesUp->width(), 200);
    EXPECT_DOUBLE_EQ(view.mScrollBundlesUp->height(), 72);

    // Holding the up arrow moves the strip down 8 pixels a tick, up to its bound.
    const auto up = view.mScrollBundlesUp->getBounds(&rt.stage());
    rt.backend().pointerDown(up.x + 100, up.y + 36);
    rt.frame();
    // The timers are named for the way the strip moves, not for the arrow pressed: the up arrow
    // runs the down timer, which raises y and brings earlier buttons into view.
    EXPECT_TRUE(view.mScrollDownTimer.running());
    EXPECT_FALSE(view.mScrollUpTimer.running());
    rt.advance(14 * 3);
    EXPECT_DOUBLE_EQ(list.y(), 329 + 8 * 3);
    // From 353 the bound is 47 away, so the sixth tick would pass it at 401 and is held at 400.
    // The remaining ticks must leave it there although the arrow is still pressed.
    rt.advance(14 * 20);
    EXPECT_DOUBLE_EQ(list.y(), 400);
    rt.backend().pointerUp(up.x + 100, up.y + 36);
    rt.frame();
    EXPECT_FALSE(view.mScrollDownTimer.running());
    EXPECT_EQ(clicks(), 0);

    // The down arrow the other way, down to the other bound; sliding off it stops it.
    const auto down = view.mScrollBundlesDown->getBounds(&rt.stage());
    rt.backend().pointerDown(down.x + 100, down.y + 36);
    rt.frame();
    EXPECT_TRUE(view.mScrollUpTimer.running());
    rt.advance(14 * 2);
    EXPECT_DOUBLE_EQ(list.y(), 400 - 16);
    // From 384 to -22 are 406 pixels, or 51 ticks of 8 with the last one cut short, so 100 ticks
    // reach the bound with plenty to spare.
    rt.advance(14 * 100);
    EXPECT_DOUBLE_EQ(list.y(), -22);
    // The arrow starts at x 1079, so this point is well outside it. The pointer is still down,
    // which shows that leaving the arrow is enough to stop the timer, without a release.
    rt.backend().pointerMove(600, 400);
    rt.frame();
    EXPECT_FALSE(view.mScrollUpTimer.running());
    rt.backend().pointerUp(600, 400);
    rt.frame();

    // Sent to the background with an arrow held: both timers stop.
    rt.backend().pointerDown(up.x + 100, up.y + 36);
    rt.frame();
    ASSERT_TRUE(view.mScrollDownTimer.running());
    // No release is sent before this, so the deactivation itself has to stop the scrolling.
    rt.backend().deactivate();
    rt.frame();
    EXPECT_FALSE(view.mScrollDownTimer.running());
    EXPECT_FALSE(view.mScrollUpTimer.running());
}

TEST_F(MultiAppTest, ADragBeyondTenPixelsScrollsInsteadOfClicking) {
    struct Case {
        double travel;
        bool clicks;
    } cases[] = {{10, true}, {-10, true}, {11, false}, {-11, false}};
    for (const auto& c : cases) {
        testsupport::SettingsGuard caseSettings;
        // Each case on a first start, app 1 chosen.
        platform::SharedObject::clearCache();
        // A case that clicks stores app 2 as the choice. Left in the folder, it would centre the
        // next start on button 2, at 189 instead of 329, so both the cached store and the files
        // go.
        std::filesystem::remove_all(mDataDir);
        SelectionView& view = launchBundle(true);
        auto& list = *view.mMultiAppButtonsContainer;
        ASSERT_DOUBLE_EQ(list.y(), 329);
        const auto p = pointOn(view, 2);
        drag(p.x, p.y, p.y + c.travel);
        EXPECT_EQ(clicks(), c.clicks ? 1 : 0) << c.travel;
        EXPECT_EQ(AppSettings::MULTI_APP_CURRENT_APP, c.clicks ? 2 : 1) << c.travel;
        // The strip follows the finger in every case, also below the threshold. A travel of 10
        // both moves the strip by 10 and counts as a click; 11 moves it and suppresses the click.
        EXPECT_DOUBLE_EQ(list.y(), 329 + c.travel) << c.travel;
        EXPECT_FALSE(view.mTouchDown);
        EXPECT_FALSE(view.mTouchScrollActive);
        // After a drag the buttons take clicks again 17 ms past the release, the strip staying put.
        EXPECT_EQ(appButton(view, 3).hasEventListener("click"), c.clicks) << c.travel;
        // A drag takes the click listeners away so that its release selects nothing, and the
        // ease-out timer gives them back. A plain click needs no such delay, so the timer must not
        // be running then.
        EXPECT_EQ(view.mScrollEaseOutTimer.running(), !c.clicks) << c.travel;
        rt.advance(17);
        EXPECT_TRUE(appButton(view, 3).hasEventListener("click")) << c.travel;
        EXPECT_FALSE(view.mScrollEaseOutTimer.running());
        EXPECT_DOUBLE_EQ(list.y(), 329 + c.travel) << c.travel;
        rt.stage().removeChild(mApp);
        mApp.reset();
    }
}

TEST_F(MultiAppTest, DragIsClampedAndANewPressEndsTheEaseOut) {
    SelectionView& view = launchBundle(true);
    auto& list = *view.mMultiAppButtonsContainer;
    auto p = pointOn(view, 1);
    // Unbounded, the strip would go to 329 + 150 = 479; it is held at 400.
    drag(p.x, p.y, p.y + 150);
    EXPECT_DOUBLE_EQ(list.y(), 400);
    EXPECT_EQ(clicks(), 0);
    // A press while the drag eases out gives the buttons back at once, and a tap then clicks.
    ASSERT_TRUE(view.mScrollEaseOutTimer.running());
    p = pointOn(view, 3);
    rt.backend().pointerDown(p.x, p.y);
    rt.frame();
    EXPECT_FALSE(view.mScrollEaseOutTimer.running());
    EXPECT_TRUE(appButton(view, 3).hasEventListener("click"));
    rt.backend().pointerUp(p.x, p.y);
    rt.frame();
    EXPECT_EQ(AppSettings::MULTI_APP_CURRENT_APP, 3);
    // A drag up far beyond the bound stops at the bottom one.
    p = pointOn(view, 3);
    // From 400 this would lead to -300. The point was taken anew because the strip no longer lies
    // where the first drag began.
    drag(p.x, p.y, p.y - 700);
    EXPECT_DOUBLE_EQ(list.y(), -22);
}

TEST_F(MultiAppTest, PressingTheCurrentAppDoesNothing) {
    SelectionView& view = launchBundle(false);
    // App 1 is current on a first start, so the tap must be ignored altogether: no click counted,
    // no switch, and the eight topics left in place.
    tapOn(appButton(view, 1));
    EXPECT_EQ(clicks(), 0);
    EXPECT_EQ(AppSettings::MULTI_APP_CURRENT_APP, 1);
    EXPECT_TRUE(appButton(view, 1).mIsActive);
    EXPECT_EQ(view.mNumberOfButtons, 8);
}

TEST_F(MultiAppTest, SwitchingToAnAppRunsItsStepsInOrder) {
    SelectionView& view = launchBundle(true);
    const double listY = view.mMultiAppButtonsContainer->y();
    const std::filesystem::path app2Store = mDataDir / "appData2_627.json";
    int calls = 0;
    // The callback runs in the middle of the switch, which makes the intermediate state visible to
    // the checks inside it. The counter proves that it ran, once; otherwise those checks could be
    // skipped without a failure.
    MultiAppEdition::app2().onAddBundleButtons = [&] {
        ++calls;
        // Input off, app 2 current and stored, its edition object and store in force, the store opened
        // (and written) before its topics come, the topics gone and the layout cursor back at the top.
        EXPECT_FALSE(appButton(view, 1).hasEventListener("click"));
        EXPECT_FALSE(view.mScrollBundlesUp->enabled());
        EXPECT_EQ(AppSettings::MULTI_APP_CURRENT_APP, 2);
        EXPECT_EQ(storedSelectedApp(), 2);
        EXPECT_EQ(AppSettings::mCurrentAppConfig, &MultiAppEdition::app2());
        EXPECT_EQ(AppSettings::SHARED_OBJECT_NAME, "appData2");
        EXPECT_TRUE(std::filesystem::exists(app2Store));
        EXPECT_EQ(view.mButtonsContainer->numChildren(), 0);
        EXPECT_EQ(view.mNumberOfButtons, 0);
        EXPECT_DOUBLE_EQ(view.mNextLineY, 0);
        // The looks were set by the press before the switch.
        EXPECT_TRUE(appButton(view, 2).mIsActive);
        EXPECT_FALSE(appButton(view, 1).mIsActive);
    };
    // The file must be absent before the tap, or its presence inside the callback would not show
    // that the switch created it.
    EXPECT_FALSE(std::filesystem::exists(app2Store));
    tapOn(appButton(view, 2));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(clicks(), 1);
    // App 2's three topics, placed beside the strip; input back on; counts of its store.
    ASSERT_EQ(view.mNumberOfButtons, 3);
    EXPECT_EQ(topicTitle(view, 1), "Addition facts - numbers up to 10");
    EXPECT_FALSE(view.mBtn[4]);
    // App 2's three topics are as wide as app 1's eight, so the position across is 42 again; only
    // the height has to be measured afresh.
    EXPECT_DOUBLE_EQ(view.mButtonsContainer->x(), (1280 - 1004 - 202 + 10) / 2.0);
    EXPECT_DOUBLE_EQ(view.mButtonsContainer->y(), (800 - view.mButtonsContainer->height()) / 2);
    EXPECT_TRUE(appButton(view, 1).hasEventListener("click"));
    EXPECT_TRUE(view.mScrollBundlesUp->enabled());
    EXPECT_EQ(view.mStarStats[1]->text(), "0");
    EXPECT_FALSE(appButton(view, 3).mIsActive);
    // The strip stays where it was.
    EXPECT_DOUBLE_EQ(view.mMultiAppButtonsContainer->y(), listY);

    // A topic of app 2 opens the dialog and goes through app 2's edition object.
    tapOn(*view.mBtn[2]);
    tapOn(*view.mGameTypeSelectionDialog->mKindButtons[GameTypeSelectionDialog::Trainer]);
    EXPECT_EQ(AppSettings::ACTIVE_GAME_TYPE, AppSettings::GAME_TYPE_611_GRADE_1_ADDITION);
    EXPECT_EQ(AppSettings::GAME_MODE, GameEngine::MODE_611_ADDITION_UP_TO_18);
    // Suffixes go in pairs by topic: topic 1 starts at 1 and topic 2 at 3, so the trainer of topic
    // 2 gives 3.
    EXPECT_EQ(AppSettings::GAME_STORAGE_SUFFIX, 3);
}

TEST_F(MultiAppTest, EachAppKeepsItsOwnProgress) {
    SelectionView& view = launchBundle(false);
    earnStar(1); // app 1, topic 1, trainer
    view.activate();
    EXPECT_EQ(view.mStarStats[1]->text(), "1");

    tapOn(appButton(view, 2));
    EXPECT_EQ(view.mStarStats[1]->text(), "0");
    earnStar(3); // app 2, topic 2
    // Suffixes 3 and 4 both belong to topic 2, so its label adds the two stars up to 2.
    earnStar(4);
    view.activate();
    EXPECT_EQ(view.mStarStats[2]->text(), "2");

    tapOn(appButton(view, 1));
    EXPECT_EQ(view.mNumberOfButtons, 8);
    // App 2 has just earned two stars under its topic 2. App 1 must still show one star on topic 1
    // and none on topic 2, which proves that the counts are read from its own store after
    // switching back.
    EXPECT_EQ(view.mStarStats[1]->text(), "1");
    EXPECT_EQ(view.mStarStats[2]->text(), "0");
    tapOn(appButton(view, 2));
    EXPECT_EQ(view.mStarStats[2]->text(), "2");
    // One click for each of the three switches; earning stars goes straight to the engine and adds
    // none.
    EXPECT_EQ(clicks(), 3);
    EXPECT_TRUE(std::filesystem::exists(mDataDir / "appData_627.json"));
    EXPECT_TRUE(std::filesystem::exists(mDataDir / "appData2_627.json"));
    // App 3 was never opened, and having a button alone must not create its store.
    EXPECT_FALSE(std::filesystem::exists(mDataDir / "appData3_627.json"));
}

TEST_F(MultiAppTest, ARestartReturnsToTheAppChosenLast) {
    // A pointer and not a reference, because it has to be aimed at the new view after the restart;
    // the old view went with the old app.
    SelectionView* view = &launchBundle(true);
    tapOn(appButton(*view, 2));
    earnStar(1);
    view = &restartBundle(true);
    EXPECT_EQ(AppSettings::MULTI_APP_CURRENT_APP, 2);
    EXPECT_EQ(AppSettings::SHARED_OBJECT_NAME, "appData2");
    ASSERT_EQ(view->mNumberOfButtons, 3);
    EXPECT_EQ(topicTitle(*view, 1), "Addition facts - numbers up to 10");
    EXPECT_EQ(view->mStarStats[1]->text(), "1");
    EXPECT_TRUE(appButton(*view, 2).mIsActive);
    EXPECT_FALSE(appButton(*view, 1).mIsActive);
    // Button 2's middle on the design's middle: 400 - (140 + 71).
    EXPECT_DOUBLE_EQ(view->mMultiAppButtonsContainer->y(), 189);
    EXPECT_TRUE(view->visible());
}

TEST_F(MultiAppTest, AnAppOutsideTheBundleChangesNothing) {
    // Stored choices from outside: an app not enabled, and an enabled app without an edition object.
    struct Case {
        int stored;
        bool withoutApp3Object;
    } cases[] = {{7, false}, {3, true}};
    for (const auto& c : cases) {
        testsupport::SettingsGuard caseSettings;
        platform::SharedObject::clearCache();
        std::filesystem::remove_all(mDataDir);
        launchBundle(true);
        // The choice is written through the engine and so skips the check that a switch makes. The
        // restart then finds a stored value that it has to reject.
        mApp->mGameEngine->setSelectedApp(c.stored);
        // Capturing must begin before the restart, as the message is written during start-up.
        // Googletest allows one stderr capture at a time, so this one is collected before the loop
        // below starts its own.
        testing::internal::CaptureStderr();
        // This runs after the bundle is configured, so app 3 stays enabled and has lost just its
        // edition object. Being enabled is therefore not enough for an app to be chosen.
        SelectionView& view = restartBundle(true, [c] {
            if (c.withoutApp3Object)
                AppSettings::mAppConfig3 = nullptr;
        });
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("app " + std::to_string(c.stored) + " is not in this bundle"), std::string::npos)
            << err;
        // Start-up falls back to app 1.
        EXPECT_EQ(AppSettings::MULTI_APP_CURRENT_APP, 1) << c.stored;
        EXPECT_EQ(AppSettings::SHARED_OBJECT_NAME, "appData") << c.stored;
        EXPECT_EQ(view.mNumberOfButtons, 8) << c.stored;
        EXPECT_TRUE(appButton(view, 1).mIsActive) << c.stored;
        EXPECT_DOUBLE_EQ(view.mMultiAppButtonsContainer->y(), 329) << c.stored;
        EXPECT_TRUE(appButton(view, 1).hasEventListener("click")) << c.stored;

        // Asked directly, the same: nothing changes, the stored choice neither.
        IAppConfig* config = AppSettings::mCurrentAppConfig;
        for (int app : {0, 4, 22, c.stored}) {
            testing::internal::CaptureStderr();
            view.switchToApp(app);
            EXPECT_NE(testing::internal::GetCapturedStderr().find("is not in this bundle"),
                      std::string::npos);
            EXPECT_EQ(AppSettings::MULTI_APP_CURRENT_APP, 1) << app;
            EXPECT_EQ(AppSettings::mCurrentAppConfig, config) << app;
            EXPECT_EQ(AppSettings::SHARED_OBJECT_NAME, "appData") << app;
            // The stored value stays at 7 or 3 while app 1 is current: neither the fallback at
            // start-up nor a refused switch writes to it.
            EXPECT_EQ(storedSelectedApp(), c.stored) << app;
            EXPECT_EQ(view.mNumberOfButtons, 8) << app;
        }
        rt.stage().removeChild(mApp);
        mApp.reset();
    }
}
