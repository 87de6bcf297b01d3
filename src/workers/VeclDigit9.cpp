#include "workers/Vecl.h"

#include <cstdint>

// The rule set for 9: one loop in the upper part of the ink, nothing loop-like low down, a covered top and,
// last, a bay open to the lower left (or a left and an upper-left bay). The rule set for 4 asks it again
// with both flags set, to learn whether its shape also passes the relaxed tests for 9.

namespace {

constexpr unsigned L = 1, R = 2, T = 4, B = 8, LT = 16, RB = 32, RT = 64, LB = 128;

// Signatures with a lower-left bay that are nevertheless no 9.
constexpr std::uint8_t REFUSED_WITH_LOWER_LEFT[] = {
    LT | RB | LB,          T | RB | LB,          T | LT | RT | LB,     T | LT | RB | LB,
    T | LT | RB | RT | LB, R | LT | RB | LB,     R | B | LT | RB | LB, R | B | LT | RB | RT | LB,
    R | T | LT | RT | LB,  R | T | LT | RB | LB,
};

bool signatureAccepted(unsigned signature) {
    if (signature & LB) {
        for (std::uint8_t refused : REFUSED_WITH_LOWER_LEFT)
            if (refused == signature)
                return false;
        return true;
    }
    return (signature & L) && (signature & LT) && signature != (L | B | LT | RB | RT);
}

int width(const Vecl::RegionRecord& r) {
    return r.maxX - r.minX;
}
int height(const Vecl::RegionRecord& r) {
    return r.maxY - r.minY;
}
double meanRow(const Vecl::RegionRecord& r) {
    return static_cast<double>(r.sumY) / static_cast<double>(r.cells);
}

} // namespace

bool Vecl::ra(int, int area, bool skipFalsePositive, bool skipProbably4Check) {
    const double c = slot(area).curvature;
    if (!skipProbably4Check && c < 1.3)
        return false;

    const unsigned nL = static_cast<unsigned>(leftBays.size());
    const unsigned nR = static_cast<unsigned>(rightBays.size());
    const unsigned nT = static_cast<unsigned>(topBays.size());
    const unsigned nB = static_cast<unsigned>(bottomBays.size());
    const unsigned nLT = static_cast<unsigned>(upperLeftBays.size());
    const unsigned nRB = static_cast<unsigned>(lowerRightBays.size());
    const unsigned nRT = static_cast<unsigned>(upperRightBays.size());
    const unsigned nLB = static_cast<unsigned>(lowerLeftBays.size());
    const unsigned nBig = static_cast<unsigned>(bigLoops.size());
    const unsigned nAt3 = static_cast<unsigned>(loopsAt3.size());
    const unsigned nAt4 = static_cast<unsigned>(loopsAt4.size());

    // Mean point inside a window of the ink box.
    const auto countIn = [&](const RegionList& list, double x0, double x1, double y0, double y1) {
        return bf(area, list, true, false, x0, x1, y0, y1);
    };
    const auto boxesIn = [&](const RegionList& list, double x0, double x1, double y0, double y1) {
        return bf(area, list, false, false, x0, x1, y0, y1);
    };

    if (!skipFalsePositive) {
        const bool veto =
            (nL > 1 && nLB > 1) || (nL == 0 && nLB == 0) || (nR > 1 && nRT > 1) || (nT > 1 && nB > 1) ||
            (nT > 1 && nRT > 1) || (nT > 1 && nLB > 1) || (nB > 1 && nLT > 1) || (nB > 1 && nRT > 1) ||
            (nLT == 0 && nLB == 0) || (nL > 1 && nR > 1 && nT > 1) || (nL > 1 && nR > 1 && nB > 1) ||
            (nL > 1 && nR > 1 && nLT > 1) || (nL > 1 && nR > 1 && nRB > 1) || (nL > 1 && nT > 1 && nRB > 1) ||
            (nL > 1 && nB > 1 && nRB > 1) || (nL > 1 && nLT > 1 && nRB > 1) ||
            (nL > 1 && nLT > 1 && nRT > 1) || (nL > 1 && nRB > 1 && nRT > 1) ||
            (nR > 1 && nT > 1 && nRB > 1) || (nR > 1 && nB > 1 && nRB > 1) || (nR > 1 && nB > 1 && nLB > 1) ||
            (nR > 1 && nLT > 1 && nRB > 1) || (nR > 1 && nLT > 1 && nLB > 1) ||
            (nR > 1 && nRB > 1 && nLB > 1) || (nT > 1 && nLT > 1 && nRB > 1) ||
            (nB > 1 && nRB > 1 && nLB > 1) || (nLT > 1 && nRB > 1 && nRT > 1) ||
            (nLT > 1 && nRB > 1 && nLB > 1) || (nLT > 1 && nRT > 1 && nLB > 1) ||
            (nRB > 1 && nRT > 1 && nLB > 1);
        if (veto)
            return false;

        const unsigned signature = (nL > 0 ? L : 0u) | (nR > 0 ? R : 0u) | (nT > 0 ? T : 0u) |
                                   (nB > 0 ? B : 0u) | (nLT > 0 ? LT : 0u) | (nRB > 0 ? RB : 0u) |
                                   (nRT > 0 ? RT : 0u) | (nLB > 0 ? LB : 0u);
        if (!signatureAccepted(signature))
            return false;

        // Per-list windows on the mean point: every entry inside, or no entry inside.
        struct Row {
            const RegionList* list;
            bool every;
            double minX, maxX, minY, maxY;
        };
        const Row rows[] = {
            {&leftBays, true, 0.109, 0.969, 0.02, 0.937},
            {&leftBays, false, 0.0, 0.194, 0.17, 0.511},
            {&rightBays, true, 0.031, 1.0, 0.045, 0.94},
            {&rightBays, false, 0.161, 0.452, 0.489, 0.766},
            {&topBays, true, 0.076, 0.953, 0.0, 0.98},
            {&topBays, false, 0.774, 1.0, 0.638, 1.0},
            {&bottomBays, true, 0.068, 0.962, 0.02, 1.0},
            {&bottomBays, false, 0.0, 0.323, 0.128, 0.681},
            {&upperLeftBays, true, 0.09, 0.953, 0.033, 0.966},
            {&upperLeftBays, false, 0.0, 0.194, 0.064, 0.447},
            {&lowerRightBays, true, 0.051, 0.951, 2.4999999999999998e-2, 0.948},
            {&upperRightBays, true, 0.044, 0.954, 0.063, 0.701},
            {&upperRightBays, false, 0.0, 1.0, 0.702, 1.0},
            {&lowerLeftBays, true, 0.075, 0.961, 2.8999999999999998e-2, 0.948},
            {&lowerLeftBays, false, 0.0, 0.194, 0.0, 0.511},
            {&lowerLeftBays, false, 0.452, 1.0, 0.851, 1.0},
            {&bigLoops, true, 0.154, 0.866, 0.084, 0.447},
            {&bigLoops, false, 0.0, 1.0, 0.447, 1.0},
            {&bigLoops, false, 0.742, 1.0, 0.319, 1.0},
            {&loopsAt3, true, 0.144, 0.868, 0.088, 0.853},
            {&loopsAt3, false, 0.419, 1.0, 0.851, 1.0},
            {&loopsAt3, false, 0.774, 1.0, 0.681, 1.0},
            {&loopsAt4, true, 0.176, 0.829, 0.105, 0.862},
            {&loopsAt4, false, 0.774, 1.0, 0.574, 1.0},
            {&loopsAt4, false, 0.419, 1.0, 0.851, 1.0},
        };
        for (const Row& row : rows) {
            if (row.every) {
                for (const RegionRecord& r : *row.list)
                    if (!ad(area, r, true, false, row.minX, row.maxX, row.minY, row.maxY))
                        return false;
            } else if (countIn(*row.list, row.minX, row.maxX, row.minY, row.maxY) > 0) {
                return false;
            }
        }
    }

    const unsigned zL = countIn(leftBays, 0.0, 1.0, 0.0, 1.0);
    const unsigned zR = countIn(rightBays, 0.3, 0.6, 0.6, 1.0);
    const unsigned zRB = countIn(lowerRightBays, 0.6, 1.0, 0.0, 1.0);
    const unsigned zRT = countIn(upperRightBays, 0.3, 1.0, 0.6, 1.0);
    const unsigned zLB = countIn(lowerLeftBays, 0.0, 1.0, 0.0, 1.0);
    const unsigned zBig = countIn(bigLoops, 0.0, 1.0, 0.6, 1.0);

    // Right bays low in the middle may only be narrow slits: one column, or two when at least 13 rows tall.
    if (zR > 0) {
        for (const RegionRecord& r : rightBays) {
            if (!ad(area, r, true, false, 0.3, 0.6, 0.6, 1.0))
                continue;
            if (width(r) > 1 || (width(r) == 1 && height(r) < 12))
                return false;
        }
    }
    if (zL > 1 && zLB > 1)
        return false;
    if (zBig > 0 || nAt3 > 2 || nAt4 > 2)
        return false;
    if (zRT > 0)
        return false;
    if (countIn(upperRightBays, 0.0, 0.6, 0.7, 1.0) > 0)
        return false;
    if (zRB > 1)
        return false;
    if (!skipProbably4Check && !ae(area, 10, 0.485, false))
        return false;
    if (countIn(rightBays, 0.0, 1.0, 0.0, 0.6) > 1 && countIn(upperRightBays, 0.0, 1.0, 0.0, 0.6) > 1)
        return false;
    if (boxesIn(loopsAt3, 0.0, 1.0, 0.65, 1.0) > 0 && boxesIn(loopsAt4, 0.0, 1.0, 0.65, 1.0) > 0)
        return false;
    if (countIn(lowerRightBays, 0.0, 1.0, 0.0, 0.61) > 0 && countIn(lowerLeftBays, 0.0, 1.0, 0.0, 0.61) > 1 &&
        countIn(upperRightBays, 0.0, 1.0, 0.0, 0.6) > 0 && c < 3.0)
        return false;
    if (!skipProbably4Check && c < curvatureLimitB &&
        countIn(topBays, 0.0, 1.0, 0.0, 0.7) + countIn(upperLeftBays, 0.0, 1.0, 0.0, 0.7) +
                countIn(upperRightBays, 0.0, 1.0, 0.0, 0.7) >
            2)
        return false;

    // The loop of the 9 sits in the upper part; loops found at the bottom must stay small.
    bool upperLoopFound = false;
    const auto isUpperLoop = [&](const RegionRecord& r, double maxY) {
        return meanRow(r) < gridMidY && ad(area, r, false, false, 0.0, 1.0, 0.0, maxY);
    };
    if (nBig == 1 && isUpperLoop(bigLoops.front(), 0.66))
        upperLoopFound = true;
    if (nAt3 == 1 && isUpperLoop(loopsAt3.front(), 0.66))
        upperLoopFound = true;
    for (const RegionRecord& s : smallLoops) {
        if (!ad(area, s, true, false, 0.1, 0.9, 0.7, 1.0))
            continue;
        if (height(s) >= 10 || (width(s) >= 10 && height(s) >= 7) || (width(s) >= 9 && height(s) >= 8))
            return false;
    }
    if (nAt4 == 1 && isUpperLoop(loopsAt4.front(), 0.64))
        upperLoopFound = true;
    if (!upperLoopFound)
        return false;

    if (nL == 0)
        return nLB == 1;
    return nLT > 0 || nLB > 0;
}
