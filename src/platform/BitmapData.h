#pragma once

#include "platform/ColorTransform.h"
#include "platform/Matrix.h"
#include "platform/Point.h"
#include "platform/Rectangle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// cairo's own handle type, declared without its header.
typedef struct _cairo_surface cairo_surface_t;

namespace platform {

class DisplayObject;
class ScaledCopies;
struct PixelStore;

// Pixels, ARGB with alpha in the top byte at this interface. Stored premultiplied for drawing, so
// every read, write and colour transform converts. Several bitmaps may show one BitmapData.
// Pixels are made when first needed: a plain fill holds only its colour, a clone shares its source's
// pixels until one of them is written, and an image file is decoded on first use.
class BitmapData : public std::enable_shared_from_this<BitmapData> {
  public:
    // Sizes must be 1..16384; anything else throws std::invalid_argument.
    BitmapData(int width, int height, bool transparent = true, std::uint32_t fillColor = 0xFFFFFFFF);
    ~BitmapData();
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;

    // Reads a PNG file; null (with a message on stderr) when it cannot.
    static std::shared_ptr<BitmapData> fromPngFile(const std::string& path);
    // Reads only the PNG file's header now and decodes the pixels on first use (an image that then
    // fails to decode is reported and stays transparent). Null (with a message) without a usable header.
    static std::shared_ptr<BitmapData> fromPngFileOnUse(const std::string& path);
    // For an image of the first frame: starts decoding its file on a thread of its own, so that its
    // first use waits only for what is left of that. Nothing for pixels that are not from a file or
    // are decoded already.
    void decodeAhead();

    // Images decoded so far in this process, and their decoded size in bytes.
    // Prepares (decodes, runs first-use steps) up to `count` shared bitmaps still waiting for their
    // first use; false once none wait. For the idle frames after the first one, so that a later screen
    // does not decode its images on the tap that opens it.
    static bool preparePending(int count);

    static std::uint64_t decodedImages();
    static std::uint64_t decodedBytes();

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    bool transparent() const { return mTransparent; }
    Rectangle rect() const { return {0, 0, double(mWidth), double(mHeight)}; }

    std::uint32_t getPixel(int x, int y) const;   // RGB; 0 outside
    std::uint32_t getPixel32(int x, int y) const; // ARGB; 0 outside
    void setPixel32(int x, int y, std::uint32_t argb);
    void fillRect(const Rectangle& r, std::uint32_t argb);
    // Pixels of a rectangle, row by row, clipped to the bitmap.
    std::vector<std::uint32_t> getVector(const Rectangle& r) const;
    void setVector(const Rectangle& r, const std::vector<std::uint32_t>& pixels);
    void colorTransform(const Rectangle& r, const ColorTransform& ct);
    void copyPixels(const BitmapData& source, const Rectangle& sourceRect, Point destPoint);
    // Draws a display object (with its children) or another bitmap into this one.
    void draw(const DisplayObject& source, const Matrix& matrix = Matrix{}, bool smoothing = false);
    void draw(const BitmapData& source, const Matrix& matrix = Matrix{}, bool smoothing = false);
    std::shared_ptr<BitmapData> clone() const;
    void lock() {}
    void unlock() {}

    // PNG encoding; false (with a message on stderr) when it cannot be written.
    bool writePng(const std::string& path) const;
    std::vector<std::uint8_t> encodePng() const;

    // Runs step on these pixels right before they are first read, written or drawn, so work on an
    // image nobody shows yet is never done. Steps run in the order given.
    void whenFirstUsed(std::function<void(BitmapData&)> step);

    // Changes with every write of the pixels.
    std::uint64_t version() const { return mVersion; }
    // True while every pixel is the one premultiplied colour given back, with no pixels made yet.
    bool uniformColor(std::uint32_t& premultiplied) const;

    // The cairo surface behind it, for the renderer.
    cairo_surface_t* surfaceHandle() const;
    // The renderer's resampled copies of these pixels.
    ScaledCopies& scaledCopies() const;

  private:
    BitmapData(std::shared_ptr<PixelStore> store, int width, int height, bool transparent);
    // The pixels for reading; made, decoded and prepared as needed.
    cairo_surface_t* readable() const;
    // The pixels for writing: no longer shared with any other BitmapData.
    cairo_surface_t* writable();
    std::uint32_t* row(cairo_surface_t* surface, int y) const;
    void changed();
    // Only the pixels x0..x1 x y0..y1 changed.
    void changed(int x0, int y0, int x1, int y1);
    // True when writing these pixels, row by row, into the pixel rectangle [x0, x1) x [y0, y1) would
    // leave every pixel as it is.
    bool unchangedBy(int x0, int y0, int x1, int y1, const std::vector<std::uint32_t>& pixels) const;

    mutable std::shared_ptr<PixelStore> mStore; // null while the bitmap is one colour
    mutable std::vector<std::function<void(BitmapData&)>> mFirstUse;
    std::uint32_t mFill = 0; // premultiplied, while mStore is null
    int mWidth = 0, mHeight = 0;
    bool mTransparent = true;
    std::uint64_t mVersion = 0;
    mutable bool mPreparing = false;
    mutable std::unique_ptr<ScaledCopies> mScaled;
};

} // namespace platform
