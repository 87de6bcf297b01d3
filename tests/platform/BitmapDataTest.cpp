/*
 * Checks cairo-backed bitmaps by writing straight ARGB values and reading them back after fills,
 * vectors, tints, draws and copies. Further tests watch work being put off: clones share pixels
 * until one is written, PNG files are decoded on first use, and whenFirstUsed steps run before the
 * pixels are seen. That is observed through version numbers, surface handles and a decode counter
 * shared by the whole process, so tests compare the counter with a value taken beforehand. The
 * queue behind preparePending is shared too, and tests that depend on it empty it first.
 */
#include "platform/BitmapData.h"
#include "platform/DisplayObject.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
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
    // Premultiplying loses precision: green 0x80 at alpha 0x80 is stored as 128 * 128 / 255 = 64
    // and comes back as 64 * 255 / 128 = 127.5. Hence the tolerance of 1 for colours, while alpha
    // is stored as it is and must match exactly.
    EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 0xFF, 1);
    EXPECT_NEAR(static_cast<int>((p >> 8) & 0xFF), 0x80, 1);
    EXPECT_NEAR(static_cast<int>(p & 0xFF), 0x40, 1);
    // getPixel leaves the alpha byte out. Reading outside the bitmap is allowed and gives 0, the
    // same value as a fully transparent pixel.
    EXPECT_EQ(bd.getPixel(1, 1) >> 24, 0u);
    EXPECT_EQ(bd.getPixel32(-1, 0), 0u);
    EXPECT_EQ(bd.getPixel32(4, 0), 0u);
}

TEST(BitmapData, OpaqueBitmapIgnoresAlpha) {
    BitmapData bd(2, 2, false, 0x00112233);
    // The alpha byte 00 of the fill colour is replaced by FF, and so is the 10 written below.
    EXPECT_EQ(bd.getPixel32(0, 0), 0xFF112233u);
    bd.setPixel32(0, 0, 0x10AABBCC);
    EXPECT_EQ(bd.getPixel32(0, 0), 0xFFAABBCCu);
}

TEST(BitmapData, VectorsByRectangleAreClipped) {
    BitmapData bd(4, 3, true, 0xFF000000);
    // Four values for the 2 x 2 pixels that lie inside, not eight for the 4 x 2 asked for.
    std::vector<std::uint32_t> v(4, 0xFF00FF00);
    bd.setVector({2, 1, 4, 2}, v); // only 2 x 2 lie inside
    EXPECT_EQ(bd.getPixel32(2, 1), 0xFF00FF00u);
    EXPECT_EQ(bd.getPixel32(3, 2), 0xFF00FF00u);
    EXPECT_EQ(bd.getPixel32(1, 1), 0xFF000000u);
    // Covers -1 to 1 on both axes, of which 0 and 1 exist, so 2 x 2 = 4 values come back.
    auto got = bd.getVector({-1, -1, 3, 3});
    EXPECT_EQ(got.size(), 4u);
    EXPECT_TRUE(bd.getVector({10, 10, 2, 2}).empty());
    // Far past the int range, or not a number: nothing, whatever the size asked for.
    for (const platform::Rectangle& r : std::vector<platform::Rectangle>{
             {3e9, 0, 15, 15}, {-3e9, 0, 6e9, 3}, {0, 0, 1e300, 1e300}, {NAN, 0, 2, 2}, {0, 0, 2, NAN}}) {
        // 12 is the whole bitmap, 4 x 3. In C++ converting NaN or a double beyond the int range to
        // int is undefined, so such rectangles have to be clipped while they are still doubles.
        EXPECT_LE(bd.getVector(r).size(), 12u) << r.x << " " << r.width;
        bd.fillRect(r, 0xFF0000FF);
        bd.setVector(r, std::vector<std::uint32_t>(12, 0xFF0000FF));
    }
    // This one begins far to the left but reaches far to the right, so it covers every pixel and
    // must not be dropped like those lying wholly outside.
    EXPECT_EQ(bd.getVector({-3e9, 0, 6e9, 3}).size(), 12u);
}

TEST(BitmapData, ColorTransformPerChannelClamped) {
    struct Case {
        std::uint32_t in;
        ColorTransform ct;
        std::uint32_t out;
    };
    // Four multipliers are followed by four offsets, in the order red, green, blue, alpha. In the
    // first case 0x64 is 100: red 100 * 1.02 + 70 = 172 (AC), green 100 + 20 = 120 (78), blue 100
    // * 1.1 - 40 = 70 (46). The next two run past 255 and below 0 and stop at those ends.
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
    // setColor replaces the colour channels and leaves alpha alone, so the grey of the source must
    // not show through.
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
    // Source pixel (1, 1) lands on (3, 3), while (1, 1) of the target lies outside the drawn area
    // and stays empty.
    m.translate(2, 2);
    dst.draw(src, m);
    EXPECT_EQ(dst.getPixel32(3, 3), 0xFFFF0000u);
    EXPECT_EQ(dst.getPixel32(1, 1), 0u);

    auto copy = dst.clone();
    copy->fillRect(copy->rect(), 0xFF0000FF);
    EXPECT_EQ(dst.getPixel32(3, 3), 0xFFFF0000u); // the clone owns its pixels

    BitmapData c(3, 3, true, 0);
    // Only one of the four pixels fits: the source's (0, 0) goes to (2, 2), and the rest would
    // fall outside the 3 x 3 target.
    c.copyPixels(src, {0, 0, 2, 2}, {2, 2});
    EXPECT_EQ(c.getPixel32(2, 2), 0xFFFF0000u);
}

TEST(BitmapData, RejectsBadSizesAndFiles) {
    // A bad size is a caller's error and throws, whereas a file that cannot be read gives null,
    // which callers have to check.
    EXPECT_THROW(BitmapData(0, 5), std::invalid_argument);
    EXPECT_THROW(BitmapData(5, 100000), std::invalid_argument);
    EXPECT_EQ(BitmapData::fromPngFile("/nonexistent/file.png"), nullptr);
}

namespace {
// A w x h PNG written through cairo into `dir`: opaque (RGB) or with alpha.
fs::path writePng(const TempDir& dir, const std::string& name, int w, int h, bool alpha, std::uint32_t argb) {
    auto path = dir.path() / (name + ".png");
    BitmapData image(w, h, alpha, argb);
    // The corner differs from the fill, so a test reading both can tell decoded pixels from a
    // plain colour. With alpha it also carries a half transparent value.
    image.setPixel32(0, 0, alpha ? 0x80FF0000 : 0xFF00FF00);
    image.writePng(path.string());
    return path;
}
} // namespace

TEST(BitmapData, SharedPixelsAreCopiedOnFirstWrite) {
    auto original = std::make_shared<BitmapData>(3, 2, true, 0);
    original->setPixel32(1, 1, 0xFF112233);
    // A clone of a clone, so three bitmaps hold the same pixels and each write below has two
    // others it could spoil.
    auto a = original->clone();
    auto b = a->clone();
    EXPECT_EQ(b->getPixel32(1, 1), 0xFF112233u);

    // Each kind of write leaves the others as they were.
    a->setPixel32(0, 0, 0xFFAA0000);
    // Zero multipliers drop the old colour, so the opaque pixel becomes exactly 0x102030 with its
    // alpha kept.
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
    // Moves everything two pixels left, so the value at (2, 1) appears at (0, 1). Source and
    // target share pixels when the call begins, and the target needs its own copy before it is
    // drawn on.
    original->draw(*self, Matrix{1, 0, 0, 1, -2, 0});
    EXPECT_EQ(original->getPixel32(0, 1), 0xFFAA0000u);
    EXPECT_EQ(self->getPixel32(0, 1), 0u);

    // Versions tell writes apart; reading changes nothing.
    auto before = a->version();
    // Reading must not raise the version, or whoever compares versions to spot changes would redo
    // work for nothing.
    a->getVector(a->rect());
    EXPECT_EQ(a->version(), before);
    a->fillRect(a->rect(), 0xFF000000);
    EXPECT_NE(a->version(), before);
    EXPECT_EQ(b->getPixel32(1, 1), 0xFF102030u);
}

TEST(BitmapData, WritingThePixelsThereIsNoChange) {
    struct Case {
        const char* name;
        bool transparent;
        bool madePixels;  // false: still one fill colour
        int changedIndex; // -1: every pixel written as it is
        std::uint32_t written;
    };
    // The index counts row by row in a 5 x 5 bitmap: 7 is x 2, y 1, and 24 is the last pixel, x 4,
    // y 4. The cases cover a bitmap with real pixels and one that is still a fill, as each has to
    // notice an unchanged write.
    const Case cases[] = {
        {"same pixels", true, true, -1, 0},
        {"same fill", true, false, -1, 0},
        {"opaque, alpha ignored", false, true, -1, 0},
        {"one pixel differs", true, true, 7, 0xFF010203},
        {"one pixel of a fill differs", true, false, 0, 0x80FFFFFF},
        {"one alpha differs", true, true, 24, 0x7F112233},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto bd = std::make_shared<BitmapData>(5, 5, c.transparent, 0x80112233);
        if (c.madePixels)
            bd->setPixel32(2, 2, 0xFF445566);
        // Holds the same pixels as bd, so a surface that differs afterwards proves that the write
        // made a copy.
        auto sharer = bd->clone();
        // Read back, or for a fill written out by hand: reading would make its pixels.
        std::vector<std::uint32_t> pixels =
            c.madePixels ? bd->getVector(bd->rect()) : std::vector<std::uint32_t>(25, 0x80112233);
        // The values go in with alpha 0 although the bitmap reads back FF. That still has to count
        // as the same pixels.
        if (!c.transparent) {
            for (auto& p : pixels)
                p &= 0x00FFFFFF; // an opaque bitmap reads alpha as full whatever is written
        }
        if (c.changedIndex >= 0)
            pixels[static_cast<std::size_t>(c.changedIndex)] = c.written;
        auto version = bd->version();
        auto frame = DisplayObject::renderVersion();
        // Not asked of a fill, for the same reason that its vector is written by hand: it should
        // still be a fill when setVector meets it.
        cairo_surface_t* shared = c.madePixels ? bd->surfaceHandle() : nullptr;

        bd->setVector(bd->rect(), pixels);

        bool changed = c.changedIndex >= 0;
        EXPECT_EQ(bd->version() != version, changed);
        // The display's own version must stay put as well, so that an unchanged write does not
        // cause a new frame.
        EXPECT_EQ(DisplayObject::renderVersion() != frame, changed);
        if (c.madePixels) {
            EXPECT_EQ(bd->surfaceHandle() == sharer->surfaceHandle(), !changed) << "copied only when written";
        }
        if (shared && !changed) {
            EXPECT_EQ(bd->surfaceHandle(), shared);
        }
        if (changed) {
            // Only alpha is compared, since the colour of a half transparent pixel may come back
            // one off after premultiplying.
            EXPECT_EQ(bd->getPixel32(c.changedIndex % 5, c.changedIndex / 5) >> 24, c.written >> 24);
        }
    }
}

TEST(BitmapData, ImagesAreDecodedOnFirstUseOnly) {
    TempDir dir("bitmapdata");
    auto opaque = writePng(dir, "opaque", 5, 4, false, 0xFF0000FF);
    auto alpha = writePng(dir, "alpha", 3, 2, true, 0x40FFFFFF);
    auto before = BitmapData::decodedImages();

    auto a = BitmapData::fromPngFileOnUse(opaque.string());
    auto b = BitmapData::fromPngFileOnUse(alpha.string());
    ASSERT_TRUE(a && b);
    // Cloned before anything is decoded, so the clone has to share the pending decode and not just
    // finished pixels.
    auto clone = a->clone();
    // Size and transparency come from the header alone.
    EXPECT_EQ(a->width(), 5);
    EXPECT_EQ(a->height(), 4);
    EXPECT_FALSE(a->transparent());
    EXPECT_TRUE(b->transparent());
    EXPECT_EQ(BitmapData::decodedImages(), before);

    // The clone is read first and triggers the decode; its source then finds the pixels ready.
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
        // A PNG has 8 bytes of signature and a 25-byte header chunk, 33 in all. Forty bytes keep
        // the size readable and cut off the image data.
        bytes.resize(40);
        std::ofstream(broken, std::ios::binary) << bytes;
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(BitmapData::fromPngFileOnUse("/nonexistent/file.png"), nullptr);
    auto late = BitmapData::fromPngFileOnUse(broken.string());
    // The header is good, so an image is returned, and its pixels read as 0 once the data proves
    // broken.
    ASSERT_TRUE(late);
    EXPECT_EQ(late->getPixel32(1, 1), 0u);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("file.png"), std::string::npos) << err;
    EXPECT_NE(err.find(broken.filename().string()), std::string::npos) << err;
}

TEST(BitmapData, FirstUseStepsRunOnceBeforeThePixelsAreSeen) {
    auto data = std::make_shared<BitmapData>(2, 2, false, 0xFF808080);
    int runs = 0;
    // The steps run in the order they were added: the first writes 010203 and the second makes it
    // 010204. A step may read and write the very bitmap being prepared without starting the steps
    // again.
    data->whenFirstUsed([&](BitmapData& d) {
        ++runs;
        d.setPixel32(0, 0, 0xFF010203);
    });
    data->whenFirstUsed([&](BitmapData& d) { d.setPixel32(0, 0, d.getPixel32(0, 0) + 1); });
    EXPECT_EQ(runs, 0);
    std::uint32_t fill = 0;
    EXPECT_FALSE(data->uniformColor(fill)) << "a bitmap with steps to run is not known to be one colour";
    // Cloning counts as a first use. The steps finish before the pixels are shared, so both
    // bitmaps show the result and neither repeats the work.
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
    // Width and height are four big-endian bytes each from offset 16, after the signature, chunk
    // length and chunk type; 00 00 40 00 is 16384. The length 8 is given because the text contains
    // zero bytes and would otherwise end at the first. The chunk's checksum no longer matches, yet
    // the size is the reason reported.
    huge.replace(16, 8, std::string("\0\0\x40\0\0\0\x40\0", 8));
    // 8192 x 8192 is 256 MB decoded; the game's own largest image is under 2000 on a side.
    std::string large = good;
    large.replace(16, 8, std::string("\0\0\x20\0\0\0\x20\0", 8));
    // Opening a FIFO for reading normally waits until somebody writes to it, so the kind of file
    // has to be known before the read, or the loader would hang.
    ASSERT_EQ(mkfifo((dir / "fifo.png").c_str(), 0600), 0);

    auto loaded = BitmapData::fromPngFile(write("good.png", good));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->width(), 3);
    EXPECT_EQ(loaded->getPixel32(2, 1) >> 24, 0x80u);

    // Each refusal gives null and one message that names both the path and the reason. The
    // truncated file loses its 12-byte end chunk and 8 bytes before it; its header is intact, so
    // only decoding finds the damage.
    const std::vector<std::pair<std::string, std::string>> refused = {
        {write("garbage.png", std::string(100, 'x')), "is not a PNG image"},
        {write("empty.png", ""), "is not a PNG image"},
        {write("huge.png", huge), "16384 x 16384 pixels; images over 4096 on a side are refused"},
        {write("large.png", large), "8192 x 8192 pixels; images over 4096 on a side are refused"},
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
    // From here on only the bitmaps made below are waiting, so the counts that follow are exact.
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

    // Prepares a, the oldest one waiting, and returns true because the tinted bitmap is still
    // left.
    EXPECT_TRUE(BitmapData::preparePending(1));
    EXPECT_EQ(BitmapData::decodedImages(), before + 1);
    EXPECT_EQ(tints, 0);
    // The dropped bitmap uses up none of the allowance: with a limit of 1 this call still reaches
    // the tinted one, and false says that nothing is waiting any more.
    EXPECT_FALSE(BitmapData::preparePending(1));
    EXPECT_EQ(tints, 1);
    EXPECT_EQ(BitmapData::decodedImages(), before + 1);

    // Prepared means ready: using them now decodes nothing and runs no step again.
    EXPECT_EQ(a->getPixel32(1, 1), 0xFF0000FFu);
    EXPECT_EQ(tinted->getPixel32(0, 0), 0xFF000000u);
    EXPECT_EQ(BitmapData::decodedImages(), before + 1);
    EXPECT_EQ(tints, 1);
}

TEST(BitmapData, AnImageDecodedAheadIsTheImageDecodedOnUse) {
    while (BitmapData::preparePending(100)) {
    }
    TempDir dir("bitmapdata");
    auto broken = dir.path() / "broken.png";
    {
        std::ifstream in(writePng(dir, "whole", 6, 5, false, 0xFF00FF00), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Cuts the end of the file and keeps the header, so the image can be made and the damage
        // only shows in decoding.
        bytes.resize(bytes.size() - 20);
        std::ofstream(broken, std::ios::binary) << bytes;
    }
    const struct {
        fs::path file;
        bool warns;
    } cases[] = {
        {writePng(dir, "opaque", 5, 4, false, 0xFF0000FF), false},
        {writePng(dir, "alpha", 3, 2, true, 0x40FFFFFF), false},
        {broken, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Two separate bitmaps of one file, not clones, so that each goes through its own decode
        // and the two ways can be compared.
        auto onUse = BitmapData::fromPngFileOnUse(c.file.string());
        auto ahead = BitmapData::fromPngFileOnUse(c.file.string());
        ASSERT_TRUE(onUse && ahead);
        ahead->decodeAhead();
        ahead->decodeAhead(); // once is what it does
        testing::internal::CaptureStderr();
        // Compares every pixel, for the damaged file too: whatever is left of such an image must
        // not depend on when it was decoded.
        for (int y = 0; y < onUse->height(); ++y)
            for (int x = 0; x < onUse->width(); ++x)
                ASSERT_EQ(ahead->getPixel32(x, y), onUse->getPixel32(x, y)) << x << "," << y;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err.find("damaged PNG data") != std::string::npos, c.warns) << err;
        EXPECT_EQ(ahead->transparent(), onUse->transparent());
    }

    // Already decoded: nothing more is decoded. A bitmap dropped while its file is decoded, or that
    // never came from a file, is no matter.
    auto used = BitmapData::fromPngFileOnUse(cases[0].file.string());
    used->getPixel32(0, 0);
    // Taken after the read, so the decode that the read caused is already counted.
    const auto before = BitmapData::decodedImages();
    used->decodeAhead();
    EXPECT_EQ(BitmapData::decodedImages(), before);
    // The temporary bitmap is gone at the end of this statement, so decoding may not rely on its
    // owner staying alive.
    BitmapData::fromPngFileOnUse(cases[0].file.string())->decodeAhead();
    BitmapData plain(2, 2, false, 0xFF123456);
    plain.decodeAhead();
    EXPECT_EQ(plain.getPixel32(1, 1), 0xFF123456u);
}
