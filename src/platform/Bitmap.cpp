#include "platform/Bitmap.h"

#include "platform/internal/RenderContext.h"

namespace platform {

Bitmap::Bitmap(std::shared_ptr<BitmapData> data, const char*, bool smoothing)
    : mData(std::move(data)), mSmoothing(smoothing) {}

void Bitmap::setBitmapData(std::shared_ptr<BitmapData> data) {
    mData = std::move(data);
    invalidate();
}

void Bitmap::setSmoothing(bool v) {
    mSmoothing = v;
    invalidate();
}

Rectangle Bitmap::contentBounds(bool) const {
    if (!mData)
        return {};
    return mData->rect();
}

void Bitmap::renderContent(RenderContext& ctx, const Matrix& toDevice, double alpha) const {
    if (!mData)
        return;
    cairo_surface_t* surface = mData->surfaceHandle();
    cairo_t* cr = ctx.cr;
    cairo_save(cr);
    ctx.setMatrix(toDevice);
    cairo_set_source_surface(cr, surface, 0, 0);
    bool pixelAligned = toDevice.a == 1 && toDevice.d == 1 && toDevice.b == 0 && toDevice.c == 0;
    cairo_pattern_set_filter(cairo_get_source(cr), pixelAligned ? CAIRO_FILTER_FAST
                                                   : mSmoothing ? CAIRO_FILTER_BILINEAR
                                                                : CAIRO_FILTER_NEAREST);
    // Edges stay sharp: nothing is sampled from outside the pixels.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_rectangle(cr, 0, 0, mData->width(), mData->height());
    cairo_clip(cr);
    if (alpha >= 1) {
        cairo_paint(cr);
    } else {
        cairo_paint_with_alpha(cr, alpha);
    }
    cairo_restore(cr);
}

} // namespace platform
