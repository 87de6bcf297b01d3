#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/Sprite.h"
#include "support/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

using namespace platform;

TEST(Render, RoundRectCornerIsADiameter) {
    testsupport::HeadlessRuntime rt(300, 200);
    auto card = std::make_shared<Sprite>();
    card->graphics().lineStyle(4, 0xB83B5E);
    card->graphics().beginFill(0xFFF8EE);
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
    auto path = std::filesystem::temp_directory_path() / "render-test-frame.png";
    ASSERT_TRUE(rt.runtime().writeFramePng(path.string()));
    auto back = BitmapData::fromPngFile(path.string());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 64);
    EXPECT_EQ(back->getPixel32(3, 3), 0xFF123456u);
    std::filesystem::remove(path);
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
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(bytes[1], 'P');
}
