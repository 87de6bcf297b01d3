/*
 * Passes measuring, drawing and hit testing of the sprite's own content to its Graphics; an empty
 * drawing is never hit.
 */
#include "platform/Sprite.h"

namespace platform {

Rectangle Sprite::contentBounds(bool withStroke) const {
    return mGraphics.bounds(withStroke);
}

void Sprite::renderContent(RenderContext& ctx, const Matrix& toDevice, double alpha) const {
    mGraphics.render(ctx, toDevice, alpha);
}

bool Sprite::hitsContent(Point p) const {
    return !mGraphics.empty() && mGraphics.hits(p.x, p.y);
}

} // namespace platform
