/*
 * Drives listener dispatch, pointer input, keys, dragging and error reporting through a headless
 * runtime, so no real window is needed. Tests on a bare dispatcher call dispatchEvent and check
 * the outcome at once. Tests with a stage queue input on rt.backend() and then call rt.frame(),
 * because queued input reaches the handlers only while a frame runs; rt.tap and rt.advance cover a
 * whole press or a stretch of time in one call. Handlers write into locals captured by reference
 * or into a Recorder, and the assertions read those after the frame.
 */
#include "headless/HeadlessRuntime.h"
#include "platform/KeyboardEvent.h"
#include "platform/MouseEvent.h"
#include "platform/NativeApplication.h"
#include "platform/SimpleButton.h"
#include "platform/Sprite.h"
#include "platform/TextField.h"
#include "platform/Timer.h"
#include "platform/TimerEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {
// The rectangle starts at the sprite's own origin, and x and y only move the sprite. Added
// straight to the stage, box(100, 100, 200, 0) covers x from 200 to 300 and y from 0 to 100.
std::shared_ptr<Sprite> box(double w, double h, double x = 0, double y = 0) {
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(0x888888);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setX(x);
    s->setY(y);
    return s;
}

// Gives the tests handlers that are member functions, so that a listener has an owner object by
// which it can be found and removed. The log keeps event types in call order, and its size doubles
// as a call count.
struct Recorder {
    std::vector<std::string> log;
    void onEvent(Event& e) { log.push_back(e.type); }
    void onMouse(MouseEvent& e) { log.push_back(e.type); }
};
} // namespace

TEST(Events, SameMemberHandlerAddedOnce) {
    EventDispatcher d;
    Recorder r;
    d.addEventListener("ping", &r, &Recorder::onEvent);
    // Owner and member function together identify the listener, so this second add leaves one
    // registration and a dispatch logs one entry.
    d.addEventListener("ping", &r, &Recorder::onEvent);
    Event e("ping");
    d.dispatchEvent(e);
    EXPECT_EQ(r.log.size(), 1u);
    d.removeEventListener("ping", &r, &Recorder::onEvent);
    EXPECT_FALSE(d.hasEventListener("ping"));
    d.dispatchEvent(e);
    EXPECT_EQ(r.log.size(), 1u);
}

// What a destructor relies on: every listener of one owner goes, of every type and phase, even in the
// middle of a dispatch; other owners' listeners and free functions stay.
TEST(Events, RemoveEventListenersTakesOnlyThatOwner) {
    testsupport::HeadlessRuntime rt;
    auto sprite = std::make_shared<Sprite>();
    Recorder gone, kept;
    std::vector<std::string> freeCalls;
    sprite->addEventListener("ping", &gone, &Recorder::onEvent);
    sprite->addEventListener("ping", &gone, &Recorder::onEvent, true);
    sprite->addEventListener("pong", &gone, &Recorder::onEvent);
    sprite->addEventListener(Event::ENTER_FRAME, &gone, &Recorder::onEvent);
    // Priority 1 puts this handler ahead of those with the default priority, although it was added
    // after all of gone's listeners.
    sprite->addEventListener(
        "ping", [&](Event&) { sprite->removeEventListeners(&gone); }, false, 1);
    sprite->addEventListener("ping", &kept, &Recorder::onEvent);
    sprite->addEventListener("pong", [&](Event& e) { freeCalls.push_back(e.type); });

    Event ping("ping"), pong("pong");
    sprite->dispatchEvent(ping); // the priority-1 handler removes gone's listeners before they run
    sprite->dispatchEvent(pong);
    // The frame sends ENTER_FRAME, the third type that gone listened to; its log must stay empty
    // for this one too.
    rt.frame();
    EXPECT_TRUE(gone.log.empty());
    EXPECT_EQ(kept.log, (std::vector<std::string>{"ping"}));
    EXPECT_EQ(freeCalls, (std::vector<std::string>{"pong"}));
    EXPECT_FALSE(sprite->hasEventListener(Event::ENTER_FRAME));
    EXPECT_TRUE(sprite->hasEventListener("ping"));

    sprite->removeEventListeners(nullptr); // free functions have no owner: untouched
    sprite->dispatchEvent(pong);
    EXPECT_EQ(freeCalls.size(), 2u);
}

TEST(Events, RemovingDuringDispatchAndStopping) {
    EventDispatcher d;
    std::vector<int> calls;
    // Declared ahead of the first handler, which captures it by reference. The id is filled in
    // when the second listener is added and read only during the dispatch, so the handler sees the
    // real value.
    ListenerId second = 0;
    d.addEventListener("x", [&](Event&) {
        calls.push_back(1);
        d.removeEventListener("x", second);
    });
    second = d.addEventListener("x", [&](Event&) { calls.push_back(2); });
    d.addEventListener("x", [&](Event& e) {
        calls.push_back(3);
        e.stopImmediatePropagation();
    });
    d.addEventListener("x", [&](Event&) { calls.push_back(4); });
    Event e("x");
    d.dispatchEvent(e);
    // Handler 1 removes handler 2 before its turn, and handler 3 stops the dispatch before handler
    // 4, which leaves 1 and 3.
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));

    // The third argument makes the event cancelable. dispatchEvent returns false once a handler
    // has prevented the default, so the result tells whether preventDefault took effect.
    Event cancelable("y", false, true);
    d.addEventListener("y", [](Event& ev) { ev.preventDefault(); });
    EXPECT_FALSE(d.dispatchEvent(cancelable));
    Event plain("y", false, false);
    EXPECT_TRUE(d.dispatchEvent(plain)); // not cancelable: preventDefault does nothing
}

TEST(Events, CaptureTargetBubbleOrder) {
    testsupport::HeadlessRuntime rt;
    auto outer = box(100, 100);
    auto inner = box(50, 50);
    outer->addChild(inner);
    rt.stage().addChild(outer);
    std::vector<std::string> order;
    auto note = [&](const char* who) {
        // The returned handler outlives the call to note, so it copies the pointer who, which
        // refers to a string literal, and refers to order in the test body.
        return [&order, who](Event& e) {
            order.push_back(std::string(who) + ":" + std::to_string(e.eventPhase));
        };
    };
    rt.stage().addEventListener(MouseEvent::MOUSE_DOWN, note("stage-capture"), true);
    outer->addEventListener(MouseEvent::MOUSE_DOWN, note("outer-capture"), true);
    inner->addEventListener(MouseEvent::MOUSE_DOWN, note("inner"));
    outer->addEventListener(MouseEvent::MOUSE_DOWN, note("outer"));
    rt.stage().addEventListener(MouseEvent::MOUSE_DOWN, note("stage"));
    // The point (10, 10) lies in both boxes, and inner is the deepest one there, so it becomes the
    // target. The number logged after each name is the phase: 1 for capture on the way down, 2 at
    // the target, 3 for bubbling back up.
    rt.backend().pointerDown(10, 10);
    rt.frame();
    EXPECT_EQ(order, (std::vector<std::string>{"stage-capture:1", "outer-capture:1", "inner:2", "outer:3",
                                               "stage:3"}));

    // stopPropagation in the target phase keeps the event from the parents.
    order.clear();
    inner->addEventListener(MouseEvent::MOUSE_UP, [](Event& e) { e.stopPropagation(); });
    outer->addEventListener(MouseEvent::MOUSE_UP, note("outer-up"));
    rt.backend().pointerUp(10, 10);
    rt.frame();
    EXPECT_TRUE(order.empty());
}

TEST(Events, ClickNeedsDownAndUpOnTheSameObject) {
    testsupport::HeadlessRuntime rt;
    auto a = box(100, 100);
    auto b = box(100, 100, 200, 0);
    rt.stage().addChild(a);
    rt.stage().addChild(b);
    int clicksA = 0, clicksB = 0, stageUps = 0;
    a->addEventListener(MouseEvent::CLICK, [&](Event&) { ++clicksA; });
    b->addEventListener(MouseEvent::CLICK, [&](Event&) { ++clicksB; });
    rt.stage().addEventListener(MouseEvent::MOUSE_UP, [&](Event&) { ++stageUps; });

    rt.tap(50, 50);
    EXPECT_EQ(clicksA, 1);

    // The press lands on a (x 0 to 100) and the release on b (x 200 to 300). Neither gets a click,
    // so clicksA keeps the 1 from the tap above.
    rt.backend().pointerDown(50, 50);
    rt.frame();
    rt.backend().pointerMove(250, 50);
    rt.frame();
    rt.backend().pointerUp(250, 50);
    rt.frame();
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 0);

    // Released over nothing: still the stage hears the mouseUp.
    rt.backend().pointerDown(50, 50);
    rt.frame();
    rt.backend().pointerUp(700, 700);
    rt.frame();
    // Three releases were heard: the tap's, the one over b and the one at (700, 700).
    EXPECT_EQ(stageUps, 3);
}

TEST(Events, StageHearsMouseOutWhenThePointerLeaves) {
    testsupport::HeadlessRuntime rt;
    auto a = box(100, 100);
    rt.stage().addChild(a);
    int outs = 0, aOuts = 0;
    rt.stage().addEventListener(MouseEvent::MOUSE_OUT, [&](Event&) { ++outs; });
    a->addEventListener(MouseEvent::MOUSE_OUT, [&](Event&) { ++aOuts; });
    // The pointer has to be over the box in an earlier frame, or there would be nothing for it to
    // leave.
    rt.backend().pointerMove(50, 50);
    rt.frame();
    rt.backend().pointerLeave();
    rt.frame();
    EXPECT_EQ(aOuts, 1);
    EXPECT_EQ(outs, 1);
}

TEST(Events, LocalCoordinatesUnderScaledOffsetParent) {
    testsupport::HeadlessRuntime rt;
    auto parent = std::make_shared<Sprite>();
    parent->setX(100);
    parent->setY(50);
    parent->setScaleX(2);
    parent->setScaleY(2);
    // With the parent's scale of 2 the child covers x from 120 to 200 and y from 70 to 150 on the
    // stage, so the press at (150, 110) falls inside it.
    auto child = box(40, 40, 10, 10);
    parent->addChild(child);
    rt.stage().addChild(parent);
    // None of the expected results is -1, so a handler that never ran would fail the checks.
    double lx = -1, ly = -1, sx = -1, sy = -1;
    child->addEventListener(MouseEvent::MOUSE_DOWN, [&](Event& e) {
        auto& m = static_cast<MouseEvent&>(e);
        lx = m.localX;
        ly = m.localY;
        sx = m.stageX;
        sy = m.stageY;
    });
    rt.backend().pointerDown(150, 110);
    rt.frame();
    EXPECT_DOUBLE_EQ(lx, 15); // (150 - 100) / 2 - 10
    EXPECT_DOUBLE_EQ(ly, 20); // (110 - 50) / 2 - 10
    EXPECT_DOUBLE_EQ(sx, 150);
    EXPECT_DOUBLE_EQ(sy, 110);
}

TEST(Events, HitTestingRespectsMouseFlagsAndVisibility) {
    testsupport::HeadlessRuntime rt;
    auto below = box(100, 100);
    auto above = box(100, 100);
    rt.stage().addChild(below);
    rt.stage().addChild(above);
    DisplayObject* target = nullptr;
    // One listener on the stage hears presses on either box through bubbling; e.target names the
    // object that was hit, not the stage.
    rt.stage().addEventListener(MouseEvent::MOUSE_DOWN,
                                [&](Event& e) { target = static_cast<DisplayObject*>(e.target); });

    // Each call presses and releases, so the next one starts with the pointer up. The target is
    // written in the frame of the press, and an old value would remain if the stage heard nothing.
    auto press = [&] {
        rt.backend().pointerDown(50, 50);
        rt.frame();
        rt.backend().pointerUp(50, 50);
        rt.frame();
        return target;
    };
    // Both boxes cover the same area; the one added later lies on top.
    EXPECT_EQ(press(), above.get());
    above->setVisible(false);
    EXPECT_EQ(press(), below.get());
    above->setVisible(true);
    above->setMouseEnabled(false);
    above->setMouseChildren(false);
    EXPECT_EQ(press(), below.get()); // passes through to what lies beneath

    // A container without mouseChildren is the target for its children's area.
    above->setMouseEnabled(true);
    // Covers 40 to 60 in both directions inside above, so the press at (50, 50) falls within it.
    auto inner = box(20, 20, 40, 40);
    above->addChild(inner);
    EXPECT_EQ(press(), above.get());
    above->setMouseChildren(true);
    EXPECT_EQ(press(), inner.get());

    // A text field that takes no input leaves the press to the sprite holding it.
    auto label = std::make_shared<TextField>();
    label->setX(30);
    label->setY(30);
    label->setMouseEnabled(false);
    above->addChild(label);
    EXPECT_EQ(press(), inner.get());
    inner->setVisible(false);
    EXPECT_EQ(press(), above.get());
}

TEST(Events, SimpleButtonStatesAndClick) {
    testsupport::HeadlessRuntime rt;
    auto up = box(100, 50), down = box(100, 50), hit = box(100, 50);
    // The first two states share one sprite; the pressed state and the hit area have their own.
    auto button = std::make_shared<SimpleButton>(up, up, down, hit);
    button->setX(100);
    button->setY(100);
    rt.stage().addChild(button);
    int clicks = 0;
    button->addEventListener(MouseEvent::CLICK, [&](Event&) { ++clicks; });
    EXPECT_DOUBLE_EQ(button->width(), 100);

    rt.backend().pointerDown(150, 120);
    rt.frame();
    EXPECT_EQ(button->state(), SimpleButton::State::Down);
    // Leaving with the pointer still held shows the Up state again, yet does not cancel the press:
    // coming back before the release still gives one click.
    rt.backend().pointerMove(20, 20);
    rt.frame();
    EXPECT_EQ(button->state(), SimpleButton::State::Up);
    rt.backend().pointerMove(150, 120);
    rt.frame();
    rt.backend().pointerUp(150, 120);
    rt.frame();
    EXPECT_EQ(button->state(), SimpleButton::State::Up);
    EXPECT_EQ(clicks, 1);

    // States can be replaced; the hit state decides where it is hit.
    button->setHitTestState(box(10, 10));
    // The new hit area covers only 100 to 110 on the stage. A tap at (150, 120) misses it although
    // the visible box is there, while (105, 105) hits.
    rt.tap(150, 120);
    EXPECT_EQ(clicks, 1);
    rt.tap(105, 105);
    EXPECT_EQ(clicks, 2);

    // Once disabled, the button stays Up even for a press inside its hit area.
    button->setEnabled(false);
    rt.backend().pointerDown(105, 105);
    rt.frame();
    EXPECT_EQ(button->state(), SimpleButton::State::Up);
    rt.backend().pointerUp(105, 105);
    rt.frame();
}

TEST(Events, PointerMovesCoalescedToOnePerFrame) {
    testsupport::HeadlessRuntime rt;
    auto pad = box(1000, 700);
    rt.stage().addChild(pad);
    std::vector<double> xs;
    pad->addEventListener(MouseEvent::MOUSE_MOVE,
                          [&](Event& e) { xs.push_back(static_cast<MouseEvent&>(e).stageX); });
    // The five moves go to x 11 through 15 within one frame, and only the last position, 15, is
    // delivered.
    rt.backend().pointerDown(10, 10);
    for (int i = 1; i <= 5; ++i)
        rt.backend().pointerMove(10 + i, 10);
    rt.frame();
    EXPECT_EQ(xs, (std::vector<double>{15}));
    // The moves to 20 and 30 merge into 30. The move to 40 was queued behind the release and may
    // not merge across it, or the pad would see the pointer at 40 before it was let go.
    rt.backend().pointerMove(20, 10);
    rt.backend().pointerMove(30, 10);
    rt.backend().pointerUp(30, 10);
    rt.backend().pointerMove(40, 10);
    rt.frame();
    // One move this frame (before the release); the later one waits for the next frame.
    EXPECT_EQ(xs, (std::vector<double>{15, 30}));
    rt.frame();
    EXPECT_EQ(xs, (std::vector<double>{15, 30, 40}));
}

TEST(Events, KeysAndDeactivationReachTheApplication) {
    testsupport::HeadlessRuntime rt;
    std::vector<unsigned> keys;
    int deactivated = 0;
    auto& app = rt.runtime().nativeApplication();
    app.addEventListener(KeyboardEvent::KEY_DOWN,
                         [&](Event& e) { keys.push_back(static_cast<KeyboardEvent&>(e).keyCode); });
    app.addEventListener(Event::DEACTIVATE, [&](Event&) { ++deactivated; });
    // All three inputs are queued for one frame and all arrive: unlike moves, key presses are not
    // merged. They go to the application object, so no display object has to listen for them.
    rt.backend().keyDown(Keyboard::BACK);
    rt.backend().keyDown(83);
    rt.backend().deactivate();
    rt.frame();
    EXPECT_EQ(keys, (std::vector<unsigned>{16777238u, 83u}));
    EXPECT_EQ(deactivated, 1);
}

TEST(Events, DragFollowsThePointerKeepingTheGrabOffset) {
    testsupport::HeadlessRuntime rt;
    auto piece = box(50, 50, 100, 100);
    rt.stage().addChild(piece);
    // The drag starts while the pointer is at (110, 120) and the piece at (100, 100), which fixes
    // the offset at (10, 20). Moving the pointer to (210, 220) therefore puts the piece at (200,
    // 200).
    piece->addEventListener(MouseEvent::MOUSE_DOWN, [&](Event&) { piece->startDrag(); });
    piece->addEventListener(MouseEvent::MOUSE_UP, [&](Event&) { piece->stopDrag(); });
    rt.backend().pointerDown(110, 120);
    rt.frame();
    rt.backend().pointerMove(210, 220);
    rt.frame();
    EXPECT_DOUBLE_EQ(piece->x(), 200);
    EXPECT_DOUBLE_EQ(piece->y(), 200);
    rt.backend().pointerUp(210, 220);
    rt.frame();
    // stopDrag ran in the frame of the release, so this move must leave the piece where it was.
    rt.backend().pointerMove(400, 400);
    rt.frame();
    EXPECT_DOUBLE_EQ(piece->x(), 200);
}

// A failing handler on the main thread ends the program: its error leaves the loop once, naming the
// event type whose handler failed, however deep the dispatch that ran it.
TEST(Events, FailingHandlerErrorNamesItsEventType) {
    testsupport::HeadlessRuntime rt;
    auto parent = box(100, 100);
    auto child = box(50, 50);
    parent->addChild(child);
    rt.stage().addChild(parent);
    parent->addEventListener(MouseEvent::CLICK, [](Event&) { throw std::runtime_error("no level 7"); });
    Timer timer(10, 1);
    timer.addEventListener(TimerEvent::TIMER, [&](Event&) {
        // The click is sent from inside the timer's own handler, so two dispatches are nested when
        // the error is thrown, and the inner type must be the one reported. The second argument
        // makes the event bubble; without it the parent's handler would not run.
        MouseEvent click(MouseEvent::CLICK, true);
        child->dispatchEvent(click); // bubbles to the failing parent
    });
    timer.start();
    try {
        // Advancing 20 ms passes the timer's single 10 ms delay, and the error comes out of this
        // call.
        rt.advance(20);
        FAIL() << "the handler's error was swallowed";
    } catch (const HandlerError& e) {
        EXPECT_EQ(e.eventType(), MouseEvent::CLICK);
        EXPECT_STREQ(e.what(), "a handler of \"click\" failed: no level 7");
    }
}
