/*
 * Fills the global AppSettings with one edition's colours and switches, then offers eight topics
 * on the selection screen and passes on the chosen one. The constructor writes the look, config()
 * the run-time switches. The selection screen and the click handlers meet in kTopics: a row's
 * position decides the button's place and, through applyTopic(), the game type and mode handed to
 * onButtonClick(). The settings are statics, so whatever writes them last wins.
 */
#include "app/AppConfig.h"
#include "platform/Trace.h"

#include "app/AppSettings.h"
#include "app/ISelectionView.h"
#include "platform/Bitmap.h"
#include "platform/Capabilities.h"
#include "utils/AssetFactory.h"
#include "utils/GameEngine.h"

#include <array>
#include <iostream>

const AssetClass* const AppConfig::CustomBackground = AssetFactory::outsideRegistry("custom_bg_png");

namespace {

// A row's index plus one is its topic number, from which the storage suffixes and the click
// handlers work. Moving a row therefore gives its topic another one's suffixes.
struct Topic {
    const char* title;
    double titleFontSize;
    int gameType;
    int mode;
};

// In button order. Topics 3 and 4 borrow two modes of the grade-2 subtraction game type.
constexpr std::array<Topic, 8> kTopics{{
    {"Subtraction facts - numbers up to 10", 40, AppSettings::GAME_TYPE_627_GRADE_1_SUBTRACTION,
     GameEngine::MODE_627_SUBTRACT_UP_TO_10},
    {"Subtraction facts - numbers up to 18", 40, AppSettings::GAME_TYPE_627_GRADE_1_SUBTRACTION,
     GameEngine::MODE_627_SUBTRACT_UP_TO_18},
    {"Subtraction facts - numbers up to 20", 40, AppSettings::GAME_TYPE_645_GRADE_2_SUBTRACTION,
     GameEngine::MODE_645_SUBTRACTION_UP_TO_20},
    {"Subtract multiples of 10", 40, AppSettings::GAME_TYPE_645_GRADE_2_SUBTRACTION,
     GameEngine::MODE_645_SUBTRACT_MULTIPLES_OF_10},
    {"Subtract a multiple of ten", 40, AppSettings::GAME_TYPE_627_GRADE_1_SUBTRACTION,
     GameEngine::MODE_627_SUBTRACT_A_MULTIPLE_OF_10},
    {"Relate addition and subtraction", 40, AppSettings::GAME_TYPE_627_GRADE_1_SUBTRACTION,
     GameEngine::MODE_627_RELATE_ADDITION_AND_SUBTRACTION},
    {"Subtract a one-digit number from a two-digit number", 38,
     AppSettings::GAME_TYPE_627_GRADE_1_SUBTRACTION, GameEngine::MODE_627_SUBTRACT_1DIGIT_FROM_2DIGIT},
    {"Subtract two two-digit numbers", 40, AppSettings::GAME_TYPE_627_GRADE_1_SUBTRACTION,
     GameEngine::MODE_627_SUBTRACT_2_2DIGIT_NUMBERS},
}};

} // namespace

AppConfig::AppConfig() {
    // The order matters: several steps copy one static into another.
    AppSettings::IS_IOS = true;
    // Without the picture the custom background flag stays as it was, and the constructor carries
    // on with the colours.
    if (CustomBackground) {
        AppSettings::activateCustomBitmapBackground(CustomBackground->newBitmap());
    } else {
        platform::warn() << "edition background custom_bg_png is not packaged; using the plain background\n";
    }
    AppSettings::UNIQUE_SHARED_OBJECT_SUFFIX = "_627";
    // Has to come before the copies below: it sets the button colour to 0xB83B5E, the pressed
    // colour to 0xF08A5D and the background to 0xFAE3D9, which later lines read back.
    AppSettings::setBackgroundAndMainButtonColors(0xFAE3D9, 0xB83B5E, 0xF08A5D);
    AppSettings::enableColorTranformOfMainViewButtons(1.1, 1.2, 1.2, 121, -113, -135);
    AppSettings::enableColorTranformOfSkyBackground(1.02, 1, 1.1, 70, 20, -40);
    AppSettings::DESIGN_AUXILIARY_BUTTON_TEXT_COLOR = 0x939393;
    AppSettings::DESIGN_AUXILIARY_BUTTON_COLOR = 0xFFFFFF;
    // Passed by value: the auxiliary border gets the 0xB83B5E set above and does not follow later
    // changes of DESIGN_BUTTON_BORDER_COLOR.
    AppSettings::enableCustomAuxiliaryButtonBorderColor(AppSettings::DESIGN_BUTTON_BORDER_COLOR);
    AppSettings::DESIGN_MULTIAPP_BUTTON_USE_REGULAR_BUTTON_BORDER_SETTINGS = false;
    AppSettings::DESIGN_AUXILIARY_BUTTON_DOWN_COLOR = 0xFFC7C7;
    AppSettings::DESIGN_REVERT_BACK_BUTTON_COLORS_IN_NOTEPAD = false;
    AppSettings::DESIGN_BUTTON_BORDER_COLOR = AppSettings::DESIGN_BUTTON_COLOR;
    AppSettings::DESIGN_BUTTON_DOWN_BORDER_COLOR = AppSettings::DESIGN_BUTTON_DOWN_COLOR;
    AppSettings::DESIGN_SPLIT_BUTTON_COLOR = AppSettings::DESIGN_BUTTON_COLOR;
    AppSettings::DESIGN_SPLIT_BUTTON_BORDER_COLOR = AppSettings::DESIGN_BUTTON_BORDER_COLOR;
    AppSettings::DESIGN_INFO_VIEW_USE_BUTTON_BORDER = false;
    AppSettings::DESIGN_INFO_VIEW_BORDER_THICKNESS = 8;
    AppSettings::DESIGN_RAM_PAINT_COLOR = 0xB83B5E;
    AppSettings::DESIGN_BUTTON_TEXT_COLOR = AppSettings::DESIGN_MAIN_BG_COLOR;
    AppSettings::DESIGN_MULTIAPP_BUTTON_COLOR = AppSettings::DESIGN_BUTTON_COLOR;
    AppSettings::DESIGN_NEW_SLING_COLOR = AppSettings::DESIGN_BUTTON_COLOR;
    AppSettings::DESIGN_ENABLE_MAIN_VIEW_BUTTONS_BG = true;
    AppSettings::DESIGN_ENABLE_MAIN_VIEW_BUTTONS_BG_COLOR = 0xFFAAA6;
    // Packs red 196, green 48 and blue 52 into 0xC43034.
    AppSettings::DESIGN_ERROR_AND_WARNING_COLOR = 196u << 16 | 48u << 8 | 52u;
}

// The qualified name selects the inherited renderer; an unqualified call would come back to this
// override and recurse without end. AppSettings gets here through the IAppConfig interface when
// the captions are not stored ones.
void AppConfig::renderRangeButtonText(platform::Sprite& sprite, int range) {
    RangeAndTypeButtonRenderer::renderRangeButtonText(sprite, range);
}

void AppConfig::renderTypeButtonText(platform::Sprite& sprite, int type) {
    RangeAndTypeButtonRenderer::renderTypeButtonText(sprite, type);
}

void AppConfig::config() {
    // Only on an explicit request: the debug aids overwrite real progress with random stars.
    if (platform::Capabilities::isDebugger()) {
        AppSettings::INCREMENT_PROGRESS_ON_RETURN_TO_MAIN = true;
        AppSettings::enableScreenShots("");
        AppSettings::GENERATE_RANDOM_PROGRESS = true;
    }
    // Outside the debugger check, so bundle mode and its threshold of 32 stars apply to players
    // too.
    AppSettings::enableBundleMode();
}

void AppConfig::addBundleButtons(ISelectionView& view) {
    view.setButtonVSpace(10);
    view.setButtonHeight(80);
    view.setMainButtonWidth(1000);
    view.setSideButtonWidth(200);
    view.setTitleFontSize(40);
    view.setStarCountFontSize(35);
    double fontSize = 40;
    for (std::size_t i = 0; i < kTopics.size(); ++i) {
        const Topic& t = kTopics[i];
        // The size is sent again when it changes: topic 7 sets 38 and topic 8 goes back to 40.
        // fontSize must start equal to the 40 given to the view above.
        if (t.titleFontSize != fontSize) {
            fontSize = t.titleFontSize;
            view.setTitleFontSize(fontSize);
        }
        // Every topic and game kind gets a storage suffix of its own.
        const int n = static_cast<int>(i) + 1;
        // Topic 1 gets 1, 2, 21 and 22; topic 8 gets 15, 16, 35 and 36. The two ranges stay apart
        // up to topic 10; topic 11 would take 21 and 22, which belong to topic 1.
        view.addDialogButtonNextLine(t.title, 2 * n - 1, 2 * n, 2 * n + 19, 2 * n + 20, 0);
    }
}

void AppConfig::applyTopic(int n) {
    // Topic numbers start at 1 and the array at 0, so topic 8 reads row 7. The index has no bounds
    // check, so n must stay within 1 to 8.
    const Topic& t = kTopics[static_cast<std::size_t>(n - 1)];
    onButtonClick(t.gameType, t.mode, false, false, false, false);
}

void AppConfig::onBundleBtn1Click() {
    applyTopic(1);
}
void AppConfig::onBundleBtn2Click() {
    applyTopic(2);
}
void AppConfig::onBundleBtn3Click() {
    applyTopic(3);
}
void AppConfig::onBundleBtn4Click() {
    applyTopic(4);
}
void AppConfig::onBundleBtn5Click() {
    applyTopic(5);
}
void AppConfig::onBundleBtn6Click() {
    applyTopic(6);
}
void AppConfig::onBundleBtn7Click() {
    applyTopic(7);
}
void AppConfig::onBundleBtn8Click() {
    applyTopic(8);
}

// The selection screen has room for twenty topics; this edition has eight.
void AppConfig::onBundleBtn9Click() {}
void AppConfig::onBundleBtn10Click() {}
void AppConfig::onBundleBtn11Click() {}
void AppConfig::onBundleBtn12Click() {}
void AppConfig::onBundleBtn13Click() {}
void AppConfig::onBundleBtn14Click() {}
void AppConfig::onBundleBtn15Click() {}
void AppConfig::onBundleBtn16Click() {}
void AppConfig::onBundleBtn17Click() {}
void AppConfig::onBundleBtn18Click() {}
void AppConfig::onBundleBtn19Click() {}
void AppConfig::onBundleBtn20Click() {}
