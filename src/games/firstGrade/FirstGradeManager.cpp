#include "games/firstGrade/FirstGradeManager.h"

#include "renderer/GlyphCode.h"

#include <limits>

FirstGradeManager::FirstGradeManager(const TaskContext& context)
    : TaskManagerBase(context, "FirstGradeManager"), mNumOperand1(std::numeric_limits<double>::quiet_NaN()),
      mNumOperand2(mNumOperand1), mNumResult(mNumOperand1) {
    setRenderer(context.renderers.makeRenderer(*this));
}

void FirstGradeManager::step3GenerateTask() {
    drawUntilNew([this](TaskKey& key) { return drawRound(key); });
}

bool FirstGradeManager::step4ProcessAnswer(const std::vector<int>& result) {
    return checkPlainAnswer(result, mNumOperand1, mNumOperand2, mNumResult);
}

void FirstGradeManager::setTask(double operand1, double operand2, double result) {
    mNumOperand1 = operand1;
    mNumOperand2 = operand2;
    mNumResult = result;
}

bool FirstGradeManager::drawRound(TaskKey& key) {
    const int mode = mConfigTaskMode;
    const bool firstRange = mTaskRange == 0;
    auto sign = [this](int glyph) { mNativeTaskRenderer->step3SetOperatorSign(glyph); };

    if (mode >= 11 && mode <= 13) {
        // Addition within 10, 18 and 20: the sum first, then its first part.
        sign(GlyphCode::PLUS);
        const int total = getRandomInt(2, mode == 11 ? 10 : mode == 12 ? 18 : 20);
        const int a = getRandomInt(1, total - 1);
        setTask(a, total - a, total);
    } else if (mode == 14) {
        // A multiple of ten plus a number, the tens first or second.
        sign(GlyphCode::PLUS);
        const int tens = getRandomInt(1, 10);
        const int units = getRandomInt(1, firstRange ? 10 : 20);
        if (random() > 0.5)
            setTask(10 * tens, units, 10 * tens + units);
        else
            setTask(units, 10 * tens, 10 * tens + units);
    } else if (mode == 15) {
        sign(GlyphCode::PLUS);
        const int a = getRandomInt(1, 10);
        const int b = getRandomInt(1, 10);
        setTask(10 * a, 10 * b, 10 * a + 10 * b);
    } else if (mode == 16) {
        sign(GlyphCode::PLUS);
        const int a = getRandomInt(1, firstRange ? 10 : 20);
        setTask(a, a, 2 * a);
    } else if (mode >= 18 && mode <= 21) {
        // Subtraction within 10, 18 and 20, and of multiples of ten: the minuend first.
        sign(GlyphCode::MINUS);
        const int minuend = getRandomInt(2, mode == 19 ? 18 : mode == 20 ? 20 : 10);
        const int b = getRandomInt(1, minuend - 1);
        const int scale = mode == 21 ? 10 : 1;
        setTask(scale * minuend, scale * b, scale * (minuend - b));
    } else if (mode == 22) {
        // A number from a multiple of ten; 10 - 10 = 0 can come up in the first range.
        sign(GlyphCode::MINUS);
        const int tens = firstRange ? getRandomInt(1, 10) : getRandomInt(2, 10);
        const int b = getRandomInt(1, firstRange ? 10 : 20);
        setTask(10 * tens, b, 10 * tens - b);
    } else if (mode == 24) {
        sign(GlyphCode::MINUS);
        const int a = getRandomInt(10, 99);
        const int b = getRandomInt(1, 9);
        setTask(a, b, a - b);
    } else if (mode == 25) {
        sign(GlyphCode::MINUS);
        const int largest = mTaskRange == 0 ? 30 : mTaskRange == 1 ? 50 : 99;
        const int a = getRandomInt(11, largest);
        const int b = getRandomInt(10, a - 1);
        setTask(a, b, a - b);
    } else if (mode >= 98 && mode <= 105) {
        // Drills subtracting 1 to 8.
        sign(GlyphCode::MINUS);
        const int n = mode - 97;
        const int a = getRandomInt(n + 1, firstRange ? n + 10 : 20);
        setTask(a, n, a - n);
    } else if (mode == 106 || mode == 107) {
        sign(GlyphCode::MINUS);
        const int n = mode == 106 ? 9 : 10;
        const int a = getRandomInt(n == 9 ? 10 : 11, firstRange ? 20 : 30);
        setTask(a, n, a - n);
    } else if (mode >= 108 && mode <= 117) {
        // Drills adding 1 to 10, the fixed number first or second.
        sign(GlyphCode::PLUS);
        const int n = mode - 107;
        const int a = getRandomInt(1, firstRange ? 10 : 20);
        if (random() > 0.5)
            setTask(n, a, a + n);
        else
            setTask(a, n, a + n);
    } else {
        return false;
    }
    drawTaskTypeWhenAll();
    key = {mNumOperand1, mNumOperand2, mNumResult, static_cast<double>(mTaskMode)};
    return true;
}
