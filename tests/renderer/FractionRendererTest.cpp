#include "app/AppSettings.h"
#include "games/IFractionInputHost.h"
#include "games/TaskFixtures.h"
#include "games/generic/FractionsWholeNumbersRenderer.h"
#include "games/generic/NumbersToFractionsRenderer.h"
#include "games/generic/ThreeFractionsRenderer.h"
#include "games/thirdGrade/ThirdGradeFractionsRenderer.h"
#include "games/thirdGrade/ThirdGradeSimpleFractionsRenderer.h"
#include "headless/HeadlessRuntime.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/SimpleButton.h"
#include "platform/Sprite.h"
#include "renderer/GlyphFixtures.h"
#include "support/SettingsGuard.h"
#include "utils/AssetClass.h"
#include "utils/AssetList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using glyphfixtures::glyphs;
using glyphfixtures::TestNotation;
using taskfixtures::FakeHost;
using taskfixtures::FakeProgress;
using taskfixtures::replyFor;
using H = IFractionInputHost;

// The open board decides which part of the answer a reply or a clearing goes to: numerator,
// denominator or whole part.
constexpr unsigned TOP = H::FRAC_BOARD_TOP;
constexpr unsigned BOTTOM = H::FRAC_BOARD_BOTTOM;
constexpr unsigned LEFT = H::FRAC_BOARD_LEFT;

// While it lives, every glyph is a 60 x 131 block and every fraction bar a 100 x 10 strip.
class FractionGlyphs {
  public:
    FractionGlyphs() {
        // The source is static in Operand, so it has to be in place before a renderer draws its
        // first glyph. With blocks of a fixed size the expected positions can be worked out by
        // hand.
        Operand::setGlyphSource([](const AssetClass& image) {
            const std::string name = image.entry().name;
            // A match at position 0 is a prefix test, so names that merely continue after the
            // prefix count as bars too.
            const bool bar = name.rfind("ImgFractionSeparator", 0) == 0;
            auto bitmap = std::make_shared<platform::Bitmap>(
                std::make_shared<platform::BitmapData>(bar ? 100 : 60, bar ? 10 : 131, true, 0xFF336699));
            // The name is what the glyph checks read back, such as Img2R for a green 2, so a glyph
            // keeps its asset's name.
            bitmap->setName(name);
            return bitmap;
        });
    }
    // Takes the static source away again. Copying is forbidden because the end of a copy would
    // remove the source while the first object still needs it.
    ~FractionGlyphs() { Operand::setGlyphSource({}); }
    FractionGlyphs(const FractionGlyphs&) = delete;
    FractionGlyphs& operator=(const FractionGlyphs&) = delete;
};

// The settings of a trainer level, from the defaults (which come back when it goes): the row stands at its
// trainer height.
struct TrainerSettings {
    // The guard member is built before this body runs, so it is already there when the two
    // switches change.
    TrainerSettings() {
        AppSettings::USE_ROVE_ROZO = false;
        AppSettings::USE_MATH_TRAINER = true;
    }
    testsupport::SettingsGuard defaults;
};

// The game screen's fraction side as the renderers see it: opening a board hides the visible input
// buttons; a hand-over closes the board, brings those buttons back and has the manager judge, as the game
// screen does.
class FakeFractionInput : public IFractionInputHost {
  public:
    // Has to be set before the first hand-over, which calls it without a check; begin does that.
    ITaskManager* manager = nullptr;
    int handovers = 0;
    std::vector<bool> verdicts;

    // The buttons start hidden. Showing them is left to the renderer's step 5, so buttonsShown
    // tells what the renderer did.
    FakeFractionInput() {
        for (auto* b : {&mBtnFracInputLeft, &mBtnFracInputTop, &mBtnFracInputBottom}) {
            *b = std::make_shared<platform::SimpleButton>();
            (*b)->setVisible(false);
        }
    }

    // Switching boards without closing keeps the buttons hidden on first opening.
    void open(unsigned board) {
        const bool wasOpen = mCurrentFracBoard != FRAC_BOARD_NONE;
        mCurrentFracBoard = board;
        // Collecting again here would find the buttons already hidden and empty the list, and the
        // hand-over would then have nothing to bring back.
        if (wasOpen)
            return;
        mHidden.clear();
        for (const auto& b : {mBtnFracInputTop, mBtnFracInputBottom, mBtnFracInputLeft}) {
            if (b->visible()) {
                b->setVisible(false);
                mHidden.push_back(b);
            }
        }
    }
    void processFractionInput() override {
        ++handovers;
        // The buttons come back and the board closes before the manager judges. A right answer
        // makes the renderer hide the buttons during the verdict; in the other order they would be
        // shown again afterwards.
        for (const auto& b : mHidden)
            b->setVisible(true);
        mHidden.clear();
        mCurrentFracBoard = FRAC_BOARD_NONE;
        // The reply is empty because the manager judges the parts already stored in it. The
        // verdicts are kept in order, so a test sees how often and with what result it was asked.
        verdicts.push_back(manager->step4ProcessAnswer({}));
    }
    // The check button.
    void close() { processFractionInput(); }

    // The order is numerator, denominator, whole part, which is how the expected lists of three
    // are to be read.
    std::vector<bool> buttonsShown() const {
        return {mBtnFracInputTop->visible(), mBtnFracInputBottom->visible(), mBtnFracInputLeft->visible()};
    }

  private:
    std::vector<std::shared_ptr<platform::SimpleButton>> mHidden;
};

// The real fraction renderers on a plain sprite and the fake fraction side; the other renderers record.
class FractionRendererFactory : public taskfixtures::RecordingRendererFactory {
  public:
    // Keeps references only, so the sprite, the input and the notation have to outlive the factory
    // and the renderers it makes; Rig declares them first for that.
    FractionRendererFactory(platform::Sprite& parent, IFractionInputHost& input, IGameEngineHost& app)
        : mParent(parent), mInput(input), mApp(app) {}

    std::unique_ptr<IFractionTaskRenderer> makeRenderer(ThirdGradeFractionsManager& m) override {
        return std::make_unique<ThirdGradeFractionsRenderer>(m, mParent, mInput, mApp);
    }
    std::unique_ptr<IFractionTaskRenderer> makeRenderer(ThirdGradeSimpleFractionsManager& m) override {
        return std::make_unique<ThirdGradeSimpleFractionsRenderer>(m, mParent, mInput, mApp);
    }
    std::unique_ptr<IFractionTaskRenderer> makeRenderer(NumbersToFractionsManager& m) override {
        return std::make_unique<NumbersToFractionsRenderer>(m, mParent, mInput, mApp);
    }
    std::unique_ptr<IFractionTaskRenderer> makeRenderer(FractionsWholeNumbersManager& m) override {
        return std::make_unique<FractionsWholeNumbersRenderer>(m, mParent, mInput, mApp);
    }
    std::unique_ptr<IFractionTaskRenderer> makeRenderer(ThreeFractionsManager& m) override {
        return std::make_unique<ThreeFractionsRenderer>(m, mParent, mInput, mApp);
    }
    using RecordingRendererFactory::makeRenderer;

  private:
    platform::Sprite& mParent;
    IFractionInputHost& mInput;
    IGameEngineHost& mApp;
};

// The renderer kinds whose answer is judged by value.
enum class Kind { Reference, WholeNumbers, Decimal, ThreeResult, ThreeRight, ThreeLeft };

// The names become part of the test names, so they consist of letters only. The question mark is
// reached only by a value outside the enumeration.
const char* kindName(Kind k) {
    switch (k) {
    case Kind::Reference:
        return "Reference";
    case Kind::WholeNumbers:
        return "WholeNumbers";
    case Kind::Decimal:
        return "Decimal";
    case Kind::ThreeResult:
        return "ThreeResult";
    case Kind::ThreeRight:
        return "ThreeRight";
    case Kind::ThreeLeft:
        return "ThreeLeft";
    }
    return "?";
}

// One fraction manager with its real renderer on a fake game screen, its task set by hand.
struct Rig {
    // makeRig returns rigs as pointers to this base, so deleting one needs a virtual destructor to
    // reach the manager in the derived part.
    virtual ~Rig() = default;

    // The order of these members matters: the factory refers to the parent, the input and the
    // notation, and the context to the factory. The manager sits in the derived class, so it is
    // built after all of them and destroyed before them.
    testsupport::HeadlessRuntime rt;
    FractionGlyphs glyphs;
    TestNotation notation;
    std::shared_ptr<platform::Sprite> parent = [] {
        auto p = std::make_shared<platform::Sprite>();
        // One plain child at index 0 stands below the renderer's sprites, which is why a check
        // over the renderer's own children starts at index 1.
        p->addChild(std::make_shared<platform::Sprite>());
        return p;
    }();
    FakeFractionInput input;
    FakeHost host;
    FakeProgress progress;
    FractionRendererFactory factory{*parent, input, notation};
    TaskContext context{host, progress, factory, [] { return 0.5; }};

    virtual FractionTaskManagerBase& manager() = 0;
    virtual FractionRenderer& renderer() = 0;
    // The answer's sprites and bar.
    virtual Operand& left() = 0;
    virtual Operand& top() = 0;
    virtual Operand& bottom() = 0;
    virtual platform::Bitmap& bar() = 0;

    // Lays out and shows a task whose answer is target, as a new task would come.
    virtual void show(const Fraction& target) = 0;

    void begin(const Fraction& target) {
        auto& m = manager();
        // Forgets the previous answer by clearing its flags for entered and unrecognised parts.
        // The stored numbers themselves are not reset.
        m.mCurrentAnswerTopEntered = m.mCurrentAnswerBottomEntered = m.mCurrentAnswerLeftEntered = false;
        m.mCurrentAnswerTopRecognitionError = m.mCurrentAnswerBottomRecognitionError =
            m.mCurrentAnswerLeftRecognitionError = false;
        m.mCurrentTaskCompleted = false;
        // Manager and renderer are connected to the host and the input before the task is shown,
        // so a hand-over can come right after the first write.
        host.mTaskManager = &m;
        host.mTaskRenderer = &renderer();
        input.manager = &m;
        show(target);
    }
    // The child opens a board and writes value on it.
    void write(unsigned board, double value) { write(board, replyFor(value)); }
    // The board is opened first because the renderer finds the part to fill from it. The board
    // stays open afterwards unless the reply completes the answer; a test closes it by hand to
    // have a wrong or partial answer judged.
    void write(unsigned board, const std::vector<int>& reply) {
        input.open(board);
        renderer().step8SetAnswerValue(reply, false, false);
    }
};

template <class Manager> struct RigOf : Rig {
    // Building the manager makes its renderer through the context's factory.
    Manager m{context};
    FractionTaskManagerBase& manager() override { return m; }
    // The cast to a reference throws if the factory made another kind of renderer, so a wrong
    // pairing ends the test at once.
    FractionRenderer& renderer() override { return dynamic_cast<FractionRenderer&>(*m.mNativeTaskRenderer); }
    Operand& left() override { return *renderer().mResFracLeftOperand; }
    Operand& top() override { return *renderer().mResFracTopOperand; }
    Operand& bottom() override { return *renderer().mResFracBottomOperand; }
    platform::Bitmap& bar() override { return *renderer().mResFracSeparator; }
    template <class Renderer> Renderer& as() { return dynamic_cast<Renderer&>(renderer()); }
    // Step 4 computes the places and draws the numbers, step 5 makes the row and its input buttons
    // visible.
    void lay() {
        renderer().step4PrepareConfiguredTaskForDisplay();
        renderer().step5ShowTask();
    }
};

struct ReferenceRig : RigOf<ThirdGradeFractionsManager> {
    Fraction leftOperand{1, 4}, rightOperand{2, 4};
    // The target need not be the sum of the operands: with 1/4 + 2/4 on the row, begin(Fraction(1,
    // 2)) makes 1/2 the right answer. The verdict goes by the result stored in the manager.
    void show(const Fraction& target) override {
        m.mLOperandFraction = leftOperand;
        m.mROperandFraction = rightOperand;
        m.mResultFraction = target;
        renderer().step3SetOperatorSign(Operand::PLUS);
        lay();
    }
};

struct WholeNumbersRig : RigOf<FractionsWholeNumbersManager> {
    void show(const Fraction& target) override {
        m.mLOperandFraction = Fraction(1, 4);
        m.mNumOperand2 = 2;
        m.mResultFraction = target;
        renderer().step3SetOperatorSign(Operand::MULTIPLY);
        lay();
    }
};

struct DecimalRig : RigOf<NumbersToFractionsManager> {
    void show(const Fraction& target) override {
        // Turns the target into the decimal number on the left: 5/4 gives 0 + 5 / 4 = 1.25, and a
        // whole 2, stored as 2 0/1, gives 2. The row has no operator, so step 3 is left out.
        m.mNumOperand = target.mValueLeft + target.mValueTop / target.mValueBottom;
        m.mResultFraction = target;
        lay();
    }
};

struct ThreeRig : RigOf<ThreeFractionsManager> {
    // Type 1 leaves the right operand open, type 2 the left one; the rigs made here use 0 for the
    // result.
    explicit ThreeRig(int taskType) { m.mTaskType = taskType; }
    Fraction& missing() {
        return m.mTaskType == 1   ? m.mROperandFraction
               : m.mTaskType == 2 ? m.mLOperandFraction
                                  : m.mResultFraction;
    }
    void show(const Fraction& target) override {
        m.mLOperandFraction = Fraction(1, 4);
        m.mROperandFraction = Fraction(2, 4);
        // The row starts as 1/4 + 2/4 = 3/4, then the open fraction is replaced by the target. The
        // other two keep their numbers even when the sum no longer holds.
        m.mResultFraction = Fraction(3, 4);
        missing() = target;
        renderer().step3SetOperatorSign(Operand::PLUS);
        lay();
    }
    // Takes the same part of the three fractions as member pointers, in the order left, right,
    // result, and returns the one that belongs to the open fraction. The accessors below therefore
    // let one test body serve all three types.
    Operand& part(std::shared_ptr<Operand> IFractionTaskRenderer::*l,
                  std::shared_ptr<Operand> IFractionTaskRenderer::*r,
                  std::shared_ptr<Operand> IFractionTaskRenderer::*res) {
        auto& rr = renderer();
        return *(m.mTaskType == 1 ? rr.*r : m.mTaskType == 2 ? rr.*l : rr.*res);
    }
    Operand& left() override {
        return part(&IFractionTaskRenderer::mLFracLeftOperand, &IFractionTaskRenderer::mRFracLeftOperand,
                    &IFractionTaskRenderer::mResFracLeftOperand);
    }
    Operand& top() override {
        return part(&IFractionTaskRenderer::mLFracTopOperand, &IFractionTaskRenderer::mRFracTopOperand,
                    &IFractionTaskRenderer::mResFracTopOperand);
    }
    Operand& bottom() override {
        return part(&IFractionTaskRenderer::mLFracBottomOperand, &IFractionTaskRenderer::mRFracBottomOperand,
                    &IFractionTaskRenderer::mResFracBottomOperand);
    }
    platform::Bitmap& bar() override {
        auto& rr = renderer();
        return *(m.mTaskType == 1   ? rr.mRFracSeparator
                 : m.mTaskType == 2 ? rr.mLFracSeparator
                                    : rr.mResFracSeparator);
    }
};

// Lets a test with a Kind as its parameter work on the common base.
std::unique_ptr<Rig> makeRig(Kind kind) {
    switch (kind) {
    case Kind::Reference:
        return std::make_unique<ReferenceRig>();
    case Kind::WholeNumbers:
        return std::make_unique<WholeNumbersRig>();
    case Kind::Decimal:
        return std::make_unique<DecimalRig>();
    case Kind::ThreeResult:
        return std::make_unique<ThreeRig>(0);
    case Kind::ThreeRight:
        return std::make_unique<ThreeRig>(1);
    case Kind::ThreeLeft:
        return std::make_unique<ThreeRig>(2);
    }
    // Reached only for a value outside the enumeration.
    return nullptr;
}

class FractionAnswerTest : public testing::TestWithParam<Kind> {
  protected:
    TrainerSettings trainer;
};

struct Entry {
    // One part of the answer as the child writes it; the order of the entries is the order of
    // writing.
    unsigned board;
    double value;
};
struct CompletionCase {
    const char* name;
    Fraction target;
    std::vector<Entry> entries;
    // The entry after which the answer is handed over; -1 for none.
    int completesAt;
    // Then the whole number is cleared: whether that hands the answer over.
    bool clearingWholeCompletes = false;
};

TEST_P(FractionAnswerTest, EnteredPartsCompleteTheAnswerByValue) {
    // Parts count by their value, not by their form: 3/2 and 1 1/2 are the same answer. A whole
    // part may stand alone, but a numerator without a denominator, or the reverse, keeps the
    // answer incomplete even when the whole part alone would be right.
    const std::vector<CompletionCase> cases{
        {"3 over 2 is 1 1/2", Fraction(1, 2, 1), {{TOP, 3}, {BOTTOM, 2}}, 1},
        {"1 over 2 then whole 1", Fraction(1, 2, 1), {{TOP, 1}, {BOTTOM, 2}, {LEFT, 1}}, 2},
        {"2 over 4 is 1/2", Fraction(1, 2), {{BOTTOM, 4}, {TOP, 2}}, 1},
        {"whole 2 alone", Fraction(0, 1, 2), {{LEFT, 2}}, 0},
        {"4 over 2 is 2", Fraction(0, 1, 2), {{TOP, 4}, {BOTTOM, 2}}, 1},
        {"whole with the numerator only", Fraction(0, 1, 2), {{TOP, 4}, {LEFT, 2}}, -1},
        {"whole with the denominator only", Fraction(0, 1, 2), {{BOTTOM, 1}, {LEFT, 2}}, -1},
        {"whole 5 too many", Fraction(1, 2), {{LEFT, 5}, {TOP, 1}, {BOTTOM, 2}}, -1, true},
        {"a wrong value", Fraction(1, 2), {{TOP, 2}, {BOTTOM, 3}}, -1},
    };
    for (const CompletionCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto rig = makeRig(GetParam());
        rig->begin(c.target);
        for (std::size_t i = 0; i < c.entries.size(); ++i) {
            rig->write(c.entries[i].board, c.entries[i].value);
            // Before the completing entry the count has to be 0, from it on 1. With -1 it has to
            // stay 0 to the end.
            EXPECT_EQ(rig->input.handovers, int(i) >= c.completesAt && c.completesAt >= 0 ? 1 : 0) << i;
        }
        if (c.completesAt >= 0) {
            ASSERT_EQ(rig->input.verdicts, std::vector<bool>{true});
            EXPECT_TRUE(rig->manager().mCurrentTaskCompleted);
            // No input button is left to tap.
            EXPECT_EQ(rig->input.buttonsShown(), (std::vector<bool>{false, false, false}));
            // A case with a single entry is a whole number alone; its fraction bar disappears once
            // it is judged right.
            const bool wholeOnly = c.entries.size() == 1;
            EXPECT_EQ(rig->bar().visible(), !wholeOnly);
        }
        if (c.clearingWholeCompletes) {
            // 5 1/2 is wrong, but without the 5 the rest is 1/2. The board for the whole part is
            // opened because step 10 clears the part whose board is open, and the renderer then
            // checks what is left.
            rig->input.open(LEFT);
            rig->renderer().step10HideIncorrectAnswer();
            EXPECT_EQ(rig->input.verdicts, std::vector<bool>{true});
            EXPECT_FALSE(rig->left().visible());
            EXPECT_TRUE(rig->bar().visible());
        }
    }
}

TEST_P(FractionAnswerTest, ACompletionHandsOverOnceAndTheManagerDrawsTheLastPartGreen) {
    // Two hand-overs are expected in all: one from the check button, one from the completed
    // answer. A third would mean that the completion was reported twice.
    auto rig = makeRig(GetParam());
    rig->begin(Fraction(1, 2));
    rig->write(TOP, 1);
    rig->input.close();
    // The numerator alone is not judged, and its button came back.
    EXPECT_EQ(rig->input.verdicts, std::vector<bool>{false});
    EXPECT_EQ(rig->input.buttonsShown()[0], true);
    // An incomplete answer gets the verdict false, but its digits do not turn red.
    EXPECT_EQ(rig->top().mCurrentColor, Operand::COLOR_NORMAL);

    rig->write(BOTTOM, 2);
    EXPECT_EQ(rig->input.handovers, 2);
    EXPECT_EQ(rig->input.verdicts, (std::vector<bool>{false, true}));
    for (Operand* part : {&rig->top(), &rig->bottom()}) {
        EXPECT_TRUE(part->visible());
        EXPECT_EQ(part->mCurrentColor, Operand::COLOR_GREEN);
    }
    // The last part is drawn again in green glyphs by the verdict, though the renderer has just
    // drawn it in the normal colour.
    EXPECT_EQ(glyphs(rig->bottom()), "Img2R@0");
    EXPECT_EQ(rig->input.buttonsShown(), (std::vector<bool>{false, false, false}));
}

TEST_P(FractionAnswerTest, AWrongAnswerTurnsRedAndWritingAnyPartTakesTheRedOffTheOthers) {
    auto rig = makeRig(GetParam());
    // 4 2/3 is written for 1 1/2, so no entry completes the answer, and it is judged only when the
    // board is closed.
    rig->begin(Fraction(1, 2, 1));
    rig->write(TOP, 2);
    rig->write(BOTTOM, 3);
    rig->write(LEFT, 4);
    EXPECT_EQ(rig->input.handovers, 0);
    // Written parts are drawn in the normal colour and shown.
    for (Operand* part : {&rig->top(), &rig->bottom(), &rig->left()}) {
        EXPECT_EQ(part->mCurrentColor, Operand::COLOR_NORMAL);
        EXPECT_TRUE(part->visible());
    }
    rig->input.close();
    EXPECT_EQ(rig->input.verdicts, std::vector<bool>{false});
    for (Operand* part : {&rig->top(), &rig->bottom(), &rig->left()})
        EXPECT_EQ(part->mCurrentColor, Operand::COLOR_RED);

    // Rewriting the denominator: drawn normal, the others lose their red, nothing handed over.
    rig->write(BOTTOM, 5);
    EXPECT_EQ(rig->input.handovers, 1);
    EXPECT_EQ(glyphs(rig->bottom()), "Img5@0");
    EXPECT_EQ(rig->top().mCurrentColor, Operand::COLOR_NORMAL);
    EXPECT_EQ(rig->left().mCurrentColor, Operand::COLOR_NORMAL);
    EXPECT_EQ(glyphs(rig->top()), "Img2@0");
}

TEST_P(FractionAnswerTest, AnUnrecognisedPartBlocksCompletionUntilRewrittenOrCleared) {
    // The first entry draws no glyph. A 10 after it is a symbol that was not recognised, drawn as
    // a question mark, and -1 is an empty place.
    const std::vector<int> unknown{10, 10, -1, -1, -1, -1, -1, -1, -1};
    {
        SCOPED_TRACE("rewritten");
        auto rig = makeRig(GetParam());
        rig->begin(Fraction(1, 2));
        rig->write(TOP, unknown);
        EXPECT_TRUE(rig->manager().mCurrentAnswerTopRecognitionError);
        EXPECT_FALSE(rig->manager().mCurrentAnswerTopEntered);
        EXPECT_EQ(glyphs(rig->top()), "ImgQuestion@0");
        // The denominator is right, but with the numerator unread there is nothing to compare yet,
        // so the answer is not handed over.
        rig->write(BOTTOM, 2);
        EXPECT_EQ(rig->input.handovers, 0);
        rig->input.close();
        EXPECT_EQ(rig->input.verdicts, std::vector<bool>{false});
        rig->write(TOP, 1);
        EXPECT_EQ(rig->input.verdicts, (std::vector<bool>{false, true}));
    }
    {
        SCOPED_TRACE("cleared");
        auto rig = makeRig(GetParam());
        // The whole 2 alone would be right. The unread numerator holds the completion back until
        // it is cleared; clearing it then hands over at once, and the unused bar goes too.
        rig->begin(Fraction(0, 1, 2));
        rig->write(TOP, unknown);
        rig->write(LEFT, 2);
        EXPECT_EQ(rig->input.handovers, 0);
        rig->input.open(TOP);
        rig->renderer().step10HideIncorrectAnswer();
        EXPECT_EQ(rig->input.verdicts, std::vector<bool>{true});
        EXPECT_FALSE(rig->manager().mCurrentAnswerTopRecognitionError);
        EXPECT_FALSE(rig->top().visible());
        EXPECT_FALSE(rig->bar().visible());
    }
}

// "1?": the second symbol is not recognised; read as digits it would be 20 and complete 20/30.
TEST_P(FractionAnswerTest, ASymbolNotRecognisedAfterTheFirstIsARecognitionErrorToo) {
    auto rig = makeRig(GetParam());
    rig->begin(Fraction(2, 3));
    rig->write(BOTTOM, 30);
    // Read as digits this is 1 * 10 + 10 = 20, and 20/30 equals 2/3. The recognition error has to
    // win over the matching value.
    rig->write(TOP, std::vector<int>{10, 1, 10, -1, -1, -1, -1, -1, -1});
    EXPECT_EQ(rig->input.handovers, 0);
    EXPECT_TRUE(rig->manager().mCurrentAnswerTopRecognitionError);
    EXPECT_FALSE(rig->manager().mCurrentAnswerTopEntered);
    EXPECT_EQ(glyphs(rig->top()), "Img1@0 ImgQuestion@60");
    rig->input.close();
    EXPECT_EQ(rig->input.verdicts, std::vector<bool>{false});
    // The answer counts as incomplete, so the denominator keeps its normal colour although the
    // verdict is false.
    EXPECT_EQ(rig->bottom().mCurrentColor, Operand::COLOR_NORMAL);
    rig->write(TOP, 20);
    EXPECT_EQ(rig->input.verdicts, (std::vector<bool>{false, true}));
}

TEST_P(FractionAnswerTest, RepliesWithoutAnOpenBoardOrWithoutASymbolChangeNothing) {
    auto rig = makeRig(GetParam());
    rig->begin(Fraction(1, 2));
    // No board is open yet, so the reply belongs to no part. The two replies after it come with an
    // open board but hold no symbol, and they must neither mark the part as entered nor as
    // unrecognised.
    rig->renderer().step8SetAnswerValue(replyFor(1), false, false);
    rig->write(TOP, std::vector<int>{-1, -1, -1, -1, -1, -1, -1, -1, -1});
    rig->write(TOP, std::vector<int>{10, -1, -1, -1, -1, -1, -1, -1, -1});
    EXPECT_FALSE(rig->manager().mCurrentAnswerTopEntered);
    EXPECT_FALSE(rig->manager().mCurrentAnswerTopRecognitionError);
    EXPECT_TRUE(rig->top().mClear);
    EXPECT_FALSE(rig->top().visible());
}

// Runs the tests above once for each kind. The simple fractions have tests of their own further
// down, because they accept just the lowest terms and not any equal value.
INSTANTIATE_TEST_SUITE_P(Kinds, FractionAnswerTest,
                         testing::Values(Kind::Reference, Kind::WholeNumbers, Kind::Decimal,
                                         Kind::ThreeResult, Kind::ThreeRight, Kind::ThreeLeft),
                         [](const testing::TestParamInfo<Kind>& info) { return kindName(info.param); });

struct Box {
    double x, y;
};
Box at(const platform::DisplayObject& o) {
    return {o.x(), o.y()};
}
// The object is evaluated once for both coordinates, and the loop makes the macro a single
// statement that fits after an if. The tolerance is there because sizes at 0.8 are not exact in
// binary.
#define EXPECT_AT(object, ex, ey)                                                                            \
    do {                                                                                                     \
        const Box box_ = at(object);                                                                         \
        EXPECT_NEAR(box_.x, ex, 1e-9) << #object;                                                            \
        EXPECT_NEAR(box_.y, ey, 1e-9) << #object;                                                            \
    } while (0)

struct LayoutCase {
    const char* name;
    double scale;
    bool withLeft;
    // The glyph line's height and the bar's y that follows from it.
    double h, barY;
    // The x positions follow one another from left to right, so a change of glyph width or gap
    // shifts those after it.
    double op, rightBar, equals, leftButtonX, leftButtonY, answerBar, topButtonY, bottomButtonY;
};

class ReferenceLayoutTest : public testing::TestWithParam<LayoutCase> {
  protected:
    TrainerSettings trainer;
};

// 1/4 + 2/4 = ? in the trainer.
TEST_P(ReferenceLayoutTest, PlacesTheRowTheAnswerGapAndItsButtons) {
    const LayoutCase& c = GetParam();
    AppSettings::REDUCED_RENDERING_SCALE = c.scale;
    ReferenceRig rig;
    // Set before begin because the layout of step 4 leaves room for the whole-number button
    // according to it.
    rig.renderer().mWithLeftInput = c.withLeft;
    rig.begin(Fraction(3, 4));
    auto& r = rig.renderer();
    const double w = 60 * c.scale;
    EXPECT_DOUBLE_EQ(r.mOperandHeight, c.h);
    EXPECT_AT(*r.mLFracSeparator, 50, c.barY);
    EXPECT_DOUBLE_EQ(r.mLFracSeparator->width(), w);
    EXPECT_AT(*r.mLFracTopOperand, 50, c.barY - c.h);
    EXPECT_AT(*r.mLFracBottomOperand, 50, c.barY + 10);
    EXPECT_AT(*r.mOperator, c.op, 310);
    EXPECT_AT(*r.mRFracSeparator, c.rightBar, c.barY);
    EXPECT_AT(*r.mRFracTopOperand, c.rightBar, c.barY - c.h);
    EXPECT_AT(*r.mEquals, c.equals, 310);
    EXPECT_AT(*rig.input.mBtnFracInputLeft, c.leftButtonX, c.leftButtonY);
    EXPECT_AT(*r.mResFracSeparator, c.answerBar, c.barY);
    // While it is empty, the bar is as wide as an input button, and this width does not shrink
    // with the scale.
    EXPECT_DOUBLE_EQ(r.mResFracSeparator->width(), 103);
    EXPECT_AT(*rig.input.mBtnFracInputTop, c.answerBar, c.topButtonY);
    EXPECT_AT(*rig.input.mBtnFracInputBottom, c.answerBar, c.bottomButtonY);
    EXPECT_NEAR(r.mResFracLeftOperand->y(), 310, 1e-9);
    EXPECT_NEAR(r.mResFracTopOperand->y(), c.barY - c.h, 1e-9);
    EXPECT_NEAR(r.mResFracBottomOperand->y(), c.barY + 10, 1e-9);

    // Shown: no whole parts of 0, an empty answer bar and the buttons of the parts asked for.
    EXPECT_FALSE(r.mLFracLeftOperand->visible());
    EXPECT_FALSE(r.mRFracLeftOperand->visible());
    for (const platform::DisplayObject* o : std::vector<const platform::DisplayObject*>{
             r.mLFracTopOperand.get(), r.mLFracSeparator.get(), r.mOperator.get(),
             r.mRFracBottomOperand.get(), r.mEquals.get(), r.mResFracSeparator.get()})
        EXPECT_TRUE(o->visible());
    for (Operand* o :
         {r.mResFracLeftOperand.get(), r.mResFracTopOperand.get(), r.mResFracBottomOperand.get()}) {
        EXPECT_FALSE(o->visible());
        EXPECT_TRUE(o->mClear);
    }
    EXPECT_EQ(rig.input.buttonsShown(), (std::vector<bool>{true, true, c.withLeft}));

    // Hiding has to reach the input side of the row as well as its operands; index 0 is the plain
    // child from the rig.
    r.step2HideTask();
    for (int i = 1; i < rig.parent->numChildren(); ++i)
        EXPECT_FALSE(rig.parent->getChildAt(i)->visible()) << i;
}

INSTANTIATE_TEST_SUITE_P(Variants, ReferenceLayoutTest,
                         testing::Values(LayoutCase{"defaults", 1, true, 131, 370.5, 125, 200, 275, 350, 324,
                                                    468, 253.5, 394.5},
                                         // b is at least H - g: the buttons stand 7 off the bar.
                                         LayoutCase{"scaled", 0.8, true, 104.8, 357.4, 113, 176, 239, 302,
                                                    310.9, 420, 247.4, 374.4},
                                         LayoutCase{"noWholeNumber", 1, false, 131, 370.5, 125, 200, 275, 350,
                                                    324, 350, 253.5, 394.5}),
                         [](const testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

// Follows one answer through several writes. Digits and bar move at once, the buttons only when
// the board closes.
TEST(FractionPlacing, TheAnswerBarFollowsTheWidestPartAndTheButtonsWaitRightOfTheDigits) {
    TrainerSettings trainer;
    ReferenceRig rig;
    rig.begin(Fraction(1, 2));
    auto& r = rig.renderer();
    rig.write(TOP, 12);
    // Two glyphs are 120 wide, more than the 103 of a button, so the bar grows with them. A single
    // digit is narrower and leaves the bar at 103.
    EXPECT_DOUBLE_EQ(r.mResFracSeparator->width(), 120);
    EXPECT_AT(*r.mResFracTopOperand, 468, 239.5);
    // While the board is open the buttons do not move.
    EXPECT_DOUBLE_EQ(rig.input.mBtnFracInputTop->x(), 468);
    rig.input.close();
    EXPECT_DOUBLE_EQ(rig.input.mBtnFracInputTop->x(), 588);
    // The hidden denominator counts as a button's width, centred under the bar.
    EXPECT_DOUBLE_EQ(rig.input.mBtnFracInputBottom->x(), 468 + 8.5);

    rig.write(TOP, 1);
    rig.input.close();
    EXPECT_DOUBLE_EQ(r.mResFracSeparator->width(), 103);
    // One digit is centred on the bar, (103 - 60) / 2 = 21.5 from its left end, and the button
    // then waits 60 further right.
    EXPECT_DOUBLE_EQ(r.mResFracTopOperand->x(), 468 + 21.5);
    EXPECT_DOUBLE_EQ(rig.input.mBtnFracInputTop->x(), 468 + 21.5 + 60);

    // A whole part pushes the bar to its right edge, without a gap.
    rig.write(LEFT, 3);
    // The whole part starts at 350 + 103 = 453, and the bar follows at 453 + 60 = 513.
    EXPECT_AT(*r.mResFracLeftOperand, 453, 310);
    EXPECT_DOUBLE_EQ(r.mResFracSeparator->x(), 513);
    // Clearing it gives the bar its place back.
    r.step10HideIncorrectAnswer();
    EXPECT_FALSE(r.mResFracLeftOperand->visible());
    EXPECT_DOUBLE_EQ(r.mResFracSeparator->x(), 468);
    EXPECT_FALSE(rig.manager().mCurrentAnswerLeftEntered);
}

TEST(FractionPlacing, ButtonsWaitForTheGameScreenWhenInputComesLater) {
    TrainerSettings trainer;
    for (bool withLeft : {true, false}) {
        ReferenceRig rig;
        // With this switch step 5 leaves the buttons hidden and notes in three flags which of them
        // are to be shown later. The whole-number flag follows mWithLeftInput.
        rig.input.mDontEnableFracInputButtonsOnStep5 = true;
        rig.renderer().mWithLeftInput = withLeft;
        rig.begin(Fraction(1, 2));
        EXPECT_EQ(rig.input.buttonsShown(), (std::vector<bool>{false, false, false}));
        EXPECT_TRUE(rig.input.mShowFracInputTopOnEnableAnswerInput);
        EXPECT_TRUE(rig.input.mShowFracInputBottomOnEnableAnswerInput);
        EXPECT_EQ(rig.input.mShowFracInputLeftOnEnableAnswerInput, withLeft);
    }
}

TEST(FractionLayouts, WholeNumberFirstAndDecimalRows) {
    TrainerSettings trainer;
    {
        SCOPED_TRACE("whole number first");
        WholeNumbersRig rig;
        // Puts the whole number before the operator and the fraction behind it. The rest of the
        // row keeps its places, since both are 60 wide here.
        rig.m.mSwapOperatorsOrder = true;
        rig.begin(Fraction(1, 2));
        auto& r = rig.as<FractionsWholeNumbersRenderer>();
        EXPECT_AT(*r.mOperand2, 50, 310);
        EXPECT_AT(*r.mOperator, 125, 310);
        EXPECT_AT(*r.mLFracSeparator, 200, 370.5);
        EXPECT_AT(*r.mEquals, 275, 310);
        EXPECT_AT(*r.mResFracSeparator, 468, 370.5);
        EXPECT_EQ(glyphs(*r.mOperand2), "Img2@0");
    }
    {
        SCOPED_TRACE("fraction first, mixed, without the whole-number input");
        WholeNumbersRig rig;
        rig.renderer().mWithLeftInput = false;
        rig.begin(Fraction(1, 2));
        // The rig's show always sets 1/4, so the mixed number is put in afterwards and the row
        // laid out a second time. The whole part takes 60 without a gap, which moves the rest from
        // 50 to 110.
        rig.m.mLOperandFraction = Fraction(1, 4, 2);
        rig.lay();
        auto& r = rig.as<FractionsWholeNumbersRenderer>();
        EXPECT_AT(*r.mLFracLeftOperand, 50, 310);
        EXPECT_TRUE(r.mLFracLeftOperand->visible());
        EXPECT_AT(*r.mLFracSeparator, 110, 370.5);
        EXPECT_AT(*r.mOperator, 185, 310);
        EXPECT_AT(*r.mOperand2, 260, 310);
        EXPECT_AT(*r.mEquals, 335, 310);
        EXPECT_AT(*r.mResFracSeparator, 410, 370.5);
        EXPECT_FALSE(rig.input.mBtnFracInputLeft->visible());
    }
    {
        SCOPED_TRACE("decimal, in Rove Rozo");
        // Set before the rig is built and undone by the guard at the end of the test. The row then
        // starts at 250 instead of 310, so the bar is at 250 + 60.5 = 310.5.
        AppSettings::USE_ROVE_ROZO = true;
        DecimalRig rig;
        rig.begin(Fraction(5, 4));
        auto& r = rig.as<NumbersToFractionsRenderer>();
        EXPECT_EQ(glyphs(*r.mLeftOperand), "Img1@0 ImgDot@60 Img2@120 Img5@180");
        EXPECT_AT(*r.mLeftOperand, 50, 250);
        // Four glyphs are 240 wide: 50 + 240 + 15 = 305. The button follows at 380 and the
        // answer's bar at 380 + 103 + 15 = 498.
        EXPECT_AT(*r.mEquals, 305, 250);
        EXPECT_AT(*rig.input.mBtnFracInputLeft, 380, 264);
        EXPECT_AT(*r.mResFracSeparator, 498, 310.5);
        EXPECT_NEAR(r.mResFracTopOperand->y(), 179.5, 1e-9);
        EXPECT_NEAR(r.mResFracBottomOperand->y(), 320.5, 1e-9);
    }
}

TEST(ThreeFractionsPlacing, AMissingLeftOperandPushesTheRestOfTheRow) {
    TrainerSettings trainer;
    for (bool withLeft : {false, true}) {
        SCOPED_TRACE(withLeft ? "with whole number" : "without whole number");
        ThreeRig rig(2);
        rig.renderer().mWithLeftInput = withLeft;
        rig.begin(Fraction(7, 8));
        auto& r = rig.renderer();
        // With the whole-number button the bar starts at 50 + 103 + 15 = 168. The operator comes
        // 103 + 15 after the bar, and from there the signs and operands follow in steps of 60 + 15
        // = 75.
        const double bar = withLeft ? 168 : 50;
        EXPECT_AT(*rig.input.mBtnFracInputLeft, 50, 324);
        EXPECT_AT(*r.mLFracSeparator, bar, 370.5);
        EXPECT_AT(*r.mOperator, bar + 118, 310);
        EXPECT_AT(*r.mRFracSeparator, bar + 193, 370.5);
        EXPECT_AT(*r.mEquals, bar + 268, 310);
        EXPECT_AT(*r.mResFracSeparator, bar + 343, 370.5);
        EXPECT_EQ(rig.input.buttonsShown(), (std::vector<bool>{true, true, withLeft}));
        if (!withLeft)
            continue;

        rig.write(TOP, 7);
        const double top = 168 + 21.5;
        EXPECT_DOUBLE_EQ(r.mLFracTopOperand->x(), top);
        // The button right of the digits ends a gap before the operator.
        const double op = top + 60 + 103 + 15;
        EXPECT_DOUBLE_EQ(r.mOperator->x(), op);
        EXPECT_DOUBLE_EQ(r.mRFracSeparator->x(), op + 75);
        EXPECT_DOUBLE_EQ(r.mRFracTopOperand->x(), op + 75);
        EXPECT_DOUBLE_EQ(r.mEquals->x(), op + 150);
        EXPECT_DOUBLE_EQ(r.mResFracSeparator->x(), op + 225);
        // Only x moves.
        EXPECT_DOUBLE_EQ(r.mRFracSeparator->y(), 370.5);
        rig.input.close();
        // The button now fills exactly the room that was kept for it, so closing the board does
        // not move the operator.
        EXPECT_DOUBLE_EQ(rig.input.mBtnFracInputTop->x() + 103 + 15, r.mOperator->x());

        // Judged right: the allowances go and the answer takes the whole-number button's place.
        rig.write(BOTTOM, 8);
        ASSERT_EQ(rig.input.verdicts, (std::vector<bool>{false, true}));
        // The 103 kept for the whole-number button is given up, so the bar moves from 168 to 65
        // and the rest of the row closes up behind it.
        EXPECT_DOUBLE_EQ(r.mLFracSeparator->x(), 65);
        EXPECT_DOUBLE_EQ(r.mOperator->x(), 65 + 103 + 15);
        EXPECT_DOUBLE_EQ(r.mEquals->x(), 65 + 118 + 150);
    }
}

TEST(ThreeFractionsPlacing, AMissingRightOperandMovesOnlyTheEqualsSignAndTheResult) {
    TrainerSettings trainer;
    ThreeRig rig(1);
    // What stands left of the open fraction is placed as for a full row; the room for the input
    // pushes just what comes after it.
    rig.begin(Fraction(1, 4));
    auto& r = rig.renderer();
    EXPECT_AT(*r.mLFracSeparator, 50, 370.5);
    EXPECT_AT(*r.mOperator, 125, 310);
    EXPECT_AT(*rig.input.mBtnFracInputLeft, 200, 324);
    EXPECT_AT(*r.mRFracSeparator, 318, 370.5);
    EXPECT_AT(*r.mEquals, 436, 310);
    EXPECT_AT(*r.mResFracSeparator, 511, 370.5);

    rig.write(TOP, 12);
    EXPECT_DOUBLE_EQ(r.mRFracSeparator->width(), 120);
    // The digits fill the bar from its left end at 318, so the sign is pushed by 120 + 103 + 15 to
    // 556, and the result follows 75 later. The left operand and the operator must not move.
    EXPECT_DOUBLE_EQ(r.mEquals->x(), 318 + 120 + 103 + 15);
    EXPECT_DOUBLE_EQ(r.mResFracSeparator->x(), 318 + 120 + 103 + 15 + 75);
    EXPECT_DOUBLE_EQ(r.mLFracSeparator->x(), 50);
    EXPECT_DOUBLE_EQ(r.mOperator->x(), 125);
    EXPECT_DOUBLE_EQ(r.mResFracSeparator->y(), 370.5);
}

TEST(ThreeFractionsPlacing, ATaskTypeOutsideTheThreeOnlyStoresTheReply) {
    TrainerSettings trainer;
    ThreeRig rig(0);
    rig.begin(Fraction(1, 2));
    // Changed after begin, so the row was still laid out as type 0. From here on the manager
    // stores the parts, but the renderer finds no open fraction: it draws nothing and does not
    // hand over the matching 1/2.
    rig.m.mTaskType = 5;
    rig.write(TOP, 1);
    rig.write(BOTTOM, 2);
    EXPECT_TRUE(rig.m.mCurrentAnswerTopEntered);
    EXPECT_DOUBLE_EQ(rig.m.mCurrentAnswerBottom, 2);
    EXPECT_EQ(rig.input.handovers, 0);
    EXPECT_TRUE(rig.renderer().mResFracTopOperand->mClear);
    // The denominator's board is still open, yet clearing leaves the stored part entered, as there
    // is no fraction to clear.
    rig.renderer().step10HideIncorrectAnswer();
    EXPECT_TRUE(rig.m.mCurrentAnswerBottomEntered);
}

struct SimpleRig : RigOf<ThirdGradeSimpleFractionsManager> {
    void show(const Fraction& shown) override {
        // The fraction shown on the left is also the basis of the answer: for 2/4 the right side
        // is reduced to 1/2, and just these two numbers count as right.
        m.mLeftFraction = shown;
        m.mRightFraction = shown;
        m.mRightFraction.reduceFractionAsInteger();
        lay();
    }
    // The base class asks for this accessor; with no whole part in this task it returns the
    // numerator to have something to refer to.
    Operand& left() override { return *renderer().mRFracTopOperand; } // no whole part
    Operand& top() override { return *renderer().mRFracTopOperand; }
    Operand& bottom() override { return *renderer().mRFracBottomOperand; }
    platform::Bitmap& bar() override { return *renderer().mRFracSeparator; }
};

// The row hangs on the bar's top edge, which does not move with the scale: glyphs grow up and down
// from it. In Rove Rozo the edge is 60 higher.
TEST(SimpleFractions, LaysTheRowOutOnTheBarsTopEdge) {
    struct Case {
        double scale;
        bool roveRozo;
        double top, glyphHeight;
    };
    for (const Case& c : {Case{1, false, 350, 131}, Case{0.8, false, 350, 104.8}, Case{1, true, 290, 131}}) {
        // The sum differs between the cases, 351, 350.8 and 291, and so tells in a failure which
        // one was running.
        SCOPED_TRACE(c.top + c.scale);
        TrainerSettings trainer;
        AppSettings::REDUCED_RENDERING_SCALE = c.scale;
        AppSettings::USE_ROVE_ROZO = c.roveRozo;
        SimpleRig rig;
        rig.begin(Fraction(2, 4));
        auto& r = rig.renderer();
        const double w = 60 * c.scale, t = c.top;
        EXPECT_AT(*r.mLFracSeparator, 50, t);
        EXPECT_DOUBLE_EQ(r.mLFracSeparator->width(), w);
        EXPECT_AT(*r.mLFracTopOperand, 50, t - c.glyphHeight);
        EXPECT_AT(*r.mLFracBottomOperand, 50, t + 10);
        // Centres the sign on the bar: at full size 350 - (131 - 10) / 2 = 289.5.
        EXPECT_AT(*r.mEquals, 50 + w + 15, t - (c.glyphHeight - 10) * 0.5);
        // Two glyph widths, the left bar and the equals sign, and two gaps of 15: 200 at full
        // size, 176 at 0.8.
        const double bar = 50 + 2 * w + 30;
        EXPECT_AT(*r.mRFracSeparator, bar, t);
        // The glyph line is 131 high whatever the scale.
        EXPECT_AT(*rig.input.mBtnFracInputTop, bar, t - 103 - 14);
        EXPECT_AT(*rig.input.mBtnFracInputBottom, bar, t + 10 + 14);
        EXPECT_EQ(rig.input.buttonsShown(), (std::vector<bool>{true, true, false}));
        EXPECT_FALSE(r.mRFracTopOperand->visible());
        EXPECT_TRUE(r.mRFracSeparator->visible());
    }
}

// A value equal to the shown fraction is not enough, or copying it would solve the task: 2/4 is
// judged wrong where 1/2 is expected.
TEST(SimpleFractions, OnlyTheLowestTermsCompleteAndRedStaysUntilJudgedAgain) {
    TrainerSettings trainer;
    {
        SimpleRig rig;
        rig.begin(Fraction(2, 4));
        rig.write(TOP, 1);
        EXPECT_EQ(rig.input.handovers, 0);
        rig.write(BOTTOM, 2);
        EXPECT_EQ(rig.input.verdicts, std::vector<bool>{true});
        EXPECT_EQ(rig.bottom().mCurrentColor, Operand::COLOR_GREEN);
        EXPECT_TRUE(rig.top().visible() && rig.bottom().visible());
        EXPECT_EQ(rig.input.buttonsShown(), (std::vector<bool>{false, false, false}));
    }
    SimpleRig rig;
    rig.begin(Fraction(2, 4));
    rig.write(TOP, 2);
    rig.write(BOTTOM, 4);
    EXPECT_EQ(rig.input.handovers, 0);
    rig.input.close();
    EXPECT_EQ(rig.input.verdicts, std::vector<bool>{false});
    EXPECT_EQ(rig.top().mCurrentColor, Operand::COLOR_RED);
    EXPECT_EQ(rig.bottom().mCurrentColor, Operand::COLOR_RED);
    rig.write(TOP, 3);
    EXPECT_EQ(rig.top().mCurrentColor, Operand::COLOR_NORMAL);
    // Here a rewritten part loses its own red only; the other keeps its colour until the next
    // verdict.
    EXPECT_EQ(rig.bottom().mCurrentColor, Operand::COLOR_RED);

    // Placing: the bar follows the wider part; a visible button moves right of its part's digits.
    rig.write(TOP, 12);
    rig.input.close();
    auto& r = rig.renderer();
    // The bar starts at 200 and grows to 120 with the digits of 12. The 4 below is centred at 200
    // + 30, and its button follows at 230 + 60 = 290.
    EXPECT_DOUBLE_EQ(r.mRFracSeparator->width(), 120);
    EXPECT_DOUBLE_EQ(r.mRFracSeparator->x(), 200);
    EXPECT_DOUBLE_EQ(rig.input.mBtnFracInputTop->x(), 320);
    EXPECT_DOUBLE_EQ(r.mRFracBottomOperand->x(), 200 + 30);
    EXPECT_DOUBLE_EQ(rig.input.mBtnFracInputBottom->x(), 290);

    // Clearing un-enters the part and checks nothing.
    rig.input.open(BOTTOM);
    r.step10HideIncorrectAnswer();
    EXPECT_FALSE(rig.m.mCurrentAnswerBottomEntered);
    EXPECT_FALSE(r.mRFracBottomOperand->visible());
    // The two hand-overs are the ones from the check button; clearing adds none.
    EXPECT_EQ(rig.input.handovers, 2);
}

TEST(SimpleFractions, AnUnrecognisedSymbolAnywhereUnentersThePart) {
    TrainerSettings trainer;
    SimpleRig rig;
    // 40/62 reduces to 20/31, the pair that the unread numerator must not complete.
    rig.begin(Fraction(40, 62));
    rig.write(BOTTOM, 31);
    // "1?" would read as 20 and complete 20/31.
    rig.write(TOP, std::vector<int>{10, 1, 10, -1, -1, -1, -1, -1, -1});
    EXPECT_FALSE(rig.m.mCurrentAnswerTopEntered);
    EXPECT_EQ(glyphs(rig.top()), "Img1@0 ImgQuestion@60");
    EXPECT_EQ(rig.input.handovers, 0);
    // Writing the denominator again starts a new check, and the numerator still counts as not
    // entered, so nothing is handed over until it is rewritten.
    rig.write(BOTTOM, 31);
    EXPECT_EQ(rig.input.handovers, 0);
    rig.write(TOP, 20);
    EXPECT_EQ(rig.input.verdicts, std::vector<bool>{true});
}

} // namespace
