#include "utils/BitmapSprite.h"
#include "platform/Trace.h"

#include "platform/Bitmap.h"

#include <iostream>

BitmapSprite::BitmapSprite(std::shared_ptr<platform::Bitmap> content, bool shiftHalfSize, double offsetY,
                           bool activateSmoothing) {
    if (!content) {
        platform::warn() << "BitmapSprite: no bitmap given; the sprite stays empty\n";
        return;
    }
    if (activateSmoothing)
        content->setSmoothing(true);
    // Half sizes stay fractional: an odd-sized image sits on a half pixel rather than off centre.
    if (shiftHalfSize) {
        content->setX(-content->width() * 0.5);
        content->setY(-content->height() * 0.5);
    }
    content->setY(content->y() + offsetY);
    addChild(std::move(content));
}
