#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

namespace assetgen {

// A colour as the art is written: 0xRRGGBB plus an alpha from 0 to 1.
struct Rgb {
    std::uint32_t hex = 0;
    double alpha = 1.0;

    double r() const { return ((hex >> 16) & 0xFF) / 255.0; }
    double g() const { return ((hex >> 8) & 0xFF) / 255.0; }
    double b() const { return (hex & 0xFF) / 255.0; }
    Rgb withAlpha(double a) const { return {hex, a}; }
};

// Text placement for Canvas::text: the ink box is centred on (x, y) or, for Baseline, the text's
// baseline starts at y and its ink is centred on x.
enum class TextAnchor { InkCentre, Baseline };

// One ARGB image being drawn, with the few shapes the art is made of. Owns its cairo surface.
class Canvas {
  public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    cairo_t* cr() const { return mCr; }
    cairo_surface_t* surface() const { return mSurface; }

    void setColour(Rgb c) const;
    // Paths (they start a new path).
    void roundedRect(double x, double y, double w, double h, double radius) const;
    void circle(double cx, double cy, double radius) const;
    void star(double cx, double cy, double outer, double inner, int points = 5, double rotation = 0) const;

    void fill(Rgb c) const;
    void fillPreserve(Rgb c) const;
    void stroke(Rgb c, double width) const;
    void strokePreserve(Rgb c, double width) const;
    // Fills the current path with transparency: for one-colour images whose details are holes.
    void cutOut() const;
    void cutOutStroke(double width) const;
    // A thick line with round caps.
    void line(double x0, double y0, double x1, double y1, Rgb c, double width) const;

    // Lays out `text` in `family` (a Pango family and style, "Andika Bold") at `pixelSize` and makes it
    // the current path at the anchor; returns the ink width.
    double textPath(const std::string& text, const std::string& family, double pixelSize, double x, double y,
                    TextAnchor anchor = TextAnchor::InkCentre) const;
    void text(const std::string& text, const std::string& family, double pixelSize, double x, double y, Rgb c,
              TextAnchor anchor = TextAnchor::InkCentre) const;
    // False with `error` set when the file cannot be written.
    bool writePng(const std::string& path, std::string& error) const;

  private:
    void release();

    int mWidth = 0;
    int mHeight = 0;
    cairo_surface_t* mSurface = nullptr;
    cairo_t* mCr = nullptr;
};

} // namespace assetgen
