/*
 * Builds transforms step by step, each step acting on the result of those before it, so their
 * order matters: scale(2, 2) then translate(10, 0) takes x = 3 to 16, the other order takes it to
 * 26.
 */
#pragma once

#include "platform/Point.h"
#include "platform/Rectangle.h"

#include <cmath>

namespace platform {

// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    void identity() { *this = Matrix{}; }
    void translate(double dx, double dy) {
        tx += dx;
        ty += dy;
    }
    // Appends a scale: applied after the current transform.
    void scale(double sx, double sy) {
        a *= sx;
        c *= sx;
        tx *= sx;
        b *= sy;
        d *= sy;
        ty *= sy;
    }
    void rotate(double radians) {
        double cs = std::cos(radians), sn = std::sin(radians);
        // A positive angle turns the x axis towards the y axis: a quarter turn takes (1, 0) to (0,
        // 1).
        Matrix r{cs, sn, -sn, cs, 0, 0};
        concat(r);
    }
    // this = this then m.
    void concat(const Matrix& m) {
        // Collected apart, because each sum needs the old fields; m may even be this matrix.
        Matrix r;
        r.a = a * m.a + b * m.c;
        r.b = a * m.b + b * m.d;
        r.c = c * m.a + d * m.c;
        r.d = c * m.b + d * m.d;
        r.tx = tx * m.a + ty * m.c + m.tx;
        r.ty = tx * m.b + ty * m.d + m.ty;
        *this = r;
    }
    Point transformPoint(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Returns false and leaves the matrix as it was when it flattens the plane, as after scale(0,
    // 1).
    bool invert() {
        double det = a * d - b * c;
        if (det == 0)
            return false;
        Matrix r;
        r.a = d / det;
        r.b = -b / det;
        r.c = -c / det;
        r.d = a / det;
        r.tx = (c * ty - d * tx) / det;
        r.ty = (b * tx - a * ty) / det;
        *this = r;
        return true;
    }
    // Bounds of a transformed rectangle.
    Rectangle transformRect(const Rectangle& r) const {
        if (r.isEmpty())
            return {};
        // After a rotation any corner can be the outermost, so all four are measured.
        Point p[4] = {transformPoint({r.x, r.y}), transformPoint({r.right(), r.y}),
                      transformPoint({r.x, r.bottom()}), transformPoint({r.right(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (auto& q : p) {
            l = std::min(l, q.x);
            t = std::min(t, q.y);
            rr = std::max(rr, q.x);
            bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
};

} // namespace platform
