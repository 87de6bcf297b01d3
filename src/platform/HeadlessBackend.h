#pragma once

#include "platform/Backend.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace platform {

// A stage in memory for tests: a scripted pointer and keyboard, frames kept as pixels.
// Scripted input is delivered at the next frame, as a touch screen delivers it.
class HeadlessBackend : public Backend {
  public:
    HeadlessBackend(int width, int height);
    ~HeadlessBackend() override;

    int pixelWidth() const override { return mWidth; }
    int pixelHeight() const override { return mHeight; }
    void pollInput(std::vector<InputEvent>& out) override;
    void present(const std::uint32_t* pixels, int width, int height, int strideBytes,
                 const std::vector<Area>& changed) override;
    void presentedNothing() override;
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
    // The parts of the last presented frame that were drawn again.
    const std::vector<Area>& lastChanged() const { return mChanged; }

    // Tests of drawing only what changed: from now on every presented frame is compared with the stage
    // drawn whole afresh, and one that differs is reported (where, and the two pixels). So is the frame
    // on show while nothing is presented, once a second of the runtime's time: a change that was missed
    // shows there. The stage drawn whole shares no copies nor surfaces with the frames. Null: no check.
    void checkAgainstWholeFrames(std::function<void(const std::string&)> onMismatch);
    // Draws what changed, if anything, and compares the frame on show with the stage drawn whole now
    // (with a check set): a test ends with it, so that no change is left unseen.
    void checkShownFrame();
    // Frames compared so far, and those of them drawn in parts.
    int checkedFrames() const { return mChecked; }
    int checkedPartialFrames() const { return mCheckedPartial; }

  private:
    void push(InputEvent e);
    enum class Shown { Whole, Parts, Kept };
    void compareWithWholeFrame(int width, int height, Shown how);
    int mWidth, mHeight;
    std::mutex mMutex;
    std::vector<InputEvent> mQueue;
    std::vector<std::uint32_t> mFrame;
    int mPresented = 0;
    int mFrameWidth = 0;
    std::vector<Area> mChanged;
    std::function<void(const std::string&)> mOnMismatch;
    int mChecked = 0;
    double mCheckedAt = 0; // the runtime's time of the last comparison
    int mCheckedPartial = 0;
    cairo_surface_t* mWhole = nullptr; // the stage drawn whole, for the check
};

} // namespace platform
