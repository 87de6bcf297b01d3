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

struct BalanceCase {
    const char* name;
    bool thirdGrade;
    bool roveRozo;
    int taskType;
    double a, b, c, d; // a - b = c - d
    const char* script;
    // The seven sprites left to right, then "| mShiftMaxX mShiftCurrentX".
    const char* expected;
    double scale = 1;
};

void PrintTo(const BalanceCase& c, std::ostream* os) {
    *os << c.name;
}

class BalanceLayoutTest : public testing::TestWithParam<BalanceCase> {
  protected:
    testsupport::SettingsGuard settings;
};

template <class Manager> std::string layoutAfter(Screen& screen, const BalanceCase& c) {
    Manager manager(screen.context);
    auto& renderer = dynamic_cast<BalanceEquationsRenderer&>(*manager.mNativeTaskRenderer);
    manager.mTaskType = c.taskType;
    manager.mNumLeftOperand1 = c.a;
    manager.mNumLeftOperand2 = c.b;
    manager.mNumRightOperand1 = c.c;
    manager.mNumRightOperand2 = c.d;
    renderer.step3SetOperatorSign(Operand::MINUS);
    run(renderer, c.script, [&manager](int type) { manager.mTaskType = type; });
    std::ostringstream shift;
    shift << " | " << renderer.mShiftMaxX << " " << renderer.mShiftCurrentX;
    return layout({renderer.mLOperand1.get(), renderer.mLOperator.get(), renderer.mLOperand2.get(),
                   renderer.mEquals.get(), renderer.mROperand1.get(), renderer.mROperator.get(),
                   renderer.mROperand2.get()}) +
           shift.str();
}

TEST_P(BalanceLayoutTest, PlacesEverySprite) {
    const BalanceCase& c = GetParam();
    if (c.roveRozo)
        AppSettings::enableRoveRozo();
    else
        AppSettings::enableTrainer();
    AppSettings::REDUCED_RENDERING_SCALE = c.scale;
    Screen screen;
    const std::string actual = c.thirdGrade ? layoutAfter<ThirdGradeBalanceEquationsManager>(screen, c)
                                            : layoutAfter<SecondGradeBalanceEquationsManager>(screen, c);
    EXPECT_EQ(actual, c.expected);
}

constexpr int LEFT1 = BalanceEquationsManager::TASK_TYPE_LEFT_OPERAND_1;
constexpr int LEFT2 = BalanceEquationsManager::TASK_TYPE_LEFT_OPERAND_2;
constexpr int RIGHT1 = BalanceEquationsManager::TASK_TYPE_RIGHT_OPERAND_1;
constexpr int RIGHT2 = BalanceEquationsManager::TASK_TYPE_RIGHT_OPERAND_2;

INSTANTIATE_TEST_SUITE_P(
    Rows, BalanceLayoutTest,
    testing::Values(
        // Nothing is laid out or moves before the first task.
        BalanceCase{"PenBeforeTheFirstTask", false, false, LEFT2, 15, 5, 12, 2, "6:1000",
                    "0,0- 0,0- 0,0- 0,0- 0,0- 0,0- 0,0- | nan nan"},
        // 15 - ? = 12 - 2: a 200 gap after the operator; the right-hand part may start at most at 980.
        BalanceCase{"SecondPrepared", false, false, LEFT2, 15, 5, 12, 2, "4",
                    "50,220- 170,220- 0,220- 430,220- 490,220- 610,220- 670,220- | 980 430"},
        BalanceCase{"SecondAnswerCentred", false, true, LEFT2, 15, 5, 12, 2, "4 5 r:5",
                    "50,220 170,220 300,220 430,220 490,220 610,220 670,220 | 980 430"},
        BalanceCase{"PenPushes", false, false, LEFT2, 15, 5, 12, 2, "4 5 6:560",
                    "50,220 170,220 0,220 500,220 560,220 680,220 740,220 | 980 500"},
        BalanceCase{"PenWithinReachMovesNothing", false, false, LEFT2, 15, 5, 12, 2, "4 5 6:500",
                    "50,220 170,220 0,220 430,220 490,220 610,220 670,220 | 980 430"},
        BalanceCase{"PenStopsAtTheRightEdge", false, false, LEFT2, 15, 5, 12, 2, "4 5 6:5000",
                    "50,220 170,220 0,220 980,220 1040,220 1160,220 1220,220 | 980 980"},
        BalanceCase{"CentredInTheWidenedRoom", false, false, LEFT2, 15, 5, 12, 2, "4 5 6:560 r:5",
                    "50,220 170,220 335,220 500,220 560,220 680,220 740,220 | 980 500"},
        // An answer as wide as the room or wider closes it, and the rest follows directly.
        BalanceCase{"WideAnswerCloses", false, false, LEFT2, 15, 5, 12, 2, "4 5 w:12345",
                    "50,220 170,220 230,220 530,220 590,220 710,220 770,220 | 980 530"},
        // Step 10 leaves the shifted part; the next task lays out afresh.
        BalanceCase{"WipeKeepsTheShift", false, false, LEFT2, 15, 5, 12, 2, "4 5 w:12345 10",
                    "50,220 170,220 230,220- 530,220 590,220 710,220 770,220 | 980 530"},
        BalanceCase{"NextTaskRestores", false, false, LEFT2, 15, 5, 12, 2, "4 5 w:12345 10 2 4 5",
                    "50,220 170,220 0,220 430,220 490,220 610,220 670,220 | 980 430"},
        // A four-digit open number makes a gap of its own width, 240, which its answer then fills exactly.
        BalanceCase{"FourDigitGap", false, false, LEFT2, 1240, 1234, 16, 10, "4 5",
                    "50,220 290,220 0,220 590,220 650,220 770,220 830,220 | 920 590"},
        BalanceCase{"FourDigitAnswerFillsItsGap", false, false, LEFT2, 1240, 1234, 16, 10, "4 5 r:1234",
                    "50,220 290,220 350,220 590,220 650,220 770,220 830,220 | 920 590"},
        // ? - 5 = 12 - 2: the whole row after a 200 gap; the answer ends where the operator begins.
        BalanceCase{"FirstOpen", false, false, LEFT1, 15, 5, 12, 2, "4 5",
                    "0,220 250,220 310,220 370,220 430,220 550,220 610,220 | 860 250"},
        BalanceCase{"FirstOpenAnswer", false, false, LEFT1, 15, 5, 12, 2, "4 5 r:15",
                    "130,220 250,220 310,220 370,220 430,220 550,220 610,220 | 860 250"},
        BalanceCase{"FirstOpenFollowsThePen", false, false, LEFT1, 15, 5, 12, 2, "4 5 6:400 w:15",
                    "220,220 340,220 400,220 460,220 520,220 640,220 700,220 | 860 340"},
        BalanceCase{"FirstOpenWideAnswerHasNoLowerBound", false, false, LEFT1, 15, 5, 12, 2, "4 5 w:123456",
                    "-110,220 250,220 310,220 370,220 430,220 550,220 610,220 | 860 250"},
        // 15 - 5 = ? - 2.
        BalanceCase{"ThirdOpen", false, false, RIGHT1, 15, 5, 12, 2, "4 5 r:12",
                    "50,220 170,220 230,220 290,220 390,220 550,220 610,220 | 1160 550"},
        // A row so wide that a wide answer pushes it past the right edge.
        BalanceCase{"ThirdOpenPastTheEdge", false, false, RIGHT1, 123456, 123450, 13, 7, "4 5 w:123456",
                    "50,220 410,220 470,220 830,220 890,220 1250,220 1310,220 | 1160 1250"},
        // 15 - 5 = 12 - ?: nothing ever shifts; the answer follows the operator, whatever its width.
        BalanceCase{"LastOpen", false, false, RIGHT2, 15, 5, 12, 2, "4",
                    "50,220- 170,220- 230,220- 290,220- 350,220- 470,220- 0,220- | 0 0"},
        BalanceCase{"LastOpenNeverShifts", false, false, RIGHT2, 15, 5, 12, 2, "4 5 6:900 6:5000 w:123456",
                    "50,220 170,220 230,220 290,220 350,220 470,220 530,220 | 0 0"},
        // A type outside 0-3 leaves everything where it was: nothing placed, hidden, drawn or shown; only
        // the pen's shift rule still runs on the numbers.
        BalanceCase{"UnknownTypeFresh", false, false, 4, 15, 5, 12, 2, "4 6:900 w:5 10",
                    "0,0- 0,0- 0,0- 0,0- 0,0- 0,0- 0,0- | nan nan"},
        BalanceCase{"UnknownTypeAfterATask", false, false, LEFT2, 15, 5, 12, 2,
                    "4 5 w:5 t:4 4 6:900 w:123 10",
                    "50,220 170,220 300,220 430,220 490,220 610,220 670,220 | 980 840"},
        BalanceCase{"ThirdGrade", true, true, LEFT2, 15, 5, 12, 2, "4 5 r:5",
                    "50,240 170,240 300,240 430,240 490,240 610,240 670,240 | 980 430"},
        // The displayed widths at 0.8; the left edge, the least gap and the top stay.
        BalanceCase{"Reduced", false, false, LEFT2, 15, 5, 12, 2, "4 5 r:5",
                    "50,220 146,220 270,220 394,220 442,220 538,220 586,220 | 1040 394", 0.8}),
    [](const testing::TestParamInfo<BalanceCase>& info) { return std::string(info.param.name); });

TEST(BalanceGlyphs, OneSignOnBothSidesAndTheOpenNumberOnlyMeasured) {
    testsupport::SettingsGuard settings;
    Screen screen;
    SecondGradeBalanceEquationsManager manager(screen.context);
    auto& renderer = dynamic_cast<SecondGradeBalanceEquationsRenderer&>(*manager.mNativeTaskRenderer);
    ASSERT_EQ(screen.parent->numChildren(), 8);
    EXPECT_EQ(screen.parent->getChildAt(1).get(), renderer.mROperand2.get());
    EXPECT_EQ(screen.parent->getChildAt(7).get(), renderer.mLOperand1.get());

    manager.mTaskType = BalanceEquationsManager::TASK_TYPE_RIGHT_OPERAND_1;
    manager.mNumLeftOperand1 = 15;
    manager.mNumLeftOperand2 = 5;
    manager.mNumRightOperand1 = 12;
    manager.mNumRightOperand2 = 2;
    renderer.step3SetOperatorSign(Operand::PLUS);
    renderer.step4PrepareConfiguredTaskForDisplay();
    EXPECT_EQ(glyphs(*renderer.mLOperator), "ImgPlus@0");
    EXPECT_EQ(glyphs(*renderer.mROperator), "ImgPlus@0");
    EXPECT_EQ(glyphs(*renderer.mEquals), "ImgEquals@0");
    EXPECT_EQ(glyphs(*renderer.mROperand1), "");
    EXPECT_EQ(glyphs(*renderer.mROperand2), "Img2@0");

    // An unread reply in red, then the manager's verdicts, all into the open number.
    renderer.step8SetAnswerValue({10, 10, 2, -1, -1, -1, -1, -1, -1}, true, false);
    EXPECT_EQ(glyphs(*renderer.mROperand1), "ImgQuestion@0 Img2W@60");
    EXPECT_TRUE(manager.step4ProcessAnswer(taskfixtures::replyFor(12)));
    EXPECT_EQ(glyphs(*renderer.mROperand1), "Img1R@0 Img2R@60");
    EXPECT_EQ(glyphs(*renderer.mLOperand1), "Img1@0 Img5@60");
}

} // namespace
