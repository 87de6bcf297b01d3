/*
 * Gives the balance-equation base its operation and number limit for a single mode, and zeros for
 * every other mode.
 */
#include "games/secondGrade/SecondGradeBalanceEquationsManager.h"

#include "renderer/GlyphCode.h"
#include "utils/GameEngine.h"

SecondGradeBalanceEquationsManager::SecondGradeBalanceEquationsManager(const TaskContext& context)
    : BalanceEquationsManager(context, "SecondGradeBalanceEquationsManager") {
    setRenderer(context.renderers.makeRenderer(*this));
}

BalanceEquationsManager::Equations SecondGradeBalanceEquationsManager::equationsFor(int mode,
                                                                                    int range) const {
    if (mode != GameEngine::MODE_645_BALANCE_EQUATIONS_UP_TO_2DIGITS)
        return {0, 0};
    // Range 2 gives 30. Anything outside 0 to 3, negative values included, gets 99.
    return {GlyphCode::MINUS, range == 0 ? 10 : range == 1 ? 20 : range == 2 ? 30 : range == 3 ? 50 : 99};
}
