/*
 * Turns a mode and a range into an operator sign and a largest number, from which the base manager
 * gets its equations. The choice depends on the two arguments alone and changes no state.
 */
#include "games/thirdGrade/ThirdGradeBalanceEquationsManager.h"

#include "renderer/GlyphCode.h"
#include "utils/GameEngine.h"

ThirdGradeBalanceEquationsManager::ThirdGradeBalanceEquationsManager(const TaskContext& context)
    : BalanceEquationsManager(context, "ThirdGradeBalanceEquationsManager") {
    setRenderer(context.renderers.makeRenderer(*this));
}

// Three-digit sums with range 1 give PLUS and 300, while three-digit differences with the same
// range give MINUS and 200.
BalanceEquationsManager::Equations ThirdGradeBalanceEquationsManager::equationsFor(int mode,
                                                                                   int range) const {
    using E = GameEngine;
    // The largest number for range 0, 1, 2 and any other.
    auto byRange = [range](int r0, int r1, int r2, int other) {
        return range == 0 ? r0 : range == 1 ? r1 : range == 2 ? r2 : other;
    };
    switch (mode) {
    case E::MODE_668_BALANCE_EQUATIONS_UP_TO_3DIGITS:
        return {GlyphCode::PLUS, byRange(200, 300, 500, 999)};
    case E::MODE_668_BALANCE_EQUATIONS_UP_TO_2DIGITS:
        return {GlyphCode::PLUS, byRange(30, 50, 70, 99)};
    case E::MODE_671_BALANCE_EQUATIONS_UP_TO_3DIGITS:
        return {GlyphCode::MINUS, byRange(100, 200, 500, 999)};
    case E::MODE_671_BALANCE_EQUATIONS_UP_TO_2DIGITS:
        return {GlyphCode::MINUS, byRange(30, 50, 70, 99)};
    default:
        // A mode without equations yields zero for both the sign and the limit.
        return {0, 0};
    }
}
