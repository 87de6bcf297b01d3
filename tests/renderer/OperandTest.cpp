/*
 * Checks the sprites an Operand builds for numbers, signs and unread symbols, by comparing the
 * image name and x of its children with an expected text such as "Img7@0". The fixture supplies
 * block glyphs of one fixed size and a notation that the tests change between drawings, so
 * positions and widths can be worked out by hand. A table of cases covers single drawings; further
 * tests follow an Operand through clearing, recolouring and a change of scale or notation. The
 * last test leaves the block glyphs out and measures the packaged images.
 */
#include "renderer/Operand.h"

#include "app/AppSettings.h"
#include "headless/HeadlessRuntime.h"
#include "platform/Assets.h"
#include "renderer/GlyphFixtures.h"
#include "support/SettingsGuard.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using glyphfixtures::BlockGlyphs;
using glyphfixtures::glyphs;
using glyphfixtures::TestNotation;

class OperandTest : public testing::Test {
  protected:
    testsupport::SettingsGuard settings;
    testsupport::HeadlessRuntime rt;
    BlockGlyphs blocks;
    TestNotation notation;
    // Declared last because its constructor takes the notation above; members are destroyed in
    // reverse order, so it also goes before the notation does.
    Operand operand{notation};
};

TEST_F(OperandTest, DrawsEachCallAsARowOfGlyphs) {
    // One drawing and what it must leave behind. A row that names no notation or scale gets 1 for
    // all three: the dot, the EN multiply and divide images, and full size.
    struct Case {
        const char* what;
        std::function<void(Operand&)> draw;
        const char* expected;
        int math = 1, decimal = 1;
        double scale = 1;
    };
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    // These helpers return closures that copy their arguments, because the drawing happens in the
    // loop below, when the argument list and its vector are long gone.
    auto floatValue = [](double v, bool red = false, bool green = false) {
        return [=](Operand& o) { o.setFloatValue(v, red, green, false, false); };
    };
    // comma counts the symbols before the separator, and -1 draws none. A bare side is filled with
    // a zero: {3} with 0 gives 0.3, {3, 4} with 2 gives 34.0. negative is 1 for a minus and -1 for
    // none. A lone question mark drops both minus and separator.
    auto value = [](std::vector<int> p, int negative, int comma, bool red = false, bool green = false) {
        return
            [=](Operand& o) { o.setValue(p[0], p[1], p[2], p[3], p[4], p[5], red, green, negative, comma); };
    };
    auto integer = [](int v, bool brackets, bool sign) {
        return [=](Operand& o) { o.setIntegerValue(v, false, false, -1, 0, brackets, sign); };
    };
    const std::vector<int> none{-1, -1, -1, -1, -1, -1};
    const Case cases[]{
        {"12.5", floatValue(12.5), "Img1@0 Img2@60 ImgDot@120 Img5@180"},
        {"0.5", floatValue(0.5), "Img0@0 ImgDot@60 Img5@120"},
        {"0.05", floatValue(0.05), "Img0@0 ImgDot@60 Img0@120 Img5@180"},
        {"0.005", floatValue(0.005), "Img0@0 ImgDot@60 Img0@120 Img0@180 Img5@240"},
        {"7", floatValue(7), "Img7@0"},
        {"-3.25", floatValue(-3.25), "ImgMinus@0 Img3@60 ImgDot@120 Img2@180 Img5@240"},
        {"2.675 just below itself", floatValue(2.675), "Img2@0 ImgDot@60 Img6@120 Img7@180 Img5@240"},
        {"0", floatValue(0), "Img0@0"},
        {"six digits", floatValue(999999), "Img9@0 Img9@60 Img9@120 Img9@180 Img9@240 Img9@300"},
        {"comma notation", floatValue(12.5), "Img1@0 Img2@60 ImgComma@120 Img5@180", 1, 2},
        {"lone question mark", value({10, -1, -1, -1, -1, -1}, 1, 0), "ImgQuestion@0"},
        {"two question marks", value({10, 10, -1, -1, -1, -1}, 1, 1),
         "ImgMinus@0 ImgQuestion@60 ImgDot@120 ImgQuestion@180"},
        {"separator first", value({3, -1, -1, -1, -1, -1}, 1, 0), "ImgMinus@0 Img0@60 ImgDot@120 Img3@180"},
        {"separator last", value({3, 4, -1, -1, -1, -1}, -1, 2), "Img3@0 Img4@60 ImgDot@120 Img0@180"},
        {"red, zeros and separator too", value({3, 4, -1, -1, -1, -1}, 1, 0, true),
         "ImgMinusRed@0 Img0W@60 ImgDotRed@120 Img3W@180 Img4W@240"},
        {"green", floatValue(-0.5, false, true), "ImgMinusGreen@0 Img0R@60 ImgCommaGreen@120 Img5R@180", 1,
         2},
        {"red question mark", value({10, 5, -1, -1, -1, -1}, -1, 2, true),
         "ImgQuestion@0 Img5W@60 ImgDotRed@120 Img0W@180"},
        {"green question mark stays one", value({10, 5, -1, -1, -1, -1}, -1, -1, false, true),
         "ImgQuestion@0 Img5R@60"},
        {"(+7)", integer(7, true, true), "ImgBracketLeft@0 ImgPlus@60 Img7@120 ImgBracketRight@180"},
        {"(-7)", integer(-7, true, true), "ImgBracketLeft@0 ImgMinus@60 Img7@120 ImgBracketRight@180"},
        {"(7)", integer(7, true, false), "ImgBracketLeft@0 Img7@60 ImgBracketRight@120"},
        {"US multiply", value({13, -1, -1, -1, -1, -1}, -1, -1), "ImgMultiplyEN@0", 1},
        {"EU multiply", value({13, -1, -1, -1, -1, -1}, -1, -1), "ImgMultiply@0", 2},
        {"US divide", value({14, -1, -1, -1, -1, -1}, -1, -1), "ImgDivideEN@0", 1},
        {"EU divide", value({14, -1, -1, -1, -1, -1}, -1, -1), "ImgDivide@0", 2},
        {"equals", value({15, -1, -1, -1, -1, -1}, -1, -1), "ImgEquals@0"},
        // Nothing the callers produce: drawn as nothing rather than as a wrong glyph.
        {"no glyph code", value({18, 19, -1, -1, -1, -1}, -1, -1), ""},
        {"-1 in red is no red 9", value(none, -1, -1, false, true), ""},
        {"seven digits", integer(-1234567, true, true), ""},
        {"seven digits with decimals", floatValue(1234567.5), ""},
        {"not a number", floatValue(NaN), ""},
        {"reduced, brackets too", integer(-7, true, true),
         "ImgBracketLeft@0 ImgMinus@60 Img7@120 ImgBracketRight@180", 1, 1, 0.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        notation.math = c.math;
        notation.decimal = c.decimal;
        // A static shared by all Operands, so each row sets it instead of relying on the row
        // before.
        AppSettings::REDUCED_RENDERING_SCALE = c.scale;
        Operand operand(notation); // brackets stay with an Operand, so each case starts afresh
        c.draw(operand);
        EXPECT_EQ(glyphs(operand), c.expected);
        const int count = operand.numChildren();
        // The x in the expected text is unscaled, while the operand's own size is scaled: (-7) at
        // 0.7 has glyphs at 0, 60, 120 and 180 but measures 0.7 * 60 * 4 = 168.
        EXPECT_DOUBLE_EQ(operand.width(), c.scale * BlockGlyphs::WIDTH * count);
        EXPECT_DOUBLE_EQ(operand.height(), count ? c.scale * BlockGlyphs::HEIGHT : 0);
        EXPECT_EQ(operand.mClear, count == 0);
    }
}

// clear() drops the glyphs and the colour but not the remembered value, so a recolouring call can
// draw -1.5 again without being given the number.
TEST_F(OperandTest, RecoloursTheLastValueAfterClear) {
    AppSettings::REDUCED_RENDERING_SCALE = 0.7;
    operand.setFloatValue(-1.5, false, false, false, false);
    EXPECT_EQ(operand.mCurrentColor, Operand::COLOR_NORMAL);

    operand.clear();
    EXPECT_EQ(glyphs(operand), "");
    EXPECT_TRUE(operand.mClear);
    EXPECT_EQ(operand.mCurrentColor, 0);

    operand.setLastValueInRedColor();
    EXPECT_EQ(glyphs(operand), "ImgMinusRed@0 Img1W@60 ImgDotRed@120 Img5W@180");
    EXPECT_EQ(operand.mCurrentColor, Operand::COLOR_RED);
    EXPECT_FALSE(operand.mClear);
    EXPECT_DOUBLE_EQ(operand.scaleX(), 0.7); // scaled once, not 0.7 of 0.7
    EXPECT_DOUBLE_EQ(operand.width(), 0.7 * 240);

    operand.setLastValueInGreenColor();
    EXPECT_EQ(glyphs(operand), "ImgMinusGreen@0 Img1R@60 ImgDotGreen@120 Img5R@180");
    EXPECT_EQ(operand.mCurrentColor, Operand::COLOR_GREEN);

    // The scale is taken anew at each drawing: the same value returns at full size although it was
    // last drawn at 0.7.
    AppSettings::REDUCED_RENDERING_SCALE = 1;
    operand.setLastValueInNormalColor();
    EXPECT_EQ(glyphs(operand), "ImgMinus@0 Img1@60 ImgDot@120 Img5@180");
    EXPECT_DOUBLE_EQ(operand.scaleX(), 1);
}

// The second operand exists before the change and still draws the new sign, so the notation is
// looked up while drawing and not in the constructor.
TEST_F(OperandTest, ANotationChangeShowsOnlyInLaterDrawings) {
    Operand other(notation);
    operand.setValue(Operand::MULTIPLY, -1, -1, -1, -1, -1, false, false, -1, -1);
    notation.math = 2;
    EXPECT_EQ(glyphs(operand), "ImgMultiplyEN@0");
    other.setValue(Operand::MULTIPLY, -1, -1, -1, -1, -1, false, false, -1, -1);
    EXPECT_EQ(glyphs(other), "ImgMultiply@0");
}

// Runs without the fixture, so that no block glyphs replace the packaged images. Their widths are
// not known here, so the test adds them up instead of multiplying.
TEST(OperandImages, PackagedGlyphsAreTallAndSmoothed) {
    testsupport::HeadlessRuntime rt;
    platform::Assets::setDirectory(GAME_ASSET_DIR);
    TestNotation notation;
    Operand operand(notation);
    operand.setFloatValue(47.5, false, false, false, false);
    ASSERT_EQ(operand.numChildren(), 4);
    EXPECT_DOUBLE_EQ(operand.height(), 131);
    double x = 0;
    for (int i = 0; i < operand.numChildren(); ++i) {
        auto glyph = std::dynamic_pointer_cast<platform::Bitmap>(operand.getChildAt(i));
        // Fatal, because the lines below dereference the pointer, which is null for a child that
        // is not a Bitmap.
        ASSERT_TRUE(glyph);
        EXPECT_TRUE(glyph->smoothing());
        // Each glyph must start exactly where the one before it ends.
        EXPECT_DOUBLE_EQ(glyph->x(), x);
        EXPECT_GE(glyph->width(), 20);
        x += glyph->width();
    }
    EXPECT_DOUBLE_EQ(operand.width(), x);
}

} // namespace
