#include "platform/Bitmap.h"

#include "platform/internal/Damage.h"
#include "platform/internal/RenderContext.h"
#include "platform/internal/ScaledCopies.h"

namespace platform {

Bitmap::Bitmap(std::shared_ptr<BitmapData> data, const char*, bool smoothing)
    : mData(std::move(data)), mSmoothing(smoothing) {}

void Bitmap::setSmoothing(bool v) {
    changing();
    mSmoothing = v;
}

Rectangle Bitmap::contentBounds(bool) const {
    if (!mData)
        return {};
    return mData->rect();
}

void Bitmap::renderContent(RenderContext& ctx, const Matrix& toDevice, double alpha) const {
    if (!mData)
        return;
    const bool pixelAligned = toDevice.a == 1 && toDevice.d == 1 && toDevice.b == 0 && toDevice.c == 0;
    if (ctx.outside(toDevice, mData->rect())) {
        Damage::shown(*mData, toDevice, !pixelAligned);
        return;
    }
    cairo_t* cr = ctx.cr;
    std::uint32_t fill = 0;
    if (mData->uniformColor(fill)) {
        // One colour all over: the same picture without making the pixels.
        std::uint32_t argb = unpremultiply(fill);
        cairo_save(cr);
        ctx.setMatrix(toDevice);
        cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0,
                              (argb & 0xFF) / 255.0, (argb >> 24) / 255.0);
        cairo_rectangle(cr, 0, 0, mData->width(), mData->height());
        cairo_clip(cr);
        if (alpha >= 1) {
            cairo_paint(cr);
        } else {
            cairo_paint_with_alpha(cr, alpha);
        }
        cairo_restore(cr);
        Damage::shown(*mData, toDevice, false);
        return;
    }
    cairo_surface_t* surface = mData->surfaceHandle();
    cairo_filter_t filter = pixelAligned ? CAIRO_FILTER_FAST
                            : mSmoothing ? CAIRO_FILTER_BILINEAR
                                         : CAIRO_FILTER_NEAREST;
    // Scaled, the pixels are resampled once and the copy shown while nothing changes.
    if (!pixelAligned &&
        mData->scaledCopies().paint(cr, surface, mData->width(), mData->height(), mData->version(), toDevice,
                                    filter, alpha, ctx.frame())) {
        Damage::shown(*mData, toDevice, false);
        return;
    }
    Damage::shown(*mData, toDevice, !pixelAligned);
    cairo_save(cr);
    ctx.setMatrix(toDevice);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), filter);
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
