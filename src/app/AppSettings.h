/*
 * Keeps the whole configuration of the running program in static members of one class, so the
 * values exist once per process and need no object. One macro list feeds two expansions: the class
 * body turns it into initialised members, and writeDefaults() uses it to put the same values back.
 * The setters then change groups of members that belong together, and other code reads the members
 * directly. The drawing helpers work in both directions: they read sizes and flags, but they also
 * write the shared text format and, with auto width on, the button width. What a drawing call
 * produces therefore depends on the setters and drawing calls before it.
 */
#pragma once

#include "platform/ColorTransform.h"
#include "platform/TextFormat.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace platform {
// A declaration is enough here because the header uses Bitmap just by reference and inside
// std::shared_ptr, which accepts an incomplete type. ColorTransform and TextFormat are different:
// std::optional and a by-value member need their full size, so their headers are included above.
// Code that looks inside a Bitmap has to include its header itself.
class Bitmap;
// Sprite appears as a reference parameter and as the target of returned shared pointers, so the
// declaration suffices. The render and compose methods hand the result to the caller as shared
// ownership, and the record has no field that keeps a finished sprite.
class Sprite;
} // namespace platform
// Held through raw pointers, in the slots mAppConfig1 to mAppConfig21 and in mCurrentAppConfig. A
// raw pointer releases nothing when it is overwritten or set back to null, so whoever creates a
// config object stays responsible for its lifetime. The slots start null, which a reader has to
// expect. mCurrentAppConfig is a separate pointer, so changing a numbered slot doesn't move it
// along.
class IAppConfig;
// mApp is a plain pointer to this type and starts null. loadVC() delivers its worker through
// mApp->mVCWorker, so mApp has to point to a living object before that call. Resetting the record
// to its defaults makes mApp null again, so it must be assigned anew afterwards.
class Main;

// Every setting of the record, once: type, name and class default. It expands into the static members
// of AppSettings below and into writeDefaults(), so a default is written in this one place.
#define APP_SETTINGS_FIELDS(X)                                                                               \
    /* Design values, read by the screens, panels, boards and games. */                                      \
    X(double, DESIGN_BG_IMAGE_WIDTH, 1880)                                                                   \
    X(double, DESIGN_BG_IMAGE_HEIGHT, 1000)                                                                  \
    X(std::uint32_t, DESIGN_ERROR_AND_WARNING_COLOR, 12857396)                                               \
    X(std::uint32_t, DESIGN_MAIN_BG_COLOR, 0xFFF8EE)                                                         \
    X(std::uint32_t, DESIGN_NOTEPAD_BG_COLOR, 0x214E34)                                                      \
    X(std::uint32_t, DESIGN_BUTTON_COLOR, 0x069BCD)                                                          \
    X(std::uint32_t, DESIGN_MULTIAPP_BUTTON_COLOR, 0x069BCD)                                                 \
    X(std::uint32_t, DESIGN_BUTTON_BORDER_COLOR, 0x069BCD)                                                   \
    X(std::uint32_t, DESIGN_BUTTON_DOWN_COLOR, 0xFF6B6B)                                                     \
    X(std::uint32_t, DESIGN_BUTTON_DOWN_BORDER_COLOR, 0xFF6B6B)                                              \
    X(std::uint32_t, DESIGN_BUTTON_TEXT_COLOR, 0xFFF8EE)                                                     \
    X(double, DESIGN_BUTTON_BORDER_THICKNESS, 4)                                                             \
    X(double, DESIGN_BUTTON_BORDER_RADIUS, 16)                                                               \
    X(bool, DESIGN_MULTIAPP_BUTTON_USE_REGULAR_BUTTON_BORDER_SETTINGS, false)                                \
    X(double, DESIGN_WINDOW_BORDER_THICKNESS, 5)                                                             \
    X(double, DESIGN_WINDOW_BORDER_RADIUS, 32)                                                               \
    X(double, DESIGN_SIDE_BORDER_THICKNESS, 2)                                                               \
    X(std::uint32_t, DESIGN_SIDE_BUTTON_BORDER, 0)                                                           \
    X(std::uint32_t, DESIGN_SIDE_BUTTON_ACTIVE_BORDER, 0)                                                    \
    X(std::uint32_t, DESIGN_AUXILIARY_BUTTON_COLOR, 0xFFFFFF)                                                \
    X(std::uint32_t, DESIGN_AUXILIARY_BUTTON_TEXT_COLOR, 0x939393)                                           \
    X(std::uint32_t, DESIGN_AUXILIARY_BUTTON_DOWN_COLOR, 0xDCFFB9)                                           \
    X(bool, DESIGN_AUXILIARY_BUTTON_ENABLE_CUSTOM_BORDER_COLOR, false)                                       \
    X(std::uint32_t, DESIGN_AUXILIARY_BUTTON_CUSTOM_BORDER_COLOR, 0x069BCD)                                  \
    X(double, DESIGN_SLING_RADIUS_THICKNESS, 1)                                                              \
    X(std::uint32_t, DESIGN_SLING_RADIUS_COLOR, 0x007799)                                                    \
    X(std::uint32_t, DESIGN_PROMO_IMAGE_BG_COLOR, 0xFFA200)                                                  \
    X(std::uint32_t, DESIGN_NEW_SLING_COLOR, 0x069BCD)                                                       \
    X(double, DESIGN_RAM_BORDER_THICKNESS, 2)                                                                \
    X(std::uint32_t, DESIGN_RAM_PAINT_COLOR, 0x205568)                                                       \
    X(bool, DESIGN_INFO_VIEW_USE_BUTTON_BORDER, false)                                                       \
    X(double, DESIGN_INFO_VIEW_BORDER_THICKNESS, 8)                                                          \
    X(bool, DESIGN_USE_CUTOM_BITMAP_BACKGROUND, false)                                                       \
    X(std::shared_ptr<platform::Bitmap>, DESIGN_CUSTOM_BITMAP_BACKGROUND, nullptr)                           \
    X(bool, DESIGN_REVERT_BACK_BUTTON_COLORS_IN_NOTEPAD, false)                                              \
    X(bool, DESIGN_ENABLE_COLOR_TRANSFORM_OF_MAIN_VIEW_BUTTONS, false)                                       \
    X(std::optional<platform::ColorTransform>, DEISGN_MAIN_VIEW_COLOR_TRANSFORM, std::nullopt)               \
    X(bool, DESIGN_ENABLE_MAIN_VIEW_BUTTONS_BG, false)                                                       \
    X(std::uint32_t, DESIGN_ENABLE_MAIN_VIEW_BUTTONS_BG_COLOR, 0xFFFFFF)                                     \
    X(bool, DESIGN_ENABLE_COLOR_TRANSFORM_OF_SKY_BG, false)                                                  \
    X(std::optional<platform::ColorTransform>, DEISGN_SKY_BG_COLOR_TRANSFORM, std::nullopt)                  \
    X(std::uint32_t, DESIGN_SPLIT_BUTTON_COLOR, 0x069BCD)                                                    \
    X(std::uint32_t, DESIGN_SPLIT_BUTTON_BORDER_COLOR, 0x069BCD)                                             \
    /* Current selection, set per topic. */                                                                  \
    X(int, ACTIVE_GAME_TYPE, 1)                                                                              \
    X(int, GAME_MODE, 0)                                                                                     \
    X(bool, USE_MULTI_BOARD_INPUT, false)                                                                    \
    X(bool, SHOW_MATH_LOCALIZATION_ON_INFO_VIEW, false)                                                      \
    X(bool, SHOW_DIVISION_MATH_LOCALIZATION, false)                                                          \
    X(bool, SHOW_DECIMAL_LOCALIZATION_ON_INFO_VIEW, false)                                                   \
    X(double, REDUCED_RENDERING_SCALE, 1.0)                                                                  \
    X(int, GAME_STORAGE_SUFFIX, 0)                                                                           \
    /* Game kinds: the enable operations leave exactly one of the seven kind flags set. */                   \
    X(bool, USE_MATH_TRAINER, false)                                                                         \
    X(bool, USE_ROVE_ROZO, true)                                                                             \
    X(bool, USE_MATH_DEZUZAZ, false)                                                                         \
    X(bool, USE_MATH_TRICK_SHOT, false)                                                                      \
    X(bool, USE_MATH_AIR_SHOT, false)                                                                        \
    X(bool, USE_MATH_ATTACK, false)                                                                          \
    X(bool, USE_DRAG_N_DROP, false)                                                                          \
    X(bool, USE_GLOBAL_BACKGROUND, true)                                                                     \
    X(bool, ENABLE_DRAG_N_DROP_MODE, false)                                                                  \
    X(bool, WITH_SELECTION_BUTTON_FOR_TRAINER, true)                                                         \
    X(bool, WITH_SELECTION_BUTTON_FOR_ROVE_ROZO, true)                                                       \
    X(bool, WITH_SELECTION_BUTTON_FOR_DEZUZAZ, true)                                                         \
    X(bool, WITH_SELECTION_BUTTON_FOR_TRICK_SHOT, true)                                                      \
    X(bool, WITH_SELECTION_BUTTON_FOR_AIR_SHOT, true)                                                        \
    X(bool, WITH_SELECTION_BUTTON_FOR_MATH_ATTACK, true)                                                     \
    X(bool, WITH_SELECTION_BUTTON_FOR_DRAG_N_DROP, false)                                                    \
    X(bool, FORCE_ROVE_ROZO_GAME_ONLY, false)                                                                \
    X(bool, FORCE_DEZUZAZ_MATH_GAME_ONLY, false)                                                             \
    X(bool, FORCE_MATH_TRICK_SHOT_GAME_ONLY, false)                                                          \
    /* Option model: ranges and task types offered by the level screen, numbered from 1. */                  \
    X(int, NUMBER_OF_RANGES, 6)                                                                              \
    X(bool, USE_RANGE_1, true)                                                                               \
    X(bool, USE_RANGE_2, true)                                                                               \
    X(bool, USE_RANGE_3, true)                                                                               \
    X(bool, USE_RANGE_4, true)                                                                               \
    X(bool, USE_RANGE_5, true)                                                                               \
    X(bool, USE_RANGE_6, true)                                                                               \
    X(double, RANGE_BUTTON_X_GAP, 30)                                                                        \
    X(double, RANGE_BUTTON_WIDTH, 180)                                                                       \
    X(double, RANGE_BUTTON_HEIGHT, 80)                                                                       \
    X(double, RANGE_BUTTON_LEFT_RIGHT_PADDING, 20)                                                           \
    X(bool, RANGE_BUTTON_AUTO_WIDTH, false)                                                                  \
    X(bool, RENDER_SIMPLE_RANGES, false)                                                                     \
    X(std::string, RANGE_1_TITLE, "")                                                                        \
    X(std::string, RANGE_2_TITLE, "")                                                                        \
    X(std::string, RANGE_3_TITLE, "")                                                                        \
    X(std::string, RANGE_4_TITLE, "")                                                                        \
    X(std::string, RANGE_5_TITLE, "")                                                                        \
    X(std::string, RANGE_6_TITLE, "")                                                                        \
    X(double, RANGE_1_FONT_SIZE, std::numeric_limits<double>::quiet_NaN())                                   \
    X(double, RANGE_2_FONT_SIZE, std::numeric_limits<double>::quiet_NaN())                                   \
    X(double, RANGE_3_FONT_SIZE, std::numeric_limits<double>::quiet_NaN())                                   \
    X(double, RANGE_4_FONT_SIZE, std::numeric_limits<double>::quiet_NaN())                                   \
    X(double, RANGE_5_FONT_SIZE, std::numeric_limits<double>::quiet_NaN())                                   \
    X(double, RANGE_6_FONT_SIZE, std::numeric_limits<double>::quiet_NaN())                                   \
    X(int, RANGE_1_INT_VALUE, 0)                                                                             \
    X(int, RANGE_2_INT_VALUE, 0)                                                                             \
    X(int, RANGE_3_INT_VALUE, 0)                                                                             \
    X(int, RANGE_4_INT_VALUE, 0)                                                                             \
    X(int, RANGE_5_INT_VALUE, 0)                                                                             \
    X(int, RANGE_6_INT_VALUE, 0)                                                                             \
    X(bool, HIDE_TASK_RANGE_BUTTONS, false)                                                                  \
    X(int, NUMBER_OF_TASK_TYPES, 4)                                                                          \
    X(bool, USE_TASK_TYPE_1, true)                                                                           \
    X(bool, USE_TASK_TYPE_2, true)                                                                           \
    X(bool, USE_TASK_TYPE_3, true)                                                                           \
    X(bool, USE_TASK_TYPE_4, true)                                                                           \
    X(double, TYPE_BUTTON_X_GAP, 30)                                                                         \
    X(double, TYPE_BUTTON_WIDTH, 180)                                                                        \
    X(double, TYPE_BUTTON_HEIGHT, 80)                                                                        \
    X(double, TYPE_BUTTON_LEFT_RIGHT_PADDING, 20)                                                            \
    X(bool, TYPE_BUTTON_AUTO_WIDTH, true)                                                                    \
    X(bool, RENDER_SIMPLE_TYPES, false)                                                                      \
    X(std::string, TYPE_1_TITLE, "")                                                                         \
    X(std::string, TYPE_2_TITLE, "")                                                                         \
    X(std::string, TYPE_3_TITLE, "")                                                                         \
    X(std::string, TYPE_4_TITLE, "")                                                                         \
    X(double, TYPE_1_FONT_SIZE, std::numeric_limits<double>::quiet_NaN())                                    \
    X(double, TYPE_2_FONT_SIZE, std::numeric_limits<double>::quiet_NaN())                                    \
    X(double, TYPE_3_FONT_SIZE, std::numeric_limits<double>::quiet_NaN())                                    \
    X(double, TYPE_4_FONT_SIZE, std::numeric_limits<double>::quiet_NaN())                                    \
    X(bool, HIDE_TASK_TYPE_BUTTONS, false)                                                                   \
    /* Languages of texts and of the spoken sounds. */                                                       \
    X(bool, ENABLE_GERMAN_TRANSLATION, true)                                                                 \
    X(bool, ENABLE_RUSSIAN_TRANSLATION, false)                                                               \
    X(bool, FORCE_GERMAN_TRANSLATION, false)                                                                 \
    X(bool, FORCE_RUSSIAN_TRANSLATION, false)                                                                \
    X(int, ENGLISH_LANGUAGE, 1)                                                                              \
    X(int, GERMAN_LANGUAGE, 2)                                                                               \
    X(int, NO_LANGUAGE, 3)                                                                                   \
    X(int, DRAG_N_DROP_LANGUAGE, 1)                                                                          \
    /* Storage and the multi-app bundle (off in this edition). */                                            \
    X(std::string, SHARED_OBJECT_NAME, "appData")                                                            \
    X(std::string, UNIQUE_SHARED_OBJECT_SUFFIX, "")                                                          \
    X(bool, MULTI_APP_BUNDLE, false)                                                                         \
    X(bool, ENABLE_MULTI_APP_BUNDLE_SCROLLING, false)                                                        \
    X(int, MULTI_APP_CURRENT_APP, 1)                                                                         \
    X(double, MULTI_APP_BUTTON_WIDTH, 200)                                                                   \
    X(double, MULTI_APP_BUTTON_HEIGHT, 140)                                                                  \
    X(double, MULTI_APP_BUTTON_RADIUS, 200)                                                                  \
    X(double, MULTI_APP_BUTTON_MARGIN, -2)                                                                   \
    X(double, MULTI_APP_BUTTON_TITLE_VERTICAL_OFFSET, 0)                                                     \
    X(double, MULTI_APP_BUTTON_CONTAINER_PADDING_FROM_THE_SIDE, 0)                                           \
    X(int, MULTI_APP_BUTTON_POSITION, 1)                                                                     \
    X(int, MULTI_APP_BUTTON_SHAPE, 1)                                                                        \
    X(bool, MULTI_APP_BUTTON_ROUNDED_CORNERS, false)                                                         \
    X(double, MULTI_APP_BUTTON_CORNER_RADIUS, 10)                                                            \
    /* Per app of the bundle, apps 1 to 21; app 1 is always present. */                                      \
    X(IAppConfig*, mAppConfig1, nullptr)                                                                     \
    X(IAppConfig*, mAppConfig2, nullptr)                                                                     \
    X(IAppConfig*, mAppConfig3, nullptr)                                                                     \
    X(IAppConfig*, mAppConfig4, nullptr)                                                                     \
    X(IAppConfig*, mAppConfig5, nullptr)                                                                     \
    X(IAppConfig*, mAppConfig6, nullptr)                                                                     \
    X(IAppConfig*, mAppConfig7, nullptr)                                                                     \
    X(IAppConfig*, mAppConfig8, nullptr)                                                                     \
    X(IAppConfig*, mAppConfig9, nullptr)                                                                     \
    X(IAppConfig*, mAppConfig10, nullptr)                                                                    \
    X(IAppConfig*, mAppConfig11, nullptr)                                                                    \
    X(IAppConfig*, mAppConfig12, nullptr)                                                                    \
    X(IAppConfig*, mAppConfig13, nullptr)                                                                    \
    X(IAppConfig*, mAppConfig14, nullptr)                                                                    \
    X(IAppConfig*, mAppConfig15, nullptr)                                                                    \
    X(IAppConfig*, mAppConfig16, nullptr)                                                                    \
    X(IAppConfig*, mAppConfig17, nullptr)                                                                    \
    X(IAppConfig*, mAppConfig18, nullptr)                                                                    \
    X(IAppConfig*, mAppConfig19, nullptr)                                                                    \
    X(IAppConfig*, mAppConfig20, nullptr)                                                                    \
    X(IAppConfig*, mAppConfig21, nullptr)                                                                    \
    X(std::string, CONFIG1_SHARED_OBJECT_NAME, "appData")                                                    \
    X(std::string, CONFIG2_SHARED_OBJECT_NAME, "appData2")                                                   \
    X(std::string, CONFIG3_SHARED_OBJECT_NAME, "appData3")                                                   \
    X(std::string, CONFIG4_SHARED_OBJECT_NAME, "appData4")                                                   \
    X(std::string, CONFIG5_SHARED_OBJECT_NAME, "appData5")                                                   \
    X(std::string, CONFIG6_SHARED_OBJECT_NAME, "appData6")                                                   \
    X(std::string, CONFIG7_SHARED_OBJECT_NAME, "appData7")                                                   \
    X(std::string, CONFIG8_SHARED_OBJECT_NAME, "appData8")                                                   \
    X(std::string, CONFIG9_SHARED_OBJECT_NAME, "appData9")                                                   \
    X(std::string, CONFIG10_SHARED_OBJECT_NAME, "appData10")                                                 \
    X(std::string, CONFIG11_SHARED_OBJECT_NAME, "appData11")                                                 \
    X(std::string, CONFIG12_SHARED_OBJECT_NAME, "appData12")                                                 \
    X(std::string, CONFIG13_SHARED_OBJECT_NAME, "appData13")                                                 \
    X(std::string, CONFIG14_SHARED_OBJECT_NAME, "appData14")                                                 \
    X(std::string, CONFIG15_SHARED_OBJECT_NAME, "appData15")                                                 \
    X(std::string, CONFIG16_SHARED_OBJECT_NAME, "appData16")                                                 \
    X(std::string, CONFIG17_SHARED_OBJECT_NAME, "appData17")                                                 \
    X(std::string, CONFIG18_SHARED_OBJECT_NAME, "appData18")                                                 \
    X(std::string, CONFIG19_SHARED_OBJECT_NAME, "appData19")                                                 \
    X(std::string, CONFIG20_SHARED_OBJECT_NAME, "appData20")                                                 \
    X(std::string, CONFIG21_SHARED_OBJECT_NAME, "appData21")                                                 \
    X(std::string, APP1_BUTTON_TITLE, "")                                                                    \
    X(std::string, APP2_BUTTON_TITLE, "")                                                                    \
    X(std::string, APP3_BUTTON_TITLE, "")                                                                    \
    X(std::string, APP4_BUTTON_TITLE, "")                                                                    \
    X(std::string, APP5_BUTTON_TITLE, "")                                                                    \
    X(std::string, APP6_BUTTON_TITLE, "")                                                                    \
    X(std::string, APP7_BUTTON_TITLE, "")                                                                    \
    X(std::string, APP8_BUTTON_TITLE, "")                                                                    \
    X(std::string, APP9_BUTTON_TITLE, "")                                                                    \
    X(std::string, APP10_BUTTON_TITLE, "")                                                                   \
    X(std::string, APP11_BUTTON_TITLE, "")                                                                   \
    X(std::string, APP12_BUTTON_TITLE, "")                                                                   \
    X(std::string, APP13_BUTTON_TITLE, "")                                                                   \
    X(std::string, APP14_BUTTON_TITLE, "")                                                                   \
    X(std::string, APP15_BUTTON_TITLE, "")                                                                   \
    X(std::string, APP16_BUTTON_TITLE, "")                                                                   \
    X(std::string, APP17_BUTTON_TITLE, "")                                                                   \
    X(std::string, APP18_BUTTON_TITLE, "")                                                                   \
    X(std::string, APP19_BUTTON_TITLE, "")                                                                   \
    X(std::string, APP20_BUTTON_TITLE, "")                                                                   \
    X(std::string, APP21_BUTTON_TITLE, "")                                                                   \
    X(bool, APP2_ENABLED, false)                                                                             \
    X(bool, APP3_ENABLED, false)                                                                             \
    X(bool, APP4_ENABLED, false)                                                                             \
    X(bool, APP5_ENABLED, false)                                                                             \
    X(bool, APP6_ENABLED, false)                                                                             \
    X(bool, APP7_ENABLED, false)                                                                             \
    X(bool, APP8_ENABLED, false)                                                                             \
    X(bool, APP9_ENABLED, false)                                                                             \
    X(bool, APP10_ENABLED, false)                                                                            \
    X(bool, APP11_ENABLED, false)                                                                            \
    X(bool, APP12_ENABLED, false)                                                                            \
    X(bool, APP13_ENABLED, false)                                                                            \
    X(bool, APP14_ENABLED, false)                                                                            \
    X(bool, APP15_ENABLED, false)                                                                            \
    X(bool, APP16_ENABLED, false)                                                                            \
    X(bool, APP17_ENABLED, false)                                                                            \
    X(bool, APP18_ENABLED, false)                                                                            \
    X(bool, APP19_ENABLED, false)                                                                            \
    X(bool, APP20_ENABLED, false)                                                                            \
    X(bool, APP21_ENABLED, false)                                                                            \
    X(double, APP1_BUTTON_FONT_SIZE, 35)                                                                     \
    X(double, APP2_BUTTON_FONT_SIZE, 35)                                                                     \
    X(double, APP3_BUTTON_FONT_SIZE, 35)                                                                     \
    X(double, APP4_BUTTON_FONT_SIZE, 35)                                                                     \
    X(double, APP5_BUTTON_FONT_SIZE, 35)                                                                     \
    X(double, APP6_BUTTON_FONT_SIZE, 35)                                                                     \
    X(double, APP7_BUTTON_FONT_SIZE, 35)                                                                     \
    X(double, APP8_BUTTON_FONT_SIZE, 35)                                                                     \
    X(double, APP9_BUTTON_FONT_SIZE, 35)                                                                     \
    X(double, APP10_BUTTON_FONT_SIZE, 35)                                                                    \
    X(double, APP11_BUTTON_FONT_SIZE, 35)                                                                    \
    X(double, APP12_BUTTON_FONT_SIZE, 35)                                                                    \
    X(double, APP13_BUTTON_FONT_SIZE, 35)                                                                    \
    X(double, APP14_BUTTON_FONT_SIZE, 35)                                                                    \
    X(double, APP15_BUTTON_FONT_SIZE, 35)                                                                    \
    X(double, APP16_BUTTON_FONT_SIZE, 35)                                                                    \
    X(double, APP17_BUTTON_FONT_SIZE, 35)                                                                    \
    X(double, APP18_BUTTON_FONT_SIZE, 35)                                                                    \
    X(double, APP19_BUTTON_FONT_SIZE, 35)                                                                    \
    X(double, APP20_BUTTON_FONT_SIZE, 35)                                                                    \
    X(double, APP21_BUTTON_FONT_SIZE, 35)                                                                    \
    X(double, APP1_BUTTON_FONT_LEADING, -20)                                                                 \
    X(double, APP2_BUTTON_FONT_LEADING, -20)                                                                 \
    X(double, APP3_BUTTON_FONT_LEADING, -20)                                                                 \
    X(double, APP4_BUTTON_FONT_LEADING, -20)                                                                 \
    X(double, APP5_BUTTON_FONT_LEADING, -20)                                                                 \
    X(double, APP6_BUTTON_FONT_LEADING, -20)                                                                 \
    X(double, APP7_BUTTON_FONT_LEADING, -20)                                                                 \
    X(double, APP8_BUTTON_FONT_LEADING, -20)                                                                 \
    X(double, APP9_BUTTON_FONT_LEADING, -20)                                                                 \
    X(double, APP10_BUTTON_FONT_LEADING, -20)                                                                \
    X(double, APP11_BUTTON_FONT_LEADING, -20)                                                                \
    X(double, APP12_BUTTON_FONT_LEADING, -20)                                                                \
    X(double, APP13_BUTTON_FONT_LEADING, -20)                                                                \
    X(double, APP14_BUTTON_FONT_LEADING, -20)                                                                \
    X(double, APP15_BUTTON_FONT_LEADING, -20)                                                                \
    X(double, APP16_BUTTON_FONT_LEADING, -20)                                                                \
    X(double, APP17_BUTTON_FONT_LEADING, -20)                                                                \
    X(double, APP18_BUTTON_FONT_LEADING, -20)                                                                \
    X(double, APP19_BUTTON_FONT_LEADING, -20)                                                                \
    X(double, APP20_BUTTON_FONT_LEADING, -20)                                                                \
    X(double, APP21_BUTTON_FONT_LEADING, -20)                                                                \
    X(double, APP1_BUTTON_TITLE_X_ADJUSTMENT, 0)                                                             \
    X(double, APP2_BUTTON_TITLE_X_ADJUSTMENT, 0)                                                             \
    X(double, APP3_BUTTON_TITLE_X_ADJUSTMENT, 0)                                                             \
    X(double, APP4_BUTTON_TITLE_X_ADJUSTMENT, 0)                                                             \
    X(double, APP5_BUTTON_TITLE_X_ADJUSTMENT, 0)                                                             \
    X(double, APP6_BUTTON_TITLE_X_ADJUSTMENT, 0)                                                             \
    X(double, APP7_BUTTON_TITLE_X_ADJUSTMENT, 0)                                                             \
    X(double, APP8_BUTTON_TITLE_X_ADJUSTMENT, 0)                                                             \
    X(double, APP9_BUTTON_TITLE_X_ADJUSTMENT, 0)                                                             \
    X(double, APP10_BUTTON_TITLE_X_ADJUSTMENT, 0)                                                            \
    X(double, APP11_BUTTON_TITLE_X_ADJUSTMENT, 0)                                                            \
    X(double, APP12_BUTTON_TITLE_X_ADJUSTMENT, 0)                                                            \
    X(double, APP13_BUTTON_TITLE_X_ADJUSTMENT, 0)                                                            \
    X(double, APP14_BUTTON_TITLE_X_ADJUSTMENT, 0)                                                            \
    X(double, APP15_BUTTON_TITLE_X_ADJUSTMENT, 0)                                                            \
    X(double, APP16_BUTTON_TITLE_X_ADJUSTMENT, 0)                                                            \
    X(double, APP17_BUTTON_TITLE_X_ADJUSTMENT, 0)                                                            \
    X(double, APP18_BUTTON_TITLE_X_ADJUSTMENT, 0)                                                            \
    X(double, APP19_BUTTON_TITLE_X_ADJUSTMENT, 0)                                                            \
    X(double, APP20_BUTTON_TITLE_X_ADJUSTMENT, 0)                                                            \
    X(double, APP21_BUTTON_TITLE_X_ADJUSTMENT, 0)                                                            \
    X(double, APP1_BUTTON_TITLE_Y_ADJUSTMENT, 0)                                                             \
    X(double, APP2_BUTTON_TITLE_Y_ADJUSTMENT, 0)                                                             \
    X(double, APP3_BUTTON_TITLE_Y_ADJUSTMENT, 0)                                                             \
    X(double, APP4_BUTTON_TITLE_Y_ADJUSTMENT, 0)                                                             \
    X(double, APP5_BUTTON_TITLE_Y_ADJUSTMENT, 0)                                                             \
    X(double, APP6_BUTTON_TITLE_Y_ADJUSTMENT, 0)                                                             \
    X(double, APP7_BUTTON_TITLE_Y_ADJUSTMENT, 0)                                                             \
    X(double, APP8_BUTTON_TITLE_Y_ADJUSTMENT, 0)                                                             \
    X(double, APP9_BUTTON_TITLE_Y_ADJUSTMENT, 0)                                                             \
    X(double, APP10_BUTTON_TITLE_Y_ADJUSTMENT, 0)                                                            \
    X(double, APP11_BUTTON_TITLE_Y_ADJUSTMENT, 0)                                                            \
    X(double, APP12_BUTTON_TITLE_Y_ADJUSTMENT, 0)                                                            \
    X(double, APP13_BUTTON_TITLE_Y_ADJUSTMENT, 0)                                                            \
    X(double, APP14_BUTTON_TITLE_Y_ADJUSTMENT, 0)                                                            \
    X(double, APP15_BUTTON_TITLE_Y_ADJUSTMENT, 0)                                                            \
    X(double, APP16_BUTTON_TITLE_Y_ADJUSTMENT, 0)                                                            \
    X(double, APP17_BUTTON_TITLE_Y_ADJUSTMENT, 0)                                                            \
    X(double, APP18_BUTTON_TITLE_Y_ADJUSTMENT, 0)                                                            \
    X(double, APP19_BUTTON_TITLE_Y_ADJUSTMENT, 0)                                                            \
    X(double, APP20_BUTTON_TITLE_Y_ADJUSTMENT, 0)                                                            \
    X(double, APP21_BUTTON_TITLE_Y_ADJUSTMENT, 0)                                                            \
    /* Level-button grid: 5 columns, 3 rows. */                                                              \
    X(double, column1X, 140)                                                                                 \
    X(double, column2X, 356)                                                                                 \
    X(double, column3X, 572)                                                                                 \
    X(double, column4X, 788)                                                                                 \
    X(double, column5X, 1004)                                                                                \
    X(double, row1Y, 20)                                                                                     \
    X(double, row2Y, 212)                                                                                    \
    X(double, row3Y, 404)                                                                                    \
    /* Debug aids: only a debugger runtime turns them on. */                                                 \
    X(bool, SHOW_DEBUG_STATS, false)                                                                         \
    X(bool, INCREMENT_PROGRESS_ON_RETURN_TO_MAIN, false)                                                     \
    X(bool, GENERATE_RANDOM_PROGRESS, false)                                                                 \
    X(bool, ENABLE_SCREEN_SHOTS, false)                                                                      \
    X(std::string, SCREEN_SHOT_PATH, "")                                                                     \
    /* Other values. */                                                                                      \
    X(bool, IS_IOS, false)                                                                                   \
    X(bool, BUNDLE_MODE, false)                                                                              \
    X(int, NUMBER_OF_STARS_TO_UNLOCK_STAR_BUTTON, 35)                                                        \
    X(bool, PROMO_IMAGE_MODE, false)                                                                         \
    X(std::uint32_t, PROMO_IMAGE_BG_COLOR, 0)                                                                \
    X(Main*, mApp, nullptr)                                                                                  \
    X(IAppConfig*, mCurrentAppConfig, nullptr)                                                               \
    X(platform::TextFormat, mTextFormat, AppSettings::textFormatWithFont("MainAppFont"))                     \
    X(platform::TextFormat, mTextFormatRu, AppSettings::textFormatWithFont("MainAppFontRu"))                 \
    X(std::string, COMPRESS_METHOD, "zlib")                                                                  \
    /* Installs the task manager of the active game type; the loader fills it at start-up. Empty: the        \
       topic's values are stored and nothing is installed. */                                                \
    X(std::function<void()>, mGameManagerLoaderLoad, nullptr)

// The edition's configuration record: which edition runs, how it looks, which game kind, mode, task
// types and ranges are current, where progress goes and which debug aids are on. Process-wide and
// read directly by every part of the game; nothing in it is saved.
class AppSettings {
  public:
    // An object of this class carries no values, since the data members are static: two instances
    // see the same settings, and copying one saves no snapshot. To restore an earlier state, code
    // must copy the individual members it changes. The members are ordinary variables without a
    // lock or atomics, so writing one while another thread reads it is a data race; changes from
    // several threads need coordination by the callers.
    AppSettings() = default;

    // Writes every class default again. Runs once before first use; test fixtures call it to start
    // from a clean record.
    static void writeDefaults();
    // A text format that sets only the font: the record's two text formats start as these.
    static platform::TextFormat textFormatWithFont(const char* font);

    // Game types: each catalogue game type is its three-digit number.
    static constexpr int GAME_TYPE_SIMPLE_MATH = 1;
    // Together with 1 above, 3 is an exception to the three-digit pattern, so a check such as "at
    // least 100" would leave out both. The value 2 has no name here. ACTIVE_GAME_TYPE starts as 1,
    // the value of GAME_TYPE_SIMPLE_MATH, so a record on which no topic has been activated still
    // names a game type.
    static constexpr int GAME_TYPE_NEGATIVE_COMMA_TEST = 3;
    // From here on the number inside the name repeats the value, 604 in this case, and the two
    // must be changed together. The values have gaps, the next one being 611, so a loop that
    // counts upward would pass through numbers that name no game type. As constexpr members they
    // can be used as case labels.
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
    // The constants are sorted by number, and the number doesn't tell the grade. This one and 738
    // have no grade in their names, yet they lie between 719 and 741, which both say grade 4. A
    // test for grade 4 written as "719 to 763" would also catch 725 and 738, so code that needs
    // the grade has to list the game types one by one.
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
    // The highest of the game type values, and like the two drill sets it has no grade in its
    // name. A further game type needs a number not yet used: the activation methods take a plain
    // int, so two constants with the same value could not be told apart, and a switch naming both
    // would not compile.
    static constexpr int GAME_TYPE_835_GENERIC_REMAKE = 835;

    // Sides and shapes of the app list.
    static constexpr int MULTI_APP_BUTTON_POSITION_RIGHT = 1;
    // The position is stored as a plain int in MULTI_APP_BUTTON_POSITION, so the compiler accepts
    // numbers outside 1 to 4. That field starts as 1, the right side. Zero is not a position, so
    // it can't be used to mean "use the default".
    static constexpr int MULTI_APP_BUTTON_POSITION_LEFT = 2;
    static constexpr int MULTI_APP_BUTTON_POSITION_TOP = 3;
    static constexpr int MULTI_APP_BUTTON_POSITION_BOTTOM = 4;
    // Shapes have their own numbering, which overlaps with the positions: 1 means square in
    // MULTI_APP_BUTTON_SHAPE but right in MULTI_APP_BUTTON_POSITION. Both fields are ints, so a
    // constant from the wrong group compiles without complaint and picks a valid but different
    // meaning. Compare each field with the constants of its own group.
    static constexpr int MULTI_APP_BUTTON_SHAPE_SQUARE = 1;
    // The shape is independent of the corner settings, which have entries of their own:
    // MULTI_APP_BUTTON_ROUNDED_CORNERS starts false and MULTI_APP_BUTTON_CORNER_RADIUS starts at
    // 10, while MULTI_APP_BUTTON_RADIUS starts at 200. The two radius fields are easy to mistake
    // for each other, and storing one leaves the other as it was.
    static constexpr int MULTI_APP_BUTTON_SHAPE_CIRCLE = 2;

    // Notation values of Main's math and decimal sign choices.
    static constexpr int LOCALIZATION_US = 1;
    // The chosen notation itself is not an entry of the settings list. The record holds just the
    // flags that say whether a choice is offered, such as SHOW_MATH_LOCALIZATION_ON_INFO_VIEW, so
    // switching a flag off doesn't by itself change which notation was chosen.
    static constexpr int LOCALIZATION_EU = 2;
    // The decimal sign is a second choice beside the notation above, with an overlapping
    // numbering: 1 is the US notation there and the dot here. The two can differ, for example EU
    // notation with a decimal dot is 2 and 1, so neither value may be derived from the other.
    static constexpr int DECIMAL_LOCALIZATION_DOT = 1;
    // Titles are written for this choice, so their commas can stand as they are; the replacement
    // in processTitle() belongs to the dot. There "0,1 - 0,5" becomes "0.1 - 0.5". Because the
    // rule counts commas and not numbers, a comma used as punctuation counts too: "0,1, 0,2" would
    // turn into "0.1. 0,2". Keep titles to two commas, both of them decimal signs.
    static constexpr int DECIMAL_LOCALIZATION_COMMA = 2;

    // The game screen uses the value itself; kept so the number has a name.
    static constexpr int INITIAL_CORRECT_ANSWERS_TO_UNLOCK_TIME_WARP = 3;

// Turns an entry such as X(int, GAME_MODE, 0) into "static inline int GAME_MODE = 0;", one shared
// variable without a definition in a source file. The expansion must stay below
// textFormatWithFont(): the initialisers of mTextFormat and mTextFormatRu call it, and static
// initialisers see just the members declared before them. An entry has exactly three arguments, so
// a type with a bare comma, such as a map of two types, needs an alias first. Notes inside the
// list must be block comments, because a line comment would swallow the continued lines after it.
#define APP_SETTINGS_DECLARE(type, name, value) static inline type name = value;
    APP_SETTINGS_FIELDS(APP_SETTINGS_DECLARE)
#undef APP_SETTINGS_DECLARE

    // Option model.
    static void initTaskTypesAndRanges();
    // The six flags stand for ranges 1 to 6 in order, matching USE_RANGE_1 to USE_RANGE_6, which
    // start as true. There are no default arguments, so a caller that wants to change one range
    // must state the other five as well. To offer just the first two, for example, the arguments
    // are true, true, false, false, false, false. Six bools in a row give the compiler no way to
    // notice a swapped pair.
    static void setRanges(bool range1, bool range2, bool range3, bool range4, bool range5, bool range6);
    // The counterpart for task types, with four flags for USE_TASK_TYPE_1 to USE_TASK_TYPE_4. The
    // options are separate named fields and not an array, so a fifth type needs its own
    // USE_TASK_TYPE_, TYPE_ title and TYPE_ font size entries, another parameter here and changes
    // wherever the types are told apart by number.
    static void setTaskTypes(bool type1, bool type2, bool type3, bool type4);
    // The three arguments match the three fields a range has: RANGE_n_TITLE, RANGE_n_FONT_SIZE and
    // RANGE_n_INT_VALUE. The caller passes no range number and so can't choose the slot, and the
    // record has six of them. The font size fields start as NaN, which marks a size nobody has
    // set, where 0 would look like a real number. NaN compares unequal even to itself, so test
    // such a field with std::isnan and not with ==.
    static void addSimpleIntRange(const std::string& title, double fontSize, int intValue);
    // Unlike addSimpleIntRange(), it takes no whole number, so the caller supplies nothing for the
    // range's RANGE_n_INT_VALUE. That field starts as 0, and 0 is also a value an int range could
    // carry. Code that has to tell the two sorts of range apart therefore can't rely on a test for
    // zero.
    static void addDecimalRange(const std::string& title, double fontSize);
    // Task types have a title and a font size but no number: the settings list has no int value
    // among the TYPE_ entries, so a type is known by its position, 1 to 4. As with the ranges, the
    // caller can't name the slot. The TYPE_n_FONT_SIZE fields also start as NaN and need the same
    // std::isnan test.
    static void addSimpleTaskType(const std::string& title, double fontSize);
    // Takes a single number, while the range button has separate fields for width and height,
    // which start at 180 and 80. RANGE_BUTTON_AUTO_WIDTH starts false, so rendering a range button
    // leaves the stored width alone until an edition turns that flag on. The size is read when a
    // button is rendered, so set it beforehand; sprites already returned are not drawn again.
    static void setRangeButtonSize(double w);
    // The type buttons start with TYPE_BUTTON_AUTO_WIDTH true, the opposite of the range buttons.
    // While that flag is on, renderTypeButton() replaces TYPE_BUTTON_WIDTH with a width taken from
    // the caption, so a width stored before doesn't last past the next rendered type button. For a
    // fixed width the flag has to be false as well.
    static void setTypeButtonSize(double w);

    // Topic activation: the second one stores the same values but installs no task manager.
    static void activateGameTypeBundle(int gameType, int mode, bool showMathLocalization = false,
                                       bool useDivisionMathLocalization = false,
                                       bool showDecimalLocalization = false, bool useMultiBoardInput = false);
    // The four flags default to false, and a left-out flag is passed as false; it doesn't mean
    // "keep the current value". Activating a topic with two arguments thus asks for all four
    // options to be off, even if the topic before had them on. To set just the last one, the three
    // before it must be written out: activateGameType(653, 1, false, false, false, true). The
    // defaults are repeated in both public declarations and should stay equal, or the same short
    // call would mean different things.
    static void activateGameType(int gameType, int mode, bool showMathLocalization = false,
                                 bool useDivisionMathLocalization = false,
                                 bool showDecimalLocalization = false, bool useMultiBoardInput = false);

    // Game kinds.
    static void enableTrainer();
    // The kind a fresh record already has: USE_ROVE_ROZO is the one kind flag that starts true.
    // The call matters after another kind has been enabled. Since the enable operations leave a
    // single kind set, they don't add up; of several calls the last one decides.
    static void enableRoveRozo();
    // Belongs to the flag USE_MATH_DEZUZAZ. Despite the similar ending of its name it is a kind of
    // its own beside the trick shot and the air shot, with its own argument in setGameKind(). The
    // matching FORCE_DEZUZAZ_MATH_GAME_ONLY is a separate field and not one of the seven kind
    // flags.
    static void enableDezuzazShot();
    // The last of the three kinds that have a FORCE_ field, here FORCE_MATH_TRICK_SHOT_GAME_ONLY;
    // Rove Rozo and Dezuzaz have the others. The three FORCE_ fields start false and are
    // independent bools, so unlike the kind flags nothing in their form keeps two of them from
    // being true together.
    static void enableTrickShot();
    // Air shot has a kind flag and a selection button flag but no FORCE_ field. The selection
    // flag, WITH_SELECTION_BUTTON_FOR_AIR_SHOT, starts true although the kind itself starts off:
    // whether a kind is current and whether its button is wanted are stored separately.
    static void enableAirShot();
    // The flag behind this kind is USE_MATH_ATTACK, while its selection button flag is
    // WITH_SELECTION_BUTTON_FOR_MATH_ATTACK. When a kind is added or removed, the two groups have
    // to be kept in step by hand, because no code in the settings list ties one to the other.
    static void enableMathAttack();
    // Drag and drop is the one kind whose selection button flag starts false; the other six start
    // true. It also has more fields than its kind flag USE_DRAG_N_DROP: ENABLE_DRAG_N_DROP_MODE is
    // a separate switch, and DRAG_N_DROP_LANGUAGE starts as 1, the value of ENGLISH_LANGUAGE. Keep
    // the two similar switches apart when reading or changing them.
    static void enableDragAndDrop();

    // Edition switches.
    static void enableBundleMode();
    // An empty path selects the folder "screenshots" inside the data directory.
    static void enableScreenShots(const std::string& savePath = "");
    // There is no method to leave the mode again; writing the defaults sets PROMO_IMAGE_MODE back
    // to false, together with the rest of the record. The list has two background colours with
    // similar names, DESIGN_PROMO_IMAGE_BG_COLOR starting at 0xFFA200 and PROMO_IMAGE_BG_COLOR
    // starting at 0. They are independent fields, so a change to one doesn't reach the other.
    static void enablePromoImageMode();

    // Design setters.
    static void setBackgroundAndMainButtonColors(std::uint32_t bg, std::uint32_t button,
                                                 std::uint32_t buttonDown);
    // Takes a multiplier and an offset per colour channel, where
    // setBackgroundAndMainButtonColors() takes finished colour numbers. The order is the three
    // multipliers for red, green and blue and then the three offsets, not channel by channel. All
    // six are doubles, so a mixed-up order compiles and just gives another colour. The list entry
    // for this colour, DESIGN_AUXILIARY_BUTTON_COLOR, is a single unsigned number and has no place
    // for the six parts.
    static void setAuxiliaryButtonColor(double redMult, double greenMult, double blueMult, double redOffset,
                                        double greenOffset, double blueOffset);
    // The pressed look is set apart from the normal one, so an edition that recolours the
    // auxiliary buttons usually needs both calls. The list entry is
    // DESIGN_AUXILIARY_BUTTON_DOWN_COLOR, starting at 0xDCFFB9; the main buttons have their own
    // DESIGN_BUTTON_DOWN_COLOR. The argument order is the same as in setAuxiliaryButtonColor().
    static void setAuxiliaryButtonDownColor(double redMult, double greenMult, double blueMult,
                                            double redOffset, double greenOffset, double blueOffset);
    // The record keeps a flag and a colour for this border. The colour field has a value even
    // while the flag is false, 0x069BCD at the start, and 0 is a valid colour number, so the flag
    // alone tells whether a custom border is wanted. Here the colour is one finished number, not
    // multipliers and offsets.
    static void enableCustomAuxiliaryButtonBorderColor(std::uint32_t newColor);
    // The record keeps the sky background's transform as an optional beside a flag,
    // DESIGN_ENABLE_COLOR_TRANSFORM_OF_SKY_BG. At the start the flag is false and the optional is
    // empty. Reading an empty optional with * is undefined behaviour, so the two must be set
    // together, and code that sets the flag directly has to store a transform as well.
    static void enableColorTranformOfSkyBackground(double redMult, double greenMult, double blueMult,
                                                   double redOffset, double greenOffset, double blueOffset);
    // The main view buttons have a flag and an optional transform of their own, so the sky
    // background can be recoloured without them and the other way round. Don't confuse the flag
    // with DESIGN_ENABLE_MAIN_VIEW_BUTTONS_BG: that one goes with a plain colour number,
    // DESIGN_ENABLE_MAIN_VIEW_BUTTONS_BG_COLOR, and takes no transform.
    static void enableColorTranformOfMainViewButtons(double redMult, double greenMult, double blueMult,
                                                     double redOffset, double greenOffset, double blueOffset);
    // The pointer is passed by value, so the caller can keep its own reference or move it in. A
    // bitmap stored in the static field stays alive until the field is overwritten or the
    // program's static objects are destroyed, which is after main() has returned. Whether a custom
    // background is used is a separate flag, so code that reads the field must still expect null,
    // its starting value.
    static void activateCustomBitmapBackground(std::shared_ptr<platform::Bitmap> bg);

    // Multi-app bundle (dormant in this edition).
    static void enableMultiAppBundle(const std::string& mainAppButtonTitle, double fontSize,
                                     double fontLeading, double titleXAdjustment,
                                     bool enableScrolling = false);
    // The app numbers that can be switched on are 2 to 21, the ones with an APPn_ENABLED field;
    // app 1 has none and gets its caption from enableMultiAppBundle(). App 7, for example, owns
    // APP7_ENABLED, APP7_BUTTON_TITLE and CONFIG7_SHARED_OBJECT_NAME, which starts as "appData7",
    // while app 1 uses "appData" without a number. Font size and leading have no default
    // arguments, so the usual 35 and -20 must be passed. The vertical title adjustment is not a
    // parameter; APP7_BUTTON_TITLE_Y_ADJUSTMENT would have to be set directly.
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
    // Task types count from 1 to 4. Rendering is not a pure read: with auto width on, as it is at
    // the start, the caption's width stays behind in TYPE_BUTTON_WIDTH. If one caption leads to
    // 240 and the next to 150, the field holds 150 after the second call. Code that places buttons
    // side by side must therefore read the width after rendering each button and before rendering
    // the next.
    static std::shared_ptr<platform::Sprite> renderTypeButton(int type, int buttonState);
    // The same without caption and auto width, at the current button size.
    static std::shared_ptr<platform::Sprite> renderDefaultRangeButton(int range, int buttonState);
    // Uses whatever size the fields hold at the moment, so its result depends on what was rendered
    // before. On a fresh record it draws at 180 by 80; after renderTypeButton() has stored a
    // caption width of, say, 240, the same call gives a button 240 wide. For a plain button that
    // matches a captioned one, call it directly after that one.
    static std::shared_ptr<platform::Sprite> renderDefaultTypeButton(int type, int buttonState);

    // Paints every pixel in one colour, keeping each pixel's alpha: the image's silhouette. Changes the
    // pixel data itself, so every bitmap showing it changes too. The painting waits for the pixels'
    // first use, so it is for images not drawn yet.
    static void updateColor(platform::Bitmap& image, std::uint32_t color);
    // A new sprite with new bitmaps sharing the given pixels: the top image(s) centred on the bottom one,
    // shifted by the offsets, in whole pixels.
    static std::shared_ptr<platform::Sprite>
    drawOneBitmapOverAnotherSprite(const platform::Bitmap& imageBottom, const platform::Bitmap& imageTop,
                                   double offsetX, double offsetY);
    // The first offset pair belongs to imageTop1 and the second to imageTop2, and both are
    // measured from the centred position on the bottom image, not from its corner. On a bottom
    // image 100 wide, a top image 40 wide starts at (100 - 40) / 2 = 30, and an offset of 5 moves
    // it to 35. Since pixels are shared and not copied, a later updateColor() on an input also
    // affects the composed sprite, and two top images sharing pixels can't have different colours.
    static std::shared_ptr<platform::Sprite>
    drawTwoBitmapsOverAnotherSprite(const platform::Bitmap& imageBottom, const platform::Bitmap& imageTop1,
                                    const platform::Bitmap& imageTop2, double offsetX1, double offsetY1,
                                    double offsetX2, double offsetY2);

    // Creates the recogniser worker from the module built into the program (uncompressed with
    // COMPRESS_METHOD) and stores it in mApp->mVCWorker; the caller connects it. A failure creates no
    // worker and leaves a line on stderr.
    static void loadVC();

  private:
    // Shared by the two public activation methods and declared without default arguments, so a
    // call inside the class must decide all six values. The values have to be in the record before
    // mGameManagerLoaderLoad runs: that function takes no arguments, so it can learn the game type
    // just from ACTIVE_GAME_TYPE. It also starts empty, and calling an empty std::function throws
    // std::bad_function_call, so it has to be tested before the call.
    static void activate(int gameType, int mode, bool showMathLocalization, bool useDivisionMathLocalization,
                         bool showDecimalLocalization, bool useMultiBoardInput);
    // Takes the state of all seven kinds at once, so a switch of kind leaves no flag from the
    // previous one behind. The parameters follow the order of the flags in the settings list; the
    // air shot is the fifth, which makes its call false, false, false, false, true, false, false.
    // Exactly one argument should be true, a rule the signature can't enforce. An eighth kind
    // would need a parameter here, and without a default argument the compiler then reports each
    // call not yet adapted.
    static void setGameKind(bool trainer, bool roveRozo, bool dezuzaz, bool trickShot, bool airShot,
                            bool mathAttack, bool dragAndDrop);
};
