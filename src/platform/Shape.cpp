/*
 * Answers a display object's bounds, drawing and hit tests from its one Graphics.
 */
#include "platform/Shape.h"

namespace platform {

Rectangle Shape::contentBounds(bool withStroke) const {
    return mGraphics.bounds(withStroke);
}

void Shape::renderContent(RenderContext& ctx, const Matrix& toDevice, double alpha) const {
    mGraphics.render(ctx, toDevice, alpha);
}

// An empty drawing is never hit; p is in local coordinates.
bool Shape::hitsContent(Point p) const {
    return !mGraphics.empty() && mGraphics.hits(p.x, p.y);
}

} // namespace platform
