#pragma once

#include "platform/DisplayObject.h"
#include "platform/Graphics.h"

namespace platform {

// Vector drawing without children or input.
class Shape : public DisplayObject {
  public:
    // Changes to the drawing redraw where this object shows.
    Graphics& graphics() { return mGraphics; }
    const Graphics& graphics() const { return mGraphics; }

  protected:
    Rectangle contentBounds(bool withStroke) const override;
    Rectangle contentInkBounds() const override { return mGraphics.inkBounds(); }
    void renderContent(RenderContext& ctx, const Matrix& toDevice, double alpha) const override;
    bool hitsContent(Point localPoint) const override;

  private:
    Graphics mGraphics{this};
};

} // namespace platform
