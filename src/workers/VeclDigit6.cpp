#include "workers/BayCounts.h"
#include "workers/Vecl.h"
#include "workers/WindowVeto.h"

#include <array>

// The rule set for 6: one loop in the lower half of the grid and of the ink box, nothing in the upper part
// that would close it, and an opening to the right above the loop.

namespace {

using C = BayCounts::Comparison;
using enum BayCounts::Form;
using enum BayCounts::Index;

// clang-format off
const std::array<C, 35> COMPARISONS{{
    {AllAboveOne, L, T},
    {AllAboveOne, L, LT},
    {AllAboveOne, L, RT},
    {AllAboveOne, L, LB},
    {AllAboveOne, R, T},
    {AllAboveOne, R, LT},
    {AllAboveOne, R, LB},
    {AllAboveOne, T, B},
    {AllAboveOne, T, LT},
    {AllAboveOne, T, RB},
    {AllAboveOne, T, RT},
    {AllAboveOne, T, LB},
    {AllAboveOne, B, LT},
    {AllAboveOne, B, RT},
    {AllAboveOne, LT, RB},
    {AllAboveOne, LT, RT},
    {AllAboveOne, LT, LB},
    {AllAboveOne, RB, RT},
    {AllAboveOne, RB, LB},
    {AllAboveOne, RT, LB},
    {SumAbove, L, LT, None, 2},
    {SumAbove, R, LT, None, 2},
    {SumAbove, T, LT, None, 2},
    {SumAbove, LT, RT, None, 2},
    {AllEmpty, R, RT},
    {AllEmpty, RB, RT},
    {AllAboveOne, L, R, B},
    {AllAboveOne, L, R, RB},
    {SumAbove, L, T, LT, 3},
    {SumAbove, L, LT, RT, 3},
    {SumAbove, L, LT, LB, 3},
    {SumAbove, R, T, LT, 3},
    {SumAbove, T, LT, RB, 3},
    {SumAbove, T, LT, RT, 3},
    {SumAbove, T, LT, LB, 3},
}};
// clang-format on

const std::array<WindowVeto, 40> WINDOW_VETOES{{
    {&Vecl::leftBays, WindowVeto::EveryInside, {0, 0.3, 0.063, 0.942}},
    {&Vecl::leftBays, WindowVeto::NoneInside, {0.323, 1, 0, 1}},
    {&Vecl::rightBays, WindowVeto::EveryInside, {0.031, 0.649, 0.063, 0.966}},
    {&Vecl::rightBays, WindowVeto::NoneInside, {0.677, 1, 0, 1}},
    {&Vecl::rightBays, WindowVeto::NoneInside, {0.484, 1, 0.574, 0.787}},
    {&Vecl::rightBays, WindowVeto::NoneInside, {0.226, 1, 0, 0.128}},
    {&Vecl::topBays, WindowVeto::EveryInside, {0.034999999999999996, 0.901, 0.206, 0.979}},
    {&Vecl::topBays, WindowVeto::NoneInside, {0.613, 1, 0, 0.809}},
    {&Vecl::topBays, WindowVeto::NoneInside, {0.387, 1, 0, 0.383}},
    {&Vecl::topBays, WindowVeto::NoneInside, {0, 1, 0, 0.17}},
    {&Vecl::bottomBays, WindowVeto::EveryInside, {0.031, 0.499, 0.303, 1}, {0.354, 0.954, 0.02, 0.121}, true},
    {&Vecl::bottomBays, WindowVeto::NoneInside, {0.516, 1, 0.128, 1}},
    {&Vecl::bottomBays, WindowVeto::NoneInside, {0.323, 1, 0.128, 0.553}},
    {&Vecl::bottomBays, WindowVeto::NoneInside, {0, 1, 0.128, 0.277}},
    {&Vecl::bottomBays, WindowVeto::NoneInside, {0, 0.323, 0, 0.277}},
    {&Vecl::upperLeftBays, WindowVeto::EveryInside, {0.057, 0.911, 0.063, 0.801}},
    {&Vecl::upperLeftBays, WindowVeto::NoneInside, {0, 1, 0.809, 1}},
    {&Vecl::upperLeftBays, WindowVeto::NoneInside, {0.548, 0.742, 0.383, 1}},
    {&Vecl::upperLeftBays, WindowVeto::NoneInside, {0.677, 1, 0.255, 0.574}},
    {&Vecl::upperLeftBays, WindowVeto::NoneInside, {0.484, 1, 0.383, 0.574}},
    {&Vecl::lowerRightBays, WindowVeto::EveryInside, {0.043, 0.937, 0.024999999999999998, 0.967}},
    {&Vecl::lowerRightBays, WindowVeto::NoneInside, {0.516, 1, 0.489, 1}},
    {&Vecl::lowerRightBays, WindowVeto::NoneInside, {0.677, 1, 0.362, 1}},
    {&Vecl::lowerRightBays, WindowVeto::NoneInside, {0.774, 1, 0.213, 1}},
    {&Vecl::upperRightBays, WindowVeto::EveryInside, {0.039, 0.786, 0.229, 0.971}},
    {&Vecl::upperRightBays, WindowVeto::NoneInside, {0.677, 1, 0, 0.766}},
    {&Vecl::upperRightBays, WindowVeto::NoneInside, {0, 1, 0, 0.191}},
    {&Vecl::lowerLeftBays, WindowVeto::EveryInside, {0.051, 0.496, 0.237, 0.954}},
    {&Vecl::lowerLeftBays, WindowVeto::NoneInside, {0.516, 1, 0, 1}},
    {&Vecl::lowerLeftBays, WindowVeto::NoneInside, {0.323, 1, 0, 0.574}},
    {&Vecl::lowerLeftBays, WindowVeto::NoneInside, {0, 1, 0, 0.213}},
    {&Vecl::bigLoops, WindowVeto::EveryInside, {0.13999999999999999, 0.839, 0.5, 0.886}},
    {&Vecl::bigLoops, WindowVeto::NoneInside, {0, 1, 0, 0.468}},
    {&Vecl::loopsAt3, WindowVeto::EveryInside, {0.128, 0.863, 0.329, 0.907}},
    {&Vecl::loopsAt3, WindowVeto::NoneInside, {0, 1, 0, 0.298}},
    {&Vecl::loopsAt3, WindowVeto::NoneInside, {0.613, 1, 0, 0.468}},
    {&Vecl::loopsAt4, WindowVeto::EveryInside, {0.16, 0.829, 0.349, 0.892}},
    {&Vecl::loopsAt4, WindowVeto::NoneInside, {0, 1, 0, 0.319}},
    {&Vecl::loopsAt4, WindowVeto::NoneInside, {0.71, 1, 0, 0.447}},
    {&Vecl::loopsAt4, WindowVeto::NoneInside, {0.774, 1, 0.745, 1}},
}};

// A list whose count in a window may not exceed a limit.
struct Zone {
    Vecl::RegionList Vecl::*list;
    WindowVeto::Window window;
    unsigned limit;
};

const std::array<Zone, 8> ZONES{{
    {&Vecl::leftBays, {0.3, 1, 0, 1}, 0},
    {&Vecl::bottomBays, {0.5, 1, 0.5, 1}, 0},
    {&Vecl::topBays, {0, 1, 0, 0.2}, 0},
    {&Vecl::lowerRightBays, {0.5, 1, 0.7, 1}, 0},
    {&Vecl::upperRightBays, {0, 1, 0, 0.2}, 0},
    {&Vecl::lowerLeftBays, {0.5, 1, 0, 1}, 0},
    {&Vecl::upperLeftBays, {0, 1, 0, 1}, 1},
    {&Vecl::rightBays, {0.65, 1, 0, 1}, 0},
}};

double meanY(const Vecl::RegionRecord& r) {
    return static_cast<double>(r.sumY) / static_cast<double>(r.cells);
}

} // namespace

std::span<const WindowVeto> WindowVeto::digit6Vetoes() {
    return WINDOW_VETOES;
}

const BayCounts::Vetoes& BayCounts::digit6Vetoes() {
    static const Vetoes vetoes{
        COMPARISONS,
        patternsFrom({
            "------+-",
            "--+---+- -+----+- -+---+--",
            "--+---++ --+--++- --+-+-+- --++--+- -+----++ -+---+-+ -+---++- -+--+-+- -+--++-- -+-+--+- "
            "-+-+-+-- -++---+- +-+---+- ++----+- ++---+--",
            "--+--+++ --++--++ --++-++- -+---+++ -+--+-++ -+--++-+ -+--+++- -+-+--++ -+-+-+-+ -+-+-++- "
            "-+-++-+- -+-+++-- -++---++ -++--+-+ -++--++- -++-+-+- -+++--+- +-+---++ +-+--++- +-++--+- "
            "++----++ ++---+-+ ++---++- ++--+-+- ++--++-- ++-+--+- ++-+-+-- +++---+- +++--+--",
            "--+-++++ --++-+++ -+--++++ -+-+-+++ -+-++-++ -+-+++-+ -+-++++- -++--+++ -++-++-+ -+++--++ "
            "-+++-++- -++++-+- +-++--++ +-++-++- ++---+++ ++--+-++ ++--++-+ ++--+++- ++-+--++ ++-+-+-+ "
            "++-+-++- ++-++-+- ++-+++-- +++---++ +++--+-+ +++--++- ++++--+- ++++-+--",
            "-+-+++++ -++-++++ -+++-+++ -+++++-+ +-++-+++ ++--++++ ++-+-+++ ++-++-++ ++-+++-+ ++-++++- "
            "+++--+++ +++-++-+ ++++--++ ++++-+-+ ++++-++-",
            "++-+++++ ++++-+++ ++++++-+",
        })};
    return vetoes;
}

bool Vecl::rd(int, int area, bool skipFalsePositive) {
    const BayCounts n(*this);

    if (!skipFalsePositive) {
        if (n.vetoedBy(BayCounts::digit6Vetoes()))
            return false;
        if (WindowVeto::anyRejects(WindowVeto::digit6Vetoes(), *this, area))
            return false;
    }

    std::array<unsigned, ZONES.size()> zoneCounts{};
    for (std::size_t i = 0; i < ZONES.size(); ++i) {
        const WindowVeto::Window& w = ZONES[i].window;
        zoneCounts[i] = bf(area, this->*ZONES[i].list, true, false, w.minX, w.maxX, w.minY, w.maxY);
    }
    for (std::size_t i = 0; i < ZONES.size(); ++i)
        if (zoneCounts[i] > ZONES[i].limit)
            return false;

    if (bf(area, rightBays, true, false, 0, 0.65, 0.15, 0.5) > 1)
        return false;
    if (bf(area, upperLeftBays, true, false, 0, 1, 0.8, 1) > 0)
        return false;

    if (bigLoops.size() > 1 || loopsAt3.size() > 1 || newLoopsAt4.size() > 1)
        return false;

    // No loop in the top part of the ink box.
    if (bf(area, bigLoops, true, false, 0, 1, 0, 0.329) > 0 ||
        bf(area, loopsAt3, true, false, 0, 1, 0, 0.329) > 0 ||
        bf(area, loopsAt4, true, false, 0, 1, 0, 0.349) > 0)
        return false;

    // No tall or large small loop near the top.
    for (const RegionRecord& loop : smallLoops) {
        if (!ad(area, loop, true, false, 0.1, 0.9, 0, 0.3))
            continue;
        const int width = loop.maxX - loop.minX;
        const int height = loop.maxY - loop.minY;
        if (height >= 9 || (width >= 10 && height >= 7))
            return false;
    }

    const unsigned wR = bf(area, rightBays, true, false, 0, 0.6, 0.15, 1);
    const unsigned wT = bf(area, topBays, true, false, 0, 1, 0.3, 1);
    const unsigned wRT = bf(area, upperRightBays, true, false, 0, 1, 0.3, 1);

    // A single loop low in the grid and wholly in the lower part of the ink box.
    auto lowLoop = [this, area](const RegionList& loops, double minY) {
        return loops.size() == 1 && meanY(loops[0]) > gridMidY &&
               ad(area, loops[0], false, false, 0, 1, minY, 1);
    };
    if (!(lowLoop(bigLoops, 0.33) || lowLoop(loopsAt3, 0.33) || lowLoop(loopsAt4, 0.35)))
        return false;

    if (n[BayCounts::T] > 1)
        return false;

    if (wR > 0)
        return wRT > 0 || n[BayCounts::RB] > 0;
    if (wT == 1 && wRT == 1)
        return true;
    return n[BayCounts::RT] == 1 && n[BayCounts::L] == 0 && n[BayCounts::R] == 0 && n[BayCounts::T] == 0 &&
           n[BayCounts::B] == 0 && n[BayCounts::LT] == 0 && n[BayCounts::RB] == 0 && n[BayCounts::LB] == 0;
}
