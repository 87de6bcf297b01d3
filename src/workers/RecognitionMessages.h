#pragma once

// The values that travel between the game screen and the recogniser worker. Plain data: the worker side
// must not depend on the display layer.

#include <cstddef>
#include <vector>

// One written symbol, its fields in the order the recogniser reads them.
struct AreaRecord {
    // The strokes, in the order they were added; each holds x0, y0, x1, y1, ... in board pixels.
    std::vector<std::vector<double>> vectors;
    // The box of every point of the strokes, widened by AREA_PADDING pixels on each side.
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

// How far an area's box reaches past its ink on every side; the recogniser takes it off again.
inline constexpr double AREA_PADDING = 12;

// Nine integers: status (10 not recognised, else -1), the digits of areas 1 to 6 (0-9, 10 not a digit,
// -1 no area), minus flag (1 or -1) and comma index (-1 when none).
using RecognitionReply = std::vector<int>;

// The reply's slots.
inline constexpr std::size_t REPLY_STATUS = 0;
inline constexpr std::size_t REPLY_FIRST_DIGIT = 1;
inline constexpr std::size_t REPLY_LAST_DIGIT = 6;
inline constexpr std::size_t REPLY_MINUS = 7;
inline constexpr std::size_t REPLY_COMMA = 8;
inline constexpr std::size_t REPLY_SIZE = 9;
// A request of more areas than the reply has digit slots is not read at all.
inline constexpr std::size_t REPLY_MAX_AREAS = REPLY_LAST_DIGIT - REPLY_FIRST_DIGIT + 1;

// The values in them: "not recognised" in the status and in a digit slot; "nothing" (status read, no area,
// no minus, no comma); a leading minus found.
inline constexpr int REPLY_NOT_RECOGNISED = 10;
inline constexpr int REPLY_NONE = -1;
inline constexpr int REPLY_MINUS_FOUND = 1;

// Inside the recogniser only, never sent: an area slot that held no area.
inline constexpr int AREA_NO_RESULT = 100;
