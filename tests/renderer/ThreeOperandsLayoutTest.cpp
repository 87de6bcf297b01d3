/*
 * Pins the pixel layout of tasks with three operands for four grades. Each table row picks a
 * manager, writes its numbers into it, replays a short script of renderer steps and compares one
 * string that holds the position and visibility of seven sprites. A second test looks inside the
 * sprites instead: it checks their stacking order, the glyphs of signed numbers and the colour of
 * a judged answer. AppSettings is global state, so both tests hold a guard, and the first sets
 * mode and scale before it builds the screen.
 */
#include "app/AppSettings.h"
#include "renderer/OperandRowBench.h"
#include "support/SettingsGuard.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using glyphfixtures::glyphs;
using rowbench::layout;
using rowbench::run;
using rowbench::Screen;

enum class Grade { First, Second, Third, Fourth };

struct ThreeCase {
    const char* name;
    Grade grade;
    bool roveRozo;
    double a, b, c, r; // a op b op c = r
    // Steps that run() replays from left to right, after the numbers and the sign have been set.
    const char* script;
    // mOperand1, mOperator1, mOperand2, mOperator2, mOperand3, mEquals, mResult.
    const char* expected;
    // Rows that leave this out get 1, so their initialiser can stop after expected.
    double scale = 1;
};

// gtest finds this overload through the namespace of ThreeCase and prints the row's name on a
// failure instead of raw bytes.
void PrintTo(const ThreeCase& c, std::ostream* os) {
    *os << c.name;
}

class ThreeOperandsLayoutTest : public testing::TestWithParam<ThreeCase> {
  protected:
    // gtest builds a new fixture object for each row, so the guard exists before the body changes
    // AppSettings and goes away after it.
    testsupport::SettingsGuard settings;
};

// The layout string is built before manager goes out of scope, because the sprites are reached
// through its renderer.
template <class Manager> std::string layoutAfter(Screen& screen, const ThreeCase& c) {
    Manager manager(screen.context);
    // A cast to a reference throws std::bad_cast when the renderer is of another kind, so a wrong
    // pairing fails here and not on a null pointer.
    auto& renderer = dynamic_cast<ThreeOperandsRenderer&>(*manager.mNativeTaskRenderer);
    // The row never asks which number is open.
    manager.mTaskType = TaskManagerBase::TASK_TYPE_LEFT_OPERAND;
    manager.mNumOperand1 = c.a;
    manager.mNumOperand2 = c.b;
    manager.mNumOperand3 = c.c;
    manager.mNumResult = c.r;
    // Every script begins with step 4, which leaves the operator sprites as they are, so the sign
    // has to be set first.
    renderer.step3SetOperatorSign(Operand::PLUS);
    run(renderer, c.script);
    return layout({renderer.mOperand1.get(), renderer.mOperator1.get(), renderer.mOperand2.get(),
                   renderer.mOperator2.get(), renderer.mOperand3.get(), renderer.mEquals.get(),
                   renderer.mResult.get()});
}

TEST_P(ThreeOperandsLayoutTest, PlacesEverySprite) {
    const ThreeCase& c = GetParam();
    if (c.roveRozo)
        AppSettings::enableRoveRozo();
    else
        AppSettings::enableTrainer();
    AppSettings::REDUCED_RENDERING_SCALE = c.scale;
    Screen screen;
    std::string actual;
    // A grade without a case here would leave actual empty, which matches no row.
    switch (c.grade) {
    case Grade::First:
        actual = layoutAfter<FirstGradeThreeOperandsManager>(screen, c);
        break;
    case Grade::Second:
        actual = layoutAfter<SecondGradeThreeOperandsManager>(screen, c);
        break;
    case Grade::Third:
        actual = layoutAfter<ThirdGradeThreeOperandsManager>(screen, c);
        break;
    case Grade::Fourth:
        actual = layoutAfter<FourthGradeThreeOperandsManager>(screen, c);
        break;
    }
    EXPECT_EQ(actual, c.expected);
}

constexpr Grade G1 = Grade::First;

// Each entry of an expected string is x,y, with a trailing minus for a hidden sprite. A glyph is
// 60 wide at scale 1 and the sprites stand edge to edge: 12 has two glyphs, so the sign after it
// stands at 50 + 120 = 170, and 1.5 has three, which gives 50 + 180 = 230. At scale 0.8 the step
// is 48, hence 98 after 50. The row's name becomes part of the test name, so it must be unique and
// use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, ThreeOperandsLayoutTest,
    testing::Values(
        // 1 + 2 + 3 = ?: packed from x 50; the answer waits empty and hidden at x 0.
        ThreeCase{"Prepared", G1, false, 1, 2, 3, 6, "4",
                  "50,310- 110,310- 170,310- 230,310- 290,310- 350,310- 0,310-"},
        ThreeCase{"Shown", G1, false, 1, 2, 3, 6, "4 5",
                  "50,310 110,310 170,310 230,310 290,310 350,310 0,310"},
        ThreeCase{"AnswerFollowsTheEquals", G1, false, 1, 2, 3, 6, "4 5 r:6",
                  "50,310 110,310 170,310 230,310 290,310 350,310 410,310"},
        // However far right the child writes and however wide the answer, nothing else moves.
        ThreeCase{"PenMovesNothing", G1, false, 1, 2, 3, 6, "4 5 6:400 6:1200 6:5000",
                  "50,310 110,310 170,310 230,310 290,310 350,310 0,310"},
        ThreeCase{"WideAnswer", G1, false, 1, 2, 3, 6, "4 5 6:5000 w:123456",
                  "50,310 110,310 170,310 230,310 290,310 350,310 410,310"},
        ThreeCase{"WipeHidesTheAnswerInPlace", G1, false, 1, 2, 3, 6, "4 5 w:7 10",
                  "50,310 110,310 170,310 230,310 290,310 350,310 410,310-"},
        ThreeCase{"NextTaskHidesEverything", G1, false, 1, 2, 3, 6, "4 5 w:7 2",
                  "50,310- 110,310- 170,310- 230,310- 290,310- 350,310- 410,310-"},
        ThreeCase{"FirstRoveRozo", G1, true, 1, 2, 3, 6, "4 5 r:6",
                  "50,250 110,250 170,250 230,250 290,250 350,250 410,250"},
        ThreeCase{"SecondTrainer", Grade::Second, false, 12, 5, 30, 47, "4 5 r:47",
                  "50,310 170,310 230,310 290,310 350,310 470,310 530,310"},
        ThreeCase{"SecondRoveRozo", Grade::Second, true, 12, 5, 30, 47, "4",
                  "50,250- 170,250- 230,250- 290,250- 350,250- 470,250- 0,250-"},
        ThreeCase{"ThirdTrainer", Grade::Third, false, 1.5, 2, 3, 6.5, "4 5 r:6.5",
                  "50,240 230,240 290,240 350,240 410,240 470,240 530,240"},
        ThreeCase{"ThirdRoveRozo", Grade::Third, true, 1, 2, 3, 6, "4",
                  "50,240- 110,240- 170,240- 230,240- 290,240- 350,240- 0,240-"},
        ThreeCase{"FourthTrainer", Grade::Fourth, false, 1, 2, 3, 6, "4",
                  "50,230- 110,230- 170,230- 230,230- 290,230- 350,230- 0,230-"},
        ThreeCase{"FourthRoveRozo", Grade::Fourth, true, 1, 2, 3, 6, "4",
                  "50,230- 110,230- 170,230- 230,230- 290,230- 350,230- 0,230-"},
        // -3 + (-5) + 4 = ?: the bracketed second number is four glyphs wide, the first two.
        ThreeCase{"FourthBrackets", Grade::Fourth, false, -3, -5, 4, -4, "4 5 r:-4",
                  "50,230 170,230 230,230 470,230 530,230 590,230 650,230"},
        // The displayed widths at 0.8; the left edge and the top stay.
        ThreeCase{"Reduced", G1, false, 1, 2, 3, 6, "4 5 r:6",
                  "50,310 98,310 146,310 194,310 242,310 290,310 338,310", 0.8}),
    [](const testing::TestParamInfo<ThreeCase>& info) { return std::string(info.param.name); });

TEST(ThreeOperandsGlyphs, OneSignTwiceBracketsOnlyOnTheLaterNegativesAndNoAnswerShown) {
    testsupport::SettingsGuard settings;
    Screen screen;
    FourthGradeThreeOperandsManager manager(screen.context);
    auto& renderer = dynamic_cast<FourthGradeThreeOperandsRenderer&>(*manager.mNativeTaskRenderer);
    // One by one directly above the bottom child, so the last inserted lies lowest.
    ASSERT_EQ(screen.parent->numChildren(), 8);
    // Listed from the lowest up: the result is child 1 and the first operand is child 7.
    const Operand* order[] = {renderer.mResult.get(),    renderer.mEquals.get(),   renderer.mOperand3.get(),
                              renderer.mOperator2.get(), renderer.mOperand2.get(), renderer.mOperator1.get(),
                              renderer.mOperand1.get()};
    // Child 0 is the bottom child and not part of the row, hence i + 1.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(screen.parent->getChildAt(i + 1).get(), order[i]) << i;

    struct Case {
        double a, b, c, r;
        int sign;
        const char *operand1, *operand2, *operand3;
    };
    // One renderer serves the three tasks in turn, so glyphs left over from the task before would
    // show in the comparison. Positions count from the sprite's own left edge: -5 in second place
    // gives bracket 0, minus 60, digit 120, bracket 180.
    for (const Case& c : {
             Case{-3, -5, 4, -4, Operand::PLUS, "ImgMinus@0 Img3@60",
                  "ImgBracketLeft@0 ImgMinus@60 Img5@120 ImgBracketRight@180", "Img4@0"},
             Case{4, 5, -3, 6, Operand::MINUS, "Img4@0", "Img5@0",
                  "ImgBracketLeft@0 ImgMinus@60 Img3@120 ImgBracketRight@180"},
             Case{2, 0, 3, 0, Operand::MULTIPLY, "Img2@0", "Img0@0", "Img3@0"},
         }) {
        manager.mNumOperand1 = c.a;
        manager.mNumOperand2 = c.b;
        manager.mNumOperand3 = c.c;
        manager.mNumResult = c.r;
        renderer.step3SetOperatorSign(c.sign);
        renderer.step4PrepareConfiguredTaskForDisplay();
        EXPECT_EQ(glyphs(*renderer.mOperand1), c.operand1) << c.a;
        EXPECT_EQ(glyphs(*renderer.mOperand2), c.operand2) << c.a;
        EXPECT_EQ(glyphs(*renderer.mOperand3), c.operand3) << c.a;
        // Both operators carry the sign the manager passed; step 4 never redraws them.
        EXPECT_EQ(glyphs(*renderer.mOperator1), glyphs(*renderer.mOperator2));
        EXPECT_EQ(renderer.mOperator1->mLastValuePart1, c.sign);
        EXPECT_EQ(glyphs(*renderer.mEquals), "ImgEquals@0");
        // Measured, then emptied: the expected answer never shows.
        EXPECT_EQ(glyphs(*renderer.mResult), "");
        EXPECT_FALSE(renderer.mResult->visible());
    }

    // A negative answer carries its minus without brackets, in the verdict's colour.
    renderer.step5ShowTask();
    // mNumResult is still 0 from the last case, so 0 is accepted and -12 is rejected. The digit
    // glyphs end in R for the accepted answer and in W for the rejected one.
    EXPECT_TRUE(manager.step4ProcessAnswer(taskfixtures::replyFor(0)));
    EXPECT_EQ(glyphs(*renderer.mResult), "Img0R@0");
    EXPECT_FALSE(manager.step4ProcessAnswer(taskfixtures::replyFor(-12)));
    EXPECT_EQ(glyphs(*renderer.mResult), "ImgMinusRed@0 Img1W@60 Img2W@120");
    // Only the answer is coloured.
    EXPECT_EQ(glyphs(*renderer.mOperand1), "Img2@0");
}

} // namespace
