/*
 * Draws a single stroke on the answer board of a running game, lets the real recogniser read it,
 * and checks the digits that come back. The reply arrives some time later, so the test keeps
 * stepping frames until the scripted manager has judged one. The real worker entry is registered
 * before the game starts and replaced by the fake in teardown.
 */
#include "gameview/GameViewFixture.h"

#include "workers/RecognizerEntry.h"
#include "workers/RecognizerWorker.h"

#include <chrono>
#include <cmath>
#include <numbers>
#include <thread>

using namespace gameviewtest;

namespace {

// The game screen with the real recogniser behind its channels.
class RecogniserInGameTest : public GameViewTest {
  protected:
    void SetUp() override {
        GameViewTest::SetUp();
        RecognizerWorker::registerEntry();
    }
    void TearDown() override {
        GameViewTest::TearDown();
        // The other tests of this program answer through the stand-in.
        platform::WorkerDomain::registerEntry(RECOGNIZER_ENTRY_NAME,
                                              [] { return std::make_shared<FakeRecognizer>(); });
    }
};

TEST_F(RecogniserInGameTest, aZeroWrittenOnTheAnswerBoardReadsAsZero) {
    GameView& gv = startScripted();
    ASSERT_TRUE(gv.mMainToWorker) << "no recogniser worker";
    // One closed stroke round an upright ellipse, the way a child writes a 0.
    auto& in = rt.backend();
    constexpr int segments = 60;
    // The index runs to 60 inclusive and wraps, so i = 60 gives angle 0 again and the stroke ends
    // where it began, at (600, 380), the point of the pointer-up.
    for (int i = 0; i <= segments; ++i) {
        const double a = 2 * std::numbers::pi * (i % segments) / segments;
        const double x = 600 + 40 * std::sin(a);
        const double y = 440 - 60 * std::cos(a);
        if (i == 0)
            in.pointerDown(x, y);
        else
            in.pointerMove(x, y);
        rt.frame();
    }
    in.pointerUp(600, 380);
    rt.frame();

    // Bounded by clock time, as the number of frames until the reply is not fixed.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (manager.judged == 0) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "no reply judged";
        rt.frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(manager.judged, 1);
    ASSERT_FALSE(renderer.answers.empty());
    EXPECT_EQ(renderer.answers.back().result, (std::vector<int>{-1, 0, -1, -1, -1, -1, -1, -1, -1}));
}

} // namespace
