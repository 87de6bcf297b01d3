#pragma once

#include "platform/Sprite.h"

#include <memory>

namespace platform {
class Bitmap;
}

// A sign of the drag-and-drop equation (plus, minus, equals): one picture at a place.
class DragAndDropBitmapSprite : public platform::Sprite {
  public:
    DragAndDropBitmapSprite(std::shared_ptr<platform::Bitmap> img, double x, double y);

    std::shared_ptr<platform::Bitmap> mImg;
    bool mDragMode = false;
};
