/*
 * Connects the row of two equal differences to its grade-2 manager: the base renderer asks task()
 * for the equation data and taskTop() for a height that never depends on the mode.
 */
#include "games/secondGrade/SecondGradeBalanceEquationsRenderer.h"

#include "games/secondGrade/SecondGradeBalanceEquationsManager.h"

SecondGradeBalanceEquationsRenderer::SecondGradeBalanceEquationsRenderer(
    SecondGradeBalanceEquationsManager& taskManager, platform::Sprite& gameView, IGameEngineHost& app)
    : BalanceEquationsRenderer(gameView, app), mNativeTaskManager(taskManager) {}

double SecondGradeBalanceEquationsRenderer::taskTop() const {
    return 220;
}

const BalanceEquationsManager& SecondGradeBalanceEquationsRenderer::task() const {
    return mNativeTaskManager;
}
