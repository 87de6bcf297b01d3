#pragma once

// Internal to the platform layer: a picture (vector drawing, text, a one-colour rectangle) drawn once
// into pixels under one device transform, then copied into frames at whole device pixels. Copied so, a
// pixel is the same however a frame drawn in parts clips the picture; drawn directly, a clip through an
// antialiased edge can shade a pixel apart from the whole frame's.

#include "platform/Matrix.h"
#include "platform/Rectangle.h"
#include "platform/internal/CopyPlace.h"

#include <cairo.h>

#include <cstdint>
#include <functional>

namespace platform {

class RenderContext;

class PictureCopy {
  public:
    PictureCopy() = default;
    ~PictureCopy();
    PictureCopy(const PictureCopy&) = delete;
    PictureCopy& operator=(const PictureCopy&) = delete;

    // Paints what draw paints with alpha, within device (device pixels) under toDevice. draw gets a
    // context and toDevice moved to the copy's corner by whole pixels. version changes whenever what draw
    // paints changes otherwise. The copy is kept for later frames only while a frame
    // is drawn: any other drawing (a check, a bitmap's draw()) makes its own and keeps nothing.
    void paint(RenderContext& ctx, const Matrix& toDevice, double alpha, const Rectangle& device,
               std::uint64_t version, const std::function<void(cairo_t*, const Matrix&)>& draw);

  private:
    struct Key {
        CopyPlace place;
        double alpha = 1;
        std::uint64_t version = 0;
        bool operator==(const Key&) const = default;
    };
    Key mKey;
    cairo_surface_t* mSurface = nullptr;
};

} // namespace platform
