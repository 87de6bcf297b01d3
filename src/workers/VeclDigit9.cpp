#include "workers/BayCounts.h"
#include "workers/Vecl.h"
#include "workers/WindowVeto.h"

#include <array>
#include <cstdint>

// The rule set for 9: one loop in the upper part of the ink, nothing loop-like low down, a covered top and,
// last, a bay open to the lower left (or a left and an upper-left bay). The rule set for 4 asks it again
// with both flags set, to learn whether its shape also passes the relaxed tests for 9.

namespace {

// One bit per bay kind, in the order of a bay pattern.
constexpr unsigned L = 128, R = 64, T = 32, B = 16, LT = 8, RB = 4, RT = 2, LB = 1;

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

// Bay counts no 9 has together.
namespace counts {
using enum BayCounts::Form;
using enum BayCounts::Index;

// clang-format off
const std::array<BayCounts::Comparison, 30> COMPARISONS{{
    {AllAboveOne, L, LB},
    {AllEmpty, L, LB},
    {AllAboveOne, R, RT},
    {AllAboveOne, T, B},
    {AllAboveOne, T, RT},
    {AllAboveOne, T, LB},
    {AllAboveOne, B, LT},
    {AllAboveOne, B, RT},
    {AllEmpty, LT, LB},
    {AllAboveOne, L, R, T},
    {AllAboveOne, L, R, B},
    {AllAboveOne, L, R, LT},
    {AllAboveOne, L, R, RB},
    {AllAboveOne, L, T, RB},
    {AllAboveOne, L, B, RB},
    {AllAboveOne, L, LT, RB},
    {AllAboveOne, L, LT, RT},
    {AllAboveOne, L, RB, RT},
    {AllAboveOne, R, T, RB},
    {AllAboveOne, R, B, RB},
    {AllAboveOne, R, B, LB},
    {AllAboveOne, R, LT, RB},
    {AllAboveOne, R, LT, LB},
    {AllAboveOne, R, RB, LB},
    {AllAboveOne, T, LT, RB},
    {AllAboveOne, B, RB, LB},
    {AllAboveOne, LT, RB, RT},
    {AllAboveOne, LT, RB, LB},
    {AllAboveOne, LT, RT, LB},
    {AllAboveOne, RB, RT, LB},
}};
// clang-format on
} // namespace counts

// Per-list windows on the mean point: every entry inside, or no entry inside.
const std::array<WindowVeto, 25> WINDOW_VETOES{{
    {&Vecl::leftBays, WindowVeto::EveryInside, {0.109, 0.969, 0.02, 0.937}},
    {&Vecl::leftBays, WindowVeto::NoneInside, {0.0, 0.194, 0.17, 0.511}},
    {&Vecl::rightBays, WindowVeto::EveryInside, {0.031, 1.0, 0.045, 0.94}},
    {&Vecl::rightBays, WindowVeto::NoneInside, {0.161, 0.452, 0.489, 0.766}},
    {&Vecl::topBays, WindowVeto::EveryInside, {0.076, 0.953, 0.0, 0.98}},
    {&Vecl::topBays, WindowVeto::NoneInside, {0.774, 1.0, 0.638, 1.0}},
    {&Vecl::bottomBays, WindowVeto::EveryInside, {0.068, 0.962, 0.02, 1.0}},
    {&Vecl::bottomBays, WindowVeto::NoneInside, {0.0, 0.323, 0.128, 0.681}},
    {&Vecl::upperLeftBays, WindowVeto::EveryInside, {0.09, 0.953, 0.033, 0.966}},
    {&Vecl::upperLeftBays, WindowVeto::NoneInside, {0.0, 0.194, 0.064, 0.447}},
    {&Vecl::lowerRightBays, WindowVeto::EveryInside, {0.051, 0.951, 2.4999999999999998e-2, 0.948}},
    {&Vecl::upperRightBays, WindowVeto::EveryInside, {0.044, 0.954, 0.063, 0.701}},
    {&Vecl::upperRightBays, WindowVeto::NoneInside, {0.0, 1.0, 0.702, 1.0}},
    {&Vecl::lowerLeftBays, WindowVeto::EveryInside, {0.075, 0.961, 2.8999999999999998e-2, 0.948}},
    {&Vecl::lowerLeftBays, WindowVeto::NoneInside, {0.0, 0.194, 0.0, 0.511}},
    {&Vecl::lowerLeftBays, WindowVeto::NoneInside, {0.452, 1.0, 0.851, 1.0}},
    {&Vecl::bigLoops, WindowVeto::EveryInside, {0.154, 0.866, 0.084, 0.447}},
    {&Vecl::bigLoops, WindowVeto::NoneInside, {0.0, 1.0, 0.447, 1.0}},
    {&Vecl::bigLoops, WindowVeto::NoneInside, {0.742, 1.0, 0.319, 1.0}},
    {&Vecl::loopsAt3, WindowVeto::EveryInside, {0.144, 0.868, 0.088, 0.853}},
    {&Vecl::loopsAt3, WindowVeto::NoneInside, {0.419, 1.0, 0.851, 1.0}},
    {&Vecl::loopsAt3, WindowVeto::NoneInside, {0.774, 1.0, 0.681, 1.0}},
    {&Vecl::loopsAt4, WindowVeto::EveryInside, {0.176, 0.829, 0.105, 0.862}},
    {&Vecl::loopsAt4, WindowVeto::NoneInside, {0.774, 1.0, 0.574, 1.0}},
    {&Vecl::loopsAt4, WindowVeto::NoneInside, {0.419, 1.0, 0.851, 1.0}},
}};

} // namespace

std::span<const WindowVeto> WindowVeto::digit9Vetoes() {
    return WINDOW_VETOES;
}

const BayCounts::Vetoes& BayCounts::digit9Vetoes() {
    static const Vetoes vetoes{counts::COMPARISONS, patternsWhere(signatureAccepted)};
    return vetoes;
}

bool Vecl::ra(int, int area, bool skipFalsePositive, bool skipProbably4Check) {
    const double c = slot(area).curvature;
    if (!skipProbably4Check && c < 1.3)
        return false;

    const BayCounts n(*this);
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
        if (n.vetoedBy(BayCounts::digit9Vetoes()))
            return false;
        if (WindowVeto::anyRejects(WindowVeto::digit9Vetoes(), *this, area))
            return false;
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

    if (n[BayCounts::L] == 0)
        return n[BayCounts::LB] == 1;
    return n[BayCounts::LT] > 0 || n[BayCounts::LB] > 0;
}
