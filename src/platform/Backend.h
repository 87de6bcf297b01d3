#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// What the window or the headless test stage feeds into the main loop.
struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        PointerLeave,
        KeyDown,
        KeyUp,
        Resize,
        Deactivate,
        Activate,
        Quit
    };
    Kind kind;
    double x = 0, y = 0;
    unsigned keyCode = 0, charCode = 0;
    int width = 0, height = 0;
};

// The surface the program runs on: a window, or memory for tests. The main loop is the same for both;
// only where input comes from, how time passes and where frames go differ.
class Backend {
  public:
    virtual ~Backend() = default;
    virtual int pixelWidth() const = 0;
    virtual int pixelHeight() const = 0;
    // Input that arrived since the last call, in order.
    virtual void pollInput(std::vector<InputEvent>& out) = 0;
    // Device pixels of a frame.
    struct Area {
        int x = 0, y = 0, width = 0, height = 0;
        bool operator==(const Area&) const = default;
    };
    // Shows a rendered frame: premultiplied ARGB32 rows, of which only the pixels in the areas of
    // changed (apart, inside the frame) differ from the frame shown before.
    virtual void present(const std::uint32_t* pixels, int width, int height, int strideBytes,
                         const std::vector<Area>& changed) = 0;
    // A frame was due and nothing in it shows: the frame shown stays as it is.
    virtual void presentedNothing() {}
    // Real clock: sleeps until input arrives, wake() is called, or the timeout passes (an infinite
    // timeout: no deadline).
    virtual void waitForInput(double timeoutMs) = 0;
    // Real clock, between two frames: sleeps until wake() is called or the timeout passes. Input does
    // not end it: it is read at the next frame anyway, and waking for it would only spin.
    virtual void waitForWork(double timeoutMs) = 0;
    // Thread-safe: ends a waitForInput or waitForWork early.
    virtual void wake() = 0;
    // Milliseconds of a monotonic clock.
    virtual double realTimeMs() const;
};

} // namespace platform
