#pragma once

// Recognition requests whose replies do not depend on the digit rules: every area a square of the same size
// on one line (neither a flat minus sign nor a low, small comma), drawn either as a dense scribble that the
// dispatcher always rejects for its ink, or as a simple shape.

#include "workers/RecognitionMessages.h"

#include <algorithm>
#include <vector>

namespace requestfixture {

constexpr double SIDE = 60;
constexpr double TOP = 100;

// An area record around the given strokes, its box padded by 12 pixels as the boards send it.
inline AreaRecord area(std::vector<std::vector<double>> strokes) {
    AreaRecord r;
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (const auto& stroke : strokes)
        for (std::size_t i = 0; i + 1 < stroke.size(); i += 2) {
            left = std::min(left, stroke[i]);
            right = std::max(right, stroke[i]);
            top = std::min(top, stroke[i + 1]);
            bottom = std::max(bottom, stroke[i + 1]);
        }
    r.vectors = std::move(strokes);
    r.topLeftX = left - 12;
    r.topLeftY = top - 12;
    r.bottomRightX = right + 12;
    r.bottomRightY = bottom + 12;
    return r;
}

// Back and forth across the square every two pixels: far more than 200 ink cells.
inline AreaRecord scribble(double left) {
    std::vector<double> stroke;
    for (int i = 0; i <= SIDE / 2; ++i) {
        stroke.push_back(i % 2 ? left + SIDE : left);
        stroke.push_back(TOP + 2 * i);
    }
    return area({stroke});
}

// The square's outline, one stroke.
inline AreaRecord square(double left) {
    return area({{left, TOP, left + SIDE, TOP, left + SIDE, TOP + SIDE, left, TOP + SIDE, left, TOP}});
}

// Its two diagonals, two strokes.
inline AreaRecord cross(double left) {
    return area({{left, TOP, left + SIDE, TOP + SIDE}, {left + SIDE, TOP, left, TOP + SIDE}});
}

// n scribbles side by side, 100 pixels apart.
inline RecognitionRequest scribbles(int n) {
    RecognitionRequest request;
    for (int i = 0; i < n; ++i)
        request.push_back(scribble(20 + 100.0 * i));
    return request;
}

} // namespace requestfixture
