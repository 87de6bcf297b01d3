#include "workers/BayCounts.h"
#include "workers/Vecl.h"
#include "workers/WindowVeto.h"

#include <array>
#include <bit>
#include <cstdint>

// The rule set for 0: one usable loop spanning the ink box and sitting in its middle, ink across the top
// and the bottom, and few bays, of an allowed combination, where a 0 can have them.

namespace {

// One bit per bay kind, in the order of a bay pattern, for the presence sets.
constexpr unsigned L = 128, R = 64, T = 32, B = 16, LT = 8, RB = 4, RT = 2, LB = 1;

constexpr std::uint8_t FORBIDDEN_THREE[] = {
    L | T | RB,  L | B | RT,  L | RB | RT, R | T | LB,   R | B | LT,
    R | LT | LB, T | RB | LB, B | LT | RT, LT | RB | RT, LT | RT | LB,
};

constexpr std::uint8_t FORBIDDEN_FOUR[] = {
    L | R | T | B,    L | T | B | RB,   L | T | B | RT,    L | T | RB | RT,  L | B | LT | RT,
    L | B | RB | RT,  L | LT | RB | RT, L | RB | RT | LB,  R | T | B | LT,   R | T | B | LB,
    R | T | LT | LB,  R | B | LT | LB,  R | LT | RB | LB,  R | LT | RT | LB, T | B | LT | RT,
    T | LT | RB | LB, T | LT | RT | LB, T | RB | RT | LB,  B | LT | RB | RT, B | LT | RB | LB,
    B | LT | RT | LB, B | RB | RT | LB, LT | RB | RT | LB,
};

constexpr std::uint8_t ALLOWED_FIVE[] = {
    L | R | T | LT | RB,  L | R | T | LT | RT,  L | R | T | LT | LB,  L | R | T | RB | RT,
    L | R | T | RB | LB,  L | R | T | RT | LB,  L | R | B | LT | RT,  L | R | B | LT | LB,
    L | R | B | RB | RT,  L | R | B | RB | LB,  L | T | B | LT | RB,  L | T | B | RT | LB,
    L | T | LT | RB | LB, L | B | LT | RB | LB, L | B | LT | RT | LB, R | T | B | LT | RB,
    R | T | B | RB | RT,  R | T | B | RT | LB,  R | T | LT | RB | RT, R | T | RB | RT | LB,
};

template <std::size_t N> bool listed(const std::uint8_t (&sets)[N], unsigned present) {
    for (std::uint8_t s : sets)
        if (s == present)
            return true;
    return false;
}

bool presenceAllowed(unsigned present) {
    switch (std::popcount(present)) {
    case 0:
    case 1:
    case 2:
        return true;
    case 3:
        return !listed(FORBIDDEN_THREE, present);
    case 4:
        return !listed(FORBIDDEN_FOUR, present);
    case 5:
        return listed(ALLOWED_FIVE, present);
    default:
        return false;
    }
}

// Bay counts no 0 has together.
namespace counts {
using enum BayCounts::Form;
using enum BayCounts::Index;

// clang-format off
const std::array<BayCounts::Comparison, 31> COMPARISONS{{
    {AllAboveOne, L, R},
    {AllAboveOne, L, T},
    {AllAboveOne, L, B},
    {AllAboveOne, L, RB},
    {AllAboveOne, L, RT},
    {AllAboveOne, R, LT},
    {AllAboveOne, R, LB},
    {AllAboveOne, T, B},
    {SumAbove, T, B, None, 2},
    {AllAboveOne, T, LT},
    {AllAboveOne, T, RB},
    {AllAboveOne, T, LB},
    {AllAboveOne, B, LT},
    {AllAboveOne, B, RT},
    {AllAboveOne, LT, RB},
    {AllAboveOne, LT, RT},
    {AllAboveOne, LT, LB},
    {AllAboveOne, RB, RT},
    {AllAboveOne, RB, LB},
    {AllAboveOne, RT, LB},
    {SumAbove, L, RB, RT, 3},
    {AllAboveOne, R, T, RT},
    {AllAboveOne, R, B, RB},
    {SumAbove, R, LT, LB, 3},
    {SumAbove, T, B, LT, 3},
    {SumAbove, T, LT, RB, 3},
    {SumAbove, B, LT, RT, 3},
    {SumAbove, LT, RB, RT, 3},
    {SumAbove, LT, RB, LB, 3},
    {SumAbove, LT, RT, LB, 3},
    {SumAbove, RB, RT, LB, 3},
}};
// clang-format on
} // namespace counts

// Windows in thousandths of the ink box, on the mean point. Bays must keep off the margin except
// on their open side; the straight kinds must stay out of the middle; loops sit in the middle.
const std::array<WindowVeto, 15> WINDOW_VETOES{{
    {&Vecl::leftBays, WindowVeto::EveryInside, {0 / 1000.0, 969 / 1000.0, 20 / 1000.0, 979 / 1000.0}},
    {&Vecl::leftBays, WindowVeto::NoneInside, {355 / 1000.0, 710 / 1000.0, 362 / 1000.0, 596 / 1000.0}},
    {&Vecl::rightBays, WindowVeto::EveryInside, {31 / 1000.0, 1000 / 1000.0, 20 / 1000.0, 979 / 1000.0}},
    {&Vecl::rightBays, WindowVeto::NoneInside, {258 / 1000.0, 613 / 1000.0, 362 / 1000.0, 574 / 1000.0}},
    {&Vecl::topBays, WindowVeto::EveryInside, {31 / 1000.0, 969 / 1000.0, 0 / 1000.0, 980 / 1000.0}},
    {&Vecl::topBays, WindowVeto::NoneInside, {355 / 1000.0, 581 / 1000.0, 362 / 1000.0, 702 / 1000.0}},
    {&Vecl::bottomBays, WindowVeto::EveryInside, {31 / 1000.0, 968 / 1000.0, 20 / 1000.0, 1000 / 1000.0}},
    {&Vecl::bottomBays, WindowVeto::NoneInside, {355 / 1000.0, 581 / 1000.0, 277 / 1000.0, 596 / 1000.0}},
    {&Vecl::upperLeftBays,
     WindowVeto::EveryInside,
     {0.041999999999999996, 961 / 1000.0, 33 / 1000.0, 976 / 1000.0}},
    {&Vecl::lowerRightBays, WindowVeto::EveryInside, {37 / 1000.0, 954 / 1000.0, 24 / 1000.0, 967 / 1000.0}},
    {&Vecl::upperRightBays, WindowVeto::EveryInside, {38 / 1000.0, 957 / 1000.0, 33 / 1000.0, 975 / 1000.0}},
    {&Vecl::lowerLeftBays,
     WindowVeto::EveryInside,
     {51 / 1000.0, 968 / 1000.0, 0.024999999999999998, 971 / 1000.0}},
    {&Vecl::bigLoops, WindowVeto::EveryInside, {359 / 1000.0, 641 / 1000.0, 333 / 1000.0, 658 / 1000.0}},
    {&Vecl::loopsAt3, WindowVeto::EveryInside, {128 / 1000.0, 868 / 1000.0, 84 / 1000.0, 914 / 1000.0}},
    {&Vecl::loopsAt4, WindowVeto::EveryInside, {160 / 1000.0, 834 / 1000.0, 105 / 1000.0, 887 / 1000.0}},
}};

} // namespace

std::span<const WindowVeto> WindowVeto::digit0Vetoes() {
    return WINDOW_VETOES;
}

const BayCounts::Vetoes& BayCounts::digit0Vetoes() {
    static const Vetoes vetoes{counts::COMPARISONS, patternsWhere(presenceAllowed)};
    return vetoes;
}

bool Vecl::rj(int, int area, bool skipFalsePositive) {
    const BayCounts n(*this);
    const unsigned nBig = static_cast<unsigned>(bigLoops.size());
    const unsigned nAt3 = static_cast<unsigned>(loopsAt3.size());
    const unsigned nAt4 = static_cast<unsigned>(loopsAt4.size());

    if (!skipFalsePositive) {
        if (n.vetoedBy(BayCounts::digit0Vetoes()))
            return false;
        if (WindowVeto::anyRejects(WindowVeto::digit0Vetoes(), *this, area))
            return false;
    }

    // Ink in at least 5 of the grid's 32 columns near the bottom and near the top.
    if (!af(area, 10, 0.15, true))
        return false;
    if (!ae(area, 10, 0.15, true))
        return false;

    // Bays whose mean point lies inside the ink box's inner 90 %.
    const auto inner = [&](const RegionList& list) {
        return bf(area, list, true, false, 0.05, 0.95, 0.05, 0.95);
    };
    const unsigned iL = inner(leftBays);
    const unsigned iR = inner(rightBays);
    const unsigned iT = inner(topBays);
    const unsigned iB = inner(bottomBays);
    const unsigned iLT = inner(upperLeftBays);
    const unsigned iRB = inner(lowerRightBays);
    const unsigned iRT = inner(upperRightBays);
    const unsigned iLB = inner(lowerLeftBays);

    // The loop to judge: a count of 0 or 2 hands the choice on to the next, thicker list.
    const RegionRecord* loop;
    if (nBig != 0 && nBig != 2) {
        if (nBig != 1)
            return false;
        loop = &bigLoops.front();
    } else if (nAt3 != 0 && nAt3 != 2) {
        if (nAt3 != 1)
            return false;
        loop = &loopsAt3.front();
    } else {
        if (nAt4 != 1)
            return false;
        loop = &loopsAt4.front();
    }

    const AreaSlot& s = slot(area);
    const double inkMinX = s.inkMinX;
    const double inkMaxX = s.inkMaxX;
    const double inkMinY = s.inkMinY;
    const double inkMaxY = s.inkMaxY;
    const double w = inkMaxX - inkMinX;
    const double h = inkMaxY - inkMinY;

    // The loop reaches into the outer 40 % of the ink box on every side.
    if (loop->minX > inkMinX + w / 2.5 || loop->maxX < inkMaxX - w / 2.5 || loop->minY > inkMinY + h / 2.5 ||
        loop->maxY < inkMaxY - h / 2.5)
        return false;

    // Its centre lies in the middle: across, always; down, in the middle fifth, or in the middle third when
    // at most one bay lies inside.
    const double cx = static_cast<double>(loop->sumX) / static_cast<double>(loop->cells);
    const double cy = static_cast<double>(loop->sumY) / static_cast<double>(loop->cells);
    if (cx < inkMinX + 1.8 * w / 5 || cx > inkMinX + 3.2 * w / 5)
        return false;
    const bool middleFifth = inkMinY + 2 * h / 5 <= cy && cy <= inkMinY + 3 * h / 5;
    if (!middleFifth) {
        if (iL + iR + iT + iB + iLT + iRB + iRT + iLB > 1)
            return false;
        if (cy < inkMinY + 1 * h / 3 || cy > inkMinY + 2 * h / 3)
            return false;
    }

    // At most one pair of opposite bay kinds with more than one bay inside.
    const int crowdedPairs = (iL + iR > 1) + (iT + iB > 1) + (iLT + iRB > 1) + (iRT + iLB > 1);
    return crowdedPairs < 2;
}
