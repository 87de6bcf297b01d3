/*
 * Puts the picture at the sprite's own origin, so moving the sprite places it.
 */
#include "utils/drag_and_drop/DragAndDropBitmapSprite.h"

#include "platform/Bitmap.h"

DragAndDropBitmapSprite::DragAndDropBitmapSprite(std::shared_ptr<platform::Bitmap> img, double x, double y)
    : mImg(std::move(img)) {
    mImg->setX(0);
    mImg->setY(0);
    addChild(mImg);
    setX(x);
    setY(y);
}
