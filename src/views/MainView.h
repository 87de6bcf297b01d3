#pragma once

#include "platform/Sprite.h"

class Main;

// The level screen. For now only what start-up and the stores need of it: activation, the debug
// overlay and the refresh of its level buttons.
class MainView : public platform::Sprite {
  public:
    explicit MainView(Main* app);

    void activate();
    void deactivate();
    void enableInteractivity();
    void disableInteractivity();
    // Adds the debug overlay when asked for, and names the recogniser module's compression.
    void addStats();
    // Refreshes the level buttons from the progress store.
    void updateGameButtons();

    Main* mApp;
};
