/*
 * Drives the topic list and its kind dialog through a whole app, then reads back layout, texts,
 * click counts and settings. A test calls launch() first, which registers the font, starts Main
 * and swaps in a sound manager that counts the sounds started. Taps go to positions on the stage
 * rather than to objects. Choices show up in the AppSettings globals, which the app and the tests
 * share. Tests that need another edition set Main::sAfterEditionConfig before launch() and take
 * the app off the stage before the next case.
 */
#include "views/SelectionView.h"
#include "app/AppSettings.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/HeadlessBackend.h"
#include "platform/KeyboardEvent.h"
#include "support/SettingsGuard.h"
#include "utils/GameEngine.h"
#include "views/GameTypeSelectionDialog.h"
#include "views/MainView.h"
#include "views/ViewFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using Dialog = GameTypeSelectionDialog;

namespace {
// Earns one star on level 0 of the given storage suffix and goes back to no suffix.
void earnStar(Main& app, int suffix) {
    // The suffix goes in before the engine is initialized, so that the star earned on level 0
    // counts for that suffix, as the totals below rely on.
    AppSettings::GAME_STORAGE_SUFFIX = suffix;
    app.mGameEngine->inializeForBundle();
    app.mGameEngine->levelCompleted(0);
}
} // namespace

// The rows are 84 high and 94 apart, so button 8 starts at 658 and the list ends at 742. In an
// area of 1280 by 800 this centres the container at x (1280 - 1004) / 2 = 138 and y (800 - 742) /
// 2 = 29.
TEST_F(ViewTest, TopicListIsCentredWithMeasuredButtons) {
    Main& app = launch();
    SelectionView& view = *app.mSelectionView;
    EXPECT_EQ(app.mCurrentView, 3);
    ASSERT_EQ(view.mNumberOfButtons, 8);
    for (int n = 1; n <= 8; ++n) {
        const auto& button = *view.mBtn[n];
        EXPECT_DOUBLE_EQ(button.width(), 1004) << n;
        EXPECT_DOUBLE_EQ(button.height(), 84) << n;
        EXPECT_DOUBLE_EQ(button.x(), 0) << n;
        EXPECT_DOUBLE_EQ(button.y(), 94 * (n - 1)) << n;
        // Title, star, count: the title at 40 points but topic 7's at 38 at most, the count at 35.
        auto& up = dynamic_cast<platform::Sprite&>(*button.upState());
        auto& title = dynamic_cast<platform::TextField&>(*up.getChildAt(0));
        const platform::TextField& count = *view.mStarStats[n];
        EXPECT_EQ(up.getChildAt(2), view.mStarStats[n]) << n;
        EXPECT_EQ(count.defaultTextFormat().size, 35) << n;
        // Every title lies inside its button, left of the count at its widest (three digits).
        platform::TextField widest;
        // The count keeps its right edge as it grows, so that edge less the width of "888" is
        // where a three-digit count would begin. The title has to end before that point, not
        // merely before the count shown now.
        widest.setAutoSize("left");
        widest.setDefaultTextFormat(count.defaultTextFormat());
        widest.setText("888");
        EXPECT_GT(title.x(), 0) << n;
        EXPECT_LT(title.x() + title.width(), count.x() + count.width() - widest.width()) << n;
        EXPECT_GT(title.y(), 0) << n;
        EXPECT_LT(title.y() + title.height(), 84) << n;
        if (n == 7) {
            // Too long for its room at the size it was set: smaller.
            EXPECT_LT(*title.defaultTextFormat().size, 38);
        } else {
            // A title that fits is centred on the button as measured with the title on it.
            EXPECT_EQ(title.defaultTextFormat().size, 40) << n;
            EXPECT_EQ(title.numLines(), 1) << n;
            EXPECT_NEAR(title.x(), (1004 - title.width()) / 2, 1e-9) << n;
        }
        auto& down = dynamic_cast<platform::Sprite&>(*button.downState());
        EXPECT_EQ(down.getChildAt(2), view.mStarStats[n + 20]) << n;
    }
    // In both rows checked, topic n owns 2n - 1 and 2n, the same pair plus 20, the pair plus 120,
    // and 2n + 220. A wrong entry would credit a star to another topic or to none.
    EXPECT_EQ(view.mButtonStorageSuffixes[1], (std::array<int, 7>{1, 2, 21, 22, 121, 122, 222}));
    EXPECT_EQ(view.mButtonStorageSuffixes[8], (std::array<int, 7>{15, 16, 35, 36, 135, 136, 236}));
    EXPECT_DOUBLE_EQ(view.mButtonsContainer->width(), 1004);
    EXPECT_DOUBLE_EQ(view.mButtonsContainer->height(), 742);
    EXPECT_DOUBLE_EQ(view.mButtonsContainer->x(), 138);
    EXPECT_DOUBLE_EQ(view.mButtonsContainer->y(), 29);
    // Child order: the list, the overlay, the dialog.
    EXPECT_EQ(view.getChildAt(0), view.mButtonsContainer);
    EXPECT_EQ(view.getChildAt(1), view.mDialogOverlay);
    EXPECT_EQ(view.getChildAt(2), view.mGameTypeSelectionDialog);
}

TEST_F(ViewTest, ATitleTooLongForItsRoomTakesTwoLinesOrShrinksWhicheverKeepsItLarger) {
    // Launched for its side effects: the font is registered before widths are measured, and
    // AppSettings::mTextFormat is read after the start.
    launch();
    const std::string text = "Subtract a one-digit number from a two-digit number, then add ten to it";
    platform::TextFormat format = AppSettings::mTextFormat;
    format.size = 40;
    struct Room {
        double width, height;
        int lines;
        bool shrinks;
    };
    // Tall enough for two lines: wrapped at full size. As low as a button: one line, smaller.
    for (const Room room : {Room{900, 200, 2, false}, Room{900, 64, 1, true}, Room{420, 70, 2, true}}) {
        SCOPED_TRACE(room.height);
        platform::TextField title;
        title.setAutoSize("left");
        title.setDefaultTextFormat(format);
        title.setText(text);
        SelectionView::fitTitle(title, room.width, room.height);
        EXPECT_EQ(title.numLines(), room.lines);
        std::string joined = title.text();
        // A wrapped title holds a newline in place of a space. Turning it back must restore the
        // text exactly, so a break that dropped or split a word would show up here.
        std::replace(joined.begin(), joined.end(), '\n', ' ');
        EXPECT_EQ(joined, text);
        EXPECT_LE(title.width(), room.width);
        EXPECT_LE(title.height(), room.height);
        EXPECT_EQ(*title.defaultTextFormat().size < 40, room.shrinks);
        if (room.shrinks) {
            // The largest size that fits: one point larger, the same lines do not.
            platform::TextField larger;
            larger.setAutoSize("left");
            larger.setMultiline(true);
            platform::TextFormat largerFormat = title.defaultTextFormat();
            largerFormat.size = *largerFormat.size + 1;
            larger.setDefaultTextFormat(largerFormat);
            larger.setText(title.text());
            EXPECT_TRUE(larger.width() > room.width || larger.height() > room.height) << *largerFormat.size;
        }
        // Centred in the room, which starts one gap in from the button's edge.
        EXPECT_NEAR(title.x(), SelectionView::TITLE_GAP + (room.width - title.width()) / 2, 1e-9);
    }
}

// One star lands in each of three suffixes of topic 1 and in one of topic 2, so the totals are 3
// and 1. Topic 3 has none and shows 0, not dashes.
TEST_F(ViewTest, StarCountsSumAllKindsOfATopicAfterActivation) {
    Main& app = launch();
    // A screen not yet activated shows dashes.
    auto fresh = std::make_shared<SelectionView>(&app);
    EXPECT_EQ(fresh->mStarStats[1]->text(), "---");
    EXPECT_EQ(fresh->mStarStats[21]->text(), "---");

    // Topic 1: trainer, a physics kind and the drag-and-drop suffix the dialog does not offer.
    for (int suffix : {1, 122, 222})
        earnStar(app, suffix);
    earnStar(app, 4); // topic 2's Rove Rozo
    app.mSelectionView->activate();
    EXPECT_EQ(app.mSelectionView->mStarStats[1]->text(), "3");
    EXPECT_EQ(app.mSelectionView->mStarStats[21]->text(), "3");
    EXPECT_EQ(app.mSelectionView->mStarStats[2]->text(), "1");
    EXPECT_EQ(app.mSelectionView->mStarStats[3]->text(), "0");
    // A longer count keeps its right edge 8 pixels left of the star.
    auto& count = *app.mSelectionView->mStarStats[1];
    auto& up = dynamic_cast<platform::Sprite&>(*app.mSelectionView->mBtn[1]->upState());
    EXPECT_NEAR(count.x() + count.width(), up.getChildAt(1)->x() - 8, 0.01);
}

TEST_F(ViewTest, TopicPressOpensTheDialogOverADimmedScreen) {
    Main& app = launch();
    SelectionView& view = *app.mSelectionView;
    // No activate() follows, unlike in the test of the totals, so the 1 expected at Dezuzaz shows
    // that opening the dialog brings its counts up to date.
    earnStar(app, 23); // topic 2's Dezuzaz
    tapOn(*view.mBtn[2]);
    EXPECT_EQ(clicks(), 1);

    const auto& overlay = *view.mDialogOverlay;
    EXPECT_TRUE(overlay.visible());
    EXPECT_DOUBLE_EQ(overlay.x(), -300);
    EXPECT_DOUBLE_EQ(overlay.y(), -100);
    EXPECT_DOUBLE_EQ(overlay.width(), 1880);
    EXPECT_DOUBLE_EQ(overlay.height(), 1000);
    EXPECT_EQ(overlay.bitmapData()->getPixel32(10, 10), 0x80000000u);

    Dialog& dialog = *view.mGameTypeSelectionDialog;
    EXPECT_TRUE(dialog.visible());
    EXPECT_DOUBLE_EQ(dialog.width(), 1105);
    EXPECT_DOUBLE_EQ(dialog.height(), 705);
    EXPECT_DOUBLE_EQ(dialog.x(), 87.5);
    EXPECT_DOUBLE_EQ(dialog.y(), 47.5);
    // Rows 13 pixels apart from y 26; h is a kind button's measured height (204 when its star count
    // stays inside the face).
    const double h = dialog.mKindButtons[Dialog::Trainer]->height();
    EXPECT_GE(h, 204);
    struct Place {
        Dialog::Kind kind;
        double x;
        int row;
        const char* stars;
    } places[] = {{Dialog::Trainer, 135.5, 0, "0"}, {Dialog::RoveRozo, 565.5, 0, "0"},
                  {Dialog::Dezuzaz, 135.5, 1, "1"}, {Dialog::TrickShot, 565.5, 1, "0"},
                  {Dialog::AirShot, 135.5, 2, "0"}, {Dialog::MathAttack, 565.5, 2, "0"}};
    // The row pitch is h + 13: with h = 204 the rows start at 26, 243 and 460. Across, two buttons
    // of 404 with 26 between them span 834, which leaves 135.5 on either side of the 1105 panel.
    const double rowY[] = {26, h + 39, (h + 13) * 2 + 26};
    for (const auto& p : places) {
        const auto& button = *dialog.mKindButtons[p.kind];
        EXPECT_TRUE(button.visible()) << p.kind;
        EXPECT_DOUBLE_EQ(button.x(), p.x) << p.kind;
        EXPECT_DOUBLE_EQ(button.y(), rowY[p.row]) << p.kind;
        EXPECT_DOUBLE_EQ(button.width(), 404) << p.kind;
        EXPECT_DOUBLE_EQ(button.height(), h) << p.kind;
        EXPECT_EQ(dialog.mStarsBtn[p.kind]->text(), p.stars) << p.kind;
        EXPECT_EQ(dialog.mStarsBtnDown[p.kind]->text(), p.stars) << p.kind;
    }
    EXPECT_FALSE(dialog.mKindButtons[Dialog::DragAndDrop]->visible());
    // The topics below take no presses while the dialog is open.
    tapOn(*view.mBtn[5]);
    // Topic 5's middle is at stage x 138 + 502 = 640, which is 552.5 inside the dialog and so in
    // the gap between the two columns (539.5 to 565.5). The tap meets no kind button either. Were
    // the columns moved, it could choose a kind and add clicks.
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(dialog.mButtonNumber, 2);
}

TEST_F(ViewTest, ChoosingAKindOpensTheLevelScreenOnItsSuffix) {
    Main& app = launch();
    SelectionView& view = *app.mSelectionView;
    tapOn(*view.mBtn[3]);
    tapOn(*view.mGameTypeSelectionDialog->mKindButtons[Dialog::Dezuzaz]);
    EXPECT_EQ(clicks(), 2); // the press and the hand-over
    EXPECT_TRUE(AppSettings::USE_MATH_DEZUZAZ);
    EXPECT_FALSE(AppSettings::USE_MATH_TRAINER);
    EXPECT_EQ(AppSettings::GAME_STORAGE_SUFFIX, 25);
    EXPECT_EQ(AppSettings::ACTIVE_GAME_TYPE, 645);
    EXPECT_EQ(app.mCurrentView, app.VIEW_MAIN);
    EXPECT_FALSE(view.visible());
    EXPECT_FALSE(view.mGameTypeSelectionDialog->visible());
    EXPECT_FALSE(view.mDialogOverlay->visible());
    EXPECT_TRUE(app.mMainView->visible());
    // Back to the topics with fresh counts.
    rt.backend().keyDown(platform::Keyboard::BACK);
    rt.frame();
    EXPECT_EQ(clicks(), 3);
    EXPECT_EQ(app.mCurrentView, app.VIEW_SELECTION);
    EXPECT_TRUE(view.visible());
    EXPECT_FALSE(app.mMainView->visible());
    EXPECT_EQ(AppSettings::GAME_STORAGE_SUFFIX, 25);
}

// Closes the dialog both ways, by its button and by the back key. Opening and closing click once
// each, hence 2 sounds and then 4.
TEST_F(ViewTest, ClosingTheDialogChangesNothing) {
    Main& app = launch();
    SelectionView& view = *app.mSelectionView;
    Dialog& dialog = *view.mGameTypeSelectionDialog;
    const int suffix = AppSettings::GAME_STORAGE_SUFFIX;
    const bool trainer = AppSettings::USE_MATH_TRAINER;

    tapOn(*view.mBtn[1]);
    tapOn(*dialog.mBtnClose);
    EXPECT_EQ(clicks(), 2);
    EXPECT_FALSE(dialog.visible());
    EXPECT_FALSE(view.mDialogOverlay->visible());

    tapOn(*view.mBtn[4]);
    rt.backend().keyDown(platform::Keyboard::BACK);
    rt.frame();
    EXPECT_EQ(clicks(), 4);
    EXPECT_FALSE(dialog.visible());
    // The back key means nothing to the screen itself.
    rt.backend().keyDown(platform::Keyboard::BACK);
    rt.frame();
    EXPECT_EQ(clicks(), 4);

    EXPECT_EQ(app.mCurrentView, app.VIEW_SELECTION);
    EXPECT_EQ(AppSettings::GAME_STORAGE_SUFFIX, suffix);
    EXPECT_EQ(AppSettings::USE_MATH_TRAINER, trainer);
    EXPECT_FALSE(app.mMainView->visible());
    // The topics take presses again.
    tapOn(*view.mBtn[1]);
    EXPECT_EQ(clicks(), 5);
    EXPECT_TRUE(dialog.visible());
}

// With a kind forced, a topic press goes straight to the level screen. If several flags are set,
// Dezuzaz wins over trick shot, and trick shot over Rove Rozo. For topic 3 their suffixes are 25,
// 26 and 6.
TEST_F(ViewTest, ForcedKindsSkipTheDialog) {
    struct Case {
        bool dezuzaz, trickShot, roveRozo;
        int suffix;
        bool* kind;
    } cases[] = {{true, true, true, 25, &AppSettings::USE_MATH_DEZUZAZ},
                 {false, true, true, 26, &AppSettings::USE_MATH_TRICK_SHOT},
                 {false, false, true, 6, &AppSettings::USE_ROVE_ROZO},
                 {true, false, true, 25, &AppSettings::USE_MATH_DEZUZAZ}};
    for (const auto& c : cases) {
        testsupport::SettingsGuard caseSettings;
        // The overrides are applied during the start, so the hook has to be in place before
        // launch(). It holds its own copy of the case and does not depend on the loop variable.
        Main::sAfterEditionConfig = [c] {
            AppSettings::FORCE_DEZUZAZ_MATH_GAME_ONLY = c.dezuzaz;
            AppSettings::FORCE_MATH_TRICK_SHOT_GAME_ONLY = c.trickShot;
            AppSettings::FORCE_ROVE_ROZO_GAME_ONLY = c.roveRozo;
        };
        Main& app = launch();
        tapOn(*app.mSelectionView->mBtn[3]);
        EXPECT_EQ(clicks(), 1) << c.suffix;
        EXPECT_EQ(AppSettings::GAME_STORAGE_SUFFIX, c.suffix);
        EXPECT_TRUE(*c.kind) << c.suffix;
        EXPECT_EQ(AppSettings::GAME_MODE, 35);
        EXPECT_FALSE(app.mSelectionView->mGameTypeSelectionDialog->visible());
        EXPECT_EQ(app.mCurrentView, app.VIEW_MAIN);
        // removeChild() needs mApp, so it comes before reset() empties the pointer. The next case
        // launches a new app on the same stage, which should not still hold the old one.
        rt.stage().removeChild(mApp);
        mApp.reset();
    }
}

// Kinds fill rows of two, and an odd one at the end is centred: (1105 - 404) / 2 = 350.5. Up to
// four kinds share a panel 482 high; five and six need a third row and 705. A single row is
// centred in height: with h = 204 it starts at 241 - 102 = 139.
TEST_F(ViewTest, DialogLaysOutAnyNumberOfOfferedKinds) {
    // Offered kinds in table order: x of each, and its row (-1: centred in the panel's height).
    struct Case {
        int offered;
        double height;
        std::vector<std::pair<double, int>> places;
    } cases[] = {
        {1, 482, {{350.5, -1}}},
        {2, 482, {{135.5, -1}, {565.5, -1}}},
        {3, 482, {{135.5, 0}, {565.5, 0}, {350.5, 1}}},
        {4, 482, {{135.5, 0}, {565.5, 0}, {135.5, 1}, {565.5, 1}}},
        {5, 705, {{135.5, 0}, {565.5, 0}, {135.5, 1}, {565.5, 1}, {350.5, 2}}},
        {6, 705, {{135.5, 0}, {565.5, 0}, {135.5, 1}, {565.5, 1}, {135.5, 2}, {565.5, 2}}},
    };
    // The order has to follow the Kind values from Trainer on, since flag i and button Trainer + i
    // are taken for the same kind below. Trainer comes first and is offered in each case, so its
    // height can serve as h.
    bool* flags[] = {&AppSettings::WITH_SELECTION_BUTTON_FOR_TRAINER,
                     &AppSettings::WITH_SELECTION_BUTTON_FOR_ROVE_ROZO,
                     &AppSettings::WITH_SELECTION_BUTTON_FOR_DEZUZAZ,
                     &AppSettings::WITH_SELECTION_BUTTON_FOR_TRICK_SHOT,
                     &AppSettings::WITH_SELECTION_BUTTON_FOR_AIR_SHOT,
                     &AppSettings::WITH_SELECTION_BUTTON_FOR_MATH_ATTACK};
    for (const auto& c : cases) {
        testsupport::SettingsGuard caseSettings;
        Main::sAfterEditionConfig = [&] {
            for (int i = 0; i < 6; ++i)
                *flags[i] = i < c.offered;
        };
        Main& app = launch();
        Dialog& dialog = *app.mSelectionView->mGameTypeSelectionDialog;
        EXPECT_EQ(dialog.mNumberOfButtons, c.offered);
        tapOn(*app.mSelectionView->mBtn[1]);
        EXPECT_DOUBLE_EQ(dialog.height(), c.height) << c.offered;
        const double h = dialog.mKindButtons[Dialog::Trainer]->height();
        const double rowY[] = {26, h + 39, (h + 13) * 2 + 26};
        for (int k = 0; k < 6; ++k) {
            const auto& button = *dialog.mKindButtons[Dialog::Trainer + k];
            ASSERT_EQ(button.visible(), k < c.offered) << c.offered << " " << k;
            if (k >= c.offered)
                continue;
            EXPECT_DOUBLE_EQ(button.x(), c.places[k].first) << c.offered << " " << k;
            const int row = c.places[k].second;
            EXPECT_DOUBLE_EQ(button.y(), row < 0 ? c.height / 2 - h / 2 : rowY[row]) << c.offered << " " << k;
        }
        // Opening again gives the same places.
        tapOn(*dialog.mBtnClose);
        // Opening from another topic has to lay the buttons out afresh; places worked out from the
        // previous ones would drift.
        tapOn(*app.mSelectionView->mBtn[2]);
        EXPECT_DOUBLE_EQ(dialog.mKindButtons[Dialog::Trainer]->x(), c.places[0].first);
        rt.stage().removeChild(mApp);
        mApp.reset();
    }
}
