#pragma once

#include "views/kinds/GameKind.h"

// The plain trainer: a run of tasks on the progress bar, with a pause after every right answer.
class TrainerKind : public GameKind {
  public:
    using GameKind::GameKind;

    void activate() override;
    void start() override;
    // The answer stays on show in green for the pause; then the next task or the end of the run.
    void nextTaskAfterRightAnswer() override;
    // A pending next task is cancelled.
    void stop() override;
};
