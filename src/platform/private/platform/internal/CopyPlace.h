#pragma once

// Internal to the platform layer: where a copy of a picture drawn under one device transform lies. Copies
// are made from the transform's linear part, its offset within a pixel and the copy's pixels counted from
// the offset's whole pixels, so two places that compare equal give the same pixels, wherever in the frame
// the copy is put.

#include "platform/Matrix.h"
#include "platform/Rectangle.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {

struct CopyPlace {
    double a = 0, b = 0, c = 0, d = 0, fx = 0, fy = 0;
    int x = 0, y = 0, w = 0, h = 0;
    // The copy's corner in the frame, whole device pixels; not part of what the copy holds.
    double left = 0, top = 0;

    bool operator==(const CopyPlace& o) const {
        return a == o.a && b == o.b && c == o.c && d == o.d && fx == o.fx && fy == o.fy && x == o.x &&
               y == o.y && w == o.w && h == o.h;
    }
    bool empty() const { return w <= 0 || h <= 0; }
    // The transform that draws into the copy.
    Matrix inCopy() const { return {a, b, c, d, fx - x, fy - y}; }

    // area: the device pixels the picture covers, cut to frame. Nothing when they are not finite or lie
    // too far off to count in whole pixels: then the picture is drawn directly.
    static std::optional<CopyPlace> of(const Matrix& m, const Rectangle& area, const Rectangle& frame) {
        constexpr double FAR = 1e8;
        const double x0 = std::floor(std::max(area.x, frame.x)), y0 = std::floor(std::max(area.y, frame.y));
        const double x1 = std::ceil(std::min(area.right(), frame.right()));
        const double y1 = std::ceil(std::min(area.bottom(), frame.bottom()));
        if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1) ||
            !(std::abs(m.tx) < FAR) || !(std::abs(m.ty) < FAR))
            return std::nullopt;
        const double wholeX = std::floor(m.tx), wholeY = std::floor(m.ty);
        CopyPlace p;
        p.a = m.a, p.b = m.b, p.c = m.c, p.d = m.d, p.fx = m.tx - wholeX, p.fy = m.ty - wholeY;
        p.x = static_cast<int>(x0 - wholeX), p.y = static_cast<int>(y0 - wholeY);
        p.w = std::max(0, static_cast<int>(x1 - x0)), p.h = std::max(0, static_cast<int>(y1 - y0));
        p.left = x0, p.top = y0;
        return p;
    }
};

} // namespace platform
