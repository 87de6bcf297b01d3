// The generator writes opaque pictures of few colours with a palette; they must decode to the pixels
// the true-colour file would have given.

#include "IndexedPng.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

// Runs small cairo pictures through assetgen::indexedPng and checks both of its answers: palette
// PNG bytes, or an empty optional when a palette cannot hold the picture. Accepted pictures are
// also written by cairo itself, and the two files are decoded from memory and compared pixel for
// pixel, with each other and with the source. The stream callbacks here carry bytes between cairo
// and vectors, so no file touches the disk. Surfaces returned by the helpers belong to the caller,
// who must destroy them.
struct PngBytes {
    const std::vector<unsigned char>* bytes;
    std::size_t at = 0;
};

// Cairo wants exactly the length it asks for, so a request past the end is an error and not a
// short read. A truncated PNG therefore decodes to an error surface.
cairo_status_t readBytes(void* closure, unsigned char* data, unsigned int length) {
    auto* src = static_cast<PngBytes*>(closure);
    if (src->at + length > src->bytes->size())
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, src->bytes->data() + src->at, length);
    src->at += length;
    return CAIRO_STATUS_SUCCESS;
}

// The reader state can live on the stack because cairo reads the whole image before this call
// returns.
cairo_surface_t* decode(const std::vector<unsigned char>& png) {
    PngBytes src{&png};
    return cairo_image_surface_create_from_png_stream(readBytes, &src);
}

// Cairo may deliver the file in several pieces, so each call appends.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::vector<unsigned char>*>(closure)->insert(
        static_cast<std::vector<unsigned char>*>(closure)->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

std::vector<std::uint32_t> pixels(cairo_surface_t* s) {
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    std::vector<std::uint32_t> out;
    for (int y = 0; y < h; ++y) {
        // Rows are found by stride, which may be wider than the visible pixels; copying only w
        // values keeps padding out of the comparison. Pixels must be 32 bits wide.
        const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s) +
                                                                 y * cairo_image_surface_get_stride(s));
        out.insert(out.end(), row, row + w);
    }
    return out;
}

// A picture of `colours` opaque colours in stripes, its first pixel replaced by `first` if given.
cairo_surface_t* stripes(int width, int height, int colours, std::optional<std::uint32_t> first = {}) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    auto* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < height; ++y) {
        // Colour number k becomes k * 0x010305 under full alpha, so k = 2 gives 0xFF02060A. The
        // factor 5 is odd, so the blue byte differs for every k below 256; k = 256 repeats the
        // blue of 0 but has other red and green bytes.
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * cairo_image_surface_get_stride(s));
        for (int x = 0; x < width; ++x)
            row[x] = 0xFF000000u | static_cast<std::uint32_t>(((x + y * width) % colours) * 0x010305u);
    }
    // Tests whether a value was given, not whether it is non-zero, so passing 0 does write a
    // transparent pixel.
    if (first)
        reinterpret_cast<std::uint32_t*>(data)[0] = *first;
    // Cairo has to be told about pixels written behind its back before it uses the surface again.
    cairo_surface_mark_dirty(s);
    return s;
}

} // namespace

TEST(IndexedPng, OpaquePicturesOfFewColoursDecodeToTheTrueColourPixels) {
    // One colour, the most a palette holds, a width that is no multiple of anything.
    for (const int colours : {1, 2, 116, 256}) {
        SCOPED_TRACE(colours);
        // 37 x 23 is 851 pixels, enough for all 256 colours to appear.
        cairo_surface_t* picture = stripes(37, 23, colours);
        const auto png = assetgen::indexedPng(picture);
        ASSERT_TRUE(png.has_value());
        // Byte 25 follows the 8-byte signature, 8 bytes of chunk length and name, 4 each of width
        // and height, and the bit depth.
        EXPECT_EQ((*png)[25], 3) << "colour type: palette";

        std::vector<unsigned char> trueColour;
        ASSERT_EQ(cairo_surface_write_to_png_stream(picture, appendBytes, &trueColour), CAIRO_STATUS_SUCCESS);
        cairo_surface_t* fromPalette = decode(*png);
        cairo_surface_t* fromTrueColour = decode(trueColour);
        ASSERT_EQ(cairo_surface_status(fromPalette), CAIRO_STATUS_SUCCESS);
        // Equal pixel values would not reveal that one surface lost its alpha channel, so the
        // format is compared separately.
        EXPECT_EQ(cairo_image_surface_get_format(fromPalette),
                  cairo_image_surface_get_format(fromTrueColour));
        EXPECT_EQ(pixels(fromPalette), pixels(fromTrueColour));
        EXPECT_EQ(pixels(fromPalette), pixels(picture));
        cairo_surface_destroy(fromPalette);
        cairo_surface_destroy(fromTrueColour);
        cairo_surface_destroy(picture);
    }
}

TEST(IndexedPng, PicturesAPaletteCannotHoldStayTrueColour) {
    // 257 colours is one more than the largest accepted picture above. The two pictures with a
    // changed pixel have few colours, so only its alpha can rule them out.
    const struct {
        const char* what;
        cairo_surface_t* picture;
    } cases[] = {
        {"257 colours", stripes(40, 20, 257)},
        {"one half-transparent pixel", stripes(40, 20, 4, 0x80402010u)},
        {"one transparent pixel", stripes(40, 20, 4, 0)},
        {"no alpha channel, 300 colours",
         [] {
             cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 30, 10);
             auto* data = cairo_image_surface_get_data(s);
             for (int y = 0; y < 10; ++y)
                 for (int x = 0; x < 30; ++x)
                     reinterpret_cast<std::uint32_t*>(data + y * cairo_image_surface_get_stride(s))[x] =
                         static_cast<std::uint32_t>(y * 30 + x);
             cairo_surface_mark_dirty(s);
             return s;
         }()},
    };
    for (const auto& c : cases) {
        // EXPECT rather than ASSERT lets the loop go on, so each picture is still destroyed after
        // a failure.
        EXPECT_FALSE(assetgen::indexedPng(c.picture).has_value()) << c.what;
        cairo_surface_destroy(c.picture);
    }
}
