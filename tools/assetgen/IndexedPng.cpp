/*
 * Turns an opaque cairo image into the bytes of a palette PNG without losing any colour. One pass
 * over the pixels builds the palette and the index rows together; the rows are then deflated and
 * wrapped in PNG chunks. It returns nothing when the pixel format is unsuitable, a pixel is not
 * fully opaque, there are more than 256 colours or compression fails.
 */
#include "IndexedPng.h"

#include <zlib.h>

#include <cstdint>
#include <string>
#include <unordered_map>

namespace assetgen {

namespace {

// PNG stores its integers with the highest byte first, whatever the machine's own order.
void put32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(v >> shift));
}

// The length counts the data alone, while the checksum covers type and data, so start is taken
// after the length is written.
void chunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out,
          static_cast<std::uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

} // namespace

std::optional<std::vector<unsigned char>> indexedPng(cairo_surface_t* surface) {
    if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32 &&
        cairo_image_surface_get_format(surface) != CAIRO_FORMAT_RGB24)
        return std::nullopt;
    // Finishes pending drawing so that the memory read below holds the final pixels.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface),
              height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const bool alpha = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32;
    const unsigned char* data = cairo_image_surface_get_data(surface);

    // Rows of one filter byte (none) and one palette index a pixel.
    std::unordered_map<std::uint32_t, unsigned char> index;
    std::vector<unsigned char> palette;
    std::vector<unsigned char> rows;
    rows.reserve(static_cast<std::size_t>(width + 1) * height);
    for (int y = 0; y < height; ++y) {
        // Steps by stride, not width, because cairo may pad its rows.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        rows.push_back(0);
        for (int x = 0; x < width; ++x) {
            // At full alpha cairo's premultiplied values equal the plain colour, so they can be
            // copied as they are. In RGB24 the top byte is unused and therefore not tested.
            if (alpha && (row[x] >> 24) != 0xFF)
                return std::nullopt;
            const std::uint32_t rgb = row[x] & 0xFFFFFFu;
            // The size is read before the insert, so new colours are numbered 0, 1, 2 in order of
            // first appearance, matching their place in the palette. A 257th colour would wrap to
            // 0, but the size check returns before that index is used.
            auto [it, added] = index.try_emplace(rgb, static_cast<unsigned char>(index.size()));
            if (added) {
                if (index.size() > 256)
                    return std::nullopt;
                palette.push_back(static_cast<unsigned char>(rgb >> 16));
                palette.push_back(static_cast<unsigned char>(rgb >> 8));
                palette.push_back(static_cast<unsigned char>(rgb));
            }
            rows.push_back(it->second);
        }
    }

    // Goes in as the buffer's capacity and comes back as the bytes used, hence the resize
    // afterwards.
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()), 9) != Z_OK)
        return std::nullopt;
    packed.resize(packedSize);

    std::vector<unsigned char> header;
    put32(header, static_cast<std::uint32_t>(width));
    put32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 3, 0, 0, 0}); // 8 bits an index, palette, deflate, no interlace

    std::vector<unsigned char> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The order matters: the header comes first, and the palette must precede the pixel data that
    // refers to it.
    chunk(png, "IHDR", header);
    chunk(png, "PLTE", palette);
    chunk(png, "IDAT", packed);
    chunk(png, "IEND", {});
    return png;
}

} // namespace assetgen
