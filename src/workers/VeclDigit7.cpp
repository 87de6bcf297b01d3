#include "workers/BayCounts.h"
#include "workers/Vecl.h"
#include "workers/WindowVeto.h"

#include <array>
#include <cstddef>

// The rule set for 7: a shape without loops that has a bay open to the lower left (under the bar, left of
// the stroke). When the rule set for 1 accepts its stroke and ink runs across most of the grid at its top,
// it is a 7 at once; otherwise its own tests on the top and bottom bands and on its left and right bays
// decide.

namespace {

using enum BayCounts::Form;
using enum BayCounts::Index;

// Combinations of bay counts that never occur in a 7: every count of a row above 1.
// clang-format off
const std::array<BayCounts::Comparison, 9> COMPARISONS{{
    {AllAboveOne, T, RT},
    {AllAboveOne, L, T, LT},
    {AllAboveOne, R, T, LT},
    {AllAboveOne, R, T, RB},
    {AllAboveOne, R, LT, RT},
    {AllAboveOne, R, RB, RT},
    {AllAboveOne, T, LT, RB},
    {AllAboveOne, B, LT, RT},
    {AllAboveOne, LT, RB, RT},
}};
// clang-format on

const std::array<WindowVeto, 20> WINDOW_VETOES{{
    {&Vecl::leftBays, WindowVeto::EveryInside, {0, 0.969, 0.041999999999999996, 0.937}},
    {&Vecl::leftBays, WindowVeto::NoneInside, {0.097, 0.419, 0.17, 0.362}},
    {&Vecl::rightBays, WindowVeto::EveryInside, {0.032, 1, 0.063, 0.965}},
    {&Vecl::rightBays, WindowVeto::NoneInside, {0, 0.29, 0, 0.851}},
    {&Vecl::rightBays, WindowVeto::NoneInside, {0, 0.484, 0, 0.383}},
    {&Vecl::topBays, WindowVeto::EveryInside, {0.053, 0.937, 0, 0.703}},
    {&Vecl::topBays, WindowVeto::NoneInside, {0, 0.452, 0.255, 1}},
    {&Vecl::topBays, WindowVeto::NoneInside, {0, 1, 0.723, 1}},
    {&Vecl::bottomBays, WindowVeto::EveryInside, {0.057, 0.948, 0.02, 0.869}},
    {&Vecl::bottomBays, WindowVeto::NoneInside, {0, 0.226, 0.66, 1}},
    {&Vecl::bottomBays, WindowVeto::NoneInside, {0.484, 1, 0.851, 1}},
    {&Vecl::upperLeftBays, WindowVeto::EveryInside, {0.056, 0.937, 0.047, 0.801}},
    {&Vecl::upperLeftBays, WindowVeto::NoneInside, {0, 1, 0.809, 1}},
    {&Vecl::upperLeftBays, WindowVeto::NoneInside, {0.71, 1, 0.681, 1}},
    {&Vecl::lowerRightBays, WindowVeto::EveryInside, {0.051, 0.93, 0.046, 0.937}},
    {&Vecl::upperRightBays, WindowVeto::EveryInside, {0.046, 0.949, 0.033, 0.971}},
    {&Vecl::upperRightBays, WindowVeto::NoneInside, {0, 0.258, 0.298, 0.915}},
    {&Vecl::upperRightBays, WindowVeto::NoneInside, {0, 0.484, 0.298, 0.468}},
    {&Vecl::lowerLeftBays, WindowVeto::EveryInside, {0.083, 0.957, 0.043, 0.905}},
    {&Vecl::lowerLeftBays, WindowVeto::NoneInside, {0, 0.387, 0.851, 1}},
}};

double meanX(const Vecl::RegionRecord& r) {
    return static_cast<double>(r.sumX) / static_cast<double>(r.cells);
}
double meanY(const Vecl::RegionRecord& r) {
    return static_cast<double>(r.sumY) / static_cast<double>(r.cells);
}

} // namespace

std::span<const WindowVeto> WindowVeto::digit7Vetoes() {
    return WINDOW_VETOES;
}

const BayCounts::Vetoes& BayCounts::digit7Vetoes() {
    // Which bay lists may hold entries together, by first half and the second halves allowed with it.
    static const Vetoes vetoes{COMPARISONS, patternsByHalves({
                                                {"----", "---+, --++, -+-+, -+++, +--+"},
                                                {"---+", "---+, --++, -+-+, -+++, +--+, ++-+"},
                                                {"--+-", "---+, -+-+, -+++, +--+"},
                                                {"--++", "---+, --++, -+-+, -+++, +--+, +-++"},
                                                {"-+--", "---+, -+-+"},
                                                {"-+-+", "---+, --++, -+-+, -+++, +--+, +-++, ++++"},
                                                {"-++-", "---+"},
                                                {"-+++", "---+, --++, -+-+, -+++, +--+, +-++, ++-+, ++++"},
                                                {"+---", "---+, --++, -+-+, -+++, +--+, +-++, ++-+, ++++"},
                                                {"+--+", "---+, --++, -+-+, -+++, +--+, +-++, ++-+, ++++"},
                                                {"+-+-", "---+, --++, -+-+, -+++, +--+, +-++, ++-+, ++++"},
                                                {"+-++", "---+, --++, -+-+, -+++, +--+, +-++, ++++"},
                                                {"++--", "---+, --++, -+-+, -+++, +--+, +-++, ++-+, ++++"},
                                                {"++-+", "---+, --++, -+-+, -+++, +--+, +-++, ++-+, ++++"},
                                                {"+++-", "---+, --++, -+-+, -+++, +--+, +-++, ++-+, ++++"},
                                                {"++++", "---+, --++, -+-+, -+++, +--+, +-++, ++-+, ++++"},
                                            })};
    return vetoes;
}

bool Vecl::rc(int numOfVectors, int area, bool skipFalsePositive) {
    const double curvature = slot(area).curvature;
    const BayCounts n(*this);
    const auto nBig = bigLoops.size(), nAt3 = loopsAt3.size(), nAt4 = loopsAt4.size();

    auto count = [&](const RegionList& list, double minX, double maxX, double minY, double maxY) {
        return bf(area, list, true, false, minX, maxX, minY, maxY);
    };

    if (!skipFalsePositive) {
        if (n.vetoedBy(BayCounts::digit7Vetoes()))
            return false;
        if (WindowVeto::anyRejects(WindowVeto::digit7Vetoes(), *this, area))
            return false;
    }

    // Never a 7: no bay under the bar, a bay in one of three zones, or any loop.
    const unsigned lowTop = count(topBays, 0, 0.5, 0.25, 1);
    const unsigned lowUpperLeft = count(upperLeftBays, 0, 1, 0.8, 1);
    const unsigned highLowerRight = count(lowerRightBays, 0, 0.8, 0, 0.1);
    if (n[LB] == 0)
        return false;
    if (lowTop >= 1 || lowUpperLeft >= 1 || highLowerRight >= 1)
        return false;
    if (nBig > 0 || nAt3 > 0 || nAt4 > 0)
        return false;

    // The stroke of a 1 under ink that spans most of the grid at the top.
    if (ri(numOfVectors, area, true, true) &&
        (ae(area, 2, 0.65, true) || ae(area, 7, 0.95, true) || ae(area, 5, 0.7, true)))
        return true;

    if (!ae(area, 10, 0.55, false))
        return false;
    if (af(area, 5, 0.2, false))
        return false;

    // A right-open bay left of both left-open bays.
    if (n[L] == 2 && n[R] == 1) {
        const double m = meanX(rightBays[0]);
        if (m < meanX(leftBays[0]) && m < meanX(leftBays[1]))
            return false;
    }

    // One left or one right bay with one bottom and one lower-left bay: the bar must be wide enough.
    const BayCounts leftShape({1, 0, 0, 1, 0, 0, 0, 1});
    const BayCounts rightShape({0, 1, 0, 1, 0, 0, 0, 1});
    if (n == leftShape || n == rightShape) {
        const bool wideBar = curvature > 2.3 ? ae(area, 7, 0.7, true) : ae(area, 5, 0.7, true);
        if (!wideBar)
            return false;
    }

    // A right-open bay above and left of a left-open bay.
    for (const RegionRecord& r : rightBays)
        for (const RegionRecord& l : leftBays)
            if (meanY(r) < meanY(l) && meanX(r) < meanX(l))
                return false;

    return true;
}
