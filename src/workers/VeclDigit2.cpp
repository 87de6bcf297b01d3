/*
 * Decides whether the shape in one area passes as a 2, from the bay lists, loop lists and ink
 * extents that must already be filled in when rh is called. Two tables come first, one of bay
 * counts and presence patterns and one of windows for bays and loops, and the caller can have both
 * skipped. Hand-written limits follow and apply either way, several of them depending on the
 * slot's curvature. A shape that survives them must still show bays at the expected heights before
 * the answer is true.
 */
#include "workers/BayCounts.h"
#include "workers/Vecl.h"
#include "workers/WindowVeto.h"

#include <array>
#include <cstdint>

// The rule set for 2: a hook on top (bays left and right) and a foot (a bay low on the left, a covered
// bottom band). Every stage but the last only rejects.

namespace {

using enum BayCounts::Form;
using enum BayCounts::Index;

// Bay-count combinations no 2 shows.
// clang-format off
const std::array<BayCounts::Comparison, 45> COMPARISONS{{
    {AllAboveOne, L, R},
    {AllEmpty, L, R},
    {SumBelow, L, R, None, 2},
    {AllAboveOne, L, T},
    {AllEmpty, L, T},
    {AllAboveOne, L, B},
    {AllEmpty, L, B},
    {AllAboveOne, L, LT},
    {AllEmpty, L, LT},
    {AllAboveOne, L, RB},
    {AllEmpty, L, RB},
    {AllAboveOne, L, RT},
    {AllEmpty, L, RT},
    {AllAboveOne, L, LB},
    {AllEmpty, L, LB},
    {SumBelow, L, LB, None, 2},
    {AllEmpty, R, T},
    {AllEmpty, R, B},
    {AllAboveOne, R, LT},
    {AllEmpty, R, LT},
    {AllAboveOne, R, RB},
    {AllEmpty, R, RB},
    {AllAboveOne, R, RT},
    {AllEmpty, R, RT},
    {AllAboveOne, R, LB},
    {AllEmpty, R, LB},
    {SumBelow, R, LB, None, 2},
    {AllAboveOne, T, RB},
    {AllEmpty, T, LB},
    {AllAboveOne, B, LT},
    {AllAboveOne, B, RB},
    {AllEmpty, B, RT},
    {AllEmpty, B, LB},
    {AllEmpty, LT, RT},
    {AllEmpty, LT, LB},
    {AllEmpty, RB, LB},
    {AllEmpty, RT, LB},
    {SumBelow, L, R, LB, 3},
    {AllAboveOne, R, T, B},
    {AllAboveOne, T, B, LB},
    {AllAboveOne, T, LT, RT},
    {AllAboveOne, T, LT, LB},
    {AllAboveOne, T, RT, LB},
    {AllAboveOne, LT, RB, RT},
    {AllAboveOne, LT, RB, LB},
}};
// clang-format on

// Which bay lists may be non-empty together: bits nL nR nT nB | nLT nRB nRT nLB.
constexpr unsigned ALLOWED_PRESENCE[] = {
    0b1100'0011, 0b1100'0111, 0b1100'1011, 0b1100'1111,                           //
    0b1101'0011, 0b1101'0111, 0b1101'1001, 0b1101'1011, 0b1101'1101, 0b1101'1111, //
    0b1110'0011, 0b1110'0111, 0b1110'1011, 0b1110'1111,                           //
    0b1111'0011, 0b1111'0111, 0b1111'1001, 0b1111'1011, 0b1111'1101, 0b1111'1111,
};
// Every mask has the bits for L, R and LB set, and each one without B has RT. So 0b1100'0011
// (left, right, upper right, lower left) is listed, while 0b1100'1001 is not, having neither a
// bottom nor an upper-right bay. The last test of rh asks for the same evidence, but by position.
// Adding or removing a mask means changing the 20 as well.
static_assert(sizeof(ALLOWED_PRESENCE) / sizeof(ALLOWED_PRESENCE[0]) == 20);

// Where the entries of each list may and may not lie.
const std::array<WindowVeto, 42> WINDOW_VETOES{{
    {&Vecl::leftBays, WindowVeto::EveryInside, {0.174, 0.959, 0.073, 0.693}},
    {&Vecl::leftBays, WindowVeto::NoneInside, {0, 1, 0.702, 1}},
    {&Vecl::leftBays, WindowVeto::NoneInside, {0, 0.226, 0.255, 1}},
    {&Vecl::leftBays, WindowVeto::NoneInside, {0.774, 1, 0.553, 1}},
    {&Vecl::rightBays, WindowVeto::EveryInside, {0.047, 0.909, 0.415, 0.972}},
    {&Vecl::rightBays, WindowVeto::NoneInside, {0, 1, 0, 0.383}},
    {&Vecl::rightBays, WindowVeto::NoneInside, {0.774, 1, 0, 0.574}},
    {&Vecl::topBays, WindowVeto::EveryInside, {0.053, 0.93, 0.423, 0.98}, {0.225, 0.485, 0, 0.087}, true},
    {&Vecl::topBays, WindowVeto::NoneInside, {0, 1, 0.106, 0.383}},
    {&Vecl::bottomBays, WindowVeto::EveryInside, {0.096, 0.904, 0.582, 1}, {0.096, 0.872, 0.02, 0.144}, true},
    {&Vecl::bottomBays, WindowVeto::NoneInside, {0, 1, 0.149, 0.553}},
    {&Vecl::upperLeftBays, WindowVeto::EveryInside, {0.09, 0.929, 0.121, 0.954}},
    {&Vecl::upperLeftBays, WindowVeto::NoneInside, {0, 0.226, 0, 0.426}},
    {&Vecl::upperLeftBays, WindowVeto::NoneInside, {0, 0.677, 0, 0.128}},
    {&Vecl::upperLeftBays, WindowVeto::NoneInside, {0.613, 1, 0.851, 1}},
    {&Vecl::lowerRightBays, WindowVeto::EveryInside, {0.057, 0.904, 0.151, 0.95}},
    {&Vecl::lowerRightBays, WindowVeto::NoneInside, {0.226, 1, 0, 0.213}},
    {&Vecl::lowerRightBays, WindowVeto::NoneInside, {0, 1, 0, 0.128}},
    {&Vecl::upperRightBays,
     WindowVeto::EveryInside,
     {0.057, 0.917, 0.499, 0.97},
     {0.428, 0.659, 0.127, 0.203},
     true},
    {&Vecl::upperRightBays, WindowVeto::NoneInside, {0, 1, 0.213, 0.468}},
    {&Vecl::upperRightBays, WindowVeto::NoneInside, {0, 0.387, 0, 0.468}},
    {&Vecl::upperRightBays, WindowVeto::NoneInside, {0.677, 1, 0, 0.468}},
    {&Vecl::upperRightBays, WindowVeto::NoneInside, {0.484, 1, 0, 0.128}},
    {&Vecl::lowerLeftBays,
     WindowVeto::EveryInside,
     {0.163, 0.961, 0.037, 0.489},
     {0.146, 0.921, 0.719, 0.963},
     true},
    {&Vecl::lowerLeftBays, WindowVeto::NoneInside, {0, 1, 0.489, 0.681}},
    {&Vecl::lowerLeftBays, WindowVeto::NoneInside, {0, 0.387, 0.34, 0.681}},
    {&Vecl::lowerLeftBays, WindowVeto::NoneInside, {0, 0.194, 0.191, 0.681}},
    {&Vecl::bigLoops,
     WindowVeto::EveryInside,
     {0.149, 0.48, 0.52, 0.914},
     {0.141, 0.635, 0.087, 0.304},
     true},
    {&Vecl::bigLoops, WindowVeto::NoneInside, {0.484, 1, 0.255, 1}},
    {&Vecl::bigLoops, WindowVeto::NoneInside, {0.645, 1, 0, 1}},
    {&Vecl::bigLoops, WindowVeto::NoneInside, {0.29, 1, 0.319, 0.723}},
    {&Vecl::bigLoops, WindowVeto::NoneInside, {0, 1, 0.319, 0.489}},
    {&Vecl::loopsAt3, WindowVeto::EveryInside, {0.128, 0.791, 0.116, 0.895}},
    {&Vecl::loopsAt3, WindowVeto::NoneInside, {0.516, 1, 0.34, 0.702}},
    {&Vecl::loopsAt3, WindowVeto::NoneInside, {0.774, 1, 0, 0.745}},
    {&Vecl::loopsAt3, WindowVeto::NoneInside, {0.323, 1, 0.468, 0.681}},
    {&Vecl::loopsAt3, WindowVeto::NoneInside, {0.419, 0.677, 0.468, 0.83}},
    {&Vecl::loopsAt4, WindowVeto::EveryInside, {0.16, 0.822, 0.138, 0.879}},
    {&Vecl::loopsAt4, WindowVeto::NoneInside, {0, 0.645, 0.83, 1}},
    {&Vecl::loopsAt4, WindowVeto::NoneInside, {0.71, 1, 0.255, 0.532}},
    {&Vecl::loopsAt4, WindowVeto::NoneInside, {0.548, 0.742, 0.362, 0.681}},
    {&Vecl::loopsAt4, WindowVeto::NoneInside, {0, 0.452, 0, 0.128}},
}};

// Widening before a subtraction lets the result go below zero: 3 - 5 gives -2 here, where unsigned
// arithmetic would wrap to a huge value and turn the comparisons in rh around.
std::int64_t asSigned(unsigned v) {
    return static_cast<std::int64_t>(v);
}

} // namespace

// The span points into the table above, which lives as long as the program, so callers may keep
// it.
std::span<const WindowVeto> WindowVeto::digit2Vetoes() {
    return WINDOW_VETOES;
}

// The patterns are built on the first call and the same object is returned from then on.
const BayCounts::Vetoes& BayCounts::digit2Vetoes() {
    static const Vetoes vetoes{COMPARISONS, patternsOf(ALLOWED_PRESENCE)};
    return vetoes;
}

// The first parameter is unused. Setting skipFalsePositive drops the two table checks and nothing
// else, so a shape can still be rejected by each test below them.
bool Vecl::rh(int, int area, bool skipFalsePositive) {
    const AreaSlot& s = slot(area);
    const double curvature = s.curvature;
    const BayCounts n(*this);

    if (!skipFalsePositive) {
        // The counts are taken over the whole object, without regard to area; the window tests are
        // the ones that place bays within it.
        if (n.vetoedBy(BayCounts::digit2Vetoes()))
            return false;
        if (WindowVeto::anyRejects(WindowVeto::digit2Vetoes(), *this, area))
            return false;
    }

    // Windows are given as minX, maxX, minY, maxY in fractions, with y growing downwards. A second
    // left bay, a right bay in the top left quarter or a third upper-left bay is enough to reject.
    if (WindowVeto::count(*this, area, leftBays, {0, 1, 0, 1}) > 1 ||
        WindowVeto::count(*this, area, rightBays, {0, 0.5, 0, 0.5}) > 0 ||
        WindowVeto::count(*this, area, upperLeftBays, {0, 1, 0, 1}) > 2)
        return false;

    // At most one lower-left bay above the split and one below; a curly 2 splits higher.
    const double split = curvature < 3.8 ? 0.8 : 0.72;
    // With curvature 3.5 the split is 0.8, so lower-left bays at heights 0.5 and 0.75 both fall
    // above it and reject. With curvature 4 it is 0.72, they fall on different sides and the shape
    // goes on.
    if (WindowVeto::count(*this, area, lowerLeftBays, {0, 1, 0, split}) > 1 ||
        WindowVeto::count(*this, area, lowerLeftBays, {0, 1, split, 1}) > 1)
        return false;

    // A large hole in the lower half is the loop of another digit, not the curl of a 2.
    for (const RegionRecord& loop : bigLoops) {
        // The size limit is strict, so a loop of exactly 150 cells is still accepted.
        if (WindowVeto::liesIn(*this, area, loop, {0, 1, 0.5, 1}) && loop.cells > 150)
            return false;
    }
    for (const RegionRecord& loop : loopsAt3) {
        // This list has a tighter limit: a loop of 100 cells would pass the test above but rejects
        // here.
        if (WindowVeto::liesIn(*this, area, loop, {0, 1, 0.5, 1}) && loop.cells > 90)
            return false;
    }

    // Without a clearly covered bottom band the shape must be a plain, wide 2 whose foot still shows.
    if (!af(area, 15, 0.58, true)) {
        // Exactly one bay on each side is also what makes the [0] accesses below valid.
        if (n[L] != 1 || n[R] != 1)
            return false;
        // Ink from x 10 to 24 gives 14 and rejects; up to 25 gives 15 and passes.
        if (asSigned(s.inkMaxX) - asSigned(s.inkMinX) < 15)
            return false;
        // The lower ink may start at most two cells left of the right bay. For a bay starting at
        // 12, a lowerMinX of 10 passes and 9 rejects.
        if (asSigned(s.lowerMinX) < static_cast<std::int64_t>(rightBays[0].minX) - 2)
            return false;
        // The upper ink may reach at most one cell beyond the left bay: with maxX 20, an upperMaxX
        // of 21 passes and 22 rejects.
        if (static_cast<std::int64_t>(leftBays[0].maxX) + 1 < asSigned(s.upperMaxX))
            return false;
        // Same band as the outer test with a lower limit, so a weakly covered foot is tolerated
        // once the shape has met the stricter conditions above.
        if (!af(area, 15, 0.45, true))
            return false;
    }

    for (const RegionRecord& bay : upperLeftBays) {
        // An upper-left bay in the bottom 15 % counts against a 2 from 11 cells up. At curvature
        // 4.5 or more this loop rejects nothing.
        if (ad(area, bay, false, false, 0, 1, 0.85, 1) && bay.cells > 10 && curvature < 4.5)
            return false;
    }

    // All three kinds of bay must occur in the bottom 40 % together, and the curvature must be
    // under the limit; one or two of them alone are no reason to reject.
    if (WindowVeto::count(*this, area, lowerRightBays, {0, 1, 0.6, 1}) > 0 &&
        WindowVeto::count(*this, area, lowerLeftBays, {0, 1, 0.6, 1}) > 0 &&
        WindowVeto::count(*this, area, upperRightBays, {0, 1, 0.6, 1}) > 0 && curvature < curvatureLimitA)
        return false;

    // The five counts from here on are evidence for a 2, where the earlier ones were grounds
    // against it.
    const unsigned d7 = WindowVeto::count(*this, area, leftBays, {0, 1, 0, 0.8});
    const unsigned d8 = WindowVeto::count(*this, area, rightBays, {0, 1, 0.3, 1});
    const unsigned d9 = WindowVeto::count(*this, area, bottomBays, {0.2, 0.8, 0.83, 1});
    const unsigned d10 = WindowVeto::count(*this, area, upperRightBays, {0, 1, 0.5, 1});
    const unsigned d11 = WindowVeto::count(*this, area, lowerLeftBays, {0, 1, 0, 0.5});
    // Three of the bays are required, while the foot may show as either an upper-right bay or a
    // bottom bay. With d7, d8 and d11 at 1, d10 = 1 and d9 = 0 accepts, but both at 0 rejects.
    if (d7 == 0 || d11 == 0 || d8 == 0 || (d10 == 0 && d9 == 0))
        return false;
    return true;
}
