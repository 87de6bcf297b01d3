#pragma once

// Internal to the platform layer: which part of the frame has to be drawn again. A change to the display
// tree can move anything, so it means the whole frame. A write to some pixels of a bitmap, with nothing
// else changed, means only where the last whole frame showed those pixels: a finger writing on a board
// redraws a few stamps, not the window.

#include "platform/Matrix.h"
#include "platform/Rectangle.h"

namespace platform {

class BitmapData;

class Damage {
  public:
    // The whole frame is to be drawn again.
    static void everything();
    // Pixels of data (its own pixel rectangle) changed.
    static void pixels(const BitmapData& data, const Rectangle& area);
    // While a whole frame is drawn: data's pixels were drawn under toDevice.
    static void shown(const BitmapData& data, const Matrix& toDevice);

    struct Area {
        bool whole = true;
        int x = 0, y = 0, width = 0, height = 0; // when not whole: device pixels, inside the frame
        bool empty() const { return !whole && (width <= 0 || height <= 0); }
    };
    // What a width x height frame must draw again (whole anyway when asked), and the collection starts
    // over. After a whole frame is drawn, finish() ends the record of where bitmaps were shown.
    static Area take(int width, int height, bool whole);
    static void finish();
};

} // namespace platform
