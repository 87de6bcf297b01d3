#pragma once

#include "platform/ColorTransform.h"
#include "platform/EventDispatcher.h"
#include "platform/Matrix.h"
#include "platform/Point.h"
#include "platform/Rectangle.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class BitmapData;
class Damage;
class DisplayObjectContainer;
class RenderContext;
class Stage;

// A node of the display list. Parents own their children (shared pointers); the link back to the
// parent is plain. Every change that can alter the picture bumps one global version number, so the
// runtime renders only when something changed.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
  public:
    DisplayObject();
    ~DisplayObject() override;

    double x() const { return mX; }
    double y() const { return mY; }
    void setX(double v);
    void setY(double v);
    double scaleX() const { return mScaleX; }
    double scaleY() const { return mScaleY; }
    void setScaleX(double v);
    void setScaleY(double v);
    // Degrees, clockwise.
    double rotation() const { return mRotation; }
    void setRotation(double degrees);
    double alpha() const { return mAlpha; }
    void setAlpha(double v);
    bool visible() const { return mVisible; }
    void setVisible(bool v);
    const std::string& name() const { return mName; }
    void setName(std::string n) { mName = std::move(n); }
    const ColorTransform& colorTransform() const { return mColorTransform; }
    void setColorTransform(const ColorTransform& ct);
    bool cacheAsBitmap() const { return mCacheAsBitmap; }
    void setCacheAsBitmap(bool v) { mCacheAsBitmap = v; }

    // Size of the bounds in the parent's coordinates: scale, half the line thickness and invisible
    // children included. Setting one scales the object to that size.
    double width() const;
    double height() const;
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    DisplayObjectContainer* parent() const { return mParent; }
    // The stage this object is on, or null.
    Stage* stage() const;
    DisplayObject* root() const;

    // Objects that take pointer input: sprites, buttons, text fields and the stage.
    virtual bool isInteractive() const { return false; }
    bool mouseEnabled() const { return mMouseEnabled; }
    void setMouseEnabled(bool v) { mMouseEnabled = v; }

    // Position, rotation and scale as a matrix into the parent's coordinates.
    Matrix localMatrix() const;
    // From this object's coordinates to the stage's (root's).
    Matrix concatenatedMatrix() const;
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;
    double mouseX() const;
    double mouseY() const;

    // Bounds in targetSpace's coordinates (null: this object's own), with line thickness.
    Rectangle getBounds(const DisplayObject* targetSpace) const;

    // Drag: the object follows the pointer, keeping the offset at which it was grabbed.
    void startDrag(bool lockCenter = false);
    void stopDrag();

    // Runs the capture phase from the root down, the target, then (for bubbling events) back up.
    bool dispatchEvent(Event& event) override;

    // Display list plumbing, used by containers, the stage and the renderer.
    // Bounds of this object and its descendants in its own coordinates.
    virtual Rectangle localBounds(bool withStroke) const;
    // Where this object and the descendants it shows can paint, in its own coordinates: the bounds
    // with everything a line's caps and joins may reach.
    virtual Rectangle inkBounds() const;
    // Draws this object and its children under the given transform and alpha: visibility, alpha,
    // position and colour transform are applied here, once for every kind of object.
    void render(RenderContext& ctx, const Matrix& toDevice, double alpha) const;
    // The deepest object under a point given in the parent's coordinates that may receive pointer
    // input: this object, one of its descendants, or null.
    virtual DisplayObject* hitTarget(Point parentPoint);
    // Whether the point (own coordinates) lies on this object's own content.
    virtual bool hitsContent(Point localPoint) const;

    // Marks the picture as changed, all of it.
    static void invalidate();
    // Before this object changes how or where it shows: only where it shows now and where it will show
    // are drawn again.
    void changing() const;
    // Marks some pixels of a bitmap as changed (its own pixel rectangle): only where they show is drawn
    // again, when nothing else changed.
    static void invalidate(const BitmapData& data, const Rectangle& pixels);
    static std::uint64_t renderVersion() { return sRenderVersion; }

  protected:
    // Bounds of this object's own content (graphics, pixels, text) in its own coordinates.
    virtual Rectangle contentBounds(bool withStroke) const;
    // Where this object's own content can paint, in its own coordinates.
    virtual Rectangle contentInkBounds() const { return contentBounds(true); }
    // Draw this object's own content, then whatever it holds, in device space under toDevice.
    virtual void renderContent(RenderContext& ctx, const Matrix& toDevice, double alpha) const;
    virtual void renderChildren(RenderContext& ctx, const Matrix& toDevice, double alpha) const;
    void listenerTypeAdded(const std::string& type) override;
    void listenerTypeRemoved(const std::string& type) override;

  private:
    // Only a container links its children to itself.
    friend class DisplayObjectContainer;
    friend class Damage;
    void setParentInternal(DisplayObjectContainer* p) { mParent = p; }

    double mX = 0, mY = 0, mScaleX = 1, mScaleY = 1, mRotation = 0, mAlpha = 1;
    bool mVisible = true;
    bool mMouseEnabled = true;
    bool mCacheAsBitmap = false;
    bool mFrameListener = false;
    std::string mName;
    ColorTransform mColorTransform;
    DisplayObjectContainer* mParent = nullptr;
    // The last round of frames in which a change was noted, and in which this object was drawn.
    mutable std::uint64_t mDamageRound = 0;
    mutable std::uint64_t mDrawnRound = 0;

    static std::uint64_t sRenderVersion;
};

} // namespace platform
