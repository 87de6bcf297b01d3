#include "workers/RuleSetCases.h"
#include "workers/WindowVeto.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

using namespace rulesetcases;
using veclfixture::inkArch;
using veclfixture::inkRect;

namespace {

// A 5 in slot 1's ink box (minX-maxX, minY-maxY): ink across the top and the bottom row, a left bay in the
// lower half, a right bay under the top bar and a lower-right bay in the upper part.
void makeFive(Vecl& v, unsigned minX = INK_MIN_X, unsigned maxX = INK_MAX_X, unsigned minY = INK_MIN_Y,
              unsigned maxY = INK_MAX_Y) {
    veclfixture::setInkBox(v, 1, minX, maxX, minY, maxY);
    veclfixture::inkBlock(v, 1, int(minX), int(minY), int(maxX), int(minY));
    veclfixture::inkBlock(v, 1, int(minX), int(maxY), int(maxX), int(maxY));
    v.leftBays = {atIn(v, 0.5, 0.7)};
    v.rightBays = {atIn(v, 0.4, 0.3)};
    v.lowerRightBays = {atIn(v, 0.3, 0.2)};
}

// Marks every background cell of the grid 2, then the cells of the given rectangle 3: what the loop finder
// leaves behind, walls for a scan that does not reset the grid first.
void markBackground(Vecl::Grid& g, int x0, int y0, int x1, int y1) {
    for (auto& column : g)
        for (int& cell : column)
            if (cell == Vecl::CELL_BACKGROUND)
                cell = Vecl::CELL_MARK;
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y)
            if (g[std::size_t(x)][std::size_t(y)] == Vecl::CELL_MARK)
                g[std::size_t(x)][std::size_t(y)] = Vecl::CELL_HOLE;
}

// A C open to the right: rows 8 and 38 from column 8 to 23, column 8 from row 8 to 38; its pocket marked.
void drawC(Vecl::Grid& g) {
    inkRect(g, 8, 8, 23, 8);
    inkRect(g, 8, 38, 23, 38);
    inkRect(g, 8, 8, 8, 38);
    markBackground(g, 9, 9, 23, 37);
}
const Vecl::RegionRecord C_RIGHT_BAY{29, 261, 667, 9, 9, 9, 37};

// The fixtures' arch, the space under it marked.
void drawArch(Vecl::Grid& g) {
    inkArch(g);
    markBackground(g, 9, 11, 21, 47);
}
const Vecl::RegionRecord ARCH_LOWER_RIGHT_BAY{12, 125, 143, 9, 13, 11, 14};

bool onlyInkAndBackground(const Vecl::Grid& g) {
    for (const auto& column : g)
        for (int cell : column)
            if (cell != Vecl::CELL_INK && cell != Vecl::CELL_BACKGROUND)
                return false;
    return true;
}

int inkCells(const Vecl::Grid& g) {
    int n = 0;
    for (const auto& column : g)
        for (int cell : column)
            n += cell == Vecl::CELL_INK;
    return n;
}

struct Mutation {
    std::string name;
    std::function<void(Vecl&)> change;
    bool withFilter;
    bool withoutFilter;
};

} // namespace

TEST(Digit5, MutationsOfAnAcceptedFive) {
    const Mutation cases[] = {
        {"as built", [](Vecl&) {}, true, true},
        {"lower bowl as an upper-left bay",
         [](Vecl& v) {
             v.leftBays.clear();
             v.upperLeftBays = {at(0.5, 0.8)};
         },
         true, true},
        {"no left and no upper-left bay", [](Vecl& v) { v.leftBays.clear(); }, false, false},
        {"left bay in the upper half", [](Vecl& v) { v.leftBays = {at(0.5, 0.3)}; }, false, false},
        {"right bay at the right edge", [](Vecl& v) { v.rightBays.push_back(at(0.9, 0.3)); }, false, false},
        {"lower-left bay in the upper right", [](Vecl& v) { v.lowerLeftBays = {at(0.6, 0.2)}; }, false,
         false},
        {"big loop at y 0.4", [](Vecl& v) { v.bigLoops = {at(0.5, 0.4, 50)}; }, false, false},
        {"loop at three cells at y 0.4", [](Vecl& v) { v.loopsAt3 = {at(0.5, 0.4)}; }, false, false},
        {"loop at four cells at y 0.4", [](Vecl& v) { v.loopsAt4 = {at(0.5, 0.4)}; }, false, false},
        {"big loop low in the bowl", [](Vecl& v) { v.bigLoops = {at(0.5, 0.7, 50)}; }, true, true},
        {"bottom bay at the bottom left (second window)", [](Vecl& v) { v.bottomBays = {at(0.2, 0.99)}; },
         true, true},
        {"bottom bay low in the middle", [](Vecl& v) { v.bottomBays = {at(0.5, 0.8)}; }, false, true},
        {"two bottom and two lower-right bays (count comparison)",
         [](Vecl& v) {
             v.bottomBays = {at(0.5, 0.5), at(0.4, 0.5)};
             v.lowerRightBays.push_back(at(0.4, 0.3));
         },
         false, true},
        {"bottom and upper-right bay (bay pattern)",
         [](Vecl& v) {
             v.bottomBays = {at(0.5, 0.5)};
             v.upperRightBays = {at(0.5, 0.5)};
         },
         false, true},
        {"top bay on the right", [](Vecl& v) { v.topBays = {at(0.8, 0.5)}; }, false, true},
    };
    for (const Mutation& c : cases) {
        for (bool skip : {false, true}) {
            Vecl v;
            makeFive(v);
            c.change(v);
            EXPECT_EQ(v.re(1, 1, skip), skip ? c.withoutFilter : c.withFilter)
                << c.name << (skip ? " (filter skipped)" : "");
        }
    }
}

TEST(Digit5, RightBaysUnderTheTopBarWithoutRescan) {
    // 1 or 2 right bays in the zone go on without a rescan; 3 answer false.
    for (unsigned n : {1u, 2u, 3u}) {
        Vecl v;
        makeFive(v);
        v.rightBays = {at(0.4, 0.3), at(0.3, 0.3), at(0.2, 0.4)};
        v.rightBays.resize(n);
        const Vecl::RegionRecord untouched{7, 7, 7, 7, 7, 7, 7};
        v.rescanBays = {untouched};
        v.thickGrid3[0][0] = Vecl::CELL_MARK;
        EXPECT_EQ(v.re(1, 1, true), n < 3) << n << " right bays";
        EXPECT_EQ(v.rescanBays, Vecl::RegionList{untouched}) << n << " right bays";
        EXPECT_EQ(v.thickGrid3[0][0], Vecl::CELL_MARK) << n << " right bays";
    }
}

TEST(Digit5, TopBandNeedsInkInMoreThanFortyPercentOfColumns) {
    // Ink box of 20 columns (5-24); the top row inked in `columns` of them.
    for (int columns : {8, 9}) {
        Vecl v;
        makeFive(v, 5, 24, INK_MIN_Y, INK_MAX_Y);
        for (int x = 5; x <= 24; ++x)
            for (unsigned y = INK_MIN_Y; y <= INK_MIN_Y + 9; ++y)
                v.grid(1)[std::size_t(x)][y] = x < 5 + columns ? Vecl::CELL_INK : Vecl::CELL_BACKGROUND;
        EXPECT_EQ(v.re(1, 1, true), columns == 9) << columns << " of 20 columns";
    }
}

TEST(Digit5, MissingNotchIsLookedForOnTheResetThickGrid) {
    struct Case {
        std::string name;
        unsigned inkMaxX;
        bool expected;
    };
    // The C's bay has its mean at column 9: x 0.75 of ink columns 3-11, x 0.857 of columns 3-10.
    const Case cases[] = {
        {"bay at x 0.75, past the zone but inside the rescan window", 11, true},
        {"bay at x 0.86, outside the rescan window", 10, false},
    };
    for (const Case& c : cases) {
        Vecl v;
        makeFive(v, 3, c.inkMaxX, INK_MIN_Y, INK_MAX_Y);
        v.rightBays.clear();
        drawC(v.thickGrid3);
        v.rescanBays = {Vecl::RegionRecord{7, 7, 7, 7, 7, 7, 7}};
        const int ink = inkCells(v.thickGrid3);

        EXPECT_EQ(v.re(1, 1, false), c.expected) << c.name;
        EXPECT_EQ(v.rescanBays, Vecl::RegionList{C_RIGHT_BAY}) << c.name;
        EXPECT_TRUE(onlyInkAndBackground(v.thickGrid3)) << c.name;
        EXPECT_EQ(inkCells(v.thickGrid3), ink) << c.name;
    }
}

TEST(Digit5, MissingLowerRightBayIsLookedForOnTheResetThickGrid) {
    struct Case {
        std::string name;
        unsigned inkMaxY;
        bool expected;
    };
    // The arch's lower-right bay has its mean at row 143 / 12 = 11.9.
    const Case cases[] = {
        {"bay in the upper 70 % of rows 4-44", 44, true},
        {"bay below 70 % of rows 4-14", 14, false},
    };
    for (const Case& c : cases) {
        Vecl v;
        makeFive(v, INK_MIN_X, INK_MAX_X, INK_MIN_Y, c.inkMaxY);
        v.lowerRightBays.clear();
        drawArch(v.thickGrid3);
        v.rescanBays = {Vecl::RegionRecord{7, 7, 7, 7, 7, 7, 7}};

        EXPECT_EQ(v.re(1, 1, true), c.expected) << c.name;
        EXPECT_EQ(v.rescanBays, Vecl::RegionList{ARCH_LOWER_RIGHT_BAY}) << c.name;
        EXPECT_TRUE(onlyInkAndBackground(v.thickGrid3)) << c.name;
    }
}

TEST(Digit5, SecondRescanStartsFromAnEmptyListOnTheGridTheFirstLeft) {
    // Neither the notch nor the lower-right bay among the area's own bays: both rescans run on the C. The
    // lower-right scan finds the pocket's upper corner, 28 cells with their mean at column 11.4, row 10.6.
    const Vecl::RegionRecord cornerBay{28, 320, 298, 9, 16, 9, 14};
    struct Case {
        unsigned inkMaxX;
        bool expected;
    };
    for (const Case& c : {Case{12, true}, Case{11, false}}) {
        Vecl v;
        makeFive(v, 3, c.inkMaxX, INK_MIN_Y, INK_MAX_Y);
        v.rightBays.clear();
        v.lowerRightBays.clear();
        drawC(v.thickGrid3);

        EXPECT_EQ(v.re(1, 1, false), c.expected) << "ink columns 3-" << c.inkMaxX;
        EXPECT_EQ(v.rescanBays, Vecl::RegionList{cornerBay}) << "ink columns 3-" << c.inkMaxX;
        EXPECT_TRUE(onlyInkAndBackground(v.thickGrid3));
    }
}

TEST(Digit5, CountVetoes) {
    struct Case {
        Counts counts;
        bool expected;
    };
    //                   L  R  T  B LT RB RT LB
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0}, true},  {{1, 0, 0, 0, 0, 0, 0, 0}, false},
        {{4, 0, 0, 0, 0, 0, 0, 0}, false}, {{1, 1, 0, 0, 1, 1, 0, 0}, false},
        {{1, 0, 0, 1, 0, 0, 0, 0}, true},  {{0, 0, 0, 0, 1, 0, 0, 0}, false},
        {{0, 0, 0, 0, 0, 0, 1, 0}, true},  {{0, 2, 2, 0, 0, 2, 2, 2}, true},
        {{0, 1, 0, 0, 1, 0, 0, 0}, false}, {{2, 2, 2, 0, 1, 0, 0, 0}, true},
        {{2, 2, 1, 0, 1, 0, 0, 0}, false}, {{1, 0, 0, 2, 1, 2, 0, 1}, true},
        {{1, 0, 0, 2, 1, 1, 0, 1}, false}, {{1, 1, 1, 1, 1, 1, 1, 1}, false},
        {{1, 1, 1, 1, 1, 2, 2, 2}, true},  {{1, 1, 1, 1, 1, 2, 2, 1}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vetoed(BayCounts::digit5Vetoes(), c.counts), c.expected)
            << ::testing::PrintToString(c.counts);
}

TEST(Digit5, AdmittedBayPatternsPerFirstHalf) {
    // Rows ----, ---+, --+-, --++, ..., ++++ in bit order.
    const std::array<int, 16> expected{2, 0, 2, 0, 6, 4, 6, 5, 16, 6, 12, 7, 16, 12, 14, 14};
    EXPECT_EQ(admittedByFirstHalf(BayCounts::digit5Vetoes()), expected);
}

TEST(Digit5, LowerLeftWindowStartsOneStepBelowItsDecimal) {
    const WindowVeto& veto = WindowVeto::digit5Vetoes()[22];
    EXPECT_EQ(veto.list, &Vecl::lowerLeftBays);
    EXPECT_EQ(veto.window.minY, std::nextafter(0.029, 0.0));
}
