#include "platform/internal/RenderContext.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Device pixels added around an object's bounds: antialiased edges and hairlines reach past them.
constexpr double TINT_MARGIN = 2;

// setColor and its kin: every channel replaced by one colour, alpha only scaled.
bool isPlainColour(const ColorTransform& ct) {
    return ct.redMultiplier == 0 && ct.greenMultiplier == 0 && ct.blueMultiplier == 0 &&
           ct.alphaOffset == 0 && ct.alphaMultiplier >= 0 && ct.alphaMultiplier <= 1;
}

bool isAlphaOnly(const ColorTransform& ct) {
    return ct.redMultiplier == 1 && ct.greenMultiplier == 1 && ct.blueMultiplier == 1 && ct.redOffset == 0 &&
           ct.greenOffset == 0 && ct.blueOffset == 0 && ct.alphaOffset == 0 && ct.alphaMultiplier >= 0 &&
           ct.alphaMultiplier <= 1;
}

// An offset as the per-pixel path turns it into a channel value.
double channel(double offset) {
    return std::floor(std::clamp(offset, 0.0, 255.0)) / 255.0;
}

// The general path: every covered pixel of the group, unpremultiplied, transformed and premultiplied
// again. Fully transparent pixels stay so, whatever the offsets say.
void transformPixels(cairo_pattern_t* group, const ColorTransform& ct) {
    cairo_surface_t* s = nullptr;
    if (cairo_pattern_get_surface(group, &s) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE)
        return;
    cairo_surface_flush(s);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            if (row[x])
                row[x] = premultiply(ct.apply(unpremultiply(row[x])));
        }
    }
    cairo_surface_mark_dirty(s);
}

} // namespace

RenderContext::RenderContext(cairo_t* cr) : cr(cr) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_clip_extents(cr, &mClipX0, &mClipY0, &mClipX1, &mClipY1);
    cairo_restore(cr);
    cairo_surface_t* target = cairo_get_target(cr);
    if (cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_IMAGE) {
        mFrame = {0, 0, static_cast<double>(cairo_image_surface_get_width(target)),
                  static_cast<double>(cairo_image_surface_get_height(target))};
    } else {
        mFrame = {mClipX0, mClipY0, mClipX1 - mClipX0, mClipY1 - mClipY0};
    }
}

bool RenderContext::outside(const Matrix& toDevice, const Rectangle& local) const {
    if (mPassingOver)
        return true;
    Rectangle d = toDevice.transformRect(local);
    // NaN compares false: such content is drawn, whatever it shows.
    return d.x - TINT_MARGIN >= mClipX1 || d.y - TINT_MARGIN >= mClipY1 ||
           d.right() + TINT_MARGIN <= mClipX0 || d.bottom() + TINT_MARGIN <= mClipY0;
}

bool RenderContext::beginTint(const Rectangle& b) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    if (std::isfinite(b.x) && std::isfinite(b.y) && std::isfinite(b.width) && std::isfinite(b.height)) {
        double x0 = std::floor(b.x - TINT_MARGIN), y0 = std::floor(b.y - TINT_MARGIN);
        double x1 = std::ceil(b.x + b.width + TINT_MARGIN), y1 = std::ceil(b.y + b.height + TINT_MARGIN);
        cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
        cairo_clip(cr);
    }
    double cx0, cy0, cx1, cy1;
    cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
    if (cx1 <= cx0 || cy1 <= cy0) {
        cairo_restore(cr);
        return false;
    }
    // The group's pixels are those of the clip, not of the whole target.
    cairo_push_group(cr);
    return true;
}

void RenderContext::endTint(const ColorTransform& ct) {
    cairo_pattern_t* group = cairo_pop_group(cr);
    if (isPlainColour(ct)) {
        // The content only decides coverage: the colour through its alpha.
        cairo_set_source_rgba(cr, channel(ct.redOffset), channel(ct.greenOffset), channel(ct.blueOffset),
                              ct.alphaMultiplier);
        cairo_mask(cr, group);
    } else if (isAlphaOnly(ct)) {
        cairo_set_source(cr, group);
        cairo_paint_with_alpha(cr, ct.alphaMultiplier);
    } else {
        transformPixels(group, ct);
        cairo_set_source(cr, group);
        cairo_paint(cr);
    }
    cairo_pattern_destroy(group);
    cairo_restore(cr);
}

} // namespace platform
