#pragma once

// One window veto of a rule set's false-positive filter: a feature list and a window in fractions of the
// ink box (mean tests). Either every entry of the list must lie in the window (or, when a second window is
// given, in one of the two: the second is tried only when the first fails), or no entry may lie in it.

#include "workers/Vecl.h"

#include <span>

struct WindowVeto {
    // The window vetoes of the rule sets in the order they are tried (defined beside each rule set).
    static std::span<const WindowVeto> digit0Vetoes();
    static std::span<const WindowVeto> digit1Vetoes();
    static std::span<const WindowVeto> digit2Vetoes();
    static std::span<const WindowVeto> digit3Vetoes();
    static std::span<const WindowVeto> digit4Vetoes();
    static std::span<const WindowVeto> digit5Vetoes();
    static std::span<const WindowVeto> digit6Vetoes();
    static std::span<const WindowVeto> digit7Vetoes();
    static std::span<const WindowVeto> digit8Vetoes();
    static std::span<const WindowVeto> digit9Vetoes();

    enum Kind { EveryInside, NoneInside };
    struct Window {
        double minX;
        double maxX;
        double minY;
        double maxY;
    };

    Vecl::RegionList Vecl::*list;
    Kind kind;
    Window window;
    Window second{};
    bool hasSecond = false;

    // True when the mean point of `entry` lies in `w` (relative to slot `area`'s ink box).
    static bool liesIn(const Vecl& v, int area, const Vecl::RegionRecord& entry, const Window& w) {
        return v.ad(area, entry, true, false, w.minX, w.maxX, w.minY, w.maxY);
    }

    // How many entries of `entries` have their mean point in `w`.
    static unsigned count(const Vecl& v, int area, const Vecl::RegionList& entries, const Window& w) {
        return v.bf(area, entries, true, false, w.minX, w.maxX, w.minY, w.maxY);
    }

    // True when the veto rejects the area in slot `area`.
    bool rejects(const Vecl& v, int area) const {
        const Vecl::RegionList& entries = v.*list;
        if (kind == NoneInside)
            return count(v, area, entries, window) > 0;
        for (const Vecl::RegionRecord& entry : entries) {
            if (liesIn(v, area, entry, window))
                continue;
            if (hasSecond && liesIn(v, area, entry, second))
                continue;
            return true;
        }
        return false;
    }

    // True when any veto of the table rejects, tried in table order.
    static bool anyRejects(std::span<const WindowVeto> table, const Vecl& v, int area) {
        for (const WindowVeto& veto : table)
            if (veto.rejects(v, area))
                return true;
        return false;
    }
};
