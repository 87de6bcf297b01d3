/*
 * Pins what the renderer paints, pixel by pixel. Some tests draw an object straight into a
 * BitmapData through a matrix; others place objects on the stage of a HeadlessRuntime, call
 * frame() and then read the stage's pixels or the backend's record of what it presented and
 * changed. Colours read back are 0xAARRGGBB. The tint tests share a table of factories, so
 * different kinds of display object face the same expected colours. The redraw tests use
 * DisplayObject::invalidate() to force a whole frame and compare it with the one drawn before,
 * channel by channel.
 */
#include "headless/HeadlessRuntime.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/Shape.h"
#include "platform/SimpleButton.h"
#include "platform/Sprite.h"
#include "platform/TextField.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace platform;

TEST(Render, RoundRectCornerIsADiameter) {
    testsupport::HeadlessRuntime rt(300, 200);
    auto card = std::make_shared<Sprite>();
    card->graphics().lineStyle(4, 0xB83B5E);
    card->graphics().beginFill(0xFFF8EE);
    // The last argument is the corner's diameter, so its radius is 8 and, after the shift by 20,
    // its centre is (28, 28). The stroke covers distances 6 to 10 from it: the middle of pixel
    // (22, 22) is 7.8 away and is painted, that of (19, 19) is 12.0 away and is not. Were 16 the
    // radius, (22, 22) would lie outside the stroke.
    card->graphics().drawRoundRect(0, 0, 200, 100, 16);
    card->graphics().endFill();

    BitmapData target(240, 140, true, 0x00000000);
    Matrix m;
    m.translate(20, 20);
    target.draw(*card, m);

    EXPECT_EQ(target.getPixel32(120, 70), 0xFFFFF8EEu);  // fill inside
    EXPECT_EQ(target.getPixel32(20, 70), 0xFFB83B5Eu);   // on the left edge
    EXPECT_EQ(target.getPixel32(120, 120), 0xFFB83B5Eu); // on the bottom edge
    // 8-pixel corners: (22, 22) lies on the arc's stroke, (19, 19) outside it.
    EXPECT_EQ(target.getPixel32(22, 22) & 0xFFFFFFu, 0xB83B5Eu);
    EXPECT_EQ(target.getPixel32(19, 19) >> 24, 0u);
    EXPECT_EQ(target.getPixel32(10, 10), 0u);
}

// Only two of the three sides are drawn, so the fill has to close the path from (10, 90) back to
// (10, 10) by itself. The slanted side runs along x + y = 100: (20, 20) is inside the fill and
// (80, 80) beyond it.
TEST(Render, FillClosesOpenPath) {
    BitmapData target(100, 100, true, 0);
    Sprite tri;
    tri.graphics().beginFill(0x00FF00);
    tri.graphics().moveTo(10, 10);
    tri.graphics().lineTo(90, 10);
    tri.graphics().lineTo(10, 90);
    tri.graphics().endFill();
    target.draw(tri);
    EXPECT_EQ(target.getPixel32(20, 20), 0xFF00FF00u);
    EXPECT_EQ(target.getPixel32(80, 80), 0u);
}

TEST(Render, BitmapScaledAndShared) {
    testsupport::HeadlessRuntime rt(100, 100);
    auto data = std::make_shared<BitmapData>(10, 10, false, 0xFF0000);
    auto a = std::make_shared<Bitmap>(data);
    auto b = std::make_shared<Bitmap>(data);
    b->setX(50);
    // Setting the width of a 10-pixel image to 40 stretches it by 4 in x alone, so b covers
    // columns 50 to 89 and pixel 85 shows source column 8.
    b->setWidth(40);
    rt.stage().addChild(a);
    rt.stage().addChild(b);
    rt.frame();
    EXPECT_EQ(rt.pixel(5, 5), 0xFFFF0000u);
    EXPECT_EQ(rt.pixel(85, 5), 0xFFFF0000u);
    // Both show the same pixels: a change appears in both.
    data->fillRect({0, 0, 10, 10}, 0xFF0000FF);
    rt.frame();
    EXPECT_EQ(rt.pixel(5, 5), 0xFF0000FFu);
    EXPECT_EQ(rt.pixel(85, 5), 0xFF0000FFu);
}

TEST(Render, NothingChangedNothingPresented) {
    testsupport::HeadlessRuntime rt(100, 100);
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(0);
    s->graphics().drawRect(0, 0, 10, 10);
    rt.stage().addChild(s);
    rt.frame();
    // The count is taken after the sprite's first frame, so what follows measures only new work:
    // none while time passes with nothing changed, then exactly one for the move.
    int presented = rt.backend().presentedFrames();
    rt.advance(500);
    EXPECT_EQ(rt.backend().presentedFrames(), presented);
    s->setX(20);
    rt.frame();
    EXPECT_EQ(rt.backend().presentedFrames(), presented + 1);
}

TEST(Render, ResizeRaisesEventAndResizesFrame) {
    testsupport::HeadlessRuntime rt(100, 100);
    int resized = 0;
    rt.stage().addEventListener(Event::RESIZE, [&](Event&) { ++resized; });
    rt.backend().resize(300, 150);
    rt.frame();
    EXPECT_EQ(resized, 1);
    EXPECT_EQ(rt.stage().stageWidth(), 300);
    EXPECT_EQ(rt.backend().lastFrame().size(), 300u * 150u);
}

TEST(Render, WritesPng) {
    testsupport::HeadlessRuntime rt(64, 32);
    rt.stage().setColor(0x123456);
    const testsupport::TempDir dir("render");
    auto path = dir.path() / "frame.png";
    // No frame() comes before this call, yet the file must already show the stage colour. A folder
    // that does not exist is reported further down by a false result, not by an exception.
    ASSERT_TRUE(rt.runtime().writeFramePng(path.string()));
    auto back = BitmapData::fromPngFile(path.string());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 64);
    EXPECT_EQ(back->getPixel32(3, 3), 0xFF123456u);
    EXPECT_FALSE(rt.runtime().writeFramePng("/nonexistent-dir/x.png"));
}

TEST(Render, StageDrawnScaledIntoAnImage) {
    // As the screenshot key does: an opaque white image, the stage drawn through a scale, then PNG.
    testsupport::HeadlessRuntime rt(100, 50);
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(0x0000FF);
    s->graphics().drawRect(0, 0, 10, 10);
    rt.stage().addChild(s);
    BitmapData shot(200, 100, true, 0xFFFFFFFF);
    Matrix m;
    m.scale(2, 2);
    shot.draw(rt.stage(), m, true);
    EXPECT_EQ(shot.getPixel32(15, 15), 0xFF0000FFu);
    EXPECT_EQ(shot.getPixel32(25, 25), 0xFFFFFFFFu);
    auto bytes = shot.encodePng();
    // A PNG starts with an eight-byte signature that has the letters PNG at indexes 1 to 3, so
    // more than eight bytes means that something follows it.
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(bytes[1], 'P');
}

TEST(Render, QuadraticCurvesFollowTheirControlPoint) {
    // From (0, 50) through control (50, 150) to (100, 50): the curve's middle is at (50, 100).
    BitmapData target(100, 160, true, 0);
    Shape filled;
    filled.graphics().beginFill(0x00FF00);
    filled.graphics().moveTo(0, 50);
    filled.graphics().curveTo(50, 150, 100, 50);
    filled.graphics().endFill();
    target.draw(filled);
    // The fill ends at the curve, y = 100 in the middle column. A renderer that joined the points
    // with straight lines would fill down to 150 and paint (50, 103) too.
    EXPECT_EQ(target.getPixel32(50, 97), 0xFF00FF00u);
    EXPECT_EQ(target.getPixel32(50, 103), 0u);

    Shape stroked;
    stroked.graphics().lineStyle(4, 0x0000FF);
    stroked.graphics().moveTo(0, 50);
    stroked.graphics().curveTo(50, 150, 100, 50);
    BitmapData lines(100, 160, true, 0);
    lines.draw(stroked);
    // Four pixels wide, the line covers y 98 to 102 at the curve's middle. No fill is begun, so
    // the area above the curve stays transparent, which the check at y 95 shows.
    EXPECT_EQ(lines.getPixel32(50, 100), 0xFF0000FFu);
    EXPECT_EQ(lines.getPixel32(50, 95), 0u);
    EXPECT_EQ(lines.getPixel32(50, 105), 0u);
}

namespace {

// White content filling a 20 x 20 box at the object's origin, in each kind of display object.
struct Kind {
    const char* name;
    std::function<std::shared_ptr<DisplayObject>()> make;
};

std::shared_ptr<Shape> whiteShape() {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0xFFFFFF);
    s->graphics().drawRect(0, 0, 20, 20);
    return s;
}

std::vector<Kind> tintKinds() {
    return {
        {"Shape", [] { return whiteShape(); }},
        {"Bitmap",
         [] { return std::make_shared<Bitmap>(std::make_shared<BitmapData>(20, 20, true, 0xFFFFFFFF)); }},
        {"TextField",
         [] {
             auto t = std::make_shared<TextField>();
             t->setBackground(true);
             t->setBackgroundColor(0xFFFFFF);
             t->setWidth(20);
             t->setHeight(20);
             return t;
         }},
        {"Sprite",
         [] {
             auto s = std::make_shared<Sprite>();
             s->graphics().beginFill(0xFFFFFF);
             s->graphics().drawRect(0, 0, 20, 20);
             return s;
         }},
        // Its own drawing and a child that covers it: the transform must treat both as one picture,
        // or the overlap would be blended twice.
        {"nested Sprite",
         [] {
             auto outer = std::make_shared<Sprite>();
             outer->graphics().beginFill(0xFFFFFF);
             outer->graphics().drawRect(0, 0, 20, 20);
             auto inner = std::make_shared<Sprite>();
             inner->addChild(whiteShape());
             outer->addChild(inner);
             return outer;
         }},
        {"SimpleButton",
         [] {
             auto face = whiteShape();
             return std::make_shared<SimpleButton>(face, face, face, face);
         }},
    };
}

struct Channels {
    // Both ends are included. Half of 255 is 127.5, and either rounding, 127 or 128, is accepted.
    int lo[3], hi[3]; // red, green, blue ranges of the straight colour
};

struct TintCase {
    const char* name;
    ColorTransform ct;
    Channels expect;
};

ColorTransform plainColour(std::uint32_t rgb) {
    ColorTransform ct;
    ct.setColor(rgb);
    return ct;
}

void expectChannels(std::uint32_t argb, const Channels& c) {
    // The stage is opaque, so the result must be too, even where the object's own alpha is halved.
    // The shift below runs 16, 8, 0, picking red, green and blue in the order of lo and hi.
    EXPECT_EQ(argb >> 24, 0xFFu);
    for (int i = 0; i < 3; ++i) {
        int v = static_cast<int>((argb >> (16 - 8 * i)) & 0xFF);
        EXPECT_GE(v, c.lo[i]) << "channel " << i << " of " << std::hex << argb;
        EXPECT_LE(v, c.hi[i]) << "channel " << i << " of " << std::hex << argb;
    }
}

} // namespace

TEST(Render, ColourTransformOnEveryKindOfObject) {
    // Over a black stage, so half coverage of white reads as mid grey.
    const std::vector<TintCase> cases = {
        {"setColor red", plainColour(0xFF0000), {{255, 0, 0}, {255, 0, 0}}},
        {"red halved", ColorTransform(0.5, 1, 1, 1), {{127, 255, 255}, {128, 255, 255}}},
        {"alpha halved", ColorTransform(1, 1, 1, 0.5), {{127, 127, 127}, {128, 128, 128}}},
        {"setColor at half alpha",
         [] {
             auto ct = plainColour(0x00FF00);
             ct.alphaMultiplier = 0.5;
             return ct;
         }(),
         {{0, 127, 0}, {0, 128, 0}}},
        {"offsets with multipliers",
         ColorTransform(0.5, 0, 1, 1, 10, 20, -55),
         {{137, 20, 200}, {138, 20, 200}}},
        {"identity", ColorTransform(), {{255, 255, 255}, {255, 255, 255}}},
    };
    // Expected values follow from white, 255 in each channel. In the offsets case, red is 255 x
    // 0.5 + 10 = 137.5, green 255 x 0 + 20 = 20 and blue 255 - 55 = 200. At half alpha, white over
    // black gives 127.5.
    for (const auto& kind : tintKinds()) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + ", " + c.name);
            testsupport::HeadlessRuntime rt(64, 64);
            rt.stage().setColor(0x000000);
            auto o = kind.make();
            o->setX(20);
            o->setY(20);
            o->setColorTransform(c.ct);
            rt.stage().addChild(o);
            rt.frame();
            expectChannels(rt.pixel(30, 30), c.expect);
            // The pixels around it are the stage's.
            EXPECT_EQ(rt.pixel(18, 30), 0xFF000000u);
            EXPECT_EQ(rt.pixel(30, 42), 0xFF000000u);
        }
    }
}

TEST(Render, TintedObjectPartlyOffStageChangesOnlyItsOwnPixels) {
    for (const auto& kind : tintKinds()) {
        SCOPED_TRACE(kind.name);
        testsupport::HeadlessRuntime rt(64, 64);
        rt.stage().setColor(0x000000);
        // Half of it left of the stage, a white neighbour touching it on the right.
        auto o = kind.make();
        o->setX(-10);
        o->setY(20);
        o->setColorTransform(plainColour(0xFF0000));
        auto neighbour = whiteShape();
        neighbour->setX(10);
        neighbour->setY(20);
        // The tinted object is added last and so painted over the neighbour. It shows in columns 0
        // to 9, the neighbour in 10 to 29; a tint applied to a box even one pixel too wide would
        // turn column 10 red.
        rt.stage().addChild(neighbour);
        rt.stage().addChild(o);
        rt.frame();
        EXPECT_EQ(rt.pixel(0, 30), 0xFFFF0000u);
        EXPECT_EQ(rt.pixel(9, 30), 0xFFFF0000u);
        EXPECT_EQ(rt.pixel(10, 30), 0xFFFFFFFFu);
        EXPECT_EQ(rt.pixel(29, 30), 0xFFFFFFFFu);
        EXPECT_EQ(rt.pixel(5, 18), 0xFF000000u);
        EXPECT_EQ(rt.pixel(5, 41), 0xFF000000u);
    }
}

namespace {
// Largest difference of any channel between two frames.
int frameDifference(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    // Frames of different size return 256, one more than two channels can differ by, so no
    // tolerance used here accepts them.
    if (a.size() != b.size())
        return 256;
    int worst = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (int shift = 0; shift < 32; shift += 8) {
            int d =
                std::abs(static_cast<int>((a[i] >> shift) & 0xFF) - static_cast<int>((b[i] >> shift) & 0xFF));
            worst = std::max(worst, d);
        }
    }
    return worst;
}

std::shared_ptr<BitmapData> gradient(int w, int h) {
    // Red grows with x, green with y, and blue flips between 0 and 255 from one pixel to the next,
    // so a shifted or badly resampled picture shows up as a difference. At width 600, column 300
    // has red 300 x 255 / 600 = 127.
    auto data = std::make_shared<BitmapData>(w, h, true, 0);
    std::vector<std::uint32_t> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px.push_back(0xFF000000u | (x * 255 / w) << 16 | (y * 255 / h) << 8 | ((x + y) & 1) * 0xFF);
    data->setVector(data->rect(), px);
    return data;
}
} // namespace

TEST(Render, ScaledBitmapsLookTheSameFromTheirResampledCopies) {
    testsupport::HeadlessRuntime rt(700, 500);
    auto large = gradient(600, 400);
    auto small = gradient(20, 30);
    auto background = std::make_shared<Bitmap>(large);
    background->setSmoothing(true);
    background->setX(-40.5);
    background->setY(-20.25);
    background->setScaleX(1.5);
    background->setScaleY(1.5);
    rt.stage().addChild(background);
    std::vector<std::shared_ptr<Bitmap>> glyphs;
    for (int i = 0; i < 6; ++i) {
        auto g = std::make_shared<Bitmap>(small, "auto", i % 2 == 0);
        g->setX(30 + i * 90 + (i % 3) * 0.5);
        g->setY(40);
        g->setScaleX(i < 3 ? 2 : 0.8);
        g->setScaleY(i < 3 ? 2 : 0.8);
        glyphs.push_back(g);
        rt.stage().addChild(g);
    }
    rt.frame();
    auto direct = rt.backend().lastFrame();
    for (int i = 0; i < 3; ++i) {
        // Without this the unchanged stage would have nothing to draw. The repeats give the
        // renderer the chance to switch from scaling directly to a copy it has kept; either way no
        // channel may move by more than 1.
        DisplayObject::invalidate();
        rt.frame();
        EXPECT_LE(frameDifference(direct, rt.backend().lastFrame()), 1) << "frame " << i;
    }

    // Written pixels and a new place show at once, copies or not.
    large->fillRect({100, 100, 50, 50}, 0xFF00FF00);
    small->fillRect(small->rect(), 0xFF0000FF);
    background->setX(-41);
    rt.frame();
    EXPECT_EQ(rt.pixel(static_cast<int>(-41 + 125 * 1.5), static_cast<int>(-20.25 + 125 * 1.5)), 0xFF00FF00u);
    EXPECT_EQ(rt.pixel(30 + 20, 40 + 30), 0xFF0000FFu);
    auto moved = rt.backend().lastFrame();
    DisplayObject::invalidate();
    rt.frame();
    DisplayObject::invalidate();
    rt.frame();
    EXPECT_LE(frameDifference(moved, rt.backend().lastFrame()), 1);
}

TEST(Render, OneColourBitmapsAndCoveredStage) {
    testsupport::HeadlessRuntime rt(200, 100);
    rt.stage().setColor(0x123456);
    // One colour, never written: drawn without pixels, the same as a bitmap with them.
    auto plain = std::make_shared<BitmapData>(90, 50, true, 0x80FF8000);
    auto written = std::make_shared<BitmapData>(90, 50, true, 0x80FF8000);
    // Rewriting the colour already there changes no pixel, but it ends the bitmap's one-colour
    // state, so the two bitmaps look alike and are drawn in different ways.
    written->setPixel32(0, 0, 0x80FF8000);
    std::uint32_t fill = 0;
    ASSERT_TRUE(plain->uniformColor(fill));
    ASSERT_FALSE(written->uniformColor(fill));
    auto a = std::make_shared<Bitmap>(plain);
    auto b = std::make_shared<Bitmap>(written);
    for (auto& bm : {a, b}) {
        // Fractional scales and places leave partly covered edges, where two ways of drawing would
        // differ first: the width is 90 x 1.1 = 99, from 0.4 to 99.4. The second bitmap stands
        // exactly 100 further right, which is what the loop below relies on.
        bm->setScaleX(1.1);
        bm->setScaleY(0.7);
        bm->setY(10.3);
    }
    a->setX(0.4);
    b->setX(100.4);
    rt.stage().addChild(a);
    rt.stage().addChild(b);
    rt.frame();
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(rt.pixel(x, y), rt.pixel(x + 100, y)) << x << "," << y;
    }

    // An opaque bitmap over the whole stage hides the stage colour; moved aside, it shows again.
    auto cover = std::make_shared<Bitmap>(std::make_shared<BitmapData>(50, 25, false, 0xFFFFFF));
    // 50 x 25 scaled by 4 is exactly the 200 x 100 stage. Moved right by 20 it bares columns 0 to
    // 19, and (10, 99) is below both other bitmaps, so only the stage colour can show there.
    cover->setScaleX(4);
    cover->setScaleY(4);
    rt.stage().addChild(cover);
    rt.frame();
    EXPECT_EQ(rt.pixel(199, 99), 0xFFFFFFFFu);
    cover->setX(20);
    rt.frame();
    EXPECT_EQ(rt.pixel(10, 99), 0xFF123456u);
    EXPECT_EQ(rt.pixel(30, 99), 0xFFFFFFFFu);
}

namespace {
struct Placement {
    const char* name;
    double x, y, scale, rotation;
    bool tinted;
    int tolerance; // a resampled picture may round a step or two apart between its copy and a direct paint
};
} // namespace

TEST(Render, WrittenPixelsRedrawOnlyWhereTheyShowAndMatchAWholeFrame) {
    const std::vector<Backend::Area> WHOLE_400_300{{0, 0, 400, 300}};
    const Placement placements[] = {
        {"pixel-aligned", 40, 30, 1, 0, false, 0}, {"half-pixel offset", 40.5, 30.25, 1, 0, false, 1},
        {"scaled", 20, 10, 1.5, 0, false, 2},      {"turned", 200, 20, 1, 30, false, 1},
        {"under a tint", 40, 30, 1, 0, true, 1},
    };
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.name);
        testsupport::HeadlessRuntime rt(400, 300);
        rt.stage().addChild(std::make_shared<Bitmap>(gradient(400, 300)));
        auto ink = std::make_shared<BitmapData>(200, 150, true, 0);
        auto holder = std::make_shared<Sprite>();
        // The tint sits on the parent, so a write to the bitmap has to be redrawn through a
        // transform the bitmap itself does not carry.
        if (p.tinted)
            holder->setColorTransform(ColorTransform{0.5, 1, 1, 1, 60, 0, 0, 0});
        auto board = std::make_shared<Bitmap>(ink, "auto", true);
        board->setX(p.x);
        board->setY(p.y);
        board->setScaleX(p.scale);
        board->setScaleY(p.scale);
        board->setRotation(p.rotation);
        holder->addChild(board);
        rt.stage().addChild(holder);
        // A second picture of the same pixels elsewhere, and a half-transparent card over both.
        auto copy = std::make_shared<Bitmap>(ink);
        copy->setX(250);
        copy->setY(200);
        copy->setScaleX(0.5);
        copy->setScaleY(0.5);
        rt.stage().addChild(copy);
        auto card = std::make_shared<Shape>();
        card->graphics().beginFill(0x3366CC, 0.5);
        card->graphics().drawRect(60, 40, 80, 60);
        rt.stage().addChild(card);
        rt.frame();

        const std::vector<std::function<void()>> writes = {
            [&] {
                // 225 values fill the 15 x 15 rectangle. This patch is also the source of the last
                // write, so the order of the list matters.
                ink->setVector({10, 10, 15, 15}, std::vector<std::uint32_t>(225, 0xFF203040));
            },
            [&] {
                // Starting at (190, 140), this rectangle reaches 5 pixels past the right and
                // bottom edges of the 200 x 150 image; only a 10 x 10 corner of it lies inside.
                ink->setVector({190, 140, 15, 15}, std::vector<std::uint32_t>(225, 0xC0A02010));
            },
            [&] { ink->setPixel32(0, 149, 0xFFFFFFFF); },
            [&] {
                ink->fillRect({50, 20, 30, 8}, 0x80FF0000);
            },
            [&] {
                ink->copyPixels(*ink, {10, 10, 15, 15}, {100, 60});
            },
        };
        for (std::size_t i = 0; i < writes.size(); ++i) {
            writes[i]();
            rt.frame();
            // A board resampled on the way (scaled, turned) is drawn again all over wherever it is written:
            // its pixels depend on where each drawn row starts. Here that is most of the frame.
            if (p.scale == 1 && p.rotation == 0) {
                EXPECT_NE(rt.backend().lastChanged(), WHOLE_400_300) << "write " << i;
            }
            auto partial = rt.backend().lastFrame();
            // Repaints everything without changing anything, which gives the reference for the
            // partial frame. The area check below proves that the reference really was drawn
            // whole.
            DisplayObject::invalidate();
            rt.frame();
            EXPECT_EQ(rt.backend().lastChanged(), WHOLE_400_300);
            EXPECT_LE(frameDifference(partial, rt.backend().lastFrame()), p.tolerance) << "write " << i;
        }
    }
}

TEST(Render, WrittenPixelsOfAMovedBitmapRedrawItsOldAndNewPlaces) {
    testsupport::HeadlessRuntime rt(200, 100);
    auto ink = std::make_shared<BitmapData>(50, 50, true, 0);
    auto board = std::make_shared<Bitmap>(ink);
    rt.stage().addChild(board);
    auto dot = std::make_shared<Shape>();
    dot->graphics().beginFill(0xFF0000);
    dot->graphics().drawRect(0, 0, 5, 5);
    rt.stage().addChild(dot);
    rt.frame();
    // A patch of a pixel-aligned bitmap: the patch and the few pixels filtering can reach around it.
    ink->setVector({10, 20, 15, 15}, std::vector<std::uint32_t>(225, 0xFF203040));
    rt.frame();
    // The patch at (10, 20) grows by 4 pixels on each side: 10 - 4 = 6, 20 - 4 = 16 and 15 + 8 =
    // 23.
    EXPECT_EQ(rt.backend().lastChanged(), (std::vector<Backend::Area>{{6, 16, 23, 23}}));
    EXPECT_EQ(rt.pixel(10, 20), 0xFF203040u);

    // The bitmap moves in the same frame its pixels change: old and new places are both drawn.
    ink->fillRect({0, 0, 10, 10}, 0xFF00FF00);
    board->setX(100);
    rt.frame();
    // Here each 50 x 50 place grows by 2. The old one is cut at the stage's left and top edges,
    // giving 52 x 52 from (0, 0); the new one has room on both sides in x, so 98 and 54, and is
    // cut at the top.
    EXPECT_EQ(rt.backend().lastChanged(), (std::vector<Backend::Area>{{0, 0, 52, 52}, {98, 0, 54, 52}}));
    EXPECT_EQ(rt.pixel(105, 5), 0xFF00FF00u);
    EXPECT_EQ(rt.pixel(7, 7), rt.pixel(150, 80)) << "the stage colour where the bitmap stood";

    // Pixels of a bitmap nobody shows draw nothing.
    auto hidden = std::make_shared<BitmapData>(20, 20, true, 0);
    int presented = rt.backend().presentedFrames();
    hidden->fillRect({0, 0, 5, 5}, 0xFF0000FF);
    rt.frame();
    EXPECT_EQ(rt.backend().presentedFrames(), presented);
    // Shown later, they are there.
    rt.stage().addChild(std::make_shared<Bitmap>(hidden));
    rt.frame();
    EXPECT_EQ(rt.pixel(2, 2), 0xFF0000FFu);
}
