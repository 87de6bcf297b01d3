#pragma once

#include "platform/Sprite.h"

class Main;

// The info screen. For now: hidden until activated, and its corner control follows the screen fit.
class InfoView : public platform::Sprite {
  public:
    explicit InfoView(Main* app);

    void activate();
    void deactivate();
    // Keeps the back button 5 design pixels from the physical top-left corner.
    void updateOffset();

    Main* mApp;
    std::shared_ptr<platform::Sprite> mBtnBack;
};
