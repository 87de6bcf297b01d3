#include "platform/BitmapData.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace platform;
namespace fs = std::filesystem;
using testsupport::TempDir;

TEST(BitmapData, PixelsKeepStraightAlpha) {
    BitmapData bd(4, 4, true, 0);
    bd.setPixel32(1, 1, 0x80FF8040);
    // Stored premultiplied, read back straight within rounding.
    std::uint32_t p = bd.getPixel32(1, 1);
    EXPECT_EQ(p >> 24, 0x80u);
    EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 0xFF, 1);
    EXPECT_NEAR(static_cast<int>((p >> 8) & 0xFF), 0x80, 1);
    EXPECT_NEAR(static_cast<int>(p & 0xFF), 0x40, 1);
    EXPECT_EQ(bd.getPixel(1, 1) >> 24, 0u);
    EXPECT_EQ(bd.getPixel32(-1, 0), 0u);
    EXPECT_EQ(bd.getPixel32(4, 0), 0u);
}

TEST(BitmapData, OpaqueBitmapIgnoresAlpha) {
    BitmapData bd(2, 2, false, 0x00112233);
    EXPECT_EQ(bd.getPixel32(0, 0), 0xFF112233u);
    bd.setPixel32(0, 0, 0x10AABBCC);
    EXPECT_EQ(bd.getPixel32(0, 0), 0xFFAABBCCu);
}

TEST(BitmapData, VectorsByRectangleAreClipped) {
    BitmapData bd(4, 3, true, 0xFF000000);
    std::vector<std::uint32_t> v(4, 0xFF00FF00);
    bd.setVector({2, 1, 4, 2}, v); // only 2 x 2 lie inside
    EXPECT_EQ(bd.getPixel32(2, 1), 0xFF00FF00u);
    EXPECT_EQ(bd.getPixel32(3, 2), 0xFF00FF00u);
    EXPECT_EQ(bd.getPixel32(1, 1), 0xFF000000u);
    auto got = bd.getVector({-1, -1, 3, 3});
    EXPECT_EQ(got.size(), 4u);
    EXPECT_TRUE(bd.getVector({10, 10, 2, 2}).empty());
}

TEST(BitmapData, ColorTransformPerChannelClamped) {
    struct Case {
        std::uint32_t in;
        ColorTransform ct;
        std::uint32_t out;
    };
    std::vector<Case> cases = {
        {0xFF646464, {1.02, 1, 1.1, 1, 70, 20, -40, 0}, 0xFFAC7846},
        {0xFFFFFFFF, {2, 2, 2, 1, 10, 10, 10, 0}, 0xFFFFFFFF},
        {0xFF101010, {1, 1, 1, 1, -100, -100, -100, 0}, 0xFF000000},
        {0xFF000000, {0, 0, 0, 1, 0xB8, 0x3B, 0x5E, 0}, 0xFFB83B5E},
    };
    for (auto& c : cases) {
        BitmapData bd(1, 1, true, c.in);
        bd.colorTransform(bd.rect(), c.ct);
        EXPECT_EQ(bd.getPixel32(0, 0), c.out) << std::hex << c.in;
    }
}

TEST(BitmapData, HalfTransparentPixelKeepsAlphaThroughTransform) {
    BitmapData bd(1, 1, true, 0x80404040);
    ColorTransform tint;
    tint.setColor(0xB83B5E);
    bd.colorTransform(bd.rect(), tint);
    std::uint32_t p = bd.getPixel32(0, 0);
    EXPECT_EQ(p >> 24, 0x80u);
    // Un-premultiplied: the colour is the tint itself, not darkened by the alpha.
    EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 0xB8, 1);
    EXPECT_NEAR(static_cast<int>((p >> 8) & 0xFF), 0x3B, 1);
    EXPECT_NEAR(static_cast<int>(p & 0xFF), 0x5E, 1);
}

TEST(BitmapData, DrawAndCloneAndCopy) {
    BitmapData src(2, 2, true, 0xFFFF0000);
    BitmapData dst(4, 4, true, 0);
    Matrix m;
    m.translate(2, 2);
    dst.draw(src, m);
    EXPECT_EQ(dst.getPixel32(3, 3), 0xFFFF0000u);
    EXPECT_EQ(dst.getPixel32(1, 1), 0u);

    auto copy = dst.clone();
    copy->fillRect(copy->rect(), 0xFF0000FF);
    EXPECT_EQ(dst.getPixel32(3, 3), 0xFFFF0000u); // the clone owns its pixels

    BitmapData c(3, 3, true, 0);
    c.copyPixels(src, {0, 0, 2, 2}, {2, 2});
    EXPECT_EQ(c.getPixel32(2, 2), 0xFFFF0000u);
}

TEST(BitmapData, RejectsBadSizesAndFiles) {
    EXPECT_THROW(BitmapData(0, 5), std::invalid_argument);
    EXPECT_THROW(BitmapData(5, 100000), std::invalid_argument);
    EXPECT_EQ(BitmapData::fromPngFile("/nonexistent/file.png"), nullptr);
}

namespace {
// A w x h PNG written through cairo into `dir`: opaque (RGB) or with alpha.
fs::path writePng(const TempDir& dir, const std::string& name, int w, int h, bool alpha, std::uint32_t argb) {
    auto path = dir.path() / (name + ".png");
    BitmapData image(w, h, alpha, argb);
    image.setPixel32(0, 0, alpha ? 0x80FF0000 : 0xFF00FF00);
    image.writePng(path.string());
    return path;
}
} // namespace

TEST(BitmapData, SharedPixelsAreCopiedOnFirstWrite) {
    auto original = std::make_shared<BitmapData>(3, 2, true, 0);
    original->setPixel32(1, 1, 0xFF112233);
    auto a = original->clone();
    auto b = a->clone();
    EXPECT_EQ(b->getPixel32(1, 1), 0xFF112233u);

    // Each kind of write leaves the others as they were.
    a->setPixel32(0, 0, 0xFFAA0000);
    b->colorTransform(b->rect(), ColorTransform(0, 0, 0, 1, 0x10, 0x20, 0x30, 0));
    original->copyPixels(*a, {0, 0, 1, 1}, {2, 1});
    EXPECT_EQ(a->getPixel32(0, 0), 0xFFAA0000u);
    EXPECT_EQ(a->getPixel32(1, 1), 0xFF112233u);
    EXPECT_EQ(b->getPixel32(0, 0), 0u) << "a transparent pixel stays transparent";
    EXPECT_EQ(b->getPixel32(1, 1), 0xFF102030u);
    EXPECT_EQ(original->getPixel32(0, 0), 0u);
    EXPECT_EQ(original->getPixel32(2, 1), 0xFFAA0000u);

    // A bitmap drawing a shared copy of itself into itself sees its own earlier pixels.
    auto self = original->clone();
    original->draw(*self, Matrix{1, 0, 0, 1, -2, 0});
    EXPECT_EQ(original->getPixel32(0, 1), 0xFFAA0000u);
    EXPECT_EQ(self->getPixel32(0, 1), 0u);

    // Versions tell writes apart; reading changes nothing.
    auto before = a->version();
    a->getVector(a->rect());
    EXPECT_EQ(a->version(), before);
    a->fillRect(a->rect(), 0xFF000000);
    EXPECT_NE(a->version(), before);
    EXPECT_EQ(b->getPixel32(1, 1), 0xFF102030u);
}

TEST(BitmapData, ImagesAreDecodedOnFirstUseOnly) {
    TempDir dir("bitmapdata");
    auto opaque = writePng(dir, "opaque", 5, 4, false, 0xFF0000FF);
    auto alpha = writePng(dir, "alpha", 3, 2, true, 0x40FFFFFF);
    auto before = BitmapData::decodedImages();

    auto a = BitmapData::fromPngFileOnUse(opaque.string());
    auto b = BitmapData::fromPngFileOnUse(alpha.string());
    ASSERT_TRUE(a && b);
    auto clone = a->clone();
    // Size and transparency come from the header alone.
    EXPECT_EQ(a->width(), 5);
    EXPECT_EQ(a->height(), 4);
    EXPECT_FALSE(a->transparent());
    EXPECT_TRUE(b->transparent());
    EXPECT_EQ(BitmapData::decodedImages(), before);

    EXPECT_EQ(clone->getPixel32(0, 0), 0xFF00FF00u);
    EXPECT_EQ(a->getPixel32(1, 0), 0xFF0000FFu);
    EXPECT_EQ(BitmapData::decodedImages(), before + 1) << "the clone and its source share one decode";
    EXPECT_EQ(b->getPixel32(0, 0) >> 24, 0x80u);
    EXPECT_EQ(BitmapData::decodedImages(), before + 2);

    // Broken files: no header is no image; a good header over broken data shows empty.
    auto broken = dir.path() / "broken.png";
    {
        std::ifstream in(opaque, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        bytes.resize(40);
        std::ofstream(broken, std::ios::binary) << bytes;
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(BitmapData::fromPngFileOnUse("/nonexistent/file.png"), nullptr);
    auto late = BitmapData::fromPngFileOnUse(broken.string());
    ASSERT_TRUE(late);
    EXPECT_EQ(late->getPixel32(1, 1), 0u);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("file.png"), std::string::npos) << err;
    EXPECT_NE(err.find(broken.filename().string()), std::string::npos) << err;
}

TEST(BitmapData, FirstUseStepsRunOnceBeforeThePixelsAreSeen) {
    auto data = std::make_shared<BitmapData>(2, 2, false, 0xFF808080);
    int runs = 0;
    data->whenFirstUsed([&](BitmapData& d) {
        ++runs;
        d.setPixel32(0, 0, 0xFF010203);
    });
    data->whenFirstUsed([&](BitmapData& d) { d.setPixel32(0, 0, d.getPixel32(0, 0) + 1); });
    EXPECT_EQ(runs, 0);
    std::uint32_t fill = 0;
    EXPECT_FALSE(data->uniformColor(fill)) << "a bitmap with steps to run is not known to be one colour";
    auto copy = data->clone();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(copy->getPixel32(0, 0), 0xFF010204u);
    EXPECT_EQ(data->getPixel32(0, 0), 0xFF010204u);
    EXPECT_EQ(runs, 1);
}

TEST(BitmapData, PngFilesAreCheckedBeforeDecoding) {
    const TempDir folder("png");
    const fs::path& dir = folder.path();
    BitmapData small(3, 2, true, 0x80FF0000);
    const std::vector<std::uint8_t> png = small.encodePng();
    const std::string good(png.begin(), png.end());
    const auto write = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return (dir / name).string();
    };
    // A header that claims 16384 x 16384: refused from the header alone, not after gigabytes of decoding.
    std::string huge = good;
    huge.replace(16, 8, std::string("\0\0\x40\0\0\0\x40\0", 8));
    ASSERT_EQ(mkfifo((dir / "fifo.png").c_str(), 0600), 0);

    auto loaded = BitmapData::fromPngFile(write("good.png", good));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->width(), 3);
    EXPECT_EQ(loaded->getPixel32(2, 1) >> 24, 0x80u);

    const std::vector<std::pair<std::string, std::string>> refused = {
        {write("garbage.png", std::string(100, 'x')), "is not a PNG image"},
        {write("empty.png", ""), "is not a PNG image"},
        {write("huge.png", huge), "16384 x 16384 pixels; images over 8192 on a side are refused"},
        {write("truncated.png", good.substr(0, good.size() - 20)), "damaged PNG data"},
        {(dir / "fifo.png").string(), "not a regular file"},
        {dir.string(), "not a regular file"},
    };
    for (const auto& [path, message] : refused) {
        SCOPED_TRACE(path);
        testing::internal::CaptureStderr();
        EXPECT_EQ(BitmapData::fromPngFile(path), nullptr);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(path), std::string::npos) << err;
        EXPECT_NE(err.find(message), std::string::npos) << err;
    }
}

TEST(BitmapData, PendingBitmapsArePreparedAFewAtATime) {
    // Whatever earlier tests left waiting is prepared first.
    while (BitmapData::preparePending(100)) {
    }
    TempDir dir("bitmapdata");
    auto file = writePng(dir, "pending", 4, 3, false, 0xFF0000FF);
    auto a = BitmapData::fromPngFileOnUse(file.string());
    auto gone = BitmapData::fromPngFileOnUse(file.string());
    auto tinted = std::make_shared<BitmapData>(2, 2, false, 0xFF808080);
    int tints = 0;
    tinted->whenFirstUsed([&](BitmapData& d) {
        ++tints;
        d.setPixel32(0, 0, 0xFF000000);
    });
    ASSERT_TRUE(a && gone);
    gone.reset(); // a bitmap nobody holds any more is skipped
    const auto before = BitmapData::decodedImages();

    EXPECT_TRUE(BitmapData::preparePending(1));
    EXPECT_EQ(BitmapData::decodedImages(), before + 1);
    EXPECT_EQ(tints, 0);
    EXPECT_FALSE(BitmapData::preparePending(1));
    EXPECT_EQ(tints, 1);
    EXPECT_EQ(BitmapData::decodedImages(), before + 1);

    // Prepared means ready: using them now decodes nothing and runs no step again.
    EXPECT_EQ(a->getPixel32(1, 1), 0xFF0000FFu);
    EXPECT_EQ(tinted->getPixel32(0, 0), 0xFF000000u);
    EXPECT_EQ(BitmapData::decodedImages(), before + 1);
    EXPECT_EQ(tints, 1);
}
