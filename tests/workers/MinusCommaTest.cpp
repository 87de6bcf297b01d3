/*
 * Tests the two steps that take marks out of a request before its digits are read: ab looks for a
 * leading minus and aa for a decimal comma. On success each erases the mark's area from the
 * request and returns its index, or 1 for the minus; otherwise it returns -1, leaves the request
 * alone and traces one exit code. ab judges by geometry, while aa also has the candidate
 * classified and turns it down if it reads as certain digits. ab has to run first, because the
 * comma's index counts the areas left after the minus is gone.
 */
#include "workers/VeclFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An area whose ink box is (left, top)-(right, bottom), written as `strokes` two-point strokes across it;
// the record's box is padded by 12 as the boards send it.
AreaRecord area(double left, double top, double right, double bottom, int strokes = 1) {
    AreaRecord r;
    // The strokes are identical, so strokes changes the count but never the ink box.
    for (int i = 0; i < strokes; ++i)
        r.vectors.push_back({left, top, right, bottom});
    r.topLeftX = left - 12;
    r.topLeftY = top - 12;
    r.bottomRightX = right + 12;
    r.bottomRightY = bottom + 12;
    return r;
}

using Checks = veclfixture::TracedVecl;

TEST(MinusCommaTest, aSingleAreaIsNeitherMinusNorComma) {
    Checks c;
    c.v.request = {area(0, 0, 50, 100)};
    EXPECT_EQ(c.v.ab(), -1);
    EXPECT_EQ(c.v.aa(), -1);
    EXPECT_EQ(c.lines, (std::vector<std::string>{"Exit M: 001", "Exit C: 001"}));
    EXPECT_EQ(c.v.request.size(), 1u);
}

TEST(MinusCommaTest, aFlatStrokeLevelWithTheNextSymbolIsRemovedAsMinus) {
    Checks c;
    const AreaRecord symbol = area(60, 50, 120, 150);
    // The stroke has no height, and its row 100 lies inside the symbol's band of 65-135, which is
    // 50-150 less 15 % of the height at either end.
    c.v.request = {area(0, 100, 40, 100), symbol};
    EXPECT_EQ(c.v.ab(), 1);
    EXPECT_TRUE(c.lines.empty());
    ASSERT_EQ(c.v.request.size(), 1u);
    EXPECT_EQ(c.v.request[0], symbol);
    // The minus is gone and one area is left, too few for a comma.
    EXPECT_EQ(c.v.aa(), -1);
    EXPECT_EQ(c.lines, (std::vector<std::string>{"Exit C: 001"}));
}

// trace may be null only where result is 1; a failing case builds a string from it.
struct MinusCase {
    const char* name;
    RecognitionRequest request;
    int result;
    const char* trace; // nullptr: none
};

TEST(MinusCommaTest, minusCheckTable) {
    // Pairs of cases sit on a limit and half a unit past it: a height of 30 for a width of 100
    // passes, 30.5 does not. In the case with a low mark second, the mark's own band would be
    // 251.5-258.5 and would refuse the stroke at 195-200; it passes only because the third area,
    // with band 130-270, is used.
    const MinusCase cases[] = {
        {"first area without width", {area(0, 50, 0, 150), area(20, 0, 80, 200)}, -1, "Exit M: 002"},
        // Reference ink 0-200: band 30-170.
        {"height exactly 0.3 of the width", {area(0, 85, 100, 115), area(120, 0, 200, 200)}, 1, nullptr},
        {"a little higher", {area(0, 85, 100, 115.5), area(120, 0, 200, 200)}, -1, "Exit M: 003"},
        // Reference ink 100-300: margin 30, band 130-270.
        {"top on the band's upper edge", {area(0, 130, 40, 135), area(60, 100, 120, 300)}, 1, nullptr},
        {"top above it", {area(0, 129.5, 40, 135), area(60, 100, 120, 300)}, -1, "Exit M: 004"},
        {"bottom on the band's lower edge", {area(0, 265, 40, 270), area(60, 100, 120, 300)}, 1, nullptr},
        {"bottom below it", {area(0, 265.5, 40, 270.5), area(60, 100, 120, 300)}, -1, "Exit M: 004"},
        // The first area's centre is 197.5.
        {"a low mark second: the third is the reference",
         {area(0, 195, 40, 200), area(50, 250, 60, 260), area(70, 100, 120, 300)},
         1,
         nullptr},
        {"a lower area third: the mark stays the reference",
         {area(0, 195, 40, 200), area(50, 250, 60, 260), area(70, 280, 120, 400)},
         -1,
         "Exit M: 004"},
        {"two areas: the second is the reference",
         {area(0, 195, 40, 200), area(50, 250, 60, 260)},
         -1,
         "Exit M: 004"},
        {"second area not low",
         {area(0, 195, 40, 200), area(50, 100, 100, 300), area(110, 250, 120, 260)},
         1,
         nullptr},
    };
    for (const MinusCase& mc : cases) {
        Checks c;
        c.v.request = mc.request;
        EXPECT_EQ(c.v.ab(), mc.result) << mc.name;
        if (mc.result == 1) {
            // Only the first area goes, and the others keep their order.
            EXPECT_EQ(c.v.request, RecognitionRequest(mc.request.begin() + 1, mc.request.end())) << mc.name;
            EXPECT_TRUE(c.lines.empty()) << mc.name;
        } else {
            EXPECT_EQ(c.v.request, mc.request) << mc.name;
            EXPECT_EQ(c.lines, std::vector<std::string>{mc.trace}) << mc.name;
        }
    }
}

// result is the index of the mark in the request as given, or -1; trace must be set when it is -1.
struct CommaCase {
    const char* name;
    RecognitionRequest request;
    int result;
    const char* trace;
};

TEST(MinusCommaTest, commaCheckTable) {
    // Two symbols: tops 100 and 120, bottoms 200 and 220; mean height 100, so a comma starts at 170 or
    // lower and is at most 50 tall.
    const AreaRecord s1 = area(0, 100, 50, 200);
    // The mean bottom is 210, and 40 % of the mean height is 40, hence the limit of 170 for the
    // top; half the mean height gives the limit of 50.
    const AreaRecord s2 = area(80, 120, 130, 220);
    const CommaCase cases[] = {
        {"symbol, low small mark, symbol", {s1, area(60, 180, 65, 195), s2}, 1, nullptr},
        {"the mark written first", {area(-20, 180, -15, 195), s1, s2}, 0, nullptr},
        {"the mark written last", {s1, s2, area(140, 180, 145, 195)}, 2, nullptr},
        {"top at 40 % above the mean bottom", {s1, area(60, 170, 65, 180), s2}, 1, nullptr},
        {"top higher", {s1, area(60, 169.5, 65, 180), s2}, -1, "Exit C: 002"},
        {"half the mean height", {s1, area(60, 170, 65, 220), s2}, 1, nullptr},
        {"taller", {s1, area(60, 170, 65, 220.5), s2}, -1, "Exit C: 003"},
        {"equal centres: the first", {s1, area(60, 180, 65, 190), area(70, 180, 75, 190), s2}, 1, nullptr},
    };
    for (const CommaCase& cc : cases) {
        Checks c;
        // With 10, no digit, for every area the classifier never objects, so position and size
        // alone decide.
        c.readEveryAreaAs(10);
        c.v.request = cc.request;
        EXPECT_EQ(c.v.aa(), cc.result) << cc.name;
        // The expected remainder is built from the original case, so a wrong erase in aa cannot
        // hide.
        RecognitionRequest left = cc.request;
        if (cc.result >= 0) {
            left.erase(left.begin() + cc.result);
            EXPECT_TRUE(c.lines.empty()) << cc.name;
        } else {
            EXPECT_EQ(c.lines, std::vector<std::string>{cc.trace}) << cc.name;
        }
        EXPECT_EQ(c.v.request, left) << cc.name;
    }
}

TEST(MinusCommaTest, aCandidateReadAsAnOpenDigitIsNoComma) {
    // By its geometry the middle area is a valid comma: its top 180 is below the limit of 160 and
    // its height 15 is under 50. The digit read is therefore the only thing that can change the
    // outcome.
    const RecognitionRequest request = {area(0, 100, 50, 200), area(60, 180, 65, 195),
                                        area(80, 100, 130, 200)};
    for (int digit = 0; digit <= 10; ++digit) {
        Checks c;
        c.readEveryAreaAs(digit);
        c.v.request = request;
        const bool digitStands = digit == 2 || digit == 3 || digit == 4 || digit == 5 || digit == 8;
        EXPECT_EQ(c.v.aa(), digitStands ? -1 : 1) << digit;
        EXPECT_EQ(c.v.request.size(), digitStands ? 3u : 2u) << digit;
        EXPECT_EQ(c.lines, digitStands ? std::vector<std::string>{"Exit C: 005"} : std::vector<std::string>{})
            << digit;
    }
}

TEST(MinusCommaTest, theCandidateIsClassifiedAloneInSlotOne) {
    Checks c;
    std::vector<std::pair<int, int>> asked;
    // Refusing every time makes all ten rule sets run, so each one's arguments are seen.
    for (std::size_t i = 0; i < 10; ++i)
        c.v.ruleSets[i] = [&asked](Vecl&, int n, int a) {
            asked.emplace_back(n, a);
            return false;
        };
    // If this count survived, slot 2 would be classified too and more than ten calls would be
    // recorded.
    c.v.slot(2).strokeCount = 4; // left over from an earlier batch
    // Two strokes in the candidate and one in its neighbours, so n = 2 proves which area was
    // loaded.
    c.v.request = {area(0, 100, 50, 200), area(60, 180, 65, 195, 2), area(80, 100, 130, 200)};
    EXPECT_EQ(c.v.aa(), 1);
    ASSERT_EQ(asked.size(), 10u);
    for (const auto& [n, a] : asked) {
        EXPECT_EQ(n, 2);
        EXPECT_EQ(a, 1);
    }
    EXPECT_EQ(c.v.slot(1).strokeCount, 2);
    // The top of the ink, not the record's padded top, which is 168.
    EXPECT_EQ(c.v.slot(1).boxTop, 180);
    EXPECT_EQ(c.v.slot(2).strokeCount, 0);
}

TEST(MinusCommaTest, theCommaIndexIsCountedAfterTheMinus) {
    Checks c;
    c.readEveryAreaAs(10);
    const AreaRecord three = area(40, 100, 90, 200);
    const AreaRecord five = area(110, 100, 160, 200);
    // The comma mark starts at index 2 and moves to 1 when ab removes the minus in front.
    c.v.request = {area(0, 145, 30, 150), three, area(95, 180, 100, 195), five};
    EXPECT_EQ(c.v.ab(), 1);
    EXPECT_EQ(c.v.aa(), 1);
    EXPECT_EQ(c.v.request, (RecognitionRequest{three, five}));
    EXPECT_TRUE(c.lines.empty());
}

} // namespace
