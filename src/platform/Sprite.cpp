#include "platform/Sprite.h"

#include "platform/internal/Damage.h"
#include "platform/internal/RenderContext.h"

namespace platform {

Rectangle Sprite::contentBounds(bool withStroke) const {
    return mGraphics.bounds(withStroke);
}

void Sprite::renderContent(RenderContext& ctx, const Matrix& toDevice, double alpha) const {
    if (mGraphics.empty())
        return;
    const Rectangle ink = mGraphics.inkBounds();
    // Recorded whether drawn or passed over: a frame drawn in parts draws a shape with edges that a clip
    // may cut whole or not at all.
    if (!mGraphics.pixelExact(toDevice))
        Damage::shownShape(toDevice.transformRect(ink));
    if (!ctx.outside(toDevice, ink))
        mGraphics.render(ctx, toDevice, alpha);
}

bool Sprite::hitsContent(Point p) const {
    return !mGraphics.empty() && mGraphics.hits(p.x, p.y);
}

} // namespace platform
