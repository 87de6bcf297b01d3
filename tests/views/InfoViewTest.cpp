/*
 * Checks the info screen with its reset button and localization switches, and the images drawn for
 * the switches. The screen tests start the app, swap in a sound manager that notes names instead
 * of playing, and mostly reach the screen through a level screen with some progress, since its
 * button is hidden without it. Results are read from the views, from the engine and from the JSON
 * files on disk. Much of the state sits in static AppSettings fields, which the views read when
 * they are built or activated, so a test sets them before that moment.
 */
#include "views/InfoView.h"
#include "app/AppSettings.h"
#include "platform/Assets.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/Graphics.h"
#include "platform/HeadlessBackend.h"
#include "platform/KeyboardEvent.h"
#include "platform/SharedObject.h"
#include "renderer/ButtonRenderer.h"
#include "support/SettingsGuard.h"
#include "utils/GameEngine.h"
#include "utils/StartGameButton.h"
#include "views/BitmapButton.h"
#include "views/ButtonLockManager.h"
#include "views/GameTypeSelectionDialog.h"
#include "views/LocalizationButton.h"
#include "views/MainView.h"
#include "views/SelectionView.h"
#include "views/ViewFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>

namespace {

// Opens the dialog and sends the click to the kind's button directly, so it does not depend on
// where the button lies on the stage. The choice also sets the storage suffix under which progress
// is kept.
void choose(Main& app, int topic, GameTypeSelectionDialog::Kind kind) {
    app.mSelectionView->showGameTypeSelectionDialog(topic);
    platform::MouseEvent event(platform::MouseEvent::CLICK);
    app.mSelectionView->mGameTypeSelectionDialog->mKindButtons[kind]->dispatchEvent(event);
}

// The colour of the first opaque pixel: recoloured images are one colour wherever they are opaque.
std::uint32_t imageColour(const platform::Bitmap& image) {
    // Pixels that are partly transparent, as at soft edges, are passed over, because their colour
    // may be off.
    const auto& data = *image.bitmapData();
    for (int y = 0; y < data.height(); ++y)
        for (int x = 0; x < data.width(); ++x)
            if (data.getPixel32(x, y) >> 24 == 0xFF)
                return data.getPixel32(x, y) & 0xFFFFFF;
    // No opaque pixel was found. The value has its top byte set and so cannot equal a real colour,
    // which is cut to 24 bits.
    return 0xFFFFFFFFu;
}

// Every text field below an object, shown or not.
void allTexts(const platform::DisplayObject& object, std::vector<std::string>& out) {
    // Goes through the children in drawing order, depth first, so the first entry of the list is
    // the field furthest back.
    if (auto* field = dynamic_cast<const platform::TextField*>(&object))
        out.push_back(field->text());
    if (auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&object))
        for (const auto& child : container->children())
            allTexts(*child, out);
}

// Reads what the program has really written, past any copy in memory. A missing file is reported
// as a failure and gives a null value, on which a later at() throws and ends the test.
nlohmann::json storedFile(const std::filesystem::path& dir, const std::string& name) {
    std::ifstream file(dir / (name + AppSettings::UNIQUE_SHARED_OBJECT_SUFFIX + ".json"));
    EXPECT_TRUE(file.good()) << name;
    return file.good() ? nlohmann::json::parse(file) : nlohmann::json{};
}

// Names each sound started and runs a hook at that moment, so a test can see the state around it.
class NamingSoundManager : public SoundManager {
  public:
    std::vector<std::string> played;
    // May stay empty. It runs while the caller is still in the middle of starting the sound, so it
    // sees the state just before the caller's next step.
    std::function<void(const std::string&)> onPlay;

  protected:
    std::shared_ptr<platform::SoundChannel> startSound(platform::Sound& sound) override {
        // Sounds are told apart by address, against the members of this same manager; one that is
        // neither the click nor the trash becomes "other".
        const std::string name = &sound == mClick.get()   ? "click"
                                 : &sound == mTrash.get() ? "trash"
                                                          : "other";
        played.push_back(name);
        if (onPlay)
            onPlay(name);
        // No channel is handed back and nothing is played.
        return nullptr;
    }
};

class InfoViewTest : public testsupport::AppFixture {
  protected:
    // Fonts are registered before the start, and the sound manager is replaced after it, so sounds
    // of the start itself are not recorded. The app owns the manager; mSounds just points at it
    // and is valid as long as that app lives.
    Main& launch() {
        EXPECT_TRUE(AssetFactory::registerFonts());
        Main& app = start();
        auto sounds = std::make_unique<NamingSoundManager>();
        mSounds = sounds.get();
        app.mSoundManager = std::move(sounds);
        rt.frame();
        return app;
    }
    // The level screen of topic 1 in the trainer, with a star on its first level, then the info screen
    // opened by its button.
    InfoView& openInfoWithProgress(Main& app) {
        choose(app, 1, GameTypeSelectionDialog::Trainer);
        // Gives the star through the engine, without playing the level. The level screen does not
        // notice by itself, so it is closed and opened again to show its info button.
        app.mGameEngine->levelCompleted(0);
        app.mMainView->deactivate();
        app.mMainView->activate();
        EXPECT_TRUE(app.mMainView->mBtn_Info->visible());
        tapOn(*app.mMainView->mBtn_Info);
        EXPECT_EQ(app.mCurrentView, app.VIEW_INFO);
        // Forgets the clicks made on the way here, so that a test can compare the list with
        // exactly what it causes.
        mSounds->played.clear();
        return *app.mInfoView;
    }
    // The bounds are asked for in stage coordinates, so the tap hits the middle whatever the scale
    // and offset of the app.
    void tapOn(const platform::DisplayObject& object) {
        auto r = object.getBounds(&rt.stage());
        rt.tap(r.x + r.width / 2, r.y + r.height / 2);
    }
    // Goes through the backend like a real key, so it reaches whichever screen is listening at the
    // moment.
    void escape() {
        rt.backend().keyDown(platform::Keyboard::BACK);
        rt.frame();
    }
    NamingSoundManager* mSounds = nullptr;
};

} // namespace

// One row per switch image: what each child is, its colour, text and place.
TEST(ButtonRendererTest, SwitchImagesFollowTypeSideAndDesign) {
    // This test has no fixture around it, so it guards the settings and names the asset directory
    // itself.
    testsupport::SettingsGuard settings;
    platform::Assets::setDirectory(GAME_ASSET_DIR);
    ASSERT_TRUE(AssetFactory::registerFonts());
    const std::uint32_t up = AppSettings::DESIGN_BUTTON_COLOR, down = AppSettings::DESIGN_BUTTON_DOWN_COLOR;
    struct Text {
        std::string text;
        double x, y, scaleX;
    };
    // Side 1 draws the left half as pressed; the other sides tried, 0, 2 and 7, draw the right one
    // so. Type 1 carries the times or division samples and type 2 the decimal ones, while types 0
    // and 3 have the two halves but no text. The division flag changes the samples of type 1 and
    // not the halves.
    struct Case {
        int type, side;
        bool division, border;
        std::uint32_t left, right;
        std::vector<Text> texts;
    };
    const std::vector<Text> decimal{{"2.2", 77, -30, 1}, {"2,2", 355, -30, 1}};
    // The right sample is made of three fields: "2 2" and two dashes at 0.42 of the size, 3 pixels
    // apart in height and 52 pixels right of its start.
    const std::vector<Text> times{
        {"2×2", 63, -30, 1}, {"2 2", 355, -30, 1}, {"-", 407, -33, 0.42}, {"-", 407, -30, 0.42}};
    const std::vector<Text> divide{{"4÷2", 60, -30, 1}, {"4:2", 353, -30, 1}};
    const Case cases[] = {
        {2, 1, false, false, down, up, decimal}, {2, 2, false, true, up, down, decimal},
        {1, 1, false, false, down, up, times},   {1, 2, false, false, up, down, times},
        {1, 1, true, true, down, up, divide},    {1, 2, true, false, up, down, divide},
        {1, 0, false, false, up, down, times},   {1, 7, true, false, up, down, divide},
        {3, 1, true, false, down, up, {}},       {0, 2, false, true, up, down, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.type << " side " << c.side << " division "
                                          << c.division << " border " << c.border);
        AppSettings::SHOW_DIVISION_MATH_LOCALIZATION = c.division;
        AppSettings::DESIGN_INFO_VIEW_USE_BUTTON_BORDER = c.border;
        // A size other than the expected 110, so that the check below proves that the renderer set
        // it.
        AppSettings::mTextFormat.size = 30;
        auto image = ButtonRenderer::renderLocalizationButton(c.side, c.type);
        ASSERT_EQ(image->numChildren(), static_cast<int>(2 + c.texts.size()));
        auto& left = dynamic_cast<platform::Bitmap&>(*image->getChildAt(0));
        auto& right = dynamic_cast<platform::Bitmap&>(*image->getChildAt(1));
        EXPECT_EQ(imageColour(left), c.left);
        EXPECT_EQ(imageColour(right), c.right);
        EXPECT_TRUE(left.smoothing());
        EXPECT_EQ(left.x(), 0);
        EXPECT_EQ(left.y(), 0);
        // The right half begins where the left one ends, and both are 277 wide, which makes 554
        // together.
        EXPECT_EQ(right.x(), right.width());
        EXPECT_EQ(right.x(), 277);
        EXPECT_EQ(right.y(), 0);
        for (std::size_t i = 0; i < c.texts.size(); ++i) {
            auto& field = dynamic_cast<platform::TextField&>(*image->getChildAt(static_cast<int>(2 + i)));
            EXPECT_EQ(field.text(), c.texts[i].text) << i;
            EXPECT_EQ(field.x(), c.texts[i].x) << i;
            EXPECT_EQ(field.y(), c.texts[i].y) << i;
            EXPECT_EQ(field.scaleX(), c.texts[i].scaleX) << i;
            EXPECT_EQ(field.defaultTextFormat().size, 110) << i;
            EXPECT_EQ(field.defaultTextFormat().color, AppSettings::DESIGN_MAIN_BG_COLOR) << i;
            EXPECT_EQ(field.autoSize(), "left") << i;
        }
        if (!c.texts.empty()) {
            // The shared format keeps what the last sample set.
            EXPECT_EQ(AppSettings::mTextFormat.size, 110);
            EXPECT_EQ(AppSettings::mTextFormat.color, AppSettings::DESIGN_MAIN_BG_COLOR);
        }
        // The outline: 554 x 121 with half the 8-pixel line outside, under the halves.
        EXPECT_EQ(image->graphics().empty(), !c.border);
        if (c.border) {
            const auto b = image->graphics().bounds(true);
            // Half of the 8-pixel line lies outside the box: it starts at -4 and measures 554 + 8
            // = 562 by 121 + 8 = 129.
            EXPECT_EQ(b.x, -4);
            EXPECT_EQ(b.y, -4);
            EXPECT_EQ(b.width, 562);
            EXPECT_EQ(b.height, 129);
            platform::BitmapData canvas(600, 140, true, 0);
            // Shifted by 10 so that the part at negative coordinates falls on the canvas. The
            // pixel read is (277, -3) of the image, at the middle of the top edge and above the
            // halves, so the outline's colour must show there.
            canvas.draw(*image, platform::Matrix{1, 0, 0, 1, 10, 10});
            EXPECT_EQ(canvas.getPixel32(10 + 277, 10 - 3),
                      0xFF000000u | AppSettings::DESIGN_BUTTON_BORDER_COLOR);
        }
    }
}

// Checks the fixed places first and then how the two switches share the space above the reset
// button, depending on which of them the topic offers.
TEST_F(InfoViewTest, LayoutAndSwitchPlacementFollowTheFlags) {
    Main& app = launch();
    InfoView& info = openInfoWithProgress(app);
    const double centre = Main::GAME_WIDTH / 2;
    EXPECT_TRUE(info.visible());
    EXPECT_EQ(info.mLogoSprite->y(), 20);
    EXPECT_EQ(info.mLogoSprite->x(), centre - info.mImgLogo->width() / 2);
    EXPECT_TRUE(info.mLogoSprite->visible());
    EXPECT_TRUE(info.mBtnBack->visible());
    EXPECT_TRUE(info.mBtnReset->visible());
    EXPECT_EQ(info.mBtnReset->y(), 609);
    EXPECT_EQ(info.mBtnReset->x(), centre - info.mBtnReset->width() / 2);
    // Back to front: logo, back, reset, math switch, decimal switch.
    EXPECT_EQ(info.getChildAt(0), info.mLogoSprite);
    EXPECT_EQ(info.getChildAt(1), info.mBtnBack);
    EXPECT_EQ(info.getChildAt(2), info.mBtnReset);
    EXPECT_EQ(info.getChildAt(3), info.mBtnMathLocalization);
    EXPECT_EQ(info.getChildAt(4), info.mBtnDecimalLocalization);
    // Faces: normal up and over, pressed down and hit, for both buttons.
    for (auto* button : {info.mBtnBack.get(), info.mBtnReset.get()}) {
        // Compares the objects themselves, not their looks: two states must share one face, and
        // the pressed face must be another one.
        EXPECT_EQ(button->upState(), button->overState());
        EXPECT_EQ(button->downState(), button->hitTestState());
        EXPECT_NE(button->upState(), button->downState());
    }

    struct Case {
        bool math, decimal;
        bool mathShown;
        double mathY;
        bool decimalShown;
        double decimalY;
    };
    // The lower place, y 448, is filled first, 161 above the reset button at 609. A math switch
    // shown alone takes it, and moves up by 161 to 287 when the decimal switch is there too.
    const Case cases[] = {
        {true, true, true, 287, true, 448},
        {true, false, true, 448, false, 448},
        {false, true, false, 448, true, 448},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "math " << c.math << " decimal " << c.decimal);
        // The flags are read when the screen is activated, so it has to be closed, changed and
        // opened again for each row.
        info.deactivate();
        AppSettings::SHOW_MATH_LOCALIZATION_ON_INFO_VIEW = c.math;
        AppSettings::SHOW_DECIMAL_LOCALIZATION_ON_INFO_VIEW = c.decimal;
        info.activate();
        EXPECT_EQ(info.mBtnMathLocalization->visible(), c.mathShown);
        EXPECT_EQ(info.mBtnDecimalLocalization->visible(), c.decimalShown);
        if (c.mathShown) {
            EXPECT_EQ(info.mBtnMathLocalization->y(), c.mathY);
        }
        if (c.decimalShown) {
            EXPECT_EQ(info.mBtnDecimalLocalization->y(), c.decimalY);
        }
        for (auto* sw : {info.mBtnMathLocalization.get(), info.mBtnDecimalLocalization.get()})
            EXPECT_EQ(sw->x(), centre - sw->width() / 2);
    }
    // No flag, as in every topic here: both hidden.
    info.deactivate();
    AppSettings::SHOW_MATH_LOCALIZATION_ON_INFO_VIEW = false;
    AppSettings::SHOW_DECIMAL_LOCALIZATION_ON_INFO_VIEW = false;
    info.activate();
    EXPECT_FALSE(info.mBtnMathLocalization->visible());
    EXPECT_FALSE(info.mBtnDecimalLocalization->visible());
}

// Looks at the faces themselves, without opening the screen.
TEST_F(InfoViewTest, BordersGoBeneathTheResetFaces) {
    // Must be set before launch(), because the faces are drawn once while the app is being built.
    Main::sAfterEditionConfig = [] { AppSettings::DESIGN_INFO_VIEW_USE_BUTTON_BORDER = true; };
    Main& app = launch();
    InfoView& info = *app.mInfoView;
    auto& normal = dynamic_cast<platform::Sprite&>(*info.mBtnReset->upState());
    auto& pressed = dynamic_cast<platform::Sprite&>(*info.mBtnReset->downState());
    // The base at (0, 0), the tops centred and shifted by -93 and +97, in whole pixels.
    ASSERT_EQ(normal.numChildren(), 3);
    auto& base = *normal.getChildAt(0);
    auto& top1 = *normal.getChildAt(1);
    auto& top2 = *normal.getChildAt(2);
    // The cast cuts off the fraction. On a base 554 wide, a top 101 wide would come to 226.5 - 93
    // = 133.5 and so lie at 133.
    EXPECT_EQ(top1.x(), static_cast<int>((base.width() - top1.width()) / 2 - 93));
    EXPECT_EQ(top2.x(), static_cast<int>((base.width() - top2.width()) / 2 + 97));
    EXPECT_EQ(imageColour(dynamic_cast<platform::Bitmap&>(base)), AppSettings::DESIGN_BUTTON_COLOR);
    EXPECT_EQ(imageColour(dynamic_cast<platform::Bitmap&>(top2)), AppSettings::DESIGN_MAIN_BG_COLOR);
    EXPECT_EQ(imageColour(dynamic_cast<platform::Bitmap&>(*pressed.getChildAt(0))),
              AppSettings::DESIGN_BUTTON_DOWN_COLOR);
    for (auto* face : {&normal, &pressed}) {
        const auto b = face->graphics().bounds(true);
        EXPECT_EQ(b.width, 554 + AppSettings::DESIGN_INFO_VIEW_BORDER_THICKNESS);
        EXPECT_EQ(b.height, 121 + AppSettings::DESIGN_INFO_VIEW_BORDER_THICKNESS);
    }
    platform::BitmapData canvas(600, 140, true, 0);
    canvas.draw(normal, platform::Matrix{1, 0, 0, 1, 10, 10});
    EXPECT_EQ(canvas.getPixel32(10 + 277, 10 - 3), 0xFF000000u | AppSettings::DESIGN_BUTTON_BORDER_COLOR);
    // Cleared before the second drawing, or the outline of the normal face could still be read in
    // place of the pressed one's.
    canvas.fillRect({0, 0, 600, 140}, 0);
    canvas.draw(pressed, platform::Matrix{1, 0, 0, 1, 10, 10});
    EXPECT_EQ(canvas.getPixel32(10 + 277, 10 - 3),
              0xFF000000u | AppSettings::DESIGN_BUTTON_DOWN_BORDER_COLOR);
    // The switches get the outline too.
    EXPECT_FALSE(info.mBtnMathLocalization->mLeftSelected->graphics().empty());
}

// Builds progress in two topics, resets one of them, and checks the order of the steps, the stored
// files and the level screen behind.
TEST_F(InfoViewTest, ResetErasesOnlyTheCurrentTopicAndKind) {
    Main& app = launch();
    // Progress in another topic first; it must survive.
    choose(app, 2, GameTypeSelectionDialog::Trainer);
    // Kept now, since choosing the next topic changes the suffix, the range and the type. They are
    // needed later to find this star in the file.
    const int otherSuffix = AppSettings::GAME_STORAGE_SUFFIX;
    const int otherRange = app.mGameEngine->getGameTaskRange(),
              otherType = app.mGameEngine->getGameTaskType();
    app.mGameEngine->levelCompleted(0);
    app.mMainView->onBtnBackToSelectionClick(
        *std::make_unique<platform::MouseEvent>(platform::MouseEvent::CLICK));

    InfoView& info = openInfoWithProgress(app);
    GameEngine& engine = *app.mGameEngine;
    const int suffix = AppSettings::GAME_STORAGE_SUFFIX;
    // If both topics shared a suffix, the check that the other one survives would mean nothing.
    ASSERT_NE(suffix, otherSuffix);
    // Adds progress in another range and then changes the type, so the reset is asked for from a
    // place that differs from where the stars are. It has to clear the whole grid of the topic,
    // not just the part in view.
    engine.setGameTaskRange(0);
    engine.levelCompleted(0);
    engine.levelCompleted(1);
    engine.setGameTaskType(1);
    // The general settings are stored in a file of their own, which the reset must leave as it is.
    const auto settingsBefore = storedFile(mDataDir, "appConfig");

    bool hiddenAtTrash = false, progressAtTrash = false;
    // Catches the state at the moment of the sound: the button is hidden already and the progress
    // still there. The hook holds this test's local variables by reference, so it must not run
    // after the test has ended.
    mSounds->onPlay = [&](const std::string& name) {
        if (name == "trash") {
            hiddenAtTrash = !info.mBtnReset->visible();
            progressAtTrash = engine.hasGameProgress();
        }
    };
    tapOn(*info.mBtnReset);
    EXPECT_EQ(mSounds->played, std::vector<std::string>{"trash"});
    EXPECT_TRUE(hiddenAtTrash);
    EXPECT_TRUE(progressAtTrash); // erased after the sound
    EXPECT_FALSE(info.mBtnReset->visible());
    EXPECT_EQ(app.mCurrentView, app.VIEW_INFO);
    EXPECT_TRUE(info.visible());
    EXPECT_FALSE(engine.hasGameProgress());

    // On disk at once: fresh grid and totals for this suffix, the rest as it was.
    const auto stored = storedFile(mDataDir, AppSettings::SHARED_OBJECT_NAME);
    const std::string s = std::to_string(suffix), o = std::to_string(otherSuffix);
    const auto& grid = stored.at("gameProgress" + s);
    // Six ranges, four types and fifteen levels, all back to the first state: level 0 open, the
    // others locked, no stars. The last level, 14, is the big star, which needs 32 stars to open.
    for (int r = 0; r < 6; ++r)
        for (int t = 0; t < 4; ++t) {
            EXPECT_EQ(stored.at("totalNumberOfStars" + s).at(r).at(t), 0);
            for (int l = 0; l < 15; ++l) {
                const auto& record = grid.at(r).at(t).at(l);
                EXPECT_EQ(record.at(GameEngine::UNLOCKED), l == 0) << r << t << l;
                EXPECT_EQ(record.at(GameEngine::NUMBER_OF_STARS), 0);
                EXPECT_EQ(record.at(GameEngine::TYPE),
                          l == 14 ? GameEngine::LEVEL_TYPE_BIGSTAR : GameEngine::LEVEL_TYPE_REGULAR);
                if (l == 14) {
                    EXPECT_EQ(record.at(GameEngine::NUMBER_OF_STARS_TO_UNLOCK), 32);
                }
            }
        }
    // The chosen type and range are no progress; they stay as they were set just before the reset.
    EXPECT_EQ(stored.at("gameTaskType" + s), 1);
    EXPECT_EQ(stored.at("gameTaskRange" + s), 0);
    EXPECT_EQ(
        stored.at("gameProgress" + o).at(otherRange).at(otherType).at(0).at(GameEngine::NUMBER_OF_STARS), 1);
    EXPECT_EQ(stored.at("totalNumberOfStars" + o).at(otherRange).at(otherType), 1);
    EXPECT_EQ(storedFile(mDataDir, "appConfig"), settingsBefore);

    // The hidden level screen was refreshed already; back there only level 0 is open.
    MainView& levels = *app.mMainView;
    // Level buttons count from 1, so this is level 1, opened by the earlier star and now closed
    // again, while the first level is back to showing no star. Read before the level screen is
    // opened, so it cannot come from activating it.
    EXPECT_FALSE(levels.mBtn_Container[2]->mButton->visible());
    EXPECT_TRUE(levels.mBtn_Container[1]->mStars_0->visible());
    tapOn(*info.mBtnBack);
    EXPECT_EQ(mSounds->played, (std::vector<std::string>{"trash", "click"}));
    EXPECT_EQ(app.mCurrentView, app.VIEW_MAIN);
    EXPECT_FALSE(info.visible());
    EXPECT_TRUE(levels.visible());
    EXPECT_TRUE(levels.mBtn_Container[1]->mButton->visible());
    for (int n = 2; n <= 13; ++n)
        EXPECT_FALSE(levels.mBtn_Container[n]->mButton->visible()) << n;
    // Without progress there is nothing to reset, and the way to the info screen is closed again.
    EXPECT_FALSE(levels.mBtn_Info->visible());
}

// Activates the screen directly, because its button on the level screen is hidden as long as there
// is no progress.
TEST_F(InfoViewTest, NoProgressNoResetButton) {
    Main& app = launch();
    choose(app, 1, GameTypeSelectionDialog::Trainer);
    app.mInfoView->activate();
    EXPECT_TRUE(app.mInfoView->visible());
    EXPECT_FALSE(app.mInfoView->mBtnReset->visible());
}

// Both screens react to the same key. If the level screen heard the press that closes the info
// screen, one Escape would go back two screens, to the topic selection.
TEST_F(InfoViewTest, OneEscapeGoesBackOneScreen) {
    Main& app = launch();
    InfoView& info = openInfoWithProgress(app);
    escape();
    EXPECT_EQ(mSounds->played, std::vector<std::string>{"click"});
    EXPECT_EQ(app.mCurrentView, app.VIEW_MAIN);
    EXPECT_TRUE(app.mMainView->visible());
    EXPECT_FALSE(app.mSelectionView->visible());
    EXPECT_FALSE(info.visible());
    // The info screen is deaf now: the next Escape is the level screen's.
    escape();
    EXPECT_EQ(app.mCurrentView, app.VIEW_SELECTION);
    EXPECT_EQ(mSounds->played.size(), 2u);
    // Deactivating plays nothing, and its buttons no longer answer.
    info.activate();
    mSounds->played.clear();
    info.deactivate();
    EXPECT_TRUE(mSounds->played.empty());
    // Sent to the buttons directly, as a tap could not reach a hidden one. This shows that their
    // listeners are gone and not just that they are out of sight.
    platform::MouseEvent click(platform::MouseEvent::CLICK);
    info.mBtnBack->dispatchEvent(click);
    info.mBtnReset->dispatchEvent(click);
    EXPECT_TRUE(mSounds->played.empty());
    EXPECT_TRUE(app.mGameEngine->hasGameProgress());
}

// Follows a switch from the press to the setting, the file and the captions of the level screen,
// and then through a restart. In both settings 1 is the left side and 2 the right.
TEST_F(InfoViewTest, SwitchFlipsOnTouchDownStoresAndRedrawsCaptions) {
    Main& app = launch();
    InfoView& info = openInfoWithProgress(app);
    ButtonLockManager& options = *app.mMainView->mButtonLockManager;
    // A topic offering the decimal switch, with a decimal range caption, the comma chosen.
    AppSettings::SHOW_DECIMAL_LOCALIZATION_ON_INFO_VIEW = true;
    // These settings together make the first range button show its title as text, which gives the
    // test a caption with a decimal sign in it.
    AppSettings::HIDE_TASK_RANGE_BUTTONS = false;
    AppSettings::USE_RANGE_1 = true;
    AppSettings::RENDER_SIMPLE_RANGES = true;
    AppSettings::RANGE_1_TITLE = "0,5";
    // 2 stands for the comma, so the title "0,5" is shown as it is written.
    app.mGameEngine->setDecimalLocalization(2);
    options.updateButtons();
    // Collects the texts anew at each call, because the captions are redrawn when the setting
    // changes.
    auto captions = [&] {
        std::vector<std::string> out;
        allTexts(*options.mBtnRange[0], out);
        return out;
    };
    ASSERT_FALSE(captions().empty());
    EXPECT_EQ(captions().front(), "0,5");
    // Opened again so that the screen reads the new flag and the chosen side.
    info.deactivate();
    info.activate();
    LocalizationButton& decimal = *info.mBtnDecimalLocalization;
    ASSERT_TRUE(decimal.visible());
    EXPECT_TRUE(decimal.mRightSelected->visible());
    EXPECT_FALSE(decimal.mLeftSelected->visible());

    // Down alone flips it.
    const auto r = decimal.getBounds(&rt.stage());
    rt.backend().pointerDown(r.x + r.width / 2, r.y + r.height / 2);
    rt.frame();
    EXPECT_EQ(mSounds->played, std::vector<std::string>{"click"});
    EXPECT_EQ(app.mDecimalLocalization, 1);
    // Stored at once, while the finger is still down.
    EXPECT_EQ(storedFile(mDataDir, "appConfig").at("decimalLocalization"), 1);
    EXPECT_TRUE(decimal.mLeftSelected->visible());
    EXPECT_FALSE(decimal.mRightSelected->visible());
    EXPECT_EQ(captions().front(), "0.5");
    rt.backend().pointerUp(r.x + r.width / 2, r.y + r.height / 2);
    rt.frame();
    // Still the one click: letting go neither flips the switch back nor sounds again.
    EXPECT_EQ(mSounds->played.size(), 1u);

    // A value never written by the program shows the right face and flips to 1.
    app.mMathLocalization = 5;
    info.mBtnMathLocalization->updateImages();
    EXPECT_TRUE(info.mBtnMathLocalization->mRightSelected->visible());
    // Goes from 5 to 1 and then from 1 to 2: a value other than 1 leads to 1. Called directly,
    // since the math switch is not shown in this topic.
    info.mBtnMathLocalization->switchLocalization();
    EXPECT_EQ(app.mMathLocalization, 1);
    info.mBtnMathLocalization->switchLocalization();
    EXPECT_EQ(app.mMathLocalization, 2);
    EXPECT_EQ(storedFile(mDataDir, "appConfig").at("mathLocalization"), 2);

    // After a restart the switches show the stored sides.
    rt.stage().removeChild(mApp);
    mApp.reset();
    // Drops the stored objects held in memory, so that the new app has to read the files. The
    // references taken above belong to the old app and must not be used from here on.
    platform::SharedObject::clearCache();
    // Both switches are turned on through the hook, which runs during the new start, so the flags
    // are in place before the screen is activated.
    Main::sAfterEditionConfig = [] {
        AppSettings::SHOW_MATH_LOCALIZATION_ON_INFO_VIEW = true;
        AppSettings::SHOW_DECIMAL_LOCALIZATION_ON_INFO_VIEW = true;
    };
    Main& again = launch();
    EXPECT_EQ(again.mDecimalLocalization, 1);
    EXPECT_EQ(again.mMathLocalization, 2);
    again.mInfoView->activate();
    // Decimal was left at 1 and math at 2, so one switch shows its left face and the other its
    // right. That also rules out the two values being mixed up.
    EXPECT_TRUE(again.mInfoView->mBtnDecimalLocalization->mLeftSelected->visible());
    EXPECT_TRUE(again.mInfoView->mBtnMathLocalization->mRightSelected->visible());
}
