#pragma once

#include "platform/DisplayObjectContainer.h"

#include <cstdint>
#include <memory>
#include <string>

typedef struct _cairo cairo_t;

namespace platform {

class SimpleButton;

// The root of the display list: its size is the window's pixel size. It turns pointer input into
// mouse events on the object under the pointer and draws the whole tree.
class Stage : public DisplayObjectContainer {
  public:
    Stage(int width, int height);

    int stageWidth() const { return mWidth; }
    int stageHeight() const { return mHeight; }
    // The window stands for the device's full screen.
    int fullScreenWidth() const { return mWidth; }
    int fullScreenHeight() const { return mHeight; }
    double frameRate() const { return mFrameRate; }
    void setFrameRate(double fps);
    std::uint32_t color() const { return mColor; }
    void setColor(std::uint32_t rgb);
    std::string scaleMode = "noScale";
    std::string align = "TL";

    // The stage is never moved, scaled or hidden; these keep it so.
    void setWidth(double) override {}
    void setHeight(double) override {}

    // Input from the backend, in stage pixels.
    void pointerDown(double x, double y);
    void pointerMove(double x, double y);
    void pointerUp(double x, double y);
    void pointerLeave();
    double pointerX() const { return mPointerX; }
    double pointerY() const { return mPointerY; }
    bool pointerPressed() const { return mPressed; }

    // A new size raises "resize".
    void resize(int width, int height);

    // The object a drag moves, if any (startDrag).
    void beginDrag(DisplayObject* object, bool lockCenter);
    void endDrag(DisplayObject* object);

    // Draws the tree over the stage colour into a cairo context.
    void renderTo(cairo_t* cr) const;

  private:
    void clearTo(cairo_t* cr) const;
    DisplayObject* targetAt(double x, double y);
    void dispatchMouse(DisplayObject* target, const char* type, double x, double y);
    void updateOver(DisplayObject* target);
    void updateButtons();
    void moveDragged();

    int mWidth, mHeight;
    double mFrameRate = 60;
    std::uint32_t mColor = 0xFFFFFF;
    double mPointerX = 0, mPointerY = 0;
    bool mPressed = false;
    bool mPointerInside = false;
    std::weak_ptr<DisplayObject> mDownTarget;
    std::weak_ptr<DisplayObject> mOverTarget;
    std::weak_ptr<DisplayObject> mDragged;
    std::weak_ptr<DisplayObject> mStyledButton;
    Point mDragOffset;
};

} // namespace platform
