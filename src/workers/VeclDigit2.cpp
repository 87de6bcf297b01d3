#include "workers/Vecl.h"
#include "workers/VeclWindowRules.h"

#include <cstdint>

// The rule set for 2: a hook on top (bays left and right) and a foot (a bay low on the left, a covered
// bottom band). Every stage but the last only rejects.

namespace {

using veclrules::count;
using veclrules::Counts;
using veclrules::liesIn;
using veclrules::ListRule;

// Bay-count combinations no 2 shows.
bool countVeto(const Counts& c) {
    const unsigned nL = c.nL, nR = c.nR, nT = c.nT, nB = c.nB, nLT = c.nLT, nRB = c.nRB, nRT = c.nRT,
                   nLB = c.nLB;
    return (nL > 1 && nR > 1) || (nL == 0 && nR == 0) || (nL + nR < 2) || (nL > 1 && nT > 1) ||
           (nL == 0 && nT == 0) || (nL > 1 && nB > 1) || (nL == 0 && nB == 0) || (nL > 1 && nLT > 1) ||
           (nL == 0 && nLT == 0) || (nL > 1 && nRB > 1) || (nL == 0 && nRB == 0) || (nL > 1 && nRT > 1) ||
           (nL == 0 && nRT == 0) || (nL > 1 && nLB > 1) || (nL == 0 && nLB == 0) || (nL + nLB < 2) ||
           (nR == 0 && nT == 0) || (nR == 0 && nB == 0) || (nR > 1 && nLT > 1) || (nR == 0 && nLT == 0) ||
           (nR > 1 && nRB > 1) || (nR == 0 && nRB == 0) || (nR > 1 && nRT > 1) || (nR == 0 && nRT == 0) ||
           (nR > 1 && nLB > 1) || (nR == 0 && nLB == 0) || (nR + nLB < 2) || (nT > 1 && nRB > 1) ||
           (nT == 0 && nLB == 0) || (nB > 1 && nLT > 1) || (nB > 1 && nRB > 1) || (nB == 0 && nRT == 0) ||
           (nB == 0 && nLB == 0) || (nLT == 0 && nRT == 0) || (nLT == 0 && nLB == 0) ||
           (nRB == 0 && nLB == 0) || (nRT == 0 && nLB == 0) || (nL + nR + nLB < 3) ||
           (nR > 1 && nT > 1 && nB > 1) || (nT > 1 && nB > 1 && nLB > 1) || (nT > 1 && nLT > 1 && nRT > 1) ||
           (nT > 1 && nLT > 1 && nLB > 1) || (nT > 1 && nRT > 1 && nLB > 1) ||
           (nLT > 1 && nRB > 1 && nRT > 1) || (nLT > 1 && nRB > 1 && nLB > 1);
}

// Which bay lists may be non-empty together: bits nL nR nT nB | nLT nRB nRT nLB.
constexpr unsigned ALLOWED_PRESENCE[] = {
    0b1100'0011, 0b1100'0111, 0b1100'1011, 0b1100'1111,                           //
    0b1101'0011, 0b1101'0111, 0b1101'1001, 0b1101'1011, 0b1101'1101, 0b1101'1111, //
    0b1110'0011, 0b1110'0111, 0b1110'1011, 0b1110'1111,                           //
    0b1111'0011, 0b1111'0111, 0b1111'1001, 0b1111'1011, 0b1111'1101, 0b1111'1111,
};
static_assert(sizeof(ALLOWED_PRESENCE) / sizeof(ALLOWED_PRESENCE[0]) == 20);

// Where the entries of each list may and may not lie.
const ListRule WINDOW_RULES[] = {
    {&Vecl::leftBays,
     1,
     {{0.174, 0.959, 0.073, 0.693}},
     3,
     {{0, 1, 0.702, 1}, {0, 0.226, 0.255, 1}, {0.774, 1, 0.553, 1}}},
    {&Vecl::rightBays, 1, {{0.047, 0.909, 0.415, 0.972}}, 2, {{0, 1, 0, 0.383}, {0.774, 1, 0, 0.574}}},
    {&Vecl::topBays, 2, {{0.053, 0.93, 0.423, 0.98}, {0.225, 0.485, 0, 0.087}}, 1, {{0, 1, 0.106, 0.383}}},
    {&Vecl::bottomBays,
     2,
     {{0.096, 0.904, 0.582, 1}, {0.096, 0.872, 0.02, 0.144}},
     1,
     {{0, 1, 0.149, 0.553}}},
    {&Vecl::upperLeftBays,
     1,
     {{0.09, 0.929, 0.121, 0.954}},
     3,
     {{0, 0.226, 0, 0.426}, {0, 0.677, 0, 0.128}, {0.613, 1, 0.851, 1}}},
    {&Vecl::lowerRightBays, 1, {{0.057, 0.904, 0.151, 0.95}}, 2, {{0.226, 1, 0, 0.213}, {0, 1, 0, 0.128}}},
    {&Vecl::upperRightBays,
     2,
     {{0.057, 0.917, 0.499, 0.97}, {0.428, 0.659, 0.127, 0.203}},
     4,
     {{0, 1, 0.213, 0.468}, {0, 0.387, 0, 0.468}, {0.677, 1, 0, 0.468}, {0.484, 1, 0, 0.128}}},
    {&Vecl::lowerLeftBays,
     2,
     {{0.163, 0.961, 0.037, 0.489}, {0.146, 0.921, 0.719, 0.963}},
     3,
     {{0, 1, 0.489, 0.681}, {0, 0.387, 0.34, 0.681}, {0, 0.194, 0.191, 0.681}}},
    {&Vecl::bigLoops,
     2,
     {{0.149, 0.48, 0.52, 0.914}, {0.141, 0.635, 0.087, 0.304}},
     4,
     {{0.484, 1, 0.255, 1}, {0.645, 1, 0, 1}, {0.29, 1, 0.319, 0.723}, {0, 1, 0.319, 0.489}}},
    {&Vecl::loopsAt3,
     1,
     {{0.128, 0.791, 0.116, 0.895}},
     4,
     {{0.516, 1, 0.34, 0.702}, {0.774, 1, 0, 0.745}, {0.323, 1, 0.468, 0.681}, {0.419, 0.677, 0.468, 0.83}}},
    {&Vecl::loopsAt4,
     1,
     {{0.16, 0.822, 0.138, 0.879}},
     4,
     {{0, 0.645, 0.83, 1}, {0.71, 1, 0.255, 0.532}, {0.548, 0.742, 0.362, 0.681}, {0, 0.452, 0, 0.128}}},
};

std::int64_t asSigned(unsigned v) {
    return static_cast<std::int64_t>(v);
}

} // namespace

bool Vecl::rh(int, int area, bool skipFalsePositive) {
    const AreaSlot& s = slot(area);
    const double curvature = s.curvature;
    const Counts n(*this);

    if (!skipFalsePositive) {
        if (countVeto(n) || !veclrules::oneOf(n.presence(), ALLOWED_PRESENCE) ||
            !veclrules::passes(*this, area, WINDOW_RULES))
            return false;
    }

    if (count(*this, area, leftBays, {0, 1, 0, 1}) > 1 ||
        count(*this, area, rightBays, {0, 0.5, 0, 0.5}) > 0 ||
        count(*this, area, upperLeftBays, {0, 1, 0, 1}) > 2)
        return false;

    // At most one lower-left bay above the split and one below; a curly 2 splits higher.
    const double split = curvature < 3.8 ? 0.8 : 0.72;
    if (count(*this, area, lowerLeftBays, {0, 1, 0, split}) > 1 ||
        count(*this, area, lowerLeftBays, {0, 1, split, 1}) > 1)
        return false;

    // A large hole in the lower half is the loop of another digit, not the curl of a 2.
    for (const RegionRecord& loop : bigLoops) {
        if (liesIn(*this, area, loop, {0, 1, 0.5, 1}) && loop.cells > 150)
            return false;
    }
    for (const RegionRecord& loop : loopsAt3) {
        if (liesIn(*this, area, loop, {0, 1, 0.5, 1}) && loop.cells > 90)
            return false;
    }

    // Without a clearly covered bottom band the shape must be a plain, wide 2 whose foot still shows.
    if (!af(area, 15, 0.58, true)) {
        if (n.nL != 1 || n.nR != 1)
            return false;
        if (asSigned(s.inkMaxX) - asSigned(s.inkMinX) < 15)
            return false;
        if (asSigned(s.lowerMinX) < static_cast<std::int64_t>(rightBays[0].minX) - 2)
            return false;
        if (static_cast<std::int64_t>(leftBays[0].maxX) + 1 < asSigned(s.upperMaxX))
            return false;
        if (!af(area, 15, 0.45, true))
            return false;
    }

    for (const RegionRecord& bay : upperLeftBays) {
        if (ad(area, bay, false, false, 0, 1, 0.85, 1) && bay.cells > 10 && curvature < 4.5)
            return false;
    }

    if (count(*this, area, lowerRightBays, {0, 1, 0.6, 1}) > 0 &&
        count(*this, area, lowerLeftBays, {0, 1, 0.6, 1}) > 0 &&
        count(*this, area, upperRightBays, {0, 1, 0.6, 1}) > 0 && curvature < curvatureLimitA)
        return false;

    const unsigned d7 = count(*this, area, leftBays, {0, 1, 0, 0.8});
    const unsigned d8 = count(*this, area, rightBays, {0, 1, 0.3, 1});
    const unsigned d9 = count(*this, area, bottomBays, {0.2, 0.8, 0.83, 1});
    const unsigned d10 = count(*this, area, upperRightBays, {0, 1, 0.5, 1});
    const unsigned d11 = count(*this, area, lowerLeftBays, {0, 1, 0, 0.5});
    if (d7 == 0 || d11 == 0 || d8 == 0 || (d10 == 0 && d9 == 0))
        return false;
    return true;
}
