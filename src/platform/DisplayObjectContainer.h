#pragma once

#include "platform/DisplayObject.h"

#include <climits>
#include <memory>
#include <vector>

namespace platform {

// Keeps children in drawing order: later ones on top.
class DisplayObjectContainer : public DisplayObject {
  public:
    ~DisplayObjectContainer() override;

    bool isInteractive() const override { return true; }
    bool mouseChildren() const { return mMouseChildren; }
    void setMouseChildren(bool v) { mMouseChildren = v; }

    // Adding a child that is already here moves it to the top; a child of another parent moves here.
    template <class T> std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
        addChildAtImpl(child, static_cast<int>(mChildren.size()), true);
        return child;
    }
    template <class T> std::shared_ptr<T> addChildAt(std::shared_ptr<T> child, int index) {
        addChildAtImpl(child, index, false);
        return child;
    }
    std::shared_ptr<DisplayObject> removeChild(DisplayObject* child);
    std::shared_ptr<DisplayObject> removeChild(const std::shared_ptr<DisplayObject>& child) {
        return removeChild(child.get());
    }
    std::shared_ptr<DisplayObject> removeChildAt(int index);
    void removeChildren(int beginIndex = 0, int endIndex = INT_MAX);

    int numChildren() const { return static_cast<int>(mChildren.size()); }
    std::shared_ptr<DisplayObject> getChildAt(int index) const;
    // -1 when it is not a child.
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(const DisplayObject* child, int index);
    void swapChildren(const DisplayObject* a, const DisplayObject* b);
    // True for this object itself and every descendant.
    bool contains(const DisplayObject* object) const;
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return mChildren; }

    Rectangle localBounds(bool withStroke) const override;
    Rectangle inkBounds() const override;
    DisplayObject* hitTarget(Point parentPoint) override;

  protected:
    void renderChildren(RenderContext& ctx, const Matrix& toDevice, double alpha) const override;

  private:
    void addChildAtImpl(std::shared_ptr<DisplayObject> child, int index, bool toTop);
    std::vector<std::shared_ptr<DisplayObject>> mChildren;
    bool mMouseChildren = true;
};

} // namespace platform
