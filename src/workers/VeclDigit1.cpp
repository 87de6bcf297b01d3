/*
 * Decides whether an area's ink is a 1 through a chain of tests in ri that stops at the first
 * verdict. Tables of bay counts and mean-point windows give early rejections, but a caller can
 * skip them, so the tests that follow have to hold without them. Height, top, foot and loop tests
 * come next, with two exact bay layouts accepted on the way. The closing stages accept a plain
 * stroke or one with a small flag, and whatever is left is rejected. Windows are fractions of the
 * ink box in the order left, right, top, bottom, with y growing downwards.
 */
#include "workers/BayCounts.h"
#include "workers/Vecl.h"
#include "workers/WindowVeto.h"

#include <array>
#include <cstdint>

// The rule set for 1: a near-straight, tall stroke with few bays. Every stage but the last only rejects.
// The rule set for 7 asks it with both flags set, to see whether its area is a 1 with a flag on top.

namespace {

using enum BayCounts::Form;
using enum BayCounts::Index;

// Bay-count combinations no 1 shows.
// clang-format off
const std::array<BayCounts::Comparison, 46> COMPARISONS{{
    {AllPresent, L, T},
    {AllAboveOne, L, RB},
    {AllAboveOne, L, RT},
    {AllAboveOne, L, LB},
    {AllPresent, R, T},
    {AllAboveOne, R, B},
    {AllAboveOne, R, LT},
    {AllAboveOne, R, RB},
    {AllAboveOne, R, RT},
    {AllAboveOne, R, LB},
    {AllPresent, T, B},
    {SumAbove, T, B, None, 2},
    {AllPresent, T, LT},
    {AllPresent, T, RB},
    {SumAbove, T, RB, None, 1},
    {AllAboveOne, T, RT},
    {SumAbove, T, RT, None, 2},
    {AllPresent, T, LB},
    {SumAbove, T, LB, None, 1},
    {AllAboveOne, B, RB},
    {SumAbove, B, RB, None, 2},
    {AllAboveOne, B, RT},
    {AllAboveOne, B, LB},
    {AllAboveOne, LT, RB},
    {AllAboveOne, LT, RT},
    {AllAboveOne, LT, LB},
    {AllAboveOne, RB, RT},
    {SumAbove, RB, RT, None, 2},
    {AllAboveOne, RB, LB},
    {SumAbove, RB, LB, None, 2},
    {AllAboveOne, RT, LB},
    {SumAbove, RT, LB, None, 2},
    {SumAbove, L, T, RB, 3},
    {SumAbove, R, T, RB, 3},
    {SumAbove, R, T, RT, 3},
    {SumAbove, R, RB, RT, 3},
    {SumAbove, T, B, RB, 2},
    {SumAbove, T, B, RT, 3},
    {SumAbove, T, B, LB, 3},
    {SumAbove, T, LT, RB, 3},
    {SumAbove, T, RB, RT, 2},
    {SumAbove, T, RB, LB, 2},
    {SumAbove, T, RT, LB, 2},
    {SumAbove, B, RB, RT, 3},
    {SumAbove, B, RB, LB, 3},
    {SumAbove, RB, RT, LB, 3},
}};
// clang-format on

// Which bay lists may be non-empty together: bits nL nR nT nB | nLT nRB nRT nLB.
constexpr unsigned ALLOWED_PRESENCE[] = {
    0b0000'0000, 0b0000'0001, 0b0000'0010, 0b0000'0011, 0b0000'0100, 0b0000'1000, 0b0000'1001, 0b0000'1010,
    0b0000'1011, 0b0000'1100,                                                                  //
    0b0001'0001, 0b0001'0011, 0b0001'0100, 0b0001'0101, 0b0001'0111, 0b0001'1001, 0b0001'1011, //
    0b0010'0010,                                                                               //
    0b0100'0000, 0b0100'0001, 0b0100'0010, 0b0100'0100, 0b0100'1000, 0b0100'1001, 0b0100'1010,
    0b0100'1011,                                                                               //
    0b0101'0001, 0b0101'0011, 0b0101'0101, 0b0101'0111, 0b0101'1001, 0b0101'1011, 0b0101'1101, //
    0b1000'0000, 0b1000'0001, 0b1000'0010, 0b1000'0011, 0b1000'0101, 0b1000'1001, 0b1000'1011, 0b1000'1101,
    0b1000'1111,                                                                               //
    0b1001'0001, 0b1001'0011, 0b1001'0101, 0b1001'0111, 0b1001'1001, 0b1001'1011, 0b1001'1101, //
    0b1100'0000, 0b1100'0001, 0b1100'0011, 0b1100'0101, 0b1100'0111, 0b1100'1001, 0b1100'1011, 0b1100'1101,
    0b1100'1111, //
    0b1101'0001, 0b1101'0011, 0b1101'0101, 0b1101'0111, 0b1101'1001, 0b1101'1011, 0b1101'1101, 0b1101'1111,
};
// Pins the number of patterns, so a row lost or doubled while editing the table stops the build
// instead of quietly changing which shapes pass.
static_assert(sizeof(ALLOWED_PRESENCE) / sizeof(ALLOWED_PRESENCE[0]) == 66);

// Covers the full ink box, so pairing it with NoneInside turns a window test into a ban on having
// any entry in that list.
constexpr WindowVeto::Window WHOLE{0, 1, 0, 1};

// Where the entries of each list may and may not lie.
const std::array<WindowVeto, 29> WINDOW_VETOES{{
    {&Vecl::leftBays, WindowVeto::EveryInside, {0, 0.969, 0.045, 0.954}},
    {&Vecl::leftBays, WindowVeto::NoneInside, {0.032, 0.258, 0, 0.277}},
    {&Vecl::rightBays, WindowVeto::EveryInside, {0.031, 1, 0.063, 0.966}},
    {&Vecl::topBays, WindowVeto::EveryInside, {0.689, 0.893, 0.888, 0.966}},
    {&Vecl::topBays, WindowVeto::NoneInside, {0, 1, 0, 0.851}},
    {&Vecl::topBays, WindowVeto::NoneInside, {0, 0.645, 0, 1}},
    {&Vecl::bottomBays, WindowVeto::EveryInside, {0.199, 0.951, 0.02, 0.471}, {0.096, 0.856, 0.914, 1}, true},
    {&Vecl::bottomBays, WindowVeto::NoneInside, {0, 1, 0.489, 0.894}},
    {&Vecl::upperLeftBays,
     WindowVeto::EveryInside,
     {0.096, 0.888, 0.054, 0.49},
     {0.071, 0.828, 0.849, 0.972},
     true},
    {&Vecl::upperLeftBays, WindowVeto::NoneInside, {0, 1, 0.511, 0.809}},
    {&Vecl::upperLeftBays, WindowVeto::NoneInside, {0.581, 1, 0.298, 0.851}},
    {&Vecl::upperLeftBays, WindowVeto::NoneInside, {0.742, 1, 0.17, 0.894}},
    {&Vecl::lowerRightBays, WindowVeto::EveryInside, {0.199, 0.941, 0.027, 0.501}},
    {&Vecl::lowerRightBays, WindowVeto::NoneInside, {0, 1, 0.511, 1}},
    {&Vecl::lowerRightBays, WindowVeto::NoneInside, {0, 0.194, 0.383, 1}},
    {&Vecl::upperRightBays, WindowVeto::EveryInside, {0.049, 0.94, 0.835, 0.971}},
    {&Vecl::upperRightBays, WindowVeto::NoneInside, {0, 1, 0, 0.809}},
    {&Vecl::lowerLeftBays, WindowVeto::EveryInside, {0.199, 0.94, 0.029, 0.596}},
    {&Vecl::lowerLeftBays, WindowVeto::NoneInside, {0, 1, 0.596, 1}},
    {&Vecl::lowerLeftBays, WindowVeto::NoneInside, {0, 0.194, 0.468, 1}},
    {&Vecl::bigLoops, WindowVeto::NoneInside, WHOLE},
    {&Vecl::loopsAt3, WindowVeto::EveryInside, {0.221, 0.723, 0.222, 0.735}},
    {&Vecl::loopsAt3, WindowVeto::NoneInside, {0.742, 1, 0, 1}},
    {&Vecl::loopsAt3, WindowVeto::NoneInside, {0.419, 1, 0.553, 1}},
    {&Vecl::loopsAt3, WindowVeto::NoneInside, {0, 1, 0.745, 1}},
    {&Vecl::loopsAt3, WindowVeto::NoneInside, {0, 1, 0, 0.191}},
    {&Vecl::loopsAt3, WindowVeto::NoneInside, {0, 0.419, 0, 0.404}},
    {&Vecl::loopsAt3, WindowVeto::NoneInside, {0, 0.226, 0, 0.638}},
    {&Vecl::loopsAt4, WindowVeto::NoneInside, WHOLE},
}};

// Widens before subtracting, so a difference can go below zero: 3 - 5 gives -2 here, where
// unsigned arithmetic would wrap to a huge width.
std::int64_t asSigned(unsigned v) {
    return static_cast<std::int64_t>(v);
}

} // namespace

// The span owns nothing; it stays valid because the table has static storage.
std::span<const WindowVeto> WindowVeto::digit1Vetoes() {
    return WINDOW_VETOES;
}

// Built on the first call and shared afterwards. The patterns come from an explicit list here,
// where the rule set for 0 derives them from a predicate.
const BayCounts::Vetoes& BayCounts::digit1Vetoes() {
    static const Vetoes vetoes{COMPARISONS, patternsOf(ALLOWED_PRESENCE)};
    return vetoes;
}

// skipFalsePositive drops both veto tables, and skipTopCheck drops the tests on ink at the top,
// which a flag or bar would fail. numOfVectors matters in one place, the one-sided foot test.
bool Vecl::ri(int numOfVectors, int area, bool skipFalsePositive, bool skipTopCheck) {
    const AreaSlot& s = slot(area);
    const double curvature = s.curvature;
    const BayCounts n(*this);
    const unsigned nBig = static_cast<unsigned>(bigLoops.size());
    const unsigned nAt3 = static_cast<unsigned>(loopsAt3.size());
    const unsigned nAt4 = static_cast<unsigned>(loopsAt4.size());

    if (!skipFalsePositive) {
        if (n.vetoedBy(BayCounts::digit1Vetoes()))
            return false;
        if (WindowVeto::anyRejects(WindowVeto::digit1Vetoes(), *this, area))
            return false;
    }

    // A big bay low on the left next to bays on both sides is the belly of another digit.
    if (n[L] > 0 && n[R] > 0 && n[LB] > 0 && (n[LT] > 0 || n[RT] > 0)) {
        // Both extents must be reached by the same bay; a wide but shallow one, or a tall but
        // narrow one, passes.
        for (const RegionRecord& bay : lowerLeftBays) {
            if (bay.maxX - bay.minX >= 11 && bay.maxY - bay.minY >= 13)
                return false;
        }
    }

    // Tall: a straight stroke may fall a little short of the grid's top or bottom, a bent one may not.
    const std::int64_t inkMinY = asSigned(s.inkMinY), inkMaxY = asSigned(s.inkMaxY);
    // Rejects when both ends fall short. Ink starting at row 3 passes wherever it ends, and ink
    // starting at row 4 passes if it reaches gridHeight - 3.
    if (curvature <= 0.45) {
        if (inkMinY >= 4 && static_cast<double>(inkMaxY) < gridHeight - 3)
            return false;
    } else {
        // Touching one edge of the grid is enough; a bent stroke that touches neither is rejected.
        if (inkMinY != 0 && static_cast<double>(inkMaxY) != gridHeight - 1)
            return false;
    }
    // A difference of column indexes, so a stroke one column wide has width 0.
    const double inkW = static_cast<double>(asSigned(s.inkMaxX) - asSigned(s.inkMinX));

    // A 1 may have bays open to the top or upper right at its foot, but not in the upper 80 % of
    // the ink box.
    const unsigned c1 = WindowVeto::count(*this, area, topBays, {0, 1, 0, 0.8});
    const unsigned c2 = WindowVeto::count(*this, area, upperRightBays, {0, 1, 0, 0.8});
    if (c1 > 0 || c2 > 0)
        return false;
    // Bays in the lowest 15 % are the two sides of a foot serif. One on the left without a partner
    // on the right is rejected unless there are at least two vectors. Both counts are used again
    // below.
    const unsigned c3 = WindowVeto::count(*this, area, upperLeftBays, {0, 1, 0.85, 1});
    const unsigned c4 = WindowVeto::count(*this, area, upperRightBays, {0, 1, 0.85, 1});
    if (c3 > 0 && c4 == 0 && numOfVectors < 2)
        return false;

    if (!skipTopCheck) {
        // Wide ink near the top means a bar, not a stroke. On 32 columns the shares 0.65, 0.95 and
        // 0.7 come to 21, 31 and 23 inked columns.
        if (ae(area, 2, 0.65, true) || ae(area, 7, 0.95, true) || ae(area, 5, 0.7, true))
            return false;
        // bc is asked last, and just for a stroke with some bend and a bay. Top bays do not count
        // towards this, and upper-left ones count only at the foot, through c3.
        if (curvature > 0.3 &&
            (n[L] > 0 || n[R] > 0 || n[B] > 0 || c3 > 0 || n[RB] > 0 || c4 > 0 || n[LB] > 0) && bc(area))
            return false;
    }

    // Ink across 60 % of the columns near the bottom is accepted as a foot if an upper-left bay
    // sits above its left side.
    if (af(area, 15, 0.6, true) && c3 == 0)
        return false;

    // A bent stroke with a wide foot: a big bay at the bottom right must not start too far left.
    if (curvature > 1.0) {
        // Stands for no bay found. It lies beyond any column of the 32-column grid, so the
        // comparison below cannot then reject.
        int m = 100;
        for (const RegionList* list : {&rightBays, &upperRightBays}) {
            for (const RegionRecord& bay : *list) {
                // Keeps the leftmost start among bays of at least 11 cells whose mean point is in
                // the bottom fifth.
                if (bay.cells >= 11 && WindowVeto::liesIn(*this, area, bay, {0, 1, 0.8, 1}) && bay.minX < m)
                    m = bay.minX;
            }
        }
        const std::int64_t w = asSigned(s.lowerMaxX) - asSigned(s.lowerMinX);
        // With lowerMinX 5 and lowerMaxX 25, w is 20 and the limit 11.6: a bay starting at column
        // 11 rejects, one at column 12 passes. Narrow feet are exempt, as a third of them is too
        // few columns to judge.
        if (w > 11 && static_cast<double>(m) < static_cast<double>(asSigned(s.lowerMinX)) + w * 0.33)
            return false;
    }

    const bool noLoops = nBig == 0 && nAt3 == 0 && nAt4 == 0;
    // One left and one lower-left bay, both central and in the upper half, are accepted at once,
    // whatever the width. Missing the windows does not reject; the shape goes on to the later
    // tests.
    if (n[L] == 1 && n[LB] == 1 && n[R] == 0 && n[T] == 0 && n[B] == 0 && n[LT] == 0 && n[RB] == 0 &&
        n[RT] == 0 && noLoops) {
        if (WindowVeto::liesIn(*this, area, leftBays[0], {0.2, 0.8, 0, 0.5}) &&
            WindowVeto::liesIn(*this, area, lowerLeftBays[0], {0.2, 0.8, 0, 0.5}))
            return true;
    }
    // The same kind of shortcut for a bay on the right with a bottom and a lower-left bay beneath
    // the flag. The exact counts are what allow reading element 0 of these lists.
    if (n[R] == 1 && n[B] == 1 && n[LB] == 1 && n[L] == 0 && n[T] == 0 && n[LT] == 0 && n[RB] == 0 &&
        n[RT] == 0 && noLoops) {
        if (WindowVeto::liesIn(*this, area, rightBays[0], {0.3, 1, 0.1, 0.8}) &&
            WindowVeto::liesIn(*this, area, bottomBays[0], {0.2, 0.8, 0, 0.5}) &&
            WindowVeto::liesIn(*this, area, lowerLeftBays[0], {0.2, 0.8, 0, 0.6}))
            return true;
    }

    // These counts leave out bays near the edges, where small serifs are tolerated. As c2 has
    // already ruled out upper-right bays down to 0.8, c9 can add just those between there and
    // 0.85.
    const unsigned c5 = WindowVeto::count(*this, area, leftBays, {0, 0.85, 0, 0.8});
    const unsigned c6 = WindowVeto::count(*this, area, rightBays, {0, 0.7, 0, 0.7});
    const unsigned c7 = WindowVeto::count(*this, area, bottomBays, {0, 1, 0, 0.85});
    const unsigned c8 = WindowVeto::count(*this, area, upperLeftBays, {0, 1, 0.5, 0.85});
    const unsigned c9 = WindowVeto::count(*this, area, upperRightBays, {0, 1, 0, 0.85});

    // Only a tiny hole where a serif meets the stem is forgiven.
    if (!noLoops) {
        // This exception requires a lower-left bay, so a shape that uses it skips the plain-stroke
        // stage and is judged by the last one.
        if (!(nBig == 0 && nAt3 == 1 && nAt4 == 0 && loopsAt3[0].cells < 3 && n[L] == 1 && n[B] == 1 &&
              n[LB] == 1))
            return false;
    }

    // Plain stroke: nothing hooks in from below or from the lower corners. This branch settles the
    // verdict, so such a shape never reaches the flag stage.
    if (c7 == 0 && c8 == 0 && n[RB] == 0 && n[LB] == 0) {
        // On 32 columns the limit is about 17.02, so a width of 17 passes and 18 does not.
        if (c5 == 0 && c6 == 0 && inkW <= gridWidth / 1.88)
            return true;
        // A stroke this thin is accepted even with side bays, as they can hardly be more than
        // rough edges.
        if (inkW <= 5)
            return true;
        // A wider slanted stroke, up to 27, must have no bays at all.
        return n.pattern() == 0 && noLoops && inkW < 28;
    }

    // Stroke with a flag: at most one bay each of the bottom, lower-left and lower-right kinds,
    // and these must lie under the flag. A single lower-left bay at 0.4 across and 0.3 down
    // passes; at 0.6 down it is rejected.
    if (c6 == 0 && n[T] == 0 && c8 == 0 && c9 == 0 && c7 < 2 && n[LB] < 2 && n[RB] < 2) {
        // A left bay far to the left means ink curling round it, not a flag beside a stem.
        if (c5 > 0 && WindowVeto::count(*this, area, leftBays, {0, 0.35, 0, 1}) > 0)
            return false;
        // This window lies inside the one for c7, so a hit can only be the bay counted there.
        if (c7 == 1 && WindowVeto::count(*this, area, bottomBays, {0.2, 1, 0, 0.5}) == 0)
            return false;
        if (n[LB] == 1 && !WindowVeto::liesIn(*this, area, lowerLeftBays[0], {0.2, 1, 0, 0.5}))
            return false;
        if (n[RB] == 1 && !WindowVeto::liesIn(*this, area, lowerRightBays[0], {0.2, 1, 0, 0.5}))
            return false;
        return true;
    }
    return false;
}
