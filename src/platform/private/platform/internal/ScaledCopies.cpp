#include "platform/internal/ScaledCopies.h"

#include "platform/internal/Damage.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Above this many device pixels a copy holds only the part inside the window, and there is one.
constexpr double kLargePixels = 512.0 * 512.0;
// Small bitmaps keep a few copies: one per scale (and sub-pixel offset) they are shown at.
constexpr std::size_t kSmallCopies = 4;
} // namespace

ScaledCopies::~ScaledCopies() {
    for (auto& e : mEntries)
        cairo_surface_destroy(e.surface);
}

bool ScaledCopies::paint(cairo_t* cr, cairo_surface_t* pixels, int width, int height, std::uint64_t version,
                         const Matrix& m, cairo_filter_t filter, double alpha, const Rectangle& frame) {
    if (m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0)
        return false;
    double x0 = m.tx, y0 = m.ty, x1 = m.tx + m.a * width, y1 = m.ty + m.d * height;
    bool large = (x1 - x0) * (y1 - y0) > kLargePixels;

    Key key{m.a, m.d, m.tx, m.ty, 0, 0, 0, 0, version, filter, large};
    int offsetX = 0, offsetY = 0;
    if (large) {
        // Only what the window shows.
        double cx0 = frame.x, cy0 = frame.y, cx1 = frame.right(), cy1 = frame.bottom();
        key.x = static_cast<int>(std::floor(std::max(x0, cx0)));
        key.y = static_cast<int>(std::floor(std::max(y0, cy0)));
        key.w = static_cast<int>(std::ceil(std::min(x1, cx1))) - key.x;
        key.h = static_cast<int>(std::ceil(std::min(y1, cy1))) - key.y;
        if (key.w <= 0 || key.h <= 0)
            return true;
    } else {
        // The whole image at this scale and sub-pixel offset, placed at a whole pixel.
        offsetX = static_cast<int>(std::floor(m.tx));
        offsetY = static_cast<int>(std::floor(m.ty));
        key.tx = m.tx - offsetX;
        key.ty = m.ty - offsetY;
        key.x = 0;
        key.y = 0;
        key.w = static_cast<int>(std::ceil(key.tx + m.a * width));
        key.h = static_cast<int>(std::ceil(key.ty + m.d * height));
    }

    auto found = std::find_if(mEntries.begin(), mEntries.end(), [&](const Entry& e) { return e.key == key; });
    if (found == mEntries.end()) {
        // Only the frames on show count as asking: a picture drawn on the side (a check, a bitmap's
        // draw()) changes nothing about how the next frame paints.
        if (!Damage::drawing())
            return false;
        bool again = mAsked && mLastAsked == key;
        mLastAsked = key;
        mAsked = true;
        if (!again)
            return false;
        cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, key.w, key.h);
        if (cairo_surface_status(copy) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(copy);
            return false;
        }
        // Drawn exactly as the bitmap is drawn into the frame, only shifted to the copy's corner.
        cairo_t* c = cairo_create(copy);
        cairo_matrix_t cm{m.a, 0, 0, m.d, large ? m.tx - key.x : key.tx, large ? m.ty - key.y : key.ty};
        cairo_set_matrix(c, &cm);
        cairo_set_source_surface(c, pixels, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(c), filter);
        cairo_pattern_set_extend(cairo_get_source(c), CAIRO_EXTEND_PAD);
        cairo_rectangle(c, 0, 0, width, height);
        cairo_clip(c);
        cairo_paint(c);
        cairo_destroy(c);
        cairo_surface_flush(copy);

        // Copies of older pixels or placements are of no more use.
        std::erase_if(mEntries, [&](Entry& e) {
            bool stale = e.key.version != version || (large && e.key.window);
            if (stale)
                cairo_surface_destroy(e.surface);
            return stale;
        });
        if (mEntries.size() >= kSmallCopies) {
            auto oldest =
                std::min_element(mEntries.begin(), mEntries.end(),
                                 [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
            cairo_surface_destroy(oldest->surface);
            mEntries.erase(oldest);
        }
        mEntries.push_back({key, copy, 0});
        found = mEntries.end() - 1;
    }
    found->lastUse = ++mUses;

    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, found->surface, large ? key.x : offsetX, large ? key.y : offsetY);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_FAST);
    if (alpha >= 1) {
        cairo_paint(cr);
    } else {
        cairo_paint_with_alpha(cr, alpha);
    }
    cairo_restore(cr);
    return true;
}

} // namespace platform
