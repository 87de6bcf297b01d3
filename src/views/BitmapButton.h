#pragma once

#include "platform/Sprite.h"

#include <memory>

// An option button: shows its active face for the chosen option, its enabled face otherwise, or an
// optional third (locked) face.
class BitmapButton : public platform::Sprite {
  public:
    // locked may be null: the button then has two faces.
    BitmapButton(std::shared_ptr<platform::Sprite> active, std::shared_ptr<platform::Sprite> enabled,
                 std::shared_ptr<platform::Sprite> locked);

    // Replaces the faces and keeps the face shown.
    virtual void update(std::shared_ptr<platform::Sprite> active, std::shared_ptr<platform::Sprite> enabled,
                        std::shared_ptr<platform::Sprite> locked);
    virtual void setActive();
    virtual void setEnabled();
    virtual void setLocked();

    bool mIsActive = false;
    bool mIsEnabled = true;
    bool mIsLocked = false;
    bool mSkipLocked = false;
    std::shared_ptr<platform::Sprite> mActive;
    std::shared_ptr<platform::Sprite> mEnabled;
    std::shared_ptr<platform::Sprite> mLocked;

  private:
    void showFaces();
};
