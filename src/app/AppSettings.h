#pragma once

#include "platform/ColorTransform.h"
#include "platform/TextFormat.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class Bitmap;
class Sprite;
} // namespace platform
class IAppConfig;
class Main;

// The edition's configuration record: which edition runs, how it looks, which game kind, mode, task
// types and ranges are current, where progress goes and which debug aids are on. Process-wide and
// read directly by every part of the game; nothing in it is saved.
class AppSettings {
  public:
    AppSettings() = default;

    // Writes every class default again. Runs once before first use; test fixtures call it to start
    // from a clean record.
    static void writeDefaults();

    // Game types: each catalogue game type is its three-digit number.
    static constexpr int GAME_TYPE_SIMPLE_MATH = 1;
    static constexpr int GAME_TYPE_NEGATIVE_COMMA_TEST = 3;
    static constexpr int GAME_TYPE_604_KINDERGARTEN = 604;
    static constexpr int GAME_TYPE_611_GRADE_1_ADDITION = 611;
    static constexpr int GAME_TYPE_627_GRADE_1_SUBTRACTION = 627;
    static constexpr int GAME_TYPE_632_GRADE_2_ADDITION = 632;
    static constexpr int GAME_TYPE_645_GRADE_2_SUBTRACTION = 645;
    static constexpr int GAME_TYPE_653_GRADE_2_MULTIPLICATION_DIVISION = 653;
    static constexpr int GAME_TYPE_668_GRADE_3_ADDITION = 668;
    static constexpr int GAME_TYPE_671_GRADE_3_SUBTRACTION = 671;
    static constexpr int GAME_TYPE_686_GRADE_3_MULTIPLICATION = 686;
    static constexpr int GAME_TYPE_694_GRADE_3_DIVISION = 694;
    static constexpr int GAME_TYPE_702_GRADE_3_FRACTIONS_DECIMALS = 702;
    static constexpr int GAME_TYPE_719_GRADE_4_MULTIPLICATION = 719;
    static constexpr int GAME_TYPE_725_SUBTRACTION_DRILLSET = 725;
    static constexpr int GAME_TYPE_738_ADDITION_DRILLSET = 738;
    static constexpr int GAME_TYPE_741_GRADE_4_DIVISION = 741;
    static constexpr int GAME_TYPE_759_GRADE_4_FRACTIONS = 759;
    static constexpr int GAME_TYPE_763_GRADE_4_DECIMALS = 763;
    static constexpr int GAME_TYPE_777_GRADE_5_DECIMALS = 777;
    static constexpr int GAME_TYPE_782_GRADE_5_ADD_SUBTRACT_FRACTIONS = 782;
    static constexpr int GAME_TYPE_796_GRADE_5_MULTIPLY_SUBTRACT_FRACTIONS = 796;
    static constexpr int GAME_TYPE_808_GRADE_6_DECIMALS = 808;
    static constexpr int GAME_TYPE_813_GRADE_6_FRACTIONS_MIXED_NUMBERS = 813;
    static constexpr int GAME_TYPE_829_GRADE_6_INTEGERS = 829;
    static constexpr int GAME_TYPE_835_GENERIC_REMAKE = 835;

    // Sides and shapes of the app list.
    static constexpr int MULTI_APP_BUTTON_POSITION_RIGHT = 1;
    static constexpr int MULTI_APP_BUTTON_POSITION_LEFT = 2;
    static constexpr int MULTI_APP_BUTTON_POSITION_TOP = 3;
    static constexpr int MULTI_APP_BUTTON_POSITION_BOTTOM = 4;
    static constexpr int MULTI_APP_BUTTON_SHAPE_SQUARE = 1;
    static constexpr int MULTI_APP_BUTTON_SHAPE_CIRCLE = 2;

    // Notation values of Main's math and decimal sign choices.
    static constexpr int LOCALIZATION_US = 1;
    static constexpr int LOCALIZATION_EU = 2;
    static constexpr int DECIMAL_LOCALIZATION_DOT = 1;
    static constexpr int DECIMAL_LOCALIZATION_COMMA = 2;

    // The game screen uses the value itself; kept so the number has a name.
    static constexpr int INITIAL_CORRECT_ANSWERS_TO_UNLOCK_TIME_WARP = 3;

    // Design values, read by the screens, panels, boards and games.
    static double DESIGN_BG_IMAGE_WIDTH;
    static double DESIGN_BG_IMAGE_HEIGHT;
    static std::uint32_t DESIGN_ERROR_AND_WARNING_COLOR;
    static std::uint32_t DESIGN_MAIN_BG_COLOR;
    static std::uint32_t DESIGN_NOTEPAD_BG_COLOR;
    static std::uint32_t DESIGN_BUTTON_COLOR;
    static std::uint32_t DESIGN_MULTIAPP_BUTTON_COLOR;
    static std::uint32_t DESIGN_BUTTON_BORDER_COLOR;
    static std::uint32_t DESIGN_BUTTON_DOWN_COLOR;
    static std::uint32_t DESIGN_BUTTON_DOWN_BORDER_COLOR;
    static std::uint32_t DESIGN_BUTTON_TEXT_COLOR;
    static double DESIGN_BUTTON_BORDER_THICKNESS;
    static double DESIGN_BUTTON_BORDER_RADIUS;
    static bool DESIGN_MULTIAPP_BUTTON_USE_REGULAR_BUTTON_BORDER_SETTINGS;
    static double DESIGN_WINDOW_BORDER_THICKNESS;
    static double DESIGN_WINDOW_BORDER_RADIUS;
    static double DESIGN_SIDE_BORDER_THICKNESS;
    static std::uint32_t DESIGN_SIDE_BUTTON_BORDER;
    static std::uint32_t DESIGN_SIDE_BUTTON_ACTIVE_BORDER;
    static std::uint32_t DESIGN_AUXILIARY_BUTTON_COLOR;
    static std::uint32_t DESIGN_AUXILIARY_BUTTON_TEXT_COLOR;
    static std::uint32_t DESIGN_AUXILIARY_BUTTON_DOWN_COLOR;
    static bool DESIGN_AUXILIARY_BUTTON_ENABLE_CUSTOM_BORDER_COLOR;
    static std::uint32_t DESIGN_AUXILIARY_BUTTON_CUSTOM_BORDER_COLOR;
    static double DESIGN_SLING_RADIUS_THICKNESS;
    static std::uint32_t DESIGN_SLING_RADIUS_COLOR;
    static std::uint32_t DESIGN_PROMO_IMAGE_BG_COLOR;
    static std::uint32_t DESIGN_NEW_SLING_COLOR;
    static double DESIGN_RAM_BORDER_THICKNESS;
    static std::uint32_t DESIGN_RAM_PAINT_COLOR;
    static bool DESIGN_INFO_VIEW_USE_BUTTON_BORDER;
    static double DESIGN_INFO_VIEW_BORDER_THICKNESS;
    static bool DESIGN_USE_CUTOM_BITMAP_BACKGROUND;
    static std::shared_ptr<platform::Bitmap> DESIGN_CUSTOM_BITMAP_BACKGROUND;
    static bool DESIGN_REVERT_BACK_BUTTON_COLORS_IN_NOTEPAD;
    static bool DESIGN_ENABLE_COLOR_TRANSFORM_OF_MAIN_VIEW_BUTTONS;
    static std::optional<platform::ColorTransform> DEISGN_MAIN_VIEW_COLOR_TRANSFORM;
    static bool DESIGN_ENABLE_MAIN_VIEW_BUTTONS_BG;
    static std::uint32_t DESIGN_ENABLE_MAIN_VIEW_BUTTONS_BG_COLOR;
    static bool DESIGN_ENABLE_COLOR_TRANSFORM_OF_SKY_BG;
    static std::optional<platform::ColorTransform> DEISGN_SKY_BG_COLOR_TRANSFORM;
    static std::uint32_t DESIGN_SPLIT_BUTTON_COLOR;
    static std::uint32_t DESIGN_SPLIT_BUTTON_BORDER_COLOR;

    // Current selection, set per topic.
    static int ACTIVE_GAME_TYPE;
    static int GAME_MODE;
    static bool USE_MULTI_BOARD_INPUT;
    static bool SHOW_MATH_LOCALIZATION_ON_INFO_VIEW;
    static bool SHOW_DIVISION_MATH_LOCALIZATION;
    static bool SHOW_DECIMAL_LOCALIZATION_ON_INFO_VIEW;
    static double REDUCED_RENDERING_SCALE;
    static int GAME_STORAGE_SUFFIX;

    // Game kinds: the enable operations leave exactly one of the seven kind flags set.
    static bool USE_MATH_TRAINER;
    static bool USE_ROVE_ROZO;
    static bool USE_MATH_DEZUZAZ;
    static bool USE_MATH_TRICK_SHOT;
    static bool USE_MATH_AIR_SHOT;
    static bool USE_MATH_ATTACK;
    static bool USE_DRAG_N_DROP;
    static bool USE_GLOBAL_BACKGROUND;
    static bool ENABLE_DRAG_N_DROP_MODE;
    static bool WITH_SELECTION_BUTTON_FOR_TRAINER;
    static bool WITH_SELECTION_BUTTON_FOR_ROVE_ROZO;
    static bool WITH_SELECTION_BUTTON_FOR_DEZUZAZ;
    static bool WITH_SELECTION_BUTTON_FOR_TRICK_SHOT;
    static bool WITH_SELECTION_BUTTON_FOR_AIR_SHOT;
    static bool WITH_SELECTION_BUTTON_FOR_MATH_ATTACK;
    static bool WITH_SELECTION_BUTTON_FOR_DRAG_N_DROP;
    static bool FORCE_ROVE_ROZO_GAME_ONLY;
    static bool FORCE_DEZUZAZ_MATH_GAME_ONLY;
    static bool FORCE_MATH_TRICK_SHOT_GAME_ONLY;

    // Option model: ranges and task types offered by the level screen, numbered from 1.
    static int NUMBER_OF_RANGES;
    static bool USE_RANGE_1;
    static bool USE_RANGE_2;
    static bool USE_RANGE_3;
    static bool USE_RANGE_4;
    static bool USE_RANGE_5;
    static bool USE_RANGE_6;
    static double RANGE_BUTTON_X_GAP;
    static double RANGE_BUTTON_WIDTH;
    static double RANGE_BUTTON_HEIGHT;
    static double RANGE_BUTTON_LEFT_RIGHT_PADDING;
    static bool RANGE_BUTTON_AUTO_WIDTH;
    static bool RENDER_SIMPLE_RANGES;
    static std::string RANGE_1_TITLE;
    static std::string RANGE_2_TITLE;
    static std::string RANGE_3_TITLE;
    static std::string RANGE_4_TITLE;
    static std::string RANGE_5_TITLE;
    static std::string RANGE_6_TITLE;
    static double RANGE_1_FONT_SIZE;
    static double RANGE_2_FONT_SIZE;
    static double RANGE_3_FONT_SIZE;
    static double RANGE_4_FONT_SIZE;
    static double RANGE_5_FONT_SIZE;
    static double RANGE_6_FONT_SIZE;
    static int RANGE_1_INT_VALUE;
    static int RANGE_2_INT_VALUE;
    static int RANGE_3_INT_VALUE;
    static int RANGE_4_INT_VALUE;
    static int RANGE_5_INT_VALUE;
    static int RANGE_6_INT_VALUE;
    static bool HIDE_TASK_RANGE_BUTTONS;
    static int NUMBER_OF_TASK_TYPES;
    static bool USE_TASK_TYPE_1;
    static bool USE_TASK_TYPE_2;
    static bool USE_TASK_TYPE_3;
    static bool USE_TASK_TYPE_4;
    static double TYPE_BUTTON_X_GAP;
    static double TYPE_BUTTON_WIDTH;
    static double TYPE_BUTTON_HEIGHT;
    static double TYPE_BUTTON_LEFT_RIGHT_PADDING;
    static bool TYPE_BUTTON_AUTO_WIDTH;
    static bool RENDER_SIMPLE_TYPES;
    static std::string TYPE_1_TITLE;
    static std::string TYPE_2_TITLE;
    static std::string TYPE_3_TITLE;
    static std::string TYPE_4_TITLE;
    static double TYPE_1_FONT_SIZE;
    static double TYPE_2_FONT_SIZE;
    static double TYPE_3_FONT_SIZE;
    static double TYPE_4_FONT_SIZE;
    static bool HIDE_TASK_TYPE_BUTTONS;

    // Languages of texts and of the spoken sounds.
    static bool ENABLE_GERMAN_TRANSLATION;
    static bool ENABLE_RUSSIAN_TRANSLATION;
    static bool FORCE_GERMAN_TRANSLATION;
    static bool FORCE_RUSSIAN_TRANSLATION;
    static int ENGLISH_LANGUAGE;
    static int GERMAN_LANGUAGE;
    static int NO_LANGUAGE;
    static int DRAG_N_DROP_LANGUAGE;

    // Storage and the multi-app bundle (off in this edition).
    static std::string SHARED_OBJECT_NAME;
    static std::string UNIQUE_SHARED_OBJECT_SUFFIX;
    static bool MULTI_APP_BUNDLE;
    static bool ENABLE_MULTI_APP_BUNDLE_SCROLLING;
    static int MULTI_APP_CURRENT_APP;
    static double MULTI_APP_BUTTON_WIDTH;
    static double MULTI_APP_BUTTON_HEIGHT;
    static double MULTI_APP_BUTTON_RADIUS;
    static double MULTI_APP_BUTTON_MARGIN;
    static double MULTI_APP_BUTTON_TITLE_VERTICAL_OFFSET;
    static double MULTI_APP_BUTTON_CONTAINER_PADDING_FROM_THE_SIDE;
    static int MULTI_APP_BUTTON_POSITION;
    static int MULTI_APP_BUTTON_SHAPE;
    static bool MULTI_APP_BUTTON_ROUNDED_CORNERS;
    static double MULTI_APP_BUTTON_CORNER_RADIUS;

    // Per app of the bundle, apps 1 to 21; app 1 is always present.
    static IAppConfig* mAppConfig1;
    static IAppConfig* mAppConfig2;
    static IAppConfig* mAppConfig3;
    static IAppConfig* mAppConfig4;
    static IAppConfig* mAppConfig5;
    static IAppConfig* mAppConfig6;
    static IAppConfig* mAppConfig7;
    static IAppConfig* mAppConfig8;
    static IAppConfig* mAppConfig9;
    static IAppConfig* mAppConfig10;
    static IAppConfig* mAppConfig11;
    static IAppConfig* mAppConfig12;
    static IAppConfig* mAppConfig13;
    static IAppConfig* mAppConfig14;
    static IAppConfig* mAppConfig15;
    static IAppConfig* mAppConfig16;
    static IAppConfig* mAppConfig17;
    static IAppConfig* mAppConfig18;
    static IAppConfig* mAppConfig19;
    static IAppConfig* mAppConfig20;
    static IAppConfig* mAppConfig21;
    static std::string CONFIG1_SHARED_OBJECT_NAME;
    static std::string CONFIG2_SHARED_OBJECT_NAME;
    static std::string CONFIG3_SHARED_OBJECT_NAME;
    static std::string CONFIG4_SHARED_OBJECT_NAME;
    static std::string CONFIG5_SHARED_OBJECT_NAME;
    static std::string CONFIG6_SHARED_OBJECT_NAME;
    static std::string CONFIG7_SHARED_OBJECT_NAME;
    static std::string CONFIG8_SHARED_OBJECT_NAME;
    static std::string CONFIG9_SHARED_OBJECT_NAME;
    static std::string CONFIG10_SHARED_OBJECT_NAME;
    static std::string CONFIG11_SHARED_OBJECT_NAME;
    static std::string CONFIG12_SHARED_OBJECT_NAME;
    static std::string CONFIG13_SHARED_OBJECT_NAME;
    static std::string CONFIG14_SHARED_OBJECT_NAME;
    static std::string CONFIG15_SHARED_OBJECT_NAME;
    static std::string CONFIG16_SHARED_OBJECT_NAME;
    static std::string CONFIG17_SHARED_OBJECT_NAME;
    static std::string CONFIG18_SHARED_OBJECT_NAME;
    static std::string CONFIG19_SHARED_OBJECT_NAME;
    static std::string CONFIG20_SHARED_OBJECT_NAME;
    static std::string CONFIG21_SHARED_OBJECT_NAME;
    static std::string APP1_BUTTON_TITLE;
    static std::string APP2_BUTTON_TITLE;
    static std::string APP3_BUTTON_TITLE;
    static std::string APP4_BUTTON_TITLE;
    static std::string APP5_BUTTON_TITLE;
    static std::string APP6_BUTTON_TITLE;
    static std::string APP7_BUTTON_TITLE;
    static std::string APP8_BUTTON_TITLE;
    static std::string APP9_BUTTON_TITLE;
    static std::string APP10_BUTTON_TITLE;
    static std::string APP11_BUTTON_TITLE;
    static std::string APP12_BUTTON_TITLE;
    static std::string APP13_BUTTON_TITLE;
    static std::string APP14_BUTTON_TITLE;
    static std::string APP15_BUTTON_TITLE;
    static std::string APP16_BUTTON_TITLE;
    static std::string APP17_BUTTON_TITLE;
    static std::string APP18_BUTTON_TITLE;
    static std::string APP19_BUTTON_TITLE;
    static std::string APP20_BUTTON_TITLE;
    static std::string APP21_BUTTON_TITLE;
    static bool APP2_ENABLED;
    static bool APP3_ENABLED;
    static bool APP4_ENABLED;
    static bool APP5_ENABLED;
    static bool APP6_ENABLED;
    static bool APP7_ENABLED;
    static bool APP8_ENABLED;
    static bool APP9_ENABLED;
    static bool APP10_ENABLED;
    static bool APP11_ENABLED;
    static bool APP12_ENABLED;
    static bool APP13_ENABLED;
    static bool APP14_ENABLED;
    static bool APP15_ENABLED;
    static bool APP16_ENABLED;
    static bool APP17_ENABLED;
    static bool APP18_ENABLED;
    static bool APP19_ENABLED;
    static bool APP20_ENABLED;
    static bool APP21_ENABLED;
    static double APP1_BUTTON_FONT_SIZE;
    static double APP2_BUTTON_FONT_SIZE;
    static double APP3_BUTTON_FONT_SIZE;
    static double APP4_BUTTON_FONT_SIZE;
    static double APP5_BUTTON_FONT_SIZE;
    static double APP6_BUTTON_FONT_SIZE;
    static double APP7_BUTTON_FONT_SIZE;
    static double APP8_BUTTON_FONT_SIZE;
    static double APP9_BUTTON_FONT_SIZE;
    static double APP10_BUTTON_FONT_SIZE;
    static double APP11_BUTTON_FONT_SIZE;
    static double APP12_BUTTON_FONT_SIZE;
    static double APP13_BUTTON_FONT_SIZE;
    static double APP14_BUTTON_FONT_SIZE;
    static double APP15_BUTTON_FONT_SIZE;
    static double APP16_BUTTON_FONT_SIZE;
    static double APP17_BUTTON_FONT_SIZE;
    static double APP18_BUTTON_FONT_SIZE;
    static double APP19_BUTTON_FONT_SIZE;
    static double APP20_BUTTON_FONT_SIZE;
    static double APP21_BUTTON_FONT_SIZE;
    static double APP1_BUTTON_FONT_LEADING;
    static double APP2_BUTTON_FONT_LEADING;
    static double APP3_BUTTON_FONT_LEADING;
    static double APP4_BUTTON_FONT_LEADING;
    static double APP5_BUTTON_FONT_LEADING;
    static double APP6_BUTTON_FONT_LEADING;
    static double APP7_BUTTON_FONT_LEADING;
    static double APP8_BUTTON_FONT_LEADING;
    static double APP9_BUTTON_FONT_LEADING;
    static double APP10_BUTTON_FONT_LEADING;
    static double APP11_BUTTON_FONT_LEADING;
    static double APP12_BUTTON_FONT_LEADING;
    static double APP13_BUTTON_FONT_LEADING;
    static double APP14_BUTTON_FONT_LEADING;
    static double APP15_BUTTON_FONT_LEADING;
    static double APP16_BUTTON_FONT_LEADING;
    static double APP17_BUTTON_FONT_LEADING;
    static double APP18_BUTTON_FONT_LEADING;
    static double APP19_BUTTON_FONT_LEADING;
    static double APP20_BUTTON_FONT_LEADING;
    static double APP21_BUTTON_FONT_LEADING;
    static double APP1_BUTTON_TITLE_X_ADJUSTMENT;
    static double APP2_BUTTON_TITLE_X_ADJUSTMENT;
    static double APP3_BUTTON_TITLE_X_ADJUSTMENT;
    static double APP4_BUTTON_TITLE_X_ADJUSTMENT;
    static double APP5_BUTTON_TITLE_X_ADJUSTMENT;
    static double APP6_BUTTON_TITLE_X_ADJUSTMENT;
    static double APP7_BUTTON_TITLE_X_ADJUSTMENT;
    static double APP8_BUTTON_TITLE_X_ADJUSTMENT;
    static double APP9_BUTTON_TITLE_X_ADJUSTMENT;
    static double APP10_BUTTON_TITLE_X_ADJUSTMENT;
    static double APP11_BUTTON_TITLE_X_ADJUSTMENT;
    static double APP12_BUTTON_TITLE_X_ADJUSTMENT;
    static double APP13_BUTTON_TITLE_X_ADJUSTMENT;
    static double APP14_BUTTON_TITLE_X_ADJUSTMENT;
    static double APP15_BUTTON_TITLE_X_ADJUSTMENT;
    static double APP16_BUTTON_TITLE_X_ADJUSTMENT;
    static double APP17_BUTTON_TITLE_X_ADJUSTMENT;
    static double APP18_BUTTON_TITLE_X_ADJUSTMENT;
    static double APP19_BUTTON_TITLE_X_ADJUSTMENT;
    static double APP20_BUTTON_TITLE_X_ADJUSTMENT;
    static double APP21_BUTTON_TITLE_X_ADJUSTMENT;
    static double APP1_BUTTON_TITLE_Y_ADJUSTMENT;
    static double APP2_BUTTON_TITLE_Y_ADJUSTMENT;
    static double APP3_BUTTON_TITLE_Y_ADJUSTMENT;
    static double APP4_BUTTON_TITLE_Y_ADJUSTMENT;
    static double APP5_BUTTON_TITLE_Y_ADJUSTMENT;
    static double APP6_BUTTON_TITLE_Y_ADJUSTMENT;
    static double APP7_BUTTON_TITLE_Y_ADJUSTMENT;
    static double APP8_BUTTON_TITLE_Y_ADJUSTMENT;
    static double APP9_BUTTON_TITLE_Y_ADJUSTMENT;
    static double APP10_BUTTON_TITLE_Y_ADJUSTMENT;
    static double APP11_BUTTON_TITLE_Y_ADJUSTMENT;
    static double APP12_BUTTON_TITLE_Y_ADJUSTMENT;
    static double APP13_BUTTON_TITLE_Y_ADJUSTMENT;
    static double APP14_BUTTON_TITLE_Y_ADJUSTMENT;
    static double APP15_BUTTON_TITLE_Y_ADJUSTMENT;
    static double APP16_BUTTON_TITLE_Y_ADJUSTMENT;
    static double APP17_BUTTON_TITLE_Y_ADJUSTMENT;
    static double APP18_BUTTON_TITLE_Y_ADJUSTMENT;
    static double APP19_BUTTON_TITLE_Y_ADJUSTMENT;
    static double APP20_BUTTON_TITLE_Y_ADJUSTMENT;
    static double APP21_BUTTON_TITLE_Y_ADJUSTMENT;

    // Level-button grid: 5 columns, 3 rows.
    static double column1X;
    static double column2X;
    static double column3X;
    static double column4X;
    static double column5X;
    static double row1Y;
    static double row2Y;
    static double row3Y;

    // Debug aids: only a debugger runtime turns them on.
    static bool SHOW_DEBUG_STATS;
    static bool INCREMENT_PROGRESS_ON_RETURN_TO_MAIN;
    static bool GENERATE_RANDOM_PROGRESS;
    static bool ENABLE_SCREEN_SHOTS;
    static std::string SCREEN_SHOT_PATH;

    // Other values.
    static bool IS_IOS;
    static bool BUNDLE_MODE;
    static int NUMBER_OF_STARS_TO_UNLOCK_STAR_BUTTON;
    static bool PROMO_IMAGE_MODE;
    static std::uint32_t PROMO_IMAGE_BG_COLOR;
    static Main* mApp;
    static IAppConfig* mCurrentAppConfig;
    static platform::TextFormat mTextFormat;
    static platform::TextFormat mTextFormatRu;
    static std::string COMPRESS_METHOD;

    // Installs the task manager of the active game type; the loader fills it at start-up. Empty: the
    // topic's values are stored and nothing is installed.
    static std::function<void()> mGameManagerLoaderLoad;

    // Option model.
    static void initTaskTypesAndRanges();
    static void setRanges(bool range1, bool range2, bool range3, bool range4, bool range5, bool range6);
    static void setTaskTypes(bool type1, bool type2, bool type3, bool type4);
    static void addSimpleIntRange(const std::string& title, double fontSize, int intValue);
    static void addDecimalRange(const std::string& title, double fontSize);
    static void addSimpleTaskType(const std::string& title, double fontSize);
    static void setRangeButtonSize(double w);
    static void setTypeButtonSize(double w);

    // Topic activation: the second one stores the same values but installs no task manager.
    static void activateGameTypeBundle(int gameType, int mode, bool showMathLocalization = false,
                                       bool useDivisionMathLocalization = false,
                                       bool showDecimalLocalization = false, bool useMultiBoardInput = false);
    static void activateGameType(int gameType, int mode, bool showMathLocalization = false,
                                 bool useDivisionMathLocalization = false,
                                 bool showDecimalLocalization = false, bool useMultiBoardInput = false);

    // Game kinds.
    static void enableTrainer();
    static void enableRoveRozo();
    static void enableDezuzazShot();
    static void enableTrickShot();
    static void enableAirShot();
    static void enableMathAttack();
    static void enableDragAndDrop();

    // Edition switches.
    static void enableBundleMode();
    // An empty path selects the folder "screenshots" inside the data directory.
    static void enableScreenShots(const std::string& savePath = "");
    static void enablePromoImageMode();

    // Design setters.
    static void setBackgroundAndMainButtonColors(std::uint32_t bg, std::uint32_t button,
                                                 std::uint32_t buttonDown);
    static void setAuxiliaryButtonColor(double redMult, double greenMult, double blueMult, double redOffset,
                                        double greenOffset, double blueOffset);
    static void setAuxiliaryButtonDownColor(double redMult, double greenMult, double blueMult,
                                            double redOffset, double greenOffset, double blueOffset);
    static void enableCustomAuxiliaryButtonBorderColor(std::uint32_t newColor);
    static void enableColorTranformOfSkyBackground(double redMult, double greenMult, double blueMult,
                                                   double redOffset, double greenOffset, double blueOffset);
    static void enableColorTranformOfMainViewButtons(double redMult, double greenMult, double blueMult,
                                                     double redOffset, double greenOffset, double blueOffset);
    static void activateCustomBitmapBackground(std::shared_ptr<platform::Bitmap> bg);

    // Multi-app bundle (dormant in this edition).
    static void enableMultiAppBundle(const std::string& mainAppButtonTitle, double fontSize,
                                     double fontLeading, double titleXAdjustment,
                                     bool enableScrolling = false);
    static void enableAdditionalApp(int appNumber, const std::string& buttonTitle, double fontSize,
                                    double fontLeading, double titleXAdjustment);

    // Drawing helpers, so that every text and option button of an edition looks alike. Texts go through
    // mTextFormat, whose size (and, when drawing, colour) is set right before each use.
    static void drawTextOnSprite(platform::Sprite& sprite, const std::string& textToDraw, double x, double y,
                                 double textSize, double scaleX = 1);
    // Centres on the sprite's current size, so draw the sprite's shape first.
    static void drawCenteredTextOnSprite(platform::Sprite& sprite, const std::string& textToDraw,
                                         double textSize, double scaleX = 1);
    // Width of the text field as it would be drawn (the 2-pixel gutters included).
    static double getTextWidth(const std::string& textToDraw, double textSize);
    // Titles are written with decimal commas; with the decimal toggle offered and the dot chosen, the
    // first two commas become dots.
    static std::string processTitle(const std::string& title);

    // Option buttons of the level screen; buttonState 2 is the chosen option, anything else enabled.
    // With auto width the button's width follows its caption and is kept in RANGE_BUTTON_WIDTH or
    // TYPE_BUTTON_WIDTH.
    static std::shared_ptr<platform::Sprite> renderRangeButton(int range, int buttonState);
    static std::shared_ptr<platform::Sprite> renderTypeButton(int type, int buttonState);
    // The same without caption and auto width, at the current button size.
    static std::shared_ptr<platform::Sprite> renderDefaultRangeButton(int range, int buttonState);
    static std::shared_ptr<platform::Sprite> renderDefaultTypeButton(int type, int buttonState);

    // Paints every pixel in one colour, keeping each pixel's alpha: the image's silhouette. Changes the
    // pixel data itself, so every bitmap showing it changes too.
    static void updateColor(platform::Bitmap& image, std::uint32_t color);
    // A new sprite with new bitmaps sharing the given pixels: the top image(s) centred on the bottom one,
    // shifted by the offsets, in whole pixels.
    static std::shared_ptr<platform::Sprite>
    drawOneBitmapOverAnotherSprite(const platform::Bitmap& imageBottom, const platform::Bitmap& imageTop,
                                   double offsetX, double offsetY);
    static std::shared_ptr<platform::Sprite>
    drawTwoBitmapsOverAnotherSprite(const platform::Bitmap& imageBottom, const platform::Bitmap& imageTop1,
                                    const platform::Bitmap& imageTop2, double offsetX1, double offsetY1,
                                    double offsetX2, double offsetY2);

    // Creates the recogniser worker from the module built into the program (uncompressed with
    // COMPRESS_METHOD) and stores it in mApp->mVCWorker; the caller connects it. A failure creates no
    // worker and leaves a line on stderr.
    static void loadVC();

  private:
    static void activate(int gameType, int mode, bool showMathLocalization, bool useDivisionMathLocalization,
                         bool showDecimalLocalization, bool useMultiBoardInput);
    static void setGameKind(bool trainer, bool roveRozo, bool dezuzaz, bool trickShot, bool airShot,
                            bool mathAttack, bool dragAndDrop);
};
