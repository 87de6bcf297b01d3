/*
 * Places a node in the tree, draws it, finds it under a point and sends events along its parents.
 * Setters that affect the picture call changing() before they store, so the old place can still be
 * noted. Matrices are built on demand by walking the parent links, nothing is cached. render()
 * carries matrix and alpha down the tree and leaves the painting to renderContent() and
 * renderChildren(), which do nothing here. All objects share one version counter.
 */
#include "platform/DisplayObject.h"

#include "platform/DisplayObjectContainer.h"
#include "platform/Runtime.h"
#include "platform/Stage.h"
#include "platform/internal/Damage.h"
#include "platform/internal/RenderContext.h"
#include "platform/internal/ThreadCheck.h"

#include <cmath>
#include <numbers>

namespace platform {

std::uint64_t DisplayObject::sRenderVersion = 1;

// Every change to the display tree passes here: the one place to check it happens on the main thread.
void DisplayObject::invalidate() {
    PLATFORM_CHECK_MAIN_THREAD("DisplayObject change");
    ++sRenderVersion;
    Damage::everything();
}

void DisplayObject::changing() const {
    PLATFORM_CHECK_MAIN_THREAD("DisplayObject change");
    // Counted on each call, even when the place was already noted in this round.
    ++sRenderVersion;
    // Where it showed is noted at its first change since the last frame; later ones change nothing.
    if (mDamageRound == Damage::round())
        return;
    // The destructor compares this mark too, to know whether Damage was told of this object and
    // has to forget it.
    mDamageRound = Damage::round();
    Damage::object(*this);
}

// Names the bitmap and not an object, as several objects may show the same one.
void DisplayObject::invalidate(const BitmapData& data, const Rectangle& pixels) {
    PLATFORM_CHECK_MAIN_THREAD("DisplayObject change");
    ++sRenderVersion;
    Damage::pixels(data, pixels);
}

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    // The flag is set only after a successful registration. Without this step the runtime would be
    // left with a pointer to a dead object.
    if (mFrameListener) {
        if (auto* rt = Runtime::current())
            rt->removeFrameListener(this);
    }
    // Off every stage by now: a parent keeps its children alive.
    ++sRenderVersion;
    if (mDamageRound == Damage::round())
        Damage::forget(*this);
}

void DisplayObject::setX(double v) {
    // Storing the same value again is no change and causes no redraw. The scale, rotation, alpha
    // and colour setters have no such test, so each call to them counts as a change.
    if (v == mX)
        return;
    changing();
    mX = v;
}
void DisplayObject::setY(double v) {
    if (v == mY)
        return;
    changing();
    mY = v;
}
void DisplayObject::setScaleX(double v) {
    changing();
    mScaleX = v;
}
void DisplayObject::setScaleY(double v) {
    changing();
    mScaleY = v;
}
void DisplayObject::setRotation(double degrees) {
    // Kept in -180..180 as the runtime reports it.
    double r = std::fmod(degrees, 360.0);
    // fmod keeps the sign and leaves less than a full turn, so one correction is enough: 270
    // becomes -90, -190 becomes 170. Both 180 and -180 stay as they are.
    if (r > 180)
        r -= 360;
    if (r < -180)
        r += 360;
    changing();
    mRotation = r;
}
void DisplayObject::setAlpha(double v) {
    changing();
    mAlpha = std::clamp(v, 0.0, 1.0);
}
void DisplayObject::setVisible(bool v) {
    if (v == mVisible)
        return;
    changing();
    mVisible = v;
}
void DisplayObject::setColorTransform(const ColorTransform& ct) {
    changing();
    mColorTransform = ct;
}

// Scale first, then turn, then move, so mX and mY stay in the parent's units. With scale 2,
// rotation 90 and x 10, the point (1, 0) goes to (2, 0), (0, 2) and at last (10, 2).
Matrix DisplayObject::localMatrix() const {
    Matrix m;
    m.a = mScaleX;
    m.d = mScaleY;
    if (mRotation != 0)
        m.rotate(mRotation * std::numbers::pi / 180.0);
    m.translate(mX, mY);
    return m;
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = localMatrix();
    // Nearest parent first, each matrix applied after those below it. The root's own matrix is
    // included.
    for (auto* p = static_cast<const DisplayObject*>(mParent); p; p = p->parent())
        m.concat(p->localMatrix());
    return m;
}

Point DisplayObject::localToGlobal(Point p) const {
    return concatenatedMatrix().transformPoint(p);
}

Point DisplayObject::globalToLocal(Point p) const {
    Matrix m = concatenatedMatrix();
    // An object scaled to 0 has no inverse. The caller gets the origin and cannot tell it from a
    // real result.
    if (!m.invert())
        return {0, 0};
    return m.transformPoint(p);
}

double DisplayObject::mouseX() const {
    auto* s = stage();
    return s ? globalToLocal({s->pointerX(), s->pointerY()}).x : 0;
}
double DisplayObject::mouseY() const {
    auto* s = stage();
    return s ? globalToLocal({s->pointerX(), s->pointerY()}).y : 0;
}

// Never null: an object without a parent is its own root.
DisplayObject* DisplayObject::root() const {
    auto* o = const_cast<DisplayObject*>(this);
    while (o->parent())
        o = o->parent();
    return o;
}

Stage* DisplayObject::stage() const {
    // Null when the topmost object is not a Stage, as in a tree that is not attached yet. Walks
    // the whole parent chain on each call.
    return dynamic_cast<Stage*>(root());
}

Rectangle DisplayObject::contentBounds(bool) const {
    return {};
}

Rectangle DisplayObject::localBounds(bool withStroke) const {
    return contentBounds(withStroke);
}

Rectangle DisplayObject::inkBounds() const {
    return contentInkBounds();
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    Rectangle local = localBounds(true);
    if (targetSpace == this)
        return local;
    Matrix m = concatenatedMatrix();
    // Goes up to the root and from there down into targetSpace. With null the second half is
    // skipped and the result stays in the root's coordinates.
    if (targetSpace) {
        Matrix inv = targetSpace->concatenatedMatrix();
        if (!inv.invert())
            return {};
        m.concat(inv);
    }
    return m.transformRect(local);
}

double DisplayObject::width() const {
    // The box around the turned content: 10 by 20 at 90 degrees is about 20 wide.
    return localMatrix().transformRect(localBounds(true)).width;
}
double DisplayObject::height() const {
    return localMatrix().transformRect(localBounds(true)).height;
}

void DisplayObject::setWidth(double w) {
    // Measured without this object's own scale, so the new scale replaces the old one: content 50
    // wide set to 100 gets scale 2. Empty content is left alone, since the division would have no
    // result.
    double unscaled = localBounds(true).width;
    if (unscaled <= 0)
        return;
    setScaleX(w / unscaled);
}
void DisplayObject::setHeight(double h) {
    double unscaled = localBounds(true).height;
    if (unscaled <= 0)
        return;
    setScaleY(h / unscaled);
}

bool DisplayObject::hitsContent(Point localPoint) const {
    return contentBounds(true).contains(localPoint.x, localPoint.y);
}

DisplayObject* DisplayObject::hitTarget(Point parentPoint) {
    // mMouseEnabled counts only for interactive objects. Others still report a hit, and the
    // container holding them decides who receives it.
    if (!mVisible || (isInteractive() && !mMouseEnabled))
        return nullptr;
    Matrix inv = localMatrix();
    if (!inv.invert())
        return nullptr;
    if (!hitsContent(inv.transformPoint(parentPoint)))
        return nullptr;
    return this;
}

void DisplayObject::renderContent(RenderContext&, const Matrix&, double) const {}
void DisplayObject::renderChildren(RenderContext&, const Matrix&, double) const {}

void DisplayObject::render(RenderContext& ctx, const Matrix& toDevice, double alpha) const {
    if (!mVisible)
        return;
    // Alphas multiply down the tree: 0.5 inside 0.5 draws at 0.25. At 0 the whole subtree is
    // skipped.
    double a = alpha * mAlpha;
    if (a <= 0)
        return;
    // Placed after the visibility and alpha checks, so a hidden object is not marked as drawn.
    if (Damage::drawing())
        mDrawnRound = Damage::drawnRound();
    Matrix m = localMatrix();
    m.concat(toDevice);
    if (mColorTransform.isIdentity()) {
        renderContent(ctx, m, a);
        renderChildren(ctx, m, a);
        return;
    }
    // The transform covers the object and its children as one picture, so overlaps blend once. Bounded by
    // all they paint: a bound that cut a line would change with a child's move, where nothing is drawn.
    if (!ctx.beginTint(m.transformRect(inkBounds()))) {
        // Nothing of it is drawn here, yet where its bitmaps show is noted.
        const bool was = ctx.passOver(true);
        renderContent(ctx, m, a);
        renderChildren(ctx, m, a);
        // Restores the earlier setting instead of false, because this call may itself run inside
        // an outer object that is being passed over.
        ctx.passOver(was);
        return;
    }
    renderContent(ctx, m, a);
    renderChildren(ctx, m, a);
    // Pairs only with a beginTint() that returned true.
    ctx.endTint(mColorTransform);
}

bool DisplayObject::dispatchEvent(Event& event) {
    // The path is fixed before any handler runs; handlers may change the tree meanwhile, so the
    // objects on it are kept alive until the event is done.
    std::vector<DisplayObject*> path;
    // An object not owned by a shared pointer yields nothing to lock and is not kept, so its owner
    // must let it outlive the dispatch.
    std::vector<std::shared_ptr<DisplayObject>> keep;
    for (auto* p = static_cast<DisplayObject*>(mParent); p; p = p->parent()) {
        path.push_back(p);
        if (auto sp = p->weak_from_this().lock())
            keep.push_back(std::move(sp));
    }
    if (auto self = weak_from_this().lock())
        keep.push_back(std::move(self));

    event.target = this;
    event.eventPhase = Event::CAPTURING_PHASE;
    // The path starts at the nearest parent, so it is read backwards here. For A in B in C the
    // calls go C, B, then A, then B, C when the event bubbles. The target's own capture listeners
    // are not called.
    for (auto it = path.rbegin(); it != path.rend() && !event.propagationStopped(); ++it) {
        (*it)->invokeListeners(event, true);
    }
    if (!event.propagationStopped()) {
        event.eventPhase = Event::AT_TARGET;
        invokeListeners(event, false);
    }
    if (event.bubbles) {
        event.eventPhase = Event::BUBBLING_PHASE;
        for (auto* p : path) {
            if (event.propagationStopped())
                break;
            p->invokeListeners(event, false);
        }
    }
    return !event.isDefaultPrevented();
}

void DisplayObject::startDrag(bool lockCenter) {
    // Does nothing off the stage, since the stage runs the drag.
    if (auto* s = stage())
        s->beginDrag(this, lockCenter);
}
void DisplayObject::stopDrag() {
    if (auto* s = stage())
        s->endDrag(this);
}

void DisplayObject::listenerTypeAdded(const std::string& type) {
    // Every display object with an "enterFrame" listener hears each frame, on the stage or not.
    if (type == Event::ENTER_FRAME && !mFrameListener) {
        if (auto* rt = Runtime::current()) {
            rt->addFrameListener(this);
            // Set only once registered. Without a runtime it stays false, so a later call can try
            // again.
            mFrameListener = true;
        }
    }
}

void DisplayObject::listenerTypeRemoved(const std::string& type) {
    if (type == Event::ENTER_FRAME && mFrameListener) {
        if (auto* rt = Runtime::current())
            rt->removeFrameListener(this);
        mFrameListener = false;
    }
}

} // namespace platform
