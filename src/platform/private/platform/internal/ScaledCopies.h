#pragma once

// Internal to the platform layer: resampled copies of a bitmap's pixels, so that a bitmap shown scaled
// is filtered once rather than every frame.

#include "platform/Matrix.h"
#include "platform/Rectangle.h"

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

    // Paints pixels (width x height, version as given) under toDevice, which scales without rotating,
    // from a copy resampled with filter; the copy is made the second time the same placement is asked
    // for, so a scale that changes every frame is never copied. False: nothing painted, draw directly.
    // A large copy holds only what lies inside frame (device pixels): the same copy serves every frame
    // that draws only parts of it again.
    bool paint(cairo_t* cr, cairo_surface_t* pixels, int width, int height, std::uint64_t version,
               const Matrix& toDevice, cairo_filter_t filter, double alpha, const Rectangle& frame);

  private:
    struct Key {
        double a = 0, d = 0, tx = 0, ty = 0; // for a small copy, tx and ty keep only the fraction
        int x = 0, y = 0, w = 0, h = 0;      // device pixels the copy covers
        std::uint64_t version = 0;
        cairo_filter_t filter = CAIRO_FILTER_FAST;
        bool window = false; // a large bitmap's part inside the window
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        Key key;
        cairo_surface_t* surface = nullptr;
        std::uint64_t lastUse = 0;
    };

    std::vector<Entry> mEntries;
    Key mLastAsked;
    bool mAsked = false;
    std::uint64_t mUses = 0;
};

} // namespace platform
