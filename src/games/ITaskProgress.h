#pragma once

// What the task managers need of the progress store, which implements it.
class ITaskProgress {
  public:
    virtual ~ITaskProgress() = default;

    // The selected range index, 0-5.
    virtual int getGameTaskRange() = 0;
};
