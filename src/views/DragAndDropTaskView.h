#pragma once

#include "platform/Sprite.h"
#include "utils/drag_and_drop/DragAndDropGameEngine.h"

class Main;

// The drag-and-drop screen, made only in editions that turn it on. For now: hidden until activated,
// its corner controls follow the screen fit, and its engine hears the end of success sounds.
class DragAndDropTaskView : public platform::Sprite {
  public:
    explicit DragAndDropTaskView(Main* app);

    // The level is not used yet.
    void activate(unsigned gameLevel);
    void deactivate();
    void updateOffset();

    Main* mApp;
    DragAndDropGameEngine mGameEngine;
    std::shared_ptr<platform::Sprite> mBtnBack;
};
