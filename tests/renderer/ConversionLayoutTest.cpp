/*
 * Checks where the renderers of two conversion tasks put their sprites: rounding a number, and
 * writing a fraction as a decimal number. A case builds a screen, a manager and its renderer, sets
 * the task's numbers by hand, runs a short script of renderer steps and compares positions and
 * visibility with an expected string. Two further tests read the drawn glyphs and the order of the
 * sprites on the parent. The renderer keeps its state between steps, so a script prepares a task
 * before it writes an answer to it.
 */
#include "app/AppSettings.h"
#include "renderer/OperandRowBench.h"
#include "support/SettingsGuard.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using glyphfixtures::glyphs;
using rowbench::layout;
using rowbench::run;
using rowbench::Screen;

class ConversionTest : public testing::Test {
  protected:
    // Puts the settings back when a test ends, also when a failed assertion ends it early.
    testsupport::SettingsGuard settings;
};

TEST_F(ConversionTest, RoundingPutsTheNumberAndEachAnswerInTheMiddle) {
    struct Case {
        const char* name;
        double number;
        const char* script;
        // A minus after a position marks a hidden sprite: step 4 alone leaves both hidden, step 5
        // shows them, and step 10 hides the answer without moving it.
        const char* expected; // mOperand1, mResult
        double scale = 1;
        bool roveRozo = false;
    };
    for (const Case& c : {
             // 2.75 is four glyphs wide; the answer waits at x 0, 20 below the number.
             Case{"Prepared", 2.75, "4", "520,200- 0,351-"},
             Case{"Shown", 2.75, "4 5 6:2000", "520,200 0,351"},
             Case{"AnswerCentred", 2.75, "4 5 w:2.7", "520,200 550,351"},
             // A longer second answer is centred again.
             Case{"Recentred", 2.75, "4 5 w:2.7 10 r:2.755", "520,200 490,351"},
             Case{"Wiped", 2.75, "4 5 w:2.7 10", "520,200 550,351-"},
             Case{"RoveRozoTheSame", 12.5, "4 5 r:13", "520,200 580,351", 1, true},
             // Displayed widths and height at 0.8; the top and the spacing stay.
             Case{"Reduced", 2.75, "4 5 r:2.8", "544,200 568,324.8", 0.8},
         }) {
        // The guard ends with the case; otherwise Rove Rozo would still be on in the Reduced case
        // that follows it.
        testsupport::SettingsGuard caseSettings;
        // The settings are in place before the renderer exists, so it makes no difference whether
        // it reads them when built or when laying out.
        AppSettings::REDUCED_RENDERING_SCALE = c.scale;
        if (c.roveRozo)
            AppSettings::enableRoveRozo();
        Screen screen;
        NumNumManager manager(screen.context);
        auto& renderer = dynamic_cast<NumNumRenderer&>(*manager.mNativeTaskRenderer);
        manager.mNumOperand1 = c.number;
        manager.mNumResult = 99; // never drawn
        renderer.step3SetOperatorSign(Operand::PLUS);
        run(renderer, c.script);
        EXPECT_EQ(layout({renderer.mOperand1.get(), renderer.mResult.get()}), c.expected) << c.name;
        // The origin of the row stays the same in Rove Rozo and at 0.8; centring moves the
        // sprites, not the origin.
        EXPECT_EQ(renderer.TASK_POSITION_LEFT, 0) << c.name;
        EXPECT_EQ(renderer.TASK_POSITION_TOP, 200) << c.name;
    }
}

// The screen's parent starts with one child, so three children mean that the renderer added just
// the answer and the number. An operator sprite would be a fourth.
TEST_F(ConversionTest, RoundingShowsNoOperatorAndNoExpectedAnswer) {
    Screen screen;
    NumNumManager manager(screen.context);
    auto& renderer = dynamic_cast<NumNumRenderer&>(*manager.mNativeTaskRenderer);
    ASSERT_EQ(screen.parent->numChildren(), 3);
    EXPECT_EQ(screen.parent->getChildAt(1).get(), renderer.mResult.get());
    EXPECT_EQ(screen.parent->getChildAt(2).get(), renderer.mOperand1.get());
    manager.mNumOperand1 = 3.05;
    manager.mNumResult = 3.1;
    renderer.step3SetOperatorSign(Operand::MINUS);
    renderer.step4PrepareConfiguredTaskForDisplay();
    EXPECT_EQ(glyphs(*renderer.mOperand1), "Img3@0 ImgDot@60 Img0@120 Img5@180");
    EXPECT_EQ(glyphs(*renderer.mResult), "");
    // The verdict itself draws the answer: no step 8 comes before it, and the right reply appears
    // in green glyphs.
    EXPECT_TRUE(manager.step4ProcessAnswer(taskfixtures::replyFor(3.1)));
    EXPECT_EQ(glyphs(*renderer.mResult), "Img3R@0 ImgDotGreen@60 Img1R@120");
}

struct FractionCase {
    const char* name;
    // Whole part, numerator and denominator. A whole part of 0 is not shown and takes no room in
    // the row.
    double left, top, bottom;
    const char* script;
    // Whole part, numerator, bar, denominator, "=", answer; then the bar's width.
    const char* expected;
    double scale = 1;
};

// With the bar, which is a bitmap, not a glyph row.
std::string fractionLayout(const FractionsToNumbersRenderer& r) {
    std::ostringstream bar;
    // The bar is stretched to the wider of numerator and denominator, which its position alone
    // would not show.
    bar << " | " << r.mLFracSeparator->width();
    return layout({r.mLFracLeftOperand.get(), r.mLFracTopOperand.get(), r.mLFracSeparator.get(),
                   r.mLFracBottomOperand.get(), r.mEquals.get(), r.mResult.get()}) +
           bar.str();
}

// For 3/4 the bar's y is 230 + (131 - 10) / 2 = 290.5; the numerator stands 131 above it, the
// denominator 10 below its top. The equals sign follows the bar after a gap of 15, at 50 + 60 + 15
// = 125, and the answer follows the sign without a gap, at 185.
TEST_F(ConversionTest, FractionStacksAroundItsBarWithTheAnswerBehindTheEquals) {
    for (const FractionCase& c : {
             // 3/4: no whole part, so the bar starts at 50, centred in the 131 band below the top 230.
             FractionCase{"Prepared", 0, 3, 4, "4",
                          "0,0- 50,159.5- 50,290.5- 50,300.5- 125,230- 0,230- | 60"},
             FractionCase{"WholePartZeroHidden", 0, 3, 4, "4 5 r:0.75",
                          "0,0- 50,159.5 50,290.5 50,300.5 125,230 185,230 | 60"},
             // 2 3/10: the whole part first, the bar as wide as the denominator, the numerator centred on it.
             FractionCase{"MixedWiderDenominator", 2, 3, 10, "4 5 w:2.4",
                          "50,230 140,159.5 110,290.5 110,300.5 245,230 305,230 | 120"},
             FractionCase{"WiderNumerator", 0, 12, 5, "4 5",
                          "0,0- 50,159.5 50,290.5 80,300.5 185,230 0,230 | 120"},
             FractionCase{"EqualWidths", 0, 31, 50, "4 5",
                          "0,0- 50,159.5 50,290.5 50,300.5 185,230 0,230 | 120"},
             // A whole part of 0 after a mixed number keeps the old place, hidden.
             FractionCase{"WholePartZeroKeepsItsPlace", 2, 3, 10, "4 5 2 z 4 5",
                          "50,230- 50,159.5 50,290.5 50,300.5 125,230 0,230 | 60"},
             FractionCase{"Wiped", 0, 3, 4, "4 5 w:0.7 10",
                          "0,0- 50,159.5 50,290.5 50,300.5 125,230 185,230- | 60"},
             // At 0.8 the glyphs are 48 wide and the band 104.8 high; the bar keeps its height, the gap
             // its 15.
             FractionCase{"Reduced", 1, 3, 4, "4 5 r:1.75",
                          "50,230 98,172.6 98,277.4 98,287.4 161,230 209,230 | 48", 0.8},
         }) {
        testsupport::SettingsGuard caseSettings;
        AppSettings::REDUCED_RENDERING_SCALE = c.scale;
        Screen screen;
        FractionsToNumbersManager manager(screen.context);
        auto& renderer = dynamic_cast<FractionsToNumbersRenderer&>(*manager.mNativeTaskRenderer);
        manager.mLOperandFraction.mValueLeft = c.left;
        manager.mLOperandFraction.mValueTop = c.top;
        manager.mLOperandFraction.mValueBottom = c.bottom;
        manager.mNumResult = 99; // never drawn
        // "z": the next task is 3/4.
        std::string script = c.script;
        // The script is split at z: the part before it plays 2 3/10, the part after it plays 3/4
        // on the same renderer, so places left over from the first task show up in the result.
        const auto z = script.find('z');
        if (z != std::string::npos) {
            run(renderer, script.substr(0, z));
            manager.mLOperandFraction.mValueLeft = 0;
            manager.mLOperandFraction.mValueTop = 3;
            manager.mLOperandFraction.mValueBottom = 4;
            script = script.substr(z + 1);
        }
        run(renderer, script);
        EXPECT_EQ(fractionLayout(renderer), c.expected) << c.name;
    }
}

TEST_F(ConversionTest, FractionDrawsWholeNumbersCutTowardZeroAndKeepsItsBarHeight) {
    Screen screen;
    FractionsToNumbersManager manager(screen.context);
    auto& renderer = dynamic_cast<FractionsToNumbersRenderer&>(*manager.mNativeTaskRenderer);
    // Six children above the bottom one, the bar among them, the last inserted lowest.
    ASSERT_EQ(screen.parent->numChildren(), 7);
    EXPECT_EQ(screen.parent->getChildAt(1).get(), renderer.mResult.get());
    EXPECT_EQ(screen.parent->getChildAt(4).get(), renderer.mLFracSeparator.get());
    EXPECT_EQ(screen.parent->getChildAt(6).get(), renderer.mLFracLeftOperand.get());
    EXPECT_EQ(renderer.mLFracSeparator->name(), "ImgFractionSeparator");

    manager.mLOperandFraction.mValueLeft = 1.9;
    manager.mLOperandFraction.mValueTop = 7.5;
    manager.mLOperandFraction.mValueBottom = 100;
    manager.mNumResult = 1.075;
    renderer.step3SetOperatorSign(Operand::PLUS);
    renderer.step4PrepareConfiguredTaskForDisplay();
    EXPECT_EQ(glyphs(*renderer.mLFracLeftOperand), "Img1@0");
    EXPECT_EQ(glyphs(*renderer.mLFracTopOperand), "Img7@0");
    EXPECT_EQ(glyphs(*renderer.mLFracBottomOperand), "Img1@0 Img0@60 Img0@120");
    EXPECT_EQ(glyphs(*renderer.mEquals), "ImgEquals@0");
    EXPECT_EQ(glyphs(*renderer.mResult), "");
    // The denominator 100 has three glyphs of 60, so the bar is 180 wide. Just its width is
    // stretched.
    EXPECT_DOUBLE_EQ(renderer.mLFracSeparator->width(), 180);
    EXPECT_DOUBLE_EQ(renderer.mLFracSeparator->height(), rowbench::BarAndBlockGlyphs::BAR_HEIGHT);
    // A narrower fraction shrinks the bar again.
    manager.mLOperandFraction.mValueBottom = 4;
    renderer.step4PrepareConfiguredTaskForDisplay();
    EXPECT_DOUBLE_EQ(renderer.mLFracSeparator->width(), 60);

    renderer.step5ShowTask();
    // 1.1 is not 1.075: the reply is drawn in red glyphs, and the task's own numbers stay as they
    // were.
    EXPECT_FALSE(manager.step4ProcessAnswer(taskfixtures::replyFor(1.1)));
    EXPECT_EQ(glyphs(*renderer.mResult), "Img1W@0 ImgDotRed@60 Img1W@120");
    EXPECT_EQ(glyphs(*renderer.mLFracTopOperand), "Img7@0");
}

} // namespace
