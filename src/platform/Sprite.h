#pragma once

#include "platform/DisplayObjectContainer.h"
#include "platform/Graphics.h"

namespace platform {

// A container with its own vector drawing underneath its children.
class Sprite : public DisplayObjectContainer {
  public:
    // Changes to the drawing redraw where this object shows.
    Graphics& graphics() { return mGraphics; }
    const Graphics& graphics() const { return mGraphics; }
    bool buttonMode = false;

  protected:
    Rectangle contentBounds(bool withStroke) const override;
    Rectangle contentInkBounds() const override { return mGraphics.inkBounds(); }
    void renderContent(RenderContext& ctx, const Matrix& toDevice, double alpha) const override;
    bool hitsContent(Point localPoint) const override;

  private:
    Graphics mGraphics{this};
};

} // namespace platform
