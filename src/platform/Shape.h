#pragma once

#include "platform/DisplayObject.h"
#include "platform/Graphics.h"

namespace platform {

// Vector drawing without children or input.
class Shape : public DisplayObject {
  public:
    Graphics& graphics() {
        DisplayObject::invalidate();
        return mGraphics;
    }
    const Graphics& graphics() const { return mGraphics; }

  protected:
    Rectangle contentBounds(bool withStroke) const override;
    void renderContent(RenderContext& ctx, const Matrix& toDevice, double alpha) const override;
    bool hitsContent(Point localPoint) const override;

  private:
    Graphics mGraphics;
};

} // namespace platform
