/*
 * Clicks entries of a mode catalogue and checks the option model, the switches and the single
 * activation each click leaves behind, then draws button captions and reads them back as text. The
 * first fixture replaces the loader callback with a spy that copies AppSettings at the moment of
 * activation, so a test can compare what the game would start with against what stands there after
 * the click. The model lives in static settings and a click adds to it, so it has to be reset
 * before an entry's own result can be read. The second fixture works through AppSettings too: a
 * caption depends on GAME_MODE and on the notation of the running application, so both must be set
 * before drawing.
 */
#include "games/RangeAndTypeButtonRenderer.h"

#include "app/AppSettings.h"
#include "app/Main.h"
#include "headless/HeadlessRuntime.h"
#include "platform/Assets.h"
#include "platform/Graphics.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "support/OptionModel.h"
#include "support/SettingsGuard.h"
#include "utils/AssetFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testsupport::kResetOptionModel;
using testsupport::optionModel;

// What the loader hook saw when the activation ran.
struct Activation {
    // Text form of the option model taken inside the hook, so it can differ from a later
    // optionModel() call if something changes the model after activation.
    std::string model;
    int gameType, mode;
    // Kept in the order of the four bool arguments of onButtonClick: math, division, decimal,
    // multi-board input.
    std::vector<bool> switches;
};

class ModeCatalogue : public testing::Test {
  protected:
    void SetUp() override { fresh(); }

    // Class defaults, the spy in the loader hook, and the reset model.
    void fresh() {
        AppSettings::writeDefaults();
        // The lambda holds a pointer to this fixture, so it must not be called once the test
        // object is gone. It appends rather than overwrites, which lets the tests notice a second
        // activation.
        AppSettings::mGameManagerLoaderLoad = [this] {
            activations.push_back(
                {optionModel(),
                 AppSettings::ACTIVE_GAME_TYPE,
                 AppSettings::GAME_MODE,
                 {AppSettings::SHOW_MATH_LOCALIZATION_ON_INFO_VIEW,
                  AppSettings::SHOW_DIVISION_MATH_LOCALIZATION,
                  AppSettings::SHOW_DECIMAL_LOCALIZATION_ON_INFO_VIEW, AppSettings::USE_MULTI_BOARD_INPUT}});
        };
        resetModel();
    }

    // What the selection screen does before every topic.
    static void resetModel() {
        AppSettings::initTaskTypesAndRanges();
        // The scale is put back by hand along with the lists, because entries set it as well:
        // after mode 134 it would otherwise stay at 0.6 for an entry that expects 1.
        AppSettings::REDUCED_RENDERING_SCALE = 1;
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    testsupport::SettingsGuard settings;
    RangeAndTypeButtonRenderer catalogue;
    std::vector<Activation> activations;
};

// Each row is clicked on a completely fresh state, so its expected text shows what that one entry
// contributes and nothing from the row before.
TEST_F(ModeCatalogue, EntriesDefineTheOptionModelOfTheirMode) {
    struct Case {
        int gameType, mode;
        const char* model;
    };
    // In the model text, n is the number of entries listed and each entry starts with its index,
    // so "n5 ... 2 3 4 5 6" is a list of five that begins at 2. An entry with a whole upper bound
    // ends in that number, as '10 ... 20' ends in =20; the decimal and signed spans have no such
    // part. Rows expecting kResetOptionModel are modes that leave the reset model as it was, 999
    // among them.
    const Case cases[]{
        {1, 0, "ranges n6 w138 1 2 3 4 5 6 | types n4 w172 1 2 3 4 | scale 1"},
        {1, 1, "ranges n6 w138 1 2 3 4 5 6 | types n4 w172 1 2 3 4 | scale 1"},
        {1, 2, "ranges n5 w138 2 3 4 5 6 | types n4 w172 1 2 3 4 | scale 1"},
        {611, 13, kResetOptionModel},
        {632, 31, "ranges hidden n0 w138 | types hidden n0 w172 | scale 0.8"},
        {671, 58,
         "ranges n4 w180 1:'5000'@40=5000 2:'9999'@40=9999 3:'50000'@40=50000 4:'99999'@40=99999"
         " | types hidden n0 w172 | scale 0.7"},
        {645, 120,
         "ranges n5 w160 1:'10'@40=10 2:'20'@40=20 3:'30'@40=30 4:'50'@40=50 5:'99'@40=99"
         " | types hidden n0 w172 | scale 0.8"},
        {763, 145,
         "ranges n2 w260 1:'0,01 ... 9,99'@40 2:'0,001 ... 99,999'@40 | types hidden n0 w172 | scale 0.7"},
        {835, 263, kResetOptionModel},
        {835, 999, kResetOptionModel},
        // The game type never selects the entry.
        {611, 25, "ranges n3 w180 1:'30'@40=30 2:'50'@40=50 3:'99'@40=99 | types hidden n0 w172 | scale 1"},
        // Templates, decimal titles of signed ranges, captions without a width of their own.
        {725, 106, "ranges n2 w180 1:'10 ... 20'@40=20 2:'10 ... 30'@40=30 | types hidden n0 w172 | scale 1"},
        {829, 199,
         "ranges n3 w240 1:'-20 ... 20'@40 2:'-100 ... 100'@40 3:'-1000 ... 1000'@40"
         " | types n4 w172 1 2 3 4 | scale 0.7"},
        {611, 11,
         "ranges hidden n0 w138 | types n4 w172 1:'1+2=?'@45 2:'1+?=3'@45 3:'?+1=3'@45 4:'?+?=?'@45 | scale "
         "1"},
        {759, 134, "ranges n2 w220 1 2 | types hidden n0 w172 | scale 0.6"},
        {702, 86,
         "ranges n3 w240 1:'0,1 ... 9,9'@40 2:'0,01 ... 9,99'@40 3:'0,001 ... 9,999'@40 | types n4 w172"
         " 1:'1,1+2,2=?'@42 2:'1,1+?=3,3'@42 3:'?+2,2=3,3'@42 4:'?+?=?'@42 | scale 0.65"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gameType << "/" << c.mode);
        fresh();
        // Drops the record of the previous row, so that the size check below counts this click
        // alone.
        activations.clear();
        catalogue.onButtonClick(c.gameType, c.mode, false, false, false, false);
        EXPECT_EQ(optionModel(), c.model);
        // Has to be fatal, because the next lines index element 0 and an empty vector would make
        // that undefined.
        ASSERT_EQ(activations.size(), 1u);
        EXPECT_EQ(activations[0].gameType, c.gameType);
        EXPECT_EQ(activations[0].mode, c.mode);
    }
}

// Runs through every number from 0 to 300, including ones such as 263 that add nothing to the
// model, since those must start the game too. Comparing the hook's snapshot with the model after
// the click proves the order: an entry that added a range after activating would give two
// different texts.
TEST_F(ModeCatalogue, EveryModeActivatesOnceAndLast) {
    for (int mode = 0; mode <= 300; ++mode) {
        // Only the option model and scale are reset here; the defaults and the spy installed by
        // SetUp stay in place for the whole loop.
        resetModel();
        activations.clear();
        catalogue.onButtonClick(627, mode, false, false, false, false);
        ASSERT_EQ(activations.size(), 1u) << mode;
        // Nothing changes the model after the task manager was installed for it.
        EXPECT_EQ(activations[0].model, optionModel()) << mode;
    }
}

TEST_F(ModeCatalogue, SwitchesPassThroughWhateverTheMode) {
    // There is no model reset between these modes, so their entries may pile up; that does not
    // matter here because only the switches are compared.
    for (int mode : {18, 35, 199}) {
        activations.clear();
        catalogue.onButtonClick(627, mode, true, false, true, true);
        ASSERT_EQ(activations.size(), 1u);
        // The parentheses around the vector are needed: the preprocessor would otherwise split the
        // macro arguments at the commas inside the braces.
        EXPECT_EQ(activations[0].switches, (std::vector<bool>{true, false, true, true})) << mode;
        // The snapshot shows that the switches were set before activation, these four checks that
        // they still hold after the click returned.
        EXPECT_TRUE(AppSettings::SHOW_MATH_LOCALIZATION_ON_INFO_VIEW);
        EXPECT_FALSE(AppSettings::SHOW_DIVISION_MATH_LOCALIZATION);
        EXPECT_TRUE(AppSettings::SHOW_DECIMAL_LOCALIZATION_ON_INFO_VIEW);
        EXPECT_TRUE(AppSettings::USE_MULTI_BOARD_INPUT);
    }
}

// Shows why a reset has to come before each topic. Mode 25 on a reset model numbers its captions
// 30, 50 and 99 as 1 to 3; here mode 22 has already put 10 and 20 at 1 and 2, so the same three
// become 3 to 5 and the count rises to 5.
TEST_F(ModeCatalogue, WithoutAResetAnEntryNumbersOnFromTheCurrentModel) {
    catalogue.onButtonClick(627, 22, false, false, false, false);
    catalogue.onButtonClick(627, 25, false, false, false, false);
    EXPECT_EQ(optionModel(), "ranges n5 w180 1:'10'@40=10 2:'20'@40=20 3:'30'@40=30 4:'50'@40=50 5:'99'@40=99"
                             " | types hidden n0 w172 | scale 1");
}

// The captions an entry leaves to the edition class, read back from the text fields drawn on a button.
class ButtonCaptions : public testing::Test {
  protected:
    // The size of the drawn box, used again in pieces() to decide whether a text is centred, so
    // both uses must stay in step.
    static constexpr double kWidth = 180, kHeight = 80;

    // Runs once before the first caption test. The expected positions depend on measured text, so
    // the fonts have to be registered before anything is drawn.
    static void SetUpTestSuite() {
        platform::Assets::setDirectory(GAME_ASSET_DIR);
        ASSERT_TRUE(AssetFactory::registerFonts());
    }
    // A fresh button box, as the option button renderer draws it before the caption.
    static std::shared_ptr<platform::Sprite> box() {
        // The background is painted on the sprite's own graphics and adds no child, so all
        // children found later come from the caption.
        auto sprite = std::make_shared<platform::Sprite>();
        sprite->graphics().beginFill(0x808080);
        sprite->graphics().drawRect(0, 0, kWidth, kHeight);
        sprite->graphics().endFill();
        return sprite;
    }

    // One line per text piece: 'text' centred size, or 'text' (x, y) size xStretch.
    static std::vector<std::string> pieces(const platform::Sprite& sprite) {
        std::vector<std::string> out;
        for (int i = 0; i < sprite.numChildren(); ++i) {
            // A child of another kind gets a line of its own instead of being skipped, so an
            // unexpected shape on the button makes the comparison fail.
            auto field = std::dynamic_pointer_cast<platform::TextField>(sprite.getChildAt(i));
            if (!field) {
                out.push_back("not a text field");
                continue;
            }
            std::ostringstream s;
            s << "'" << field->text() << "' ";
            // The comparison is exact, with no tolerance: a field 100 wide must stand at x = (180
            // - 100) * 0.5 = 40. A changed formula in the renderer that rounds differently would
            // turn "centred" into printed coordinates.
            const bool centred = field->x() == (kWidth - field->width()) * 0.5 &&
                                 field->y() == (kHeight - field->height()) * 0.5;
            if (centred)
                s << "centred " << field->getTextFormat().size.value_or(-1);
            else
                s << "(" << field->x() << ", " << field->y() << ") "
                  << field->getTextFormat().size.value_or(-1);
            // Printed only when it differs from 1, so plain text has no suffix. Vertical scale is
            // not reported.
            if (field->scaleX() != 1)
                s << " x" << field->scaleX();
            out.push_back(s.str());
        }
        return out;
    }

    std::vector<std::string> typeCaption(int mode, int type) {
        // The renderer receives only the type index; it takes the mode from this static, which
        // therefore has to be set before the call.
        AppSettings::GAME_MODE = mode;
        auto sprite = box();
        renderer.renderTypeButtonText(*sprite, type);
        return pieces(*sprite);
    }
    // Same path as typeCaption, but for the range captions. Each call gets a new box because
    // drawing appends to what is already there.
    std::vector<std::string> rangeCaption(int mode, int range) {
        AppSettings::GAME_MODE = mode;
        auto sprite = box();
        renderer.renderRangeButtonText(*sprite, range);
        return pieces(*sprite);
    }

    RangeAndTypeButtonRenderer renderer;
};

using Pieces = std::vector<std::string>;

TEST_F(ButtonCaptions, TaskTypesFollowTheModeAndTheNotation) {
    // No document object: the US signs.
    ASSERT_EQ(AppSettings::mApp, nullptr);
    EXPECT_EQ(typeCaption(2, 1), Pieces{"'2\u00D73=?' centred 60"});
    EXPECT_EQ(typeCaption(125, 2), Pieces{"'6\u00F7?=2' centred 45"});
    // Indexes outside 1 to 4 are treated differently by mode: 0 in mode 90 and 5 in mode 91 both
    // give the task with three unknowns, while 5 in mode 176 and 0 in mode 199 draw nothing at
    // all.
    EXPECT_EQ(typeCaption(90, 0), Pieces{"'?\u00D7?=?' centred 45"});
    EXPECT_EQ(typeCaption(91, 5), Pieces{"'?\u00D7?=?' centred 45"});
    EXPECT_EQ(typeCaption(176, 5), Pieces{});
    EXPECT_EQ(typeCaption(199, 0), Pieces{});
    EXPECT_EQ(typeCaption(1, 4), Pieces{"'?-?=?' centred 60"});
    EXPECT_EQ(typeCaption(0, 5), Pieces{});
    // Mode 18 has no task caption of its own and falls back to the word "Type" with the index.
    EXPECT_EQ(typeCaption(18, 3), Pieces{"'Type 3' centred 50"});
}

TEST_F(ButtonCaptions, EuropeanMultiplicationGetsARaisedDot) {
    testsupport::HeadlessRuntime rt;
    auto app = std::make_shared<Main>();
    // The notation is read from the running application, so one has to exist before the European
    // signs can be chosen.
    rt.stage().addChild(app);

    app->mMathLocalization = AppSettings::LOCALIZATION_EU;
    // The dot is a second text field: a minus sign squeezed to 0.31 of its width and laid over the
    // gap left in the task text. Its x follows the text, 58 for "2 3=?" but 50 for "? 3=6".
    EXPECT_EQ(typeCaption(2, 1), (Pieces{"'2 3=?' centred 60", "'-' (58, -18) 74 x0.31"}));
    EXPECT_EQ(typeCaption(2, 3), (Pieces{"'? 3=6' centred 60", "'-' (50, -18) 74 x0.31"}));
    // The smaller 45 captions use a different dot: size 45, squeezed to 0.42, at y 6.
    EXPECT_EQ(typeCaption(90, 0), (Pieces{"'? ?=?' centred 45", "'-' (65, 6) 45 x0.42"}));
    EXPECT_EQ(typeCaption(170, 2), (Pieces{"'a ?=c' centred 45", "'-' (71, 6) 45 x0.42"}));
    EXPECT_EQ(typeCaption(198, 3), (Pieces{"'? b=c' centred 45", "'-' (67, 6) 45 x0.42"}));
    // Division has no dot: its European sign is a colon.
    EXPECT_EQ(typeCaption(3, 1), Pieces{"'6:3=?' centred 45"});
    EXPECT_EQ(typeCaption(176, 1), Pieces{"'a:b=?' centred 45"});

    // Switching the same application back brings the cross again in a single field, so the
    // notation is looked up on each draw and not remembered.
    app->mMathLocalization = AppSettings::LOCALIZATION_US;
    EXPECT_EQ(typeCaption(2, 1), Pieces{"'2\u00D73=?' centred 60"});

    // Takes the application off the stage and then drops the local pointer, while the runtime is
    // still alive.
    rt.stage().removeChildren();
    app.reset();
}

// The renderer appends to the sprite and does not clear it, so a caller that redraws a button has
// to start from an empty one.
TEST_F(ButtonCaptions, CallingTwiceDrawsTwice) {
    AppSettings::GAME_MODE = 1;
    auto sprite = box();
    renderer.renderTypeButtonText(*sprite, 1);
    renderer.renderTypeButtonText(*sprite, 1);
    ASSERT_EQ(sprite->numChildren(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(sprite->getChildAt(i))->text(), "3-2=?");
}

// The index selects the bound, so 4 gives 100 and 6 gives 1000. Index 7 draws nothing in mode 0,
// while mode 18 falls back to "Range" with the index.
TEST_F(ButtonCaptions, RangesOfTheFourOperationsAndTheFallBack) {
    EXPECT_EQ(rangeCaption(2, 4), Pieces{"'100' centred 60"});
    EXPECT_EQ(rangeCaption(3, 6), Pieces{"'1000' centred 60"});
    EXPECT_EQ(rangeCaption(0, 7), Pieces{});
    EXPECT_EQ(rangeCaption(18, 5), Pieces{"'Range 5' centred 40"});
}

// A fraction is drawn as numerator, bar and denominator, the bar being a minus sign stretched
// sideways. Two plain fractions and the dots between them make seven pieces; a whole part such as
// the 99 adds an eighth.
TEST_F(ButtonCaptions, FractionRangesAreDrawnFromPieces) {
    // 1/6 ... 5/6
    EXPECT_EQ(rangeCaption(169, 1),
              (Pieces{"'1' (41, -16) 44", "'-' (19, 1) 44 x3.5", "'6' (37, 22) 44", "'...' (73, -9) 44",
                      "'5' (117, -16) 44", "'-' (98, 1) 44 x3.5", "'6' (114, 22) 44"}));
    // 1/100 ... 99 99/100: the whole part comes before the upper numerator.
    EXPECT_EQ(rangeCaption(134, 2),
              (Pieces{"'1' (24, -16) 44", "'-' (-13, 1) 44 x6", "'100' (11, 22) 44", "'...' (73, -9) 44",
                      "'99' (106, 4) 44", "'99' (158, -16) 44", "'-' (127, 1) 44 x6", "'100' (151, 22) 44"}));
    // Ranges without a row, in a plain and in a mixed group.
    EXPECT_EQ(rangeCaption(83, 5), Pieces{});
    EXPECT_EQ(rangeCaption(192, 6), Pieces{});

    // The bar widens with the denominator.
    struct Bar {
        int mode, range;
        const char* lowerBar;
    };
    // Stretch and position are set separately: modes 132 and 193 share the 3.5 bar, but it starts
    // at 19 in one and at 28 in the other.
    for (const Bar& b : {Bar{132, 1, "'-' (19, 1) 44 x3.5"}, Bar{161, 2, "'-' (13, 1) 44 x4"},
                         Bar{186, 3, "'-' (10, 1) 44 x4.2"}, Bar{83, 4, "'-' (-11, 1) 44 x6"},
                         Bar{193, 1, "'-' (28, 1) 44 x3.5"}}) {
        const Pieces p = rangeCaption(b.mode, b.range);
        // Element 1 is the lower bar because the lower numerator is drawn first. The check is
        // fatal since a caption with fewer pieces could not be indexed.
        ASSERT_GE(p.size(), 2u) << b.mode;
        EXPECT_EQ(p[1], b.lowerBar) << b.mode << " range " << b.range;
    }
}

} // namespace
