/*
 * Checks the tree of display objects from three sides: the order and ownership of children, the
 * geometry that follows from nested positions and scales, and the pixels that result. The first
 * two mostly work on objects that are on no stage. The pixel tests attach objects to a headless
 * stage and must call frame() before they read a pixel, because a change shows only once a frame
 * has been drawn.
 */
#include "headless/HeadlessRuntime.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/Shape.h"
#include "platform/Sprite.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {
// A Sprite rather than a Shape, so that the tests can also give it children.
std::shared_ptr<Sprite> box(double w, double h, double x = 0, double y = 0) {
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(0x336699);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setX(x);
    s->setY(y);
    return s;
}

// Lists the children from the bottom to the top of the drawing order, as plain pointers that
// compare by identity.
std::vector<DisplayObject*> order(const DisplayObjectContainer& c) {
    std::vector<DisplayObject*> v;
    for (auto& ch : c.children())
        v.push_back(ch.get());
    return v;
}
} // namespace

TEST(DisplayList, ChildOrderOperations) {
    Sprite parent;
    auto a = box(1, 1), b = box(1, 1), c = box(1, 1);
    parent.addChild(a);
    parent.addChild(b);
    parent.addChild(c);
    EXPECT_EQ(order(parent), (std::vector<DisplayObject*>{a.get(), b.get(), c.get()}));

    parent.addChild(a); // already a child: moves to the top
    EXPECT_EQ(order(parent), (std::vector<DisplayObject*>{b.get(), c.get(), a.get()}));

    parent.setChildIndex(a.get(), 0);
    EXPECT_EQ(order(parent), (std::vector<DisplayObject*>{a.get(), b.get(), c.get()}));

    auto d = box(1, 1);
    parent.addChildAt(d, 1);
    EXPECT_EQ(order(parent), (std::vector<DisplayObject*>{a.get(), d.get(), b.get(), c.get()}));
    EXPECT_EQ(parent.getChildIndex(b.get()), 2);

    parent.removeChild(d);
    EXPECT_EQ(d->parent(), nullptr);
    // Asking for the index of an object that is not a child gives -1, whereas removing one throws,
    // as checked at the end.
    EXPECT_EQ(parent.getChildIndex(d.get()), -1);

    // Moving a child to another parent takes it away from the first.
    Sprite other;
    other.addChild(b);
    EXPECT_EQ(order(parent), (std::vector<DisplayObject*>{a.get(), c.get()}));
    EXPECT_EQ(b->parent(), &other);

    parent.removeChildren();
    EXPECT_EQ(parent.numChildren(), 0);
    EXPECT_EQ(a->parent(), nullptr);

    EXPECT_THROW(parent.removeChild(a), std::invalid_argument);
    // The parent is empty by now, so 0 is the only position that could be inserted at.
    EXPECT_THROW(parent.addChildAt(a, 5), std::out_of_range);
}

TEST(DisplayList, CannotContainItself) {
    auto outer = std::make_shared<Sprite>();
    auto inner = std::make_shared<Sprite>();
    outer->addChild(inner);
    // Accepting this would close a loop between the two, and any walk up or down the tree would
    // not end.
    EXPECT_THROW(inner->addChild(outer), std::invalid_argument);
}

// The object is built by a function, so each case gets a new one; the sizes are those seen by its
// parent, after its own scale.
struct BoundsCase {
    const char* name;
    std::function<std::shared_ptr<DisplayObject>()> make;
    double width, height;
};

TEST(DisplayList, BoundsInParentCoordinates) {
    std::vector<BoundsCase> cases = {
        {"plain rect", [] { return box(100, 50); }, 100, 50},
        {"scaled",
         [] {
             auto s = box(100, 50);
             s->setScaleX(2);
             s->setScaleY(0.5);
             return s;
         },
         200, 25},
        {"stroke adds half its thickness on each side",
         [] {
             auto s = std::make_shared<Sprite>();
             // Two pixels lie outside each edge: 200 + 2 + 2 = 204 and 100 + 2 + 2 = 104.
             s->graphics().lineStyle(4, 0);
             s->graphics().beginFill(0xFFFFFF);
             s->graphics().drawRoundRect(0, 0, 200, 100, 16);
             s->graphics().endFill();
             return s;
         },
         204, 104},
        {"invisible children count",
         [] {
             auto s = box(10, 10);
             // The hidden box spans x 40 to 90 and y 20 to 50, so together with the 10 by 10
             // square the extent is 90 by 50.
             auto hidden = box(50, 30, 40, 20);
             hidden->setVisible(false);
             s->addChild(hidden);
             return s;
         },
         90, 50},
        {"nested scale",
         [] {
             auto s = std::make_shared<Sprite>();
             // The offset of 5 does not count, because the width is measured from the content's
             // own left edge: 10 * 3 = 30 wide and 10 * 2 = 20 high.
             auto child = box(10, 10, 5, 5);
             child->setScaleX(3);
             s->addChild(child);
             s->setScaleY(2);
             return s;
         },
         30, 20},
        {"circle",
         [] {
             auto s = std::make_shared<Shape>();
             s->graphics().beginFill(0);
             s->graphics().drawCircle(0, 0, 25);
             return s;
         },
         50, 50},
        {"bitmap", [] { return std::make_shared<Bitmap>(std::make_shared<BitmapData>(40, 30)); }, 40, 30},
        {"empty sprite", [] { return std::make_shared<Sprite>(); }, 0, 0},
    };
    for (auto& c : cases) {
        auto o = c.make();
        EXPECT_DOUBLE_EQ(o->width(), c.width) << c.name;
        EXPECT_DOUBLE_EQ(o->height(), c.height) << c.name;
    }
}

TEST(DisplayList, SettingWidthScales) {
    auto bmp = std::make_shared<Bitmap>(std::make_shared<BitmapData>(40, 20));
    // The size is turned into a scale of the unscaled content: 100 / 40 = 2.5 and, for the height,
    // 10 / 20 = 0.5.
    bmp->setWidth(100);
    bmp->setHeight(10);
    EXPECT_DOUBLE_EQ(bmp->scaleX(), 2.5);
    EXPECT_DOUBLE_EQ(bmp->scaleY(), 0.5);
    EXPECT_DOUBLE_EQ(bmp->width(), 100);

    auto s = box(50, 50);
    s->setWidth(25);
    EXPECT_DOUBLE_EQ(s->scaleX(), 0.5);
}

TEST(DisplayList, GetBoundsAndCoordinateConversion) {
    testsupport::HeadlessRuntime rt;
    auto parent = box(100, 100, 10, 20);
    parent->setScaleX(2);
    parent->setScaleY(2);
    auto child = box(10, 10, 5, 5);
    parent->addChild(child);
    rt.stage().addChild(parent);

    Rectangle r = child->getBounds(&rt.stage());
    // The child's corner is at 10 + 2 * 5 = 20 and 20 + 2 * 5 = 30, and its 10 pixels are doubled
    // by the parent.
    EXPECT_EQ(r, (Rectangle{20, 30, 20, 20}));
    // One unit inside the child is two on the stage, so (1, 1) lands on (22, 32); globalToLocal
    // below has to undo exactly that.
    Point g = child->localToGlobal({1, 1});
    EXPECT_DOUBLE_EQ(g.x, 22);
    EXPECT_DOUBLE_EQ(g.y, 32);
    Point l = child->globalToLocal({22, 32});
    EXPECT_DOUBLE_EQ(l.x, 1);
    EXPECT_DOUBLE_EQ(l.y, 1);
    EXPECT_EQ(child->stage(), &rt.stage());
}

TEST(DisplayList, AlphaMultipliesIntoChildren) {
    testsupport::HeadlessRuntime rt(100, 100);
    rt.stage().setColor(0xFFFFFF);
    auto outer = std::make_shared<Sprite>();
    outer->setAlpha(0.5);
    auto inner = box(50, 50);
    // Replaces the blue fill made by box(), since drawing without clear() would add to it.
    inner->graphics().clear();
    inner->graphics().beginFill(0x000000);
    inner->graphics().drawRect(0, 0, 50, 50);
    inner->setAlpha(0.5);
    outer->addChild(inner);
    rt.stage().addChild(outer);
    rt.frame();
    // Black at 25% over white: 255 * 0.75.
    std::uint32_t p = rt.pixel(10, 10);
    // The exact value is 191.25, so a difference of 1 is allowed for rounding at each blending
    // step.
    EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 191, 1);
    EXPECT_EQ(rt.pixel(80, 80), 0xFFFFFFFFu);
}

TEST(DisplayList, InvisibleDrawsNothing) {
    testsupport::HeadlessRuntime rt(100, 100);
    rt.stage().setColor(0xFFFFFF);
    auto s = box(50, 50);
    s->setVisible(false);
    rt.stage().addChild(s);
    rt.frame();
    EXPECT_EQ(rt.pixel(10, 10), 0xFFFFFFFFu);
    // The object was on the stage all along; becoming visible must be enough to have it drawn in
    // the next frame.
    s->setVisible(true);
    rt.frame();
    EXPECT_EQ(rt.pixel(10, 10), 0xFF336699u);
}

TEST(DisplayList, LaterChildrenDrawOnTop) {
    testsupport::HeadlessRuntime rt(100, 100);
    auto red = box(50, 50);
    red->graphics().clear();
    red->graphics().beginFill(0xFF0000);
    red->graphics().drawRect(0, 0, 50, 50);
    // The two squares overlap from 25 to 50 on both axes, so pixel (30, 30) shows whichever is on
    // top.
    auto blue = box(50, 50, 25, 25);
    rt.stage().addChild(red);
    rt.stage().addChild(blue);
    rt.frame();
    EXPECT_EQ(rt.pixel(30, 30), 0xFF336699u);
    // Adding a child again only raises it. Nothing moves or changes colour, yet the overlap has to
    // be drawn anew.
    rt.stage().addChild(red);
    rt.frame();
    EXPECT_EQ(rt.pixel(30, 30), 0xFFFF0000u);
}
