/*
 * Keeps a stage's input and output in memory: scripted input is queued under a mutex until
 * pollInput() hands it over, and present() copies the frame's pixels into mFrame. Once a mismatch
 * callback is set, that copy is compared with the stage drawn afresh on a surface of its own:
 * after a presented frame, at intervals while nothing is presented, and on request. The comparison
 * reaches the stage through the current runtime and is skipped when there is none. The mutex
 * guards the queue alone, not the frame, the counters or the size.
 */
#include "platform/HeadlessBackend.h"

#include "platform/Runtime.h"
#include "platform/Stage.h"

#include <cairo.h>

#include <cstring>
#include <sstream>

namespace platform {

HeadlessBackend::HeadlessBackend(int width, int height) : mWidth(width), mHeight(height) {}

HeadlessBackend::~HeadlessBackend() {
    if (mWhole)
        cairo_surface_destroy(mWhole);
}

void HeadlessBackend::push(InputEvent e) {
    std::lock_guard lock(mMutex);
    mQueue.push_back(e);
}

void HeadlessBackend::pollInput(std::vector<InputEvent>& out) {
    std::lock_guard lock(mMutex);
    // Appended, not assigned: the runtime may already have put a pointer move carried over from
    // the last frame at the front.
    out.insert(out.end(), mQueue.begin(), mQueue.end());
    mQueue.clear();
}

void HeadlessBackend::present(const std::uint32_t* pixels, int width, int height, int strideBytes,
                              const std::vector<Area>& changed) {
    // Kept as the window keeps it: only the changed parts are copied over the last frame.
    std::vector<Area> copy = changed;
    // The width is compared as well as the count, since 200 x 100 and 100 x 200 both hold 20000
    // pixels but break their rows at different places. After a change of size no old pixel is in
    // place, so the whole frame is copied whatever the caller listed.
    if (mFrame.size() != static_cast<std::size_t>(width) * height || mFrameWidth != width) {
        mFrame.assign(static_cast<std::size_t>(width) * height, 0);
        mFrameWidth = width;
        copy = {{0, 0, width, height}};
    }
    for (const Area& a : copy) {
        for (int y = a.y; y < a.y + a.height; ++y) {
            // mFrame has no padding between rows while the source rows lie strideBytes apart, so
            // each row is copied alone. With a width of 100, an area at (10, 2) starts at element
            // 210 here and at byte 2 * strideBytes + 40 there. Areas are not clipped: they must
            // lie inside the frame.
            std::memcpy(&mFrame[static_cast<std::size_t>(y) * width + a.x],
                        reinterpret_cast<const unsigned char*>(pixels) +
                            static_cast<std::size_t>(y) * strideBytes + static_cast<std::size_t>(a.x) * 4,
                        static_cast<std::size_t>(a.width) * 4);
        }
    }
    // The caller's list is kept, even when a change of size made the copy a whole one.
    mChanged = changed;
    ++mPresented;
    if (mOnMismatch)
        compareWithWholeFrame(width, height,
                              copy != std::vector<Area>{{0, 0, width, height}} ? Shown::Parts : Shown::Whole);
}

void HeadlessBackend::presentedNothing() {
    Runtime* rt = Runtime::current();
    constexpr double STILL_CHECK_MS = 1000;
    // Any comparison sets mCheckedAt, so a frame presented meanwhile puts this one off too. The
    // test for an empty frame also keeps a zero mFrameWidth from being the divisor that gives the
    // height.
    if (mOnMismatch && rt && !mFrame.empty() && rt->now() - mCheckedAt >= STILL_CHECK_MS)
        compareWithWholeFrame(mFrameWidth, static_cast<int>(mFrame.size()) / mFrameWidth, Shown::Kept);
}

void HeadlessBackend::checkAgainstWholeFrames(std::function<void(const std::string&)> onMismatch) {
    mOnMismatch = std::move(onMismatch);
}

void HeadlessBackend::checkShownFrame() {
    Runtime* rt = Runtime::current();
    if (!mOnMismatch || !rt)
        return;
    // A frame presented or kept on the way is compared already.
    const int checked = mChecked;
    rt->renderIfChanged();
    // The count is unchanged when the call above compared nothing, for instance because the screen
    // was still and the last comparison less than a second old.
    if (mChecked == checked && !mFrame.empty())
        compareWithWholeFrame(mFrameWidth, static_cast<int>(mFrame.size()) / mFrameWidth, Shown::Kept);
}

void HeadlessBackend::compareWithWholeFrame(int width, int height, Shown how) {
    Runtime* rt = Runtime::current();
    if (!rt)
        return;
    // The surface is reused while the size stays the same, which is why it has to be cleared
    // before drawing.
    if (!mWhole || cairo_image_surface_get_width(mWhole) != width ||
        cairo_image_surface_get_height(mWhole) != height) {
        if (mWhole)
            cairo_surface_destroy(mWhole);
        mWhole = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    }
    cairo_surface_t* whole = mWhole;
    cairo_t* cr = cairo_create(whole);
    // Drawn on nothing, as a new frame is.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    // Back to normal drawing: with CLEAR still set, whatever the stage draws would erase instead.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    rt->stage().renderTo(cr);
    cairo_destroy(cr);
    // Cairo must finish pending drawing before the pixels are read directly.
    cairo_surface_flush(whole);
    ++mChecked;
    mCheckedAt = rt->now();
    if (how == Shown::Parts)
        ++mCheckedPartial;
    const unsigned char* data = cairo_image_surface_get_data(whole);
    const int stride = cairo_image_surface_get_stride(whole);
    for (int y = 0; y < height; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        const std::uint32_t* shown = &mFrame[static_cast<std::size_t>(y) * width];
        // Only the visible width is compared, as a cairo row may end in padding.
        if (std::memcmp(row, shown, static_cast<std::size_t>(width) * 4) == 0)
            continue;
        int x = 0;
        // Needs no bound: the rows are known to differ, so x stops before width.
        while (row[x] == shown[x])
            ++x;
        // How many pixels differ, from this row on.
        long differing = 0;
        // The rows above y were equal, so counting from here gives the total for the frame.
        for (int yy = y; yy < height; ++yy) {
            const auto* r =
                reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(yy) * stride);
            for (int xx = 0; xx < width; ++xx)
                differing += r[xx] != mFrame[static_cast<std::size_t>(yy) * width + xx];
        }
        std::ostringstream what;
        what << "frame " << mPresented
             << (how == Shown::Parts   ? " (drawn in parts)"
                 : how == Shown::Whole ? " (drawn whole)"
                                       : " (kept, nothing presented since)")
             << ": " << differing << " pixels differ, the first (" << x << ", " << y << ") is " << std::hex
             << shown[x] << " where the whole frame has " << row[x] << std::dec << "; drawn again:";
        for (const Area& a : mChanged)
            what << " [" << a.x << ", " << a.y << ", " << a.width << " x " << a.height << "]";
        mOnMismatch(what.str());
        // One report for each comparison, however many rows differ.
        break;
    }
}

void HeadlessBackend::pointerDown(double x, double y) {
    push({InputEvent::Kind::PointerDown, x, y});
}
void HeadlessBackend::pointerMove(double x, double y) {
    push({InputEvent::Kind::PointerMove, x, y});
}
void HeadlessBackend::pointerUp(double x, double y) {
    push({InputEvent::Kind::PointerUp, x, y});
}
void HeadlessBackend::pointerLeave() {
    push({InputEvent::Kind::PointerLeave});
}

void HeadlessBackend::keyDown(unsigned keyCode, unsigned charCode) {
    InputEvent e{InputEvent::Kind::KeyDown};
    e.keyCode = keyCode;
    e.charCode = charCode;
    push(e);
}

void HeadlessBackend::resize(int width, int height) {
    // pixelWidth() and pixelHeight() give the new size at once, while the stage learns of it only
    // when the queued event is handled.
    mWidth = width;
    mHeight = height;
    InputEvent e{InputEvent::Kind::Resize};
    e.width = width;
    e.height = height;
    push(e);
}

void HeadlessBackend::deactivate() {
    push({InputEvent::Kind::Deactivate});
}
void HeadlessBackend::activate() {
    push({InputEvent::Kind::Activate});
}

} // namespace platform
