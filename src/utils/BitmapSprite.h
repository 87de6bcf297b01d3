#pragma once

#include "platform/Sprite.h"

#include <memory>

namespace platform {
class Bitmap;
}

// A sprite holding one bitmap, optionally centred on the sprite's origin so that it can be rotated or
// scaled about its middle.
class BitmapSprite : public platform::Sprite {
  public:
    explicit BitmapSprite(std::shared_ptr<platform::Bitmap> content, bool shiftHalfSize = false,
                          double offsetY = 0, bool activateSmoothing = true);
};
