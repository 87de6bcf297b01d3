/*
 * Shows the whole-number trainer's current task in a row, reading its numbers and the missing slot
 * straight from the manager, so the manager must have drawn a task before the row is filled.
 */
#include "games/generic/SimpleMathTaskRenderer.h"

#include "games/generic/SimleMathTaskManager.h"

SimpleMathTaskRenderer::SimpleMathTaskRenderer(SimleMathTaskManager& taskManager, platform::Sprite& gameView,
                                               IGameEngineHost& app)
    : RowRenderer(gameView, app), mNativeTaskManager(taskManager) {}

double SimpleMathTaskRenderer::taskTop() const {
    return 220;
}

int SimpleMathTaskRenderer::taskType() const {
    return mNativeTaskManager.mTaskType;
}

// Fills all three slots, whichever number is being asked for.
void SimpleMathTaskRenderer::drawNumbers() {
    const auto& m = mNativeTaskManager;
    mOperand1->setIntegerValue(m.mMathOperand1, false, false, -1, 0, false, false);
    mOperand2->setIntegerValue(m.mMathOperand2, false, false, -1, 0, false, false);
    mResult->setIntegerValue(m.mMathResult, false, false, -1, 0, false, false);
}
