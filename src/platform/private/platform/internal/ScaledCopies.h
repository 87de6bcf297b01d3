#pragma once

// Internal to the platform layer: resampled copies of a bitmap's pixels. A bitmap shown scaled, turned or
// off whole pixels is always shown from a copy resampled under its device transform and copied into the
// frame at whole device pixels: a frame drawn in parts then shows the same pixels as the whole frame, and
// a still bitmap is filtered once rather than every frame.

#include "platform/Matrix.h"
#include "platform/Rectangle.h"
#include "platform/internal/CopyPlace.h"

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace platform {

class ScaledCopies {
  public:
    ScaledCopies() = default;
    ~ScaledCopies();
    ScaledCopies(const ScaledCopies&) = delete;
    ScaledCopies& operator=(const ScaledCopies&) = delete;

    // Paints pixels (width x height, version as given) under toDevice from a copy resampled with filter
    // that holds what lies inside frame (device pixels). The copy is kept for later frames only while a
    // frame is drawn: any other drawing (a check, a bitmap's draw()) makes its own and keeps nothing.
    // False: nothing painted (no copy could be made), draw directly.
    bool paint(cairo_t* cr, cairo_surface_t* pixels, int width, int height, std::uint64_t version,
               const Matrix& toDevice, cairo_filter_t filter, double alpha, const Rectangle& frame);

  private:
    struct Key {
        CopyPlace place;
        std::uint64_t version = 0;
        cairo_filter_t filter = CAIRO_FILTER_FAST;
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        Key key;
        cairo_surface_t* surface = nullptr;
        std::uint64_t lastUse = 0;
    };

    std::vector<Entry> mEntries;
    std::uint64_t mUses = 0;
};

} // namespace platform
