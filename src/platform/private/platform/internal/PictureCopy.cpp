#include "platform/internal/PictureCopy.h"

#include "platform/internal/Damage.h"
#include "platform/internal/RenderContext.h"

#include <algorithm>
#include <cmath>

namespace platform {

PictureCopy::~PictureCopy() {
    if (mSurface)
        cairo_surface_destroy(mSurface);
}

void PictureCopy::paint(RenderContext& ctx, const Matrix& m, double alpha, const Rectangle& device,
                        std::uint64_t version, const std::function<void(cairo_t*, const Matrix&)>& draw) {
    cairo_t* cr = ctx.cr;
    const Rectangle& frame = ctx.frame();
    // A pixel round the bounds for antialiased edges; nothing past the frame.
    const auto place =
        CopyPlace::of(m, {device.x - 1, device.y - 1, device.width + 2, device.height + 2}, frame);
    if (!place) {
        // No place to copy to: drawn directly, whatever it shows.
        cairo_save(cr);
        draw(cr, m);
        cairo_restore(cr);
        return;
    }
    if (place->empty())
        return;
    const Key key{*place, alpha, version};
    cairo_surface_t* copy = mSurface && mKey == key ? mSurface : nullptr;
    if (!copy) {
        copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, place->w, place->h);
        if (cairo_surface_status(copy) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(copy);
            return;
        }
        // Made from the key alone: the same key gives the same pixels.
        cairo_t* c = cairo_create(copy);
        draw(c, place->inCopy());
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
    cairo_set_source_surface(cr, copy, place->left, place->top);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_FAST);
    cairo_paint(cr);
    cairo_restore(cr);
    if (copy != mSurface)
        cairo_surface_destroy(copy);
}

} // namespace platform
