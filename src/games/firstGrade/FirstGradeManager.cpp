/*
 * Draws grade 1 addition and subtraction tasks, one branch for each group of modes. A branch sets
 * the operator sign on the renderer, draws its numbers within bounds that keep the result from
 * going negative, and stores them with setTask. The shared tail then settles the task type and
 * builds the key from the stored fields, so a branch must have called setTask before it gets
 * there. A mode that no branch knows ends the round with false and leaves the key as it was.
 */
#include "games/firstGrade/FirstGradeManager.h"

#include "renderer/GlyphCode.h"
#include "utils/GameEngine.h"

FirstGradeManager::FirstGradeManager(const TaskContext& context)
    : TwoOperandsManagerBase(context, "FirstGradeManager") {
    // The renderer is built from this manager and has to be in place before the first round,
    // because drawRound sets the operator sign through it.
    setRenderer(context.renderers.makeRenderer(*this));
}

bool FirstGradeManager::drawRound(TaskKey& key) {
    using E = GameEngine;
    // The drills compute their fixed number from the mode: their values run without gaps.
    static_assert(E::MODE_725_SUBTRACTING_8 - E::MODE_725_SUBTRACTING_1 == 7);
    static_assert(E::MODE_738_ADDING_10 - E::MODE_738_ADDING_1 == 9);
    const int mode = mConfigTaskMode;
    const bool firstRange = mTaskRange == 0;
    auto sign = [this](int glyph) { mNativeTaskRenderer->step3SetOperatorSign(glyph); };

    if (mode == E::MODE_611_ADDITION_UP_TO_10 || mode == E::MODE_611_ADDITION_UP_TO_18 ||
        mode == E::MODE_611_ADDITION_UP_TO_20) {
        // Addition within 10, 18 and 20: the sum first, then its first part.
        sign(GlyphCode::PLUS);
        // A total of at least 2 leaves at least 1 for both parts: total 9 with a = 4 gives 4 + 5 =
        // 9.
        const int total = getRandomInt(2, mode == E::MODE_611_ADDITION_UP_TO_10   ? 10
                                          : mode == E::MODE_611_ADDITION_UP_TO_18 ? 18
                                                                                  : 20);
        const int a = getRandomInt(1, total - 1);
        setTask(a, total - a, total);
    } else if (mode == E::MODE_611_ADD_MULTIPLE_OF_10) {
        // A multiple of ten plus a number, the tens first or second.
        sign(GlyphCode::PLUS);
        const int tens = getRandomInt(1, 10);
        // Sums reach 110 in the first range and 120 in the others.
        const int units = getRandomInt(1, firstRange ? 10 : 20);
        if (random() > 0.5)
            setTask(10 * tens, units, 10 * tens + units);
        else
            setTask(units, 10 * tens, 10 * tens + units);
    } else if (mode == E::MODE_611_ADD_2_MULTIPLES_OF_10) {
        sign(GlyphCode::PLUS);
        const int a = getRandomInt(1, 10);
        const int b = getRandomInt(1, 10);
        setTask(10 * a, 10 * b, 10 * a + 10 * b);
    } else if (mode == E::MODE_611_ADD_DOUBLES) {
        sign(GlyphCode::PLUS);
        // The double reaches 20 in the first range and 40 in the others.
        const int a = getRandomInt(1, firstRange ? 10 : 20);
        setTask(a, a, 2 * a);
    } else if (mode == E::MODE_627_SUBTRACT_UP_TO_10 || mode == E::MODE_627_SUBTRACT_UP_TO_18 ||
               mode == E::MODE_627_SUBTRACT_UP_TO_20 || mode == E::MODE_627_SUBTRACT_MULTIPLES_OF_10) {
        // Subtraction within 10, 18 and 20, and of multiples of ten: the minuend first.
        sign(GlyphCode::MINUS);
        const int minuend = getRandomInt(2, mode == E::MODE_627_SUBTRACT_UP_TO_18   ? 18
                                            : mode == E::MODE_627_SUBTRACT_UP_TO_20 ? 20
                                                                                    : 10);
        // The subtrahend stays below the minuend, so the difference is at least 1.
        const int b = getRandomInt(1, minuend - 1);
        // Multiples of ten are drawn as small numbers and scaled together: 7 and 3 become 70 - 30
        // = 40. Their minuend takes the bound 10 above, so it reaches 100.
        const int scale = mode == E::MODE_627_SUBTRACT_MULTIPLES_OF_10 ? 10 : 1;
        setTask(scale * minuend, scale * b, scale * (minuend - b));
    } else if (mode == E::MODE_627_SUBTRACT_A_MULTIPLE_OF_10) {
        // A number from a multiple of ten; 10 - 10 = 0 can come up in the first range.
        sign(GlyphCode::MINUS);
        // Outside the first range b can reach 20, so the tens start at 2; 10 - 20 would be
        // negative.
        const int tens = firstRange ? getRandomInt(1, 10) : getRandomInt(2, 10);
        const int b = getRandomInt(1, firstRange ? 10 : 20);
        setTask(10 * tens, b, 10 * tens - b);
    } else if (mode == E::MODE_627_SUBTRACT_1DIGIT_FROM_2DIGIT) {
        sign(GlyphCode::MINUS);
        const int a = getRandomInt(10, 99);
        const int b = getRandomInt(1, 9);
        setTask(a, b, a - b);
    } else if (mode == E::MODE_627_SUBTRACT_2_2DIGIT_NUMBERS) {
        sign(GlyphCode::MINUS);
        const int largest = mTaskRange == 0 ? 30 : mTaskRange == 1 ? 50 : 99;
        // Starting at 11 keeps the range of b from being empty: a = 11 leaves only b = 10.
        const int a = getRandomInt(11, largest);
        const int b = getRandomInt(10, a - 1);
        setTask(a, b, a - b);
    } else if (mode >= E::MODE_725_SUBTRACTING_1 && mode <= E::MODE_725_SUBTRACTING_8) {
        // Drills subtracting 1 to 8.
        sign(GlyphCode::MINUS);
        // The third mode of the run gives n = 3; in the first range a is then 4 to 13 and the
        // difference 1 to 10. Outside it a stops at 20 for every n.
        const int n = mode - E::MODE_725_SUBTRACTING_1 + 1;
        const int a = getRandomInt(n + 1, firstRange ? n + 10 : 20);
        setTask(a, n, a - n);
    } else if (mode == E::MODE_725_SUBTRACTING_9 || mode == E::MODE_725_SUBTRACTING_10) {
        // These two modes are matched by name, as the assertion on the subtraction run ends at 8.
        // The lower bound of a is n + 1 here too.
        sign(GlyphCode::MINUS);
        const int n = mode == E::MODE_725_SUBTRACTING_9 ? 9 : 10;
        const int a = getRandomInt(n == 9 ? 10 : 11, firstRange ? 20 : 30);
        setTask(a, n, a - n);
    } else if (mode >= E::MODE_738_ADDING_1 && mode <= E::MODE_738_ADDING_10) {
        // Drills adding 1 to 10, the fixed number first or second.
        sign(GlyphCode::PLUS);
        const int n = mode - E::MODE_738_ADDING_1 + 1;
        const int a = getRandomInt(1, firstRange ? 10 : 20);
        if (random() > 0.5)
            setTask(n, a, a + n);
        else
            setTask(a, n, a + n);
    } else {
        // Returning here skips the key, and the numbers of the previous task stay in place.
        return false;
    }
    drawTaskTypeWhenAll();
    // The mode is part of the key, so equal numbers under another mTaskMode give a different key.
    key = {mNumOperand1, mNumOperand2, mNumResult, static_cast<double>(mTaskMode)};
    return true;
}
