#pragma once

// Doubles for the handwriting boards: a game screen whose request channel loops back to this thread and
// whose renderer records what the boards tell it, all into one call log.

#include "app/AppSettings.h"
#include "games/TaskFixtures.h"
#include "headless/HeadlessRuntime.h"
#include "platform/MessageChannel.h"
#include "platform/MouseEvent.h"
#include "platform/Random.h"
#include "platform/Worker.h"
#include "utils/IBoardHost.h"
#include "workers/RecognitionMessages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace boardfixtures {

constexpr std::uint32_t INK = 0x205568;
// Random numbers the boards take for their seven brushes (149 disc pixels each).
constexpr std::size_t BRUSH_RANDOMS = 7 * 149;

class StepRenderer : public taskfixtures::RecordingRenderer {
  public:
    explicit StepRenderer(std::vector<std::string>& log) : mLog(log) {}
    std::vector<double> paints;

    void step6OnBoardPaint(double x) override { paints.push_back(x); }
    void step10HideIncorrectAnswer() override { mLog.push_back("step10"); }

  private:
    std::vector<std::string>& mLog;
};

class FakeBoardHost : public IBoardHost {
  public:
    std::vector<std::string> calls;
    StepRenderer renderer{calls};
    std::shared_ptr<platform::MessageChannel> channel =
        platform::Worker::current()->createMessageChannel(platform::Worker::current());
    bool connected = true;

    void deactivateBoardResetButton() override { calls.push_back("resetButtonOff"); }
    platform::MessageChannel* requestChannel() override { return connected ? channel.get() : nullptr; }
    ITaskRenderer* taskRenderer() override { return &renderer; }

    // Every request sent so far, oldest first.
    std::vector<RecognitionRequest> takeRequests() {
        std::vector<RecognitionRequest> out;
        while (channel->messageAvailable())
            out.push_back(channel->receive<RecognitionRequest>().value());
        return out;
    }
};

// A headless runtime, the edition's ink colour and brushes made from a fixed random sequence.
class BoardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AppSettings::DESIGN_RAM_PAINT_COLOR = INK;
        AppSettings::DESIGN_RAM_BORDER_THICKNESS = 2;
        platform::Random::script(std::vector<double>(BRUSH_RANDOMS, 0.0));
    }
    void TearDown() override { platform::Random::clearScript(); }

    static platform::MouseEvent mouse(const char* type, double x, double y) {
        return platform::MouseEvent(type, true, false, x, y);
    }

    testsupport::HeadlessRuntime rt;
    FakeBoardHost host;
};

// Drives a board's handlers directly with the given local points: down at the first, a move to each other.
template <class B>
void stroke(B& board, const std::vector<std::pair<double, double>>& points, bool lift = true) {
    auto down = platform::MouseEvent(platform::MouseEvent::MOUSE_DOWN, true, false, points[0].first,
                                     points[0].second);
    board.startPaint(down);
    for (std::size_t i = 1; i < points.size(); ++i) {
        auto move = platform::MouseEvent(platform::MouseEvent::MOUSE_MOVE, true, false, points[i].first,
                                         points[i].second);
        board.painOnMove(move);
    }
    if (lift) {
        auto up = platform::MouseEvent(platform::MouseEvent::MOUSE_UP, true, false, points.back().first,
                                       points.back().second);
        board.stopPaint(up);
    }
}

inline std::uint32_t alphaOf(std::uint32_t argb) {
    return argb >> 24;
}

} // namespace boardfixtures
