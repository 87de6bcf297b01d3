#include "workers/Vecl.h"
#include "workers/VeclWindowRules.h"

#include <cstdint>

// The rule set for 1: a near-straight, tall stroke with few bays. Every stage but the last only rejects.
// The rule set for 7 asks it with both flags set, to see whether its area is a 1 with a flag on top.

namespace {

using veclrules::count;
using veclrules::Counts;
using veclrules::liesIn;
using veclrules::ListRule;
using veclrules::Window;

// Bay-count combinations no 1 shows.
bool countVeto(const Counts& c) {
    const unsigned nL = c.nL, nR = c.nR, nT = c.nT, nB = c.nB, nLT = c.nLT, nRB = c.nRB, nRT = c.nRT,
                   nLB = c.nLB;
    return (nL > 0 && nT > 0) || (nL > 1 && nRB > 1) || (nL > 1 && nRT > 1) || (nL > 1 && nLB > 1) ||
           (nR > 0 && nT > 0) || (nR > 1 && nB > 1) || (nR > 1 && nLT > 1) || (nR > 1 && nRB > 1) ||
           (nR > 1 && nRT > 1) || (nR > 1 && nLB > 1) || (nT > 0 && nB > 0) || (nT + nB > 2) ||
           (nT > 0 && nLT > 0) || (nT > 0 && nRB > 0) || (nT + nRB > 1) || (nT > 1 && nRT > 1) ||
           (nT + nRT > 2) || (nT > 0 && nLB > 0) || (nT + nLB > 1) || (nB > 1 && nRB > 1) || (nB + nRB > 2) ||
           (nB > 1 && nRT > 1) || (nB > 1 && nLB > 1) || (nLT > 1 && nRB > 1) || (nLT > 1 && nRT > 1) ||
           (nLT > 1 && nLB > 1) || (nRB > 1 && nRT > 1) || (nRB + nRT > 2) || (nRB > 1 && nLB > 1) ||
           (nRB + nLB > 2) || (nRT > 1 && nLB > 1) || (nRT + nLB > 2) || (nL + nT + nRB > 3) ||
           (nR + nT + nRB > 3) || (nR + nT + nRT > 3) || (nR + nRB + nRT > 3) || (nT + nB + nRB > 2) ||
           (nT + nB + nRT > 3) || (nT + nB + nLB > 3) || (nT + nLT + nRB > 3) || (nT + nRB + nRT > 2) ||
           (nT + nRB + nLB > 2) || (nT + nRT + nLB > 2) || (nB + nRB + nRT > 3) || (nB + nRB + nLB > 3) ||
           (nRB + nRT + nLB > 3);
}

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
static_assert(sizeof(ALLOWED_PRESENCE) / sizeof(ALLOWED_PRESENCE[0]) == 66);

constexpr Window WHOLE{0, 1, 0, 1};

// Where the entries of each list may and may not lie.
const ListRule WINDOW_RULES[] = {
    {&Vecl::leftBays, 1, {{0, 0.969, 0.045, 0.954}}, 1, {{0.032, 0.258, 0, 0.277}}},
    {&Vecl::rightBays, 1, {{0.031, 1, 0.063, 0.966}}, 0, {}},
    {&Vecl::topBays, 1, {{0.689, 0.893, 0.888, 0.966}}, 2, {{0, 1, 0, 0.851}, {0, 0.645, 0, 1}}},
    {&Vecl::bottomBays,
     2,
     {{0.199, 0.951, 0.02, 0.471}, {0.096, 0.856, 0.914, 1}},
     1,
     {{0, 1, 0.489, 0.894}}},
    {&Vecl::upperLeftBays,
     2,
     {{0.096, 0.888, 0.054, 0.49}, {0.071, 0.828, 0.849, 0.972}},
     3,
     {{0, 1, 0.511, 0.809}, {0.581, 1, 0.298, 0.851}, {0.742, 1, 0.17, 0.894}}},
    {&Vecl::lowerRightBays, 1, {{0.199, 0.941, 0.027, 0.501}}, 2, {{0, 1, 0.511, 1}, {0, 0.194, 0.383, 1}}},
    {&Vecl::upperRightBays, 1, {{0.049, 0.94, 0.835, 0.971}}, 1, {{0, 1, 0, 0.809}}},
    {&Vecl::lowerLeftBays, 1, {{0.199, 0.94, 0.029, 0.596}}, 2, {{0, 1, 0.596, 1}, {0, 0.194, 0.468, 1}}},
    {&Vecl::bigLoops, 0, {}, 1, {WHOLE}},
    {&Vecl::loopsAt3,
     1,
     {{0.221, 0.723, 0.222, 0.735}},
     6,
     {{0.742, 1, 0, 1},
      {0.419, 1, 0.553, 1},
      {0, 1, 0.745, 1},
      {0, 1, 0, 0.191},
      {0, 0.419, 0, 0.404},
      {0, 0.226, 0, 0.638}}},
    {&Vecl::loopsAt4, 0, {}, 1, {WHOLE}},
};

std::int64_t asSigned(unsigned v) {
    return static_cast<std::int64_t>(v);
}

} // namespace

bool Vecl::ri(int numOfVectors, int area, bool skipFalsePositive, bool skipTopCheck) {
    const AreaSlot& s = slot(area);
    const double curvature = s.curvature;
    const Counts n(*this);

    if (!skipFalsePositive) {
        if (countVeto(n) || !veclrules::oneOf(n.presence(), ALLOWED_PRESENCE) ||
            !veclrules::passes(*this, area, WINDOW_RULES))
            return false;
    }

    // A big bay low on the left next to bays on both sides is the belly of another digit.
    if (n.nL > 0 && n.nR > 0 && n.nLB > 0 && (n.nLT > 0 || n.nRT > 0)) {
        for (const RegionRecord& bay : lowerLeftBays) {
            if (bay.maxX - bay.minX >= 11 && bay.maxY - bay.minY >= 13)
                return false;
        }
    }

    // Tall: a straight stroke may fall a little short of the grid's top or bottom, a bent one may not.
    const std::int64_t inkMinY = asSigned(s.inkMinY), inkMaxY = asSigned(s.inkMaxY);
    if (curvature <= 0.45) {
        if (inkMinY >= 4 && static_cast<double>(inkMaxY) < gridHeight - 3)
            return false;
    } else {
        if (inkMinY != 0 && static_cast<double>(inkMaxY) != gridHeight - 1)
            return false;
    }
    const double inkW = static_cast<double>(asSigned(s.inkMaxX) - asSigned(s.inkMinX));

    const unsigned c1 = count(*this, area, topBays, {0, 1, 0, 0.8});
    const unsigned c2 = count(*this, area, upperRightBays, {0, 1, 0, 0.8});
    if (c1 > 0 || c2 > 0)
        return false;
    const unsigned c3 = count(*this, area, upperLeftBays, {0, 1, 0.85, 1});
    const unsigned c4 = count(*this, area, upperRightBays, {0, 1, 0.85, 1});
    if (c3 > 0 && c4 == 0 && numOfVectors < 2)
        return false;

    if (!skipTopCheck) {
        if (ae(area, 2, 0.65, true) || ae(area, 7, 0.95, true) || ae(area, 5, 0.7, true))
            return false;
        if (curvature > 0.3 &&
            (n.nL > 0 || n.nR > 0 || n.nB > 0 || c3 > 0 || n.nRB > 0 || c4 > 0 || n.nLB > 0) && bc(area))
            return false;
    }

    if (af(area, 15, 0.6, true) && c3 == 0)
        return false;

    // A bent stroke with a wide foot: a big bay at the bottom right must not start too far left.
    if (curvature > 1.0) {
        int m = 100;
        for (const RegionList* list : {&rightBays, &upperRightBays}) {
            for (const RegionRecord& bay : *list) {
                if (bay.cells >= 11 && liesIn(*this, area, bay, {0, 1, 0.8, 1}) && bay.minX < m)
                    m = bay.minX;
            }
        }
        const std::int64_t w = asSigned(s.lowerMaxX) - asSigned(s.lowerMinX);
        if (w > 11 && static_cast<double>(m) < static_cast<double>(asSigned(s.lowerMinX)) + w * 0.33)
            return false;
    }

    const bool noLoops = n.nBig == 0 && n.nAt3 == 0 && n.nAt4 == 0;
    if (n.nL == 1 && n.nLB == 1 && n.nR == 0 && n.nT == 0 && n.nB == 0 && n.nLT == 0 && n.nRB == 0 &&
        n.nRT == 0 && noLoops) {
        if (liesIn(*this, area, leftBays[0], {0.2, 0.8, 0, 0.5}) &&
            liesIn(*this, area, lowerLeftBays[0], {0.2, 0.8, 0, 0.5}))
            return true;
    }
    if (n.nR == 1 && n.nB == 1 && n.nLB == 1 && n.nL == 0 && n.nT == 0 && n.nLT == 0 && n.nRB == 0 &&
        n.nRT == 0 && noLoops) {
        if (liesIn(*this, area, rightBays[0], {0.3, 1, 0.1, 0.8}) &&
            liesIn(*this, area, bottomBays[0], {0.2, 0.8, 0, 0.5}) &&
            liesIn(*this, area, lowerLeftBays[0], {0.2, 0.8, 0, 0.6}))
            return true;
    }

    const unsigned c5 = count(*this, area, leftBays, {0, 0.85, 0, 0.8});
    const unsigned c6 = count(*this, area, rightBays, {0, 0.7, 0, 0.7});
    const unsigned c7 = count(*this, area, bottomBays, {0, 1, 0, 0.85});
    const unsigned c8 = count(*this, area, upperLeftBays, {0, 1, 0.5, 0.85});
    const unsigned c9 = count(*this, area, upperRightBays, {0, 1, 0, 0.85});

    // Only a tiny hole where a serif meets the stem is forgiven.
    if (!noLoops) {
        if (!(n.nBig == 0 && n.nAt3 == 1 && n.nAt4 == 0 && loopsAt3[0].cells < 3 && n.nL == 1 && n.nB == 1 &&
              n.nLB == 1))
            return false;
    }

    if (c7 == 0 && c8 == 0 && n.nRB == 0 && n.nLB == 0) {
        if (c5 == 0 && c6 == 0 && inkW <= gridWidth / 1.88)
            return true;
        if (inkW <= 5)
            return true;
        return n.presence() == 0 && noLoops && inkW < 28;
    }

    if (c6 == 0 && n.nT == 0 && c8 == 0 && c9 == 0 && c7 < 2 && n.nLB < 2 && n.nRB < 2) {
        if (c5 > 0 && count(*this, area, leftBays, {0, 0.35, 0, 1}) > 0)
            return false;
        if (c7 == 1 && count(*this, area, bottomBays, {0.2, 1, 0, 0.5}) == 0)
            return false;
        if (n.nLB == 1 && !liesIn(*this, area, lowerLeftBays[0], {0.2, 1, 0, 0.5}))
            return false;
        if (n.nRB == 1 && !liesIn(*this, area, lowerRightBays[0], {0.2, 1, 0, 0.5}))
            return false;
        return true;
    }
    return false;
}
