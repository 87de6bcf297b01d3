// Reading recorded digits (plain and compressed UNIPEN text) and feeding them to the board as a finger
// would: scale, flip, centre, resample in time, drop repeats.

#include "pendata/PenData.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

using testsupport::TempDir;

const char* TWO_DIGITS = ".INCLUDE dene.doc\n"
                         ".LEXICON \"0\" \"1\"\n"
                         "\n"
                         ".SEGMENT DIGIT    0 ? \"7\"\n"
                         ".COMMENT 7 12  224\n"
                         ".PEN_DOWN\n"
                         " 10  20\n"
                         " 30  20\r\n"
                         ".PEN_UP\n"
                         ".DT 100\n"
                         ".PEN_DOWN\n"
                         " 15  10\n"
                         ".PEN_UP\n"
                         "\n"
                         ".SEGMENT DIGIT 1-2 ? \"1\"\n"
                         ".COMMENT 1 3 225\n"
                         ".PEN_DOWN\n"
                         " 5 100\n"
                         " 5 90\n"
                         " 5 80\n"
                         ".PEN_UP\n";

TEST(PenDataReader, readsLabelsWritersStrokesAndPoints) {
    TempDir dir("pendata");
    auto samples = pendata::readUnipen(dir.write("two.txt", TWO_DIGITS).string());
    ASSERT_EQ(samples.size(), 2u);
    EXPECT_EQ(samples[0].digit, 7);
    EXPECT_EQ(samples[0].writer, 12);
    ASSERT_EQ(samples[0].strokes.size(), 2u);
    ASSERT_EQ(samples[0].strokes[0].size(), 2u);
    EXPECT_EQ(samples[0].strokes[0][1].x, 30);
    EXPECT_EQ(samples[0].strokes[0][1].y, 20);
    ASSERT_EQ(samples[0].strokes[1].size(), 1u);
    EXPECT_EQ(samples[0].strokes[1][0].x, 15);
    EXPECT_EQ(samples[1].digit, 1);
    EXPECT_EQ(samples[1].writer, 3);
    ASSERT_EQ(samples[1].strokes.size(), 1u);
    EXPECT_EQ(samples[1].strokes[0].size(), 3u);
    EXPECT_EQ(samples[1].strokes[0][2].y, 80);
}

TEST(PenDataReader, unpacksTheCompressedDataSet) {
    auto samples = pendata::readUnipen(PENDIGITS_DIR "/pendigits-orig.tra.Z");
    ASSERT_EQ(samples.size(), 7494u);
    EXPECT_EQ(samples[0].digit, 8);
    EXPECT_EQ(samples[0].writer, 12);
    EXPECT_EQ(samples[0].strokes.at(0).at(0).x, 267);
    EXPECT_EQ(samples[0].strokes.at(0).at(0).y, 333);
}

TEST(PenDataReader, badFilesAreNamedInTheError) {
    TempDir dir("pendata");
    // A name that a shell would run: it must reach gzip as a file name and nothing else.
    const fs::path marker = fs::current_path() / "pendata-trap-ran";
    const std::string trap = "-n $(touch pendata-trap-ran); touch pendata-trap-ran";
    struct Case {
        const char* name;
        fs::path path;
        const char* expected;
    };
    for (const Case& c :
         {Case{"missing", dir.path() / "missing.Z", "missing.Z"}, Case{"folder", dir.path(), "folder"},
          Case{"brokenCompressed", dir.write(trap, "\x1f\x9d garbage"), "gzip"},
          Case{"pointOutsideAStroke", dir.write("loose.txt", ".SEGMENT DIGIT 0 ? \"3\"\n 1 2\n"), "line 2"},
          Case{"noLabel", dir.write("nolabel.txt", ".SEGMENT DIGIT 0 ?\n"), "line 1"},
          Case{"openStroke", dir.write("open.txt", ".SEGMENT DIGIT 0 ? \"3\"\n.PEN_DOWN\n 1 2\n"),
               "not ended"}}) {
        try {
            pendata::readUnipen(c.path.string());
            ADD_FAILURE() << c.name << ": no error";
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(c.path.string()), std::string::npos) << c.name << ": " << what;
            EXPECT_NE(what.find(c.expected), std::string::npos) << c.name << ": " << what;
        }
    }
    EXPECT_FALSE(fs::exists(marker));
}

pendata::Sample verticalUpStroke(int samples) {
    // Tablet y points up: the pen moves from (0, 0) up to (0, 10 * (samples - 1)).
    pendata::Sample s{1, 0, {{}}};
    for (int i = 0; i < samples; ++i)
        s.strokes[0].push_back({0, 10.0 * i});
    return s;
}

TEST(PenDataFeeder, resamplesEachStrokeInTime) {
    // 11 tablet samples last 0.1 s: points at 0, 1/rate, ... up to 0.1 s.
    struct Case {
        double rate;
        std::size_t points;
    };
    for (const Case& c : {Case{60, 7}, Case{30, 4}, Case{120, 13}, Case{100, 11}}) {
        pendata::FeedOptions options;
        options.rate = c.rate;
        auto strokes = pendata::toBoardStrokes(verticalUpStroke(11), options);
        ASSERT_EQ(strokes.size(), 1u);
        EXPECT_EQ(strokes[0].size(), c.points) << c.rate;
    }
}

TEST(PenDataFeeder, scalesFlipsCentresAndInterpolates) {
    auto strokes = pendata::toBoardStrokes(verticalUpStroke(11));
    ASSERT_EQ(strokes.size(), 1u);
    const pendata::Stroke& s = strokes[0];
    // 100 tablet units become 200 px, centred on (740, 500); the first point is the lowest.
    EXPECT_DOUBLE_EQ(s.front().x, 740);
    EXPECT_DOUBLE_EQ(s.front().y, 600);
    EXPECT_DOUBLE_EQ(s.back().y, 400);
    // The second point is 1/60 s in: 5/3 of the way from the first tablet sample, 2 px per unit.
    EXPECT_NEAR(s[1].y, 600 - 10 * 5.0 / 3 * 2, 1e-9);

    pendata::FeedOptions options;
    options.height = 150;
    options.centreX = 300;
    options.centreY = 250;
    auto small = pendata::toBoardStrokes(verticalUpStroke(11), options);
    EXPECT_DOUBLE_EQ(small[0].front().y, 325);
    EXPECT_DOUBLE_EQ(small[0].back().y, 175);
    EXPECT_DOUBLE_EQ(small[0].back().x, 300);
}

TEST(PenDataFeeder, dropsRepeatsAndKeepsSinglePointsAndStrokeOrder) {
    // A resting pen repeats its point; a dot is one point (a tap on the board).
    pendata::Sample s{4, 0, {{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 0}}, {{5, 5}}, {{0, 10}, {10, 10}}}};
    pendata::FeedOptions options;
    options.rate = 100;
    auto strokes = pendata::toBoardStrokes(s, options);
    ASSERT_EQ(strokes.size(), 3u);
    EXPECT_EQ(strokes[0].size(), 2u);
    EXPECT_EQ(strokes[1].size(), 1u);
    EXPECT_EQ(strokes[2].size(), 2u);
    // The last stroke is the top one: y = 10 on the tablet, the box top on the board.
    EXPECT_DOUBLE_EQ(strokes[2][0].y, 400);
    EXPECT_DOUBLE_EQ(strokes[0][0].y, 600);
}

TEST(PenDataFeeder, refusesAHeightOrRateThatIsNotPositive) {
    for (auto [height, rate] : {std::pair{0.0, 60.0}, std::pair{200.0, 0.0}, std::pair{-5.0, 60.0},
                                std::pair{200.0, std::nan("")}}) {
        pendata::FeedOptions options;
        options.height = height;
        options.rate = rate;
        EXPECT_THROW(pendata::toBoardStrokes(verticalUpStroke(3), options), std::invalid_argument);
    }
}

} // namespace
