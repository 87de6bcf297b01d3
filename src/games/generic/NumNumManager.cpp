/*
 * Draws a decimal, rounds it to the places the game mode asks for, and checks the written number
 * against that. drawRound works in whole thousandths and makes the doubles only at the end, so the
 * rounding itself never sees a binary fraction. The renderer shows mNumOperand1, and step 4
 * compares with mNumResult.
 */
#include "games/generic/NumNumManager.h"

#include "utils/GameEngine.h"

#include <cmath>
#include <limits>

NumNumManager::NumNumManager(const TaskContext& context)
    : TaskManagerBase(context, "NumNumManager"), mNumOperand1(std::numeric_limits<double>::quiet_NaN()),
      mNumResult(mNumOperand1) {
    setRenderer(context.renderers.makeRenderer(*this));
}

void NumNumManager::step3GenerateTask() {
    drawUntilNew([this](TaskKey& key) { return drawRound(key); });
}

bool NumNumManager::step4ProcessAnswer(const std::vector<int>& result) {
    // The rounded number is the only open element, whatever task type the level was started with.
    return showJudgedAnswer(result, converResultToNumber(result) == mNumResult);
}

double NumNumManager::roundHalfUp(int whole, int thousandths, int places) {
    static constexpr long long kUnit[] = {1000, 100, 10, 1};
    const long long unit = kUnit[places];
    const long long total = 1000LL * whole + thousandths;
    // Adding half a unit before the integer division rounds halves up: 7.450 to tenths is (7450 +
    // 50) / 100 = 75, so 7.5. Carries work too, 99.950 giving 1000 tenths, or 100. The inputs must
    // not be negative, as the division cuts toward zero.
    const long long units = (total + unit / 2) / unit;
    static constexpr double kScale[] = {1, 10, 100, 1000};
    return roundToSixPlaces(static_cast<double>(units) / kScale[places]);
}

bool NumNumManager::drawRound(TaskKey& key) {
    using E = GameEngine;
    int whole = 0;
    int thousandths = 0;
    int places = 0;
    switch (mConfigTaskMode) {
    case E::MODE_763_ROUND_DECIMALS_TO_WHOLE_NUMBERS: {
        const double u = random();
        whole = getRandomInt(0, 99);
        // One, two or three places; a last 0 may stand here, as in 7.50.
        if (u < 0.2)
            thousandths = 100 * getRandomInt(1, 9);
        else if (u < 0.6)
            thousandths = 10 * getRandomInt(1, 99);
        else
            thousandths = getRandomInt(1, 999);
        places = 0;
        break;
    }
    case E::MODE_763_ROUND_DECIMALS_TO_TENTH: {
        const double u = random();
        whole = getRandomInt(0, 99);
        // The last digit is kept off 0 so that something remains to be rounded: a drawn 40 becomes
        // 41, giving 0.41 and not 0.4.
        if (u < 0.5)
            thousandths = 10 * withoutTrailingZero(getRandomInt(1, 99));
        else
            thousandths = withoutTrailingZero(getRandomInt(1, 999));
        places = 1;
        break;
    }
    case E::MODE_763_ROUND_DECIMALS_TO_HUNDREDTH:
        whole = getRandomInt(0, 99);
        // All three places are filled, so rounding to hundredths drops a nonzero digit.
        thousandths = withoutTrailingZero(getRandomInt(1, 999));
        places = 2;
        break;
    default:
        return false;
    }
    mNumOperand1 = roundToSixPlaces(whole + thousandths / 1000.0);
    mNumResult = roundHalfUp(whole, thousandths, places);
    key = {mNumOperand1};
    return true;
}
