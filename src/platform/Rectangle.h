/*
 * Describes areas by corner and size, with the right and bottom edges outside, so neighbours that
 * touch share no point. A zero or negative size counts as empty.
 */
#pragma once

#include <algorithm>

namespace platform {

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(double px, double py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }

    // The smallest rectangle holding both; an empty one adds nothing.
    Rectangle unionWith(const Rectangle& o) const {
        // When both are empty the result is this one, position included.
        if (o.isEmpty())
            return *this;
        if (isEmpty())
            return o;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        return {l, t, r - l, b - t};
    }
    Rectangle intersection(const Rectangle& o) const {
        double l = std::max(x, o.x), t = std::max(y, o.y);
        double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        // Touching is not overlapping: spans 0 to 10 and 10 to 20 give l = r = 10, and the result
        // is all zeros.
        if (r <= l || b <= t)
            return {};
        return {l, t, r - l, b - t};
    }
    // Compares fields exactly, so empty rectangles at different positions are unequal.
    bool operator==(const Rectangle&) const = default;
};

} // namespace platform
