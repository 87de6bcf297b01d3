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

using namespace platform;

namespace {

std::shared_ptr<Sprite> busyScene(bool tinted = false) {
    auto doc = std::make_shared<Sprite>();
    auto bgData = std::make_shared<BitmapData>(1880, 1000, false, 0xFAE3D9);
    for (int y = 0; y < 1000; y += 50)
        bgData->fillRect({0, double(y), 1880, 25}, 0xFFF6D6CC);
    auto bg = std::make_shared<Bitmap>(bgData);
    bg->setX(-300);
    bg->setY(-100);
    bg->setSmoothing(true);
    doc->addChild(bg);

    auto glyph = std::make_shared<BitmapData>(90, 131, true, 0);
    glyph->fillRect({10, 10, 70, 111}, 0xFFB83B5E);
    for (int i = 0; i < 60; ++i) {
        auto s = std::make_shared<Sprite>();
        auto b = std::make_shared<Bitmap>(glyph);
        b->setSmoothing(true);
        s->addChild(b);
        s->setX(20 + (i % 12) * 100);
        s->setY(20 + (i / 12) * 150);
        if (i % 3 == 0)
            s->setScaleX(0.8), s->setScaleY(0.8);
        if (tinted && i % 3 == 1) {
            // A plain colour on the bitmap, as star buttons are tinted.
            ColorTransform colour;
            colour.setColor(0x2060A0);
            b->setColorTransform(colour);
        } else if (tinted && i % 3 == 2) {
            // The container: half of them a plain colour, half a general transform.
            ColorTransform ct(0.9, 1, 1.1, 1, 30, 0, -20, 0);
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
        r->setY(600 + (i / 5) * 45);
        doc->addChild(r);
    }
    for (int i = 0; i < 20; ++i) {
        auto t = std::make_shared<TextField>();
        t->setDefaultTextFormat(TextFormat("Andika", 38, 0x333333));
        t->setAutoSize("left");
        t->setText("Subtraction " + std::to_string(i + 1));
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
    rt.renderIfChanged();
    for (auto _ : state) {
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
    rt.renderIfChanged();
    for (auto _ : state)
        rt.advance(1000.0 / 60);
}

} // namespace

BENCHMARK(BM_BusyFrame1280x800)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BusyFrame2560x1600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TintedBusyFrame1280x800)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StillFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
