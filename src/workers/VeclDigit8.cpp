#include "workers/BayCounts.h"
#include "workers/Vecl.h"
#include "workers/WindowVeto.h"

#include <array>

// The rule set for 8: a loop in the upper and one in the lower part of the ink box, and a bay on the left
// or the right side whose mean lies between them in height (the waist).

namespace {

using C = BayCounts::Comparison;
using enum BayCounts::Form;
using enum BayCounts::Index;

// clang-format off
const std::array<C, 16> COMPARISONS{{
    {AllAboveOne, L, R},
    {AllAboveOne, T, RB},
    {AllAboveOne, B, RT},
    {AllAboveOne, LT, RB},
    {AllAboveOne, RT, LB},
    {AllAboveOne, L, T, RT},
    {AllAboveOne, L, T, LB},
    {AllAboveOne, L, RB, RT},
    {AllAboveOne, R, T, LT},
    {AllAboveOne, R, T, LB},
    {AllAboveOne, R, B, LT},
    {AllAboveOne, R, B, LB},
    {AllAboveOne, R, LT, LB},
    {AllAboveOne, T, LT, RT},
    {AllAboveOne, T, LT, LB},
    {AllAboveOne, B, LT, LB},
}};
// clang-format on

const std::array<WindowVeto, 11> WINDOW_VETOES{{
    {&Vecl::leftBays, WindowVeto::EveryInside, {0, 0.969, 0.02, 0.978}},
    {&Vecl::rightBays, WindowVeto::EveryInside, {0.031, 1, 0.02, 0.976}},
    {&Vecl::topBays, WindowVeto::EveryInside, {0.036, 0.964, 0, 0.98}},
    {&Vecl::bottomBays, WindowVeto::EveryInside, {0.036, 0.964, 0.02, 1}},
    {&Vecl::upperLeftBays, WindowVeto::EveryInside, {0.044, 0.961, 0.033, 0.975}},
    {&Vecl::lowerRightBays, WindowVeto::EveryInside, {0.038, 0.951, 0.022, 0.967}},
    {&Vecl::upperRightBays, WindowVeto::EveryInside, {0.038, 0.949, 0.033, 0.974}},
    {&Vecl::lowerLeftBays, WindowVeto::EveryInside, {0.051, 0.961, 0.024999999999999998, 0.968}},
    {&Vecl::bigLoops, WindowVeto::EveryInside, {0.116, 0.879, 0.088, 0.906}},
    {&Vecl::loopsAt3, WindowVeto::EveryInside, {0.128, 0.858, 0.084, 0.914}},
    {&Vecl::loopsAt4, WindowVeto::EveryInside, {0.16, 0.834, 0.105, 0.879}},
}};

constexpr WindowVeto::Window WHOLE_BOX{0, 1, 0, 1};
constexpr WindowVeto::Window LEFT_MID_BAND{0, 0.7, 0.25, 0.75};
constexpr WindowVeto::Window RIGHT_MID_BAND{0.3, 1, 0.25, 0.75};
constexpr WindowVeto::Window LOWER_LOOP{0, 1, 0.55, 1};
constexpr WindowVeto::Window UPPER_LOOP{0, 1, 0, 0.45};

double meanY(const Vecl::RegionRecord& r) {
    return static_cast<double>(r.sumY) / static_cast<double>(r.cells);
}

} // namespace

std::span<const WindowVeto> WindowVeto::digit8Vetoes() {
    return WINDOW_VETOES;
}

const BayCounts::Vetoes& BayCounts::digit8Vetoes() {
    static const Vetoes vetoes{
        COMPARISONS,
        patternsByHalves({
            {"----", "---+, --+-, --++, -+--, -+-+, -++-, -+++, +---, +--+, +-+-, +-++, ++--, ++-+, +++-"},
            {"---+", "--++, -+-+, -+++, +-++, ++--, ++-+, +++-"},
            {"--+-", "--++, -+++, +-+-, +-++, ++--, ++-+, +++-"},
            {"--++", "none"},
            {"-+--", "all"},
            {"-+-+", "---+, --++, -+-+, -+++, +---, +--+, +-++, ++--, ++-+, +++-, ++++"},
            {"-++-", "---+, --++, -+-+, -+++, +---, +--+, +-+-, +-++, ++--, ++-+, +++-, ++++"},
            {"-+++", "none"},
            {"+---", "all"},
            {"+--+", "--+-, --++, -+--, -+-+, -++-, -+++, +-++, ++--, ++-+, +++-, ++++"},
            {"+-+-", "--+-, --++, -+--, -+-+, -++-, -+++, +-+-, +-++, ++--, ++-+, +++-, ++++"},
            {"+-++", "none"},
            {"++--", "all"},
            {"++-+", "all"},
            {"+++-", "all"},
            {"++++", "none"},
        })};
    return vetoes;
}

bool Vecl::rb(int, int area, bool skipFalsePositive) {
    const BayCounts n(*this);

    if (!skipFalsePositive) {
        if (n.vetoedBy(BayCounts::digit8Vetoes()))
            return false;
        if (WindowVeto::anyRejects(WindowVeto::digit8Vetoes(), *this, area))
            return false;
    }

    auto count = [this, area](const RegionList& list, const WindowVeto::Window& w) {
        return bf(area, list, true, false, w.minX, w.maxX, w.minY, w.maxY);
    };
    auto inside = [this, area](const RegionRecord& entry, const WindowVeto::Window& w) {
        return ad(area, entry, true, false, w.minX, w.maxX, w.minY, w.maxY);
    };

    const unsigned fullL = count(leftBays, WHOLE_BOX);
    const unsigned fullR = count(rightBays, WHOLE_BOX);
    const unsigned fullT = count(topBays, WHOLE_BOX);
    const unsigned fullB = count(bottomBays, WHOLE_BOX);
    const unsigned fullLT = count(upperLeftBays, WHOLE_BOX);
    const unsigned fullRB = count(lowerRightBays, WHOLE_BOX);
    const unsigned fullRT = count(upperRightBays, WHOLE_BOX);
    const unsigned fullLB = count(lowerLeftBays, WHOLE_BOX);
    if ((fullL > 1 && fullR > 1) || (fullT > 0 && fullB > 0) || (fullLT > 1 && fullRB > 1) ||
        (fullRT > 1 && fullLB > 1))
        return false;

    if (loopsAt3.size() > 2 || loopsAt4.size() > 2)
        return false;

    const unsigned midL = count(leftBays, LEFT_MID_BAND);
    const unsigned midR = count(rightBays, RIGHT_MID_BAND);
    const unsigned midLT = count(upperLeftBays, LEFT_MID_BAND);
    const unsigned midRB = count(lowerRightBays, RIGHT_MID_BAND);
    const unsigned midRT = count(upperRightBays, RIGHT_MID_BAND);
    const unsigned midLB = count(lowerLeftBays, LEFT_MID_BAND);

    // The highest loop in the upper and the lowest in the lower part of the ink box.
    bool upperFound = false;
    bool lowerFound = false;
    double upperLoopY = 0;
    double lowerLoopY = 0;
    for (const RegionList* loops : {&bigLoops, &loopsAt3, &loopsAt4}) {
        for (const RegionRecord& loop : *loops) {
            const double y = meanY(loop);
            if (inside(loop, LOWER_LOOP)) {
                if (!lowerFound || y > lowerLoopY)
                    lowerLoopY = y;
                lowerFound = true;
            } else if (inside(loop, UPPER_LOOP)) {
                if (!upperFound || y < upperLoopY)
                    upperLoopY = y;
                upperFound = true;
            }
        }
    }

    // A single large small loop may stand in for a missing one when the sides show little else.
    const bool smallLoopStandsIn = smallLoops.size() == 1 && smallLoops[0].cells >= 30 &&
                                   ((midL == 1 && midR <= 1) || (midL <= 1 && midR == 1)) &&
                                   n[BayCounts::T] + n[BayCounts::B] + midLT + midLB + midRT + midRB <= 1;
    if (!upperFound) {
        if (!(smallLoopStandsIn && inside(smallLoops[0], UPPER_LOOP)))
            return false;
        upperLoopY = meanY(smallLoops[0]);
    }
    if (!lowerFound) {
        if (!(smallLoopStandsIn && inside(smallLoops[0], LOWER_LOOP)))
            return false;
        lowerLoopY = meanY(smallLoops[0]);
    }

    const bool noTopOrBottom = n[BayCounts::T] == 0 && n[BayCounts::B] == 0;
    if (n[BayCounts::L] == 0 && n[BayCounts::LT] == 0 && n[BayCounts::LB] == 0 &&
        !(midR + midRB + midRT == 1 && midL + midLT + midLB == 0 && noTopOrBottom))
        return false;
    if (n[BayCounts::R] == 0 && n[BayCounts::RT] == 0 && n[BayCounts::RB] == 0 &&
        !(midL + midLB + midLT == 1 && midR + midRT + midRB == 0 && noTopOrBottom))
        return false;

    // The waist: the first mid-band-count entries of each side's lists, by position in the whole list.
    auto hasWaist = [upperLoopY, lowerLoopY](const RegionList& bays, unsigned examined) {
        for (unsigned i = 0; i < examined; ++i) {
            const double y = meanY(bays[i]);
            if (upperLoopY < y && y < lowerLoopY)
                return true;
        }
        return false;
    };
    return hasWaist(leftBays, midL) || hasWaist(upperLeftBays, midLT) || hasWaist(lowerLeftBays, midLB) ||
           hasWaist(rightBays, midR) || hasWaist(upperRightBays, midRT) || hasWaist(lowerRightBays, midRB);
}
