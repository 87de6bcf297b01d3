/*
 * Builds soft round ink stamps and presses them into a bitmap. makeBrushes fills each disc through
 * a pixel callback, brushPixel computes a fading, grainy alpha that such a callback can return,
 * and stamp merges one finished brush with the pixels already there. Nothing is remembered between
 * calls; the scratch buffer belongs to the caller.
 */
#include "utils/InkBrush.h"

namespace ink {

std::uint32_t brushPixel(double random, double dx, double dy, double radiusSquare, std::uint32_t inkColor) {
    // With random 0.5 at half the squared radius, alpha is -60 + 255 - 127.5 = 67.5, cut to 67.
    // The OR keeps that value only if inkColor has a zero top byte.
    const double alpha = random * -120 + 255 - (dx * dx + dy * dy) * 255 / radiusSquare;
    if (alpha > 0)
        return static_cast<std::uint32_t>(static_cast<int>(alpha)) << 24 | inkColor;
    return inkColor;
}

std::vector<std::vector<std::uint32_t>>
makeBrushes(unsigned count, unsigned radius,
            const std::function<std::uint32_t(double, double, double)>& pixel) {
    const unsigned size = 2 * radius + 1;
    std::vector<std::vector<std::uint32_t>> brushes(count, std::vector<std::uint32_t>(size * size, 0));
    const int r = static_cast<int>(radius);
    const double r2 = double(r) * r;
    for (auto& brush : brushes) {
        for (unsigned x = 0; x < size; ++x) {
            for (unsigned y = 0; y < size; ++y) {
                const int dx = static_cast<int>(x) - r;
                const int dy = static_cast<int>(y) - r;
                if (dx * dx + dy * dy <= r * r)
                    brush[x + y * size] = pixel(dx, dy, r2);
            }
        }
    }
    return brushes;
}

void stamp(platform::BitmapData& bitmap, const platform::Rectangle& patch,
           const std::vector<std::uint32_t>& brush, std::vector<std::uint32_t>& scratch) {
    scratch = bitmap.getVector(patch);
    if (scratch.size() != brush.size())
        return;
    // With one ink colour the greater pixel is the more opaque one.
    for (std::size_t i = 0; i < brush.size(); ++i) {
        if (brush[i] > scratch[i])
            scratch[i] = brush[i];
    }
    bitmap.setVector(patch, scratch);
}

} // namespace ink
