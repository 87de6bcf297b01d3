// The asset tables and what the generator wrote for them into the build's asset folder.

#include "utils/AssetList.h"
#include "workers/RecognizerEntry.h"

#include <gtest/gtest.h>

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <lzma.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using assets::AssetEntry;
using assets::AssetKind;

// Looks assets up by constant name in the compiled-in tables, joins the entry's relative path to
// the build's asset folder and inspects the file found there with cairo, a small WAV parser,
// liblzma or Pango. The folder is fixed at compile time, so it has to be generated before these
// tests run. Image, sound and stream helpers report a bad file as a value (a 0 x 0 size, a
// message, a false flag) so that the calling test can name the asset. A name in neither table
// throws instead. The tests share no changing state and can run in any order.
const fs::path kAssetDir = GAME_ASSET_DIR;

// A file that cannot be opened gives an empty vector rather than an error, so callers have to
// reject empty content themselves.
std::vector<std::uint8_t> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Tries the registry before the extra images; fonts are not searched. Throwing on a miss makes a
// mistyped name fail the test with that name instead of dereferencing null.
const AssetEntry& entry(const std::string& name) {
    if (const AssetEntry* e = assets::findAsset(name))
        return *e;
    if (const AssetEntry* e = assets::findExtraImage(name))
        return *e;
    throw std::runtime_error("no asset entry " + name);
}

struct Size {
    int w = 0;
    int h = 0;
};

// Size of a generated PNG; 0 x 0 when it does not load.
Size imageSize(const std::string& name) {
    const std::string path = (kAssetDir / entry(name).path).string();
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    Size size;
    // On failure cairo returns an error surface, not null, so the status has to be asked.
    // Destroying such a surface is allowed, which is why both outcomes share the one destroy call.
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS)
        size = {cairo_image_surface_get_width(s), cairo_image_surface_get_height(s)};
    cairo_surface_destroy(s);
    return size;
}

// Reads byte by byte, so neither alignment nor the host's byte order matters. The top byte is
// widened first because a value of 128 or more shifted by 24 does not fit an int. Bytes 24 08 00
// 00 (hex) give 0x0824, or 2084.
std::uint32_t le32(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint16_t le16(const std::uint8_t* p) {
    return std::uint16_t(p[0] | (p[1] << 8));
}

// Checks a WAV file is 16-bit PCM with a data chunk that is not silence; the message says what is wrong.
std::string checkWav(const fs::path& path) {
    const std::vector<std::uint8_t> b = readFile(path);
    // 44 bytes is the smallest file with sound data in view: 12 for the RIFF header, 24 for a
    // plain fmt chunk and 8 for the data chunk's header. Checking the size first also keeps the
    // two compares inside the buffer.
    if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return "no RIFF/WAVE header";
    bool pcm16 = false;
    // Chunks start at byte 12, after "RIFF", the file size and "WAVE". Each has a 4-byte name and
    // a 4-byte size, so fewer than 8 bytes left means there is no further chunk.
    for (std::size_t pos = 12; pos + 8 <= b.size();) {
        const std::uint32_t size = le32(b.data() + pos + 4);
        if (std::memcmp(b.data() + pos, "fmt ", 4) == 0)
            pcm16 = le16(b.data() + pos + 8) == 1 && le16(b.data() + pos + 22) == 16;
        // The fmt chunk must have come earlier in the walk: a data chunk met first is reported as
        // not 16-bit PCM, because pcm16 is still false.
        if (std::memcmp(b.data() + pos, "data", 4) == 0) {
            if (!pcm16)
                return "not 16-bit PCM";
            // The declared size must end within the file, since the sample loop below trusts it as
            // its limit.
            if (size == 0 || pos + 8 + size > b.size())
                return "bad data chunk";
            int peak = 0;
            // Stopping at i + 1 leaves out a stray last byte when the size is odd. Samples are
            // widened to int before abs, so -32768 becomes 32768 instead of overflowing.
            for (std::size_t i = pos + 8; i + 1 < pos + 8 + size; i += 2)
                peak = std::max(peak, std::abs(int(std::int16_t(le16(b.data() + i)))));
            // The empty string means the file passed. The loudest sample must exceed 1000 of a
            // possible 32768, about 3 percent, so faint noise still counts as silence.
            return peak > 1000 ? "" : "silent";
        }
        // RIFF pads chunks of odd size with one byte that the size does not count: a size of 5
        // moves on by 8 + 5 + 1 = 14. Without the padding the next name would be read one byte
        // early.
        pos += 8 + size + (size & 1);
    }
    return "no data chunk";
}

// Unpacks a whole .lzma stream held in memory. When ok comes back false the returned text may be
// empty or only the part decoded before the error.
std::string lzmaAloneDecode(const std::vector<std::uint8_t>& packed, bool& ok) {
    lzma_stream strm = LZMA_STREAM_INIT;
    // UINT64_MAX lifts the decoder's memory limit.
    ok = lzma_alone_decoder(&strm, UINT64_MAX) == LZMA_OK;
    std::string out;
    if (!ok)
        return out;
    std::uint8_t buf[256];
    strm.next_in = packed.data();
    strm.avail_in = packed.size();
    lzma_ret ret = LZMA_OK;
    // All input is supplied up front, so LZMA_FINISH is passed from the first call. The loop
    // leaves on the end of the stream or on an error; a truncated stream stops with a buffer error
    // once no progress is possible.
    while (ret == LZMA_OK) {
        strm.next_out = buf;
        strm.avail_out = sizeof buf;
        ret = lzma_code(&strm, LZMA_FINISH);
        // Appends only the bytes this call produced. It has to run before the result is tested,
        // because the call that reports the end may also deliver the last bytes.
        out.append(reinterpret_cast<char*>(buf), sizeof buf - strm.avail_out);
    }
    lzma_end(&strm);
    // Only a stream that reached its own end counts as decoded.
    ok = ret == LZMA_STREAM_END;
    return out;
}

TEST(AssetList, RegistryHasEveryConstantOnceWithItsKind) {
    // The kind counts below add up to this total, 195 + 52 + 1 = 248, so an entry of another kind
    // cannot slip into the registry unnoticed. Adding an asset means changing the total and its
    // kind's count together.
    EXPECT_EQ(assets::kRegistrySize, 248u);
    int images = 0, sounds = 0, data = 0;
    // The path set is carried on through the extra images and the fonts, so two tables writing to
    // the same file is caught too.
    std::set<std::string> names, paths;
    for (const AssetEntry& e : assets::kRegistry) {
        images += e.kind == AssetKind::Image;
        sounds += e.kind == AssetKind::Sound;
        data += e.kind == AssetKind::Data;
        EXPECT_TRUE(names.insert(e.name).second) << "duplicate constant " << e.name;
        EXPECT_TRUE(paths.insert(e.path).second) << "two constants share " << e.path;
    }
    EXPECT_EQ(images, 195);
    EXPECT_EQ(sounds, 52);
    EXPECT_EQ(data, 1);
    for (const AssetEntry& e : assets::kExtraImages) {
        EXPECT_EQ(e.kind, AssetKind::Image);
        EXPECT_TRUE(paths.insert(e.path).second) << "extra image collides: " << e.path;
        EXPECT_EQ(assets::findAsset(e.id), nullptr) << e.id << " is not a registry constant";
    }
    for (const assets::FontAsset& f : assets::kFonts)
        EXPECT_TRUE(paths.insert(f.entry.path).second);
}

TEST(AssetList, NamesKeepTheGamesSpellingsAndSharedIdentifiers) {
    // The lookup must know the odd spelling and not the regular one, so tidying the name in the
    // table breaks this test.
    ASSERT_NE(assets::findAsset("BirdTrjectory"), nullptr);
    ASSERT_NE(assets::findAsset("BirdTrjectory2"), nullptr);
    EXPECT_EQ(assets::findAsset("BirdTrajectory"), nullptr);
    EXPECT_STREQ(assets::findAsset("ImgExplosionCartCloud")->id, "exposion_cart_cloud_png");
    EXPECT_STREQ(assets::findAsset("ImgExplosionBaseFire")->id, "exposion_base_fire_png");

    // Both languages use the id d1_mp3, so an id does not identify one entry; only the name and
    // the path do.
    const AssetEntry& de = entry("DeSnd1");
    const AssetEntry& en = entry("EnSnd1");
    EXPECT_STREQ(de.id, "d1_mp3");
    EXPECT_STREQ(en.id, "d1_mp3");
    EXPECT_STRNE(de.path, en.path);

    EXPECT_EQ(assets::findAsset("ImgBtn_1_Disabled"), nullptr) << "level 1 is always open";
    EXPECT_NE(assets::findAsset("ImgBtn_2_Disabled"), nullptr);
    EXPECT_NE(assets::findAsset("ImgBtn_Star_Disabled"), nullptr);
    EXPECT_STREQ(entry("VectorCollector").id, "vecl_dat");
    EXPECT_EQ(entry("VectorCollector").kind, AssetKind::Data);
}

TEST(GeneratedAssets, EveryEntryHasAFileThatLoads) {
    // Fonts wrap their entry in a FontAsset, so the inner entry is copied out to let one loop
    // cover the three tables.
    std::vector<AssetEntry> all(std::begin(assets::kRegistry), std::end(assets::kRegistry));
    all.insert(all.end(), std::begin(assets::kExtraImages), std::end(assets::kExtraImages));
    for (const assets::FontAsset& f : assets::kFonts)
        all.push_back(f.entry);
    for (const AssetEntry& e : all) {
        const fs::path path = kAssetDir / e.path;
        // Stops the test at the first missing file, since the checks below, file_size above all,
        // need the file to exist.
        ASSERT_TRUE(fs::is_regular_file(path)) << e.name << ": " << path;
        switch (e.kind) {
        case AssetKind::Image: {
            const Size s = imageSize(e.name);
            EXPECT_GT(s.w, 0) << e.name << " does not load";
            EXPECT_GT(s.h, 0) << e.name << " does not load";
            break;
        }
        case AssetKind::Sound:
            EXPECT_EQ(checkWav(path), "") << e.name;
            break;
        // Being non-empty is all that is asked here; the contents of the data file and the fonts
        // have tests of their own further down.
        case AssetKind::Data:
        case AssetKind::Font:
            EXPECT_GT(fs::file_size(path), 0u) << e.name;
            break;
        }
    }
}

TEST(GeneratedAssets, ImagesHaveTheSizesTheLayoutsAssume) {
    // The same fields serve two tables: exact sizes in the first, upper limits in the second.
    struct Case {
        const char* name;
        int w;
        int h;
    };
    const Case exact[] = {
        {"ImgTarget", 54, 54},
        {"ImgTargetTrickShot", 54, 54},
        {"ImgPhysicsBrick110x12", 110, 12},
        {"ImgPhysicsWheel20", 20, 20},
        {"ImgFlyingTarget", 94, 66},
        {"TrickBar", 150, 40},
        {"TrickBarBack", 150, 40},
        {"ImgBg", 1880, 1000},
        {"ImgBgPromo", 1880, 1000},
        {"custom_bg_png", 1880, 1000},
        {"ImgBtn_Info", 234, 107},
        {"ImgBtnReset", 554, 121},
        {"ImgBtnBgSelectLeft", 277, 121},
        {"ImgBtnBgSelectRight", 277, 121},
        {"ImgBtnBottom", 103, 103},
        {"btnShowNotepad_png", 103, 103},
        {"btnHideNotepad_png", 103, 103},
    };
    for (const Case& c : exact) {
        const Size s = imageSize(c.name);
        EXPECT_EQ(s.w, c.w) << c.name;
        EXPECT_EQ(s.h, c.h) << c.name;
    }
    EXPECT_EQ(imageSize("ImgBgBottom").w, 1880);
    // Height grows by 10 pixels a level at a constant width, so level 3 is 12 x 30.
    for (int level = 1; level <= 10; ++level) {
        const Size s = imageSize("ImgDefence" + std::to_string(level));
        EXPECT_EQ(s.w, 12) << level;
        EXPECT_EQ(s.h, 10 * level) << level;
    }
    for (int n = 1; n <= 10; ++n) {
        const Size s = imageSize("ImgD" + std::to_string(n));
        // Allows 180 to 220 pixels each way.
        EXPECT_NEAR(s.w, 200, 20) << n;
        EXPECT_NEAR(s.h, 200, 20) << n;
    }

    const Case fits[] = {
        {"ImgStar", 64, 64},
        {"ImgLogo", 1280, 260},
        {"ImgBtnCloseTop", 80, 80},
        // Symbols laid over a 103-pixel body must leave it round them.
        {"ImgBtnPencilTop", 103, 103},
        {"ImgBtnCheckTop", 103, 103},
        {"btnResetNotepad_TOP_png", 103, 103},
        {"btnHideNotepad_TOP_png", 103 - 2 * 7, 103},
    };
    for (const Case& c : fits) {
        const Size s = imageSize(c.name);
        // An image that fails to load is 0 x 0 and would pass both upper limits, so a positive
        // width is required as well.
        EXPECT_GT(s.w, 0) << c.name;
        EXPECT_LE(s.w, c.w) << c.name;
        EXPECT_LE(s.h, c.h) << c.name;
    }
}

TEST(GeneratedAssets, TaskGlyphsShareOneHeightAndDigitsReadWell) {
    std::vector<std::string> glyphs;
    // Builds names such as Img7, Img7W and Img7R: 30 digits, joined by the 18 signs below.
    for (const char* tint : {"", "W", "R"})
        for (int d = 0; d <= 9; ++d)
            glyphs.push_back("Img" + std::to_string(d) + tint);
    for (const char* sign :
         {"ImgComma", "ImgCommaRed", "ImgCommaGreen", "ImgDot", "ImgDotRed", "ImgDotGreen", "ImgPlus",
          "ImgMinus", "ImgMinusRed", "ImgMinusGreen", "ImgBracketLeft", "ImgBracketRight", "ImgMultiply",
          "ImgDivide", "ImgMultiplyEN", "ImgDivideEN", "ImgEquals", "ImgQuestion"})
        glyphs.push_back(sign);
    for (const std::string& g : glyphs)
        EXPECT_EQ(imageSize(g).h, 131) << g;
    // The width range is checked for the untinted digits only.
    for (int d = 0; d <= 9; ++d) {
        const int w = imageSize("Img" + std::to_string(d)).w;
        EXPECT_GE(w, 60) << d;
        EXPECT_LE(w, 103) << d;
    }
    // The fraction bar is stretched sideways in code: thin, whatever its width.
    for (const char* bar : {"ImgFractionSeparator", "ImgFractionSeparatorRed", "ImgFractionSeparatorGreen"}) {
        EXPECT_GT(imageSize(bar).h, 0) << bar;
        EXPECT_LE(imageSize(bar).h, 16) << bar;
    }
}

// Grid cells are 216 x 192; the star row under a regular button starts 12 pixels above its bottom edge,
// and the button's halo reaches 4 pixels round it.
TEST(GeneratedAssets, LevelButtonsAndStarRowsFitTheirGridCell) {
    int starRowHeight = 0;
    for (int n = 0; n <= 3; ++n)
        starRowHeight = std::max(starRowHeight, imageSize("ImgStars_" + std::to_string(n)).h);
    // If no star row loaded, the height would be 0 and the cell check below would pass for
    // nothing.
    ASSERT_GT(starRowHeight, 0);
    std::vector<std::string> faces = {"ImgBtn_Star", "ImgBtn_Star_H", "ImgBtn_Star_Empty",
                                      "ImgBtn_Star_Empty_H", "ImgBtn_Star_Disabled"};
    for (int level = 1; level <= 14; ++level) {
        const std::string n = std::to_string(level);
        faces.push_back("ImgBtn_" + n);
        faces.push_back("ImgBtn_" + n + "_H");
        // Level 1 has no disabled face, so asking for one would throw.
        if (level > 1)
            faces.push_back("ImgBtn_" + n + "_Disabled");
    }
    const Size first = imageSize("ImgBtn_1");
    for (const std::string& f : faces) {
        const Size s = imageSize(f);
        EXPECT_EQ(s.w, first.w) << f << ": the faces of one button swap in place";
        EXPECT_EQ(s.h, first.h) << f;
    }
    EXPECT_LE(first.w, 216);
    // The 12 pixels of overlap are counted once: a button 150 high leaves room for a star row of
    // up to 54, as 150 - 12 + 54 = 192.
    EXPECT_LE(first.h - 12 + starRowHeight, 192);
    EXPECT_LE(imageSize("ImgStars_3").w, first.w);
    const Size halo = imageSize("ImgBtn_Background");
    // Four pixels on each of two opposite sides make 8.
    EXPECT_EQ(halo.w, first.w + 8);
    EXPECT_EQ(halo.h, first.h + 8);
}

TEST(GeneratedAssets, SpokenSetsAreDifferentFiles) {
    for (const char* suffix : {"1", "5", "10", "Plus", "Minus", "Equals", "Success1", "Success6"}) {
        const fs::path de = kAssetDir / entry(std::string("DeSnd") + suffix).path;
        const fs::path en = kAssetDir / entry(std::string("EnSnd") + suffix).path;
        // canonical resolves symbolic links, so two names for one file are caught here; comparing
        // the bytes afterwards catches copies.
        EXPECT_NE(fs::canonical(de), fs::canonical(en)) << suffix;
        EXPECT_NE(readFile(de), readFile(en)) << suffix;
    }
    // Each spoken word is its own recording, not one file copied round.
    EXPECT_NE(readFile(kAssetDir / entry("DeSnd1").path), readFile(kAssetDir / entry("DeSnd2").path));
}

TEST(GeneratedAssets, RecognizerModuleNamesTheWorkerEntry) {
    const std::vector<std::uint8_t> module = readFile(kAssetDir / "workers" / "vecl.swf");
    // The file must hold the entry name and nothing else; even a trailing newline would fail.
    EXPECT_EQ(std::string(module.begin(), module.end()), RECOGNIZER_ENTRY_NAME);

    const std::vector<std::uint8_t> packed = readFile(kAssetDir / entry("VectorCollector").path);
    ASSERT_FALSE(packed.empty());
    bool ok = false;
    const std::string unpacked = lzmaAloneDecode(packed, ok);
    ASSERT_TRUE(ok) << "vecl_dat is not an .lzma (lzma_alone) stream";
    EXPECT_EQ(unpacked, RECOGNIZER_ENTRY_NAME);
}

// Only the shipped font file is known to this font map, so nothing can fall back to a system font:
// every glyph drawn comes from it.
TEST(GeneratedAssets, ShippedFontRendersDigitsLatinAndCyrillic) {
    for (const assets::FontAsset& font : assets::kFonts) {
        const std::string path = (kAssetDir / font.entry.path).string();
        // A configuration created this way starts empty and does not load the system's font
        // settings.
        FcConfig* config = FcConfigCreate();
        ASSERT_TRUE(FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str()))) << path;
        // Asks for the FreeType backend by name because the cast to a Fontconfig font map below is
        // valid only for that one.
        PangoFontMap* map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
        ASSERT_NE(map, nullptr);
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config);
        PangoContext* context = pango_font_map_create_context(map);
        PangoFontDescription* desc = pango_font_description_from_string("Andika 40px");

        for (const char* text : {"0123456789", "Subtract a one-digit number", "Вычитание чисел"}) {
            PangoLayout* layout = pango_layout_new(context);
            pango_layout_set_font_description(layout, desc);
            pango_layout_set_text(layout, text, -1);
            int width = 0, height = 0;
            pango_layout_get_pixel_size(layout, &width, &height);
            EXPECT_GT(width, 0) << font.family << ": " << text;
            EXPECT_GT(height, 0) << font.family << ": " << text;
            // Pango draws a placeholder box for a character the font lacks, and that box has a
            // size too, so only this count shows a missing glyph.
            EXPECT_EQ(pango_layout_get_unknown_glyphs_count(layout), 0) << font.family << ": " << text;
            g_object_unref(layout);
        }
        pango_font_description_free(desc);
        g_object_unref(context);
        g_object_unref(map);
        FcConfigDestroy(config);
    }
}

} // namespace
