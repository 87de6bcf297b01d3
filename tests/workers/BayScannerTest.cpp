#include "workers/VeclFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace {

using veclfixture::inkArch;
using veclfixture::inkBlock;
using veclfixture::rec;
using Record = Vecl::RegionRecord;
using Records = Vecl::RegionList;

// Runs the eight scanners on slot 1 into lists of their own, keyed by scanner name.
std::map<std::string, Records> scanAll(Vecl& v) {
    using Scan = void (Vecl::*)(int, Records&, bool);
    const std::pair<const char*, Scan> scanners[] = {{"ca", &Vecl::ca}, {"cb", &Vecl::cb}, {"cc", &Vecl::cc},
                                                     {"cd", &Vecl::cd}, {"ce", &Vecl::ce}, {"cf", &Vecl::cf},
                                                     {"cg", &Vecl::cg}, {"ch", &Vecl::ch}};
    std::map<std::string, Records> found;
    for (const auto& [name, scan] : scanners) {
        const Vecl::Grid before = v.grid(1);
        Records list;
        (v.*scan)(1, list, true);
        EXPECT_EQ(v.grid(1), before) << name << " leaves the grid as it found it";
        if (!list.empty())
            found[name] = list;
    }
    return found;
}

TEST(BayScannerTest, ArchCupAndCFindTheirPockets) {
    {
        Vecl v;
        inkArch(v.grid(1));
        const std::map<std::string, Records> want{
            {"ca", {rec(13, 195, 143, 9, 21, 11, 11)}},
            {"ce", {rec(12, 125, 143, 9, 13, 11, 14)}},
            {"cg", {rec(12, 241, 149, 18, 21, 11, 15)}},
        };
        EXPECT_EQ(scanAll(v), want) << "arch: no other scanner finds a bay";
    }
    {
        Vecl v;
        inkBlock(v, 1, 8, 40, 22, 40);
        inkBlock(v, 1, 8, 10, 8, 40);
        inkBlock(v, 1, 22, 10, 22, 40);
        auto found = scanAll(v);
        EXPECT_EQ(found["cb"], Records{rec(13, 195, 507, 9, 21, 39, 39)});
        EXPECT_EQ(found["ch"], Records{rec(11, 217, 419, 17, 21, 36, 39)});
        EXPECT_EQ(found["cf"], Records{rec(11, 116, 421, 9, 13, 37, 39)});
    }
    {
        Vecl v;
        inkBlock(v, 1, 8, 8, 23, 8);
        inkBlock(v, 1, 8, 38, 23, 38);
        inkBlock(v, 1, 8, 8, 8, 38);
        auto found = scanAll(v);
        EXPECT_EQ(found["cc"], Records{rec(29, 261, 667, 9, 9, 9, 37)});
        EXPECT_EQ(found["ce"], Records{rec(28, 320, 298, 9, 16, 9, 14)});
        EXPECT_EQ(found["cf"], Records{rec(28, 320, 990, 9, 16, 32, 37)});
    }
}

TEST(BayScannerTest, LinesAndEmptyGridsHaveNoBays) {
    const std::pair<const char*, std::function<void(Vecl&)>> shapes[] = {
        {"empty", [](Vecl&) {}},
        {"horizontal", [](Vecl& v) { inkBlock(v, 1, 3, 20, 28, 20); }},
        {"vertical", [](Vecl& v) { inkBlock(v, 1, 15, 3, 15, 44); }},
        // One cell wide: diagonal walks cannot squeeze between cells that touch at a corner.
        {"45 degrees",
         [](Vecl& v) {
             for (int i = 0; i < 28; ++i)
                 inkBlock(v, 1, 2 + i, 40 - i, 2 + i, 40 - i);
         }},
        {"-45 degrees",
         [](Vecl& v) {
             for (int i = 0; i < 28; ++i)
                 inkBlock(v, 1, 2 + i, 5 + i, 2 + i, 5 + i);
         }},
    };
    for (const auto& [name, draw] : shapes) {
        Vecl v;
        draw(v);
        EXPECT_TRUE(scanAll(v).empty()) << name;
    }
}

TEST(BayScannerTest, ClustersOfMoreThanFourSeedsCount) {
    // A narrow arch: its inner width is the number of seeds under its roof.
    for (int inner : {4, 5}) {
        Vecl v;
        const int right = 8 + inner + 1;
        inkBlock(v, 1, 8, 10, right, 10);
        inkBlock(v, 1, 8, 10, 8, 40);
        inkBlock(v, 1, right, 10, right, 40);
        Records list;
        v.ca(1, list, true);
        if (inner == 4)
            EXPECT_TRUE(list.empty());
        else
            EXPECT_EQ(list, Records{rec(5, 55, 55, 9, 13, 11, 11)});
    }
}

TEST(BayScannerTest, ScansAppendAndTakeAnyGridBySelector) {
    Vecl v;
    inkArch(v.grid(1));
    const Record earlier = rec(1, 2, 3, 4, 5, 6, 7);
    Records list{earlier};
    v.ca(1, list, true);
    v.ca(1, list, true);
    const Record archBay = rec(13, 195, 143, 9, 21, 11, 11);
    EXPECT_EQ(list, (Records{earlier, archBay, archBay}));

    // The rescans of the rule sets read thickGrid3 (selector 5), with marks of the loop finder as walls.
    v.thickGrid3 = v.grid(1);
    Records rescan;
    v.ca(5, rescan, true);
    EXPECT_EQ(rescan, Records{archBay});
    // A wall of marks under the roof splits the pocket in two. The walk entering under the wall (x 15)
    // seeds the right pocket's first cell, so that pocket's last walk lands one row lower.
    for (int y = 11; y <= 40; ++y)
        v.thickGrid3[15][static_cast<std::size_t>(y)] = Vecl::CELL_MARK;
    rescan.clear();
    v.ca(5, rescan, true);
    EXPECT_EQ(rescan, (Records{rec(6, 69, 66, 9, 14, 11, 11), rec(7, 132, 78, 16, 21, 11, 12)}));
}

TEST(BayScannerTest, CollectBaysFillsEachListAsItsScanDoesAlone) {
    // Pockets open to several sides; then the same with a row of seeds the grid held before any scan,
    // which the first scan takes in as a bay of its own.
    for (bool seeded : {false, true}) {
        Vecl v;
        inkArch(v.grid(1));
        inkBlock(v, 1, 2, 30, 14, 30);
        inkBlock(v, 1, 2, 30, 2, 44);
        inkBlock(v, 1, 26, 20, 30, 36);
        if (seeded)
            for (std::size_t x = 25; x <= 29; ++x)
                v.grid(1)[x][4] = Vecl::CELL_SEED;
        Vecl alone = v;
        v.collectBays(1);

        using Scan = void (Vecl::*)(int, Records&, bool);
        const std::pair<Scan, Records Vecl::*> scans[] = {
            {&Vecl::cd, &Vecl::leftBays},       {&Vecl::cc, &Vecl::rightBays},
            {&Vecl::cb, &Vecl::topBays},        {&Vecl::ca, &Vecl::bottomBays},
            {&Vecl::ch, &Vecl::upperLeftBays},  {&Vecl::ce, &Vecl::lowerRightBays},
            {&Vecl::cf, &Vecl::upperRightBays}, {&Vecl::cg, &Vecl::lowerLeftBays}};
        std::size_t found = 0;
        for (const auto& [scan, list] : scans) {
            (alone.*scan)(1, alone.*list, true);
            EXPECT_EQ(v.*list, alone.*list) << (seeded ? "seeded" : "plain");
            found += (alone.*list).size();
        }
        EXPECT_GE(found, seeded ? 4u : 3u) << "the shapes have bays to find";
        EXPECT_EQ(v.grid(1), alone.grid(1));
    }
}

} // namespace
