#pragma once

// Handwritten digits recorded on a pen tablet (UNIPEN text, optionally LZW-compressed as .Z), and the
// feeder that turns one recorded digit into the strokes a finger would leave on the answer board.

#include <string>
#include <vector>

namespace pendata {

struct Point {
    double x;
    double y;
};

using Stroke = std::vector<Point>;

// One written digit: its label, the writer's number and the pen strokes in the order they were written,
// in tablet units with y pointing up.
struct Sample {
    int digit;
    int writer;
    std::vector<Stroke> strokes;
};

// Reads every digit of a UNIPEN file. A file that starts with the .Z magic (1F 9D) is unpacked by running
// `gzip -dc -- FILE` (an argument list, never a shell); any other file is read as plain text. Throws
// std::runtime_error naming the path when the file is missing or cannot be read or unpacked, or when its
// text is malformed.
std::vector<Sample> readUnipen(const std::string& path);

// How a digit is placed on the board: its tablet height becomes `height` board pixels (uniform scale),
// its box is centred on (centreX, centreY), and each stroke is sampled `rate` times per second.
struct FeedOptions {
    double height = 200;
    double rate = 60;
    double centreX = 740;
    double centreY = 500;
};

// The tablet's pen samples per second.
constexpr double TABLET_RATE = 100;

// The strokes of `sample` in board pixels (y pointing down), scaled, centred and resampled in time: the
// points at 0, 1/rate, 2/rate ... seconds of each stroke, linearly interpolated between the tablet's
// samples, fractions kept; a point equal to the one before it is dropped. Throws std::invalid_argument
// for a height or rate that is not a positive finite number.
std::vector<Stroke> toBoardStrokes(const Sample& sample, const FeedOptions& options = {});

} // namespace pendata
