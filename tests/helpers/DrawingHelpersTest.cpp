/*
 * Exercises the AppSettings helpers that put text on sprites, build range and type buttons,
 * recolour pixels and stack bitmaps, and then how BitmapSprite places its image. Those helpers
 * take colours, widths, the text format and the edition class from static fields of AppSettings,
 * so a test sets the fields it depends on before it calls. Some calls also write back to them,
 * such as the font size or an automatic button width. Results are checked through the returned
 * display objects or, for fills and borders, by drawing the button into a bitmap and reading
 * single pixels.
 */
#include "app/AppSettings.h"
#include "app/IAppConfig.h"
#include "platform/Assets.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/Sprite.h"
#include "platform/TextField.h"
#include "support/SettingsGuard.h"
#include "utils/AssetFactory.h"
#include "utils/BitmapSprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using platform::Bitmap;
using platform::BitmapData;
using platform::Sprite;
using platform::TextField;

namespace {

// GoogleTest builds a new fixture object for each test, so the settings guard is created before a
// test body and destroyed after it, while the asset directory and the fonts are set up once for
// the whole suite.
class DrawingHelpers : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        platform::Assets::setDirectory(GAME_ASSET_DIR);
        ASSERT_TRUE(AssetFactory::registerFonts());
    }

    testsupport::SettingsGuard settings;
};

// The cast gives null when the child is not a text field, so tests that go on to read several
// properties assert the pointer first.
std::shared_ptr<TextField> textAt(const Sprite& sprite, int index) {
    return std::dynamic_pointer_cast<TextField>(sprite.getChildAt(index));
}

// Each call makes its own opaque grey pixel data, so comparing bitmapData() pointers tells which
// source image a composed child came from.
std::shared_ptr<Bitmap> image(int w, int h) {
    return std::make_shared<Bitmap>(std::make_shared<BitmapData>(w, h, true, 0xFF808080));
}

// Straight-alpha pixels of a display object drawn 8 pixels in from the corner, so that the outer half
// of a border is inside the picture too.
std::shared_ptr<BitmapData> rendered(const platform::DisplayObject& object, int w, int h) {
    // The margin of 8 on every side makes the canvas 16 larger each way. It starts fully
    // transparent, so alpha 0 in the result means nothing was drawn there. A point (x, y) of the
    // object is read back at (x + 8, y + 8).
    auto out = std::make_shared<BitmapData>(w + 16, h + 16, true, 0);
    platform::Matrix m;
    m.translate(8, 8);
    out->draw(object, m, true);
    return out;
}

// An edition class that only records the captions it is asked for.
class CaptionRecorder : public IAppConfig {
  public:
    // Requests in the order they arrive: which kind of caption, and the number passed with it.
    std::vector<std::pair<std::string, int>> calls;
    // Nothing is added to the sprite here, so a button captioned through this class ends up with
    // no children.
    void renderRangeButtonText(Sprite&, int range) override { calls.emplace_back("range", range); }
    void renderTypeButtonText(Sprite&, int type) override { calls.emplace_back("type", type); }
    // The remaining overrides leave the list of calls alone, so an entry in it can only come from
    // a caption request.
    void config() override {}
    void addBundleButtons(ISelectionView&) override {}
    void onBundleBtn1Click() override {}
    void onBundleBtn2Click() override {}
    void onBundleBtn3Click() override {}
    void onBundleBtn4Click() override {}
    void onBundleBtn5Click() override {}
    void onBundleBtn6Click() override {}
    void onBundleBtn7Click() override {}
    void onBundleBtn8Click() override {}
    void onBundleBtn9Click() override {}
    void onBundleBtn10Click() override {}
    void onBundleBtn11Click() override {}
    void onBundleBtn12Click() override {}
    void onBundleBtn13Click() override {}
    void onBundleBtn14Click() override {}
    void onBundleBtn15Click() override {}
    void onBundleBtn16Click() override {}
    void onBundleBtn17Click() override {}
    void onBundleBtn18Click() override {}
    void onBundleBtn19Click() override {}
    void onBundleBtn20Click() override {}
};

TEST_F(DrawingHelpers, TextTakesTheSharedFormatAsItWasAtTheCall) {
    // The caption's colour is expected to come from this setting, not from whatever colour the
    // shared format held before.
    AppSettings::DESIGN_BUTTON_TEXT_COLOR = 0x123456;
    Sprite sprite;
    AppSettings::drawTextOnSprite(sprite, "Numbers to 20", 12, 34, 40, 0.8);
    // Later changes of the shared format must not reach the field drawn already.
    AppSettings::mTextFormat.size = 99;
    AppSettings::mTextFormat.color = 0xFF0000;

    ASSERT_EQ(sprite.numChildren(), 1);
    auto field = textAt(sprite, 0);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), "Numbers to 20");
    EXPECT_EQ(field->x(), 12);
    EXPECT_EQ(field->y(), 34);
    EXPECT_EQ(field->scaleX(), 0.8);
    EXPECT_EQ(field->autoSize(), "left");
    EXPECT_TRUE(field->embedFonts);
    EXPECT_FALSE(field->selectable);
    // Still 40 and 0x123456. Reading 99 and 0xFF0000 here would mean that the field shares the
    // format object instead of holding its own values.
    auto format = field->getTextFormat();
    EXPECT_EQ(format.size, 40);
    EXPECT_EQ(format.color, 0x123456u);
    EXPECT_EQ(format.font, "MainAppFont");
}

TEST_F(DrawingHelpers, TextWidthIsTheFieldWidthAndKeepsTheColour) {
    AppSettings::mTextFormat.color = 0xABCDEF;
    // Measuring leaves its font size behind in the shared format but must not touch the colour set
    // there.
    const double w = AppSettings::getTextWidth("10", 40);
    EXPECT_EQ(AppSettings::mTextFormat.color, 0xABCDEFu);
    EXPECT_EQ(AppSettings::mTextFormat.size, 40);

    Sprite sprite;
    AppSettings::drawTextOnSprite(sprite, "10", 0, 0, 40);
    EXPECT_DOUBLE_EQ(w, textAt(sprite, 0)->width());
    // Four digits should come out about twice as wide as two; the factor 1.5 leaves room for
    // differing digit widths and a fixed margin in the field.
    EXPECT_GT(AppSettings::getTextWidth("1000", 40), w * 1.5);
}

TEST_F(DrawingHelpers, CentringUsesTheScaledFieldAndTheSpriteBoundsWithTheStroke) {
    for (double scaleX : {1.0, 0.5}) {
        Sprite sprite;
        sprite.graphics().lineStyle(4, 0);
        sprite.graphics().drawRect(0, 0, 200, 100);
        // The 4-pixel stroke straddles the outline, 2 pixels outside on each side: 200 + 4 wide
        // and 100 + 4 high.
        ASSERT_DOUBLE_EQ(sprite.width(), 204);
        AppSettings::drawCenteredTextOnSprite(sprite, "7", 30, scaleX);
        auto field = textAt(sprite, 0);
        ASSERT_TRUE(field);
        EXPECT_DOUBLE_EQ(field->scaleX(), scaleX);
        // The position counts from the sprite's origin, not from the left edge of its bounds at
        // -2. The text's middle therefore lands at (102, 52), half a stroke beyond the rectangle's
        // own middle at (100, 50).
        EXPECT_DOUBLE_EQ(field->x(), (204 - field->width()) * 0.5) << "scaleX " << scaleX;
        EXPECT_DOUBLE_EQ(field->y(), (104 - field->height()) * 0.5) << "scaleX " << scaleX;
    }
}

TEST_F(DrawingHelpers, AutoWidthRangeButtonFollowsItsCaptionAndKeepsTheWidth) {
    AppSettings::initTaskTypesAndRanges();
    // The % in the pattern is replaced by the number, so range 1 gets the caption "10" in size 40.
    AppSettings::addSimpleIntRange("%", 40, 10);
    AppSettings::RANGE_BUTTON_AUTO_WIDTH = true;
    const double expected = AppSettings::getTextWidth("10", 40) + 40;

    auto button = AppSettings::renderRangeButton(1, 1);
    // The computed width is stored in the shared setting, so it outlasts this call and a later
    // button drawn without auto width would use it.
    EXPECT_DOUBLE_EQ(AppSettings::RANGE_BUTTON_WIDTH, expected);
    // The shape is that wide; the bounds add half the 4-pixel border on each side.
    EXPECT_DOUBLE_EQ(button->width(), expected + 4);
    EXPECT_DOUBLE_EQ(button->height(), 80 + 4);
    EXPECT_TRUE(button->cacheAsBitmap());
    auto caption = textAt(*button, 0);
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->text(), "10");
    EXPECT_EQ(caption->getTextFormat().size, 40);

    // Without auto width the stored width is used as it is.
    AppSettings::RANGE_BUTTON_AUTO_WIDTH = false;
    AppSettings::RANGE_BUTTON_WIDTH = 138;
    EXPECT_DOUBLE_EQ(AppSettings::renderRangeButton(1, 1)->width(), 138 + 4);
}

TEST_F(DrawingHelpers, ButtonStateChoosesFillAndBorder) {
    // The last colour is the fill of state 2; the middle one fills states 0 and 1.
    AppSettings::setBackgroundAndMainButtonColors(0xFFF8EE, 0x069BCD, 0xFF6B6B);
    AppSettings::DESIGN_BUTTON_BORDER_COLOR = 0x112233;
    AppSettings::DESIGN_BUTTON_DOWN_BORDER_COLOR = 0x445566;
    AppSettings::TYPE_BUTTON_WIDTH = 180;
    struct Case {
        int state;
        std::uint32_t fill, border;
    };
    for (const Case& c :
         {Case{2, 0xFF6B6B, 0x445566}, Case{1, 0x069BCD, 0x112233}, Case{0, 0x069BCD, 0x112233}}) {
        auto button = AppSettings::renderDefaultTypeButton(1, c.state);
        auto px = rendered(*button, 180, 80);
        // Shape from (8, 8) to (188, 88); the caption-less button has nothing in the middle.
        EXPECT_EQ(px->getPixel32(98, 48), 0xFF000000u | c.fill) << "state " << c.state;
        // The border covers 2 pixels on either side of the outline, here x from 6 to 10, so the
        // pixel at 8 is wholly border. The top edge works the same way in y.
        EXPECT_EQ(px->getPixel32(8, 48), 0xFF000000u | c.border) << "state " << c.state;
        EXPECT_EQ(px->getPixel32(98, 8), 0xFF000000u | c.border) << "state " << c.state;
        // 16 is the corner's diameter: an 8-pixel arc, its border band 6 to 10 pixels from the arc's centre.
        EXPECT_EQ(px->getPixel32(7, 7) >> 24, 0u) << "state " << c.state;
        // The arc's centre is at (16, 16). The middle of pixel (10, 10) is 5.5 * 1.414 = 7.8 away,
        // inside the border band, while that of pixel (7, 7) is 8.5 * 1.414 = 12.0 away, outside
        // the rounded corner and so transparent.
        EXPECT_EQ(px->getPixel32(10, 10), 0xFF000000u | c.border) << "state " << c.state;
    }
}

TEST_F(DrawingHelpers, CaptionsComeFromTheTitlesOrFromTheEditionClass) {
    CaptionRecorder edition;
    // The setting points at a local object, so it must not be used once this test body has ended.
    AppSettings::mCurrentAppConfig = &edition;
    AppSettings::initTaskTypesAndRanges();

    // No stored titles: the edition class draws them.
    AppSettings::setTaskTypes(true, true, false, false);
    auto type2 = AppSettings::renderTypeButton(2, 1);
    auto range3 = AppSettings::renderRangeButton(3, 2);
    // The edition class receives the type or range number, the first argument, and not the button
    // state: (2, 1) is recorded as type 2 and (3, 2) as range 3.
    EXPECT_EQ(edition.calls, (std::vector<std::pair<std::string, int>>{{"type", 2}, {"range", 3}}));
    EXPECT_EQ(type2->numChildren(), 0);

    // Stored titles: drawn here, even with the edition class present.
    edition.calls.clear();
    // Starting the lists afresh makes the titles below count from 1, so "a - b" is type 2.
    AppSettings::initTaskTypesAndRanges();
    AppSettings::addSimpleTaskType("a + b", 30);
    AppSettings::addSimpleTaskType("a - b", 30);
    auto titled = AppSettings::renderTypeButton(2, 1);
    EXPECT_TRUE(edition.calls.empty());
    ASSERT_EQ(titled->numChildren(), 1);
    EXPECT_EQ(textAt(*titled, 0)->text(), "a - b");

    // Caption-less buttons ask nobody and never change the width.
    AppSettings::TYPE_BUTTON_AUTO_WIDTH = true;
    // With auto width on, a measured caption would overwrite this 150; without a caption there is
    // nothing to measure.
    AppSettings::TYPE_BUTTON_WIDTH = 150;
    auto plain = AppSettings::renderDefaultTypeButton(2, 2);
    EXPECT_EQ(plain->numChildren(), 0);
    EXPECT_EQ(AppSettings::TYPE_BUTTON_WIDTH, 150);
    EXPECT_TRUE(plain->cacheAsBitmap());
    EXPECT_TRUE(edition.calls.empty());
}

TEST_F(DrawingHelpers, ANumberWithoutATitleGivesAPlainButton) {
    AppSettings::initTaskTypesAndRanges();
    AppSettings::addSimpleIntRange("%", 40, 10);
    AppSettings::RANGE_BUTTON_AUTO_WIDTH = true;
    AppSettings::RANGE_BUTTON_WIDTH = 138;
    // Only range 1 has a title, so these numbers lie just below, above and in the negative. Each
    // must give a message on stderr and a button without a caption, and leave the stored width
    // alone even with auto width on.
    for (int range : {0, 7, -1}) {
        testing::internal::CaptureStderr();
        auto button = AppSettings::renderRangeButton(range, 1);
        EXPECT_NE(testing::internal::GetCapturedStderr().find("range"), std::string::npos);
        EXPECT_EQ(button->numChildren(), 0);
        EXPECT_EQ(AppSettings::RANGE_BUTTON_WIDTH, 138);
    }
}

TEST_F(DrawingHelpers, UpdateColorKeepsAlphaOnSharedPixels) {
    auto data = std::make_shared<BitmapData>(3, 2, true, 0);
    const std::vector<std::uint32_t> alphas{0, 128, 255, 1, 254, 0};
    for (int i = 0; i < 6; ++i)
        data->setPixel32(i % 3, i / 3, alphas[i] << 24 | 0x336699);
    // Both bitmaps show the same pixel data. Recolouring goes through one and is read through the
    // other, which fails if updateColor swaps in a copy instead of changing the pixels in place.
    Bitmap image(data), other(data);

    AppSettings::updateColor(image, 0xB83B5E);

    for (int i = 0; i < 6; ++i) {
        const std::uint32_t p = other.bitmapData()->getPixel32(i % 3, i / 3);
        EXPECT_EQ(p >> 24, alphas[i]) << "pixel " << i;
        if (alphas[i] < 128)
            continue; // too few levels left to hold a colour exactly
        // A tolerance of 1 allows for colour stored multiplied by alpha: at alpha 128 the levels
        // lie about two apart once scaled back, so rounding can miss by one.
        for (int shift : {16, 8, 0}) {
            EXPECT_NEAR(double((p >> shift) & 0xFF), double((0xB83B5Eu >> shift) & 0xFF), 1) << "pixel " << i;
        }
    }
    EXPECT_EQ(data->getPixel32(2, 0), 0xFFB83B5Eu);
}

TEST_F(DrawingHelpers, ComposedTopIsCentredInWholePixelsTowardZero) {
    struct Case {
        int wB, hB, wT, hT;
        double offsetX, offsetY, x, y;
    };
    // The offset is added before the single cut to whole pixels: (100 - 40) / 2 - 3.7 = 26.3 gives
    // 26, whereas cutting the offset first would give 30 - 3 = 27.
    const Case cases[] = {
        {100, 50, 40, 20, 0, 0, 30, 15},
        {40, 20, 101, 50, 0, 0, -30, -15}, // -30.5 toward zero, not down
        {40, 20, 41, 21, 0, 0, 0, 0},      // -0.5 gives 0; floor would give -1
        {100, 50, 41, 21, 0, 0, 29, 14},
        {100, 50, 40, 20, -3.7, 2.2, 26, 17},
        {100, 50, 40, 20, -40.5, -20, -10, -5},
    };
    for (const Case& c : cases) {
        auto bottom = image(c.wB, c.hB), top = image(c.wT, c.hT);
        auto sprite = AppSettings::drawOneBitmapOverAnotherSprite(*bottom, *top, c.offsetX, c.offsetY);
        ASSERT_EQ(sprite->numChildren(), 2);
        auto b = std::dynamic_pointer_cast<Bitmap>(sprite->getChildAt(0));
        auto t = std::dynamic_pointer_cast<Bitmap>(sprite->getChildAt(1));
        ASSERT_TRUE(b && t);
        // The pixel data is shared with the caller's bitmap, not copied.
        EXPECT_EQ(b->bitmapData(), bottom->bitmapData());
        EXPECT_EQ(t->bitmapData(), top->bitmapData());
        EXPECT_NE(t, top); // a new bitmap; the caller's stays where it is
        EXPECT_TRUE(b->smoothing() && t->smoothing());
        EXPECT_EQ(b->x(), 0);
        EXPECT_EQ(t->x(), c.x) << c.wB << "x" << c.hB << " under " << c.wT << "x" << c.hT;
        EXPECT_EQ(t->y(), c.y) << c.wB << "x" << c.hB << " under " << c.wT << "x" << c.hT;
    }
}

TEST_F(DrawingHelpers, ComposingMeasuresScaledImagesButShowsThemUnscaled) {
    auto bottom = image(101, 50);
    bottom->setScaleX(0.999); // 100.899 wide: counts as 100
    auto top = image(40, 20);
    auto sprite = AppSettings::drawOneBitmapOverAnotherSprite(*bottom, *top, 0, 0);
    EXPECT_EQ(sprite->getChildAt(1)->x(), 30);
    // The child is a new bitmap over the same pixels, so the caller's scale of 0.999 does not
    // carry over.
    EXPECT_EQ(sprite->getChildAt(0)->scaleX(), 1);
}

TEST_F(DrawingHelpers, TwoTopsAreEachCentredWithTheirOwnOffsets) {
    auto bottom = image(100, 50), top1 = image(40, 20), top2 = image(21, 11);
    // The offsets go in pairs, x then y, first for top1 and then for top2. The second top is the
    // last child and so is drawn above the first.
    auto sprite = AppSettings::drawTwoBitmapsOverAnotherSprite(*bottom, *top1, *top2, -20, 0, 25, -5);
    ASSERT_EQ(sprite->numChildren(), 3);
    auto t1 = std::dynamic_pointer_cast<Bitmap>(sprite->getChildAt(1));
    auto t2 = std::dynamic_pointer_cast<Bitmap>(sprite->getChildAt(2));
    ASSERT_TRUE(t1 && t2);
    EXPECT_EQ(t1->bitmapData(), top1->bitmapData());
    EXPECT_EQ(t2->bitmapData(), top2->bitmapData());
    // (100 - 40) / 2 - 20 = 10 and (50 - 20) / 2 + 0 = 15. For the second, (100 - 21) / 2 + 25 =
    // 64.5 and (50 - 11) / 2 - 5 = 14.5.
    EXPECT_EQ(std::make_pair(t1->x(), t1->y()), std::make_pair(10.0, 15.0));
    EXPECT_EQ(std::make_pair(t2->x(), t2->y()), std::make_pair(64.0, 14.0)); // 64.5 and 14.5 cut
}

TEST(BitmapSprite, PlacesItsImage) {
    struct Case {
        int w, h;
        bool shift;
        double offsetY, x, y;
    };
    // Shifting puts the image's middle on the sprite's origin and discards the place it had: x =
    // -200 / 2 = -100, y = -100 / 2 + 10 = -40. Unshifted, only the offset is added to the old y:
    // 5 + 10 = 15.
    const Case cases[] = {
        {200, 100, true, 0, -100, -50},
        {200, 100, true, 10, -100, -40},
        {201, 101, true, 0, -100.5, -50.5}, // half sizes are not cut
        {200, 100, false, 10, 5, 15},       // unshifted: the image keeps its place, moved down
    };
    for (const Case& c : cases) {
        auto content = image(c.w, c.h);
        content->setX(5);
        content->setY(5);
        BitmapSprite sprite(content, c.shift, c.offsetY);
        ASSERT_EQ(sprite.numChildren(), 1);
        // Unlike the composing helpers, the sprite takes the caller's bitmap itself as its child,
        // so the caller's object is moved and smoothed.
        EXPECT_EQ(sprite.getChildAt(0), content);
        EXPECT_EQ(content->x(), c.x) << c.w << "x" << c.h << " shift " << c.shift;
        EXPECT_EQ(content->y(), c.y) << c.w << "x" << c.h << " shift " << c.shift;
        EXPECT_TRUE(content->smoothing());
    }
    auto rough = image(10, 10);
    // The last argument turns smoothing off; left out, as in the cases above, it is on.
    BitmapSprite keepsRough(rough, false, 0, false);
    EXPECT_FALSE(rough->smoothing());

    testing::internal::CaptureStderr();
    // Null content is reported on stderr and leaves an empty sprite.
    BitmapSprite empty(nullptr, true);
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
    EXPECT_EQ(empty.numChildren(), 0);
}

} // namespace
