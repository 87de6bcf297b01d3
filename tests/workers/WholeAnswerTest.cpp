/*
 * Feeds hand-made pen strokes through the complete recognize call and compares the entire reply,
 * and in places the trace lines, with fixed values. Each test makes its own Reader, because the
 * trace lines pile up in it and a scripted rule set stays in place for later calls. Some tests run
 * the real rule sets on a drawn shape; others script the answers first, so that only the handling
 * of slots, minus and comma is under test.
 */
#include "support/RecognitionRequests.h"
#include "workers/VeclFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using requestfixture::area;

// One closed stroke round an ellipse of the given size, in `segments` segments; the last point is the first.
std::vector<double> ellipse(double cx, double cy, double width, double height, int segments) {
    // Points are stored flat as x, y, x, y, so 60 segments give 61 points or 122 numbers. The
    // first point is copied rather than computed again at a full turn, which closes the stroke
    // without a rounding gap. At least one segment is needed, or there is no first point to copy.
    std::vector<double> points;
    for (int i = 0; i < segments; ++i) {
        const double a = 2 * std::numbers::pi * i / segments;
        points.push_back(cx + width / 2 * std::cos(a));
        points.push_back(cy + height / 2 * std::sin(a));
    }
    points.push_back(points[0]);
    points.push_back(points[1]);
    return points;
}

using veclfixture::RULE_SET_ORDER;
using Reader = veclfixture::TracedVecl;

TEST(WholeAnswerTest, aClosedEllipseReadsAsZero) {
    Reader r;
    const RecognitionReply reply = r.v.recognize({area({ellipse(200, 200, 120, 180, 60)})});
    EXPECT_EQ(reply, (RecognitionReply{-1, 0, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(r.lines, (std::vector<std::string>{"Exit M: 001", "Exit C: 001"}));
}

TEST(WholeAnswerTest, aHorizontalStrokeIsNoDigit) {
    Reader r;
    const RecognitionReply reply = r.v.recognize({area({{100, 100, 200, 100}})});
    EXPECT_EQ(reply, (RecognitionReply{10, 10, -1, -1, -1, -1, -1, -1, -1}));
}

TEST(WholeAnswerTest, aVerticalStrokeIsNeitherZeroNorNine) {
    // Only the rule sets for 0 and 9 are asked.
    Reader r;
    // The index is a place in the asking order, not a digit, so it goes through RULE_SET_ORDER:
    // the rule sets at places 0 and 7 stay real, being those of 0 and 9.
    for (std::size_t i = 0; i < 10; ++i)
        if (RULE_SET_ORDER[i] != 0 && RULE_SET_ORDER[i] != 9)
            r.v.ruleSets[i] = [](Vecl&, int, int) { return false; };
    const RecognitionReply reply = r.v.recognize({area({{100, 100, 100, 200}})});
    EXPECT_EQ(reply, (RecognitionReply{10, 10, -1, -1, -1, -1, -1, -1, -1}));
}

TEST(WholeAnswerTest, eachSlotIsJudgedOnItsOwnFeatures) {
    // A 0 between a vertical and a horizontal stroke: only the middle slot's rule sets see a loop.
    Reader r;
    std::vector<std::pair<int, std::size_t>> loopsSeen;
    for (std::size_t i = 0; i < 10; ++i)
        r.v.ruleSets[i] = [&loopsSeen, i](Vecl& v, int, int a) {
            // Place 0 is recorded alone so that each slot gives one entry, its number with the
            // loops of all three lists added up. A loop left over from slot 2 would show as {3,
            // 1}.
            if (i == 0)
                loopsSeen.emplace_back(a, v.bigLoops.size() + v.loopsAt3.size() + v.loopsAt4.size());
            // A refusal from every rule set keeps the scripted answers from depending on the
            // shapes.
            return false;
        };
    r.v.recognize(
        {area({{50, 100, 50, 200}}), area({ellipse(260, 150, 120, 180, 60)}), area({{400, 100, 500, 100}})});
    EXPECT_EQ(loopsSeen, (std::vector<std::pair<int, std::size_t>>{{1, 0}, {2, 1}, {3, 0}}));
}

TEST(WholeAnswerTest, aCommaBetweenTwoSymbolsIsReportedAndTakenOut) {
    const AreaRecord s1 = area({{0, 100, 50, 200}});
    const AreaRecord mark = area({{60, 180, 65, 195}});
    const AreaRecord s2 = area({{80, 100, 130, 200}});
    {
        // The mark is small and low, rows 180-195 beside symbols that span 100-200. It leaves no
        // digit behind, and the last reply entry is 1 because one digit stands before it.
        Reader r;
        r.readEveryAreaAs(7);
        EXPECT_EQ(r.v.recognize({s1, mark, s2}), (RecognitionReply{-1, 7, 7, -1, -1, -1, -1, -1, 1}));
    }
    {
        // The strokes are the same, but now everything reads as 5: the middle mark stays as a
        // digit of its own, and the comma entry remains -1.
        Reader r;
        r.readEveryAreaAs(5);
        EXPECT_EQ(r.v.recognize({s1, mark, s2}), (RecognitionReply{-1, 5, 5, 5, -1, -1, -1, -1, -1}));
        EXPECT_EQ(r.lines, (std::vector<std::string>{"Exit M: 003", "Exit C: 005"}));
    }
    {
        // With the mark in front, no digit precedes it, so the entry is 0, which differs from -1
        // for no comma.
        Reader r;
        r.readEveryAreaAs(7);
        EXPECT_EQ(r.v.recognize({mark, s1}), (RecognitionReply{-1, 7, -1, -1, -1, -1, -1, -1, 0}));
    }
}

TEST(WholeAnswerTest, minusSymbolCommaSymbol) {
    Reader r;
    r.readEveryAreaAs(9);
    const RecognitionReply reply = r.v.recognize({area({{-40, 145, -10, 145}}), area({{0, 100, 50, 200}}),
                                                  area({{60, 180, 65, 195}}), area({{80, 100, 130, 200}})});
    // The flat stroke left of the first symbol sets the last entry but one and takes no digit
    // place, so the comma still counts one digit before it.
    EXPECT_EQ(reply, (RecognitionReply{-1, 9, 9, -1, -1, -1, -1, 1, 1}));
    EXPECT_TRUE(r.lines.empty());
}

} // namespace
