/*
 * Checks where the task renderers put the sprites of an equation row, and what they draw there, by
 * running the renderers' numbered steps, mostly from short scripts. A Screen holds the parent
 * sprite, the fakes and a factory; a manager built on its context gets a real renderer from that
 * factory, the test writes a task into the manager's fields, and the steps work from them.
 * Positions are compared as text, so one string covers five sprites and their visibility. The game
 * kind is a global setting, chosen before the manager is built. Block glyphs are 60 wide and 131
 * high, so expected numbers can be worked out by hand.
 */
#include "app/AppSettings.h"
#include "games/TaskFixtures.h"
#include "games/TaskRendererHeaders.h"
#include "headless/HeadlessRuntime.h"
#include "platform/Sprite.h"
#include "renderer/GlyphFixtures.h"
#include "support/SettingsGuard.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <type_traits>

namespace {

using glyphfixtures::BlockGlyphs;
using glyphfixtures::glyphs;
using glyphfixtures::TestNotation;
using taskfixtures::FakeHost;
using taskfixtures::FakeProgress;
using taskfixtures::replyFor;

// The real renderers, drawing onto a plain sprite.
class SpriteRendererFactory : public ITaskRendererFactory {
  public:
    // Both are kept as references, so the sprite and the host must outlive the factory.
    SpriteRendererFactory(platform::Sprite& parent, IGameEngineHost& app) : mParent(parent), mApp(app) {}

    // Says yes for every id, even for the managers whose makeRenderer below returns nullptr.
    bool makesRendererFor(TaskManagerId) const override { return true; }
    // The fraction renderers also need the fraction boards; they are not made here.
#define X(Manager, slot, Renderer, Handed, folder)                                                           \
    std::unique_ptr<Handed> makeRenderer(Manager& m) override {                                              \
        if constexpr (std::is_constructible_v<Renderer, Manager&, platform::Sprite&, IGameEngineHost&>)      \
            return std::make_unique<Renderer>(m, mParent, mApp);                                             \
        else                                                                                                 \
            return nullptr;                                                                                  \
    }
    // Each entry of the list becomes one makeRenderer override. The constructor check is made at
    // compile time, and make_unique is not instantiated in the discarded branch, so a renderer
    // that needs other arguments still compiles and its manager gets nullptr.
    TASK_MANAGERS(X)
#undef X

  private:
    platform::Sprite& mParent;
    IGameEngineHost& mApp;
};

// One game screen with a bottom child, the notation and the block glyphs the renderers draw with.
struct Screen {
    // The extra child takes index 0, which lets a test see that the renderers insert their sprites
    // above it and not at the very bottom.
    Screen() { parent->addChild(std::make_shared<platform::Sprite>()); }

    testsupport::HeadlessRuntime rt;
    BlockGlyphs blocks;
    TestNotation notation;
    std::shared_ptr<platform::Sprite> parent = std::make_shared<platform::Sprite>();
    FakeHost host;
    FakeProgress progress;
    // Members are built in the order of declaration: parent and notation must stand above the
    // factory, and the factory, host and progress above the context.
    SpriteRendererFactory factory{*parent, notation};
    TaskContext context{host, progress, factory};
};

// Runs a script of renderer calls: "4" step 4, "5" step 5, "2" step 2, "10" step 10, "6:x" step 6 at
// board x, "r:v" / "w:v" the reply of v judged right / wrong (step 8), then step 9.
void run(ITaskRenderer& renderer, const std::string& script) {
    std::istringstream in(script);
    std::string step;
    while (in >> step) {
        // A step without a colon gives npos, so the name is the whole word and the argument 0.
        const auto colon = step.find(':');
        const std::string name = step.substr(0, colon);
        const double arg = colon == std::string::npos ? 0 : std::stod(step.substr(colon + 1));
        if (name == "2")
            renderer.step2HideTask();
        else if (name == "4")
            renderer.step4PrepareConfiguredTaskForDisplay();
        else if (name == "5")
            renderer.step5ShowTask();
        else if (name == "6")
            renderer.step6OnBoardPaint(arg);
        else if (name == "10")
            renderer.step10HideIncorrectAnswer();
        else if (name == "r" || name == "w") {
            // The last two arguments ask for red and for green, so "w" sets the first and "r" the
            // second. The verdict comes from the script alone; the manager does not judge the
            // number here.
            renderer.step8SetAnswerValue(replyFor(static_cast<long long>(arg)), name == "w", name == "r");
            renderer.step9SetFinalPositionAndShowAnswer();
        } else
            ADD_FAILURE() << "unknown step " << step;
    }
}

// "x,y" per sprite, with "-" when hidden.
std::string layout(std::initializer_list<const Operand*> operands) {
    std::ostringstream out;
    bool first = true;
    for (const Operand* o : operands) {
        out << (first ? "" : " ") << o->x() << "," << o->y() << (o->visible() ? "" : "-");
        first = false;
    }
    return out.str();
}

// Names the manager a case runs on. A table row holds only run-time values, so the test's switch
// turns this into the template argument of layoutAfter.
enum class Kind { Kindergarten, FirstGrade, SecondGrade, SimpleMath, ThirdGrade, FourthGrade, ThreeNumbers };

// One task, one script and the row it must end in. The name also becomes part of the test's name,
// so it must be unique and may hold letters and digits only.
struct RowCase {
    const char* name;
    Kind kind;
    bool roveRozo;
    int taskType;
    int a, b, c; // a op b = c
    const char* script;
    // mOperand1, mOperator, mOperand2, mEquals, mResult.
    const char* expected;
};

// GoogleTest finds this overload by the argument's type and prints a failing case by its name;
// without it the struct would be shown as raw bytes.
void PrintTo(const RowCase& c, std::ostream* os) {
    *os << c.name;
}

class RowLayoutTest : public testing::TestWithParam<RowCase> {
  protected:
    testsupport::SettingsGuard settings;
};

template <class Manager> void setTask(Manager& m, const RowCase& c) {
    m.mTaskType = c.taskType;
    m.mNumOperand1 = c.a;
    m.mNumOperand2 = c.b;
    m.mNumResult = c.c;
}
// This manager keeps its numbers in fields with other names. Overload resolution prefers a plain
// function to an equally good template, so layoutAfter can call setTask for every manager alike.
void setTask(SimleMathTaskManager& m, const RowCase& c) {
    m.mTaskType = c.taskType;
    m.mMathOperand1 = c.a;
    m.mMathOperand2 = c.b;
    m.mMathResult = c.c;
}

// Builds the manager, and through it the renderer, on the given screen, then runs the script and
// reads the row. The manager is local, so it is gone before the screen whose context it uses.
template <class Manager> std::string layoutAfter(Screen& screen, const RowCase& c) {
    Manager manager(screen.context);
    // A cast to a reference throws std::bad_cast when the factory made some other renderer, so a
    // wrong type cannot go on unnoticed.
    auto& renderer = dynamic_cast<RowRenderer&>(*manager.mNativeTaskRenderer);
    // Comes before the script because step 4 lays the row out from these fields.
    setTask(manager, c);
    // Each case draws a minus. All block glyphs are equally wide, so another sign would give the
    // same positions.
    renderer.step3SetOperatorSign(Operand::MINUS);
    run(renderer, c.script);
    return layout({renderer.mOperand1.get(), renderer.mOperator.get(), renderer.mOperand2.get(),
                   renderer.mEquals.get(), renderer.mResult.get()});
}

TEST_P(RowLayoutTest, PlacesEverySprite) {
    const RowCase& c = GetParam();
    // Set before the manager exists, so that both the renderer's construction and its steps run
    // under the chosen kind. It decides the row's height: the first grade's y is 310 for the
    // trainer and 250 for Rove Rozo.
    if (c.roveRozo)
        AppSettings::enableRoveRozo();
    else
        AppSettings::enableTrainer();
    Screen screen;
    std::string actual;
    switch (c.kind) {
    case Kind::Kindergarten:
        actual = layoutAfter<KindergartenManager>(screen, c);
        break;
    case Kind::FirstGrade:
        actual = layoutAfter<FirstGradeManager>(screen, c);
        break;
    case Kind::SecondGrade:
        actual = layoutAfter<SecondGradeManager>(screen, c);
        break;
    case Kind::SimpleMath:
        actual = layoutAfter<SimleMathTaskManager>(screen, c);
        break;
    case Kind::ThirdGrade:
        actual = layoutAfter<ThirdGradeManager>(screen, c);
        break;
    case Kind::FourthGrade:
        actual = layoutAfter<FourthGradeManager>(screen, c);
        break;
    case Kind::ThreeNumbers:
        actual = layoutAfter<ThreeNumbersManager>(screen, c);
        break;
    }
    EXPECT_EQ(actual, c.expected);
}

constexpr int RESULT = TaskManagerBase::TASK_TYPE_RESULT;
constexpr int RIGHT = TaskManagerBase::TASK_TYPE_RIGHT_OPERAND;
constexpr int LEFT = TaskManagerBase::TASK_TYPE_LEFT_OPERAND;
constexpr Kind FG = Kind::FirstGrade;

// How the numbers come about: 7 stands at 50, the operator at 50 + 60 = 110, and the gap runs from
// 170 to 170 + 300 = 470, where the equals sign stands. The pen's board x is 100 more than the
// row's x, so 6:560 means 460, which is 10 from the equals sign and moves it to 460 + 40 = 500.
// 6:540 means 440, exactly 30 away, and moves nothing. The push ends where the last sprite touches
// 1280: 1280 - 60 = 1220.
INSTANTIATE_TEST_SUITE_P(
    Rows, RowLayoutTest,
    testing::Values(
        // Nothing is laid out or moves before the first task.
        RowCase{"PenBeforeTheFirstTask", FG, false, RIGHT, 7, 4, 3, "6:1000", "0,0- 0,0- 0,0- 0,0- 0,0-"},
        // 7 - ? = 3: a 300 gap; the answer waits empty and hidden at x 0.
        RowCase{"RightGap", FG, false, RIGHT, 7, 4, 3, "4", "50,310- 110,310- 0,310- 470,310- 530,310-"},
        RowCase{"RightGapShown", FG, false, RIGHT, 7, 4, 3, "4 5", "50,310 110,310 0,310 470,310 530,310"},
        RowCase{"RightGapRoveRozo", FG, true, RIGHT, 7, 4, 3, "4",
                "50,250- 110,250- 0,250- 470,250- 530,250-"},
        // The pen within 30 px of the equals sign pushes it to stay 40 px ahead; not again for 10 px more.
        RowCase{"PenPushes", FG, false, RIGHT, 7, 4, 3, "4 5 6:540", "50,310 110,310 0,310 470,310 530,310"},
        RowCase{"PenPushesPastThreshold", FG, false, RIGHT, 7, 4, 3, "4 5 6:560 6:570",
                "50,310 110,310 0,310 500,310 560,310"},
        RowCase{"PenStopsAtTheRightEdge", FG, false, RIGHT, 7, 4, 3, "4 5 6:5000",
                "50,310 110,310 0,310 1160,310 1220,310"},
        // A one-digit answer centred in the widened room of 330; a six-digit one closes the gap.
        RowCase{"RightAnswerCentred", FG, false, RIGHT, 7, 4, 3, "4 5 6:560 r:4",
                "50,310 110,310 305,310 500,310 560,310"},
        RowCase{"RightAnswerAsWideAsTheRoomCloses", FG, false, RIGHT, 7, 4, 3, "4 5 w:12345",
                "50,310 110,310 170,310 470,310 530,310"},
        RowCase{"RightAnswerWide", FG, false, RIGHT, 7, 4, 3, "4 5 6:560 w:123456",
                "50,310 110,310 170,310 530,310 590,310"},
        // Step 10 leaves the shifted sprites; the next task restores them.
        RowCase{"WipeKeepsTheShift", FG, false, RIGHT, 7, 4, 3, "4 5 6:560 w:123456 10",
                "50,310 110,310 170,310- 530,310 590,310"},
        RowCase{"NextTaskRestores", FG, false, RIGHT, 7, 4, 3, "4 5 6:560 w:123456 10 2 4 5",
                "50,310 110,310 0,310 470,310 530,310"},
        // ? - 4 = 3: the row starts after a 350 gap; the answer ends at the operator.
        RowCase{"LeftGap", FG, false, LEFT, 7, 4, 3, "4 5", "0,310 400,310 460,310 520,310 580,310"},
        RowCase{"LeftPenPushes", FG, false, LEFT, 7, 4, 3, "4 5 6:600",
                "0,310 540,310 600,310 660,310 720,310"},
        RowCase{"LeftPenStops", FG, false, LEFT, 7, 4, 3, "4 5 6:5000",
                "0,310 1040,310 1100,310 1160,310 1220,310"},
        RowCase{"LeftAnswer", FG, false, LEFT, 7, 4, 3, "4 5 6:600 r:7",
                "480,310 540,310 600,310 660,310 720,310"},
        RowCase{"LeftAnswerFits", FG, false, LEFT, 7, 4, 3, "4 5 w:12345",
                "100,310 400,310 460,310 520,310 580,310"},
        RowCase{"LeftAnswerWide", FG, false, LEFT, 7, 4, 3, "4 5 w:123456",
                "50,310 410,310 470,310 530,310 590,310"},
        // 7 - 4 = ?: nothing moves, the answer follows the equals sign.
        RowCase{"ResultGap", FG, false, RESULT, 7, 4, 3, "4", "50,310- 110,310- 170,310- 230,310- 0,310-"},
        RowCase{"ResultNeverShifts", FG, false, RESULT, 7, 4, 3, "4 5 6:900 6:1200 w:123456",
                "50,310 110,310 170,310 230,310 290,310"},
        RowCase{"KindergartenAsGradeOne", Kind::Kindergarten, false, RIGHT, 7, 4, 3, "4 5 6:560 r:4",
                "50,310 110,310 305,310 500,310 560,310"},
        RowCase{"KindergartenRoveRozo", Kind::Kindergarten, true, LEFT, 7, 4, 3, "4",
                "0,250- 400,250- 460,250- 520,250- 580,250-"},
        RowCase{"SecondGradeTrainer", Kind::SecondGrade, false, RESULT, 45, 12, 33, "4 5",
                "50,220 170,220 230,220 350,220 0,220"},
        RowCase{"SecondGradeRoveRozo", Kind::SecondGrade, true, RIGHT, 45, 12, 33, "4 5 r:12",
                "50,220 170,220 320,220 530,220 590,220"},
        RowCase{"ThirdGradeTrainer", Kind::ThirdGrade, false, LEFT, 45, 12, 33, "4 5 r:45",
                "280,220 400,220 460,220 580,220 640,220"},
        RowCase{"ThirdGradeRoveRozo", Kind::ThirdGrade, true, RIGHT, 45, 12, 33, "4 5 r:12",
                "50,220 170,220 320,220 530,220 590,220"},
        RowCase{"FourthGradeTrainer", Kind::FourthGrade, false, RESULT, 45, 12, 33, "4 5 r:33",
                "50,220 170,220 230,220 350,220 410,220"},
        RowCase{"FourthGradeRoveRozo", Kind::FourthGrade, true, LEFT, 45, 12, 33, "4",
                "0,220- 400,220- 460,220- 580,220- 640,220-"},
        RowCase{"SimpleMathTrainer", Kind::SimpleMath, false, LEFT, 100, 25, 75, "4 5 r:100",
                "220,220 400,220 460,220 580,220 640,220"},
        RowCase{"SimpleMathRoveRozo", Kind::SimpleMath, true, RESULT, 100, 25, 75, "4 5 r:75",
                "50,220 230,220 290,220 410,220 470,220"},
        // The first grade's row at its own height; a negative second number is four glyphs wide with its
        // brackets.
        RowCase{"ThreeNumbersTrainer", Kind::ThreeNumbers, false, RIGHT, 7, 4, 3, "4",
                "50,250- 110,250- 0,250- 470,250- 530,250-"},
        RowCase{"ThreeNumbersRoveRozo", Kind::ThreeNumbers, true, LEFT, 7, 4, 3, "4 5 r:7",
                "340,220 400,220 460,220 520,220 580,220"},
        RowCase{"ThreeNumbersNegativeSecond", Kind::ThreeNumbers, false, RESULT, 7, -4, 11, "4 5 r:11",
                "50,250 110,250 170,250 410,250 470,250"}),
    [](const testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

// Follows the glyphs, not the places, of 17 - ? = 8 through display and several replies. The gap
// must stay empty until a reply is drawn, and each new reply must replace the one before.
TEST(RowGlyphs, ShowsTheTaskWithoutTheAnswerThenTheJudgedAnswer) {
    testsupport::SettingsGuard settings;
    Screen screen;
    FirstGradeManager manager(screen.context);
    auto& renderer = dynamic_cast<FirstGradeRenderer&>(*manager.mNativeTaskRenderer);
    // One by one directly above the bottom child, so the last inserted lies lowest.
    ASSERT_EQ(screen.parent->numChildren(), 6);
    const Operand* order[] = {renderer.mResult.get(), renderer.mEquals.get(), renderer.mOperand2.get(),
                              renderer.mOperator.get(), renderer.mOperand1.get()};
    // Index 0 is the screen's own bottom child, so the row starts at 1.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(screen.parent->getChildAt(i + 1).get(), order[i]) << i;

    manager.mTaskType = TaskManagerBase::TASK_TYPE_RIGHT_OPERAND;
    manager.mNumOperand1 = 17;
    manager.mNumOperand2 = 9;
    manager.mNumResult = 8;
    renderer.step3SetOperatorSign(Operand::MINUS);
    // Draws the row but leaves it hidden; the checks below read the children, which are there
    // whether or not the sprite is visible.
    renderer.step4PrepareConfiguredTaskForDisplay();
    EXPECT_EQ(glyphs(*renderer.mOperand1), "Img1@0 Img7@60");
    EXPECT_EQ(glyphs(*renderer.mOperator), "ImgMinus@0");
    EXPECT_EQ(glyphs(*renderer.mOperand2), ""); // measured, then cleared
    EXPECT_EQ(glyphs(*renderer.mEquals), "ImgEquals@0");
    EXPECT_EQ(glyphs(*renderer.mResult), "Img8@0");

    // A reply the recogniser could not read: red, a question mark per unread symbol.
    renderer.step8SetAnswerValue({10, 10, 5, -1, -1, -1, -1, -1, -1}, true, false);
    // The first entry of a reply gets no glyph of its own here: of 10, 10, 5 the second 10 becomes
    // the question mark and the 5 follows it. The images ending in W belong to the red drawing.
    EXPECT_EQ(glyphs(*renderer.mOperand2), "ImgQuestion@0 Img5W@60");
    // The manager's verdict on a list shorter than a reply.
    EXPECT_FALSE(manager.step4ProcessAnswer({-1, 8}));
    // 8 is not the missing 9, so the manager itself has the answer drawn in red. The two entries
    // are enough, although a full reply has nine.
    EXPECT_EQ(glyphs(*renderer.mOperand2), "Img8W@0");
    EXPECT_TRUE(manager.step4ProcessAnswer(replyFor(9)));
    // The images ending in R belong to the green drawing of a right answer.
    EXPECT_EQ(glyphs(*renderer.mOperand2), "Img9R@0");
    // Step 5 is left out in this test, so the answer has to become visible without it.
    renderer.step9SetFinalPositionAndShowAnswer();
    EXPECT_TRUE(renderer.mOperand2->visible());
    // Margin 50, two digits of 17, the operator, then half of what the one-digit answer leaves
    // free in the gap of 300: 230 + 120 = 350.
    EXPECT_DOUBLE_EQ(renderer.mOperand2->x(), 50 + 120 + 60 + (300 - 60) / 2.0);
    // An empty list (the fraction boards' call) draws the empty reply.
    manager.step4ProcessAnswer({});
    EXPECT_EQ(glyphs(*renderer.mOperand2), "");
}

// Row 2 of the relation renderer, as "x,y" of mOperand2_1, mOperator2, mOperand2_2, mEquals2, mResult2.
struct RelationBench {
    // The order matters: the manager is built on the screen's context, and the renderer is a
    // reference into what the manager holds.
    Screen screen;
    FirstGradeRelationManager manager{screen.context};
    FirstGradeRelationRenderer& renderer =
        dynamic_cast<FirstGradeRelationRenderer&>(*manager.mNativeTaskRenderer);

    // The upper row is 1 + 1 = 2 and the lower 2 - 1 = 1, whatever sign is passed; the gap named
    // by taskType lies in the lower row. The game kind must be set before this runs, since the
    // manager and its renderer are built here.
    RelationBench(int taskType, int sign) {
        manager.mTaskType = taskType;
        manager.mNumTask1Operand1 = 1;
        manager.mNumTask1Operand2 = 1;
        manager.mNumTask1Result = 2;
        manager.mNumTask2Operand1 = 2;
        manager.mNumTask2Operand2 = 1;
        manager.mNumTask2Result = 1;
        // The sign goes to the lower row, and the upper row gets the opposite one: a minus gives
        // plus above and minus below.
        renderer.step3SetOperatorSign(sign);
    }
    std::string row1() const {
        return layout({renderer.mOperand1_1.get(), renderer.mOperator1.get(), renderer.mOperand1_2.get(),
                       renderer.mEquals1.get(), renderer.mResult1.get()});
    }
    std::string row2() const {
        return layout({renderer.mOperand2_1.get(), renderer.mOperator2.get(), renderer.mOperand2_2.get(),
                       renderer.mEquals2.get(), renderer.mResult2.get()});
    }
};

// Each block builds a new bench, so no shift or drawn answer carries over from one task type to
// the next. The upper row has no gap and must stay where it is throughout.
TEST(RelationLayout, TwoRowsOfOneFactFamily) {
    testsupport::SettingsGuard settings;
    AppSettings::enableTrainer();
    {
        // Ten sprites for the two rows plus the screen's bottom child. The upper row's first
        // number lies on top and the lower row's result lowest.
        RelationBench bench(TaskManagerBase::TASK_TYPE_RIGHT_OPERAND, Operand::MINUS);
        EXPECT_EQ(bench.screen.parent->numChildren(), 11);
        EXPECT_EQ(bench.screen.parent->getChildAt(1).get(), bench.renderer.mResult2.get());
        EXPECT_EQ(bench.screen.parent->getChildAt(10).get(), bench.renderer.mOperand1_1.get());
        // The pen step before step 4 must have no effect: the rows come out as if it had not been
        // called.
        run(bench.renderer, "6:1000 4 5");
        // 1 + 1 = 2 over 2 - [300] = 1, 90 px below the first row's numbers.
        EXPECT_EQ(bench.row1(), "50,120 110,120 170,120 230,120 290,120");
        // y is the upper row's 120 plus the glyph height 131 plus 90, which makes 341.
        EXPECT_EQ(bench.row2(), "50,341 110,341 0,341 470,341 530,341");
        EXPECT_EQ(glyphs(*bench.renderer.mOperator1), "ImgPlus@0");
        EXPECT_EQ(glyphs(*bench.renderer.mOperator2), "ImgMinus@0");
        EXPECT_EQ(glyphs(*bench.renderer.mOperand2_2), "");
        // The furthest x of the equals sign: room is kept for itself, the one-digit result and 103
        // px at the edge, so 1057.
        EXPECT_DOUBLE_EQ(bench.renderer.mShiftMaxX, 1280 - 60 - 60 - 103);
        // Too wide for the gap: the answer follows the operator and pushes the rest.
        run(bench.renderer, "w:123456");
        // Six digits are 360 wide against a gap of 300, so the answer starts at 170 and the equals
        // sign moves to 170 + 360 = 530.
        EXPECT_EQ(bench.row2(), "50,341 110,341 170,341 530,341 590,341");
        run(bench.renderer, "10");
        EXPECT_EQ(bench.row2(), "50,341 110,341 170,341- 530,341 590,341");
        // The pen pushes no further than 103 px inside the right edge; the answer is centred in the room.
        run(bench.renderer, "6:5000 r:1");
        // No step 4 comes between, so the push starts from 530 and ends at the limit of 1057. The
        // room is then 1057 - 170 = 887 wide, and the answer stands at 170 + (887 - 60) / 2 =
        // 583.5.
        EXPECT_EQ(bench.row2(), "50,341 110,341 583.5,341 1057,341 1117,341");
        EXPECT_EQ(bench.row1(), "50,120 110,120 170,120 230,120 290,120");
    }
    {
        // Any sign but a minus: a plus below and a minus above; the top stays in every game kind.
        AppSettings::enableRoveRozo();
        // The multiply sign is passed on purpose: it must not appear in either row.
        RelationBench bench(TaskManagerBase::TASK_TYPE_LEFT_OPERAND, Operand::MULTIPLY);
        EXPECT_EQ(glyphs(*bench.renderer.mOperator1), "ImgMinus@0");
        EXPECT_EQ(glyphs(*bench.renderer.mOperator2), "ImgPlus@0");
        run(bench.renderer, "4 5 6:5000");
        // With the gap on the left the operator leads the moving part. The equals sign stops at
        // the same 1057, so the operator ends two glyphs before it, at 937.
        EXPECT_EQ(bench.row2(), "0,341 937,341 997,341 1057,341 1117,341");
        run(bench.renderer, "w:123456");
        // The pen has already made room enough, so the wide answer moves nothing and just ends at
        // the operator: 937 - 360 = 577.
        EXPECT_EQ(bench.row2(), "577,341 937,341 997,341 1057,341 1117,341");
    }
    {
        RelationBench bench(TaskManagerBase::TASK_TYPE_RESULT, Operand::MINUS);
        run(bench.renderer, "4 5 6:1200 r:1");
        // With the result missing nothing stands to the right of the gap, so the pen has nothing
        // to push and the answer follows the equals sign at 230 + 60 = 290.
        EXPECT_EQ(bench.row2(), "50,341 110,341 170,341 230,341 290,341");
    }
}

// At 0.7 a glyph is 42 wide and 91.7 high, and sizes shrink with it, but the margin of 50, the gap
// of 300, the row distance of 90 and the edge of 103 stay as they are.
TEST(RelationLayout, ReducedGlyphsKeepTheFixedDistances) {
    testsupport::SettingsGuard settings;
    AppSettings::REDUCED_RENDERING_SCALE = 0.7;
    RelationBench bench(TaskManagerBase::TASK_TYPE_RIGHT_OPERAND, Operand::MINUS);
    run(bench.renderer, "4 5");
    EXPECT_DOUBLE_EQ(bench.renderer.mEquals2->y(), 120 + 0.7 * 131 + 90);
    EXPECT_DOUBLE_EQ(bench.renderer.mEquals2->x(), 50 + 42 + 42 + 300);
    EXPECT_DOUBLE_EQ(bench.renderer.mShiftMaxX, 1280 - 42 - 42 - 103);
    // Board x 504 is 404 in the row, exactly 30 before the equals sign at 434, and that is not yet
    // close enough to push.
    run(bench.renderer, "6:504");
    EXPECT_DOUBLE_EQ(bench.renderer.mEquals2->x(), 434); // the pen's 30 px threshold is not scaled
    run(bench.renderer, "6:505");
    // One pixel further leaves 29, so the sign moves to 405 + 40 = 445.
    EXPECT_DOUBLE_EQ(bench.renderer.mEquals2->x(), 445);
}

} // namespace

// Brackets belong to the second number alone: a negative first number or result is drawn without
// them, and the answer put into the second number's gap follows the sign of the task's number, not
// of the reply.
TEST(ThreeNumbersRow, BracketsTheSecondNumberAndItsGapOnlyWhenNegative) {
    testsupport::SettingsGuard settings;
    Screen screen;
    ThreeNumbersManager manager(screen.context);
    auto& renderer = dynamic_cast<ThreeNumbersRenderer&>(*manager.mNativeTaskRenderer);
    // Looks for a part of the image name, so either bracket is enough, whatever its colour.
    auto bracketed = [](const Operand& o) { return glyphs(o).find("Bracket") != std::string::npos; };
    // -8 - (-5) = -3: only b in brackets.
    manager.mTaskType = TaskManagerBase::TASK_TYPE_RESULT;
    manager.mNumOperand1 = -8;
    manager.mNumOperand2 = -5;
    manager.mNumResult = -3;
    renderer.step4PrepareConfiguredTaskForDisplay();
    EXPECT_TRUE(bracketed(*renderer.mOperand2));
    EXPECT_FALSE(bracketed(*renderer.mOperand1));
    // A negative answer in the result's place must still come without brackets.
    renderer.step8SetAnswerValue(replyFor(-3), false, true);
    EXPECT_FALSE(bracketed(*renderer.mResult));

    // An unrecognised answer in the gap of b: a red question mark, bracketed exactly when b < 0.
    const std::vector<int> unrecognised{10, 10, -1, -1, -1, -1, -1, -1, -1};
    manager.mTaskType = TaskManagerBase::TASK_TYPE_RIGHT_OPERAND;
    // The same renderer takes -5 first and 5 second, and brackets stay with an Operand until they
    // are set again, so the second round fails if the first one's brackets are left over.
    for (double b : {-5.0, 5.0}) {
        manager.mNumOperand2 = b;
        // Keeps the equation true for each b: -8 - (-5) = -3 and -8 - 5 = -13.
        manager.mNumResult = -8 - b;
        renderer.step4PrepareConfiguredTaskForDisplay();
        renderer.step8SetAnswerValue(unrecognised, true, false);
        // Makes sure that something was drawn, because an empty operand would also pass the check
        // for no brackets when b is 5.
        EXPECT_NE(glyphs(*renderer.mOperand2).find("ImgQuestion"), std::string::npos) << b;
        EXPECT_EQ(bracketed(*renderer.mOperand2), b < 0) << b;
    }
}
