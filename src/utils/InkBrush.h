#pragma once

// The soft round brush both writing surfaces use: the answer boards and the notepad.

#include "platform/BitmapData.h"
#include "platform/Rectangle.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace ink {

// One pixel of a brush: more opaque towards the centre, with random grain. Alpha 0 keeps the ink colour.
std::uint32_t brushPixel(double random, double dx, double dy, double radiusSquare, std::uint32_t inkColor);

// `count` square brushes of side 2 * radius + 1, filled column by column with pixel(dx, dy, radius²) inside
// the disc and 0 outside.
std::vector<std::vector<std::uint32_t>>
makeBrushes(unsigned count, unsigned radius,
            const std::function<std::uint32_t(double, double, double)>& pixel);

// Stamps brush at patch, keeping the greater pixel so stamps never lighten the ink. A patch reaching
// outside the bitmap comes back short and is dropped whole. scratch is reused between stamps.
void stamp(platform::BitmapData& bitmap, const platform::Rectangle& patch,
           const std::vector<std::uint32_t>& brush, std::vector<std::uint32_t>& scratch);

// Calls paint at every `step` pixels along the longer axis from (lastX, lastY) towards (x, y), so that a fast
// stroke stays unbroken; (lastX, lastY) ends at the last point painted.
template <typename Paint>
void stepTowards(double& lastX, double& lastY, double x, double y, double step, Paint paint) {
    const double dx = x - lastX, dy = y - lastY;
    if (std::abs(dx) > step && std::abs(dx) > std::abs(dy)) {
        const double stepX = dx < 0 ? -step : step;
        const double stepY = dy / (std::abs(dx) / step);
        while (std::abs(x - lastX) > step) {
            lastX += stepX;
            lastY += stepY;
            paint(lastX, lastY);
        }
    } else if (std::abs(dy) > step) {
        const double stepY = dy < 0 ? -step : step;
        const double stepX = dx / (std::abs(dy) / step);
        while (std::abs(y - lastY) > step) {
            lastX += stepX;
            lastY += stepY;
            paint(lastX, lastY);
        }
    }
}

} // namespace ink
