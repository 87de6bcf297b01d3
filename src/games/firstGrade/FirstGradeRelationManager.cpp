/*
 * Draws one fact family and spreads it over two rows, an addition and a matching subtraction. The
 * configured mode decides which of them is the second row, the one the child completes; the first
 * row gets the other. Only the second row's numbers take part in the answer check.
 */
#include "games/firstGrade/FirstGradeRelationManager.h"

#include "renderer/GlyphCode.h"
#include "utils/GameEngine.h"

#include <limits>

FirstGradeRelationManager::FirstGradeRelationManager(const TaskContext& context)
    : TaskManagerBase(context, "FirstGradeRelationManager"),
      mNumTask1Operand1(std::numeric_limits<double>::quiet_NaN()), mNumTask1Operand2(mNumTask1Operand1),
      mNumTask1Result(mNumTask1Operand1), mNumTask2Operand1(mNumTask1Operand1),
      mNumTask2Operand2(mNumTask1Operand1), mNumTask2Result(mNumTask1Operand1) {
    setRenderer(context.renderers.makeRenderer(*this));
}

void FirstGradeRelationManager::step3GenerateTask() {
    drawUntilNew([this](TaskKey& key) { return drawRound(key); });
}

bool FirstGradeRelationManager::step4ProcessAnswer(const std::vector<int>& result) {
    return checkPlainAnswer(result, mNumTask2Operand1, mNumTask2Operand2, mNumTask2Result);
}

bool FirstGradeRelationManager::drawRound(TaskKey& key) {
    // True when the second row is the subtraction.
    const bool subtractionAsked = mConfigTaskMode == GameEngine::MODE_627_RELATE_ADDITION_AND_SUBTRACTION;
    if (!subtractionAsked && mConfigTaskMode != GameEngine::MODE_611_RELATE_ADDITION_AND_SUBTRACTION)
        return false;
    // The renderer gives the first row the other sign.
    mNativeTaskRenderer->step3SetOperatorSign(subtractionAsked ? GlyphCode::MINUS : GlyphCode::PLUS);

    // The total is at least 2, so both addends are at least 1.
    const int total = getRandomInt(2, mTaskRange == 0 ? 10 : 20);
    // 2 splits only one way, so it takes no draw.
    const int t = total == 2 ? 1 : getRandomInt(1, total - 1);
    const int m = total - t;
    // Either addend can be the one taken away: 3 + 4 = 7 pairs with 7 - 3 = 4 or with 7 - 4 = 3.
    const bool takeTFirst = random() > 0.5;
    const double subtrahend = takeTFirst ? t : m;
    const double difference = takeTFirst ? m : t;
    if (subtractionAsked) {
        mNumTask1Operand1 = t;
        mNumTask1Operand2 = m;
        mNumTask1Result = total;
        mNumTask2Operand1 = total;
        mNumTask2Operand2 = subtrahend;
        mNumTask2Result = difference;
    } else {
        mNumTask2Operand1 = t;
        mNumTask2Operand2 = m;
        mNumTask2Result = total;
        mNumTask1Operand1 = total;
        mNumTask1Operand2 = subtrahend;
        mNumTask1Result = difference;
    }
    // Every task picks its open element; the configured type is not consulted.
    mTaskType = drawTaskType();
    // The key holds the first row only. With the addition first, 3 + 4 = 7 gives the same key
    // whichever addend the second row subtracts and whichever element is open.
    key = {mNumTask1Operand1, mNumTask1Operand2, mNumTask1Result};
    return true;
}
