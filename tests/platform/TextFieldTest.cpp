/*
 * Checks how a text field's box and its text measurements respond to alignment, default formats
 * and new text. One test creates a HeadlessRuntime, draws a frame and counts dark pixels; the
 * others work on a bare TextField without a runtime. Expected sizes are mostly bounds or relations
 * to an earlier measurement, so few checks depend on exact glyph widths.
 */
#include "platform/TextField.h"
#include "headless/HeadlessRuntime.h"
#include "platform/Fonts.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {
// The text goes in last, when format, alignment and x are already set. Callers take their anchor
// positions from the returned field, with "12" in its box.
std::shared_ptr<TextField> label(const std::string& autoSize, double x) {
    auto t = std::make_shared<TextField>();
    t->setDefaultTextFormat(TextFormat("Andika", 40, 0x000000));
    t->setAutoSize(autoSize);
    t->setX(x);
    t->setText("12");
    return t;
}
} // namespace

TEST(TextField, AutoSizeKeepsItsAnchor) {
    auto left = label("left", 100), right = label("right", 100), center = label("center", 100);
    double l0 = left->x(), r0 = right->x() + right->width(), c0 = center->x() + center->width() / 2;
    double w0 = left->width();
    // The list copies the shared pointers, not the fields, so the longer text reaches the same
    // three objects.
    for (auto& t : {left, right, center})
        t->setText("12345678");
    // Eight digits against two: about four times the text width, so a factor of two leaves room
    // for the fixed gutter.
    EXPECT_GT(left->width(), w0 * 2);
    EXPECT_DOUBLE_EQ(left->x(), l0);
    EXPECT_NEAR(right->x() + right->width(), r0, 1e-9);
    EXPECT_NEAR(center->x() + center->width() / 2, c0, 1e-9);
    // The box is the text plus a 2-pixel gutter on each side.
    EXPECT_NEAR(left->width(), left->textWidth() + 4, 1e-9);
    EXPECT_NEAR(left->height(), left->textHeight() + 4, 1e-9);
}

TEST(TextField, DefaultFormatIsCopiedAndAppliesToLaterText) {
    TextFormat f("Andika", 20, 0x112233);
    auto t = std::make_shared<TextField>();
    t->setAutoSize("left");
    t->setDefaultTextFormat(f);
    f.size = 80; // changing the caller's format afterwards changes nothing
    t->setText("Hello");
    double small = t->textHeight();
    EXPECT_EQ(*t->getTextFormat().size, 20);
    EXPECT_EQ(*t->getTextFormat().color, 0x112233u);

    t->setDefaultTextFormat(f);
    EXPECT_DOUBLE_EQ(t->textHeight(), small); // text already there keeps its format
    t->setText("Hello");
    // Size 80 against 20 is about four times the height; the factor of three leaves slack.
    EXPECT_GT(t->textHeight(), small * 3);
}

TEST(TextField, MeasuresGrowWithTextAndLines) {
    auto t = std::make_shared<TextField>();
    t->setDefaultTextFormat(TextFormat("Andika", 30, 0));
    t->setAutoSize("left");
    t->setText("1");
    double w1 = t->textWidth(), h1 = t->textHeight();
    t->setText("111");
    EXPECT_GT(t->textWidth(), w1 * 2);
    t->setText("1\r1");
    EXPECT_EQ(t->numLines(), 2);
    EXPECT_GT(t->textHeight(), h1 * 1.8);

    TextFormat lead;
    lead.leading = 20;
    t->setTextFormat(lead);
    // The bound is the earlier two-line minimum plus 19 of the 20 pixels of leading.
    EXPECT_GT(t->textHeight(), h1 * 1.8 + 19);
}

TEST(TextField, RegisteredFontRendersLatinAndCyrillic) {
    testsupport::HeadlessRuntime rt(400, 100);
    rt.stage().setColor(0xFFFFFF);
    ASSERT_TRUE(Fonts::registerFont("MainAppFont", "/usr/share/fonts/truetype/andika/Andika-Regular.ttf"));
    // rfind with position 0 is a prefix test, so a family name that continues after "Andika"
    // passes too.
    EXPECT_EQ(Fonts::familyFor("MainAppFont").rfind("Andika", 0), 0u);
    auto t = std::make_shared<TextField>();
    t->setDefaultTextFormat(TextFormat("MainAppFont", 40, 0x000000));
    t->setAutoSize("left");
    t->setText("Привет 123");
    EXPECT_GT(t->textWidth(), 100);
    rt.stage().addChild(t);
    rt.frame();
    int dark = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 300; ++x) {
            // Only the lowest byte is compared: 0xFF on the white stage, 0 in black text, so a
            // blurred glyph edge counts only when it is fairly dark.
            if ((rt.pixel(x, y) & 0xFF) < 100)
                ++dark;
        }
    }
    EXPECT_GT(dark, 200);
    EXPECT_FALSE(Fonts::registerFont("Missing", "/nonexistent.ttf"));
}

TEST(TextField, AlignWithinAFixedBox) {
    auto t = std::make_shared<TextField>();
    TextFormat f("Andika", 20, 0);
    f.align = "right";
    t->setDefaultTextFormat(f);
    t->setWidth(300);
    t->setText("7");
    EXPECT_DOUBLE_EQ(t->width(), 300); // no auto size: the box stays
    EXPECT_LT(t->textWidth(), 50);
}
