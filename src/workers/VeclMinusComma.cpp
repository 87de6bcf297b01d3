#include "workers/Vecl.h"

#include <cstddef>

// The two whole-answer checks. They look at the areas' boxes, which the boards pad by 12 pixels on every
// side; the values below take the padding off again.

namespace {

double top(const AreaRecord& r) {
    return r.topLeftY + AREA_PADDING;
}
double bottom(const AreaRecord& r) {
    return r.bottomRightY - AREA_PADDING;
}
double width(const AreaRecord& r) {
    return r.bottomRightX - r.topLeftX - 2 * AREA_PADDING;
}
double height(const AreaRecord& r) {
    return r.bottomRightY - r.topLeftY - 2 * AREA_PADDING;
}
double centre(const AreaRecord& r) {
    return (r.topLeftY + r.bottomRightY) / 2;
}

} // namespace

// A leading minus: a flat first symbol lying within the middle band of the symbol it stands before.
int Vecl::ab() {
    const std::size_t n = request.size();
    if (n < 2) {
        trace("Exit M: 001");
        return -1;
    }
    const AreaRecord& first = request[0];
    // The boards never send a box narrower than its padding; such a box is no minus either.
    if (!(width(first) > 0)) {
        trace("Exit M: 002");
        return -1;
    }
    if (height(first) / width(first) > 0.3) {
        trace("Exit M: 003");
        return -1;
    }

    // The reference is the next symbol, unless that one is a low mark (its top below the middle of the
    // first area, and the lowest such top): then the one after it.
    std::size_t reference = 1;
    if (n >= 3) {
        double best = centre(first);
        std::size_t lowest = 0;
        for (std::size_t i = 1; i < n; ++i) {
            if (top(request[i]) > best) {
                best = top(request[i]);
                lowest = i;
            }
        }
        reference = lowest == 1 ? 2 : 1;
    }
    const AreaRecord& ref = request[reference];
    const double margin = (bottom(ref) - top(ref)) * 0.15;
    if (top(first) < top(ref) + margin || bottom(first) > bottom(ref) - margin) {
        trace("Exit M: 004");
        return -1;
    }
    request.erase(request.begin());
    return 1;
}

// A decimal comma: the lowest symbol, starting in the bottom 40 % of the others and at most half as tall,
// that the digit rules do not read as a 2, 3, 4, 5 or 8.
int Vecl::aa() {
    const std::size_t n = request.size();
    if (n < 2) {
        trace("Exit C: 001");
        return -1;
    }
    std::size_t candidate = 0;
    for (std::size_t i = 1; i < n; ++i)
        if (centre(request[i]) > centre(request[candidate]))
            candidate = i;

    double sumTop = 0;
    double sumBottom = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (i == candidate)
            continue;
        sumTop += top(request[i]);
        sumBottom += bottom(request[i]);
    }
    const double others = static_cast<double>(n - 1);
    const double meanTop = sumTop / others;
    const double meanBottom = sumBottom / others;
    const double h = meanBottom - meanTop;

    const AreaRecord& c = request[candidate];
    if (top(c) < meanBottom - 0.4 * h) {
        trace("Exit C: 002");
        return -1;
    }
    if (height(c) > 0.5 * h) {
        trace("Exit C: 003");
        return -1;
    }

    // A small digit written low is not a comma.
    mf();
    loadSlot(1, c);
    mc();
    mb();
    switch (slot(1).areaResult) {
    case 2:
    case 3:
    case 4:
    case 5:
    case 8:
        trace("Exit C: 005");
        return -1;
    default:
        break;
    }
    request.erase(request.begin() + static_cast<std::ptrdiff_t>(candidate));
    return static_cast<int>(candidate);
}
