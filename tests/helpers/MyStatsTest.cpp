#include "utils/MyStats.h"
#include "app/AppSettings.h"
#include "headless/HeadlessRuntime.h"
#include "platform/Runtime.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "support/SettingsGuard.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

class MyStatsTest : public testing::Test {
  protected:
    void SetUp() override {
        // Start-up happens after the runtime's first frame, as the document object is made.
        h.frame();
        stats = std::make_shared<MyStats>();
        stats->memorySource = [this] { return memoryBytes; };
    }
    std::string text() const {
        if (stats->numChildren() == 0)
            return "(no text)";
        return std::dynamic_pointer_cast<platform::TextField>(stats->getChildAt(0))->text();
    }

    // Runs frames until the text changes; returns the run time of that frame in whole milliseconds (frame
    // k of the runtime runs at k x 1000 / 60), or -1 when it never changes.
    int nextRefresh(int limitMs = 3000) {
        const std::string before = text();
        const double end = h.runtime().now() + limitMs;
        while (h.runtime().now() < end) {
            h.frame();
            if (text() != before)
                return static_cast<int>((h.runtime().frameCount() - 1) * 1000.0 / 60);
        }
        return -1;
    }

    testsupport::SettingsGuard settings;
    testsupport::HeadlessRuntime h;
    std::shared_ptr<MyStats> stats;
    std::uint64_t memoryBytes = 47185920;
};

TEST_F(MyStatsTest, RefreshesOnceASecondWithFramesAndMemory) {
    stats->updateCoordinates(1000, 0);
    h.stage().addChild(stats);
    EXPECT_EQ(stats->x(), 1000);
    EXPECT_EQ(stats->y(), 0);

    // Nothing before the run time passes one second: an unsigned check would refresh at once.
    h.advance(990);
    EXPECT_EQ(text(), "");

    // 47,185,920 bytes is 45.0 MB, shown as 45. The first window counts the 60 frames after start-up;
    // every later one also counts the frame that refreshed, so 61 at a steady 60 per second.
    EXPECT_EQ(nextRefresh(), 1016);
    EXPECT_EQ(text(), "60 45/45");
    EXPECT_EQ(nextRefresh(), 2033);
    EXPECT_EQ(text(), "61 45/45");

    // The top figure stays when memory falls.
    memoryBytes = 54613000; // 52.1 MB
    nextRefresh();
    memoryBytes = 47500000; // 45.3 MB
    nextRefresh();
    EXPECT_EQ(text(), "61 45.3/52.1");
}

TEST_F(MyStatsTest, CountsFromTheMomentItIsOnTheStage) {
    h.advance(1990);
    EXPECT_EQ(stats->numChildren(), 0);
    h.stage().addChild(stats);
    // The last refresh counts as time 0, so an overlay added later refreshes on its first frame.
    EXPECT_EQ(nextRefresh(), 2000);
    EXPECT_EQ(text(), "0 45/45");
    EXPECT_EQ(nextRefresh(), 3016);
    EXPECT_EQ(text(), "61 45/45");
}

TEST_F(MyStatsTest, SetsTheSharedFormatForItsOwnText) {
    AppSettings::mTextFormat.size = 40;
    AppSettings::mTextFormat.color = 0x00FF00;
    auto own = std::make_shared<MyStats>();
    EXPECT_EQ(AppSettings::mTextFormat.size, 15);
    EXPECT_EQ(AppSettings::mTextFormat.color, 0xCC0000u);
    // A format set afterwards does not reach the overlay's text.
    AppSettings::mTextFormat.size = 40;
    own->memorySource = [] { return std::uint64_t{1048576}; };
    h.stage().addChild(own);
    h.advance(1100);
    auto field = std::dynamic_pointer_cast<platform::TextField>(own->getChildAt(0));
    ASSERT_TRUE(field);
    EXPECT_EQ(field->getTextFormat().size, 15);
    EXPECT_EQ(field->getTextFormat().color, 0xCC0000u);
    EXPECT_EQ(field->getTextFormat().font, "MainAppFont");
    EXPECT_FALSE(field->embedFonts);
    EXPECT_EQ(field->text(), "60 1/1");
}

} // namespace
