/*
 * Turns pointer positions into mouse events, button looks and drags, and paints the tree into a
 * cairo context. Each press, move or release stores the position, finds the topmost target,
 * updates the over target and the buttons, and only then dispatches its own event, so handlers see
 * settled state. The targets are kept as weak references, and locked copies keep them alive while
 * handlers run.
 */
#include "platform/Stage.h"

#include "platform/Bitmap.h"
#include "platform/MouseEvent.h"
#include "platform/SimpleButton.h"
#include "platform/internal/RenderContext.h"
#include "platform/internal/ThreadCheck.h"

#include <algorithm>

namespace platform {

Stage::Stage(int width, int height) : mWidth(width), mHeight(height) {}

void Stage::setFrameRate(double fps) {
    // The lower limit keeps the rate above zero: 0 becomes 0.01.
    mFrameRate = std::clamp(fps, 0.01, 1000.0);
}

void Stage::setColor(std::uint32_t rgb) {
    // Only the low 24 bits are kept, so 0xFF336699 becomes 0x336699.
    mColor = rgb & 0xFFFFFF;
    invalidate();
}

void Stage::resize(int width, int height) {
    PLATFORM_CHECK_MAIN_THREAD("Stage::resize");
    if (width == mWidth && height == mHeight)
        return;
    mWidth = width;
    mHeight = height;
    invalidate();
    Event e(Event::RESIZE);
    dispatchEvent(e);
}

DisplayObject* Stage::targetAt(double x, double y) {
    const auto& kids = children();
    // Later children are drawn on top, so the search runs backwards. The first hit ends it even if
    // that object is not interactive: it hides what lies beneath, and the stage becomes the
    // target.
    for (int i = numChildren() - 1; i >= 0; --i) {
        auto child = kids[i];
        DisplayObject* hit = child->hitTarget({x, y});
        if (!hit)
            continue;
        return hit->isInteractive() ? hit : this;
    }
    return this;
}

void Stage::dispatchMouse(DisplayObject* target, const char* type, double x, double y) {
    if (!target)
        return;
    Point local = target->globalToLocal({x, y});
    MouseEvent e(type, true, false, local.x, local.y);
    e.stageX = x;
    e.stageY = y;
    e.buttonDown = mPressed;
    target->dispatchEvent(e);
}

namespace {
// Gives null also for an object that no shared_ptr owns, which is why callers fall back to the
// stage itself.
std::shared_ptr<DisplayObject> strongRef(DisplayObject* o) {
    return o ? o->weak_from_this().lock() : nullptr;
}
} // namespace

void Stage::updateOver(DisplayObject* target) {
    auto old = mOverTarget.lock();
    if (old.get() == target)
        return;
    // The strong reference keeps the new target alive if a mouseOut handler removes it.
    // mOverTarget is updated before either event, so a handler that brings in more pointer input
    // compares against the new target.
    auto keep = strongRef(target);
    mOverTarget = keep;
    if (old)
        dispatchMouse(old.get(), MouseEvent::MOUSE_OUT, mPointerX, mPointerY);
    if (target)
        dispatchMouse(target, MouseEvent::MOUSE_OVER, mPointerX, mPointerY);
}

void Stage::updateButtons() {
    // A touch screen has no hover: a button shows its down state while pressed and the pointer is
    // over it, else its up state.
    auto over = mOverTarget.lock();
    auto down = mDownTarget.lock();
    auto* button = dynamic_cast<SimpleButton*>(over.get());
    auto previous = mStyledButton.lock();
    // The button styled last goes back to up before another takes its place, so at most one is
    // held down.
    if (previous && previous != over) {
        if (auto* b = dynamic_cast<SimpleButton*>(previous.get()))
            b->setPointerState(false, false);
    }
    if (button) {
        bool pressedHere = mPressed && down == over;
        button->setPointerState(pressedHere, pressedHere);
        mStyledButton = over;
    } else {
        mStyledButton.reset();
    }
}

void Stage::pointerDown(double x, double y) {
    PLATFORM_CHECK_MAIN_THREAD("Stage::pointerDown");
    mPointerX = x;
    mPointerY = y;
    mPointerInside = true;
    mPressed = true;
    auto target = strongRef(targetAt(x, y));
    DisplayObject* t = target ? target.get() : this;
    updateOver(t);
    // Must be set before updateButtons, which shows the down state only where the down and over
    // targets match.
    mDownTarget = target;
    updateButtons();
    dispatchMouse(t, MouseEvent::MOUSE_DOWN, x, y);
}

void Stage::pointerMove(double x, double y) {
    PLATFORM_CHECK_MAIN_THREAD("Stage::pointerMove");
    mPointerX = x;
    mPointerY = y;
    mPointerInside = true;
    // The dragged object moves first, so that the hit test below sees it at its new place.
    moveDragged();
    auto target = strongRef(targetAt(x, y));
    DisplayObject* t = target ? target.get() : this;
    updateOver(t);
    updateButtons();
    dispatchMouse(t, MouseEvent::MOUSE_MOVE, x, y);
}

void Stage::pointerUp(double x, double y) {
    PLATFORM_CHECK_MAIN_THREAD("Stage::pointerUp");
    mPointerX = x;
    mPointerY = y;
    mPressed = false;
    moveDragged();
    auto target = strongRef(targetAt(x, y));
    DisplayObject* t = target ? target.get() : this;
    // The press target is taken out before any handler runs, so one press gives at most one click.
    // The local reference keeps it alive for the comparison after mouseUp.
    auto down = mDownTarget.lock();
    mDownTarget.reset();
    updateOver(t);
    updateButtons();
    // Released anywhere, the stage hears it: mouseUp bubbles to the root.
    dispatchMouse(t, MouseEvent::MOUSE_UP, x, y);
    if (down && down.get() == t)
        dispatchMouse(t, MouseEvent::CLICK, x, y);
}

void Stage::pointerLeave() {
    PLATFORM_CHECK_MAIN_THREAD("Stage::pointerLeave");
    if (!mPointerInside)
        return;
    mPointerInside = false;
    auto old = mOverTarget.lock();
    // Cleared before updateButtons, which then finds no button under the pointer and returns the
    // styled one to up.
    mOverTarget.reset();
    updateButtons();
    // The pointer left the window: the object it was over, and through bubbling the stage, hear it.
    dispatchMouse(old ? old.get() : this, MouseEvent::MOUSE_OUT, mPointerX, mPointerY);
}

void Stage::beginDrag(DisplayObject* object, bool lockCenter) {
    auto keep = strongRef(object);
    mDragged = keep;
    // With lockCenter or without a parent the offset stays zero, and the object's origin follows
    // the pointer. Otherwise the grip is kept: x 50 with the pointer at 60 gives -10, so a pointer
    // at 80 puts x at 70.
    mDragOffset = {0, 0};
    if (!lockCenter && object->parent()) {
        Point p = object->parent()->globalToLocal({mPointerX, mPointerY});
        mDragOffset = {object->x() - p.x, object->y() - p.y};
    }
}

void Stage::endDrag(DisplayObject* object) {
    // Ending the drag of some other object leaves the current drag running.
    if (mDragged.lock().get() == object)
        mDragged.reset();
}

void Stage::moveDragged() {
    auto d = mDragged.lock();
    if (!d || !d->parent())
        return;
    Point p = d->parent()->globalToLocal({mPointerX, mPointerY});
    d->setX(p.x + mDragOffset.x);
    d->setY(p.y + mDragOffset.y);
}

namespace {
// Whether an opaque bitmap drawn somewhere in this subtree covers the whole w x h frame, so that
// everything drawn before it, the stage colour included, is painted over.
bool coversFrame(const DisplayObject& o, const Matrix& toDevice, int w, int h) {
    if (!o.visible() || o.alpha() < 1 || !o.colorTransform().isIdentity())
        return false;
    Matrix m = o.localMatrix();
    m.concat(toDevice);
    if (auto* bitmap = dynamic_cast<const Bitmap*>(&o)) {
        const auto& data = bitmap->bitmapData();
        // With rotation or skew the corners below would not describe the drawn area, so such a
        // bitmap never counts as covering.
        if (!data || data->transparent() || m.b != 0 || m.c != 0)
            return false;
        // min and max allow for mirrored bitmaps: a = -1, tx = 800 and width 800 span 0 to 800.
        double x0 = std::min(m.tx, m.tx + m.a * data->width()),
               x1 = std::max(m.tx, m.tx + m.a * data->width());
        double y0 = std::min(m.ty, m.ty + m.d * data->height()),
               y1 = std::max(m.ty, m.ty + m.d * data->height());
        return x0 <= 0 && y0 <= 0 && x1 >= w && y1 >= h;
    }
    if (auto* container = dynamic_cast<const DisplayObjectContainer*>(&o)) {
        // One child must cover the frame alone; two halves side by side do not count.
        for (auto& c : container->children()) {
            if (coversFrame(*c, m, w, h))
                return true;
        }
    }
    return false;
}
} // namespace

void Stage::renderTo(cairo_t* cr) const {
    RenderContext ctx(cr);
    Matrix identity;
    bool covered = false;
    // The stage colour is painted unless some bitmap would hide all of it. Answering no too often
    // only costs a needless fill.
    for (auto& c : children()) {
        if ((covered = coversFrame(*c, identity, mWidth, mHeight)))
            break;
    }
    if (!covered)
        clearTo(cr);
    renderChildren(ctx, identity, 1.0);
}

void Stage::clearTo(cairo_t* cr) const {
    cairo_save(cr);
    // The fill ignores any transform the caller has set, and SOURCE replaces old pixels instead of
    // blending. Save and restore keep both settings from reaching the drawing that follows.
    cairo_identity_matrix(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr, ((mColor >> 16) & 0xFF) / 255.0, ((mColor >> 8) & 0xFF) / 255.0,
                         (mColor & 0xFF) / 255.0);
    cairo_paint(cr);
    cairo_restore(cr);
}

} // namespace platform
