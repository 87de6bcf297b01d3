#include "platform/Bitmap.h"

#include "platform/internal/Damage.h"
#include "platform/internal/PictureCopy.h"
#include "platform/internal/RenderContext.h"
#include "platform/internal/ScaledCopies.h"

#include <cmath>

namespace platform {

Bitmap::Bitmap(std::shared_ptr<BitmapData> data, const char*, bool smoothing)
    : mData(std::move(data)), mSmoothing(smoothing), mFill(std::make_unique<PictureCopy>()) {}

Bitmap::~Bitmap() = default;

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
    // Where its pixels show, drawn or not: a later write to them is drawn again there.
    Damage::shown(*mData, toDevice);
    if (ctx.outside(toDevice, mData->rect()))
        return;
    const auto whole = [](double v) { return v == std::round(v); };
    // Unscaled and unturned, each pixel is taken whole wherever it lands (smoothing would only blur a
    // bitmap placed between pixels); on whole pixels too, each lands on one pixel of the frame.
    const bool unscaled = toDevice.a == 1 && toDevice.d == 1 && toDevice.b == 0 && toDevice.c == 0;
    const bool pixelAligned = unscaled && whole(toDevice.tx) && whole(toDevice.ty);
    cairo_t* cr = ctx.cr;
    std::uint32_t fill = 0;
    if (mData->uniformColor(fill)) {
        // One colour all over: the same picture without making the pixels, from a copy at whole pixels
        // unless its edges fall on whole pixels.
        const Rectangle device = toDevice.transformRect(mData->rect());
        const bool exact = toDevice.b == 0 && toDevice.c == 0 && whole(device.x) && whole(device.y) &&
                           whole(device.right()) && whole(device.bottom());
        const auto paintFill = [&](cairo_t* c, const Matrix& m) {
            std::uint32_t argb = unpremultiply(fill);
            cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
            cairo_set_matrix(c, &cm);
            cairo_set_source_rgba(c, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0,
                                  (argb & 0xFF) / 255.0, (argb >> 24) / 255.0);
            cairo_rectangle(c, 0, 0, mData->width(), mData->height());
            cairo_clip(c);
            if (alpha >= 1) {
                cairo_paint(c);
            } else {
                cairo_paint_with_alpha(c, alpha);
            }
        };
        if (exact) {
            cairo_save(cr);
            paintFill(cr, toDevice);
            cairo_restore(cr);
        } else {
            mFill->paint(ctx, toDevice, alpha, device, fill, paintFill);
        }
        return;
    }
    cairo_surface_t* surface = mData->surfaceHandle();
    cairo_filter_t filter = unscaled     ? CAIRO_FILTER_FAST
                            : mSmoothing ? CAIRO_FILTER_BILINEAR
                                         : CAIRO_FILTER_NEAREST;
    if (!pixelAligned && mData->scaledCopies().paint(cr, surface, mData->width(), mData->height(),
                                                     mData->version(), toDevice, filter, alpha, ctx.frame()))
        return;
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
