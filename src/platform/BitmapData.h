#pragma once

#include "platform/ColorTransform.h"
#include "platform/Matrix.h"
#include "platform/Point.h"
#include "platform/Rectangle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace platform {

class DisplayObject;

// Pixels, ARGB with alpha in the top byte at this interface. Stored premultiplied for drawing, so
// every read, write and colour transform converts. Several bitmaps may show one BitmapData.
class BitmapData {
  public:
    // Sizes must be 1..16384; anything else throws std::invalid_argument.
    BitmapData(int width, int height, bool transparent = true, std::uint32_t fillColor = 0xFFFFFFFF);
    ~BitmapData();
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;

    // Reads a PNG file; null (with a message on stderr) when it cannot.
    static std::shared_ptr<BitmapData> fromPngFile(const std::string& path);

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    bool transparent() const { return mTransparent; }
    Rectangle rect() const { return {0, 0, double(mWidth), double(mHeight)}; }

    std::uint32_t getPixel(int x, int y) const;   // RGB; 0 outside
    std::uint32_t getPixel32(int x, int y) const; // ARGB; 0 outside
    void setPixel(int x, int y, std::uint32_t rgb);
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

    // The cairo surface behind it, for the renderer.
    cairo_surface_t* surfaceHandle() const { return mSurface; }

  private:
    // Takes ownership of an ARGB32 image surface.
    BitmapData(cairo_surface_t* surface, bool transparent);
    std::uint32_t* row(int y) const;
    void changed() const;

    cairo_surface_t* mSurface = nullptr;
    int mWidth = 0, mHeight = 0, mStride = 0;
    bool mTransparent = true;
};

} // namespace platform
