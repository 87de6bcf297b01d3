/*
 * Checks that the constants behind the game's pictures, sounds and bytes lead to real content, and
 * which pixels the objects made from one constant share. The tests run on a fixture that points
 * the static asset folder at the real assets; two of them redirect it to a path without files or
 * to a folder holding one altered picture. What a constant has already decoded can affect later
 * results, so tests that depend on a first load make an AssetClass of their own.
 */
#include "utils/AssetFactory.h"
#include "headless/HeadlessRuntime.h"
#include "platform/Assets.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/Sound.h"
#include "support/TempDir.h"
#include "utils/AssetList.h"
#include "workers/RecognizerEntry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class AssetFactoryTest : public ::testing::Test {
  protected:
    // Runs before each test, so a test that redirects the folder need not put it back.
    void SetUp() override { platform::Assets::setDirectory(GAME_ASSET_DIR); }
    testsupport::HeadlessRuntime rt;
};

TEST_F(AssetFactoryTest, EveryImageConstantGivesAPicture) {
    for (const auto& e : assets::kRegistry) {
        if (e.kind != assets::AssetKind::Image)
            continue;
        AssetClass c(e.name);
        auto data = c.newBitmapData();
        // An asset that cannot be loaded gives a 1 x 1 picture, whose area of 1 fails here.
        EXPECT_GT(data->width() * data->height(), 1) << e.name;
    }
    for (const char* id : {"custom_bg_png", "btnShowNotepad_png", "btnHideNotepad_png",
                           "btnHideNotepad_TOP_png", "btnResetNotepad_TOP_png"}) {
        const AssetClass* c = AssetFactory::outsideRegistry(id);
        // Fatal, unlike the checks around it, because the next line dereferences the pointer.
        ASSERT_NE(c, nullptr) << id;
        EXPECT_GT(c->newBitmap()->width(), 1) << id;
    }
    EXPECT_EQ(AssetFactory::outsideRegistry("nothing_png"), nullptr);
    auto bg = AssetFactory::outsideRegistry("custom_bg_png")->newBitmap();
    EXPECT_DOUBLE_EQ(bg->width(), 1880);
    EXPECT_DOUBLE_EQ(bg->height(), 1000);
}

TEST_F(AssetFactoryTest, BitmapsFromOneConstantOwnTheirPixels) {
    auto a = AssetFactory::ImgStar.newBitmap();
    auto b = AssetFactory::ImgStar.newBitmap();
    ASSERT_NE(a->bitmapData(), b->bitmapData());
    int w = a->bitmapData()->width(), h = a->bitmapData()->height();
    // Read before the other bitmap is tinted, so that pixels shared by the two would show as a
    // change.
    std::uint32_t before = b->bitmapData()->getPixel32(w / 2, h / 2);
    platform::ColorTransform tint;
    tint.setColor(0x00FF00);
    a->bitmapData()->colorTransform(a->bitmapData()->rect(), tint);
    EXPECT_EQ(b->bitmapData()->getPixel32(w / 2, h / 2), before);
}

TEST_F(AssetFactoryTest, OwnPixelsAreDecodedForTheirBitmapAlone) {
    AssetClass star(AssetFactory::ImgStar.entry()); // nothing decoded for it yet
    auto own = star.newOwnBitmapData();
    int w = own->width(), h = own->height();
    // Counted after the size is known but before the first pixel is read: the rise of exactly one
    // shows that reading a pixel decodes the image, and that making the object or asking its size
    // had not yet done so.
    std::uint64_t decoded = platform::BitmapData::decodedImages();
    std::uint32_t original = own->getPixel32(w / 2, h / 2);
    EXPECT_EQ(platform::BitmapData::decodedImages(), decoded + 1);
    platform::ColorTransform tint;
    tint.setColor(0x00FF00);
    own->colorTransform(own->rect(), tint);
    // The shared pixels are decoded apart and keep the picture; once they exist, "own" pixels are a
    // copy of them made when written.
    auto shared = star.newBitmapData();
    EXPECT_EQ(shared->getPixel32(w / 2, h / 2), original);
    auto later = star.newOwnBitmapData();
    later->colorTransform(later->rect(), tint);
    EXPECT_EQ(star.newBitmapData()->getPixel32(w / 2, h / 2), original);
    // Both had the same tint, so a picture decoded apart and a copy of the shared one must end up
    // alike.
    EXPECT_EQ(later->getPixel32(w / 2, h / 2), own->getPixel32(w / 2, h / 2));
}

TEST_F(AssetFactoryTest, SpokenSetsAreDifferentSounds) {
    // The two languages use the same id for a sound, so only the path tells their entries apart.
    EXPECT_STREQ(AssetFactory::DeSnd1.entry().id, AssetFactory::EnSnd1.entry().id);
    EXPECT_STRNE(AssetFactory::DeSnd1.entry().path, AssetFactory::EnSnd1.entry().path);
    auto de = AssetFactory::DeSnd1.newSound();
    auto en = AssetFactory::EnSnd1.newSound();
    // A sound whose file is missing has length 0, so this also proves that the file was loaded.
    EXPECT_GT(de->length(), 100);
    EXPECT_GT(en->length(), 100);
    EXPECT_NE(de->length(), en->length());
}

TEST_F(AssetFactoryTest, RecogniserModuleNamesItsEntryPoint) {
    auto packed = AssetFactory::VectorCollector.newBytes();
    auto bytes = platform::uncompress(packed, "lzma");
    ASSERT_TRUE(bytes);
    // The unpacked module is nothing but the entry point's name, so the asset and the constant
    // must change together.
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), std::string(RECOGNIZER_ENTRY_NAME));
}

TEST_F(AssetFactoryTest, MissingFilesGiveEmptyObjectsNotCrashes) {
    platform::Assets::setDirectory("/nonexistent-assets");
    // Made after the redirection, so it holds nothing loaded from the real folder.
    AssetClass c("ImgBg");
    auto b = c.newBitmap();
    EXPECT_DOUBLE_EQ(b->width(), 1);
    EXPECT_TRUE(c.newBytes().empty());
    EXPECT_EQ(AssetFactory::SndClick.newSound()->length(), 0);
}

// An image too large to decode is refused with one line for all its uses, and is not called missing.
TEST_F(AssetFactoryTest, ARefusedImageIsSaidOnceAndNotCalledMissing) {
    const testsupport::TempDir folder("assets");
    AssetClass c("ImgBg");
    const std::filesystem::path file = folder.path() / c.entry().path;
    std::filesystem::create_directories(file.parent_path());
    // A valid small PNG, of which only the stated size is then changed; the file stays tiny.
    const std::vector<std::uint8_t> png = platform::BitmapData(3, 2, true, 0).encodePng();
    std::string huge(png.begin(), png.end());
    // In a PNG, width and height are big-endian 32-bit numbers at bytes 16 to 23, after the 8-byte
    // signature and the header chunk's length and type. The explicit length 8 is needed because
    // the literal contains zero bytes.
    huge.replace(16, 8, std::string("\0\0\x40\0\0\0\x40\0", 8)); // 16384 x 16384
    std::ofstream(file, std::ios::binary) << huge;
    platform::Assets::setDirectory(folder.path());

    testing::internal::CaptureStderr();
    // Own pixels, shared pixels and a bitmap are asked for in turn, then own pixels again, so the
    // single message has to hold across the different ways of loading.
    EXPECT_DOUBLE_EQ(c.newOwnBitmapData()->width(), 1);
    EXPECT_DOUBLE_EQ(c.newBitmapData()->width(), 1);
    EXPECT_DOUBLE_EQ(c.newBitmap()->width(), 1);
    EXPECT_DOUBLE_EQ(c.newOwnBitmapData()->width(), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    const std::string line = "images over 4096 on a side are refused";
    ASSERT_NE(err.find(line), std::string::npos) << err;
    // The first and last occurrence coincide only when the line was printed once.
    EXPECT_EQ(err.find(line), err.rfind(line)) << "said once: " << err;
    EXPECT_EQ(err.find("missing"), std::string::npos) << err;
}
