// The rule set for 1 on hand-made features: the final stage's three ways to accept a plain stroke, the
// vertical-extent and one-stroke tests, the checks of big low bays and loops, the allowed combinations
// of bays, and what the rule set for 7 skips when it asks.

#include "support/RecognitionRequests.h"
#include "workers/RecognitionMessages.h"
#include "workers/VeclFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using requestfixture::area;
using veclfixture::inkBlock;
using veclfixture::region;
using veclfixture::setInkBox;

// A region of `cells` cells whose mean point lies at the fractions (fx, fy) of slot 1's ink box, in a
// small box around it.
Vecl::RegionRecord at(const Vecl& v, double fx, double fy, int cells = 100) {
    const Vecl::AreaSlot& s = v.slot(1);
    const double x = s.inkMinX + (double(s.inkMaxX) - s.inkMinX) * fx;
    const double y = s.inkMinY + (double(s.inkMaxY) - s.inkMinY) * fy;
    const int bx = static_cast<int>(std::floor(x)), by = static_cast<int>(std::floor(y));
    return region(cells, x, y, bx - 1, bx + 1, by - 1, by + 1);
}

// A plain area in slot 1: ink box 0..inkMaxX by 0..47, no bays, no loops, nothing on the grid.
struct One {
    Vecl v;
    int strokes = 1;
    explicit One(unsigned inkMaxX = 10, double curvature = 0.2) {
        setInkBox(v, 1, 0, inkMaxX, 0, 47);
        v.slot(1).curvature = curvature;
    }
    bool read(bool skipFalsePositive = false, bool skipTopCheck = false) {
        return v.ri(strokes, 1, skipFalsePositive, skipTopCheck);
    }
};

TEST(DigitOne, aFeaturelessStrokeIsAOneUpTo27ColumnsWide) {
    // Up to 17 by the width test, 18-27 only when the area has no bay at all, then never.
    struct Case {
        unsigned inkW;
        bool farLeftBay; // a left bay in the right part of the box: no objection, but no longer featureless
        bool expected;
    };
    for (const Case& c :
         {Case{2, false, true}, Case{17, false, true}, Case{17, true, true}, Case{18, false, true},
          Case{18, true, false}, Case{27, false, true}, Case{28, false, false}}) {
        One one(c.inkW);
        if (c.farLeftBay)
            one.v.leftBays = {at(one.v, 0.9, 0.5)};
        EXPECT_EQ(one.read(true, false), c.expected)
            << "ink width " << c.inkW << " left bay " << c.farLeftBay;
    }
}

TEST(DigitOne, aStraightStrokeMayFallShortOfTheGridABentOneMayNot) {
    struct Case {
        double curvature;
        unsigned inkMinY, inkMaxY;
        bool expected;
    };
    for (const Case& c : {Case{0.45, 3, 40, true}, Case{0.45, 4, 45, true}, Case{0.45, 4, 44, false},
                          Case{0.46, 3, 46, false}, Case{0.46, 1, 46, false}, Case{0.46, 0, 30, true},
                          Case{0.46, 10, 47, true}, Case{0.2, 4, 44, false}, Case{0.2, 4, 45, true}}) {
        One one(4, c.curvature);
        one.v.slot(1).inkMinY = c.inkMinY;
        one.v.slot(1).inkMaxY = c.inkMaxY;
        EXPECT_EQ(one.read(), c.expected)
            << "curvature " << c.curvature << " rows " << c.inkMinY << "-" << c.inkMaxY;
    }
}

TEST(DigitOne, aLowUpperLeftBayWithoutItsPartnerRejectsOnlyOneStroke) {
    struct Case {
        bool partner; // an upper-right bay in the bottom 15 % as well
        int strokes;
        bool expected;
    };
    for (const Case& c : {Case{false, 1, false}, Case{false, 2, true}, Case{true, 1, true}}) {
        One one;
        one.strokes = c.strokes;
        one.v.upperLeftBays = {at(one.v, 0.5, 0.95)};
        if (c.partner)
            one.v.upperRightBays = {at(one.v, 0.5, 0.9)};
        EXPECT_EQ(one.read(), c.expected) << "partner " << c.partner << " strokes " << c.strokes;
    }
}

TEST(DigitOne, aBigLowerLeftBayBesideBaysOnBothSidesRejects) {
    struct Case {
        int dx, dy;
        bool upperBay; // an upper-left bay, so that one of nLT and nRT is above 0
        bool expected;
    };
    for (const Case& c : {Case{11, 13, true, false}, Case{10, 13, true, true}, Case{11, 12, true, true},
                          Case{11, 13, false, true}}) {
        One one(20);
        Vecl& v = one.v;
        v.leftBays = {at(v, 0.5, 0.3)};
        v.rightBays = {at(v, 0.9, 0.5)};
        Vecl::RegionRecord bay = at(v, 0.5, 0.4);
        bay.maxX = bay.minX + c.dx;
        bay.maxY = bay.minY + c.dy;
        v.lowerLeftBays = {bay};
        if (c.upperBay)
            v.upperLeftBays = {at(v, 0.5, 0.3)};
        EXPECT_EQ(one.read(true, false), c.expected) << c.dx << " x " << c.dy << " upper bay " << c.upperBay;
    }
}

TEST(DigitOne, aBentStrokesLowRightBayMustNotStartFarLeft) {
    // Curvature above 1: a right or upper-right bay of 11 cells or more in the bottom fifth sets m to its
    // left edge; with w = lowerMaxX - lowerMinX above 11 the area is rejected when m < lowerMinX + w * 0.33.
    struct Case {
        const char* name;
        bool upperRight;
        int cells;
        int bayMinX;
        unsigned lowerMaxX;
        double curvature;
        bool expected;
    };
    for (const Case& c :
         {Case{"rightBay", false, 11, 3, 12, 1.5, false}, Case{"upperRightBay", true, 11, 3, 12, 1.5, false},
          Case{"tenCellsAreNotLooked", false, 10, 3, 12, 1.5, true},
          Case{"narrowFoot", false, 11, 3, 11, 1.5, true},
          Case{"edgeRightOfTheThird", false, 11, 4, 12, 1.5, true},
          Case{"straightStroke", false, 11, 3, 12, 1.0, true}}) {
        One one(16, c.curvature);
        Vecl& v = one.v;
        v.slot(1).lowerMinX = 0;
        v.slot(1).lowerMaxX = c.lowerMaxX;
        Vecl::RegionRecord bay = at(v, 0.75, 0.93, c.cells);
        bay.minX = c.bayMinX;
        Vecl::RegionList& bays = c.upperRight ? v.upperRightBays : v.rightBays;
        bays.push_back(bay);
        EXPECT_EQ(one.read(true, false), c.expected) << c.name;
    }
}

TEST(DigitOne, stage7ReadsTheFootWidthSigned) {
    // No ink below the middle: lowerMinX stays 100, so w is -100 and nothing is rejected.
    One one(16, 1.5);
    one.v.slot(1).lowerMinX = 100;
    one.v.slot(1).lowerMaxX = 0;
    Vecl::RegionRecord bay = at(one.v, 0.75, 0.93, 20);
    bay.minX = 0;
    one.v.rightBays = {bay};
    EXPECT_TRUE(one.read(true, false));
}

TEST(DigitOne, loopsRejectButForATinyHoleWhereTheSerifMeetsTheStem) {
    struct Case {
        const char* name;
        bool skipFalsePositive;
        bool bigLoop;
        int at3Cells; // 0: no loopsAt3 entry
        bool lowerLeftBay;
        bool expected;
    };
    for (const Case& c :
         {Case{"noLoop", true, false, 0, true, true}, Case{"tinyHole", true, false, 2, true, true},
          Case{"threeCells", true, false, 3, true, false},
          Case{"tinyHoleWithoutTheFoot", true, false, 2, false, false},
          Case{"bigLoopLate", true, true, 0, true, false},
          Case{"bigLoopEarly", false, true, 0, true, false}}) {
        One one(20);
        Vecl& v = one.v;
        v.leftBays = {at(v, 0.5, 0.3)};
        v.bottomBays = {at(v, 0.5, 0.3)};
        if (c.lowerLeftBay)
            v.lowerLeftBays = {at(v, 0.5, 0.4)};
        if (c.bigLoop)
            v.bigLoops = {at(v, 0.5, 0.5, 60)};
        if (c.at3Cells > 0)
            v.loopsAt3 = {at(v, 0.5, 0.5, c.at3Cells)};
        EXPECT_EQ(one.read(c.skipFalsePositive, false), c.expected) << c.name;
    }
}

TEST(DigitOne, repeatedBaysAreVetoedByCount) {
    // Combinations whose presence is allowed and which the final stage would accept: only the counts
    // above 1 veto them.
    struct Case {
        int nR, nLT, nRT, nT;
        bool expected;
    };
    for (const Case& c : {Case{2, 2, 0, 0, false}, Case{2, 1, 0, 0, true}, Case{1, 2, 0, 0, true},
                          Case{0, 2, 2, 0, false}, Case{0, 2, 1, 0, true}, Case{2, 0, 2, 0, false},
                          Case{2, 0, 1, 0, true}, Case{0, 0, 2, 1, false}, Case{0, 0, 1, 1, true}}) {
        One one(16);
        Vecl& v = one.v;
        v.rightBays.assign(c.nR, at(v, 0.9, 0.5));
        v.upperLeftBays.assign(c.nLT, at(v, 0.5, 0.3));
        v.upperRightBays.assign(c.nRT, at(v, 0.5, 0.9));
        v.topBays.assign(c.nT, at(v, 0.8, 0.9));
        EXPECT_EQ(one.read(), c.expected)
            << "nR " << c.nR << " nLT " << c.nLT << " nRT " << c.nRT << " nT " << c.nT;
    }
}

// Every combination of non-empty bay lists, one entry each, placed where no window and no later stage
// objects: only the allowed combinations are read as a 1.
TEST(DigitOne, acceptsSixtySixCombinationsOfBays) {
    std::vector<int> acceptedPerUpperNibble(16, 0);
    int accepted = 0;
    for (unsigned pattern = 0; pattern < 256; ++pattern) {
        One one(16);
        Vecl& v = one.v;
        auto has = [&](int bit) { return (pattern >> (7 - bit) & 1) != 0; };
        const std::vector<std::pair<Vecl::RegionList*, std::pair<double, double>>> placements = {
            {&v.leftBays, {0.9, 0.3}},       {&v.rightBays, {0.9, 0.5}},     {&v.topBays, {0.8, 0.9}},
            {&v.bottomBays, {0.5, 0.3}},     {&v.upperLeftBays, {0.5, 0.3}}, {&v.lowerRightBays, {0.5, 0.3}},
            {&v.upperRightBays, {0.5, 0.9}}, {&v.lowerLeftBays, {0.5, 0.3}}};
        for (int bit = 0; bit < 8; ++bit) {
            if (has(bit))
                *placements[bit].first = {at(v, placements[bit].second.first, placements[bit].second.second)};
        }
        if (one.read()) {
            ++accepted;
            ++acceptedPerUpperNibble[pattern >> 4];
        }
    }
    EXPECT_EQ(accepted, 66);
    // nL nR nT nB: 0000, 0001, 0010, 0100, 0101, 1000, 1001, 1100, 1101; no other.
    EXPECT_EQ(acceptedPerUpperNibble, (std::vector<int>{10, 7, 1, 0, 8, 7, 0, 0, 9, 7, 0, 0, 9, 8, 0, 0}));
}

TEST(DigitOne, theSevensQuestionSkipsTheBayChecksAndTheTopButNothingElse) {
    struct Case {
        const char* name;
        std::function<void(One&)> setUp;
        bool plain;       // both flags false
        bool skipTop;     // only skipTopCheck
        bool forTheSeven; // both flags true
    };
    const std::vector<Case> cases = {
        {"rightBayTooHigh", [](One& o) { o.v.rightBays = {at(o.v, 0.9, 0.02)}; }, false, false, true},
        {"topBar",
         [](One& o) {
             setInkBox(o.v, 1, 0, 21, 0, 47);
             inkBlock(o.v, 1, 0, 0, 21, 0);
         },
         false, true, true},
        {"short", [](One& o) { o.v.slot(1).inkMinY = 4, o.v.slot(1).inkMaxY = 44; }, false, false, false},
        {"oneStrokeLowUpperLeftBay", [](One& o) { o.v.upperLeftBays = {at(o.v, 0.5, 0.95)}; }, false, false,
         false},
        {"coveredBottom",
         [](One& o) {
             setInkBox(o.v, 1, 0, 21, 0, 47);
             inkBlock(o.v, 1, 0, 47, 19, 47);
         },
         false, false, false},
        {"topBayHigh", [](One& o) { o.v.topBays = {at(o.v, 0.5, 0.5)}; }, false, false, false},
    };
    for (const Case& c : cases) {
        One plain, skipTop, seven;
        c.setUp(plain);
        c.setUp(skipTop);
        c.setUp(seven);
        EXPECT_EQ(plain.read(false, false), c.plain) << c.name;
        EXPECT_EQ(skipTop.read(false, true), c.skipTop) << c.name;
        EXPECT_EQ(seven.read(true, true), c.forTheSeven) << c.name;
    }
}

TEST(ReadingOnes, straightStrokesAreReadThroughTheWholeRecogniser) {
    struct Case {
        const char* name;
        RecognitionRequest request;
        RecognitionReply expected;
        std::vector<std::string> traced; // lines that must be among the trace
    };
    const std::vector<Case> cases = {
        {"oneStroke", {area({{300, 200, 300, 300}})}, {-1, 1, -1, -1, -1, -1, -1, -1, -1}, {}},
        {"twoStrokes",
         {area({{300, 200, 300, 300}}), area({{360, 200, 360, 300}})},
         {-1, 1, 1, -1, -1, -1, -1, -1, -1},
         {"Exit M: 002", "Exit C: 002"}},
        {"minusThenOne", {area({{220, 250, 260, 250}}), area({{300, 200, 300, 300}})}, {}, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        Vecl reader([&](const std::string& line) { lines.push_back(line); });
        const RecognitionReply reply = reader.recognize(c.request);
        if (c.expected.empty()) {
            // The flat stroke is the minus sign of a 1.
            ASSERT_EQ(reply.size(), 9u) << c.name;
            EXPECT_EQ(reply[1], 1) << c.name;
            EXPECT_EQ(reply[7], 1) << c.name;
        } else {
            EXPECT_EQ(reply, c.expected) << c.name;
        }
        for (const std::string& line : c.traced)
            EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << c.name << ": " << line;
    }
}

} // namespace
