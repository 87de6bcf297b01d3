#pragma once

// Writes recorded digits on an answer board's stroke store as a finger would, on a headless runtime
// with a stand-in for the game screen, and keeps the last area list the board would have sent to the
// recogniser.

#include "pendata/PenData.h"
#include "platform/HeadlessBackend.h"
#include "platform/Runtime.h"
#include "utils/Board.h"
#include "utils/IBoardHost.h"
#include "utils/RAM.h"
#include "workers/RecognitionMessages.h"

#include <memory>
#include <optional>
#include <vector>

namespace benchfeed {

// The game screen as far as the board needs it: no reset button, no renderer, no channel.
class QuietHost : public IBoardHost {
  public:
    void deactivateBoardResetButton() override {}
    platform::MessageChannel* requestChannel() override { return nullptr; }
    ITaskRenderer* taskRenderer() override { return nullptr; }
};

class BoardFeed {
  public:
    BoardFeed()
        : mRuntime(std::make_unique<platform::HeadlessBackend>(1280, 800), platform::Runtime::Clock::Virtual),
          mBoard(std::make_unique<Board>(nullptr, &mHost)) {}

    RAM& store() { return *mBoard->mRAM; }

    // Writes the strokes, each as pointer down, one move per later point and pointer up; returns the
    // area list of the last stroke that asked for recognition, or nothing when none did.
    std::optional<RecognitionRequest> write(const std::vector<pendata::Stroke>& strokes) {
        std::optional<RecognitionRequest> sent;
        RAM& ram = store();
        for (const pendata::Stroke& stroke : strokes) {
            if (stroke.empty())
                continue;
            ram.startNewVector(stroke[0].x, stroke[0].y);
            for (std::size_t i = 1; i < stroke.size(); ++i)
                ram.updateVector(stroke[i].x, stroke[i].y);
            if (ram.saveNewArea())
                sent = ram.mAreas;
        }
        return sent;
    }

    // A clean board, then one digit.
    std::optional<RecognitionRequest> writeAlone(const std::vector<pendata::Stroke>& strokes) {
        store().reset();
        return write(strokes);
    }

  private:
    platform::Runtime mRuntime;
    QuietHost mHost;
    std::unique_ptr<Board> mBoard;
};

} // namespace benchfeed
