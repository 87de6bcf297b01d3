#pragma once

// Internal to the platform layer: the cairo context a frame is drawn with.

#include "platform/ColorTransform.h"
#include "platform/Matrix.h"
#include "platform/Rectangle.h"

#include <cairo.h>

#include <cstdint>
#include <utility>

namespace platform {

class RenderContext {
  public:
    explicit RenderContext(cairo_t* cr);
    cairo_t* cr;

    // Whether content within local bounds, drawn under toDevice, lies wholly outside what the frame
    // draws again: then it can be passed over. Everything is, while passing over.
    bool outside(const Matrix& toDevice, const Rectangle& local) const;
    // While set, objects are walked but draw nothing: they only note where they show (see Damage).
    // Returns the setting before.
    bool passOver(bool v) { return std::exchange(mPassingOver, v); }
    // The device pixels of the whole picture drawn into, however little of it is drawn again.
    const Rectangle& frame() const { return mFrame; }

    void setMatrix(const Matrix& m) const {
        cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
        cairo_set_matrix(cr, &cm);
    }

    // Colour transforms work on what an object and its children paint together: beginTint starts a
    // group bounded to deviceBounds (device pixels, widened for antialiasing), endTint transforms it
    // and paints it. False from beginTint means nothing of those bounds can show; then draw nothing
    // and skip endTint.
    bool beginTint(const Rectangle& deviceBounds);
    void endTint(const ColorTransform& ct);

  private:
    double mClipX0 = 0, mClipY0 = 0, mClipX1 = 0, mClipY1 = 0; // device pixels
    Rectangle mFrame;
    bool mPassingOver = false;
};

// Premultiplied (cairo) <-> straight ARGB.
inline std::uint32_t premultiply(std::uint32_t argb) {
    std::uint32_t a = argb >> 24;
    if (a == 255)
        return argb;
    if (a == 0)
        return 0;
    auto m = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return a << 24 | m((argb >> 16) & 0xFF) << 16 | m((argb >> 8) & 0xFF) << 8 | m(argb & 0xFF);
}
inline std::uint32_t unpremultiply(std::uint32_t p) {
    std::uint32_t a = p >> 24;
    if (a == 255)
        return p;
    if (a == 0)
        return 0;
    auto u = [a](std::uint32_t c) {
        std::uint32_t v = (c * 255 + a / 2) / a;
        return v > 255 ? 255u : v;
    };
    return a << 24 | u((p >> 16) & 0xFF) << 16 | u((p >> 8) & 0xFF) << 8 | u(p & 0xFF);
}

} // namespace platform
