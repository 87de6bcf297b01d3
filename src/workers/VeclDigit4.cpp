#include "workers/Vecl.h"

#include <array>
#include <cstddef>

// The rule set for 4: exactly one bay open to the lower left in the lower middle of the ink (the space under
// the crossbar, left of the stem), found among the area's bays or by a rescan of the dilated ink, and a bay
// open to the top or upper right at middle height (between the slanting stroke and the stem) unless the
// rule set for 9 accepts the shape. Bays along the bottom edge and loops in the lower half reject.

namespace {

// The eight bay lists in the order of a bay pattern.
enum Bay : std::size_t { L, R, T, B, LT, RB, RT, LB };
using BayCounts = std::array<unsigned, 8>;

// Combinations of bay counts that never occur in a 4: every count of a row above 1.
constexpr std::array<std::array<Bay, 2>, 3> kPairVetoes{{{L, LB}, {LT, LB}, {RB, LB}}};
constexpr std::array<std::array<Bay, 3>, 10> kTripleVetoes{{
    {L, B, LT},
    {L, B, RB},
    {R, T, LB},
    {R, B, LB},
    {R, RT, LB},
    {T, B, LT},
    {T, B, RB},
    {T, B, LB},
    {B, LT, RB},
    {B, RT, LB},
}};

// Which bay lists may hold entries together: a pattern is eight signs in the order of Bay, '+' for a list
// with entries. Each row gives a first half and every second half allowed with it.
struct PatternRow {
    const char* firstHalf;
    const char* secondHalves;
};
constexpr PatternRow kAllowedPatterns[] = {
    {"----", "---+, --+-, --++, -++-, -+++, +--+, +-+-, +-++, ++++"},
    {"---+", "---+, --+-, --++, -+-+, -++-, -+++, +--+, +-+-, +-++, ++-+, ++++"},
    {"--+-", "----, ---+, --+-, --++, -+--, -++-, -+++, +---, +--+, +-+-, +-++, ++-+, ++++"},
    {"--++", "---+, --+-, --++, -++-, -+++, +--+, +-++, ++-+, ++++"},
    {"-+--", "---+, --+-, --++, -+-+, -++-, -+++, +--+, +-+-, +-++, ++-+, +++-, ++++"},
    {"-+-+", "---+, --+-, --++, -+-+, -+++, +--+, +-+-, +-++, ++++"},
    {"-++-", "----, --+-, --++, -+--, -++-, -+++, +--+, +-++, ++-+, ++++"},
    {"-+++", "---+, --+-, --++, -+++, +--+, +-++, ++-+, ++++"},
    {"+---", "---+, --+-, --++, -+-+, -+++, +--+, +-++, ++++"},
    {"+--+", "---+, --+-, --++, -+-+, -+++, +--+, +-++, ++-+, ++++"},
    {"+-+-", "----, ---+, --+-, --++, -+--, -++-, -+++, +---, +--+, +-++, ++-+, ++++"},
    {"+-++", "---+, --+-, --++, -++-, -+++, +--+, +-++, ++--, ++-+, ++++"},
    {"++--", "---+, --+-, --++, -+-+, -+++, +--+, +-++, ++-+, ++++"},
    {"++-+", "---+, --+-, --++, -+-+, -+++, +--+, +-++, ++-+, ++++"},
    {"+++-", "----, ---+, --+-, --++, -+-+, -++-, -+++, +--+, +-++, ++-+, ++++"},
    {"++++", "---+, --++, -+-+, -+++, +--+, +-++, ++-+, +++-, ++++"},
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
    {&Vecl::leftBays, Test::EveryEntry, 0, 0.969, 0.059, 0.937},
    {&Vecl::rightBays, Test::EveryEntry, 0.031, 1, 0.054, 0.961},
    {&Vecl::topBays, Test::EveryEntry, 0.044, 0.943, 0.124, 0.811},
    {&Vecl::topBays, Test::Count, 0, 0.452, 0, 0.255},
    {&Vecl::bottomBays, Test::EveryEntry, 0.096, 0.937, 0.301, 0.851},
    {&Vecl::bottomBays, Test::Count, 0, 1, 0.851, 1},
    {&Vecl::upperLeftBays, Test::EveryEntry, 0.044, 0.943, 0.063, 0.799},
    {&Vecl::upperLeftBays, Test::Count, 0.774, 1, 0.681, 1},
    {&Vecl::lowerRightBays, Test::EveryEntry, 0.057, 0.949, 0.037, 0.937},
    {&Vecl::upperRightBays, Test::EveryEntry, 0.041999999999999996, 0.949, 0.102, 0.811},
    {&Vecl::lowerLeftBays, Test::EveryEntry, 0.076, 0.922, 0.20299999999999999, 0.898},
    {&Vecl::lowerLeftBays, Test::Count, 0, 0.226, 0.489, 1},
    {&Vecl::lowerLeftBays, Test::Count, 0.161, 0.355, 0, 0.298},
    {&Vecl::bigLoops, Test::EveryEntry, 0.141, 0.694, 0.223, 0.501},
    {&Vecl::loopsAt3, Test::EveryEntry, 0.128, 0.794, 0.095, 0.498},
    {&Vecl::loopsAt3, Test::Count, 0.677, 1, 0.362, 1},
    {&Vecl::loopsAt3, Test::Count, 0.774, 1, 0.17, 1},
    {&Vecl::loopsAt4, Test::EveryEntry, 0.16, 0.811, 0.116, 0.621},
    {&Vecl::loopsAt4, Test::Count, 0.548, 1, 0.511, 1},
    {&Vecl::loopsAt4, Test::Count, 0.71, 1, 0.34, 1},
    {&Vecl::loopsAt4, Test::Count, 0.774, 1, 0.213, 1},
};

// Bands along the bottom of the ink box (full width, down to its last row): a bay or loop there rejects.
struct EdgeZone {
    Vecl::RegionList Vecl::*list;
    double minY;
};
constexpr EdgeZone kEdgeZones[] = {
    {&Vecl::topBays, 0.81},        {&Vecl::bottomBays, 0.85},   {&Vecl::upperLeftBays, 0.8},
    {&Vecl::upperRightBays, 0.81}, {&Vecl::lowerLeftBays, 0.9}, {&Vecl::bigLoops, 0.5},
    {&Vecl::loopsAt3, 0.5},        {&Vecl::loopsAt4, 0.5},
};
enum Edge : std::size_t { E1, E2, E3, E4, E5, E6, E7, E8 };

// The window of the lower-left bay: under the crossbar, left of the stem.
constexpr double kPocketMinX = 0.3, kPocketMaxX = 1, kPocketMinY = 0.3, kPocketMaxY = 0.9;

} // namespace

bool Vecl::rf(int numOfVectors, int area, bool skipFalsePositive) {
    const double curvature = slot(area).curvature;
    const BayCounts n{
        static_cast<unsigned>(leftBays.size()),       static_cast<unsigned>(rightBays.size()),
        static_cast<unsigned>(topBays.size()),        static_cast<unsigned>(bottomBays.size()),
        static_cast<unsigned>(upperLeftBays.size()),  static_cast<unsigned>(lowerRightBays.size()),
        static_cast<unsigned>(upperRightBays.size()), static_cast<unsigned>(lowerLeftBays.size())};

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

    std::array<unsigned, 8> e{};
    for (std::size_t i = 0; i < e.size(); ++i)
        e[i] = count(this->*kEdgeZones[i].list, 0, 1, kEdgeZones[i].minY, 1);
    if (e[E1] >= 1 || e[E2] >= 1)
        return false;
    if (count(bottomBays, 0, 1, 0, 0.3) >= 1)
        return false;
    if (e[E3] >= 1 || e[E4] >= 1 || e[E5] >= 1)
        return false;
    if (count(lowerLeftBays, 0, 1, 0, 0.2) >= 1)
        return false;
    if (e[E6] >= 1 || e[E7] >= 1)
        return false;
    if (e[E8] >= 1 && count(upperRightBays, 0, 0.3, 0.3, 0.8) == 0)
        return false;

    // A shape that also reads as 9 needs neither the narrow top nor the middle bay.
    bool readsAsNine = false;
    if (curvature < curvatureLimitB) {
        readsAsNine = ra(numOfVectors, area, true, true);
        if (!readsAsNine && ae(area, 8, 0.485, false))
            return false;
        if (n[L] > 1 && n[LB] > 1)
            return false;
    } else if (ae(area, 10, 0.485, false)) {
        return false;
    }

    if (af(area, 5, 0.2, false))
        return false;

    const unsigned middleTop = count(topBays, 0, 1, 0.285, 0.81);
    const unsigned middleUpperRight = count(upperRightBays, 0, 1, 0.285, 0.81);

    if (count(lowerLeftBays, kPocketMinX, kPocketMaxX, kPocketMinY, kPocketMaxY) != 1) {
        // Look for the pocket in the dilated ink, on plain background.
        rescanBays = RegionList();
        for (int x = 0; x < gridWidth; ++x)
            for (int y = 0; y < gridHeight; ++y) {
                int& cell = thickGrid3[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
                if (cell != CELL_INK)
                    cell = CELL_BACKGROUND;
            }
        cg(5, rescanBays, true);
        if (count(rescanBays, kPocketMinX, kPocketMaxX, kPocketMinY, kPocketMaxY) != 1)
            return false;
    }

    if (middleTop == 0 && middleUpperRight == 0 && !readsAsNine)
        return false;
    if (bb(area))
        return false;
    return true;
}
