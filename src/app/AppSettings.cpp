/*
 * Holds the operations on the game's process-wide settings and draws the option buttons from them.
 * An edition writes colours and switches, a mode resets the option model and adds ranges and task
 * types, and the render methods read the result when a button is needed. Because the state is
 * static, order counts: the reset comes before the add operations, which use the current count as
 * the next free slot, and base colours come before the methods that derive others from them. The
 * text helpers share one text format, and the last part composes bitmaps and sets up the
 * handwriting worker.
 */
#include "app/AppSettings.h"
#include "platform/Trace.h"

#include "app/IAppConfig.h"
#include "app/Main.h"
#include "platform/Bitmap.h"
#include "platform/ByteArray.h"
#include "platform/SharedObject.h"
#include "platform/Sprite.h"
#include "platform/TextField.h"
#include "platform/Worker.h"
#include "platform/WorkerDomain.h"
#include "utils/AssetFactory.h"

#include <array>
#include <cmath>
#include <iostream>
#include <limits>
#include <optional>

namespace {

// Slots of the option model by number, so the add operations can fill "the next one".
struct RangeSlot {
    // The slots hold addresses of the static settings, not copies, so a write through a const slot
    // changes the named setting and a read sees its present value.
    bool* use;
    std::string* title;
    double* fontSize;
    // Written by addSimpleIntRange(); addDecimalRange() leaves the number of an earlier range in
    // place.
    int* intValue;
};
// Range n sits at index n - 1. The add operations index with the count before they raise it,
// rangeCaption() with the number less one, and both depend on this order.
const std::array<RangeSlot, 6> kRanges{{
    {&AppSettings::USE_RANGE_1, &AppSettings::RANGE_1_TITLE, &AppSettings::RANGE_1_FONT_SIZE,
     &AppSettings::RANGE_1_INT_VALUE},
    {&AppSettings::USE_RANGE_2, &AppSettings::RANGE_2_TITLE, &AppSettings::RANGE_2_FONT_SIZE,
     &AppSettings::RANGE_2_INT_VALUE},
    {&AppSettings::USE_RANGE_3, &AppSettings::RANGE_3_TITLE, &AppSettings::RANGE_3_FONT_SIZE,
     &AppSettings::RANGE_3_INT_VALUE},
    {&AppSettings::USE_RANGE_4, &AppSettings::RANGE_4_TITLE, &AppSettings::RANGE_4_FONT_SIZE,
     &AppSettings::RANGE_4_INT_VALUE},
    {&AppSettings::USE_RANGE_5, &AppSettings::RANGE_5_TITLE, &AppSettings::RANGE_5_FONT_SIZE,
     &AppSettings::RANGE_5_INT_VALUE},
    {&AppSettings::USE_RANGE_6, &AppSettings::RANGE_6_TITLE, &AppSettings::RANGE_6_FONT_SIZE,
     &AppSettings::RANGE_6_INT_VALUE},
}};

// Same idea as RangeSlot, without a number: a task type is described by its caption alone.
struct TypeSlot {
    bool* use;
    std::string* title;
    double* fontSize;
};
const std::array<TypeSlot, 4> kTypes{{
    {&AppSettings::USE_TASK_TYPE_1, &AppSettings::TYPE_1_TITLE, &AppSettings::TYPE_1_FONT_SIZE},
    {&AppSettings::USE_TASK_TYPE_2, &AppSettings::TYPE_2_TITLE, &AppSettings::TYPE_2_FONT_SIZE},
    {&AppSettings::USE_TASK_TYPE_3, &AppSettings::TYPE_3_TITLE, &AppSettings::TYPE_3_FONT_SIZE},
    {&AppSettings::USE_TASK_TYPE_4, &AppSettings::TYPE_4_TITLE, &AppSettings::TYPE_4_FONT_SIZE},
}};

// Apps 2 to 21 of the bundle; app 1 has no enabled flag.
struct AppSlot {
    bool* enabled;
    std::string* title;
    double* fontSize;
    double* fontLeading;
    double* titleXAdjustment;
};
// App n sits at index n - 2, so app 2 is the first row and app 21 the last. enableAdditionalApp()
// relies on that order.
const std::array<AppSlot, 20> kApps{{
    {&AppSettings::APP2_ENABLED, &AppSettings::APP2_BUTTON_TITLE, &AppSettings::APP2_BUTTON_FONT_SIZE,
     &AppSettings::APP2_BUTTON_FONT_LEADING, &AppSettings::APP2_BUTTON_TITLE_X_ADJUSTMENT},
    {&AppSettings::APP3_ENABLED, &AppSettings::APP3_BUTTON_TITLE, &AppSettings::APP3_BUTTON_FONT_SIZE,
     &AppSettings::APP3_BUTTON_FONT_LEADING, &AppSettings::APP3_BUTTON_TITLE_X_ADJUSTMENT},
    {&AppSettings::APP4_ENABLED, &AppSettings::APP4_BUTTON_TITLE, &AppSettings::APP4_BUTTON_FONT_SIZE,
     &AppSettings::APP4_BUTTON_FONT_LEADING, &AppSettings::APP4_BUTTON_TITLE_X_ADJUSTMENT},
    {&AppSettings::APP5_ENABLED, &AppSettings::APP5_BUTTON_TITLE, &AppSettings::APP5_BUTTON_FONT_SIZE,
     &AppSettings::APP5_BUTTON_FONT_LEADING, &AppSettings::APP5_BUTTON_TITLE_X_ADJUSTMENT},
    {&AppSettings::APP6_ENABLED, &AppSettings::APP6_BUTTON_TITLE, &AppSettings::APP6_BUTTON_FONT_SIZE,
     &AppSettings::APP6_BUTTON_FONT_LEADING, &AppSettings::APP6_BUTTON_TITLE_X_ADJUSTMENT},
    {&AppSettings::APP7_ENABLED, &AppSettings::APP7_BUTTON_TITLE, &AppSettings::APP7_BUTTON_FONT_SIZE,
     &AppSettings::APP7_BUTTON_FONT_LEADING, &AppSettings::APP7_BUTTON_TITLE_X_ADJUSTMENT},
    {&AppSettings::APP8_ENABLED, &AppSettings::APP8_BUTTON_TITLE, &AppSettings::APP8_BUTTON_FONT_SIZE,
     &AppSettings::APP8_BUTTON_FONT_LEADING, &AppSettings::APP8_BUTTON_TITLE_X_ADJUSTMENT},
    {&AppSettings::APP9_ENABLED, &AppSettings::APP9_BUTTON_TITLE, &AppSettings::APP9_BUTTON_FONT_SIZE,
     &AppSettings::APP9_BUTTON_FONT_LEADING, &AppSettings::APP9_BUTTON_TITLE_X_ADJUSTMENT},
    {&AppSettings::APP10_ENABLED, &AppSettings::APP10_BUTTON_TITLE, &AppSettings::APP10_BUTTON_FONT_SIZE,
     &AppSettings::APP10_BUTTON_FONT_LEADING, &AppSettings::APP10_BUTTON_TITLE_X_ADJUSTMENT},
    {&AppSettings::APP11_ENABLED, &AppSettings::APP11_BUTTON_TITLE, &AppSettings::APP11_BUTTON_FONT_SIZE,
     &AppSettings::APP11_BUTTON_FONT_LEADING, &AppSettings::APP11_BUTTON_TITLE_X_ADJUSTMENT},
    {&AppSettings::APP12_ENABLED, &AppSettings::APP12_BUTTON_TITLE, &AppSettings::APP12_BUTTON_FONT_SIZE,
     &AppSettings::APP12_BUTTON_FONT_LEADING, &AppSettings::APP12_BUTTON_TITLE_X_ADJUSTMENT},
    {&AppSettings::APP13_ENABLED, &AppSettings::APP13_BUTTON_TITLE, &AppSettings::APP13_BUTTON_FONT_SIZE,
     &AppSettings::APP13_BUTTON_FONT_LEADING, &AppSettings::APP13_BUTTON_TITLE_X_ADJUSTMENT},
    {&AppSettings::APP14_ENABLED, &AppSettings::APP14_BUTTON_TITLE, &AppSettings::APP14_BUTTON_FONT_SIZE,
     &AppSettings::APP14_BUTTON_FONT_LEADING, &AppSettings::APP14_BUTTON_TITLE_X_ADJUSTMENT},
    {&AppSettings::APP15_ENABLED, &AppSettings::APP15_BUTTON_TITLE, &AppSettings::APP15_BUTTON_FONT_SIZE,
     &AppSettings::APP15_BUTTON_FONT_LEADING, &AppSettings::APP15_BUTTON_TITLE_X_ADJUSTMENT},
    {&AppSettings::APP16_ENABLED, &AppSettings::APP16_BUTTON_TITLE, &AppSettings::APP16_BUTTON_FONT_SIZE,
     &AppSettings::APP16_BUTTON_FONT_LEADING, &AppSettings::APP16_BUTTON_TITLE_X_ADJUSTMENT},
    {&AppSettings::APP17_ENABLED, &AppSettings::APP17_BUTTON_TITLE, &AppSettings::APP17_BUTTON_FONT_SIZE,
     &AppSettings::APP17_BUTTON_FONT_LEADING, &AppSettings::APP17_BUTTON_TITLE_X_ADJUSTMENT},
    {&AppSettings::APP18_ENABLED, &AppSettings::APP18_BUTTON_TITLE, &AppSettings::APP18_BUTTON_FONT_SIZE,
     &AppSettings::APP18_BUTTON_FONT_LEADING, &AppSettings::APP18_BUTTON_TITLE_X_ADJUSTMENT},
    {&AppSettings::APP19_ENABLED, &AppSettings::APP19_BUTTON_TITLE, &AppSettings::APP19_BUTTON_FONT_SIZE,
     &AppSettings::APP19_BUTTON_FONT_LEADING, &AppSettings::APP19_BUTTON_TITLE_X_ADJUSTMENT},
    {&AppSettings::APP20_ENABLED, &AppSettings::APP20_BUTTON_TITLE, &AppSettings::APP20_BUTTON_FONT_SIZE,
     &AppSettings::APP20_BUTTON_FONT_LEADING, &AppSettings::APP20_BUTTON_TITLE_X_ADJUSTMENT},
    {&AppSettings::APP21_ENABLED, &AppSettings::APP21_BUTTON_TITLE, &AppSettings::APP21_BUTTON_FONT_SIZE,
     &AppSettings::APP21_BUTTON_FONT_LEADING, &AppSettings::APP21_BUTTON_TITLE_X_ADJUSTMENT},
}};

// One channel of the auxiliary colours: the offset goes on before the multiplier, then the result is
// clamped and cut to its integer part.
std::uint32_t auxiliaryChannel(std::uint32_t c, double mult, double offset) {
    // The order of the two steps changes the result: channel 200 with offset -100 and multiplier
    // 1.5 gives 150, while multiplying first would give 200.
    double v = (static_cast<double>(c) + offset) * mult;
    // Written as a negated test so that NaN, which fails every comparison, also ends as 0.
    // Converting NaN to an integer would be undefined.
    if (!(v > 0))
        return 0;
    // A channel above 255 would spill into the bits of its neighbour once the three are packed
    // together.
    if (v > 255)
        return 255;
    return static_cast<std::uint32_t>(v);
}

std::uint32_t auxiliaryColor(std::uint32_t from, double redMult, double greenMult, double blueMult,
                             double redOffset, double greenOffset, double blueOffset) {
    // Takes the three bytes of 0xRRGGBB apart, treats each on its own and packs them again. Bits
    // above the red byte are dropped, so the result has no alpha.
    return auxiliaryChannel((from >> 16) & 0xFF, redMult, redOffset) << 16 |
           auxiliaryChannel((from >> 8) & 0xFF, greenMult, greenOffset) << 8 |
           auxiliaryChannel(from & 0xFF, blueMult, blueOffset);
}

// Darkens a colour by cutting each channel to two thirds, rounded down: 0xB83B5E has the channels
// 184, 59 and 94, which become 122, 39 and 62, giving 0x7A273E. No clamp is needed, as 255 gives
// 170.
std::uint32_t twoThirds(std::uint32_t color) {
    auto ch = [](std::uint32_t c) { return static_cast<std::uint32_t>(c * 2 / 3.0); };
    return ch((color >> 16) & 0xFF) << 16 | ch((color >> 8) & 0xFF) << 8 | ch(color & 0xFF);
}

} // namespace

// Returns the format by value with the font alone filled in; its other properties keep what a new
// TextFormat has.
platform::TextFormat AppSettings::textFormatWithFont(const char* font) {
    platform::TextFormat format;
    format.font = font;
    return format;
}

void AppSettings::writeDefaults() {
// Each entry of the field list expands to one assignment of its default value; the type is not
// needed here. A setting added to that list is reset without a change in this method, while one
// kept outside the list keeps its current value.
#define APP_SETTINGS_RESET(type, name, value) name = value;
    APP_SETTINGS_FIELDS(APP_SETTINGS_RESET)
#undef APP_SETTINGS_RESET
}

// Clears the option model before a mode describes its own. The counts must return to 0 because the
// add operations take them as the next slot. Captions, font sizes and numbers stay in the slots
// and are hidden by the cleared use flags until they are overwritten.
void AppSettings::initTaskTypesAndRanges() {
    RENDER_SIMPLE_RANGES = false;
    RENDER_SIMPLE_TYPES = false;
    NUMBER_OF_RANGES = 0;
    NUMBER_OF_TASK_TYPES = 0;
    for (const auto& r : kRanges)
        *r.use = false;
    for (const auto& t : kTypes)
        *t.use = false;
    // A topic shows no option buttons unless its mode adds some.
    HIDE_TASK_RANGE_BUTTONS = true;
    HIDE_TASK_TYPE_BUTTONS = true;
    // The reset widths are not the class defaults, and the type auto width goes off.
    RANGE_BUTTON_X_GAP = 30;
    // Drawing with auto width stores the measured width in this same setting, so the fixed width
    // has to be put back or the next topic would inherit the last caption's width.
    RANGE_BUTTON_WIDTH = 138;
    RANGE_BUTTON_HEIGHT = 80;
    RANGE_BUTTON_LEFT_RIGHT_PADDING = 20;
    RANGE_BUTTON_AUTO_WIDTH = false;
    TYPE_BUTTON_X_GAP = 30;
    TYPE_BUTTON_WIDTH = 172;
    TYPE_BUTTON_HEIGHT = 80;
    TYPE_BUTTON_LEFT_RIGHT_PADDING = 20;
    TYPE_BUTTON_AUTO_WIDTH = false;
}

// Switches the six ranges directly and leaves their captions and RENDER_SIMPLE_RANGES alone. After
// a reset that flag is false, so the edition class draws the captions.
void AppSettings::setRanges(bool range1, bool range2, bool range3, bool range4, bool range5, bool range6) {
    const std::array<bool, 6> flags{range1, range2, range3, range4, range5, range6};
    NUMBER_OF_RANGES = 0;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        *kRanges[i].use = flags[i];
        // Counts the flags that are set, not the highest slot: ranges 1, 2 and 3 give 3, and a
        // following add operation then fills slot 4. This works when the set flags run from the
        // first one without a gap.
        if (flags[i])
            ++NUMBER_OF_RANGES;
    }
    // The row becomes visible even if no flag was set; hiding it again takes
    // initTaskTypesAndRanges().
    HIDE_TASK_RANGE_BUTTONS = false;
}

// The counterpart of setRanges() for four task types, with the same rule for the count: types 1
// and 2 give 2. Captions are again left to the edition class unless RENDER_SIMPLE_TYPES is on.
void AppSettings::setTaskTypes(bool type1, bool type2, bool type3, bool type4) {
    const std::array<bool, 4> flags{type1, type2, type3, type4};
    NUMBER_OF_TASK_TYPES = 0;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        *kTypes[i].use = flags[i];
        if (flags[i])
            ++NUMBER_OF_TASK_TYPES;
    }
    HIDE_TASK_TYPE_BUTTONS = false;
}

// Appends a range with a stored caption and a number that belongs to it. After
// initTaskTypesAndRanges() the first call fills slot 1, the second slot 2, and so on.
void AppSettings::addSimpleIntRange(const std::string& title, double fontSize, int intValue) {
    HIDE_TASK_RANGE_BUTTONS = false;
    // Tells renderOptionButton() to use the stored caption instead of asking the edition class to
    // draw one. The flag covers the whole row, not this range alone.
    RENDER_SIMPLE_RANGES = true;
    const int n = NUMBER_OF_RANGES;
    // The sign is tested before the conversion to std::size_t, where a negative count would turn
    // into a huge index.
    if (n >= 0 && n < static_cast<int>(kRanges.size())) {
        const RangeSlot& slot = kRanges[static_cast<std::size_t>(n)];
        std::string text = title;
        // Puts the number in place of the first percent sign: "up to %" with 20 becomes "up to
        // 20". Further percent signs stay, and a title without one is stored as it is.
        if (auto at = text.find('%'); at != std::string::npos)
            text.replace(at, 1, std::to_string(intValue));
        *slot.use = true;
        *slot.title = text;
        *slot.fontSize = fontSize;
        *slot.intValue = intValue;
    }
    // Counted even past the sixth range, which is not stored.
    NUMBER_OF_RANGES = n + 1;
}

// Takes the title as it stands, with no percent sign replaced. Decimals are written with a comma;
// processTitle() turns them into dots at drawing time if the player's setting asks for it.
void AppSettings::addDecimalRange(const std::string& title, double fontSize) {
    HIDE_TASK_RANGE_BUTTONS = false;
    RENDER_SIMPLE_RANGES = true;
    const int n = NUMBER_OF_RANGES;
    if (n >= 0 && n < static_cast<int>(kRanges.size())) {
        const RangeSlot& slot = kRanges[static_cast<std::size_t>(n)];
        *slot.use = true;
        *slot.title = title;
        *slot.fontSize = fontSize;
    }
    // Raised outside the check, as in addSimpleIntRange(), so a seventh call leaves the six slots
    // alone and the count at 7.
    NUMBER_OF_RANGES = n + 1;
}

// Works like addDecimalRange() on the four type slots. A fifth type is counted but not stored, and
// typeCaption() has no caption for it.
void AppSettings::addSimpleTaskType(const std::string& title, double fontSize) {
    HIDE_TASK_TYPE_BUTTONS = false;
    RENDER_SIMPLE_TYPES = true;
    const int n = NUMBER_OF_TASK_TYPES;
    if (n >= 0 && n < static_cast<int>(kTypes.size())) {
        const TypeSlot& slot = kTypes[static_cast<std::size_t>(n)];
        *slot.use = true;
        *slot.title = title;
        *slot.fontSize = fontSize;
    }
    NUMBER_OF_TASK_TYPES = n + 1;
}

// Zero means "keep the present width". The value holds for fixed-width buttons; with auto width
// on, drawing a stored caption replaces it.
void AppSettings::setRangeButtonSize(double w) {
    if (w != 0)
        RANGE_BUTTON_WIDTH = w;
}

// Same rule as setRangeButtonSize(): zero changes nothing, and auto width overrides what is set
// here.
void AppSettings::setTypeButtonSize(double w) {
    if (w != 0)
        TYPE_BUTTON_WIDTH = w;
}

// Stores the choice of game and does nothing else, so both public variants share one set of
// assignments. The four flags are all bool, so the compiler cannot catch two arguments in the
// wrong order.
void AppSettings::activate(int gameType, int mode, bool showMathLocalization,
                           bool useDivisionMathLocalization, bool showDecimalLocalization,
                           bool useMultiBoardInput) {
    // processTitle() reads this flag: while it is false, captions keep their decimal commas
    // whatever the player chose.
    SHOW_DECIMAL_LOCALIZATION_ON_INFO_VIEW = showDecimalLocalization;
    ACTIVE_GAME_TYPE = gameType;
    GAME_MODE = mode;
    USE_MULTI_BOARD_INPUT = useMultiBoardInput;
    SHOW_MATH_LOCALIZATION_ON_INFO_VIEW = showMathLocalization;
    SHOW_DIVISION_MATH_LOCALIZATION = useDivisionMathLocalization;
}

// Stores the choice and then starts loading through the hook. With no hook set, the call ends
// after storing, just as activateGameType() does.
void AppSettings::activateGameTypeBundle(int gameType, int mode, bool showMathLocalization,
                                         bool useDivisionMathLocalization, bool showDecimalLocalization,
                                         bool useMultiBoardInput) {
    activate(gameType, mode, showMathLocalization, useDivisionMathLocalization, showDecimalLocalization,
             useMultiBoardInput);
    // The loader reads the values just stored, so it runs last.
    if (mGameManagerLoaderLoad)
        mGameManagerLoaderLoad();
}

// For callers that do not want the loader hook run: the settings change, nothing is loaded from
// here.
void AppSettings::activateGameType(int gameType, int mode, bool showMathLocalization,
                                   bool useDivisionMathLocalization, bool showDecimalLocalization,
                                   bool useMultiBoardInput) {
    activate(gameType, mode, showMathLocalization, useDivisionMathLocalization, showDecimalLocalization,
             useMultiBoardInput);
}

// Writes all seven flags on each call, so choosing a kind also switches the previous one off and
// two cannot be on together through the enable methods.
void AppSettings::setGameKind(bool trainer, bool roveRozo, bool dezuzaz, bool trickShot, bool airShot,
                              bool mathAttack, bool dragAndDrop) {
    USE_MATH_TRAINER = trainer;
    USE_ROVE_ROZO = roveRozo;
    USE_MATH_DEZUZAZ = dezuzaz;
    USE_MATH_TRICK_SHOT = trickShot;
    USE_MATH_AIR_SHOT = airShot;
    USE_MATH_ATTACK = mathAttack;
    USE_DRAG_N_DROP = dragAndDrop;
    // Rove Rozo is the only kind played over the sky picture.
    USE_GLOBAL_BACKGROUND = !roveRozo;
}

// The seven enable methods differ in the place of the single true, which follows setGameKind()'s
// parameter order. A new kind needs a new parameter there and one more false in the existing
// calls.
void AppSettings::enableTrainer() {
    setGameKind(true, false, false, false, false, false, false);
}
void AppSettings::enableRoveRozo() {
    setGameKind(false, true, false, false, false, false, false);
}
void AppSettings::enableDezuzazShot() {
    setGameKind(false, false, true, false, false, false, false);
}
void AppSettings::enableTrickShot() {
    setGameKind(false, false, false, true, false, false, false);
}
void AppSettings::enableAirShot() {
    setGameKind(false, false, false, false, true, false, false);
}
void AppSettings::enableMathAttack() {
    setGameKind(false, false, false, false, false, true, false);
}
void AppSettings::enableDragAndDrop() {
    setGameKind(false, false, false, false, false, false, true);
}

// Replaces whatever star threshold was set before with 32, so a different number has to be written
// after this call.
void AppSettings::enableBundleMode() {
    BUNDLE_MODE = true;
    NUMBER_OF_STARS_TO_UNLOCK_STAR_BUTTON = 32;
}

// A path given by the caller is stored as it is, without a test that the folder exists.
void AppSettings::enableScreenShots(const std::string& savePath) {
    // A folder of our own data directory rather than a fixed path that may not exist on this machine.
    SCREEN_SHOT_PATH =
        savePath.empty() ? (platform::SharedObject::dataDirectory() / "screenshots" / "").string() : savePath;
    ENABLE_SCREEN_SHOTS = true;
}

// Copies the design colour at the time of the call. An edition that wants its own promo background
// must set DESIGN_PROMO_IMAGE_BG_COLOR first.
void AppSettings::enablePromoImageMode() {
    PROMO_IMAGE_MODE = true;
    PROMO_IMAGE_BG_COLOR = DESIGN_PROMO_IMAGE_BG_COLOR;
}

// Spreads three colours over ten settings: captions take the background colour, the button's body
// and border share one tone, and so do the pressed body and border. Call it before setting one of
// them separately, since it overwrites them, and before the methods that derive colours from them.
void AppSettings::setBackgroundAndMainButtonColors(std::uint32_t bg, std::uint32_t button,
                                                   std::uint32_t buttonDown) {
    DESIGN_MAIN_BG_COLOR = bg;
    DESIGN_BUTTON_TEXT_COLOR = bg;
    DESIGN_BUTTON_COLOR = button;
    DESIGN_MULTIAPP_BUTTON_COLOR = button;
    DESIGN_BUTTON_BORDER_COLOR = button;
    DESIGN_NEW_SLING_COLOR = button;
    DESIGN_SPLIT_BUTTON_COLOR = button;
    DESIGN_SPLIT_BUTTON_BORDER_COLOR = button;
    DESIGN_BUTTON_DOWN_COLOR = buttonDown;
    DESIGN_BUTTON_DOWN_BORDER_COLOR = buttonDown;
}

// Derives the auxiliary button from the present background colour. With 0xFAE3D9, multipliers of 1
// and offsets of -10, the result is 0xF0D9CF. A later change of the background does not carry
// over.
void AppSettings::setAuxiliaryButtonColor(double redMult, double greenMult, double blueMult, double redOffset,
                                          double greenOffset, double blueOffset) {
    DESIGN_AUXILIARY_BUTTON_COLOR = auxiliaryColor(DESIGN_MAIN_BG_COLOR, redMult, greenMult, blueMult,
                                                   redOffset, greenOffset, blueOffset);
}

// Starts from the normal button colour, not from the background or the pressed colour. With
// 0xB83B5E, multipliers of 1.5 and no offsets, red is clamped from 276 to 255 and the result is
// 0xFF588D.
void AppSettings::setAuxiliaryButtonDownColor(double redMult, double greenMult, double blueMult,
                                              double redOffset, double greenOffset, double blueOffset) {
    DESIGN_AUXILIARY_BUTTON_DOWN_COLOR =
        auxiliaryColor(DESIGN_BUTTON_COLOR, redMult, greenMult, blueMult, redOffset, greenOffset, blueOffset);
}

// Flag and colour are set together, so the custom border cannot be switched on here with a colour
// left from before.
void AppSettings::enableCustomAuxiliaryButtonBorderColor(std::uint32_t newColor) {
    DESIGN_AUXILIARY_BUTTON_ENABLE_CUSTOM_BORDER_COLOR = true;
    DESIGN_AUXILIARY_BUTTON_CUSTOM_BORDER_COLOR = newColor;
}

// Stores the transform without applying it. The fixed 1 and 0 sit in the alpha places, so the
// picture's transparency is left as it is.
void AppSettings::enableColorTranformOfSkyBackground(double redMult, double greenMult, double blueMult,
                                                     double redOffset, double greenOffset,
                                                     double blueOffset) {
    DESIGN_ENABLE_COLOR_TRANSFORM_OF_SKY_BG = true;
    DEISGN_SKY_BG_COLOR_TRANSFORM =
        platform::ColorTransform(redMult, greenMult, blueMult, 1, redOffset, greenOffset, blueOffset, 0);
}

// Has a flag and a transform of its own, so the main view buttons and the sky can be tinted
// independently. Alpha is again left alone.
void AppSettings::enableColorTranformOfMainViewButtons(double redMult, double greenMult, double blueMult,
                                                       double redOffset, double greenOffset,
                                                       double blueOffset) {
    DESIGN_ENABLE_COLOR_TRANSFORM_OF_MAIN_VIEW_BUTTONS = true;
    DEISGN_MAIN_VIEW_COLOR_TRANSFORM =
        platform::ColorTransform(redMult, greenMult, blueMult, 1, redOffset, greenOffset, blueOffset, 0);
}

// The settings share ownership of the bitmap, which keeps it alive after the caller lets go. The
// flag goes on whatever bg holds, so the caller decides beforehand whether there is a picture, as
// AppConfig does.
void AppSettings::activateCustomBitmapBackground(std::shared_ptr<platform::Bitmap> bg) {
    DESIGN_USE_CUTOM_BITMAP_BACKGROUND = true;
    DESIGN_CUSTOM_BITMAP_BACKGROUND = std::move(bg);
}

// Describes app 1, which has no row in kApps, and switches the bundle on; the others are added
// with enableAdditionalApp().
void AppSettings::enableMultiAppBundle(const std::string& mainAppButtonTitle, double fontSize,
                                       double fontLeading, double titleXAdjustment, bool enableScrolling) {
    MULTI_APP_BUNDLE = true;
    APP1_BUTTON_TITLE = mainAppButtonTitle;
    APP1_BUTTON_FONT_SIZE = fontSize;
    APP1_BUTTON_FONT_LEADING = fontLeading;
    APP1_BUTTON_TITLE_X_ADJUSTMENT = titleXAdjustment;
    ENABLE_MULTI_APP_BUNDLE_SCROLLING = enableScrolling;
    // The margin is changed for scrolling alone; a later call without scrolling does not bring the
    // earlier value back.
    if (enableScrolling)
        MULTI_APP_BUTTON_MARGIN = -2;
    // Computed once from the present colours, so the button colours must be final by now. A
    // pressed colour of 0xF08A5D gives an active border of 0xA05C3E.
    DESIGN_SIDE_BUTTON_BORDER = twoThirds(DESIGN_BUTTON_COLOR);
    DESIGN_SIDE_BUTTON_ACTIVE_BORDER = twoThirds(DESIGN_BUTTON_DOWN_COLOR);
}

void AppSettings::enableAdditionalApp(int appNumber, const std::string& buttonTitle, double fontSize,
                                      double fontLeading, double titleXAdjustment) {
    // Numbers outside the table are ignored without a message. App 1 is among them, because
    // enableMultiAppBundle() sets it up.
    if (appNumber < 2 || appNumber > 21)
        return;
    const AppSlot& app = kApps[static_cast<std::size_t>(appNumber - 2)];
    *app.enabled = true;
    *app.title = buttonTitle;
    *app.fontSize = fontSize;
    *app.fontLeading = fontLeading;
    *app.titleXAdjustment = titleXAdjustment;
}

namespace {

// A text field set up the one way all the game's texts are: the shared format's size (and colour when
// drawing) set first, then copied in as the default format, the text last so that it takes them.
std::shared_ptr<platform::TextField> newTextField(const std::string& textToDraw, double textSize,
                                                  bool drawing) {
    auto field = std::make_shared<platform::TextField>();
    // With auto size the field takes the size of its text. The centring and getTextWidth() depend
    // on that when they read the field's width.
    field->setAutoSize("left");
    // The format is shared by all calls and keeps the last size used, so it must be set anew for
    // each field. When a text is merely measured, the colour is left alone, since it has no effect
    // on the width.
    AppSettings::mTextFormat.size = textSize;
    if (drawing)
        AppSettings::mTextFormat.color = AppSettings::DESIGN_BUTTON_TEXT_COLOR;
    field->setDefaultTextFormat(AppSettings::mTextFormat);
    field->antiAliasType = "advanced";
    field->embedFonts = true;
    field->selectable = false;
    field->setText(textToDraw);
    return field;
}

// Points into the static settings and owns nothing. A missing caption is expressed by an empty
// optional, so the pointers of an existing Caption can be followed without a test.
struct Caption {
    const std::string* title;
    const double* fontSize;
};

// Ranges are numbered from 1, so 1 to 6 give a caption and other numbers give none. The slot's use
// flag is not looked at: a range that is switched off still returns the text stored for it.
std::optional<Caption> rangeCaption(int range) {
    if (range < 1 || range > static_cast<int>(kRanges.size()))
        return std::nullopt;
    const RangeSlot& slot = kRanges[static_cast<std::size_t>(range - 1)];
    return Caption{slot.title, slot.fontSize};
}

// Accepts 1 to 4. It must keep the same signature as rangeCaption(), because OptionButtonKind
// holds either one as a plain function pointer.
std::optional<Caption> typeCaption(int type) {
    if (type < 1 || type > static_cast<int>(kTypes.size()))
        return std::nullopt;
    const TypeSlot& slot = kTypes[static_cast<std::size_t>(type - 1)];
    return Caption{slot.title, slot.fontSize};
}

// What differs between range buttons and task-type buttons.
struct OptionButtonKind {
    const char* name;
    // The settings are held by address because they change after these tables are built; a copy
    // would keep the values from start-up.
    bool* autoWidth;
    bool* renderSimple;
    // Read for the shape and also written: auto width stores its measurement here.
    double* width;
    double* height;
    double* padding;
    std::optional<Caption> (*caption)(int);
    // A pointer to an interface method; called through mCurrentAppConfig it still reaches the
    // override of the current edition.
    void (IAppConfig::*renderText)(platform::Sprite&, int);
};

// Several neighbouring members have the same pointer type, so the compiler accepts two of them
// swapped. Keep the entries in the order of the struct.
const OptionButtonKind kRangeButton{"range",
                                    &AppSettings::RANGE_BUTTON_AUTO_WIDTH,
                                    &AppSettings::RENDER_SIMPLE_RANGES,
                                    &AppSettings::RANGE_BUTTON_WIDTH,
                                    &AppSettings::RANGE_BUTTON_HEIGHT,
                                    &AppSettings::RANGE_BUTTON_LEFT_RIGHT_PADDING,
                                    &rangeCaption,
                                    &IAppConfig::renderRangeButtonText};
const OptionButtonKind kTypeButton{"task type",
                                   &AppSettings::TYPE_BUTTON_AUTO_WIDTH,
                                   &AppSettings::RENDER_SIMPLE_TYPES,
                                   &AppSettings::TYPE_BUTTON_WIDTH,
                                   &AppSettings::TYPE_BUTTON_HEIGHT,
                                   &AppSettings::TYPE_BUTTON_LEFT_RIGHT_PADDING,
                                   &typeCaption,
                                   &IAppConfig::renderTypeButtonText};

// Draws either kind of button in a fixed order: choose the caption, settle the width, draw the
// shape, put the text on top. The text comes last because it is centred on the size of the sprite,
// which is known once the shape exists. Without withCaption the result is the bare shape.
std::shared_ptr<platform::Sprite> renderOptionButton(const OptionButtonKind& kind, int number,
                                                     int buttonState, bool withCaption) {
    // State 2 selects the pressed colours for both fill and border; other values give the normal
    // look.
    const bool active = buttonState == 2;
    auto sprite = std::make_shared<platform::Sprite>();
    platform::Graphics& g = sprite->graphics();
    g.beginFill(active ? AppSettings::DESIGN_BUTTON_DOWN_COLOR : AppSettings::DESIGN_BUTTON_COLOR, 1);

    // Stored titles: the caption is known now, so the width can follow it before the shape is drawn.
    std::optional<Caption> caption;
    std::string title;
    if (withCaption && *kind.renderSimple) {
        caption = kind.caption(number);
        if (caption) {
            // Converted once and kept, so the text that is measured for the width is the same one
            // that is drawn later.
            title = AppSettings::processTitle(*caption->title);
            // A text 100 wide with a padding of 20 gives a button 140 wide. The result stays in
            // the setting, so a bare button drawn afterwards has the width of this caption.
            if (*kind.autoWidth) {
                *kind.width = AppSettings::getTextWidth(title, *caption->fontSize) + 2 * *kind.padding;
            }
        } else {
            // The optional stays empty, and as renderSimple is on, the edition class is not asked
            // either: the shape appears with no text and the previous width.
            platform::warn() << "option button: there is no " << kind.name << " " << number
                             << "; the button is drawn without a caption\n";
        }
    }

    // The line style has to be set before the shape is drawn, since it applies to what follows.
    g.lineStyle(AppSettings::DESIGN_BUTTON_BORDER_THICKNESS,
                active ? AppSettings::DESIGN_BUTTON_DOWN_BORDER_COLOR
                       : AppSettings::DESIGN_BUTTON_BORDER_COLOR,
                1, false, "normal", platform::Graphics::Caps::Round, platform::Graphics::Joints::Round, 3);
    g.drawRoundRect(0, 0, *kind.width, *kind.height, AppSettings::DESIGN_BUTTON_BORDER_RADIUS);
    g.endFill();

    // A filled optional means that stored captions are in use and one was found. The second branch
    // is for modes whose captions are drawn by the edition class.
    if (caption) {
        AppSettings::drawCenteredTextOnSprite(*sprite, title, *caption->fontSize, 1);
    } else if (withCaption && !*kind.renderSimple) {
        // Without an edition object the button is still returned, bare but usable, and the gap is
        // reported.
        if (AppSettings::mCurrentAppConfig) {
            (AppSettings::mCurrentAppConfig->*kind.renderText)(*sprite, number);
        } else {
            platform::warn() << "option button: no edition class to draw the " << kind.name << " caption\n";
        }
    }
    // Set when shape and caption are complete, so the cached picture need not be built again for
    // them.
    sprite->setCacheAsBitmap(true);
    return sprite;
}

// The runtime's int(): toward zero; what is not a finite number gives 0.
double wholePart(double v) {
    // -2.7 becomes -2, where rounding down would give -3. The finite test keeps NaN and infinity
    // out of the positions computed from it.
    return std::isfinite(v) ? std::trunc(v) : 0;
}

// A new bitmap on the same pixels, centred on a bottom image of wB x hB and shifted by the offsets.
std::shared_ptr<platform::Bitmap> composedTop(const platform::Bitmap& imageTop, double wB, double hB,
                                              double offsetX, double offsetY) {
    auto top = std::make_shared<platform::Bitmap>(imageTop.bitmapData(), "auto", true);
    // The offset is added before the fraction is cut. With a bottom 100 wide, a top 41 wide and an
    // offset of 3, the middle is at 29.5, the sum is 32.5 and x becomes 32. Whole positions keep
    // the image on the pixel grid.
    top->setX(wholePart((wB - wholePart(imageTop.width())) * 0.5 + offsetX));
    top->setY(wholePart((hB - wholePart(imageTop.height())) * 0.5 + offsetY));
    return top;
}

} // namespace

// Places the text field's top left corner at x, y and adds it above what the sprite already
// contains. The colour comes from DESIGN_BUTTON_TEXT_COLOR at the time of the call.
void AppSettings::drawTextOnSprite(platform::Sprite& sprite, const std::string& textToDraw, double x,
                                   double y, double textSize, double scaleX) {
    auto field = newTextField(textToDraw, textSize, true);
    field->setX(x);
    field->setY(y);
    field->setScaleX(scaleX);
    sprite.addChild(field);
}

void AppSettings::drawCenteredTextOnSprite(platform::Sprite& sprite, const std::string& textToDraw,
                                           double textSize, double scaleX) {
    auto field = newTextField(textToDraw, textSize, true);
    // Scaled first, so the centring uses the width as drawn.
    field->setScaleX(scaleX);
    // Both sizes are read before the field is added, because a child counts towards its parent's
    // width. A sprite 138 wide and a text 98 wide give x = 20; a wider text gets a negative x and
    // sticks out equally on both sides.
    field->setX((sprite.width() - field->width()) * 0.5);
    field->setY((sprite.height() - field->height()) * 0.5);
    sprite.addChild(field);
}

// Builds a field that is not put on display and is freed on return. The width is for an unscaled
// text, which matches the scale of 1 that renderOptionButton() draws with.
double AppSettings::getTextWidth(const std::string& textToDraw, double textSize) {
    return newTextField(textToDraw, textSize, false)->width();
}

std::string AppSettings::processTitle(const std::string& title) {
    // Titles are written with decimal commas, so they change when the mode shows decimals and the
    // player has chosen the dot. mApp is tested before it is followed; without it the title stays
    // as written.
    if (!SHOW_DECIMAL_LOCALIZATION_ON_INFO_VIEW || !mApp ||
        mApp->mDecimalLocalization != DECIMAL_LOCALIZATION_DOT) {
        return title;
    }
    // Two commas at most: a range title such as "0,1 - 0,9" has two decimals.
    std::string out = title;
    // Each search can start from the beginning because the comma just found is now a dot: "0,1 -
    // 0,9" becomes "0.1 - 0,9" and then "0.1 - 0.9". A title with fewer commas leaves the loop
    // early.
    for (int i = 0; i < 2; ++i) {
        auto at = out.find(',');
        if (at == std::string::npos)
            break;
        out[at] = '.';
    }
    return out;
}

// Ranges count from 1. With auto width on, this call may also change RANGE_BUTTON_WIDTH, so read
// the width for a layout after it.
std::shared_ptr<platform::Sprite> AppSettings::renderRangeButton(int range, int buttonState) {
    return renderOptionButton(kRangeButton, range, buttonState, true);
}

std::shared_ptr<platform::Sprite> AppSettings::renderTypeButton(int type, int buttonState) {
    return renderOptionButton(kTypeButton, type, buttonState, true);
}

// The bare shape at the currently stored width. The range number has no effect here, since it
// serves to find a caption.
std::shared_ptr<platform::Sprite> AppSettings::renderDefaultRangeButton(int range, int buttonState) {
    return renderOptionButton(kRangeButton, range, buttonState, false);
}

std::shared_ptr<platform::Sprite> AppSettings::renderDefaultTypeButton(int type, int buttonState) {
    return renderOptionButton(kTypeButton, type, buttonState, false);
}

void AppSettings::updateColor(platform::Bitmap& image, std::uint32_t color) {
    // A bitmap without pixels is left alone. The pixels belong to the shared data, so other
    // bitmaps on the same data take the new colour as well.
    const auto& data = image.bitmapData();
    if (!data)
        return;
    // Painted when first drawn or read, so that start-up does not decode the images of screens not
    // shown yet. One read and one write of the whole area rather than a call per pixel.
    data->whenFirstUsed([color](platform::BitmapData& d) {
        const platform::Rectangle area = d.rect();
        std::vector<std::uint32_t> pixels = d.getVector(area);
        // Keeps each pixel's alpha and replaces its colour, so the outline and soft edges survive:
        // 0x80123456 painted with 0xB83B5E becomes 0x80B83B5E. The colour was captured by value
        // because this may run long after updateColor() has returned.
        for (auto& p : pixels)
            p = (p & 0xFF000000u) | (color & 0xFFFFFFu);
        d.setVector(area, pixels);
    });
}

// The bottom image is added first, since later children lie above earlier ones, and it stays at
// the sprite's origin. Offsets of 0 centre the top image on it. New Bitmap objects are used, so
// the two passed in keep their own place on screen.
std::shared_ptr<platform::Sprite> AppSettings::drawOneBitmapOverAnotherSprite(
    const platform::Bitmap& imageBottom, const platform::Bitmap& imageTop, double offsetX, double offsetY) {
    auto sprite = std::make_shared<platform::Sprite>();
    const double wB = wholePart(imageBottom.width()), hB = wholePart(imageBottom.height());
    sprite->addChild(std::make_shared<platform::Bitmap>(imageBottom.bitmapData(), "auto", true));
    sprite->addChild(composedTop(imageTop, wB, hB, offsetX, offsetY));
    return sprite;
}

// Both upper images are centred on the bottom one independently of each other, and the second
// covers the first where they overlap.
std::shared_ptr<platform::Sprite> AppSettings::drawTwoBitmapsOverAnotherSprite(
    const platform::Bitmap& imageBottom, const platform::Bitmap& imageTop1, const platform::Bitmap& imageTop2,
    double offsetX1, double offsetY1, double offsetX2, double offsetY2) {
    auto sprite = std::make_shared<platform::Sprite>();
    const double wB = wholePart(imageBottom.width()), hB = wholePart(imageBottom.height());
    sprite->addChild(std::make_shared<platform::Bitmap>(imageBottom.bitmapData(), "auto", true));
    sprite->addChild(composedTop(imageTop1, wB, hB, offsetX1, offsetY1));
    sprite->addChild(composedTop(imageTop2, wB, hB, offsetX2, offsetY2));
    return sprite;
}

// Prepares the handwriting recogniser in steps, each of which can end the attempt. An early return
// leaves mVCWorker as it was and the game goes on without recognition.
void AppSettings::loadVC() {
    // Tested first, because unpacking the code would be wasted with no object to keep the worker.
    if (!mApp) {
        platform::warn() << "recogniser worker: no document object to hold it; not started\n";
        return;
    }
    // A missing resource has been reported by the factory already.
    const platform::ByteArray packed = AssetFactory::VectorCollector.newBytes();
    if (packed.empty())
        return;
    // The method has to match the one the resource was packed with. The result is tested before it
    // is dereferenced further down.
    const auto code = platform::uncompress(packed, COMPRESS_METHOD);
    if (!code) {
        platform::warn() << "recogniser worker: vecl_dat cannot be uncompressed with \"" << COMPRESS_METHOD
                         << "\"; written answers will not be recognised\n";
        return;
    }
    // A build without the recogniser says so once, in words a player understands.
    if (!platform::WorkerDomain::current().hasEntry(*code)) {
        platform::warn() << "handwriting recognition is not available in this build; written answers will "
                            "not be recognised\n";
        return;
    }
    // Reached with unpacked code that the worker domain has an entry for. The worker is created
    // and stored in mApp, which keeps it after this method returns.
    mApp->mVCWorker = platform::WorkerDomain::current().createWorker(*code);
}
