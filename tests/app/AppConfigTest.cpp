/*
 * Checks one edition's configuration through three tests: the global AppSettings values it leaves,
 * the buttons it lays out, and what a click on each topic does. All three go through an AppConfig
 * and read the result elsewhere, in the AppSettings statics, in a recording view, or in
 * GameManagerLoader and a fake host. A click travels from the handler through the AppSettings
 * loader callback to GameManagerLoader::load(), which needs its context set beforehand. Because
 * that state is static, fixture members, per-pass guards and a local reset object bracket the
 * tests.
 */
#include "app/AppConfig.h"
#include "app/AppSettings.h"
#include "app/ISelectionView.h"
#include "games/TaskFixtures.h"

#include "headless/HeadlessRuntime.h"
#include "platform/Assets.h"
#include "platform/Bitmap.h"
#include "platform/Capabilities.h"
#include "platform/SharedObject.h"
#include "support/OptionModel.h"
#include "support/SettingsGuard.h"
#include "utils/GameManagerLoader.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// TearDown runs before the members are destroyed, and the members go in reverse order, so rt ends
// before settings does.
class AppConfigTest : public testing::Test {
  protected:
    void SetUp() override { platform::Assets::setDirectory(GAME_ASSET_DIR); }
    // The debugger flag and the asset directory are process-wide, so they are put back here even
    // when an ASSERT ends a test early.
    void TearDown() override {
        platform::Capabilities::setDebugger(false);
        platform::Assets::setDirectory({});
    }
    testsupport::SettingsGuard settings;
    testsupport::HeadlessRuntime rt;
};

// Writes down every layout call, in order.
class RecordingSelectionView : public ISelectionView {
  public:
    // Compared as a whole list, so an extra, missing or swapped layout call fails the test just as
    // a wrong value does.
    std::vector<std::string> calls;
    std::vector<std::vector<int>> suffixRows; // as the screen derives them, by game kind

    void setButtonVSpace(double v) override { note("VSpace", v); }
    void setButtonHeight(double v) override { note("Height", v); }
    void setMainButtonWidth(double v) override { note("MainWidth", v); }
    void setSideButtonWidth(double v) override { note("SideWidth", v); }
    void setTitleFontSize(double v) override { note("TitleFont", v); }
    void setStarCountFontSize(double v) override { note("StarFont", v); }
    void setButtonHSpace(double v) override { note("HSpace", v); }
    // The prefix tells the button kinds apart. No expected entry starts with "right", "plain" or
    // "double", so an edition that used one of those calls would fail the comparison.
    void addDialogButtonRight(const std::string& title, int, int, int, int, double) override {
        calls.push_back("right " + title);
    }
    void addButtonNextLine(const std::string& title, bool, double) override {
        calls.push_back("plain " + title);
    }
    void addButtonRight(const std::string& title, bool, bool, double, double) override {
        calls.push_back("plain right " + title);
    }
    void addDoubleButtonNextLine(const std::string& title, double) override {
        calls.push_back("double " + title);
    }
    // Feeds both lists: one readable line for the order check and one row of seven suffixes for
    // the uniqueness check.
    void addDialogButtonNextLine(const std::string& title, int trainer, int roveRozo, int dezuzaz,
                                 int trickShot, double titleXAdjustment) override {
        std::ostringstream s;
        s << title << " (" << trainer << ", " << roveRozo << ", " << dezuzaz << ", " << trickShot << ", "
          << titleXAdjustment << ")";
        calls.push_back(s.str());
        // Four suffixes are passed in and three are derived from them by adding 100 or 200. Topic
        // 1 passes 1, 2, 21, 22 and so gives 1, 2, 21, 22, 121, 122, 222.
        suffixRows.push_back(
            {trainer, roveRozo, dezuzaz, trickShot, dezuzaz + 100, trickShot + 100, trickShot + 200});
    }

  private:
    // Default stream formatting drops a zero fraction, so 10.0 is written as "10", which is the
    // form the expected list uses.
    void note(const char* what, double v) {
        std::ostringstream s;
        s << what << " " << v;
        calls.push_back(s.str());
    }
};

// Runs the same checks with the debugger flag off and then on. The colours and bundle values must
// not depend on it, while the values compared with `debugger` must follow it.
TEST_F(AppConfigTest, EditionValuesAfterConstructionAndConfig) {
    for (bool debugger : {false, true}) {
        SCOPED_TRACE(debugger ? "debugger" : "release");
        // One guard per pass, on top of the fixture's, so that what the first pass wrote is not
        // taken for the work of the second.
        testsupport::SettingsGuard caseSettings;
        // Set before the edition is built and configured, because the debug switches checked below
        // depend on it.
        platform::Capabilities::setDebugger(debugger);

        AppConfig edition;
        edition.config();

        EXPECT_TRUE(AppSettings::IS_IOS);
        EXPECT_TRUE(AppSettings::DESIGN_USE_CUTOM_BITMAP_BACKGROUND);
        // An ASSERT, since the next check dereferences the pointer.
        ASSERT_NE(AppSettings::DESIGN_CUSTOM_BITMAP_BACKGROUND, nullptr);
        EXPECT_EQ(AppSettings::DESIGN_CUSTOM_BITMAP_BACKGROUND->width(), 1880);
        EXPECT_EQ(AppSettings::UNIQUE_SHARED_OBJECT_SUFFIX, "_627");

        // The background colour doubles as the text colour of the buttons.
        for (std::uint32_t c : {AppSettings::DESIGN_MAIN_BG_COLOR, AppSettings::DESIGN_BUTTON_TEXT_COLOR})
            EXPECT_EQ(c, 0xFAE3D9u);
        // One colour serves all eight fields. The first six are the ones
        // setBackgroundAndMainButtonColors() fills; the auxiliary border and the paint colour must
        // match them as well.
        for (std::uint32_t c :
             {AppSettings::DESIGN_BUTTON_COLOR, AppSettings::DESIGN_BUTTON_BORDER_COLOR,
              AppSettings::DESIGN_MULTIAPP_BUTTON_COLOR, AppSettings::DESIGN_NEW_SLING_COLOR,
              AppSettings::DESIGN_SPLIT_BUTTON_COLOR, AppSettings::DESIGN_SPLIT_BUTTON_BORDER_COLOR,
              AppSettings::DESIGN_AUXILIARY_BUTTON_CUSTOM_BORDER_COLOR, AppSettings::DESIGN_RAM_PAINT_COLOR})
            EXPECT_EQ(c, 0xB83B5Eu);
        for (std::uint32_t c :
             {AppSettings::DESIGN_BUTTON_DOWN_COLOR, AppSettings::DESIGN_BUTTON_DOWN_BORDER_COLOR})
            EXPECT_EQ(c, 0xF08A5Du);
        EXPECT_TRUE(AppSettings::DESIGN_AUXILIARY_BUTTON_ENABLE_CUSTOM_BORDER_COLOR);
        EXPECT_EQ(AppSettings::DESIGN_AUXILIARY_BUTTON_DOWN_COLOR, 0xFFC7C7u);
        EXPECT_EQ(AppSettings::DESIGN_AUXILIARY_BUTTON_COLOR, 0xFFFFFFu);
        EXPECT_EQ(AppSettings::DESIGN_AUXILIARY_BUTTON_TEXT_COLOR, 0x939393u);
        // The decimal form of 0xC43034.
        EXPECT_EQ(AppSettings::DESIGN_ERROR_AND_WARNING_COLOR, 12857396u);
        EXPECT_TRUE(AppSettings::DESIGN_ENABLE_MAIN_VIEW_BUTTONS_BG);
        EXPECT_EQ(AppSettings::DESIGN_ENABLE_MAIN_VIEW_BUTTONS_BG_COLOR, 0xFFAAA6u);
        EXPECT_FALSE(AppSettings::DESIGN_INFO_VIEW_USE_BUTTON_BORDER);

        // Both optionals are dereferenced further down, which is undefined behaviour when they are
        // empty, so the test stops here if one is.
        ASSERT_TRUE(AppSettings::DEISGN_MAIN_VIEW_COLOR_TRANSFORM.has_value());
        ASSERT_TRUE(AppSettings::DEISGN_SKY_BG_COLOR_TRANSFORM.has_value());
        EXPECT_TRUE(AppSettings::DESIGN_ENABLE_COLOR_TRANSFORM_OF_MAIN_VIEW_BUTTONS);
        EXPECT_TRUE(AppSettings::DESIGN_ENABLE_COLOR_TRANSFORM_OF_SKY_BG);
        const auto& mv = *AppSettings::DEISGN_MAIN_VIEW_COLOR_TRANSFORM;
        // Multipliers first, then offsets, in the order red, green, blue, alpha. The doubles are
        // compared exactly, and alpha keeps multiplier 1 and offset 0, which leaves transparency
        // unchanged.
        EXPECT_EQ(
            (std::vector<double>{mv.redMultiplier, mv.greenMultiplier, mv.blueMultiplier, mv.alphaMultiplier,
                                 mv.redOffset, mv.greenOffset, mv.blueOffset, mv.alphaOffset}),
            (std::vector<double>{1.1, 1.2, 1.2, 1, 121, -113, -135, 0}));
        const auto& sky = *AppSettings::DEISGN_SKY_BG_COLOR_TRANSFORM;
        EXPECT_EQ((std::vector<double>{sky.redMultiplier, sky.greenMultiplier, sky.blueMultiplier,
                                       sky.alphaMultiplier, sky.redOffset, sky.greenOffset, sky.blueOffset,
                                       sky.alphaOffset}),
                  (std::vector<double>{1.02, 1, 1.1, 1, 70, 20, -40, 0}));

        EXPECT_TRUE(AppSettings::BUNDLE_MODE);
        // Bundle mode lowers this from the class default of 35.
        EXPECT_EQ(AppSettings::NUMBER_OF_STARS_TO_UNLOCK_STAR_BUTTON, 32);
        EXPECT_EQ(AppSettings::INCREMENT_PROGRESS_ON_RETURN_TO_MAIN, debugger);
        EXPECT_EQ(AppSettings::GENERATE_RANDOM_PROGRESS, debugger);
        EXPECT_EQ(AppSettings::ENABLE_SCREEN_SHOTS, debugger);
        // Appending an empty component to the path makes it end in a separator, so a file name can
        // be added to the string directly.
        EXPECT_EQ(AppSettings::SCREEN_SHOT_PATH,
                  debugger ? (platform::SharedObject::dataDirectory() / "screenshots" / "").string() : "");
        // Stays off in the debugger pass too, unlike the switches above.
        EXPECT_FALSE(AppSettings::SHOW_DEBUG_STATS);

        // What the edition does not name keeps its class default.
        EXPECT_EQ(AppSettings::DESIGN_NOTEPAD_BG_COLOR, 0x214E34u);
        EXPECT_TRUE(AppSettings::USE_ROVE_ROZO);
        EXPECT_FALSE(AppSettings::ENABLE_DRAG_N_DROP_MODE);
        EXPECT_FALSE(AppSettings::MULTI_APP_BUNDLE);
        EXPECT_EQ(AppSettings::SHARED_OBJECT_NAME, "appData");
    }
}

// Checks the complete layout script and then that the suffixes of all topics and game kinds are
// distinct. config() is not called first, so the layout must not depend on it.
TEST_F(AppConfigTest, BundleButtonsLayOutTheEightTopics) {
    AppConfig edition;
    RecordingSelectionView view;
    edition.addBundleButtons(view);

    // Six sizes come before the first button. The title size then drops to 38 just before the
    // seventh topic, the longest title, and returns to 40 before the eighth.
    const std::vector<std::string> expected{
        "VSpace 10",
        "Height 80",
        "MainWidth 1000",
        "SideWidth 200",
        "TitleFont 40",
        "StarFont 35",
        "Subtraction facts - numbers up to 10 (1, 2, 21, 22, 0)",
        "Subtraction facts - numbers up to 18 (3, 4, 23, 24, 0)",
        "Subtraction facts - numbers up to 20 (5, 6, 25, 26, 0)",
        "Subtract multiples of 10 (7, 8, 27, 28, 0)",
        "Subtract a multiple of ten (9, 10, 29, 30, 0)",
        "Relate addition and subtraction (11, 12, 31, 32, 0)",
        "TitleFont 38",
        "Subtract a one-digit number from a two-digit number (13, 14, 33, 34, 0)",
        "TitleFont 40",
        "Subtract two two-digit numbers (15, 16, 35, 36, 0)",
    };
    EXPECT_EQ(view.calls, expected);

    // Eight rows of seven suffixes make 56, so a set of that size means no two topics or kinds
    // share one. Topic 8, for example, gives 15, 16, 35, 36, 135, 136 and 236, none of which topic
    // 1 uses.
    std::set<int> suffixes;
    for (const auto& row : view.suffixRows)
        suffixes.insert(row.begin(), row.end());
    EXPECT_EQ(suffixes.size(), 56u);
    EXPECT_EQ(suffixes.count(0), 0u);
    // Guards the indexing below.
    ASSERT_EQ(view.suffixRows.size(), 8u);
    // Index 5 is trickShot + 100, here 36 + 100; index 6 in the next line is trickShot + 200, here
    // 22 + 200.
    EXPECT_EQ(view.suffixRows[7][5], 136); // topic 8 as Reze Vovidu
    EXPECT_EQ(view.suffixRows[0][6], 222); // topic 1 as drag and drop
}

// Clicks the eight topic handlers in turn on one edition and checks the mode, the options, the
// cleared switches and the installed manager, then clicks the twelve handlers without a topic and
// expects nothing to change.
TEST_F(AppConfigTest, TopicHandlersApplyTheirModeAndInstallTheirManager) {
    AppConfig edition;
    taskfixtures::FakeHost host;
    taskfixtures::FakeProgress progress;
    taskfixtures::RecordingRendererFactory factory;
    GameManagerLoader::setContext({host, progress, factory});
    // Declared after the fakes and therefore destroyed before them, so the loader is reset while
    // they still exist, also when an ASSERT leaves the test early.
    struct ResetLoader {
        ~ResetLoader() { GameManagerLoader::reset(); }
    } guard;
    int loads = 0;
    // Counts the calls and still runs the real load, so each click goes all the way to an
    // installed manager.
    AppSettings::mGameManagerLoaderLoad = [&] {
        ++loads;
        GameManagerLoader::load();
    };

    const std::string noOptions = testsupport::kResetOptionModel;
    const std::string tensAndTwenties =
        "ranges n2 w180 1:'10'@40=10 2:'20'@40=20 | types hidden n0 w172 | scale 1";
    // `installed` is a function rather than a pointer value because it has to be read after the
    // click; the manager may not exist while the table is being built.
    struct Handler {
        void (AppConfig::*click)();
        int gameType, mode;
        std::string model;
        const ITaskManager* (*installed)();
    };
    auto firstGrade = [] {
        return static_cast<const ITaskManager*>(GameManagerLoader::mFirstGradeManager.get());
    };
    auto relation = [] {
        return static_cast<const ITaskManager*>(GameManagerLoader::mFirstGradeRelationManager.get());
    };
    auto secondGrade = [] {
        return static_cast<const ITaskManager*>(GameManagerLoader::mSecondGradeManager.get());
    };
    // Topic 6 shares game type 627 with the first grade topics but expects the relation manager,
    // so the mode matters in the choice as well as the type.
    const Handler topics[]{
        {&AppConfig::onBundleBtn1Click, 627, 18, noOptions, firstGrade},
        {&AppConfig::onBundleBtn2Click, 627, 19, noOptions, firstGrade},
        {&AppConfig::onBundleBtn3Click, 645, 35,
         "ranges hidden n0 w138 | types n4 w172 1:'3-2=?'@45 2:'3-?=1'@45 3:'?-2=1'@45 4:'?-?=?'@45"
         " | scale 1",
         secondGrade},
        {&AppConfig::onBundleBtn4Click, 645, 38,
         "ranges hidden n0 w138 | types n4 w180 1:'30-20=?'@42 2:'30-?=10'@42 3:'?-20=10'@42 4:'?-?=?'@42"
         " | scale 1",
         secondGrade},
        {&AppConfig::onBundleBtn5Click, 627, 22, tensAndTwenties, firstGrade},
        {&AppConfig::onBundleBtn6Click, 627, 23, tensAndTwenties, relation},
        {&AppConfig::onBundleBtn7Click, 627, 24, noOptions, firstGrade},
        {&AppConfig::onBundleBtn8Click, 627, 25,
         "ranges n3 w180 1:'30'@40=30 2:'50'@40=50 3:'99'@40=99 | types hidden n0 w172 | scale 1",
         firstGrade},
    };
    for (const auto& t : topics) {
        SCOPED_TRACE(testing::Message() << "topic " << t.gameType << "/" << t.mode);
        // What the selection screen does before a topic, after switches left on by another edition.
        AppSettings::SHOW_MATH_LOCALIZATION_ON_INFO_VIEW = AppSettings::SHOW_DIVISION_MATH_LOCALIZATION =
            true;
        // All four switches start as true, so that the false values expected after the click prove
        // the handler cleared them.
        AppSettings::SHOW_DECIMAL_LOCALIZATION_ON_INFO_VIEW = AppSettings::USE_MULTI_BOARD_INPUT = true;
        // Empties the options left by the previous topic. Without it the two ranges of topic 6
        // would be added to the two of topic 5.
        AppSettings::initTaskTypesAndRanges();
        AppSettings::REDUCED_RENDERING_SCALE = 1;
        const int before = loads;

        (edition.*t.click)();
        EXPECT_EQ(AppSettings::ACTIVE_GAME_TYPE, t.gameType);
        EXPECT_EQ(AppSettings::GAME_MODE, t.mode);
        EXPECT_EQ(testsupport::optionModel(), t.model);
        EXPECT_FALSE(AppSettings::SHOW_MATH_LOCALIZATION_ON_INFO_VIEW);
        EXPECT_FALSE(AppSettings::SHOW_DIVISION_MATH_LOCALIZATION);
        EXPECT_FALSE(AppSettings::SHOW_DECIMAL_LOCALIZATION_ON_INFO_VIEW);
        EXPECT_FALSE(AppSettings::USE_MULTI_BOARD_INPUT);
        // Exactly one load per click, counted from the value taken just before it.
        EXPECT_EQ(loads, before + 1);
        // Must come first: with no manager made, the next comparison could pass on two null
        // pointers.
        ASSERT_NE(t.installed(), nullptr);
        EXPECT_EQ(host.mTaskManager, t.installed());
    }
    // Eight clicks use three different managers, so returning to a manager already made must not
    // ask the factory again.
    EXPECT_EQ(factory.made, 3);

    // The buttons beyond the eighth belong to no topic.
    AppSettings::ACTIVE_GAME_TYPE = 1;
    // No topic uses type 1 or mode 0, so a handler that stored anything would show.
    AppSettings::GAME_MODE = 0;
    const int before = loads;
    for (auto click :
         {&AppConfig::onBundleBtn9Click, &AppConfig::onBundleBtn10Click, &AppConfig::onBundleBtn11Click,
          &AppConfig::onBundleBtn12Click, &AppConfig::onBundleBtn13Click, &AppConfig::onBundleBtn14Click,
          &AppConfig::onBundleBtn15Click, &AppConfig::onBundleBtn16Click, &AppConfig::onBundleBtn17Click,
          &AppConfig::onBundleBtn18Click, &AppConfig::onBundleBtn19Click, &AppConfig::onBundleBtn20Click})
        (edition.*click)();
    EXPECT_EQ(loads, before);
    EXPECT_EQ(AppSettings::ACTIVE_GAME_TYPE, 1);
    EXPECT_EQ(AppSettings::GAME_MODE, 0);
    // Topic 8 was the last to load, so its first grade manager must still be installed.
    EXPECT_EQ(host.mTaskManager, GameManagerLoader::mFirstGradeManager.get());
}

} // namespace
