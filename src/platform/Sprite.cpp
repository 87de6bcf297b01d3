#include "platform/Sprite.h"

#include "platform/internal/RenderContext.h"

namespace platform {

Rectangle Sprite::contentBounds(bool withStroke) const {
    return mGraphics.bounds(withStroke);
}

void Sprite::renderContent(RenderContext& ctx, const Matrix& toDevice, double alpha) const {
    if (!ctx.outside(toDevice, mGraphics.inkBounds()))
        mGraphics.render(ctx, toDevice, alpha);
}

bool Sprite::hitsContent(Point p) const {
    return !mGraphics.empty() && mGraphics.hits(p.x, p.y);
}

} // namespace platform
