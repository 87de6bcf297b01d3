#pragma once

#include "utils/HandwritingBoard.h"

#include <memory>

class RAM;

// The answer board of the game screen. It also tells the task renderer how far right the ink of the
// current stroke reaches, so the task can make room.
class Board : public HandwritingBoard {
  public:
    Board(Main* app, IBoardHost* gameView);

    std::shared_ptr<RAM> mRAM;
    // Largest x reported for the current stroke.
    double mMaxX = NAN;

  protected:
    AreaStore& store() override;
    void strokeStarted() override;
    void pointPainted(double x) override;
};
