#include "workers/Vecl.h"

#include <array>
#include <cstddef>

// The rule set for 7: a shape without loops that has a bay open to the lower left (under the bar, left of
// the stroke). When the rule set for 1 accepts its stroke and ink runs across most of the grid at its top,
// it is a 7 at once; otherwise its own tests on the top and bottom bands and on its left and right bays
// decide.

namespace {

// The eight bay lists in the order of a bay pattern.
enum Bay : std::size_t { L, R, T, B, LT, RB, RT, LB };
using BayCounts = std::array<unsigned, 8>;

// Combinations of bay counts that never occur in a 7: every count of a row above 1.
constexpr std::array<std::array<Bay, 2>, 1> kPairVetoes{{{T, RT}}};
constexpr std::array<std::array<Bay, 3>, 8> kTripleVetoes{{
    {L, T, LT},
    {R, T, LT},
    {R, T, RB},
    {R, LT, RT},
    {R, RB, RT},
    {T, LT, RB},
    {B, LT, RT},
    {LT, RB, RT},
}};

// Which bay lists may hold entries together: a pattern is eight signs in the order of Bay, '+' for a list
// with entries. Each row gives a first half and every second half allowed with it.
struct PatternRow {
    const char* firstHalf;
    const char* secondHalves;
};
constexpr PatternRow kAllowedPatterns[] = {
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
};

// Pattern index: bit 7 for the first list, bit 0 for the last.
constexpr std::array<bool, 256> allowedPatternSet() {
    std::array<bool, 256> allowed{};
    for (const PatternRow& row : kAllowedPatterns) {
        unsigned first = 0;
        for (int i = 0; i < 4; ++i)
            first = first * 2 + (row.firstHalf[i] == '+' ? 1u : 0u);
        unsigned second = 0;
        int signs = 0;
        for (const char* c = row.secondHalves;; ++c) {
            if (*c == '+' || *c == '-') {
                second = second * 2 + (*c == '+' ? 1u : 0u);
                ++signs;
            } else {
                if (signs == 4)
                    allowed[first * 16 + second] = true;
                second = 0;
                signs = 0;
                if (*c == '\0')
                    break;
            }
        }
    }
    return allowed;
}
constexpr std::array<bool, 256> kAllowed = allowedPatternSet();

bool countVeto(const BayCounts& n) {
    for (const auto& pair : kPairVetoes)
        if (n[pair[0]] > 1 && n[pair[1]] > 1)
            return true;
    for (const auto& triple : kTripleVetoes)
        if (n[triple[0]] > 1 && n[triple[1]] > 1 && n[triple[2]] > 1)
            return true;
    unsigned pattern = 0;
    for (unsigned count : n)
        pattern = pattern * 2 + (count > 0 ? 1u : 0u);
    return !kAllowed[pattern];
}

// A window veto: an every-entry row rejects when an entry's mean lies outside the window, a count row when
// some entry's mean lies inside it. Windows are fractions of the ink box: minX, maxX, minY, maxY.
enum class Test { EveryEntry, Count };
struct WindowVeto {
    Vecl::RegionList Vecl::*list;
    Test test;
    double minX, maxX, minY, maxY;
};
constexpr WindowVeto kWindowVetoes[] = {
    {&Vecl::leftBays, Test::EveryEntry, 0, 0.969, 0.041999999999999996, 0.937},
    {&Vecl::leftBays, Test::Count, 0.097, 0.419, 0.17, 0.362},
    {&Vecl::rightBays, Test::EveryEntry, 0.032, 1, 0.063, 0.965},
    {&Vecl::rightBays, Test::Count, 0, 0.29, 0, 0.851},
    {&Vecl::rightBays, Test::Count, 0, 0.484, 0, 0.383},
    {&Vecl::topBays, Test::EveryEntry, 0.053, 0.937, 0, 0.703},
    {&Vecl::topBays, Test::Count, 0, 0.452, 0.255, 1},
    {&Vecl::topBays, Test::Count, 0, 1, 0.723, 1},
    {&Vecl::bottomBays, Test::EveryEntry, 0.057, 0.948, 0.02, 0.869},
    {&Vecl::bottomBays, Test::Count, 0, 0.226, 0.66, 1},
    {&Vecl::bottomBays, Test::Count, 0.484, 1, 0.851, 1},
    {&Vecl::upperLeftBays, Test::EveryEntry, 0.056, 0.937, 0.047, 0.801},
    {&Vecl::upperLeftBays, Test::Count, 0, 1, 0.809, 1},
    {&Vecl::upperLeftBays, Test::Count, 0.71, 1, 0.681, 1},
    {&Vecl::lowerRightBays, Test::EveryEntry, 0.051, 0.93, 0.046, 0.937},
    {&Vecl::upperRightBays, Test::EveryEntry, 0.046, 0.949, 0.033, 0.971},
    {&Vecl::upperRightBays, Test::Count, 0, 0.258, 0.298, 0.915},
    {&Vecl::upperRightBays, Test::Count, 0, 0.484, 0.298, 0.468},
    {&Vecl::lowerLeftBays, Test::EveryEntry, 0.083, 0.957, 0.043, 0.905},
    {&Vecl::lowerLeftBays, Test::Count, 0, 0.387, 0.851, 1},
};

double meanX(const Vecl::RegionRecord& r) {
    return static_cast<double>(r.sumX) / static_cast<double>(r.cells);
}
double meanY(const Vecl::RegionRecord& r) {
    return static_cast<double>(r.sumY) / static_cast<double>(r.cells);
}

} // namespace

bool Vecl::rc(int numOfVectors, int area, bool skipFalsePositive) {
    const double curvature = slot(area).curvature;
    const BayCounts n{
        static_cast<unsigned>(leftBays.size()),       static_cast<unsigned>(rightBays.size()),
        static_cast<unsigned>(topBays.size()),        static_cast<unsigned>(bottomBays.size()),
        static_cast<unsigned>(upperLeftBays.size()),  static_cast<unsigned>(lowerRightBays.size()),
        static_cast<unsigned>(upperRightBays.size()), static_cast<unsigned>(lowerLeftBays.size())};
    const auto nBig = bigLoops.size(), nAt3 = loopsAt3.size(), nAt4 = loopsAt4.size();

    auto count = [&](const RegionList& list, double minX, double maxX, double minY, double maxY) {
        return bf(area, list, true, false, minX, maxX, minY, maxY);
    };

    if (!skipFalsePositive) {
        if (countVeto(n))
            return false;
        for (const WindowVeto& w : kWindowVetoes) {
            const RegionList& list = this->*w.list;
            if (w.test == Test::Count) {
                if (count(list, w.minX, w.maxX, w.minY, w.maxY) >= 1)
                    return false;
            } else {
                for (const RegionRecord& entry : list)
                    if (!ad(area, entry, true, false, w.minX, w.maxX, w.minY, w.maxY))
                        return false;
            }
        }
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
    constexpr BayCounts leftShape{1, 0, 0, 1, 0, 0, 0, 1};
    constexpr BayCounts rightShape{0, 1, 0, 1, 0, 0, 0, 1};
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
