#pragma once

// The values that travel between the game screen and the recogniser worker. Plain data: the worker side
// must not depend on the display layer.

#include <vector>

// One written symbol, its fields in the order the recogniser reads them.
struct AreaRecord {
    // The strokes, in the order they were added; each holds x0, y0, x1, y1, ... in board pixels.
    std::vector<std::vector<double>> vectors;
    // The box of every point of the strokes, widened by 12 pixels on each side.
    double topLeftX = 0;
    double topLeftY = 0;
    double bottomRightX = 0;
    double bottomRightY = 0;
    // Pool slot of the area's highlight box (0-7), 999 when it has none.
    unsigned spriteIndex = 999;

    bool operator==(const AreaRecord&) const = default;
};

// The areas of one board, sorted by left edge.
using RecognitionRequest = std::vector<AreaRecord>;

// Nine integers: status (10 not recognised, else -1), the digits of areas 1 to 6 (0-9, 10 not a digit,
// -1 no area), minus flag (1 or -1) and comma index (-1 when none).
using RecognitionReply = std::vector<int>;
