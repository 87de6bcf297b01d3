#pragma once

#include <memory>

namespace platform {
class Bitmap;
class SimpleButton;
class Sprite;
} // namespace platform

// What both result panels draw alike: the framed background and the restart button.
class ResultPanel {
  public:
    static std::shared_ptr<platform::Sprite> drawPanel();
    // Tints both faces and places the button in the panel.
    static std::shared_ptr<platform::SimpleButton>
    restartButton(const std::shared_ptr<platform::Bitmap>& up, const std::shared_ptr<platform::Bitmap>& down,
                  double panelWidth);
};
