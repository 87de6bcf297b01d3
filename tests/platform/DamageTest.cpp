// Frames drawn in parts: what a change draws again, and that every frame drawn so looks as the stage
// drawn whole.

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

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

using Boxes = std::vector<Backend::Area>;

// The rectangle is drawn from the shape's own origin and placed by x and y, so turning or scaling
// it keeps its top left corner where it is.
std::shared_ptr<Shape> block(double x, double y, double w, double h, std::uint32_t colour) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(colour);
    s->graphics().drawRect(0, 0, w, h);
    s->setX(x);
    s->setY(y);
    return s;
}

// A thick black zigzag whose sharp mitred turn reaches far past half the thickness, and whose square
// caps reach past its ends.
std::shared_ptr<Shape> mitredZigzag() {
    auto s = std::make_shared<Shape>();
    s->graphics().lineStyle(12, 0x000000, 1, false, "normal", Graphics::Caps::Square, Graphics::Joints::Miter,
                            10);
    // Each arm leans 8 in 60, so the mitre is about 7.6 times the thickness, below the limit of
    // 10, and is kept. Its tip reaches about 45 pixels past the turn at (60, 8), where half the
    // thickness is only 6.
    s->graphics().moveTo(0, 0);
    s->graphics().lineTo(60, 8);
    s->graphics().lineTo(0, 16);
    return s;
}

// Every presented frame is compared with the stage drawn whole; a difference fails the test.
void checkFrames(testsupport::HeadlessRuntime& rt) {
    // Has to be called before the frames it should cover. ADD_FAILURE does not stop the test, so
    // later frames are still compared.
    rt.backend().checkAgainstWholeFrames([](const std::string& what) { ADD_FAILURE() << what; });
}

// The common starting point: a background, a holder and a box, already shown once. The runtime is
// declared first, so it is built before the shapes and destroyed after them.
struct Scene {
    testsupport::HeadlessRuntime rt{400, 300};
    std::shared_ptr<Sprite> holder = std::make_shared<Sprite>();
    // 20 x 10 at (100, 50) in a holder at the origin: drawn again with 2 pixels round it.
    std::shared_ptr<Shape> box = block(100, 50, 20, 10, 0xCC3300);
    Scene() {
        rt.stage().addChild(block(0, 0, 400, 300, 0x88AACC));
        holder->addChild(box);
        rt.stage().addChild(holder);
        checkFrames(rt);
        // Presents the starting picture, so that what the next frame reports as changed comes from
        // the test's own change.
        rt.frame();
    }
};

} // namespace

// An expected box is {x, y, width, height}: the object's extent with 2 pixels added on each side,
// rounded outwards and cut to the stage. The box at (100, 50), 20 by 10, gives {98, 48, 24, 14}.
// The old and the new place are both drawn again, as one box when they lie close together and as
// two when they are far apart.
TEST(Damage, EachChangeDrawsAgainWhereItShowedAndWhereItShows) {
    struct Case {
        const char* name;
        std::function<void(Scene&)> change;
        Boxes expected; // empty: nothing presented
    };
    // For the move to 103.5 the new extent with its margin is 101.5 to 125.5, rounded to 101 to
    // 126. Joined with the old 98 to 122 that makes 98 to 126, a width of 28. The large move
    // covers 302 by 252 pixels, about 63% of the stage, and is presented as one whole frame.
    const Case cases[] = {
        {"moved far: two boxes", [](Scene& s) { s.box->setX(200); }, {{98, 48, 24, 14}, {198, 48, 24, 14}}},
        {"moved a little: one box", [](Scene& s) { s.box->setX(103.5); }, {{98, 48, 28, 14}}},
        // Turned a quarter round its corner at (100, 50): it now covers x 90..100, y 50..70.
        {"turned", [](Scene& s) { s.box->setRotation(90); }, {{88, 48, 34, 24}}},
        {"faded out", [](Scene& s) { s.box->setAlpha(0); }, {{98, 48, 24, 14}}},
        {"half faded", [](Scene& s) { s.box->setAlpha(0.5); }, {{98, 48, 24, 14}}},
        {"hidden", [](Scene& s) { s.box->setVisible(false); }, {{98, 48, 24, 14}}},
        {"recoloured",
         [](Scene& s) {
             s.box->setColorTransform(ColorTransform{0.5, 1, 1, 1, 0, 40, 0, 0});
         },
         {{98, 48, 24, 14}}},
        {"drawn again larger",
         [](Scene& s) {
             // The old drawing ends at x = 120 and the new one at 130, so the joined box runs from
             // 98 to 132, which is 34 wide.
             s.box->graphics().clear();
             s.box->graphics().beginFill(0x00AA00);
             s.box->graphics().drawRect(0, 0, 30, 10);
         },
         {{98, 48, 34, 14}}},
        {"added",
         [](Scene& s) { s.rt.stage().addChild(block(300, 200, 10, 10, 0x0000FF)); },
         {{298, 198, 14, 14}}},
        {"removed", [](Scene& s) { s.holder->removeChild(s.box); }, {{98, 48, 24, 14}}},
        {"parent moved", [](Scene& s) { s.holder->setY(100); }, {{98, 48, 24, 14}, {98, 148, 24, 14}}},
        {"moved, then its parent",
         [](Scene& s) {
             // Three boxes result: the place shown before, the place after the first setter, and
             // the place after the second. The middle one was never on screen but is still drawn
             // again.
             s.box->setX(150);
             s.holder->setY(100);
         },
         {{98, 48, 24, 14}, {148, 48, 24, 14}, {148, 148, 24, 14}}},
        {"brought under a sibling",
         [](Scene& s) { s.holder->addChildAt(block(0, 0, 5, 5, 0), 1); },
         {{0, 0, 7, 7}}},
        {"moved off the stage's edge",
         [](Scene& s) { s.box->setX(395); },
         {{98, 48, 24, 14}, {393, 48, 7, 14}}},
        {"hidden and moved",
         [](Scene& s) {
             // The order matters: once the holder is hidden, moving the box inside it adds
             // nothing, so only the place it vanished from is drawn.
             s.holder->setVisible(false);
             s.box->setX(300);
         },
         {{98, 48, 24, 14}}},
        // Most of the frame changes: drawn whole.
        {"a large move", [](Scene& s) { s.box->setScaleX(15), s.box->setScaleY(25); }, {{0, 0, 400, 300}}},
        {"resized", [](Scene& s) { s.rt.backend().resize(500, 300); }, {{0, 0, 500, 300}}},
        {"stage colour", [](Scene& s) { s.rt.stage().setColor(0x123456); }, {{0, 0, 400, 300}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        // Read after the scene's own first frame, so the count below covers only the change.
        const int presented = s.rt.backend().presentedFrames();
        c.change(s);
        s.rt.frame();
        EXPECT_EQ(s.rt.backend().presentedFrames(), presented + 1);
        // The vectors are compared element by element, so the order of the boxes counts as well as
        // their values.
        EXPECT_EQ(s.rt.backend().lastChanged(), c.expected);
    }
}

TEST(Damage, ChangesThatShowNowhereDrawNothing) {
    Scene s;
    s.holder->setVisible(false);
    // Hiding the holder is itself a visible change and has to be presented before the count is
    // taken.
    s.rt.frame();
    const int presented = s.rt.backend().presentedFrames();
    // Under a hidden parent, off the stage, transparent.
    s.box->setX(10);
    // This one is never added to the stage, so moving it has nowhere to show.
    auto loose = block(0, 0, 50, 50, 0);
    loose->setX(20);
    // Made transparent before it is added, so neither adding it nor moving it changes a pixel.
    auto clear = block(200, 200, 10, 10, 0);
    clear->setAlpha(0);
    s.rt.stage().addChild(clear);
    clear->setX(220);
    s.rt.frame();
    EXPECT_EQ(s.rt.backend().presentedFrames(), presented);
}

TEST(Damage, ABoxThatReachesIntoACurvedShapeDrawsOnlyItself) {
    // A curved shape is copied into the frame at whole pixels: a box through its edge shows the same
    // pixels as a whole frame (the scene compares every frame), so a box never grows to take it all.
    Scene s;
    // The disc's bounds are x 260 to 340 and y 160 to 240. It goes in at index 1, above the
    // background and below the holder.
    auto disc = std::make_shared<Shape>();
    disc->graphics().beginFill(0x336699);
    disc->graphics().drawCircle(300, 200, 40);
    s.rt.stage().addChildAt(disc, 1);
    s.rt.frame();
    auto dot = block(250, 170, 4, 4, 0xFFFFFF);
    s.rt.stage().addChild(dot);
    s.rt.frame();
    dot->setX(262);
    s.rt.frame();
    // The dot's two places with their margins are x 248 to 256 and 260 to 268, joined into one box
    // 20 wide. It overlaps the disc's bounds by 8 pixels and is not widened to 340.
    EXPECT_EQ(s.rt.backend().lastChanged(), (Boxes{{248, 168, 20, 8}}));
    s.box->setX(103.5);
    s.rt.frame();
    EXPECT_EQ(s.rt.backend().lastChanged(), (Boxes{{98, 48, 28, 14}}));
}

TEST(Damage, AButtonsStateChangedOffTheStageDrawsTheWholeFrame) {
    Scene s;
    auto up = block(0, 0, 30, 20, 0x00FF00);
    // The same shape is passed in the first and the last place, and the two between are left null.
    auto button = std::make_shared<SimpleButton>(up, nullptr, nullptr, up);
    button->setX(40);
    button->setY(200);
    s.rt.stage().addChild(button);
    s.rt.frame();
    // The state has no parent: where it shows is known only through the button.
    up->setAlpha(0.5);
    s.rt.frame();
    // With no parent to follow up to the stage, the changed shape gives no box, so everything is
    // drawn again rather than risk leaving an old picture.
    EXPECT_EQ(s.rt.backend().lastChanged(), (Boxes{{0, 0, 400, 300}}));
    // The button's own state change is its own box.
    button->setPointerState(true, true);
    s.rt.frame();
    EXPECT_EQ(s.rt.backend().lastChanged(), (Boxes{{38, 198, 34, 24}}));
}

TEST(Damage, LinesDrawAgainAsFarAsTheirCapsAndJoinsReach) {
    testsupport::HeadlessRuntime rt(800, 400);
    checkFrames(rt);
    rt.stage().addChild(block(0, 0, 800, 400, 0xFFFFFF));
    auto zigzag = mitredZigzag();
    zigzag->setX(50);
    zigzag->setY(50);
    // A hairline along an axis.
    auto hairline = std::make_shared<Shape>();
    // The path has no height at all, so its box depends on how far the stroke and the margin reach
    // rather than on the geometry.
    hairline->graphics().lineStyle(0, 0xFF0000);
    hairline->graphics().moveTo(0, 0);
    hairline->graphics().lineTo(80, 0);
    hairline->setX(20);
    hairline->setY(150);
    rt.stage().addChild(zigzag);
    rt.stage().addChild(hairline);
    rt.frame();
    // The steps of 37 pixels and 11 degrees put the mitre's tip in a new direction each time. A
    // box that stopped short of the tip or the caps would leave old pixels behind, and the
    // comparison would report them.
    for (int i = 1; i <= 6; ++i) {
        zigzag->setX(50 + 37 * i);
        zigzag->setRotation(11 * i);
        hairline->setY(150 - 9 * i);
        rt.frame();
    }
    // The first frame is not counted; each of the six in the loop must have been drawn in parts,
    // otherwise the comparison would prove nothing about boxes.
    EXPECT_EQ(rt.backend().checkedPartialFrames(), 6);
}

// Many kinds of objects moving, turning, fading and changing at once, frame after frame: every frame drawn
// in parts looks as the whole stage drawn afresh.
TEST(Damage, AnimatedSceneMatchesWholeFramesEveryFrame) {
    testsupport::HeadlessRuntime rt(480, 320);
    checkFrames(rt);
    // At a scale of 0.85 this becomes 510 by 340, which still covers the 480 by 320 stage.
    auto sky = std::make_shared<BitmapData>(600, 400, false, 0);
    // Each band of 4 rows has its own colour, so a strip drawn at the wrong height shows. For y =
    // 100 it is 0xFF0032CD: green 50 and blue 205.
    for (int y = 0; y < 400; y += 4)
        sky->fillRect({0, static_cast<double>(y), 600, 4}, 0xFF000000u | (y / 2) << 8 | (255 - y / 2));
    auto background = std::make_shared<Bitmap>(sky, "auto", true);
    background->setScaleX(0.85);
    background->setScaleY(0.85);
    rt.stage().addChild(background);

    auto spot = std::make_shared<BitmapData>(40, 30, true, 0);
    // The factors keep every channel within a byte: alpha goes up to 39 * 6 = 234 and red to 29 *
    // 8 = 232. Alpha rises from left to right, so blending is tested at many levels.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            spot->setPixel32(x, y, static_cast<std::uint32_t>((x * 6) << 24 | (y * 8) << 16 | 0x4080));
    auto world = std::make_shared<Sprite>();
    rt.stage().addChild(world);
    std::vector<std::shared_ptr<Bitmap>> birds;
    for (int i = 0; i < 4; ++i) {
        // Birds 0 and 2 are smoothed, 1 and 3 are not, so both ways of sampling are used while
        // turning.
        auto b = std::make_shared<Bitmap>(spot, "auto", i % 2 == 0);
        birds.push_back(b);
        world->addChild(b);
    }
    auto cart = std::make_shared<Sprite>();
    cart->graphics().lineStyle(3, 0x552200);
    cart->graphics().beginFill(0xAA6633, 0.8);
    cart->graphics().drawRoundRect(-30, -10, 60, 20, 12);
    auto wheel = std::make_shared<Shape>();
    wheel->graphics().beginFill(0x222222);
    wheel->graphics().drawCircle(0, 0, 8);
    // The white bar makes the turning visible; a plain disc would look the same at any angle.
    wheel->graphics().beginFill(0xFFFFFF);
    wheel->graphics().drawRect(-1, -8, 2, 8);
    wheel->setY(12);
    cart->addChild(wheel);
    cart->setY(280);
    world->addChild(cart);
    auto label = std::make_shared<TextField>();
    TextFormat format;
    format.size = 22;
    format.color = 0x202020;
    label->setDefaultTextFormat(format);
    label->setAutoSize("left");
    rt.stage().addChild(label);
    auto tinted = std::make_shared<Sprite>();
    tinted->addChild(block(0, 0, 50, 40, 0x3366FF));
    tinted->setColorTransform(ColorTransform{1, 0.5, 0.5, 1, 60, 0, 0, 0});
    rt.stage().addChild(tinted);
    // Later changes are written into these pixels and not made through the bitmap that shows them,
    // so they have to be noticed by way of the data.
    auto ink = std::make_shared<BitmapData>(120, 80, true, 0);
    auto board = std::make_shared<Bitmap>(ink, "auto", true);
    board->setX(330);
    board->setY(20);
    board->setScaleX(1.2);
    board->setScaleY(1.2);
    rt.stage().addChild(board);
    std::shared_ptr<Shape> spark;
    rt.frame();

    for (int f = 1; f <= 90; ++f) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        // The last two birds leave the stage on the right: in frame 90 bird 3 is at x = 20 + 387 +
        // 180 = 587. Their boxes are therefore cut at the edge, and later lie outside it.
        for (std::size_t i = 0; i < birds.size(); ++i) {
            birds[i]->setX(20 + 4.3 * f + 60 * i);
            birds[i]->setY(40 + 30 * i + 0.02 * f * f);
            birds[i]->setRotation(7.5 * f * (i + 1));
        }
        // A third of a pixel per frame, so the cart is mostly placed between whole pixels.
        cart->setX(420 - 1.0 / 3 * f);
        wheel->setRotation(-f * 9);
        // The text runs from "0" to "77", so the automatic width changes between one and two
        // digits and the old, wider text must be cleared.
        label->setText(std::to_string(f % 12 * 7));
        label->setX(200 + f % 5);
        tinted->setY(150 + 20 * std::sin(f / 6.0));
        tinted->setAlpha(0.4 + 0.6 * (f % 10) / 10);
        // The stamp is allowed to overrun the bitmap: with f % 30 = 29 it covers x 116 to 121 of
        // 120.
        ink->fillRect({static_cast<double>(f % 30 * 4), static_cast<double>(f % 20 * 4), 5, 5}, 0xFF102030);
        // An explosion: a ring that grows and fades, then goes.
        if (f % 30 == 5) {
            // A ring starts in frames 5, 35 and 65 and is removed in 20, 50 and 80.
            spark = std::make_shared<Shape>();
            spark->graphics().lineStyle(4, 0xFFAA00);
            spark->graphics().drawCircle(0, 0, 10);
            spark->setX(100 + f);
            spark->setY(120);
            world->addChild(spark);
        } else if (spark && f % 30 == 20) {
            // Tested before the growing step, so the ring goes at the size last shown and its
            // whole extent has to be cleared.
            world->removeChild(spark);
            spark.reset();
        } else if (spark) {
            // Fourteen steps take the radius from 10 to about 71 and the alpha down to about 0.23.
            spark->setScaleX(spark->scaleX() * 1.15);
            spark->setScaleY(spark->scaleY() * 1.15);
            spark->setAlpha(spark->alpha() * 0.9);
        }
        // Puts the cart beneath the birds; the change of order has to be drawn as well as the
        // movements.
        if (f == 60)
            world->setChildIndex(cart.get(), 0);
        rt.frame();
    }
    // One frame before the loop and 90 in it: none may be skipped, since something changes each
    // time.
    EXPECT_EQ(rt.backend().checkedFrames(), 91);
    // Half of the 90 is the least accepted; the others may be drawn whole when the changes cover
    // too much of the stage.
    EXPECT_GE(rt.backend().checkedPartialFrames(), 45) << "most frames are drawn in parts";
}

// Frames drawn in parts at scales and placements that do not fall on whole pixels, each case a way a box
// could once show a picture apart from the stage drawn whole, or miss a change; every frame, and the
// frame kept at the end, is compared with the stage drawn whole.
TEST(Damage, FramesInPartsMatchWholeFramesWhereBoxesCutContent) {
    struct Case {
        const char* name;
        std::function<void(testsupport::HeadlessRuntime&)> play;
    };
    // A board of ink, scaled and placed off whole pixels, shown still for a while and then written on.
    const auto board = [](testsupport::HeadlessRuntime& rt, double scale, double x, double y, bool smooth) {
        auto ink = std::make_shared<BitmapData>(160, 120, true, 0xFFFAE3D9);
        // Green changes by 37 from one column to the next and by 91 from row to row, modulo 256.
        // Neighbouring pixels therefore differ clearly, and sampling at a slightly different
        // offset inside a box shows up.
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x)
                ink->setPixel32(x, y,
                                0xFF000000u | static_cast<std::uint32_t>((x * 37 + y * 91) % 256) << 8 |
                                    static_cast<std::uint32_t>(x * y % 256));
        auto b = std::make_shared<Bitmap>(ink, "auto", smooth);
        b->setScaleX(scale);
        b->setScaleY(scale);
        b->setX(x);
        b->setY(y);
        rt.stage().addChild(b);
        // The pixels are handed back so that a case can write on them after the bitmap has been
        // placed on the stage.
        return ink;
    };
    const Case cases[] = {
        {"a still scaled board written on in small stamps",
         [&](testsupport::HeadlessRuntime& rt) {
             // The board covers x 10.4 to 378.4 and y 7.65 to 283.65, so none of its edges falls
             // on a whole pixel.
             auto ink = board(rt, 2.3, 10.4, 7.65, true);
             for (int i = 0; i < 8; ++i) {
                 // Three frames without a change come before each stamp, so the write always meets
                 // a board that has been standing still.
                 for (int f = 0; f < 3; ++f)
                     rt.frame();
                 // Four pixels become 9.2 on the stage. The first stamp starts at x = 10.4 + 150 *
                 // 2.3 = 355.4, so its box cuts through scaled pixels.
                 ink->fillRect({150.0 - 9 * i, 20.0 + 5 * i, 4, 4}, 0xFF000000);
                 rt.frame();
             }
         }},
        {"a still board without smoothing, part of it drawn again",
         [&](testsupport::HeadlessRuntime& rt) {
             // The board spans x 3.125 to 103.125 and y 3.125 to 78.125, and the dot's whole path
             // lies inside it. Each box therefore redraws a piece from the middle of the board.
             board(rt, 0.625, 3.125, 3.125, false);
             auto dot = block(20, 30, 6, 6, 0x0000FF);
             rt.stage().addChild(dot);
             for (int f = 0; f < 12; ++f) {
                 dot->setX(20 + 3 * f);
                 rt.frame();
             }
         }},
        {"a bitmap under a tinted sprite that no box reached, then written on",
         [&](testsupport::HeadlessRuntime& rt) {
             auto tinted = std::make_shared<Sprite>();
             tinted->setColorTransform(ColorTransform{0.5, 1, 1, 1, 0, 40, 0, 0});
             auto pixels = std::make_shared<BitmapData>(40, 40, false, 0xFF808080);
             tinted->addChild(std::make_shared<Bitmap>(pixels));
             tinted->setX(300);
             tinted->setY(200);
             rt.stage().addChild(tinted);
             auto dot = block(20, 30, 6, 6, 0x0000FF);
             rt.stage().addChild(dot);
             rt.frame();
             // A frame drawn in parts whose boxes stay near x = 20 to 46, far from the tinted
             // sprite at 300.
             dot->setX(40);
             rt.frame();
             pixels->fillRect({10, 10, 20, 20}, 0xFF00FF00);
             rt.frame();
             // Stage pixel (320, 220) is bitmap pixel (20, 20), inside the filled square. The tint
             // leaves red and blue at 0 and lifts green from 255 by 40, clamped to 255, so the
             // written colour comes out unchanged; the old grey would give 0xFF40A880.
             EXPECT_EQ(rt.pixel(320, 220), 0xFF00FF00u) << "the write shows, tinted";
         }},
        {"a tinted container widened by a child that moves, over a sibling's mitred line",
         [&](testsupport::HeadlessRuntime& rt) {
             auto tinted = std::make_shared<Sprite>();
             tinted->setColorTransform(ColorTransform{1, 0.5, 0.5, 1, 60, 0, 0, 0});
             auto zigzag = mitredZigzag();
             tinted->addChild(zigzag);
             // With the container at y = 100 its top edge lies at 300, just below the stage, so
             // only its margin reaches the picture. Moving it to x = 150 widens the container to
             // 160 while the zigzag stays as it was.
             auto mover = block(0, 200, 10, 10, 0x00AA00);
             tinted->addChild(mover);
             tinted->setX(100);
             tinted->setY(100);
             rt.stage().addChild(tinted);
             rt.frame();
             mover->setX(150);
             rt.frame();
         }},
        {"a turned text with a background, a box crossing it",
         [&](testsupport::HeadlessRuntime& rt) {
             auto label = std::make_shared<TextField>();
             TextFormat format;
             format.size = 24;
             label->setDefaultTextFormat(format);
             label->setAutoSize("left");
             label->setBackground(true);
             label->setBackgroundColor(0xFFEE88);
             label->setText("7 + 8 = 15");
             label->setX(120.3);
             label->setY(60.6);
             label->setRotation(23);
             rt.stage().addChild(label);
             auto dot = block(100, 80, 5, 5, 0x0000FF);
             rt.stage().addChild(dot);
             // The dot goes from (100, 80) to (226, 122), so its box cuts the slanted background
             // and the glyphs at different places.
             for (int f = 0; f < 15; ++f) {
                 dot->setX(100 + 9 * f);
                 dot->setY(80 + 3 * f);
                 rt.frame();
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new runtime for each case keeps its kept frame and its counters apart from the others.
        testsupport::HeadlessRuntime rt(400, 300);
        rt.stage().addChild(block(0, 0, 400, 300, 0x88AACC));
        checkFrames(rt);
        rt.frame();
        c.play(rt);
        rt.backend().checkShownFrame();
        // Guards against a case that passes only because all its frames were drawn whole.
        EXPECT_GT(rt.backend().checkedPartialFrames(), 0);
    }
}
