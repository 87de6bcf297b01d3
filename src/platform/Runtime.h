#pragma once

#include "platform/Backend.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace platform {

class DisplayObject;
class NativeApplication;
class PageWarmer;
class Stage;
class Timer;

// The main loop of the program: one clock drives input, queued tasks, timers, frames and rendering.
// With the real clock it runs in a window until told to quit; with the virtual clock a test moves
// time on with advance(ms). Exactly one runtime exists at a time; it lives on the main thread.
class Runtime {
  public:
    enum class Clock { Real, Virtual };

    Runtime(std::unique_ptr<Backend> backend, Clock clock);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime in use, or null.
    static Runtime* current();
    // The runtime in use; aborts when there is none.
    static Runtime& get();

    Stage& stage() { return *mStage; }
    Backend& backend() { return *mBackend; }
    NativeApplication& nativeApplication() { return *mApplication; }

    // Milliseconds since the runtime started.
    double now() const { return mNow; }
    bool virtualClock() const { return mClock == Clock::Virtual; }
    std::uint64_t frameCount() const { return mFrameCount; }

    // Virtual clock: runs every frame and timer due within the next ms, in time order.
    void advance(double ms);
    // Real clock: runs until quit(); returns the exit code.
    int run();
    void quit(int code = 0);
    bool quitRequested() const { return mQuit; }

    // Thread-safe: queues a task for the main thread. Tasks run at the start of the next frame, after
    // input and before timers, never inside another handler. With the real clock, one that arrives
    // between two frames runs when it arrives, and what it changed is drawn then.
    void post(std::function<void()> task);
    // Main thread: runs task once, delayMs from now, at timer time.
    void callLater(double delayMs, std::function<void()> task);

    // Renders the stage now if anything changed since the last frame, and presents it.
    void renderIfChanged();
    // Writes the last rendered frame as PNG; false (with a message on stderr) when it cannot.
    bool writeFramePng(const std::string& path);

  private:
    // Hooks for timers and for objects that hear every frame.
    friend class Timer;
    friend class DisplayObject;
    void scheduleTimer(Timer* timer, double due);
    void unscheduleTimer(Timer* timer);
    void addFrameListener(DisplayObject* object);
    void removeFrameListener(DisplayObject* object);

    struct TimerEntry {
        Timer* timer = nullptr;
        std::function<void()> task; // for callLater
        double due = 0;
        std::uint64_t seq = 0;
    };

    // Nothing listens for frames, is queued or waits to be drawn.
    bool still();
    bool hasPostedTasks();
    void processUntil(double target);
    void frameTick();
    void fireTimersDue();
    void runPostedTasks();
    void handleInput();
    double frameInterval() const;
    double nextTimerDue() const;

    std::unique_ptr<Backend> mBackend;
    Clock mClock;
    std::shared_ptr<Stage> mStage;
    std::unique_ptr<NativeApplication> mApplication;
    double mNow = 0;
    double mNextFrame = 0;
    std::uint64_t mFrameCount = 0;
    bool mQuit = false;
    int mExitCode = 0;

    std::vector<TimerEntry> mTimers;
    std::uint64_t mTimerSeq = 0;
    std::vector<DisplayObject*> mFrameListeners;

    double mRealStart = 0;
    cairo_surface_t* mSurface = nullptr; // the last frame
    cairo_surface_t* mParts = nullptr;   // where a frame drawn in parts is drawn, before it is copied
    bool mFrameShown = false;            // false until mSurface holds a frame
    std::unique_ptr<PageWarmer> mSurfaceWarmer;
    std::uint64_t mRenderedVersion = 0;
    bool mHasCarriedMove = false;
    InputEvent mCarriedMove{InputEvent::Kind::PointerMove};

    std::mutex mPostedMutex;
    std::vector<std::function<void()>> mPosted;
};

// Milliseconds since the program started, as the runtime's getTimer().
int getTimer();

} // namespace platform
