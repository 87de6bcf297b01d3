#pragma once

#include "platform/DisplayObject.h"

#include <memory>

namespace platform {

// A button showing one of its up, over and down states, hit-tested by its hit state. The states
// can be replaced at any time; enabled false keeps it in the up state.
class SimpleButton : public DisplayObject {
  public:
    SimpleButton(std::shared_ptr<DisplayObject> upState = nullptr,
                 std::shared_ptr<DisplayObject> overState = nullptr,
                 std::shared_ptr<DisplayObject> downState = nullptr,
                 std::shared_ptr<DisplayObject> hitTestState = nullptr);

    bool isInteractive() const override { return true; }

    const std::shared_ptr<DisplayObject>& upState() const { return mUp; }
    const std::shared_ptr<DisplayObject>& overState() const { return mOver; }
    const std::shared_ptr<DisplayObject>& downState() const { return mDown; }
    const std::shared_ptr<DisplayObject>& hitTestState() const { return mHit; }
    void setUpState(std::shared_ptr<DisplayObject> s);
    void setOverState(std::shared_ptr<DisplayObject> s);
    void setDownState(std::shared_ptr<DisplayObject> s);
    void setHitTestState(std::shared_ptr<DisplayObject> s);
    bool enabled() const { return mEnabled; }
    void setEnabled(bool v);
    bool useHandCursor = true;

    enum class State { Up, Over, Down };
    State state() const { return mState; }
    // Set by the stage as the pointer moves, presses and releases.
    void setPointerState(bool over, bool pressed);

    Rectangle localBounds(bool withStroke) const override;
    Rectangle inkBounds() const override;
    DisplayObject* hitTarget(Point parentPoint) override;

  protected:
    // The state shown is drawn as this button's only child.
    void renderChildren(RenderContext& ctx, const Matrix& toDevice, double alpha) const override;

  private:
    const std::shared_ptr<DisplayObject>& current() const;
    std::shared_ptr<DisplayObject> mUp, mOver, mDown, mHit;
    bool mEnabled = true;
    State mState = State::Up;
};

} // namespace platform
