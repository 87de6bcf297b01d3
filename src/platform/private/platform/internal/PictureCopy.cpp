#include "platform/internal/PictureCopy.h"

#include "platform/internal/Damage.h"
#include "platform/internal/RenderContext.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Past this many pixels from the frame an offset is drawn directly: its whole pixels would not fit.
constexpr double FAR = 1e8;
} // namespace

PictureCopy::~PictureCopy() {
    if (mSurface)
        cairo_surface_destroy(mSurface);
}

void PictureCopy::paint(RenderContext& ctx, const Matrix& m, double alpha, const Rectangle& device,
                        std::uint64_t version, const std::function<void(cairo_t*, const Matrix&)>& draw) {
    cairo_t* cr = ctx.cr;
    const Rectangle& frame = ctx.frame();
    // A pixel round the bounds for antialiased edges; nothing past the frame.
    const double x0 = std::floor(std::max(device.x - 1, frame.x));
    const double y0 = std::floor(std::max(device.y - 1, frame.y));
    const double x1 = std::ceil(std::min(device.right() + 1, frame.right()));
    const double y1 = std::ceil(std::min(device.bottom() + 1, frame.bottom()));
    const double wholeX = std::floor(m.tx), wholeY = std::floor(m.ty);
    const bool finite = std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1) &&
                        std::abs(m.tx) < FAR && std::abs(m.ty) < FAR;
    if (!finite) {
        // No place to copy to: drawn directly, whatever it shows.
        cairo_save(cr);
        draw(cr, m);
        cairo_restore(cr);
        return;
    }
    if (x1 <= x0 || y1 <= y0)
        return;
    Key key{m.a,
            m.b,
            m.c,
            m.d,
            m.tx - wholeX,
            m.ty - wholeY,
            static_cast<int>(x0 - wholeX),
            static_cast<int>(y0 - wholeY),
            static_cast<int>(x1 - x0),
            static_cast<int>(y1 - y0),
            alpha,
            version};
    cairo_surface_t* copy = mSurface && mKey == key ? mSurface : nullptr;
    if (!copy) {
        copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, key.w, key.h);
        if (cairo_surface_status(copy) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(copy);
            return;
        }
        // Made from the key alone: the same key gives the same pixels.
        Matrix shifted{key.a, key.b, key.c, key.d, key.fx - key.x, key.fy - key.y};
        cairo_t* c = cairo_create(copy);
        draw(c, shifted);
        cairo_destroy(c);
        cairo_surface_flush(copy);
        if (Damage::drawing()) {
            if (mSurface)
                cairo_surface_destroy(mSurface);
            mSurface = copy;
            mKey = key;
        }
    }
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, copy, x0, y0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_FAST);
    cairo_paint(cr);
    cairo_restore(cr);
    if (copy != mSurface)
        cairo_surface_destroy(copy);
}

} // namespace platform
