/*
 * Keeps the ordered child list and the children's parent links in step, and announces the changes
 * as events. Adding links first and then sends the events; removing sends them first, while the
 * child still has its parents, and unlinks afterwards. Handlers run in the middle of both, so code
 * after a dispatch must not rely on earlier indexes. Drawing goes from the first child to the
 * last, hit testing the other way round.
 */
#include "platform/DisplayObjectContainer.h"

#include "platform/Stage.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

namespace {
// Tells the object first, then its descendants. The event does not bubble, but capture listeners
// on the ancestors hear it for each object.
void notifyStage(DisplayObject* o, const char* type) {
    Event e(type);
    o->dispatchEvent(e);
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(o)) {
        // A copy, because a handler may add or remove children during the loop. It also keeps them
        // alive until their turn.
        auto children = c->children();
        for (auto& child : children)
            notifyStage(child.get(), type);
    }
}
} // namespace

DisplayObjectContainer::~DisplayObjectContainer() {
    // A child held elsewhere outlives its container, and its plain parent pointer would then point
    // to freed memory. No events are sent.
    for (auto& c : mChildren)
        c->setParentInternal(nullptr);
}

void DisplayObjectContainer::addChildAtImpl(std::shared_ptr<DisplayObject> child, int index, bool toTop) {
    if (!child)
        throw std::invalid_argument("addChild: null child");
    // A loop in the parent links would keep root() and contains() from ever ending.
    if (child.get() == this || (dynamic_cast<DisplayObjectContainer*>(child.get()) &&
                                static_cast<DisplayObjectContainer*>(child.get())->contains(this))) {
        throw std::invalid_argument("addChild: an object cannot be its own descendant");
    }
    if (child->parent() == this) {
        // addChild passes the current size, which is one too many for a child already here: of 3
        // children the top index is 2. Such a move sends no events.
        int target = toTop ? numChildren() - 1 : index;
        setChildIndex(child.get(), target);
        return;
    }
    // An index equal to the number of children is allowed and appends.
    if (index < 0 || index > numChildren())
        throw std::out_of_range("addChildAt: index out of range");
    // Read before the removal below, which clears the parent link and with it the way to the
    // stage.
    bool wasOnStage = child->stage() != nullptr;
    if (auto* old = child->parent())
        old->removeChild(child.get());
    mChildren.insert(mChildren.begin() + index, child);
    child->setParentInternal(this);
    // By now stage() and the matrices lead through the new parent.
    child->changing();
    Event added(Event::ADDED, true);
    child->dispatchEvent(added);
    if (!wasOnStage && stage())
        notifyStage(child.get(), Event::ADDED_TO_STAGE);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject* child) {
    // A null pointer is never found and ends in the exception too, as null children are refused on
    // adding.
    int i = getChildIndex(child);
    if (i < 0)
        throw std::invalid_argument("removeChild: not a child of this container");
    return removeChildAt(i);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren())
        throw std::out_of_range("removeChildAt: index out of range");
    // This copy keeps the child alive when the list drops it, and hands it to the caller.
    auto child = mChildren[index];
    Event removed(Event::REMOVED, true);
    // Sent before unlinking, so that the event can bubble through the old parents and handlers
    // still find the stage.
    child->dispatchEvent(removed);
    if (stage())
        notifyStage(child.get(), Event::REMOVED_FROM_STAGE);
    // Handlers may have moved it meanwhile.
    int now = getChildIndex(child.get());
    // When a handler has already taken it out, its parent link may belong to another container and
    // must be left alone.
    if (now >= 0) {
        child->changing();
        mChildren.erase(mChildren.begin() + now);
        child->setParentInternal(nullptr);
    }
    return child;
}

void DisplayObjectContainer::removeChildren(int beginIndex, int endIndex) {
    // endIndex is included: of 5 children, removeChildren(1, 3) takes out 3, 2 and 1. Going
    // downwards keeps the lower indexes valid, and the size is tested on each step because
    // handlers may remove more.
    int last = std::min(endIndex, numChildren() - 1);
    for (int i = last; i >= beginIndex && i < numChildren(); --i)
        removeChildAt(i);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren())
        throw std::out_of_range("getChildAt: index out of range");
    return mChildren[index];
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (int i = 0; i < numChildren(); ++i) {
        if (mChildren[i].get() == child)
            return i;
    }
    return -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
    int from = getChildIndex(child);
    if (from < 0)
        throw std::invalid_argument("setChildIndex: not a child of this container");
    if (index < 0 || index >= numChildren())
        throw std::out_of_range("setChildIndex: index out of range");
    if (from == index)
        return;
    child->changing();
    // Held here, so the child survives between erase and insert. The index is the final position:
    // moving A to 2 in A, B, C, D gives B, C, A, D.
    auto c = mChildren[from];
    mChildren.erase(mChildren.begin() + from);
    mChildren.insert(mChildren.begin() + index, c);
}

void DisplayObjectContainer::swapChildren(const DisplayObject* a, const DisplayObject* b) {
    int i = getChildIndex(a), j = getChildIndex(b);
    if (i < 0 || j < 0)
        throw std::invalid_argument("swapChildren: not a child of this container");
    if (i == j)
        return;
    a->changing();
    b->changing();
    std::swap(mChildren[i], mChildren[j]);
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    // Walks up from the object, so the cost is its depth and not the size of this subtree. Null
    // gives false.
    for (auto* o = object; o; o = o->parent()) {
        if (o == this)
            return true;
    }
    return false;
}

Rectangle DisplayObjectContainer::localBounds(bool withStroke) const {
    Rectangle r = contentBounds(withStroke);
    // Invisible children count too, as layouts that centre by width expect.
    for (auto& c : mChildren)
        r = r.unionWith(c->localMatrix().transformRect(c->localBounds(withStroke)));
    return r;
}

Rectangle DisplayObjectContainer::inkBounds() const {
    Rectangle r = contentInkBounds();
    // Only what is drawn: hidden and transparent children paint nothing.
    for (auto& c : mChildren) {
        // The same two conditions under which render() skips a child.
        if (c->visible() && c->alpha() > 0)
            r = r.unionWith(c->localMatrix().transformRect(c->inkBounds()));
    }
    return r;
}

void DisplayObjectContainer::renderChildren(RenderContext& ctx, const Matrix& toDevice, double alpha) const {
    for (auto& c : mChildren)
        c->render(ctx, toDevice, alpha);
}

DisplayObject* DisplayObjectContainer::hitTarget(Point parentPoint) {
    if (!visible())
        return nullptr;
    Matrix inv = localMatrix();
    if (!inv.invert())
        return nullptr;
    Point local = inv.transformPoint(parentPoint);
    // Top-most child first. Objects that take no input are passed over, so the pointer reaches
    // what lies beneath them.
    for (int i = numChildren() - 1; i >= 0; --i) {
        auto child = mChildren[i];
        // Children expect the point in their parent's coordinates, which are this object's own.
        DisplayObject* hit = child->hitTarget(local);
        if (!hit)
            continue;
        // With mMouseChildren off, a hit on any child counts as a hit on this container, or as
        // none when its own input is off.
        if (!mMouseChildren)
            return mouseEnabled() ? this : nullptr;
        if (hit->isInteractive())
            return hit;
        // A bitmap or shape belongs to the container that holds it.
        if (mouseEnabled())
            return this;
    }
    // Own content is drawn beneath the children, so it is tested last.
    if (hitsContent(local) && mouseEnabled())
        return this;
    return nullptr;
}

} // namespace platform
