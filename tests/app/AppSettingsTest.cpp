/*
 * Tests the static AppSettings fields and the functions that change them: defaults, the range and
 * task type option model, game kind switches, topic activation, colour arithmetic and the
 * multi-app setters. The tests call the functions directly and read the fields back. Most first
 * put a field into a state the call has to change or leave alone, so that a call doing nothing or
 * too much is noticed. The fields are global, so a guard surrounds each test, and the loops over
 * independent cases take another for each case. The scribble() and same() overloads form a pair:
 * for each field type, the first makes a change that the second can detect.
 */
#include "app/AppSettings.h"

#include "platform/SharedObject.h"
#include "platform/Sprite.h"
#include "support/SettingsGuard.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

class AppSettingsTest : public testing::Test {
  protected:
    testsupport::SettingsGuard settings;
};

// This and the two helpers below gather the six numbered fields into an array in slot order, so
// one comparison covers the slots that should change and those that should not.
std::array<bool, 6> rangeFlags() {
    return {AppSettings::USE_RANGE_1, AppSettings::USE_RANGE_2, AppSettings::USE_RANGE_3,
            AppSettings::USE_RANGE_4, AppSettings::USE_RANGE_5, AppSettings::USE_RANGE_6};
}
std::array<std::string, 6> rangeTitles() {
    return {AppSettings::RANGE_1_TITLE, AppSettings::RANGE_2_TITLE, AppSettings::RANGE_3_TITLE,
            AppSettings::RANGE_4_TITLE, AppSettings::RANGE_5_TITLE, AppSettings::RANGE_6_TITLE};
}
std::array<int, 6> rangeInts() {
    return {AppSettings::RANGE_1_INT_VALUE, AppSettings::RANGE_2_INT_VALUE, AppSettings::RANGE_3_INT_VALUE,
            AppSettings::RANGE_4_INT_VALUE, AppSettings::RANGE_5_INT_VALUE, AppSettings::RANGE_6_INT_VALUE};
}

// A value unlike v, so that a field writeDefaults() forgot stays visibly changed.
void scribble(bool& v) {
    v = !v;
}
// NaN needs its own branch: NaN + 7 is still NaN, and same() treats two NaNs as equal, so a
// forgotten field would pass. bool is arithmetic too, but the plain overload above is preferred
// over a template.
template <class T> void scribble(T& v) requires std::is_arithmetic_v<T> {
    v = std::isnan(static_cast<double>(v)) ? T(7) : T(v + 7);
}
void scribble(std::string& v) {
    v += "~";
}
// The static gives a non-null address that no setting points to, one for each T.
template <class T> void scribble(T*& v) {
    static int somewhere;
    v = reinterpret_cast<T*>(&somewhere); // never dereferenced
}
// The address is not a real Bitmap, so the deleter does nothing; the default one would call delete
// on it when the last owner lets go.
void scribble(std::shared_ptr<platform::Bitmap>& v) {
    v = std::shared_ptr<platform::Bitmap>(reinterpret_cast<platform::Bitmap*>(1), [](auto*) {});
}
// Makes an empty optional hold a value. That is enough, because same() compares just the presence
// of a value.
void scribble(std::optional<platform::ColorTransform>& v) {
    v = platform::ColorTransform{};
}
// A difference in one part already makes same() return false.
void scribble(platform::TextFormat& v) {
    v.font = "scribbled";
    v.size = 99;
}
// Makes the function non-empty, the one property same() can look at.
void scribble(std::function<void()>& v) {
    v = [] {};
}

// NaN is a default of some font sizes and is unequal to itself, hence the extra test. It sits
// behind if constexpr because std::isnan would not compile for types such as std::string.
template <class T> bool same(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>)
        return a == b || (std::isnan(a) && std::isnan(b));
    else
        return a == b;
}
// Compares presence and not the numbers. As a non-template it is chosen before the general
// version.
bool same(const std::optional<platform::ColorTransform>& a,
          const std::optional<platform::ColorTransform>& b) {
    return a.has_value() == b.has_value();
}
bool same(const platform::TextFormat& a, const platform::TextFormat& b) {
    return a.font == b.font && a.size == b.size && a.color == b.color;
}
// Two std::function objects have no equality operator, so being empty or not stands in for it.
bool same(const std::function<void()>& a, const std::function<void()>& b) {
    return static_cast<bool>(a) == static_cast<bool>(b);
}

// Walks the field table three ways with macros: change each field, reset, compare with the table's
// own value. A field added to the table is covered without touching this test, provided scribble()
// and same() accept its type.
TEST_F(AppSettingsTest, EveryFieldIsResetToItsTableDefault) {
#define SCRIBBLE(type, name, value) scribble(AppSettings::name);
    // The check after this pass shows that the scribbling really happened; otherwise fields that
    // were still at their defaults would make the test pass for nothing.
    APP_SETTINGS_FIELDS(SCRIBBLE)
#undef SCRIBBLE
    EXPECT_NE(AppSettings::SHARED_OBJECT_NAME, "appData");

    AppSettings::writeDefaults();

// The cast gives the default the field's own type, which the same() template needs to deduce a
// single T. The field name is appended so that a failure says which one it was.
#define CHECK_DEFAULT(type, name, value)                                                                     \
    EXPECT_TRUE(same(AppSettings::name, static_cast<type>(value))) << #name;
    APP_SETTINGS_FIELDS(CHECK_DEFAULT)
#undef CHECK_DEFAULT
}

// Spells out the defaults as literals. A wrong value in the field table would satisfy the previous
// test, which compares the table with itself, but fails here.
TEST_F(AppSettingsTest, WriteDefaultsRestoresTheClassDefaults) {
    AppSettings::DESIGN_MAIN_BG_COLOR = 1;
    // Turns the trainer on and Rove Rozo off, the reverse of the defaults expected below.
    AppSettings::enableTrainer();
    // Moves the counts to 0 and the button widths to 138 and 172, so the 6, 4 and 180 below must
    // come from writeDefaults().
    AppSettings::initTaskTypesAndRanges();
    AppSettings::RANGE_1_FONT_SIZE = 40;
    AppSettings::COMPRESS_METHOD = "lzma";
    AppSettings::enableBundleMode();
    // GCC 12 at -O3 sees overlapping copies in assigning a literal to a std::string (a false positive).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
    AppSettings::CONFIG7_SHARED_OBJECT_NAME = "x";
#pragma GCC diagnostic pop
    AppSettings::mGameManagerLoaderLoad = [] {};

    AppSettings::writeDefaults();

    EXPECT_EQ(AppSettings::DESIGN_MAIN_BG_COLOR, 0xFFF8EEu);
    EXPECT_TRUE(AppSettings::USE_ROVE_ROZO);
    EXPECT_FALSE(AppSettings::USE_MATH_TRAINER);
    EXPECT_TRUE(AppSettings::USE_GLOBAL_BACKGROUND);
    EXPECT_TRUE(AppSettings::TYPE_BUTTON_AUTO_WIDTH);
    EXPECT_FALSE(AppSettings::HIDE_TASK_RANGE_BUTTONS);
    EXPECT_EQ(AppSettings::RANGE_BUTTON_WIDTH, 180);
    EXPECT_EQ(AppSettings::TYPE_BUTTON_WIDTH, 180);
    // NaN marks a font size that has not been set. It compares unequal to itself, so EXPECT_EQ
    // could not be used.
    EXPECT_TRUE(std::isnan(AppSettings::RANGE_1_FONT_SIZE));
    EXPECT_TRUE(std::isnan(AppSettings::TYPE_4_FONT_SIZE));
    EXPECT_EQ(AppSettings::NUMBER_OF_RANGES, 6);
    EXPECT_EQ(AppSettings::NUMBER_OF_TASK_TYPES, 4);
    EXPECT_EQ(AppSettings::COMPRESS_METHOD, "zlib");
    EXPECT_EQ(AppSettings::NUMBER_OF_STARS_TO_UNLOCK_STAR_BUTTON, 35);
    EXPECT_FALSE(AppSettings::BUNDLE_MODE);
    // The first configuration uses the bare name; the seventh and the twenty-first append their
    // number to it.
    EXPECT_EQ(AppSettings::CONFIG1_SHARED_OBJECT_NAME, "appData");
    EXPECT_EQ(AppSettings::CONFIG7_SHARED_OBJECT_NAME, "appData7");
    EXPECT_EQ(AppSettings::CONFIG21_SHARED_OBJECT_NAME, "appData21");
    EXPECT_EQ(AppSettings::DRAG_N_DROP_LANGUAGE, AppSettings::ENGLISH_LANGUAGE);
    EXPECT_EQ(AppSettings::mTextFormat.font, "MainAppFont");
    EXPECT_EQ(AppSettings::mTextFormatRu.font, "MainAppFontRu");
    EXPECT_FALSE(AppSettings::mTextFormat.size.has_value());
    EXPECT_FALSE(AppSettings::DEISGN_SKY_BG_COLOR_TRANSFORM.has_value());
    EXPECT_FALSE(AppSettings::mGameManagerLoaderLoad);
}

// The reset clears counts, flags, rendering modes and widths, but leaves the contents of the
// slots. Old titles thus stay behind a false flag until a later add overwrites them.
TEST_F(AppSettingsTest, ResetHidesEveryOptionAndKeepsTitlesSizesAndNumbers) {
    AppSettings::RANGE_2_TITLE = "20";
    AppSettings::RANGE_2_FONT_SIZE = 40;
    AppSettings::RANGE_2_INT_VALUE = 20;
    AppSettings::TYPE_3_TITLE = "a - b";
    // Switched on beforehand so that the false values below are the work of the reset.
    AppSettings::RENDER_SIMPLE_RANGES = AppSettings::RENDER_SIMPLE_TYPES = true;
    AppSettings::RANGE_BUTTON_AUTO_WIDTH = true;

    AppSettings::initTaskTypesAndRanges();

    EXPECT_EQ(AppSettings::NUMBER_OF_RANGES, 0);
    EXPECT_EQ(AppSettings::NUMBER_OF_TASK_TYPES, 0);
    // The empty braces give an array of six false values.
    EXPECT_EQ(rangeFlags(), (std::array<bool, 6>{}));
    EXPECT_FALSE(AppSettings::USE_TASK_TYPE_1 || AppSettings::USE_TASK_TYPE_2 ||
                 AppSettings::USE_TASK_TYPE_3 || AppSettings::USE_TASK_TYPE_4);
    EXPECT_TRUE(AppSettings::HIDE_TASK_RANGE_BUTTONS);
    EXPECT_TRUE(AppSettings::HIDE_TASK_TYPE_BUTTONS);
    EXPECT_EQ(AppSettings::RANGE_BUTTON_WIDTH, 138);
    EXPECT_EQ(AppSettings::TYPE_BUTTON_WIDTH, 172);
    EXPECT_FALSE(AppSettings::RANGE_BUTTON_AUTO_WIDTH);
    EXPECT_FALSE(AppSettings::TYPE_BUTTON_AUTO_WIDTH);
    EXPECT_FALSE(AppSettings::RENDER_SIMPLE_RANGES);
    EXPECT_FALSE(AppSettings::RENDER_SIMPLE_TYPES);
    EXPECT_EQ(AppSettings::RANGE_2_TITLE, "20");
    EXPECT_EQ(AppSettings::RANGE_2_FONT_SIZE, 40);
    EXPECT_EQ(AppSettings::RANGE_2_INT_VALUE, 20);
    EXPECT_EQ(AppSettings::TYPE_3_TITLE, "a - b");
}

// One row of the table: an action and the complete state of the six slots expected after it,
// including those it must leave alone.
struct RangeCase {
    const char* name;
    std::function<void()> act;
    int count;
    std::array<bool, 6> use;
    std::array<std::string, 6> titles;
    std::array<int, 6> ints;
    bool renderSimple;
};

TEST_F(AppSettingsTest, RangeOptionModel) {
    auto add = [](std::vector<int> values) {
        // Captures a copy of the list, because the returned function runs long after the parameter
        // is gone.
        return [values] {
            for (int v : values)
                AppSettings::addSimpleIntRange("%", 40, v);
        };
    };
    // Each case starts from a reset with old titles and numbers in every slot, so "untouched" shows.
    const std::array<std::string, 6> old{"o1", "o2", "o3", "o4", "o5", "o6"};
    // The rows pin down how slots fill. An add takes the next slot and raises the count, and the
    // count goes on past six although no slot is left: seven adds give 7 while slot 6 keeps "6".
    // An integer range replaces the % in its title and stores the number; a decimal one leaves
    // both, so slot 1 keeps 91.
    const std::vector<RangeCase> cases{
        {"two int ranges",
         add({10, 20}),
         2,
         {1, 1, 0, 0, 0, 0},
         {"10", "20", "o3", "o4", "o5", "o6"},
         {10, 20, 93, 94, 95, 96},
         true},
        {"a seventh is counted, not stored",
         add({1, 2, 3, 4, 5, 6, 7}),
         7,
         {1, 1, 1, 1, 1, 1},
         {"1", "2", "3", "4", "5", "6"},
         {1, 2, 3, 4, 5, 6},
         true},
        {"only the first % is replaced",
         [] { AppSettings::addSimpleIntRange("% of %", 40, 5); },
         1,
         {1, 0, 0, 0, 0, 0},
         {"5 of %", "o2", "o3", "o4", "o5", "o6"},
         {5, 92, 93, 94, 95, 96},
         true},
        {"a title without %",
         [] { AppSettings::addSimpleIntRange("up to ten", 40, 10); },
         1,
         {1, 0, 0, 0, 0, 0},
         {"up to ten", "o2", "o3", "o4", "o5", "o6"},
         {10, 92, 93, 94, 95, 96},
         true},
        {"decimal keeps % and the old number",
         [] { AppSettings::addDecimalRange("0.%", 30); },
         1,
         {1, 0, 0, 0, 0, 0},
         {"0.%", "o2", "o3", "o4", "o5", "o6"},
         {91, 92, 93, 94, 95, 96},
         true},
        {"flags count the true ones and touch no title",
         [] { AppSettings::setRanges(true, false, true, false, false, false); },
         2,
         {1, 0, 1, 0, 0, 0},
         old,
         {91, 92, 93, 94, 95, 96},
         false},
        {"flags replace what was added",
         [] {
             AppSettings::addSimpleIntRange("%", 40, 10);
             // The count is recomputed from the flags, giving 2 and not 1 + 2. Slot 1 is switched
             // off but keeps the title and number just added, and simple rendering stays on.
             AppSettings::setRanges(false, true, false, false, false, true);
         },
         2,
         {0, 1, 0, 0, 0, 1},
         {"10", "o2", "o3", "o4", "o5", "o6"},
         {10, 92, 93, 94, 95, 96},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::SettingsGuard caseSettings;
        // Takes the count from its default of 6 down to 0, which is where the expected counts
        // start.
        AppSettings::initTaskTypesAndRanges();
        AppSettings::RANGE_1_TITLE = "o1", AppSettings::RANGE_2_TITLE = "o2",
        AppSettings::RANGE_3_TITLE = "o3";
        AppSettings::RANGE_4_TITLE = "o4", AppSettings::RANGE_5_TITLE = "o5",
        AppSettings::RANGE_6_TITLE = "o6";
        // 91 to 96 differ from every number the cases add, so an untouched slot cannot be confused
        // with a written one.
        AppSettings::RANGE_1_INT_VALUE = 91, AppSettings::RANGE_2_INT_VALUE = 92,
        AppSettings::RANGE_3_INT_VALUE = 93;
        AppSettings::RANGE_4_INT_VALUE = 94, AppSettings::RANGE_5_INT_VALUE = 95,
        AppSettings::RANGE_6_INT_VALUE = 96;

        c.act();

        EXPECT_EQ(AppSettings::NUMBER_OF_RANGES, c.count);
        EXPECT_EQ(rangeFlags(), c.use);
        EXPECT_EQ(rangeTitles(), c.titles);
        EXPECT_EQ(rangeInts(), c.ints);
        // Adding a range turns simple rendering on; setting flags leaves it as it was, which is
        // false after the reset.
        EXPECT_EQ(AppSettings::RENDER_SIMPLE_RANGES, c.renderSimple);
        // The reset hid the buttons, so each action must have made them visible again.
        EXPECT_FALSE(AppSettings::HIDE_TASK_RANGE_BUTTONS);
    }
    // The cases do not compare font sizes, so the size argument is checked once here.
    AppSettings::initTaskTypesAndRanges();
    AppSettings::addSimpleIntRange("%", 40, 10);
    EXPECT_EQ(AppSettings::RANGE_1_FONT_SIZE, 40);
}

// The task type counterpart of the range model, with four slots instead of six, followed by the
// two width setters.
TEST_F(AppSettingsTest, TaskTypeOptionModelAndButtonSizes) {
    AppSettings::initTaskTypesAndRanges();
    for (const char* t : {"a", "b", "c", "d", "e"})
        AppSettings::addSimpleTaskType(t, 36);
    // The fifth type raises the count but must not displace "d" from slot 4.
    EXPECT_EQ(AppSettings::NUMBER_OF_TASK_TYPES, 5);
    EXPECT_TRUE(AppSettings::RENDER_SIMPLE_TYPES);
    EXPECT_FALSE(AppSettings::HIDE_TASK_TYPE_BUTTONS);
    EXPECT_EQ(AppSettings::TYPE_4_TITLE, "d");
    EXPECT_EQ(AppSettings::TYPE_4_FONT_SIZE, 36);
    EXPECT_TRUE(AppSettings::USE_TASK_TYPE_4);

    AppSettings::initTaskTypesAndRanges();
    AppSettings::setTaskTypes(false, true, true, false);
    EXPECT_EQ(AppSettings::NUMBER_OF_TASK_TYPES, 2);
    EXPECT_FALSE(AppSettings::USE_TASK_TYPE_1);
    EXPECT_TRUE(AppSettings::USE_TASK_TYPE_2 && AppSettings::USE_TASK_TYPE_3);
    EXPECT_FALSE(AppSettings::USE_TASK_TYPE_4);
    EXPECT_FALSE(AppSettings::RENDER_SIMPLE_TYPES);
    // Left over from the adds above: neither the reset nor setTaskTypes() touches titles.
    EXPECT_EQ(AppSettings::TYPE_1_TITLE, "a");

    // Zero ends in the same widths as the reset, 138 and 172. The positive widths that follow are
    // taken as given.
    AppSettings::setRangeButtonSize(0);
    AppSettings::setTypeButtonSize(0);
    EXPECT_EQ(AppSettings::RANGE_BUTTON_WIDTH, 138);
    EXPECT_EQ(AppSettings::TYPE_BUTTON_WIDTH, 172);
    AppSettings::setRangeButtonSize(250);
    AppSettings::setTypeButtonSize(300);
    EXPECT_EQ(AppSettings::RANGE_BUTTON_WIDTH, 250);
    EXPECT_EQ(AppSettings::TYPE_BUTTON_WIDTH, 300);
}

// Each enable function must write all eight flags, its own and the others. Rove Rozo is the one
// kind that turns the global background off.
TEST_F(AppSettingsTest, EachGameKindSetsAllEightFlags) {
    struct Kind {
        const char* name;
        void (*enable)();
        std::array<bool, 8> flags; // trainer, Rove Rozo, Dezuzaz, trick, air, attack, drag, global bg
    };
    const Kind kinds[]{
        {"trainer", AppSettings::enableTrainer, {1, 0, 0, 0, 0, 0, 0, 1}},
        {"rove rozo", AppSettings::enableRoveRozo, {0, 1, 0, 0, 0, 0, 0, 0}},
        {"dezuzaz", AppSettings::enableDezuzazShot, {0, 0, 1, 0, 0, 0, 0, 1}},
        {"trick shot", AppSettings::enableTrickShot, {0, 0, 0, 1, 0, 0, 0, 1}},
        {"air shot", AppSettings::enableAirShot, {0, 0, 0, 0, 1, 0, 0, 1}},
        {"math attack", AppSettings::enableMathAttack, {0, 0, 0, 0, 0, 1, 0, 1}},
        {"drag and drop", AppSettings::enableDragAndDrop, {0, 0, 0, 0, 0, 0, 1, 1}},
    };
    // From every kind to every kind, so no flag is left over from the one before.
    for (const auto& from : kinds) {
        // Seven by seven gives 49 transitions, including each kind to itself, where enabling twice
        // must change nothing.
        for (const auto& to : kinds) {
            SCOPED_TRACE(std::string(from.name) + " -> " + to.name);
            from.enable();
            to.enable();
            // Listed in the same order as Kind::flags, which the comparison depends on.
            const std::array<bool, 8> now{AppSettings::USE_MATH_TRAINER,  AppSettings::USE_ROVE_ROZO,
                                          AppSettings::USE_MATH_DEZUZAZ,  AppSettings::USE_MATH_TRICK_SHOT,
                                          AppSettings::USE_MATH_AIR_SHOT, AppSettings::USE_MATH_ATTACK,
                                          AppSettings::USE_DRAG_N_DROP,   AppSettings::USE_GLOBAL_BACKGROUND};
            EXPECT_EQ(now, to.flags);
        }
    }
}

// The loader picks its manager from the stored topic, so type, mode and switches must be in place
// when it is called. activateGameType() stores the same values without calling it.
TEST_F(AppSettingsTest, BundleActivationStoresTheTopicBeforeTheLoaderRuns) {
    struct Seen {
        int gameType, mode;
        bool math, division, decimal, multiBoard;
    };
    std::vector<Seen> loads;
    // Copies the settings at the moment of the call. Reading them after activateGameTypeBundle()
    // returned would not tell whether they were stored before the loader ran or after it.
    AppSettings::mGameManagerLoaderLoad = [&] {
        loads.push_back(
            {AppSettings::ACTIVE_GAME_TYPE, AppSettings::GAME_MODE,
             AppSettings::SHOW_MATH_LOCALIZATION_ON_INFO_VIEW, AppSettings::SHOW_DIVISION_MATH_LOCALIZATION,
             AppSettings::SHOW_DECIMAL_LOCALIZATION_ON_INFO_VIEW, AppSettings::USE_MULTI_BOARD_INPUT});
    };

    // The alternating values reveal a mix-up of neighbouring switches.
    AppSettings::activateGameTypeBundle(645, 35, true, false, true, false);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].gameType, 645);
    EXPECT_EQ(loads[0].mode, 35);
    EXPECT_TRUE(loads[0].math);
    EXPECT_FALSE(loads[0].division);
    EXPECT_TRUE(loads[0].decimal);
    EXPECT_FALSE(loads[0].multiBoard);

    // Inverts all four switches, so a value left from the first call would show, while the number
    // of loads must stay at 1.
    AppSettings::activateGameType(627, 18, false, true, false, true);
    EXPECT_EQ(loads.size(), 1u);
    EXPECT_EQ(AppSettings::ACTIVE_GAME_TYPE, 627);
    EXPECT_EQ(AppSettings::GAME_MODE, 18);
    EXPECT_FALSE(AppSettings::SHOW_MATH_LOCALIZATION_ON_INFO_VIEW);
    EXPECT_TRUE(AppSettings::SHOW_DIVISION_MATH_LOCALIZATION);
    EXPECT_FALSE(AppSettings::SHOW_DECIMAL_LOCALIZATION_ON_INFO_VIEW);
    EXPECT_TRUE(AppSettings::USE_MULTI_BOARD_INPUT);

    // Without a loader the topic is stored all the same.
    AppSettings::mGameManagerLoaderLoad = nullptr;
    // Calling an empty std::function throws, so the loader has to be tested before use. The
    // omitted switches count as false: USE_MULTI_BOARD_INPUT was true until this call.
    AppSettings::activateGameTypeBundle(627, 25);
    EXPECT_EQ(AppSettings::GAME_MODE, 25);
    EXPECT_FALSE(AppSettings::USE_MULTI_BOARD_INPUT);
}

// Each channel becomes (channel + offset) * multiplier, limited to 0..255 with the fraction
// dropped. The source colour is read when the setter is called.
TEST_F(AppSettingsTest, AuxiliaryColoursAddTheOffsetThenMultiplyAndClamp) {
    struct Case {
        std::array<double, 6> args; // three multipliers, three offsets
        std::uint32_t expected;
    };
    // The start is 0xFFF8EE, or 255, 248, 238. In the second row (255 + 10) * 0.5 = 132.5 gives
    // 132, where multiplying first would give 137. In the third, (238 - 250) * 2 = -24 becomes 0.
    // In the fourth, 238 * 10 = 2380 becomes 255.
    const Case cases[]{
        {{1, 1, 1, 0, 0, 0}, 0xFFF8EE},
        {{0.5, 0.5, 0.5, 10, 10, 10}, 132u << 16 | 129u << 8 | 124u},
        {{2, 2, 2, -200, -240, -250}, 0x6E1000},
        {{0, 1, 10, 0, -300, 0}, 0x0000FF},
        {{0.999, 0.999, 0.999, 0, 0, 0}, 254u << 16 | 247u << 8 | 237u}, // the integer part, not rounded
    };
    for (const auto& c : cases) {
        // Each case starts from the default background again.
        testsupport::SettingsGuard caseSettings;
        const auto& a = c.args;
        AppSettings::setAuxiliaryButtonColor(a[0], a[1], a[2], a[3], a[4], a[5]);
        EXPECT_EQ(AppSettings::DESIGN_AUXILIARY_BUTTON_COLOR, c.expected) << std::hex << c.expected;
        // The down colour starts from the button colour instead.
        AppSettings::DESIGN_BUTTON_COLOR = AppSettings::DESIGN_MAIN_BG_COLOR;
        // With the button colour set equal to the background, the same expected value serves both
        // setters.
        AppSettings::setAuxiliaryButtonDownColor(a[0], a[1], a[2], a[3], a[4], a[5]);
        EXPECT_EQ(AppSettings::DESIGN_AUXILIARY_BUTTON_DOWN_COLOR, c.expected) << std::hex << c.expected;
    }
    // The colour current at the call counts; later changes do not follow.
    AppSettings::writeDefaults();
    AppSettings::setAuxiliaryButtonDownColor(1, 1, 1, 0, 0, 0);
    // Neutral arguments pass the source through, so this is the default button colour.
    EXPECT_EQ(AppSettings::DESIGN_AUXILIARY_BUTTON_DOWN_COLOR, 0x069BCDu);
    AppSettings::DESIGN_MAIN_BG_COLOR = 0x102030;
    // Changing the background afterwards must not alter the auxiliary colour already computed.
    AppSettings::setAuxiliaryButtonColor(1, 1, 1, 0, 0, 0);
    AppSettings::DESIGN_MAIN_BG_COLOR = 0;
    EXPECT_EQ(AppSettings::DESIGN_AUXILIARY_BUTTON_COLOR, 0x102030u);
}

// Goes through the remaining setters in sequence within one guard and checks both the fields each
// one writes and some neighbours it has to leave alone.
TEST_F(AppSettingsTest, DesignSettersAndEditionSwitches) {
    AppSettings::setBackgroundAndMainButtonColors(0xFAE3D9, 0xB83B5E, 0xF08A5D);
    for (std::uint32_t c : {AppSettings::DESIGN_MAIN_BG_COLOR, AppSettings::DESIGN_BUTTON_TEXT_COLOR})
        EXPECT_EQ(c, 0xFAE3D9u);
    for (std::uint32_t c :
         {AppSettings::DESIGN_BUTTON_COLOR, AppSettings::DESIGN_MULTIAPP_BUTTON_COLOR,
          AppSettings::DESIGN_BUTTON_BORDER_COLOR, AppSettings::DESIGN_NEW_SLING_COLOR,
          AppSettings::DESIGN_SPLIT_BUTTON_COLOR, AppSettings::DESIGN_SPLIT_BUTTON_BORDER_COLOR})
        EXPECT_EQ(c, 0xB83B5Eu);
    for (std::uint32_t c :
         {AppSettings::DESIGN_BUTTON_DOWN_COLOR, AppSettings::DESIGN_BUTTON_DOWN_BORDER_COLOR})
        EXPECT_EQ(c, 0xF08A5Du);
    // The auxiliary buttons are not part of this setter and keep their colour.
    EXPECT_EQ(AppSettings::DESIGN_AUXILIARY_BUTTON_COLOR, 0xFFFFFFu);

    // Takes three multipliers and then three offsets; alpha is not an argument and must come out
    // as 1 and 0. The switch for the main view buttons stays off.
    AppSettings::enableColorTranformOfSkyBackground(1.02, 1, 1.1, 70, 20, -40);
    ASSERT_TRUE(AppSettings::DEISGN_SKY_BG_COLOR_TRANSFORM.has_value());
    EXPECT_TRUE(AppSettings::DESIGN_ENABLE_COLOR_TRANSFORM_OF_SKY_BG);
    EXPECT_FALSE(AppSettings::DESIGN_ENABLE_COLOR_TRANSFORM_OF_MAIN_VIEW_BUTTONS);
    const auto& sky = *AppSettings::DEISGN_SKY_BG_COLOR_TRANSFORM;
    EXPECT_EQ(sky.redMultiplier, 1.02);
    EXPECT_EQ(sky.blueMultiplier, 1.1);
    EXPECT_EQ(sky.alphaMultiplier, 1);
    EXPECT_EQ(sky.blueOffset, -40);
    EXPECT_EQ(sky.alphaOffset, 0);

    AppSettings::enableBundleMode();
    EXPECT_TRUE(AppSettings::BUNDLE_MODE);
    EXPECT_EQ(AppSettings::NUMBER_OF_STARS_TO_UNLOCK_STAR_BUTTON, 32);

    AppSettings::enablePromoImageMode();
    EXPECT_TRUE(AppSettings::PROMO_IMAGE_MODE);
    EXPECT_EQ(AppSettings::PROMO_IMAGE_BG_COLOR, 0xFFA200u);

    AppSettings::enableScreenShots();
    EXPECT_TRUE(AppSettings::ENABLE_SCREEN_SHOTS);
    // Without an argument the folder lies under the data directory; a given path is stored
    // unchanged.
    EXPECT_EQ(AppSettings::SCREEN_SHOT_PATH,
              (platform::SharedObject::dataDirectory() / "screenshots" / "").string());
    AppSettings::enableScreenShots("/tmp/shots/");
    EXPECT_EQ(AppSettings::SCREEN_SHOT_PATH, "/tmp/shots/");
}

// Covers the main app's button, the scrolling variant and the numbered additional apps, whose
// valid numbers run from 2 to 21.
TEST_F(AppSettingsTest, MultiAppSetters) {
    AppSettings::setBackgroundAndMainButtonColors(0xFAE3D9, 0xB83B5E, 0xF08A5D);
    // A value of its own, to show that the margin is kept without scrolling and replaced by -2
    // with it.
    AppSettings::MULTI_APP_BUTTON_MARGIN = 5;
    AppSettings::enableMultiAppBundle("Main", 30, -10, 4, false);
    EXPECT_TRUE(AppSettings::MULTI_APP_BUNDLE);
    EXPECT_EQ(AppSettings::APP1_BUTTON_TITLE, "Main");
    EXPECT_EQ(AppSettings::APP1_BUTTON_FONT_SIZE, 30);
    EXPECT_EQ(AppSettings::APP1_BUTTON_FONT_LEADING, -10);
    EXPECT_EQ(AppSettings::APP1_BUTTON_TITLE_X_ADJUSTMENT, 4);
    EXPECT_EQ(AppSettings::MULTI_APP_BUTTON_MARGIN, 5);
    // The side borders are darker versions of the button colour and its down colour. The numbers
    // agree with two thirds of each channel, fraction dropped: 0xB83B5E is 184, 59, 94 and gives
    // 122, 39, 62, which is 0x7A273E.
    EXPECT_EQ(AppSettings::DESIGN_SIDE_BUTTON_BORDER, 0x7A273Eu);
    EXPECT_EQ(AppSettings::DESIGN_SIDE_BUTTON_ACTIVE_BORDER, 0xA05C3Eu);
    AppSettings::enableMultiAppBundle("Main", 30, -10, 4, true);
    EXPECT_TRUE(AppSettings::ENABLE_MULTI_APP_BUNDLE_SCROLLING);
    EXPECT_EQ(AppSettings::MULTI_APP_BUTTON_MARGIN, -2);

    // Number 1 is the main app and 22 is one past the end. Such numbers are ignored, so the main
    // title set above must survive.
    for (int outside : {1, 22, 0, -3}) {
        AppSettings::enableAdditionalApp(outside, "x", 1, 2, 3);
    }
    EXPECT_EQ(AppSettings::APP1_BUTTON_TITLE, "Main");
    EXPECT_FALSE(AppSettings::APP2_ENABLED || AppSettings::APP21_ENABLED);
    EXPECT_EQ(AppSettings::APP21_BUTTON_TITLE, "");

    // The upper end of the range. Its neighbour 20 must stay disabled, and the vertical
    // adjustment, which is not an argument, stays 0.
    AppSettings::enableAdditionalApp(21, "Last", 28, -15, 6);
    EXPECT_TRUE(AppSettings::APP21_ENABLED);
    EXPECT_EQ(AppSettings::APP21_BUTTON_TITLE, "Last");
    EXPECT_EQ(AppSettings::APP21_BUTTON_FONT_SIZE, 28);
    EXPECT_EQ(AppSettings::APP21_BUTTON_FONT_LEADING, -15);
    EXPECT_EQ(AppSettings::APP21_BUTTON_TITLE_X_ADJUSTMENT, 6);
    EXPECT_EQ(AppSettings::APP21_BUTTON_TITLE_Y_ADJUSTMENT, 0);
    EXPECT_FALSE(AppSettings::APP20_ENABLED);
    // The lower end of the range.
    AppSettings::enableAdditionalApp(2, "Second", 35, -20, 0);
    EXPECT_TRUE(AppSettings::APP2_ENABLED);
    EXPECT_EQ(AppSettings::APP2_BUTTON_TITLE, "Second");
}

} // namespace
