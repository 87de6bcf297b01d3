/*
 * Decides whether the shape in one area passes as a 3 by comparing the mean heights and x extents
 * of its bays. rg first applies a curvature floor, the optional count and window tables and a few
 * forbidden zones. It then tries up to three arrangements, chosen by how many bays each list
 * holds, in which one right bay must sit in height between an upper and a lower bay. The bay lists
 * and loop lists must be filled before the call.
 */
#include "workers/BayCounts.h"
#include "workers/Vecl.h"
#include "workers/WindowVeto.h"

#include <array>

// The rule set for 3: two bays open to the left, one above the other (the insides of the two bowls), and a
// bay open to the right between them in height (the notch where the bowls meet) that reaches further left
// than the right edges of both. Only the acceptance tests answer true.

namespace {

using C = BayCounts::Comparison;
using enum BayCounts::Form;
using enum BayCounts::Index;

// clang-format off
const std::array<C, 33> COMPARISONS{{
    {AllAboveOne, L, R},
    {AllAboveOne, R, T},
    {AllAboveOne, R, B},
    {AllAboveOne, R, LT},
    {AllAboveOne, R, RB},
    {AllAboveOne, R, RT},
    {AllAboveOne, R, LB},
    {AllAboveOne, T, RB},
    {AllEmpty, L, R},
    {AllEmpty, L, T},
    {AllEmpty, L, B},
    {AllEmpty, L, LT},
    {AllEmpty, L, RB},
    {AllEmpty, L, RT},
    {AllEmpty, L, LB},
    {AllEmpty, R, T},
    {AllEmpty, R, B},
    {AllEmpty, R, LT},
    {AllEmpty, R, RB},
    {AllEmpty, R, RT},
    {AllEmpty, R, LB},
    {AllEmpty, LT, LB},
    {SumBelow, L, R, None, 2},
    {SumBelow, LT, LB, None, 2},
    {AllAboveOne, L, B, RB},
    {AllAboveOne, T, B, RT},
    {AllAboveOne, T, B, LB},
    {AllAboveOne, T, RT, LB},
    {AllAboveOne, B, LT, RB},
    {AllAboveOne, B, LT, RT},
    {AllAboveOne, B, RB, RT},
    {SumBelow, L, LT, LB, 3},
    {SumBelow, R, LT, LB, 3},
}};
// clang-format on

const std::array<WindowVeto, 23> WINDOW_VETOES{{
    {&Vecl::leftBays, WindowVeto::EveryInside, {0.146, 0.969, 0.034, 0.966}},
    {&Vecl::leftBays, WindowVeto::NoneInside, {0, 0.355, 0.319, 0.681}},
    {&Vecl::rightBays, WindowVeto::EveryInside, {0.088, 0.954, 0.13, 0.801}},
    {&Vecl::rightBays, WindowVeto::NoneInside, {0, 1, 0.809, 1}},
    {&Vecl::rightBays, WindowVeto::NoneInside, {0, 0.323, 0, 0.191}},
    {&Vecl::topBays, WindowVeto::EveryInside, {0.063, 0.947, 0, 0.98}},
    {&Vecl::topBays, WindowVeto::NoneInside, {0, 0.226, 0.596, 0.851}},
    {&Vecl::bottomBays, WindowVeto::EveryInside, {0.073, 0.941, 0.02, 1}},
    {&Vecl::bottomBays, WindowVeto::NoneInside, {0.452, 1, 0.766, 0.894}},
    {&Vecl::bottomBays, WindowVeto::NoneInside, {0, 0.194, 0.106, 0.426}},
    {&Vecl::upperLeftBays, WindowVeto::EveryInside, {0.108, 0.954, 0.069, 0.97}},
    {&Vecl::lowerRightBays, WindowVeto::EveryInside, {0.057, 0.914, 0.179, 0.966}},
    {&Vecl::lowerRightBays, WindowVeto::NoneInside, {0, 1, 0, 0.149}},
    {&Vecl::upperRightBays, WindowVeto::EveryInside, {0.069, 0.921, 0.037, 0.75}},
    {&Vecl::upperRightBays, WindowVeto::NoneInside, {0, 1, 0.766, 1}},
    {&Vecl::lowerLeftBays, WindowVeto::EveryInside, {0.128, 0.961, 0.034999999999999996, 0.956}},
    {&Vecl::bigLoops, WindowVeto::NoneInside, {0, 1, 0, 1}},
    {&Vecl::loopsAt3, WindowVeto::EveryInside, {0.128, 0.82, 0.091, 0.898}},
    {&Vecl::loopsAt3, WindowVeto::NoneInside, {0.742, 1, 0.319, 0.66}},
    {&Vecl::loopsAt4, WindowVeto::EveryInside, {0.16, 0.834, 0.105, 0.881}},
    {&Vecl::loopsAt4, WindowVeto::NoneInside, {0.774, 1, 0.34, 0.617}},
    {&Vecl::loopsAt4, WindowVeto::NoneInside, {0.774, 1, 0.723, 1}},
    {&Vecl::loopsAt4, WindowVeto::NoneInside, {0.774, 1, 0, 0.255}},
}};

// A bay picked by an acceptance test: its mean y and one of its x extents.
struct Pick {
    // The other two fields mean nothing while this is false, so each test checks it before
    // comparing them.
    bool found = false;
    // Doubles as the starting value of the searches below, which keep the smallest or largest mean
    // seen so far.
    double meanY = 0;
    // Receives the maxX of the chosen bay, the edge that the right bay has to reach.
    int x = 0;
};

// Converting before dividing keeps the fraction: a sumY of 25 over 10 cells gives 2.5, not 2. The
// region must have at least one cell for the mean to be meaningful.
double meanY(const Vecl::RegionRecord& r) {
    return static_cast<double>(r.sumY) / static_cast<double>(r.cells);
}

} // namespace

// Refers to the static table above, so the span stays valid for the whole run.
std::span<const WindowVeto> WindowVeto::digit3Vetoes() {
    return WINDOW_VETOES;
}

// Each first half begins with ++, so left and right bays must both be present. The second half
// always contains an upper-left or a lower-left bay: "++--" with "---+" allows left, right and
// lower-left bays and nothing else. The object is built once, on the first call.
const BayCounts::Vetoes& BayCounts::digit3Vetoes() {
    static const Vetoes vetoes{
        COMPARISONS, patternsByHalves({
                         {"++--", "---+, --++, -+-+, -+++, +---, +--+, +-+-, +-++, ++--, ++-+, +++-, ++++"},
                         {"++-+", "---+, --++, -+-+, -+++, +--+, +-++, ++--, ++-+, ++++"},
                         {"+++-", "--++, +---, +--+, +-+-, +-++, ++--, ++-+, +++-, ++++"},
                         {"++++", "--++, -+++, +--+, +-++, ++--, ++-+, +++-, ++++"},
                     })};
    return vetoes;
}

// numOfVectors matters only for one extra zone test. skipFalsePositive leaves out the two tables
// but not the curvature floor, the zones or the arrangements.
bool Vecl::rg(int numOfVectors, int area, bool skipFalsePositive) {
    // Exactly 2.41 is still enough.
    if (slot(area).curvature < 2.41)
        return false;

    const BayCounts n(*this);
    // These are the sizes of the whole lists, not limited to a window or a minimum loop size.
    const std::size_t nAt3 = loopsAt3.size();
    const std::size_t nAt4 = loopsAt4.size();

    if (!skipFalsePositive) {
        if (n.vetoedBy(BayCounts::digit3Vetoes()))
            return false;
        if (WindowVeto::anyRejects(WindowVeto::digit3Vetoes(), *this, area))
            return false;
    }

    // One right bay in the bottom fifth rejects, as does an upper-right bay in the bottom quarter
    // or a lower-right bay in the top 18 % in the two tests after it.
    if (bf(area, rightBays, true, false, 0, 1, 0.8, 1) >= 1)
        return false;
    if (bf(area, upperRightBays, true, false, 0, 1, 0.75, 1) >= 1)
        return false;
    if (bf(area, lowerRightBays, true, false, 0, 1, 0, 0.18) >= 1)
        return false;

    // With several vectors the forbidden top zone for lower-right bays is deeper, 0.26 instead of
    // 0.18, but covers just the left half and ignores bays of 20 cells or fewer.
    if (numOfVectors > 1) {
        for (const RegionRecord& bay : lowerRightBays)
            if (ad(area, bay, true, false, 0, 0.5, 0, 0.26) && bay.cells > 20)
                return false;
    }

    // False only when both lists have entries. Each arrangement below requires it, so such a shape
    // ends at the final return false.
    const bool fewLoops = nAt3 == 0 || nAt4 == 0;
    const unsigned nL = n[BayCounts::L];
    const unsigned nR = n[BayCounts::R];
    const unsigned nLT = n[BayCounts::LT];
    const unsigned nLB = n[BayCounts::LB];

    // Two left bays on either side of a split height, the right bay between them.
    if (nL == 2 && nR == 1 && static_cast<double>(nLT) + static_cast<double>(nLB) >= 2 && fewLoops) {
        const RegionRecord& r = rightBays[0];
        const double rm = meanY(r);
        // Moving the split helps when both bowls lie on one side of the middle. With gridMidY at
        // 24 and left bays at mean heights 26 and 40, splits 24 and 14 put both below; 34
        // separates them.
        for (double split : {gridMidY, gridMidY - 10, gridMidY + 10}) {
            Pick upper{false, gridHeight, 0};
            Pick lower{false, 0, 0};
            for (const RegionRecord& bay : leftBays) {
                // If both bays fall on one side, the later overwrites the earlier and the other
                // pick stays unfound, so this split fails. A mean equal to the split goes to
                // neither side.
                const double m = meanY(bay);
                if (m < split)
                    upper = {true, m, bay.maxX};
                else if (m > split)
                    lower = {true, m, bay.maxX};
            }
            // Heights must be strictly ordered, and the notch must reach both bowls: with maxX
            // values 20 and 18, a right bay starting at 18 passes and one starting at 19 does not.
            if (upper.found && lower.found && upper.meanY < rm && rm < lower.meanY && r.minX <= upper.x &&
                r.minX <= lower.x)
                return true;
        }
    }

    // One left bay in the lower half, the upper bowl seen as a bay open to the lower left.
    if (nL == 1 && nLB == 2 && nR == 1 && fewLoops) {
        const RegionRecord& l = leftBays[0];
        const double lm = meanY(l);
        // A failure in this block falls through, because a shape with two lower-left and two
        // upper-left bays can still be accepted by the next one.
        if (lm > gridMidY) {
            // Starting at gridHeight, the search keeps the highest bay of the upper half: of means
            // 12 and 18 it keeps 12.
            Pick candidate{false, gridHeight, 0};
            for (const RegionRecord& bay : lowerLeftBays) {
                const double m = meanY(bay);
                if (m < gridMidY && m < candidate.meanY)
                    candidate = {true, m, bay.maxX};
            }
            const RegionRecord& r = rightBays[0];
            const double rm = meanY(r);
            // The required order downwards is lower-left bay, right bay, left bay.
            if (candidate.found && candidate.meanY < rm && rm < lm && r.minX <= candidate.x &&
                r.minX <= l.maxX)
                return true;
        }
    }

    // One left bay in the upper half, the lower bowl seen as a bay open to the upper left.
    if (nL == 1 && nLT == 2 && nR == 1 && fewLoops) {
        const RegionRecord& l = leftBays[0];
        const double lm = meanY(l);
        // Returning at once is possible here because no further arrangement follows.
        if (!(lm < gridMidY))
            return false;
        // The mirror of the search above: starting from 0, it keeps the lowest bay of the lower
        // half.
        Pick candidate{false, 0, 0};
        for (const RegionRecord& bay : upperLeftBays) {
            const double m = meanY(bay);
            if (m > gridMidY && m > candidate.meanY)
                candidate = {true, m, bay.maxX};
        }
        const RegionRecord& r = rightBays[0];
        const double rm = meanY(r);
        return candidate.found && lm < rm && rm < candidate.meanY && r.minX <= l.maxX &&
               r.minX <= candidate.x;
    }
    return false;
}
