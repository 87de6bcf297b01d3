#pragma once

// One window veto of a rule set's false-positive filter: a feature list and a window in fractions of the
// ink box (mean tests). Either every entry of the list must lie in the window (or, when a second window is
// given, in one of the two: the second is tried only when the first fails), or no entry may lie in it.

#include "workers/Vecl.h"

#include <span>

struct WindowVeto {
    // The window vetoes of the rule sets for 3 to 8 in the order they are tried (defined beside
    // each rule set).
    static std::span<const WindowVeto> digit3Vetoes();
    static std::span<const WindowVeto> digit4Vetoes();
    static std::span<const WindowVeto> digit5Vetoes();
    static std::span<const WindowVeto> digit6Vetoes();
    static std::span<const WindowVeto> digit7Vetoes();
    static std::span<const WindowVeto> digit8Vetoes();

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

    // True when the veto rejects the area in slot `area`.
    bool rejects(const Vecl& v, int area) const {
        const Vecl::RegionList& entries = v.*list;
        if (kind == NoneInside)
            return v.bf(area, entries, true, false, window.minX, window.maxX, window.minY, window.maxY) > 0;
        for (const Vecl::RegionRecord& entry : entries) {
            if (v.ad(area, entry, true, false, window.minX, window.maxX, window.minY, window.maxY))
                continue;
            if (hasSecond &&
                v.ad(area, entry, true, false, second.minX, second.maxX, second.minY, second.maxY))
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
