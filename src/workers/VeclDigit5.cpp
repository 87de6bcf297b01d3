/*
 * Decides whether the shape in one area passes as a 5, first by optional count and window tables,
 * then by zones that must be empty and zones that must hold a bay. Two of the required bays get a
 * second chance: re scans the thickened grid for them and counts what it finds in rescanBays. That
 * makes the call more than a query, since it can replace the contents of rescanBays and wipe the
 * marks in thickGrid3. Code that still needs either has to run before it.
 */
#include "workers/BayCounts.h"
#include "workers/Vecl.h"
#include "workers/WindowVeto.h"

#include <array>

// The rule set for 5: no bay at the right edge, ink across the top bar and the bottom, no loop in the upper
// part, the inside of the lower bowl, the notch under the top bar and a bay open to the lower right. A
// missing notch or lower-right bay is looked for once more on the ink dilated by three cells, where gaps
// in the stroke are closed.

namespace {

using C = BayCounts::Comparison;
using enum BayCounts::Form;
using enum BayCounts::Index;

// clang-format off
const std::array<C, 29> COMPARISONS{{
    {AllEmpty, L, LT},
    {AllAboveOne, B, RB},
    {AllAboveOne, L, R, T},
    {AllAboveOne, L, R, RT},
    {AllAboveOne, L, B, LT},
    {AllAboveOne, L, B, RT},
    {AllAboveOne, L, RB, RT},
    {AllAboveOne, R, T, B},
    {AllAboveOne, R, T, LT},
    {AllAboveOne, R, T, RB},
    {AllAboveOne, R, T, RT},
    {AllAboveOne, R, B, LT},
    {AllAboveOne, R, B, RT},
    {AllAboveOne, R, LT, RT},
    {AllAboveOne, R, RB, RT},
    {AllAboveOne, R, RT, LB},
    {AllAboveOne, T, B, LT},
    {AllAboveOne, T, B, RT},
    {AllAboveOne, T, B, LB},
    {AllAboveOne, T, LT, RB},
    {AllAboveOne, T, LT, LB},
    {AllAboveOne, T, RB, RT},
    {AllAboveOne, T, RB, LB},
    {AllAboveOne, B, LT, RT},
    {AllAboveOne, B, LT, LB},
    {AllAboveOne, B, RT, LB},
    {AllAboveOne, LT, RB, LB},
    {AllAboveOne, LT, RT, LB},
    {AllAboveOne, RB, RT, LB},
}};
// clang-format on

const std::array<WindowVeto, 32> WINDOW_VETOES{{
    {&Vecl::leftBays, WindowVeto::EveryInside, {0, 0.968, 0.034, 0.952}},
    {&Vecl::leftBays, WindowVeto::NoneInside, {0.548, 1, 0.106, 0.383}},
    {&Vecl::rightBays, WindowVeto::EveryInside, {0.031, 0.762, 0.039, 0.815}},
    {&Vecl::rightBays, WindowVeto::NoneInside, {0.71, 1, 0.106, 1}},
    {&Vecl::rightBays, WindowVeto::NoneInside, {0, 1, 0.83, 1}},
    {&Vecl::rightBays, WindowVeto::NoneInside, {0.516, 1, 0.66, 1}},
    {&Vecl::rightBays, WindowVeto::NoneInside, {0, 0.387, 0.681, 1}},
    {&Vecl::topBays, WindowVeto::EveryInside, {0.04, 0.904, 0, 0.98}},
    {&Vecl::topBays, WindowVeto::NoneInside, {0.645, 1, 0.34, 0.851}},
    {&Vecl::bottomBays, WindowVeto::EveryInside, {0.051, 0.945, 0.02, 0.738}, {0.128, 0.291, 0.974, 1}, true},
    {&Vecl::bottomBays, WindowVeto::NoneInside, {0, 1, 0.745, 0.936}},
    {&Vecl::upperLeftBays, WindowVeto::EveryInside, {0.069, 0.947, 0.037, 0.971}},
    {&Vecl::upperLeftBays, WindowVeto::NoneInside, {0.516, 1, 0.234, 0.532}},
    {&Vecl::upperLeftBays, WindowVeto::NoneInside, {0.323, 1, 0.383, 0.532}},
    {&Vecl::lowerRightBays, WindowVeto::EveryInside, {0.038, 0.843, 0.031, 0.947}},
    {&Vecl::lowerRightBays, WindowVeto::NoneInside, {0.742, 1, 0.213, 1}},
    {&Vecl::lowerRightBays, WindowVeto::NoneInside, {0.516, 1, 0.362, 0.574}},
    {&Vecl::lowerRightBays, WindowVeto::NoneInside, {0.548, 1, 0.745, 0.915}},
    {&Vecl::lowerRightBays, WindowVeto::NoneInside, {0, 0.323, 0.702, 0.915}},
    {&Vecl::upperRightBays, WindowVeto::EveryInside, {0.044, 0.85, 0.033, 0.933}},
    {&Vecl::upperRightBays, WindowVeto::NoneInside, {0.742, 1, 0.511, 1}},
    {&Vecl::upperRightBays, WindowVeto::NoneInside, {0.484, 1, 0.766, 1}},
    {&Vecl::lowerLeftBays, WindowVeto::EveryInside, {0.051, 0.954, 0.028999999999999998, 0.887}},
    {&Vecl::lowerLeftBays, WindowVeto::NoneInside, {0.516, 1, 0, 0.277}},
    {&Vecl::lowerLeftBays, WindowVeto::NoneInside, {0, 0.29, 0.766, 1}},
    {&Vecl::bigLoops, WindowVeto::EveryInside, {0.215, 0.676, 0.587, 0.808}},
    {&Vecl::bigLoops, WindowVeto::NoneInside, {0.419, 1, 0, 0.681}},
    {&Vecl::loopsAt3, WindowVeto::EveryInside, {0.136, 0.775, 0.403, 0.914}},
    {&Vecl::loopsAt3, WindowVeto::NoneInside, {0.516, 1, 0, 0.617}},
    {&Vecl::loopsAt3, WindowVeto::NoneInside, {0.742, 1, 0, 0.787}},
    {&Vecl::loopsAt4, WindowVeto::EveryInside, {0.16, 0.759, 0.403, 0.873}},
    {&Vecl::loopsAt4, WindowVeto::NoneInside, {0.419, 1, 0, 0.574}},
}};

} // namespace

// The span refers to static storage and can be kept by the caller.
std::span<const WindowVeto> WindowVeto::digit5Vetoes() {
    return WINDOW_VETOES;
}

// A shape without left bays is allowed only with an upper-left one: each second half listed for a
// first half starting with - begins with +. The first halves "---+" and "--++" are absent, so a
// bottom bay needs a left or right bay beside it. The zoneL and zoneLT test in re makes the same
// demand, but for particular places.
const BayCounts::Vetoes& BayCounts::digit5Vetoes() {
    static const Vetoes vetoes{
        COMPARISONS,
        patternsByHalves({
            {"----", "+---, +-+-"},
            {"--+-", "+-+-, ++++"},
            {"-+--", "+---, +-+-, +-++, ++--, +++-, ++++"},
            {"-+-+", "++--, ++-+, +++-, ++++"},
            {"-++-", "+---, +-+-, +-++, ++--, +++-, ++++"},
            {"-+++", "+---, +-+-, ++--, ++-+, +++-"},
            {"+---", "----, ---+, --+-, --++, -+--, -+-+, -++-, -+++, +---, +--+, +-+-, +-++, ++--, ++-+, "
                     "+++-, ++++"},
            {"+--+", "--++, -+++, +--+, +-++, ++-+, ++++"},
            {"+-+-", "---+, --+-, --++, -+++, +---, +--+, +-+-, +-++, ++--, ++-+, +++-, ++++"},
            {"+-++", "---+, --++, -+++, +--+, +-++, ++--, ++++"},
            {"++--", "----, ---+, --+-, --++, -+--, -+-+, -++-, -+++, +---, +--+, +-+-, +-++, ++--, ++-+, "
                     "+++-, ++++"},
            {"++-+", "---+, --++, -+--, -+-+, -+++, +--+, +-+-, +-++, ++--, ++-+, +++-, ++++"},
            {"+++-", "--+-, --++, -+--, -+-+, -++-, -+++, +---, +--+, +-+-, +-++, ++--, ++-+, +++-, ++++"},
            {"++++", "---+, --++, -+--, -+-+, -++-, -+++, +---, +--+, +-+-, +-++, ++--, ++-+, +++-, ++++"},
        })};
    return vetoes;
}

// The first parameter is unused. skipFalsePositive bypasses the two tables; the zone tests and
// both rescans still run. No curvature is consulted, unlike in the rules for 2 and 3.
bool Vecl::re(int, int area, bool skipFalsePositive) {
    if (!skipFalsePositive) {
        // The counts are needed for this check alone, so the object is a temporary; everything
        // after it counts bays by position.
        if (BayCounts(*this).vetoedBy(BayCounts::digit5Vetoes()))
            return false;
        if (WindowVeto::anyRejects(WindowVeto::digit5Vetoes(), *this, area))
            return false;
    }

    // Nothing at the right edge, and no left or lower-left bay in the upper right.
    const unsigned rightEdge[] = {
        bf(area, leftBays, true, false, 0.7, 1, 0, 0.4),
        bf(area, rightBays, true, false, 0.85, 1, 0, 1),
        bf(area, lowerRightBays, true, false, 0.85, 1, 0, 1),
        bf(area, upperRightBays, true, false, 0.85, 1, 0, 1),
        bf(area, lowerLeftBays, true, false, 0.5, 1, 0, 0.3),
    };
    // A single bay in one of the five windows rejects. Left bays are barred just from the top 40
    // %, because the lower bowl is expected to appear as a left bay further down.
    for (unsigned count : rightEdge)
        if (count >= 1)
            return false;

    // The top bar and the bottom.
    if (!ae(area, 10, 0.4, false))
        return false;
    // Both ink tests must hold, so good coverage at the top cannot make up for a missing bottom.
    if (!af(area, 7, 0.33, false))
        return false;

    // No loop in the upper part.
    const unsigned upperLoops[] = {
        bf(area, bigLoops, true, false, 0, 1, 0, 0.4),
        bf(area, loopsAt3, true, false, 0, 1, 0, 0.4),
        bf(area, loopsAt4, true, false, 0, 1, 0, 0.4),
    };
    // The windows stop at 0.4, so a loop further down, where the bowl of a 5 may close, is not
    // held against the shape here.
    for (unsigned count : upperLoops)
        if (count >= 1)
            return false;

    // The lower bowl may show as a left bay or, when its opening faces upwards too, as an
    // upper-left bay; one of zoneL and zoneLT is enough.
    const unsigned zoneL = bf(area, leftBays, true, false, 0.4, 1, 0.5, 1);
    // Has three outcomes below: none starts a rescan, one or two are accepted as they are, three
    // or more reject.
    const unsigned zoneR = bf(area, rightBays, true, false, 0, 0.7, 0, 0.55);
    const unsigned zoneLT = bf(area, upperLeftBays, true, false, 0.2, 0.8, 0.7, 1);
    // Covers the full width but stops at 0.7, so a lower-right bay near the bottom does not count
    // as the one required.
    const unsigned zoneRB = bf(area, lowerRightBays, true, false, 0, 1, 0, 0.7);

    // The lower bowl.
    if (zoneL == 0 && zoneLT == 0)
        return false;

    // The dilated ink on plain background: the loop finder's marks would be walls for the scanners.
    bool gridReset = false;
    // Turns every cell that is not ink into background and leaves the ink alone. The flag is
    // captured by reference so that the second search can tell whether the first has already done
    // this work.
    auto resetThickGrid = [this, &gridReset] {
        for (int x = 0; x < gridWidth; ++x)
            for (int y = 0; y < gridHeight; ++y) {
                // The grid is indexed by column first, then row.
                int& cell = thickGrid3[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
                if (cell != CELL_INK)
                    cell = CELL_BACKGROUND;
            }
        gridReset = true;
    };

    // The notch under the top bar.
    if (zoneR == 0) {
        // Emptying the list keeps bays from an earlier search out of the count below.
        rescanBays = RegionList();
        resetThickGrid();
        // The grid must have been reset by now, or leftover marks would close off bays that are
        // open.
        cc(5, rescanBays, true);
        // The window is slightly wider than for zoneR, reaching 0.8 instead of 0.7. There is no
        // upper limit here: three rescanned bays pass, while three in the original list reject.
        if (bf(area, rescanBays, true, false, 0, 0.8, 0, 0.55) == 0)
            return false;
    } else if (zoneR > 2) {
        // Too many right bays reject at once, without a rescan.
        return false;
    }

    // The bay open to the lower right.
    if (zoneRB >= 1)
        return true;
    // The list may still hold right bays from the notch search. Their window lies inside the one
    // counted below, so if they stayed they could pass for the missing lower-right bay.
    rescanBays = RegionList();
    // The reset is still due when the notch was found without a rescan.
    if (!gridReset)
        resetThickGrid();
    ce(5, rescanBays, true);
    // Everything else has passed by now, so this one count settles the answer: one bay in the
    // upper 70 % makes it a 5.
    return bf(area, rescanBays, true, false, 0, 1, 0, 0.7) != 0;
}
