/*
 * Shows a bitmap through a resampled copy instead of filtering it straight into the frame. paint()
 * works out where the bitmap falls, looks for a kept copy with an equal key, resamples a new one
 * if there is none, then copies it over with alpha. While Damage::drawing() holds, a new copy
 * joins mEntries, which owns its surfaces; otherwise it lives for one call.
 */
#include "platform/internal/ScaledCopies.h"

#include "platform/internal/Damage.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// A bitmap keeps a few copies: one per scale (and sub-pixel offset) it is shown at.
constexpr std::size_t kCopies = 4;
} // namespace

ScaledCopies::~ScaledCopies() {
    for (auto& e : mEntries)
        cairo_surface_destroy(e.surface);
}

bool ScaledCopies::paint(cairo_t* cr, cairo_surface_t* pixels, int width, int height, std::uint64_t version,
                         const Matrix& m, cairo_filter_t filter, double alpha, const Rectangle& frame) {
    const auto place = CopyPlace::of(
        m, m.transformRect({0, 0, static_cast<double>(width), static_cast<double>(height)}), frame);
    if (!place)
        return false;
    // Nothing to show counts as painted: false would send the caller to draw directly.
    if (place->empty())
        return true;
    // Alpha stays out of the key, so a fading bitmap reuses one copy.
    const Key key{*place, version, filter};

    auto found = std::find_if(mEntries.begin(), mEntries.end(), [&](const Entry& e) { return e.key == key; });
    cairo_surface_t* copy = found != mEntries.end() ? found->surface : nullptr;
    if (!copy) {
        copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, place->w, place->h);
        if (cairo_surface_status(copy) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(copy);
            return false;
        }
        // Made from the key alone: the same key gives the same pixels.
        cairo_t* c = cairo_create(copy);
        const Matrix inCopy = place->inCopy();
        cairo_matrix_t cm{inCopy.a, inCopy.b, inCopy.c, inCopy.d, inCopy.tx, inCopy.ty};
        cairo_set_matrix(c, &cm);
        cairo_set_source_surface(c, pixels, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(c), filter);
        // Edges stay sharp: nothing is sampled from outside the pixels.
        cairo_pattern_set_extend(cairo_get_source(c), CAIRO_EXTEND_PAD);
        // Padding repeats the edge pixels without end; this clip stops them at the bitmap's
        // bounds.
        cairo_rectangle(c, 0, 0, width, height);
        cairo_clip(c);
        cairo_paint(c);
        cairo_destroy(c);
        cairo_surface_flush(copy);
        if (Damage::drawing()) {
            // Copies of older pixels are of no more use.
            std::erase_if(mEntries, [&](Entry& e) {
                bool stale = e.key.version != version;
                if (stale)
                    cairo_surface_destroy(e.surface);
                return stale;
            });
            // When full, the least recently used copy goes: with lastUse 5, 9, 7 and 8, the one at
            // 5.
            if (mEntries.size() >= kCopies) {
                auto oldest =
                    std::min_element(mEntries.begin(), mEntries.end(),
                                     [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
                cairo_surface_destroy(oldest->surface);
                mEntries.erase(oldest);
            }
            mEntries.push_back({key, copy, 0});
            // Erasing and pushing invalidate iterators, so found is set anew; its lastUse of 0 is
            // replaced just below.
            found = mEntries.end() - 1;
        }
    }
    if (found != mEntries.end())
        found->lastUse = ++mUses;

    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, copy, place->left, place->top);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_FAST);
    if (alpha >= 1) {
        cairo_paint(cr);
    } else {
        cairo_paint_with_alpha(cr, alpha);
    }
    cairo_restore(cr);
    // Still at the end means the copy was not kept, so it is released here.
    if (found == mEntries.end())
        cairo_surface_destroy(copy);
    return true;
}

} // namespace platform
