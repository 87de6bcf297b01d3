// The rule set for 2 on hand-made features: a plain 2 (bays left and right of the hook, an upper-right
// bay over the foot, a lower-left bay under the hook, a covered bottom band) and the tests that turn it
// down: the split of the lower-left bays, large low loops, the bottom band, low upper-left bays, three
// low bays, and the allowed combinations of bays.

#include "workers/VeclFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using veclfixture::inkBlock;
using veclfixture::region;
using veclfixture::setInkBox;

// The ink box is 0..20 across and 0..25 down: the split fractions 0.72 and 0.8 fall on exact rows.
constexpr unsigned INK_MAX_X = 20;
constexpr unsigned INK_MAX_Y = 25;

// A region of `cells` cells whose mean point lies at the fractions (fx, fy) of the ink box.
Vecl::RegionRecord at(double fx, double fy, int cells = 20) {
    const double x = INK_MAX_X * fx, y = INK_MAX_Y * fy;
    const int bx = static_cast<int>(std::floor(x)), by = static_cast<int>(std::floor(y));
    return region(cells, x, y, bx - 1, bx + 1, by - 1, by + 1);
}

struct Two {
    Vecl v;
    int strokes = 1;
    // A plain 2: presence 1100 0011 and a bottom band of 20 of 32 columns.
    explicit Two(double curvature = 3.0) {
        setInkBox(v, 1, 0, INK_MAX_X, 0, INK_MAX_Y);
        v.slot(1).curvature = curvature;
        v.leftBays = {at(0.4, 0.3)};
        v.rightBays = {at(0.6, 0.8)};
        v.upperRightBays = {at(0.3, 0.7)};
        v.lowerLeftBays = {at(0.6, 0.3)};
        bottomInk(20);
    }
    // Ink in the last row, in the first `columns` columns.
    void bottomInk(int columns) {
        for (auto& column : v.slot(1).areaGrid)
            column[INK_MAX_Y] = 0;
        if (columns > 0)
            inkBlock(v, 1, 0, INK_MAX_Y, columns - 1, INK_MAX_Y);
    }
    bool read(bool skipFalsePositive = false) { return v.rh(strokes, 1, skipFalsePositive); }
};

TEST(DigitTwo, aPlainTwoIsReadWhateverTheStrokeCount) {
    for (int strokes : {1, 2, 3}) {
        Two two;
        two.strokes = strokes;
        EXPECT_TRUE(two.read()) << strokes;
    }
}

TEST(DigitTwo, lowerLeftBaysSplitHigherOnACurlyTwo) {
    // One bay at most above the split and one below; the split (0.8, or 0.72 from curvature 3.8) counts
    // on both sides.
    struct Case {
        double secondBayY;
        double curvature;
        bool expected;
    };
    for (const Case& c : {Case{0.75, 3.79, false}, Case{0.75, 3.8, true}, Case{0.8, 3.79, false},
                          Case{0.825, 3.79, true}, Case{0.72, 3.8, false}, Case{0.725, 3.8, true}}) {
        Two two(c.curvature);
        two.v.lowerLeftBays.push_back(at(0.5, c.secondBayY));
        EXPECT_EQ(two.read(), c.expected) << "second bay at " << c.secondBayY << " curvature " << c.curvature;
    }
}

TEST(DigitTwo, largeLowLoopsReject) {
    struct Case {
        bool big; // bigLoops, else loopsAt3
        int cells;
        double y;
        bool expected;
    };
    for (const Case& c :
         {Case{true, 151, 0.8, false}, Case{true, 150, 0.8, true}, Case{false, 91, 0.8, false},
          Case{false, 90, 0.8, true}, Case{false, 91, 0.3, true}}) {
        Two two;
        Vecl::RegionList& loops = c.big ? two.v.bigLoops : two.v.loopsAt3;
        loops.push_back(at(0.2, c.y, c.cells));
        EXPECT_EQ(two.read(), c.expected) << (c.big ? "big " : "at3 ") << c.cells << " at " << c.y;
    }
}

TEST(DigitTwo, aThinBottomBandNeedsAPlainWideTwo) {
    // 19 of 32 columns cover the band enough by themselves; below that the area needs one left and one
    // right bay, an ink width of 15, a foot reaching left of the right bay, a hook not overhanging the left
    // bay, and 15 columns of the band.
    struct Case {
        const char* name;
        int bandColumns;
        unsigned inkMaxX;
        int rightBays;
        int rightBayMinX;
        int leftBayMaxX;
        bool expected;
    };
    for (const Case& c :
         {Case{"wideBand", 19, 20, 2, 9, 9, true}, Case{"plain", 15, 15, 1, 2, 14, true},
          Case{"twoRightBays", 18, 20, 2, 2, 14, false}, Case{"narrow", 15, 14, 1, 2, 14, false},
          Case{"footRightOfTheBay", 15, 15, 1, 3, 14, false},
          Case{"bayAtTheLeftEdge", 15, 15, 1, 1, 14, true}, Case{"hookOverhangs", 15, 15, 1, 2, 13, false},
          Case{"bandTooThin", 14, 15, 1, 2, 14, false}}) {
        Two two;
        Vecl& v = two.v;
        v.slot(1).inkMaxX = c.inkMaxX;
        v.slot(1).upperMaxX = 15;
        v.slot(1).lowerMinX = 0;
        two.bottomInk(c.bandColumns);
        Vecl::RegionRecord right = v.rightBays[0];
        right.minX = c.rightBayMinX;
        v.rightBays.assign(c.rightBays, right);
        v.leftBays[0].maxX = c.leftBayMaxX;
        EXPECT_EQ(two.read(), c.expected) << c.name;
    }
}

TEST(DigitTwo, aLowUpperLeftBayRejectsAnUncurlyTwo) {
    struct Case {
        int cells;
        double curvature;
        int boxMinY; // the box must lie in the bottom 15 % (rows 21.25-25)
        bool expected;
    };
    for (const Case& c : {Case{11, 4.49, 22, false}, Case{11, 4.5, 22, true}, Case{10, 4.49, 22, true},
                          Case{11, 4.49, 21, true}}) {
        Two two(c.curvature);
        Vecl::RegionRecord bay = at(0.4, 0.9, c.cells);
        bay.minY = c.boxMinY;
        bay.maxY = 24;
        two.v.upperLeftBays = {bay};
        EXPECT_EQ(two.read(), c.expected)
            << c.cells << " cells, curvature " << c.curvature << ", top " << c.boxMinY;
    }
}

TEST(DigitTwo, threeLowBaysRejectBelowTheCurvatureLimit) {
    struct Case {
        double curvature;
        bool lowerRight;
        bool expected;
    };
    for (const Case& c : {Case{1.99, true, false}, Case{2.0, true, true}, Case{1.99, false, true}}) {
        Two two(c.curvature);
        if (c.lowerRight)
            two.v.lowerRightBays = {at(0.5, 0.7)};
        two.v.lowerLeftBays.push_back(at(0.5, 0.9));
        EXPECT_EQ(two.read(), c.expected) << c.curvature << " lower right " << c.lowerRight;
    }
}

TEST(DigitTwo, theFinalStageNeedsTheHookAndTheFoot) {
    struct Case {
        const char* name;
        std::function<void(Vecl&)> change;
    };
    for (const Case& c : {Case{"leftBayLow", [](Vecl& v) { v.leftBays = {at(0.4, 0.85)}; }},
                          Case{"rightBayHigh", [](Vecl& v) { v.rightBays = {at(0.6, 0.25)}; }},
                          Case{"lowerLeftBayLow", [](Vecl& v) { v.lowerLeftBays = {at(0.6, 0.55)}; }},
                          Case{"upperRightBayHigh", [](Vecl& v) { v.upperRightBays = {at(0.3, 0.45)}; }}}) {
        Two two;
        c.change(two.v);
        EXPECT_FALSE(two.read(true)) << c.name;
    }
    // A bottom bay in the middle of the last sixth stands in for the upper-right bay.
    Two two;
    two.v.upperRightBays = {at(0.3, 0.45)};
    two.v.bottomBays = {at(0.5, 0.9)};
    EXPECT_TRUE(two.read(true));
}

// Every combination of non-empty bay lists, one entry each, placed where no window and no later stage
// objects: only the allowed combinations are read as a 2.
TEST(DigitTwo, acceptsTwentyCombinationsOfBays) {
    int accepted = 0;
    for (unsigned pattern = 0; pattern < 256; ++pattern) {
        Two two;
        Vecl& v = two.v;
        const std::vector<std::pair<Vecl::RegionList*, Vecl::RegionRecord>> placements = {
            {&v.leftBays, at(0.4, 0.3)},       {&v.rightBays, at(0.6, 0.8)},
            {&v.topBays, at(0.5, 0.6)},        {&v.bottomBays, at(0.5, 0.9)},
            {&v.upperLeftBays, at(0.4, 0.5)},  {&v.lowerRightBays, at(0.5, 0.5)},
            {&v.upperRightBays, at(0.3, 0.7)}, {&v.lowerLeftBays, at(0.6, 0.3)}};
        for (int bit = 0; bit < 8; ++bit)
            *placements[bit].first =
                (pattern >> (7 - bit) & 1) ? Vecl::RegionList{placements[bit].second} : Vecl::RegionList{};
        if (two.read()) {
            ++accepted;
            // Left, right and lower-left bays are in every one of them.
            EXPECT_EQ(pattern & 0b1100'0001, 0b1100'0001u) << pattern;
        }
    }
    EXPECT_EQ(accepted, 20);
}

TEST(DigitTwo, bayChecksAreSkippedOnRequest) {
    // An upper-right bay where no 2 has one is turned down only by the bay checks.
    Two two;
    two.v.upperRightBays.push_back(at(0.1, 0.3));
    EXPECT_FALSE(two.read(false));
    EXPECT_TRUE(two.read(true));
}

} // namespace
