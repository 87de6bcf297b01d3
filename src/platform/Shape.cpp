#include "platform/Shape.h"

#include "platform/internal/RenderContext.h"

namespace platform {

Rectangle Shape::contentBounds(bool withStroke) const {
    return mGraphics.bounds(withStroke);
}

void Shape::renderContent(RenderContext& ctx, const Matrix& toDevice, double alpha) const {
    if (!ctx.outside(toDevice, mGraphics.inkBounds()))
        mGraphics.render(ctx, toDevice, alpha);
}

bool Shape::hitsContent(Point p) const {
    return !mGraphics.empty() && mGraphics.hits(p.x, p.y);
}

} // namespace platform
