#include "workers/BayCounts.h"
#include "workers/Vecl.h"
#include "workers/WindowVeto.h"

#include <array>
#include <cstddef>

// The rule set for 4: exactly one bay open to the lower left in the lower middle of the ink (the space under
// the crossbar, left of the stem), found among the area's bays or by a rescan of the dilated ink, and a bay
// open to the top or upper right at middle height (between the slanting stroke and the stem) unless the
// rule set for 9 accepts the shape. Bays along the bottom edge and loops in the lower half reject.

namespace {

using enum BayCounts::Form;
using enum BayCounts::Index;

// Combinations of bay counts that never occur in a 4: every count of a row above 1.
// clang-format off
const std::array<BayCounts::Comparison, 13> COMPARISONS{{
    {AllAboveOne, L, LB},
    {AllAboveOne, LT, LB},
    {AllAboveOne, RB, LB},
    {AllAboveOne, L, B, LT},
    {AllAboveOne, L, B, RB},
    {AllAboveOne, R, T, LB},
    {AllAboveOne, R, B, LB},
    {AllAboveOne, R, RT, LB},
    {AllAboveOne, T, B, LT},
    {AllAboveOne, T, B, RB},
    {AllAboveOne, T, B, LB},
    {AllAboveOne, B, LT, RB},
    {AllAboveOne, B, RT, LB},
}};
// clang-format on

const std::array<WindowVeto, 21> WINDOW_VETOES{{
    {&Vecl::leftBays, WindowVeto::EveryInside, {0, 0.969, 0.059, 0.937}},
    {&Vecl::rightBays, WindowVeto::EveryInside, {0.031, 1, 0.054, 0.961}},
    {&Vecl::topBays, WindowVeto::EveryInside, {0.044, 0.943, 0.124, 0.811}},
    {&Vecl::topBays, WindowVeto::NoneInside, {0, 0.452, 0, 0.255}},
    {&Vecl::bottomBays, WindowVeto::EveryInside, {0.096, 0.937, 0.301, 0.851}},
    {&Vecl::bottomBays, WindowVeto::NoneInside, {0, 1, 0.851, 1}},
    {&Vecl::upperLeftBays, WindowVeto::EveryInside, {0.044, 0.943, 0.063, 0.799}},
    {&Vecl::upperLeftBays, WindowVeto::NoneInside, {0.774, 1, 0.681, 1}},
    {&Vecl::lowerRightBays, WindowVeto::EveryInside, {0.057, 0.949, 0.037, 0.937}},
    {&Vecl::upperRightBays, WindowVeto::EveryInside, {0.041999999999999996, 0.949, 0.102, 0.811}},
    {&Vecl::lowerLeftBays, WindowVeto::EveryInside, {0.076, 0.922, 0.20299999999999999, 0.898}},
    {&Vecl::lowerLeftBays, WindowVeto::NoneInside, {0, 0.226, 0.489, 1}},
    {&Vecl::lowerLeftBays, WindowVeto::NoneInside, {0.161, 0.355, 0, 0.298}},
    {&Vecl::bigLoops, WindowVeto::EveryInside, {0.141, 0.694, 0.223, 0.501}},
    {&Vecl::loopsAt3, WindowVeto::EveryInside, {0.128, 0.794, 0.095, 0.498}},
    {&Vecl::loopsAt3, WindowVeto::NoneInside, {0.677, 1, 0.362, 1}},
    {&Vecl::loopsAt3, WindowVeto::NoneInside, {0.774, 1, 0.17, 1}},
    {&Vecl::loopsAt4, WindowVeto::EveryInside, {0.16, 0.811, 0.116, 0.621}},
    {&Vecl::loopsAt4, WindowVeto::NoneInside, {0.548, 1, 0.511, 1}},
    {&Vecl::loopsAt4, WindowVeto::NoneInside, {0.71, 1, 0.34, 1}},
    {&Vecl::loopsAt4, WindowVeto::NoneInside, {0.774, 1, 0.213, 1}},
}};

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

std::span<const WindowVeto> WindowVeto::digit4Vetoes() {
    return WINDOW_VETOES;
}

const BayCounts::Vetoes& BayCounts::digit4Vetoes() {
    // Which bay lists may hold entries together, by first half and the second halves allowed with it.
    static const Vetoes vetoes{
        COMPARISONS,
        patternsByHalves({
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
        })};
    return vetoes;
}

bool Vecl::rf(int numOfVectors, int area, bool skipFalsePositive) {
    const double curvature = slot(area).curvature;
    const BayCounts n(*this);

    auto count = [&](const RegionList& list, double minX, double maxX, double minY, double maxY) {
        return bf(area, list, true, false, minX, maxX, minY, maxY);
    };

    if (!skipFalsePositive) {
        if (n.vetoedBy(BayCounts::digit4Vetoes()))
            return false;
        if (WindowVeto::anyRejects(WindowVeto::digit4Vetoes(), *this, area))
            return false;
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
