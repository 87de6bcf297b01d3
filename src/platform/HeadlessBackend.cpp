#include "platform/HeadlessBackend.h"

#include <cstring>

namespace platform {

HeadlessBackend::HeadlessBackend(int width, int height) : mWidth(width), mHeight(height) {}

void HeadlessBackend::push(InputEvent e) {
    std::lock_guard lock(mMutex);
    mQueue.push_back(e);
}

void HeadlessBackend::pollInput(std::vector<InputEvent>& out) {
    std::lock_guard lock(mMutex);
    out.insert(out.end(), mQueue.begin(), mQueue.end());
    mQueue.clear();
}

void HeadlessBackend::present(const std::uint32_t* pixels, int width, int height, int strideBytes,
                              const Area& changed) {
    // Kept as the window keeps it: only the changed part is copied over the last frame.
    Area copy = changed;
    if (mFrame.size() != static_cast<std::size_t>(width) * height || mFrameWidth != width) {
        mFrame.assign(static_cast<std::size_t>(width) * height, 0);
        mFrameWidth = width;
        copy = {0, 0, width, height};
    }
    for (int y = copy.y; y < copy.y + copy.height; ++y) {
        std::memcpy(&mFrame[static_cast<std::size_t>(y) * width + copy.x],
                    reinterpret_cast<const unsigned char*>(pixels) +
                        static_cast<std::size_t>(y) * strideBytes + static_cast<std::size_t>(copy.x) * 4,
                    static_cast<std::size_t>(copy.width) * 4);
    }
    mChanged = changed;
    ++mPresented;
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
