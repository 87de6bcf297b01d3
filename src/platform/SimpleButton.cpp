/*
 * Shows one of three interchangeable display objects according to the enabled flag and the
 * pointer, and takes hits through a fourth that drawing and bounds ignore. current() picks the
 * shown object for both bounds methods and for renderChildren, so measuring and drawing agree.
 * Setters call changing() before they assign, while the old picture is still in place.
 */
#include "platform/SimpleButton.h"

namespace platform {

SimpleButton::SimpleButton(std::shared_ptr<DisplayObject> upState, std::shared_ptr<DisplayObject> overState,
                           std::shared_ptr<DisplayObject> downState,
                           std::shared_ptr<DisplayObject> hitTestState)
    : mUp(std::move(upState)), mOver(std::move(overState)), mDown(std::move(downState)),
      mHit(std::move(hitTestState)) {}

void SimpleButton::setUpState(std::shared_ptr<DisplayObject> s) {
    changing();
    mUp = std::move(s);
}
void SimpleButton::setOverState(std::shared_ptr<DisplayObject> s) {
    changing();
    mOver = std::move(s);
}
void SimpleButton::setDownState(std::shared_ptr<DisplayObject> s) {
    changing();
    mDown = std::move(s);
}
void SimpleButton::setHitTestState(std::shared_ptr<DisplayObject> s) {
    changing();
    mHit = std::move(s);
}

void SimpleButton::setEnabled(bool v) {
    mEnabled = v;
    // Disabling drops an over or down look at once. Enabling leaves the up state until the next
    // setPointerState.
    if (!v && mState != State::Up) {
        changing();
        mState = State::Up;
    }
}

void SimpleButton::setPointerState(bool over, bool pressed) {
    // Pressed counts only together with over: (false, true) still gives Up.
    State s = State::Up;
    if (mEnabled && over)
        s = pressed ? State::Down : State::Over;
    if (s != mState) {
        changing();
        mState = s;
    }
}

const std::shared_ptr<DisplayObject>& SimpleButton::current() const {
    // A missing state shows the up state.
    if (mState == State::Down && mDown)
        return mDown;
    if (mState == State::Over && mOver)
        return mOver;
    return mUp;
}

Rectangle SimpleButton::localBounds(bool withStroke) const {
    const auto& c = current();
    if (!c)
        return {};
    return c->localMatrix().transformRect(c->localBounds(withStroke));
}

Rectangle SimpleButton::inkBounds() const {
    const auto& c = current();
    // Unlike localBounds, this leaves out a state that is hidden or fully transparent.
    if (!c || !c->visible() || c->alpha() <= 0)
        return {};
    return c->localMatrix().transformRect(c->inkBounds());
}

void SimpleButton::renderChildren(RenderContext& ctx, const Matrix& toDevice, double alpha) const {
    if (const auto& c = current())
        c->render(ctx, toDevice, alpha);
}

DisplayObject* SimpleButton::hitTarget(Point parentPoint) {
    if (!visible() || !mouseEnabled() || !mHit)
        return nullptr;
    // The point goes from parent to button space, then into the hit state's own space. A matrix
    // without an inverse, such as one with zero scale, counts as a miss.
    Matrix inv = localMatrix();
    if (!inv.invert())
        return nullptr;
    Point local = inv.transformPoint(parentPoint);
    Matrix hinv = mHit->localMatrix();
    if (!hinv.invert())
        return nullptr;
    Point inHit = hinv.transformPoint(local);
    return mHit->localBounds(true).contains(inHit.x, inHit.y) ? this : nullptr;
}

} // namespace platform
