#pragma once

class ITaskManager;
class ITaskRenderer;

// What the task managers need of the game screen, which implements it.
class ITaskHost {
  public:
    virtual ~ITaskHost() = default;

    // Hides the old task, has the installed manager draw a new one and its renderer prepare it.
    virtual void setNextTask() = 0;

    // The level the game screen was last activated with (0-14).
    unsigned mCurrentGameLevel = 0;
    // The installed task manager and its own renderer, set together by the loader; not owned.
    ITaskManager* mTaskManager = nullptr;
    ITaskRenderer* mTaskRenderer = nullptr;
};
