#pragma once

// Internal to the platform layer: which parts of the frame have to be drawn again. An object that moves,
// turns, fades, changes its content, or is added or removed, means where it showed in the last frame and
// where it shows now, with its children. A write to some pixels of a bitmap means only where the last
// frame showed those pixels: a finger writing on a board redraws a few stamps, not the window. What has no
// known place (a resize, the stage itself, an object shown only through a button) means the whole frame.

#include "platform/Matrix.h"
#include "platform/Rectangle.h"

#include <cstdint>
#include <vector>

namespace platform {

class BitmapData;
class DisplayObject;

class Damage {
  public:
    // The whole frame is to be drawn again.
    static void everything();
    // Before o changes how or where it shows: where it shows now, and where it shows when the next
    // frame is drawn, are drawn again. Called once per object between two frames (see round()).
    static void object(const DisplayObject& o);
    // o is going: it is no longer waited for.
    static void forget(const DisplayObject& o);
    // Pixels of data (its own pixel rectangle) changed.
    static void pixels(const BitmapData& data, const Rectangle& area);
    // While a frame is drawn: data's pixels show under toDevice, whether this drawing reaches them or
    // not. Everything is drawn so that a clip does not change a pixel of it (see PictureCopy): a frame is
    // drawn again only where something changed.
    static void shown(const BitmapData& data, const Matrix& toDevice);

    // Counts the frames drawn: an object noted in this round needs no second note until the next.
    static std::uint64_t round();
    // The round of the last frame drawn, for objects to remember that they were in it.
    static bool drawing();
    static std::uint64_t drawnRound();

    // Device pixels of a frame: [x, x + width) x [y, y + height).
    struct Box {
        int x = 0, y = 0, width = 0, height = 0;
        bool operator==(const Box&) const = default;
    };
    struct Area {
        bool whole = true;
        std::vector<Box> boxes; // when not whole: disjoint, inside the frame
        bool empty() const { return !whole && boxes.empty(); }
    };
    // What a width x height frame must draw again (whole anyway when asked), and the collection starts
    // over. A frame that is drawn is framed by begin() and finish(), which record where bitmaps show.
    static Area take(int width, int height, bool whole);
    static void begin();
    static void finish();
};

} // namespace platform
