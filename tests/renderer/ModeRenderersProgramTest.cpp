/*
 * Runs four renderer modes end to end and checks where their operands land on the screen. Each
 * test starts a level through the fixture, casts the running task renderer to the class that mode
 * should produce, and stops there if the cast fails. It then checks the question's layout, submits
 * the task's own correct value, and checks where the answer appears. Expected numbers are read
 * from the renderer's task manager instead of being fixed, so the checks hold for whichever task
 * the level presents.
 */
#include "app/AppSettings.h"
#include "app/IAppConfig.h"
#include "app/Main.h"
#include "games/RangeAndTypeButtonRenderer.h"
#include "games/TaskFixtures.h"
#include "games/generic/FractionsToNumbersRenderer.h"
#include "games/generic/NumNumRenderer.h"
#include "games/secondGrade/SecondGradeBalanceEquationsRenderer.h"
#include "games/secondGrade/SecondGradeThreeOperandsRenderer.h"
#include "platform/Bitmap.h"
#include "support/AppFixture.h"
#include "utils/GameEngine.h"
#include "views/GameView.h"
#include "views/MainView.h"
#include "views/SelectionView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// The modes of other editions that these renderers serve, reached through the mode catalogue and the
// level screen of this program with its real glyphs; the checks are relations of measured sizes.
class ModeRenderersProgramTest : public testsupport::AppFixture {
  protected:
    // Applies the mode as a topic button would, then starts level 0 in the trainer; `scale` is the
    // reduced rendering scale the mode sets.
    GameView& startLevel(int gameType, int mode, double scale) {
        Main& app = start();
        AppSettings::enableTrainer();
        app.mSelectionView->resetCurrentSettings();
        // The mode is chosen through the app config, so the cast must succeed for the click to
        // reach the catalogue.
        auto* catalogue = dynamic_cast<RangeAndTypeButtonRenderer*>(AppSettings::mCurrentAppConfig);
        EXPECT_NE(catalogue, nullptr);
        // A failed EXPECT doesn't stop the function, and ASSERT can't be used where a value is
        // returned, so the null case is guarded by hand.
        if (catalogue)
            catalogue->onButtonClick(gameType, mode, false, false, false, false);
        // Compared exactly, before the level launches: the click alone must have set the scale.
        EXPECT_EQ(AppSettings::REDUCED_RENDERING_SCALE, scale);
        app.mMainView->launch(0);
        EXPECT_EQ(app.mCurrentView, app.VIEW_GAME);
        return *app.mGameView;
    }

    // Judges the true answer as the game screen does with a recognised reply: verdict, then placing.
    static void answerRight(GameView& game, double value) {
        // The verdict comes before the placing, and the placing runs even if the verdict was
        // wrong, so one failure doesn't hide the later layout checks.
        EXPECT_TRUE(game.mTaskManager->step4ProcessAnswer(taskfixtures::replyFor(value)));
        game.mTaskRenderer->step9SetFinalPositionAndShowAnswer();
    }

    // Each shown, on one y, and each starting where the one before it ends.
    static void expectPacked(const std::vector<const Operand*>& row) {
        // An empty row passes without checking anything, so callers that may have one test for it
        // first. The index is printed to show which item failed.
        for (std::size_t i = 0; i < row.size(); ++i) {
            EXPECT_TRUE(row[i]->visible()) << i;
            EXPECT_GT(row[i]->width(), 0) << i;
            EXPECT_DOUBLE_EQ(row[i]->y(), row[0]->y()) << i;
            if (i > 0) {
                EXPECT_DOUBLE_EQ(row[i]->x(), row[i - 1]->x() + row[i - 1]->width()) << i;
            }
        }
    }
};

TEST_F(ModeRenderersProgramTest, ThreeAddendsStandInARowWithTheSumAfterTheEquals) {
    GameView& game = startLevel(AppSettings::GAME_TYPE_632_GRADE_2_ADDITION, 28, 1);
    auto* renderer = dynamic_cast<SecondGradeThreeOperandsRenderer*>(game.mTaskRenderer);
    ASSERT_NE(renderer, nullptr);
    // A reference into the renderer, not a copy, so it is valid only while that renderer lives.
    const auto& task = renderer->mNativeTaskManager;
    EXPECT_EQ(task.mNumOperand1 + task.mNumOperand2 + task.mNumOperand3, task.mNumResult);
    // The result is left out here because it has no glyphs until the answer is placed.
    expectPacked({renderer->mOperand1.get(), renderer->mOperator1.get(), renderer->mOperand2.get(),
                  renderer->mOperator2.get(), renderer->mOperand3.get(), renderer->mEquals.get()});
    EXPECT_DOUBLE_EQ(renderer->mOperand1->x(), 50);
    EXPECT_DOUBLE_EQ(renderer->mOperand1->y(), 310);
    EXPECT_EQ(renderer->mResult->numChildren(), 0);

    answerRight(game, task.mNumResult);
    EXPECT_TRUE(renderer->mResult->visible());
    EXPECT_GT(renderer->mResult->numChildren(), 0);
    // The equals sign is repeated as the anchor: the sum must start at its right edge and share
    // its y.
    expectPacked({renderer->mEquals.get(), renderer->mResult.get()});
}

TEST_F(ModeRenderersProgramTest, BalanceRowsKeepAGapOfAtLeast200AndTheAnswerInIt) {
    GameView& game = startLevel(AppSettings::GAME_TYPE_645_GRADE_2_SUBTRACTION, 120, 0.8);
    auto* renderer = dynamic_cast<SecondGradeBalanceEquationsRenderer*>(game.mTaskRenderer);
    ASSERT_NE(renderer, nullptr);
    const auto& task = renderer->mNativeTaskManager;
    const std::vector<const Operand*> row{renderer->mLOperand1.get(), renderer->mLOperator.get(),
                                          renderer->mLOperand2.get(), renderer->mEquals.get(),
                                          renderer->mROperand1.get(), renderer->mROperator.get(),
                                          renderer->mROperand2.get()};
    // Ordered by task type, so the type picks the hidden operand's value directly.
    const double values[] = {task.mNumLeftOperand1, task.mNumLeftOperand2, task.mNumRightOperand1,
                             task.mNumRightOperand2};
    // The type indexes both the values and the row, so anything outside 0 to 3 must end the test
    // here.
    ASSERT_GE(task.mTaskType, 0);
    ASSERT_LE(task.mTaskType, 3);
    // Operands sit at even places in the row, with operators and the equals sign between them.
    // Type 2 gives 4, the first operand right of the equals sign.
    const std::size_t open = static_cast<std::size_t>(task.mTaskType) * 2;
    EXPECT_EQ(task.mNumLeftOperand1 - task.mNumLeftOperand2, task.mNumRightOperand1 - task.mNumRightOperand2);

    // Left of the gap packed from 50, right of it packed too.
    std::vector<const Operand*> before(row.begin(), row.begin() + static_cast<long>(open));
    // The extra 1 skips the open operand itself. Type 0 leaves nothing before the gap and six
    // items after it; type 3 leaves six before and nothing after.
    std::vector<const Operand*> after(row.begin() + static_cast<long>(open) + 1, row.end());
    if (!before.empty()) {
        EXPECT_DOUBLE_EQ(before[0]->x(), 50);
        expectPacked(before);
    }
    if (!after.empty())
        expectPacked(after);
    // This covers the open operand too, which must already be on the row's line while it is still
    // empty.
    for (const Operand* o : row)
        EXPECT_DOUBLE_EQ(o->y(), 220);
    // With nothing to its left the gap starts at the row's own start, so for type 0 the next item
    // must be at x 250 or more.
    const double gapStart = before.empty() ? 50 : before.back()->x() + before.back()->width();
    if (!after.empty()) {
        EXPECT_GE(after[0]->x() - gapStart, 200 - 1e-9); // widths summed at 0.8
    }
    // The gap must hold no glyphs before the answer, or it would give the solution away.
    EXPECT_EQ(row[open]->numChildren(), 0);

    answerRight(game, values[task.mTaskType]);
    const Operand& answer = *row[open];
    EXPECT_TRUE(answer.visible());
    EXPECT_GT(answer.numChildren(), 0);
    if (!after.empty()) {
        // The answer may touch its neighbours but not overlap them; the small tolerance absorbs
        // rounding in the summed widths.
        EXPECT_LE(answer.x() + answer.width(), after[0]->x() + 1e-9);
    }
    if (!before.empty()) {
        EXPECT_GE(answer.x(), gapStart - 1e-9);
    }
}

TEST_F(ModeRenderersProgramTest, RoundingCentresTheNumberAndTheAnswerBelowIt) {
    GameView& game = startLevel(AppSettings::GAME_TYPE_763_GRADE_4_DECIMALS, 148, 0.8);
    auto* renderer = dynamic_cast<NumNumRenderer*>(game.mTaskRenderer);
    ASSERT_NE(renderer, nullptr);
    const Operand& number = *renderer->mOperand1;
    EXPECT_TRUE(number.visible());
    EXPECT_GT(number.width(), 0);
    // Checks the centre, not the left edge, so it holds for any number of digits: a width of 200
    // would put x at 540.
    EXPECT_DOUBLE_EQ(number.x() + number.width() / 2, 640);
    EXPECT_DOUBLE_EQ(number.y(), 200);

    answerRight(game, renderer->mNativeTaskManager.mNumResult);
    const Operand& answer = *renderer->mResult;
    EXPECT_TRUE(answer.visible());
    EXPECT_GT(answer.width(), 0);
    EXPECT_DOUBLE_EQ(answer.x() + answer.width() / 2, 640);
    // The answer starts 20 below the number's bottom edge, using its measured height.
    EXPECT_DOUBLE_EQ(answer.y(), number.y() + number.height() + 20);
}

TEST_F(ModeRenderersProgramTest, FractionStacksOnItsBarWithTheDecimalAfterTheEquals) {
    GameView& game = startLevel(AppSettings::GAME_TYPE_702_GRADE_3_FRACTIONS_DECIMALS, 124, 0.8);
    auto* renderer = dynamic_cast<FractionsToNumbersRenderer*>(game.mTaskRenderer);
    ASSERT_NE(renderer, nullptr);
    const Operand& top = *renderer->mLFracTopOperand;
    const Operand& bottom = *renderer->mLFracBottomOperand;
    const platform::Bitmap& bar = *renderer->mLFracSeparator;
    const Operand& equals = *renderer->mEquals;
    // The casts give the list one element type, since operands and the bitmap are different
    // classes and the list's type could not be deduced otherwise.
    for (const platform::DisplayObject* o : {static_cast<const platform::DisplayObject*>(&top),
                                             static_cast<const platform::DisplayObject*>(&bar),
                                             static_cast<const platform::DisplayObject*>(&bottom),
                                             static_cast<const platform::DisplayObject*>(&equals)})
        EXPECT_TRUE(o->visible());
    // The bar as wide as the wider part, both parts centred on it, one band above and one below.
    EXPECT_DOUBLE_EQ(bar.width(), std::max(top.width(), bottom.width()));
    EXPECT_GT(bar.height(), 0);
    // The wider part therefore starts at the bar's own x. With widths 60 and 120 the bar is 120
    // wide and the narrower part is inset by 30.
    EXPECT_DOUBLE_EQ(top.x() + top.width() / 2, bar.x() + bar.width() / 2);
    EXPECT_DOUBLE_EQ(bottom.x() + bottom.width() / 2, bar.x() + bar.width() / 2);
    // The upper part is placed by the renderer's operand height, not by its own measured height,
    // while the lower part starts right at the bar's bottom edge.
    EXPECT_DOUBLE_EQ(top.y(), bar.y() - renderer->mOperandHeight);
    EXPECT_DOUBLE_EQ(bottom.y(), bar.y() + bar.height());
    // The bar ends before the equals sign and lies strictly inside its vertical band, so the sign
    // stands beside the bar.
    EXPECT_LT(bar.x() + bar.width(), equals.x());
    EXPECT_GT(bar.y(), equals.y());
    EXPECT_LT(bar.y() + bar.height(), equals.y() + renderer->mOperandHeight);

    answerRight(game, renderer->mNativeTaskManager.mNumResult);
    const Operand& answer = *renderer->mResult;
    EXPECT_TRUE(answer.visible());
    EXPECT_GT(answer.numChildren(), 0);
    // The decimal follows the equals sign without a gap and on its y, not on that of either
    // fraction part.
    EXPECT_DOUBLE_EQ(answer.x(), equals.x() + equals.width());
    EXPECT_DOUBLE_EQ(answer.y(), equals.y());
}

} // namespace
