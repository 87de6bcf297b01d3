/*
 * Turns the features of each loaded slot into a digit. mb gathers a slot's bays and loops into
 * lists that belong to the whole object, then ma turns down impossible shapes and otherwise asks
 * the rule sets one after another until one accepts. mc has to run first, because ma reads the ink
 * count it leaves.
 */
#include "workers/Vecl.h"

#include <cstddef>

// The first rule set to accept wins, so this order is a priority: 4 and 7 are tried only after the
// eight others have refused. Position i pairs with ruleSetDigits[i], so the two must be reordered
// together.
std::array<Vecl::RuleSet, 10> Vecl::defaultRuleSets() {
    return {
        [](Vecl& v, int n, int area) { return v.rj(n, area, false); },        // 0
        [](Vecl& v, int n, int area) { return v.ri(n, area, false, false); }, // 1
        [](Vecl& v, int n, int area) { return v.rh(n, area, false); },        // 2
        [](Vecl& v, int n, int area) { return v.rg(n, area, false); },        // 3
        [](Vecl& v, int n, int area) { return v.re(n, area, false); },        // 5
        [](Vecl& v, int n, int area) { return v.rd(n, area, false); },        // 6
        [](Vecl& v, int n, int area) { return v.rb(n, area, false); },        // 8
        [](Vecl& v, int n, int area) { return v.ra(n, area, false, false); }, // 9
        [](Vecl& v, int n, int area) { return v.rf(n, area, false); },        // 4
        [](Vecl& v, int n, int area) { return v.rc(n, area, false); },        // 7
    };
}

// Features of every loaded slot, then its digit. Each slot's scans start from empty lists because the
// dispatcher empties them before it returns.
void Vecl::mb() {
    for (int k = 1; k <= 3; ++k) {
        AreaSlot& s = slot(k);
        // A slot without strokes keeps the areaResult it already had.
        if (s.strokeCount < 1)
            continue;
        collectBays(k);
        cm(k);
        s.areaResult = ma(s.strokeCount, k);
    }
}

namespace {

constexpr int NOT_A_DIGIT = 10;

} // namespace

int Vecl::ma(int numOfVectors, int area) {
    const std::size_t nL = leftBays.size();
    const std::size_t nR = rightBays.size();
    const std::size_t nT = topBays.size();
    const std::size_t nB = bottomBays.size();
    const std::size_t nLT = upperLeftBays.size();
    const std::size_t nRB = lowerRightBays.size();
    const std::size_t nRT = upperRightBays.size();
    const std::size_t nLB = lowerLeftBays.size();
    const std::size_t nBig = bigLoops.size();
    const std::size_t nAt3 = loopsAt3.size();
    const std::size_t nAt4 = loopsAt4.size();

    // Scribbles no digit can be: too much ink, too many bays or loops.
    const bool tooMuchInk = area >= 1 && area <= 3 && slot(area).inkCells > 200;
    // The sum catches what the single limits let through: 4 left, 4 right, 3 top and 2 bottom bays
    // each pass, but make 13.
    const bool implausible = tooMuchInk || nL > 4 || nR > 4 || nT > 3 || nB > 3 || nLT > 3 || nRB > 4 ||
                             nRT > 3 || nLB > 3 || nBig > 2 || nAt3 > 3 || nAt4 > 3 ||
                             nL + nR + nT + nB + nLT + nRB + nRT + nLB > 12;

    int result = NOT_A_DIGIT;
    if (!implausible) {
        for (std::size_t i = 0; i < ruleSets.size(); ++i) {
            if (ruleSets[i] && ruleSets[i](*this, numOfVectors, area)) {
                result = ruleSetDigits[i];
                break;
            }
        }
    }
    // Needed even when no rule set ran, since the lists were filled before this call.
    md();
    return result;
}
