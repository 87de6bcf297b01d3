// Milliseconds to render a busy game frame: a full-screen background, 60 sprites with bitmaps, 20 text
// fields and 20 rounded rectangles, at the design size and at twice the design size; and the same
// frame with 20 of its bitmaps and 20 of its sprites colour-transformed.

#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/HeadlessBackend.h"
#include "platform/Runtime.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

using namespace platform;

namespace {

// Coordinates are those of the 1280 x 800 design size; a caller scales the returned root to its
// own frame. Children are added back to front, so the text fields go in last, over the rectangles.
std::shared_ptr<Sprite> busyScene(bool tinted = false) {
    auto doc = std::make_shared<Sprite>();
    // Larger than the design size on every side: placed at (-300, -100) it spans x from -300 to
    // 1580 and y from -100 to 900, so no edge of it shows.
    auto bgData = std::make_shared<BitmapData>(1880, 1000, false, 0xFAE3D9);
    for (int y = 0; y < 1000; y += 50)
        bgData->fillRect({0, double(y), 1880, 25}, 0xFFF6D6CC);
    auto bg = std::make_shared<Bitmap>(bgData);
    bg->setX(-300);
    bg->setY(-100);
    bg->setSmoothing(true);
    doc->addChild(bg);

    // One set of pixels shared by all 60 bitmaps. Each sprite still gets a Bitmap of its own,
    // because position, scale and tint are set per object.
    auto glyph = std::make_shared<BitmapData>(90, 131, true, 0);
    glyph->fillRect({10, 10, 70, 111}, 0xFFB83B5E);
    for (int i = 0; i < 60; ++i) {
        auto s = std::make_shared<Sprite>();
        auto b = std::make_shared<Bitmap>(glyph);
        b->setSmoothing(true);
        s->addChild(b);
        // Twelve columns by five rows: i = 59 falls in column 11, row 4, at (1120, 620).
        s->setX(20 + (i % 12) * 100);
        s->setY(20 + (i / 12) * 150);
        if (i % 3 == 0)
            s->setScaleX(0.8), s->setScaleY(0.8);
        // The remainder of i by 3 splits the sprites into three groups of 20: scaled, tinted on
        // the bitmap, tinted on the container. No sprite is both scaled and tinted.
        if (tinted && i % 3 == 1) {
            // A plain colour on the bitmap, as star buttons are tinted.
            ColorTransform colour;
            colour.setColor(0x2060A0);
            b->setColorTransform(colour);
        } else if (tinted && i % 3 == 2) {
            // The container: half of them a plain colour, half a general transform.
            ColorTransform ct(0.9, 1, 1.1, 1, 30, 0, -20, 0);
            // Here i runs 2, 5, 8 and so on to 59, odd and even in turn, so ten containers get the
            // plain colour and ten keep the multipliers and offsets.
            if (i % 2)
                ct.setColor(0xB83B5E);
            s->setColorTransform(ct);
        }
        doc->addChild(s);
    }
    for (int i = 0; i < 20; ++i) {
        auto r = std::make_shared<Sprite>();
        r->graphics().lineStyle(4, 0xB83B5E);
        r->graphics().beginFill(0xFFF8EE);
        r->graphics().drawRoundRect(0, 0, 216, 80, 16);
        r->graphics().endFill();
        r->setX(30 + (i % 5) * 240);
        // Rows are 45 px apart but the rectangles are 80 px high, so each row overlaps the one
        // before it by 35 px.
        r->setY(600 + (i / 5) * 45);
        doc->addChild(r);
    }
    for (int i = 0; i < 20; ++i) {
        auto t = std::make_shared<TextField>();
        t->setDefaultTextFormat(TextFormat("Andika", 38, 0x333333));
        t->setAutoSize("left");
        t->setText("Subtraction " + std::to_string(i + 1));
        // The same grid as the rectangles, shifted by 10 px both ways, so label i lies on
        // rectangle i.
        t->setX(40 + (i % 5) * 240);
        t->setY(610 + (i / 5) * 45);
        doc->addChild(t);
    }
    return doc;
}

void renderFrame(benchmark::State& state, int width, int height, bool tinted = false) {
    Runtime rt(std::make_unique<HeadlessBackend>(width, height), Runtime::Clock::Virtual);
    auto doc = busyScene(tinted);
    doc->setScaleX(width / 1280.0);
    doc->setScaleY(height / 800.0);
    rt.stage().addChild(doc);
    // The first frame is drawn before the loop, which keeps one-time work of a first draw out of
    // the timing.
    rt.renderIfChanged();
    for (auto _ : state) {
        // The scene itself stays the same between iterations; without this call the next line
        // would find nothing to draw.
        DisplayObject::invalidate();
        rt.renderIfChanged();
    }
}

void BM_BusyFrame1280x800(benchmark::State& state) {
    renderFrame(state, 1280, 800);
}
void BM_BusyFrame2560x1600(benchmark::State& state) {
    renderFrame(state, 2560, 1600);
}
// Goal: under 4 ms (Release, median).
void BM_TintedBusyFrame1280x800(benchmark::State& state) {
    renderFrame(state, 1280, 800, true);
}

// A frame in which nothing changed: nothing is drawn.
void BM_StillFrame(benchmark::State& state) {
    Runtime rt(std::make_unique<HeadlessBackend>(1280, 800), Runtime::Clock::Virtual);
    rt.stage().addChild(busyScene());
    // Draws the change made by adding the scene, so that the timed loop starts from a settled
    // stage.
    rt.renderIfChanged();
    for (auto _ : state)
        rt.advance(1000.0 / 60);
}

// A bird flying past large outlined planets and rings, the picture fitted to the stage: milliseconds a
// frame, and the share of the frame drawn again ("redrawn").
void birdPastPlanets(benchmark::State& state, int width, int height) {
    auto backend = std::make_unique<HeadlessBackend>(width, height);
    // Taken before the backend is moved into the runtime. The object stays where it is on the
    // heap, so the reference holds as long as rt lives.
    HeadlessBackend& frames = *backend;
    Runtime rt(std::move(backend), Runtime::Clock::Virtual);
    auto doc = std::make_shared<Sprite>();
    // The smaller ratio keeps the whole picture inside the frame. For 1000 x 677 it is
    // min(0.78125, 0.84625) = 0.78125, which gives a picture of 1000 x 625 with 26 px left free
    // above and below.
    const double scale = std::min(width / 1280.0, height / 800.0);
    doc->setScaleX(scale);
    doc->setScaleY(scale);
    doc->setX((width - 1280 * scale) / 2);
    doc->setY((height - 800 * scale) / 2);
    auto sky = std::make_shared<BitmapData>(1280, 800, false, 0xFF101830);
    for (int y = 0; y < 800; y += 40)
        sky->fillRect({0, double(y), 1280, 20}, 0xFF141C38);
    doc->addChild(std::make_shared<Bitmap>(sky, "auto", true));
    for (int i = 0; i < 4; ++i) {
        auto planet = std::make_shared<Sprite>();
        planet->graphics().lineStyle(8, 0xE0C080);
        planet->graphics().beginFill(0x6070A0 + 0x101000 * i);
        planet->graphics().drawCircle(0, 0, 120 + 30 * i);
        planet->graphics().endFill();
        // Set after endFill, so the second circle is an outline only: a ring 50 px outside the
        // disc's edge.
        planet->graphics().lineStyle(5, 0xF0E0B0);
        planet->graphics().drawCircle(0, 0, 170 + 30 * i);
        planet->setX(200 + 290 * i);
        planet->setY(i % 2 ? 250 : 550);
        doc->addChild(planet);
    }
    auto feathers = std::make_shared<BitmapData>(60, 50, true, 0);
    feathers->fillRect({5, 5, 50, 40}, 0xFFD04030);
    feathers->fillRect({35, 12, 10, 10}, 0xFFFFFFFF);
    auto bird = std::make_shared<Bitmap>(feathers, "auto", true);
    doc->addChild(bird);
    rt.stage().addChild(doc);
    rt.renderIfChanged();
    double drawn = 0;
    long frameCount = 0;
    for (auto _ : state) {
        // The flight repeats every 200 frames: x goes from 40 to 1234 in steps of 6, then jumps
        // back to the start.
        const double t = static_cast<double>(frameCount % 200);
        bird->setX(40 + 6 * t);
        bird->setY(400 - 150 * std::sin(t / 35));
        bird->setRotation(t * 3);
        // No invalidate call here: moving the bird is the only change, so the areas reported
        // afterwards show what that movement costs.
        rt.renderIfChanged();
        for (const auto& a : frames.lastChanged())
            drawn += static_cast<double>(a.width) * a.height;
        ++frameCount;
    }
    // Mean redrawn area per frame as a share of the frame, where 1 means the area of a full frame.
    // The lower bound of 1 avoids dividing by zero if no frame ran.
    state.counters["redrawn"] = drawn / std::max(1L, frameCount) / (static_cast<double>(width) * height);
}

void BM_BirdPastPlanets1280x800(benchmark::State& state) {
    birdPastPlanets(state, 1280, 800);
}
void BM_BirdPastPlanets1000x677(benchmark::State& state) {
    birdPastPlanets(state, 1000, 677);
}

} // namespace

BENCHMARK(BM_BusyFrame1280x800)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BusyFrame2560x1600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TintedBusyFrame1280x800)->Unit(benchmark::kMillisecond);
// In microseconds, unlike its neighbours, since a frame without drawing would be a tiny fraction
// of a millisecond.
BENCHMARK(BM_StillFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BirdPastPlanets1280x800)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BirdPastPlanets1000x677)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
