#pragma once

#include "platform/Backend.h"

#include <mutex>
#include <vector>

namespace platform {

// A stage in memory for tests: a scripted pointer and keyboard, frames kept as pixels.
// Scripted input is delivered at the next frame, as a touch screen delivers it.
class HeadlessBackend : public Backend {
  public:
    HeadlessBackend(int width, int height);

    int pixelWidth() const override { return mWidth; }
    int pixelHeight() const override { return mHeight; }
    void pollInput(std::vector<InputEvent>& out) override;
    void present(const std::uint32_t* pixels, int width, int height, int strideBytes,
                 const Area& changed) override;
    void waitForInput(double) override {}
    void waitForWork(double) override {}
    void wake() override {}

    void pointerDown(double x, double y);
    void pointerMove(double x, double y);
    void pointerUp(double x, double y);
    void pointerLeave();
    void keyDown(unsigned keyCode, unsigned charCode = 0);
    void resize(int width, int height);
    void deactivate();
    void activate();

    int presentedFrames() const { return mPresented; }
    // Premultiplied ARGB of the last presented frame.
    const std::vector<std::uint32_t>& lastFrame() const { return mFrame; }
    // The part of the last presented frame that was drawn again.
    Area lastChanged() const { return mChanged; }

  private:
    void push(InputEvent e);
    int mWidth, mHeight;
    std::mutex mMutex;
    std::vector<InputEvent> mQueue;
    std::vector<std::uint32_t> mFrame;
    int mPresented = 0;
    int mFrameWidth = 0;
    Area mChanged;
};

} // namespace platform
