// A display tree built and changed at random, frame after frame, at several stage sizes: every frame drawn
// in parts, and the frame kept while nothing is presented, shows the same pixels as the stage drawn whole.

#include "headless/HeadlessRuntime.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/ColorTransform.h"
#include "platform/Shape.h"
#include "platform/SimpleButton.h"
#include "platform/Sprite.h"
#include "platform/TextField.h"
#include "platform/TextFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Builds a tree of shapes, texts, bitmaps, buttons and sprites under one root, then alters it a
// few steps at a time. The choices come from one generator, so a seed repeats its run within one
// build; another compiler or library may give other trees, as the distributions and the order in
// which arguments are evaluated are left to the implementation. Objects taken off the tree stay in
// the lists, so changes also fall on things that are not on the stage.
class RandomTree {
  public:
    RandomTree(testsupport::HeadlessRuntime& rt, unsigned seed) : mRt(rt), mRandom(seed) {
        // As the game fits its 1280 x 800 picture to the stage: scaled and centred.
        const double w = rt.stage().stageWidth(), h = rt.stage().stageHeight();
        // The smaller ratio keeps the whole picture in view. At 1000 x 677 it is min(0.78125,
        // 0.84625) = 0.78125, so the picture is 625 high and starts at y = 26, with an empty band
        // above and below.
        const double scale = std::min(w / 1280, h / 800);
        mRoot->setScaleX(scale);
        mRoot->setScaleY(scale);
        mRoot->setX((w - 1280 * scale) / 2);
        mRoot->setY((h - 800 * scale) / 2);
        rt.stage().addChild(mRoot);
        // The root goes in before the first add(), which needs at least one container to pick as
        // parent. The bitmaps below must also exist by then, since make() picks among them.
        mContainers.push_back(mRoot);
        for (int i = 0; i < 3; ++i)
            mPixels.push_back(pixels());
        for (int i = 0; i < 40; ++i)
            add();
    }

    // A few changes, as a frame of a game makes them.
    void change() {
        // Gives 2, 3 or 4 changes, which may hit the same object twice.
        const int n = 2 + pick(3);
        for (int i = 0; i < n; ++i)
            changeOne();
    }

  private:
    // Returns 0 to n - 1. n must be at least 1, as the distribution needs a range that is not
    // reversed; callers picking from a list therefore need it filled.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(mRandom); }
    double between(double a, double b) { return std::uniform_real_distribution<double>(a, b)(mRandom); }
    // Keeps the low 24 bits, so the top byte is free for callers that put an alpha value there.
    std::uint32_t colour() { return static_cast<std::uint32_t>(mRandom()) & 0xFFFFFF; }

    std::shared_ptr<BitmapData> pixels() {
        const int w = 8 + pick(120), h = 8 + pick(90);
        auto d = std::make_shared<BitmapData>(w, h, pick(2) == 0, 0xFF000000 | colour());
        // One bitmap in four stays a plain area. The others get horizontal stripes with alpha from
        // 55 to 254, so what lies beneath can matter.
        if (pick(4) != 0) {
            // The step is drawn anew on each pass. A stripe is 1 to 3 high and the next starts 1
            // to 6 lower, so stripes may overlap, and one starting at h - 1 can reach past the
            // bottom edge.
            for (int y = 0; y < h; y += 1 + pick(6))
                d->fillRect({0, static_cast<double>(y), static_cast<double>(w), 1.0 + pick(3)},
                            static_cast<std::uint32_t>(55 + pick(200)) << 24 | colour());
        }
        return d;
    }

    // Starts from cleared graphics, so it serves both a new object and one that is redrawn in
    // changeOne(). One to three parts are drawn, and outline and fill are chosen separately: a
    // part may have both, one or neither.
    void drawShape(Graphics& g) {
        g.clear();
        const int parts = 1 + pick(3);
        for (int i = 0; i < parts; ++i) {
            if (pick(3) != 0)
                g.lineStyle(pick(4) == 0 ? 0 : between(0.5, 14), colour(), pick(3) == 0 ? 0.6 : 1, false,
                            "normal", static_cast<Graphics::Caps>(pick(3)),
                            static_cast<Graphics::Joints>(pick(3)), 2 + pick(8));
            else
                g.lineStyle();
            const bool filled = pick(3) != 0;
            if (filled)
                g.beginFill(colour(), pick(4) == 0 ? 0.5 : 1);
            const double x = between(-60, 60), y = between(-60, 60);
            switch (pick(5)) {
            case 0:
                g.drawRect(x, y, between(2, 160), between(2, 120));
                break;
            case 1:
                g.drawRoundRect(x, y, between(10, 200), between(10, 120), between(0, 40));
                break;
            case 2:
                g.drawCircle(x, y, between(2, 90));
                break;
            case 3:
                g.moveTo(x, y);
                for (int k = 0; k < 4; ++k)
                    g.lineTo(between(-80, 80), between(-80, 80));
                break;
            default:
                g.moveTo(x, y);
                g.curveTo(between(-80, 80), between(-80, 80), between(-80, 80), between(-80, 80));
                break;
            }
            if (filled)
                g.endFill();
        }
    }

    // Two of the six picks fall to the default case, so about a third of the objects are sprites,
    // the only kind made here that joins the possible parents. That is where the depth of the tree
    // comes from.
    std::shared_ptr<DisplayObject> make() {
        switch (pick(6)) {
        case 0: {
            auto s = std::make_shared<Shape>();
            drawShape(s->graphics());
            return s;
        }
        case 1: {
            auto t = std::make_shared<TextField>();
            TextFormat f;
            f.size = 10 + pick(40);
            f.color = colour();
            f.bold = pick(2) == 0;
            t->setDefaultTextFormat(f);
            t->setAutoSize(pick(2) == 0 ? "left" : "none");
            t->setBackground(pick(2) == 0);
            t->setBackgroundColor(colour());
            t->setText(std::to_string(pick(1000)) + (pick(2) == 0 ? " + 7 = ?" : ""));
            return t;
        }
        case 2: {
            // Several Bitmap objects may share one BitmapData, so a single write to it can change
            // the picture in several places in the same frame.
            auto b = std::make_shared<Bitmap>(mPixels[pick(static_cast<int>(mPixels.size()))], "auto",
                                              pick(2) == 0);
            b->setScaleX(pick(3) == 0 ? 1 : between(0.3, 2.5));
            b->setScaleY(pick(3) == 0 ? b->scaleX() : between(0.3, 2.5));
            return b;
        }
        case 3: {
            auto up = std::make_shared<Shape>();
            drawShape(up->graphics());
            auto down = std::make_shared<Shape>();
            drawShape(down->graphics());
            // One shape is passed for three of the four states and only the third has its own, so
            // a press can change what is drawn.
            return std::make_shared<SimpleButton>(up, up, down, up);
        }
        default: {
            auto s = std::make_shared<Sprite>();
            if (pick(2) == 0)
                drawShape(s->graphics());
            // From now on add() and the moves in changeOne() can choose this sprite as a parent,
            // which lets sprites nest in sprites.
            mContainers.push_back(s);
            return s;
        }
        }
    }

    // Anywhere on the picture, or near its parent.
    void place(DisplayObject& o, bool onRoot) {
        const double w = onRoot ? 1300 : 150, h = onRoot ? 850 : 150, from = onRoot ? -50 : -150;
        o.setX(pick(2) == 0 ? between(from, w) : from + pick(static_cast<int>(w - from)));
        o.setY(pick(2) == 0 ? between(from, h) : from + pick(static_cast<int>(h - from)));
        if (pick(5) == 0)
            o.setRotation(between(-180, 180));
        if (pick(5) == 0)
            o.setAlpha(between(0.2, 1));
    }

    // The container may itself be off the stage, because nothing is ever taken out of mContainers.
    DisplayObjectContainer& someContainer() {
        return *mContainers[pick(static_cast<int>(mContainers.size()))];
    }

    void add() {
        auto& parent = someContainer();
        auto o = make();
        place(*o, &parent == mRoot.get());
        // The index runs from 0 to numChildren(), the last meaning on top of the others. For an
        // empty parent pick(1) gives 0.
        parent.addChildAt(o, pick(parent.numChildren() + 1));
        mObjects.push_back(o);
    }

    // Gives a flat colour set by offsets alone, a plain fade, or a mix of scaling and shifting.
    // The mix can leave the range of a channel: 200 * 1.5 + 60 is 360, and 10 * 0 - 60 is -60, so
    // limiting to 0..255 is exercised too.
    ColorTransform tint() {
        switch (pick(3)) {
        case 0:
            return ColorTransform{0,
                                  0,
                                  0,
                                  between(0.3, 1),
                                  static_cast<double>(pick(256)),
                                  static_cast<double>(pick(256)),
                                  static_cast<double>(pick(256)),
                                  0};
        case 1:
            return ColorTransform{1, 1, 1, between(0.3, 1), 0, 0, 0, 0};
        default:
            return ColorTransform{between(0, 1.5), between(0, 1.5), 1, 1, between(-60, 60), 0, 20, 0};
        }
    }

    void changeOne() {
        auto& o = *mObjects[pick(static_cast<int>(mObjects.size()))];
        // Moving has two of the fourteen cases and so comes up twice as often as any other change.
        // Some cases fit only certain kinds of object or need a parent; otherwise that change does
        // nothing.
        switch (pick(14)) {
        case 0:
        case 1:
            o.setX(o.x() + between(-30, 30));
            o.setY(o.y() + between(-30, 30));
            break;
        case 2:
            o.setRotation(o.rotation() + between(-40, 40));
            break;
        case 3:
            o.setScaleX(between(0.4, 2));
            o.setScaleY(pick(2) == 0 ? o.scaleX() : between(0.4, 2));
            break;
        case 4:
            // A quarter of these set alpha to exactly 0: the object disappears without its visible
            // flag being touched.
            o.setAlpha(pick(4) == 0 ? 0 : between(0.1, 1));
            break;
        case 5:
            o.setVisible(!o.visible());
            break;
        case 6:
            o.setColorTransform(pick(3) == 0 ? ColorTransform{} : tint());
            break;
        case 7: {
            // Written on, as a finger writes on a board.
            auto& d = *mPixels[pick(static_cast<int>(mPixels.size()))];
            // The bound is picked again before each pass: the first always runs, the second has a
            // chance of 3 in 4, the third 2 in 4 and the fourth 1 in 4, each given the one before.
            // There are never more than four.
            for (int k = 0; k < 1 + pick(4); ++k) {
                d.fillRect({static_cast<double>(pick(d.width())), static_cast<double>(pick(d.height())),
                            1.0 + pick(5), 1.0 + pick(5)},
                           static_cast<std::uint32_t>(100 + pick(156)) << 24 | colour());
            }
            d.setPixel32(pick(d.width()), pick(d.height()), 0xFF000000 | colour());
            break;
        }
        case 8:
            if (auto* s = dynamic_cast<Shape*>(&o))
                drawShape(s->graphics());
            else if (auto* sp = dynamic_cast<Sprite*>(&o))
                drawShape(sp->graphics());
            else if (auto* t = dynamic_cast<TextField*>(&o))
                t->setText(std::to_string(pick(100)));
            break;
        case 9:
            // Taken off and put back at once, maybe elsewhere.
            if (auto* parent = o.parent()) {
                // The removal comes before the index is picked, so numChildren() no longer counts
                // the object. In a parent that had 3 children the index is then 0 to 2.
                auto keep = parent->removeChild(&o);
                auto& to = pick(2) == 0 ? *parent : someContainer();
                // The new parent may lie inside the object being moved. Putting the object there
                // would close a loop in the tree, so it goes back to its old parent instead, on
                // top.
                if (auto* c = dynamic_cast<DisplayObjectContainer*>(&o); c && c->contains(&to))
                    parent->addChild(keep);
                else
                    to.addChildAt(keep, pick(to.numChildren() + 1));
            }
            break;
        case 10:
            // An only child has no other place to go, hence the test for more than one. The index
            // stays below numChildren(), as no child is added.
            if (auto* parent = o.parent(); parent && parent->numChildren() > 1)
                parent->setChildIndex(&o, pick(parent->numChildren()));
            break;
        case 11:
            if (auto* b = dynamic_cast<SimpleButton*>(&o)) {
                const bool down = pick(2) == 0;
                b->setPointerState(down, down);
            } else if (auto* t = dynamic_cast<TextField*>(&o)) {
                t->setBackground(!t->background());
            }
            break;
        case 12:
            add();
            break;
        default:
            // Taken off for good: the cases that move or reorder need a parent, so they pass this
            // object by later. mObjects still owns it, and its children can still be picked and
            // moved back to the stage.
            if (auto* parent = o.parent(); parent && mObjects.size() > 20)
                parent->removeChild(&o);
            break;
        }
    }

    testsupport::HeadlessRuntime& mRt;
    std::mt19937 mRandom;
    std::shared_ptr<Sprite> mRoot = std::make_shared<Sprite>();
    // Holds what add() made, on the tree or not. The root is not in it, so changeOne() never
    // moves, hides or removes the whole picture.
    std::vector<std::shared_ptr<DisplayObject>> mObjects;
    std::vector<std::shared_ptr<DisplayObjectContainer>> mContainers;
    std::vector<std::shared_ptr<BitmapData>> mPixels;
};

struct Size {
    int width, height;
};

class RandomTreeTest : public testing::TestWithParam<Size> {};

} // namespace

TEST_P(RandomTreeTest, FramesDrawnInPartsMatchTheStageDrawnWhole) {
    const Size size = GetParam();
    constexpr int FRAMES = 400;
    for (unsigned seed : {1u, 2u}) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height << ", seed " << seed);
        testsupport::HeadlessRuntime rt(size.width, size.height);
        int differing = 0;
        std::string first;
        // The check is set before the tree is built, so the first frame is covered as well.
        // Differences are counted, but only the first is described, which keeps a failure
        // readable.
        rt.backend().checkAgainstWholeFrames([&](const std::string& what) {
            if (differing++ == 0)
                first = what;
        });
        RandomTree tree(rt, seed);
        rt.frame();
        for (int f = 0; f < FRAMES; ++f) {
            tree.change();
            rt.frame();
        }
        rt.backend().checkShownFrame();
        EXPECT_EQ(differing, 0) << first;
        // More than 80 of the 400 frames must have been compared as partial ones. Without this, a
        // backend that drew each frame whole would pass with nothing tested.
        EXPECT_GT(rt.backend().checkedPartialFrames(), FRAMES / 5) << "many frames are drawn in parts";
    }
}

// The picture is scaled by 0.5, 1, 0.78125, 1.5 and 0.625. The last size is upright and leaves
// bands of 390 above and below.
INSTANTIATE_TEST_SUITE_P(Sizes, RandomTreeTest,
                         testing::Values(Size{640, 400}, Size{1280, 800}, Size{1000, 677}, Size{1920, 1200},
                                         Size{800, 1280}),
                         [](const testing::TestParamInfo<Size>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the sizes are joined by an x, as in 1000x677.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });
