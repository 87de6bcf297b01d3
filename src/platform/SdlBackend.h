#pragma once

#include "platform/Backend.h"

#include <memory>
#include <string>

namespace platform {

// A resizable SDL window. The mouse or a finger is the pointer, Escape is the back key, and
// minimising or hiding the window sends the program to the background.
class SdlBackend : public Backend {
  public:
    // Throws std::runtime_error when no window can be opened.
    SdlBackend(const std::string& title, int width, int height);
    ~SdlBackend() override;

    int pixelWidth() const override;
    int pixelHeight() const override;
    void pollInput(std::vector<InputEvent>& out) override;
    void present(const std::uint32_t* pixels, int width, int height, int strideBytes,
                 const std::vector<Area>& changed) override;
    void waitForInput(double timeoutMs) override;
    void waitForWork(double timeoutMs) override;
    void wake() override;
    double realTimeMs() const override;

  private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

} // namespace platform
