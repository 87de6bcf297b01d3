#pragma once

#include "platform/Sprite.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

namespace platform {
class Event;
class TextField;
} // namespace platform

// Debug overlay: once a second, the frames drawn since the last refresh and the memory the program
// uses now and at most, in megabytes ("61 45.3/52.1").
class MyStats : public platform::Sprite {
  public:
    MyStats();

    void updateCoordinates(double x, double y);
    // "addedToStage": shows the text and starts counting frames.
    void init(platform::Event& event);
    // "enterFrame".
    void update(platform::Event& event);

    // Where the memory figure (bytes) comes from; tests put a fixed figure here.
    std::function<std::uint64_t()> memorySource;

  private:
    std::shared_ptr<platform::TextField> statsText;
    std::uint32_t timer = 0;
    std::uint32_t fps = 0;
    std::uint32_t timerPrev = 0;
    double mem = std::numeric_limits<double>::quiet_NaN();
    double memMax = 0;
};
