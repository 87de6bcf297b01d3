#pragma once

// A runtime on a headless stage with the virtual clock, for the tests and the headless player.

#include "platform/HeadlessBackend.h"
#include "platform/Runtime.h"
#include "platform/Stage.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

namespace testsupport {

class HeadlessRuntime {
  public:
    explicit HeadlessRuntime(int width = 1280, int height = 800) {
        auto backend = std::make_unique<platform::HeadlessBackend>(width, height);
        mBackend = backend.get();
        mRuntime = std::make_unique<platform::Runtime>(std::move(backend), platform::Runtime::Clock::Virtual);
    }

    platform::Runtime& runtime() { return *mRuntime; }
    platform::Stage& stage() { return mRuntime->stage(); }
    platform::HeadlessBackend& backend() { return *mBackend; }

    // Runs exactly one more frame.
    void frame() {
        auto n = mRuntime->frameCount();
        while (mRuntime->frameCount() == n)
            mRuntime->advance(1);
    }
    void advance(double ms) { mRuntime->advance(ms); }

    // Frames until done() holds, worker threads running meanwhile; false after `limit` of wall time.
    bool advanceUntil(const std::function<bool()>& done,
                      std::chrono::seconds limit = std::chrono::seconds(30)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            mRuntime->advance(17);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    // Straight (not premultiplied) ARGB of a pixel of the last presented frame.
    std::uint32_t pixel(int x, int y) const {
        const auto& f = mBackend->lastFrame();
        std::uint32_t p = f.at(static_cast<std::size_t>(y) * mBackend->pixelWidth() + x);
        std::uint32_t a = p >> 24;
        if (a == 0 || a == 255)
            return p;
        auto u = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
        return a << 24 | u((p >> 16) & 0xFF) << 16 | u((p >> 8) & 0xFF) << 8 | u(p & 0xFF);
    }

    // Taps at a stage point: down and up on one frame each.
    void tap(double x, double y) {
        mBackend->pointerDown(x, y);
        frame();
        mBackend->pointerUp(x, y);
        frame();
    }

  private:
    platform::HeadlessBackend* mBackend = nullptr;
    std::unique_ptr<platform::Runtime> mRuntime;
};

} // namespace testsupport
