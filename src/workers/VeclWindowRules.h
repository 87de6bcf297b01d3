#pragma once

// Helpers shared by the rule sets for 1 and 2: the bay and loop counts of an area, its presence pattern,
// and the per-list window rules (every entry inside one of one or two windows, none inside any of the
// forbidden windows).

#include "workers/Vecl.h"

#include <cstddef>

namespace veclrules {

// A window in fractions of the ink box (x across, y down), as the window tests take it.
struct Window {
    double minX;
    double maxX;
    double minY;
    double maxY;
};

// True when the mean point of `entry` lies in `w` (relative to slot `area`'s ink box).
inline bool liesIn(const Vecl& v, int area, const Vecl::RegionRecord& entry, const Window& w) {
    return v.ad(area, entry, true, false, w.minX, w.maxX, w.minY, w.maxY);
}

// How many entries of `list` have their mean point in `w`.
inline unsigned count(const Vecl& v, int area, const Vecl::RegionList& list, const Window& w) {
    return v.bf(area, list, true, false, w.minX, w.maxX, w.minY, w.maxY);
}

// The entry counts of the eight bay lists and the three loop lists, taken once.
struct Counts {
    unsigned nL, nR, nT, nB, nLT, nRB, nRT, nLB;
    unsigned nBig, nAt3, nAt4;

    explicit Counts(const Vecl& v)
        : nL(static_cast<unsigned>(v.leftBays.size())), nR(static_cast<unsigned>(v.rightBays.size())),
          nT(static_cast<unsigned>(v.topBays.size())), nB(static_cast<unsigned>(v.bottomBays.size())),
          nLT(static_cast<unsigned>(v.upperLeftBays.size())),
          nRB(static_cast<unsigned>(v.lowerRightBays.size())),
          nRT(static_cast<unsigned>(v.upperRightBays.size())),
          nLB(static_cast<unsigned>(v.lowerLeftBays.size())), nBig(static_cast<unsigned>(v.bigLoops.size())),
          nAt3(static_cast<unsigned>(v.loopsAt3.size())), nAt4(static_cast<unsigned>(v.loopsAt4.size())) {}

    // Which bay lists are non-empty, as eight bits nL nR nT nB nLT nRB nRT nLB (nL the highest).
    unsigned presence() const {
        const unsigned n[8] = {nL, nR, nT, nB, nLT, nRB, nRT, nLB};
        unsigned bits = 0;
        for (unsigned c : n)
            bits = bits << 1 | (c > 0 ? 1u : 0u);
        return bits;
    }
};

// The window rule of one list: each entry, in list order, must lie in `inside[0]` or, failing that, in
// `inside[1]` (when insideCount is 2); insideCount 0 means no such test. Then, for each forbidden window
// in order, no entry may lie in it.
struct ListRule {
    Vecl::RegionList Vecl::*list;
    int insideCount;
    Window inside[2];
    int forbiddenCount;
    Window forbidden[6];
};

// Applies the rules in order; false at the first one broken.
template <std::size_t N> bool passes(const Vecl& v, int area, const ListRule (&rules)[N]) {
    for (const ListRule& rule : rules) {
        const Vecl::RegionList& list = v.*rule.list;
        if (rule.insideCount > 0) {
            for (const Vecl::RegionRecord& entry : list) {
                if (!liesIn(v, area, entry, rule.inside[0]) &&
                    !(rule.insideCount > 1 && liesIn(v, area, entry, rule.inside[1])))
                    return false;
            }
        }
        for (int i = 0; i < rule.forbiddenCount; ++i) {
            if (count(v, area, list, rule.forbidden[i]) > 0)
                return false;
        }
    }
    return true;
}

// True when `pattern` is one of `allowed`.
template <std::size_t N> bool oneOf(unsigned pattern, const unsigned (&allowed)[N]) {
    for (unsigned a : allowed) {
        if (a == pattern)
            return true;
    }
    return false;
}

} // namespace veclrules
