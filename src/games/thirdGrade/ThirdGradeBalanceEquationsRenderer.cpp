/*
 * Connects the row of equal sums or differences to its grade-3 manager: task() hands the base
 * renderer the equation data, and taskTop() gives one height for every mode.
 */
#include "games/thirdGrade/ThirdGradeBalanceEquationsRenderer.h"

#include "games/thirdGrade/ThirdGradeBalanceEquationsManager.h"

ThirdGradeBalanceEquationsRenderer::ThirdGradeBalanceEquationsRenderer(
    ThirdGradeBalanceEquationsManager& taskManager, platform::Sprite& gameView, IGameEngineHost& app)
    : BalanceEquationsRenderer(gameView, app), mNativeTaskManager(taskManager) {}

double ThirdGradeBalanceEquationsRenderer::taskTop() const {
    return 240;
}

const BalanceEquationsManager& ThirdGradeBalanceEquationsRenderer::task() const {
    return mNativeTaskManager;
}
