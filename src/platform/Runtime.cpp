#include "platform/Runtime.h"
#include "platform/Trace.h"

#include "platform/DisplayObject.h"
#include "platform/KeyboardEvent.h"
#include "platform/NativeApplication.h"
#include "platform/SharedObject.h"
#include "platform/Stage.h"
#include "platform/Timer.h"
#include "platform/WorkerDomain.h"
#include "platform/internal/Damage.h"
#include "platform/internal/Mailbox.h"
#include "platform/internal/PageWarmer.h"
#include "platform/internal/SoundMixer.h"
#include "platform/internal/ThreadCheck.h"

#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <stdexcept>

namespace platform {

namespace {
Runtime* gCurrent = nullptr;
constexpr double NEVER = std::numeric_limits<double>::infinity();
} // namespace

Runtime::Runtime(std::unique_ptr<Backend> backend, Clock clock)
    : mBackend(std::move(backend)), mClock(clock) {
    if (gCurrent)
        throw std::logic_error("only one runtime may exist at a time");
    gCurrent = this;
    threadcheck::setMainThread();
    mStage = std::make_shared<Stage>(mBackend->pixelWidth(), mBackend->pixelHeight());
    mApplication = std::make_unique<NativeApplication>();
    mRealStart = mBackend->realTimeMs();
    // In a window the frame's pixels are made now, and their pages touched on the side while the game
    // builds what the first frame shows.
    mSurfaceWarmer = std::make_unique<PageWarmer>();
    if (!virtualClock() && mStage->stageWidth() > 0 && mStage->stageHeight() > 0) {
        mSurface =
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, mStage->stageWidth(), mStage->stageHeight());
        mSurfaceWarmer->start(cairo_image_surface_get_data(mSurface),
                              static_cast<std::size_t>(cairo_image_surface_get_stride(mSurface)) *
                                  cairo_image_surface_get_height(mSurface));
    }
    // From now on workers and the audio thread hand their events to this loop.
    Mailbox::attachMainLoop();
}

Runtime::~Runtime() {
    // Threads that hand events to this loop end first: workers joined, audio device closed.
    WorkerDomain::shutdown();
    SoundMixer::shutdown();
    Mailbox::detachMainLoop();
    // The display tree goes first, while objects can still unregister from this runtime.
    if (mStage)
        mStage->removeChildren();
    mStage.reset();
    mTimers.clear();
    mFrameListeners.clear();
    mApplication.reset();
    mSurfaceWarmer.reset();
    if (mSurface)
        cairo_surface_destroy(mSurface);
    if (mParts)
        cairo_surface_destroy(mParts);
    threadcheck::clearMainThread();
    gCurrent = nullptr;
}

Runtime* Runtime::current() {
    return gCurrent;
}

Runtime& Runtime::get() {
    if (!gCurrent) {
        platform::warn() << "no runtime: the platform layer is used before it was started\n";
        std::abort();
    }
    return *gCurrent;
}

double Runtime::frameInterval() const {
    return 1000.0 / mStage->frameRate();
}

double Runtime::nextTimerDue() const {
    double next = NEVER;
    for (auto& e : mTimers)
        next = std::min(next, e.due);
    return next;
}

void Runtime::advance(double ms) {
    PLATFORM_CHECK_MAIN_THREAD("Runtime::advance");
    if (!virtualClock())
        throw std::logic_error("advance() needs the virtual clock");
    processUntil(mNow + std::max(0.0, ms));
}

bool Runtime::still() {
    if (mHasCarriedMove || DisplayObject::renderVersion() != mRenderedVersion || !mFrameShown)
        return false;
    if (std::any_of(mFrameListeners.begin(), mFrameListeners.end(), [](auto* o) { return o != nullptr; }))
        return false;
    std::lock_guard lock(mPostedMutex);
    return mPosted.empty();
}

int Runtime::run() {
    // Woken from an idle sleep: what woke the loop waits for the frame that is due, and until that frame
    // runs the loop sleeps as between frames, or queued input would end every sleep at once.
    bool woken = false;
    while (!mQuit) {
        std::uint64_t frames = mFrameCount;
        processUntil(mBackend->realTimeMs() - mRealStart);
        if (mQuit)
            break;
        if (mFrameCount != frames)
            woken = false;
        // A still screen needs no frames: sleep until input, a posted task or the next timer. Between
        // frames input waits for the next one; only a posted task or quit() ends that sleep early.
        bool idle = !woken && still();
        double next = idle ? nextTimerDue() : std::min(mNextFrame, nextTimerDue());
        double wait = next - (mBackend->realTimeMs() - mRealStart);
        if (wait > 0) {
            if (idle) {
                mBackend->waitForInput(wait);
                woken = true;
            } else {
                mBackend->waitForWork(wait);
            }
        }
        // Whatever woke an idle loop is handled in a frame at once, not after the frames it slept through.
        if (idle) {
            mNextFrame = std::max(mNextFrame, mBackend->realTimeMs() - mRealStart);
        } else if (!mQuit && hasPostedTasks()) {
            // A worker's reply is shown now, not a frame later; the frames keep their pace.
            mNow = std::max(mNow, mBackend->realTimeMs() - mRealStart);
            runPostedTasks();
            renderIfChanged();
        }
    }
    // The loop ends for the window closing, SIGTERM (the video system turns it into quit) and quit():
    // a change not written yet, or a write that failed on a full disk, is saved now or never.
    SharedObject::flushAll();
    return mExitCode;
}

bool Runtime::hasPostedTasks() {
    std::lock_guard lock(mPostedMutex);
    return !mPosted.empty();
}

void Runtime::quit(int code) {
    mQuit = true;
    mExitCode = code;
    mBackend->wake();
}

void Runtime::processUntil(double target) {
    // A real clock that fell far behind (a stalled machine) skips the frames it missed.
    if (!virtualClock() && mNextFrame < target - 2 * frameInterval())
        mNextFrame = target;
    while (!mQuit) {
        double timer = nextTimerDue();
        double next = std::min(mNextFrame, timer);
        if (next > target)
            break;
        mNow = std::max(mNow, next);
        if (timer < mNextFrame) {
            fireTimersDue();
        } else {
            frameTick();
        }
    }
    if (virtualClock())
        mNow = std::max(mNow, target);
}

void Runtime::frameTick() {
    ++mFrameCount;
    handleInput();
    runPostedTasks();
    fireTimersDue();

    // Every object with an "enterFrame" listener hears the frame; ones added meanwhile wait for the next.
    std::size_t n = mFrameListeners.size();
    for (std::size_t i = 0; i < n && i < mFrameListeners.size() && !mQuit; ++i) {
        DisplayObject* o = mFrameListeners[i];
        if (!o)
            continue;
        auto keep = o->weak_from_this().lock();
        Event e(Event::ENTER_FRAME);
        o->EventDispatcher::dispatchEvent(e);
    }
    std::erase(mFrameListeners, nullptr);

    renderIfChanged();
    mNextFrame += frameInterval();
    if (mNextFrame <= mNow)
        mNextFrame = mNow + frameInterval();
}

void Runtime::fireTimersDue() {
    // Only timers due now and scheduled before this round: a timer restarted by its own handler waits.
    std::uint64_t round = mTimerSeq;
    for (;;) {
        auto best = mTimers.end();
        for (auto it = mTimers.begin(); it != mTimers.end(); ++it) {
            if (it->due > mNow || it->seq > round)
                continue;
            if (best == mTimers.end() || it->due < best->due || (it->due == best->due && it->seq < best->seq))
                best = it;
        }
        if (best == mTimers.end() || mQuit)
            break;
        TimerEntry entry = std::move(*best);
        mTimers.erase(best);
        if (entry.timer) {
            entry.timer->fire();
        } else if (entry.task) {
            entry.task();
        }
    }
}

void Runtime::runPostedTasks() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard lock(mPostedMutex);
        tasks.swap(mPosted);
    }
    for (auto& t : tasks) {
        if (mQuit)
            break;
        t();
    }
}

void Runtime::handleInput() {
    std::vector<InputEvent> events;
    if (mHasCarriedMove) {
        events.push_back(mCarriedMove);
        mHasCarriedMove = false;
    }
    mBackend->pollInput(events);

    // Pointer moves reach the game at most once a frame, at the latest position, as a touch screen
    // samples a finger; presses and releases always arrive, in order.
    bool moveDelivered = false;
    bool movePending = false;
    InputEvent pendingMove{InputEvent::Kind::PointerMove};
    auto deliverMove = [&] {
        if (movePending && !moveDelivered) {
            mStage->pointerMove(pendingMove.x, pendingMove.y);
            moveDelivered = true;
        }
        movePending = false;
    };
    for (const InputEvent& e : events) {
        switch (e.kind) {
        case InputEvent::Kind::PointerMove:
            pendingMove = e;
            movePending = true;
            break;
        case InputEvent::Kind::PointerDown:
            deliverMove();
            mStage->pointerDown(e.x, e.y);
            break;
        case InputEvent::Kind::PointerUp:
            deliverMove();
            mStage->pointerUp(e.x, e.y);
            break;
        case InputEvent::Kind::PointerLeave:
            movePending = false;
            mStage->pointerLeave();
            break;
        case InputEvent::Kind::KeyDown:
        case InputEvent::Kind::KeyUp: {
            KeyboardEvent k(e.kind == InputEvent::Kind::KeyDown ? KeyboardEvent::KEY_DOWN
                                                                : KeyboardEvent::KEY_UP,
                            true, true, e.charCode, e.keyCode);
            mApplication->dispatchEvent(k);
            break;
        }
        case InputEvent::Kind::Resize:
            mStage->resize(e.width, e.height);
            break;
        case InputEvent::Kind::Deactivate: {
            Event d(Event::DEACTIVATE);
            mApplication->dispatchEvent(d);
            break;
        }
        case InputEvent::Kind::Activate: {
            Event a(Event::ACTIVATE);
            mApplication->dispatchEvent(a);
            break;
        }
        case InputEvent::Kind::Quit:
            quit(0);
            break;
        }
    }
    if (movePending) {
        if (!moveDelivered) {
            mStage->pointerMove(pendingMove.x, pendingMove.y);
        } else {
            mCarriedMove = pendingMove;
            mHasCarriedMove = true;
        }
    }
}

void Runtime::post(std::function<void()> task) {
    {
        std::lock_guard lock(mPostedMutex);
        mPosted.push_back(std::move(task));
    }
    mBackend->wake();
}

void Runtime::callLater(double delayMs, std::function<void()> task) {
    PLATFORM_CHECK_MAIN_THREAD("Runtime::callLater");
    mTimers.push_back({nullptr, std::move(task), mNow + std::max(0.0, delayMs), ++mTimerSeq});
}

void Runtime::scheduleTimer(Timer* timer, double due) {
    unscheduleTimer(timer);
    // Never due before the next millisecond, so a zero-delay repeating timer cannot stall the clock.
    mTimers.push_back({timer, {}, std::max(due, mNow + 1), ++mTimerSeq});
}

void Runtime::unscheduleTimer(Timer* timer) {
    std::erase_if(mTimers, [timer](const TimerEntry& e) { return e.timer == timer; });
}

void Runtime::addFrameListener(DisplayObject* object) {
    if (std::find(mFrameListeners.begin(), mFrameListeners.end(), object) == mFrameListeners.end()) {
        mFrameListeners.push_back(object);
    }
}

void Runtime::removeFrameListener(DisplayObject* object) {
    // Cleared, not erased: the frame broadcast may be walking the list.
    std::replace(mFrameListeners.begin(), mFrameListeners.end(), object,
                 static_cast<DisplayObject*>(nullptr));
}

void Runtime::renderIfChanged() {
    mSurfaceWarmer->finish();
    int w = mStage->stageWidth(), h = mStage->stageHeight();
    cairo_surface_t* surface = mSurface;
    bool sized = surface && cairo_image_surface_get_width(surface) == w &&
                 cairo_image_surface_get_height(surface) == h;
    std::uint64_t version = DisplayObject::renderVersion();
    if (sized && mFrameShown && version == mRenderedVersion) {
        mBackend->presentedNothing();
        return;
    }
    if (w < 1 || h < 1)
        return;
    if (!sized) {
        if (surface)
            cairo_surface_destroy(surface);
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        mSurface = surface;
    }
    // Only what changed is drawn again: the rest of the last frame stays as it is.
    Damage::Area area = Damage::take(w, h, !sized || !mFrameShown);
    mFrameShown = true;
    mRenderedVersion = version;
    if (area.empty()) {
        mBackend->presentedNothing();
        return;
    }
    std::vector<Backend::Area> changed;
    if (area.whole) {
        changed.push_back({0, 0, w, h});
        cairo_t* cr = cairo_create(surface);
        Damage::begin();
        mStage->renderTo(cr);
        Damage::finish();
        cairo_destroy(cr);
    } else {
        // Each box is drawn on the side, a few pixels wider and clipped to that one rectangle, then only the
        // box copied into the frame. Drawn in the frame's own pixel coordinates, so that a resampled picture
        // samples as it does in a whole frame; one rectangle at a time, as cairo may round a pixel at the
        // edges of a clip of many apart from the same pixel of a whole frame.
        constexpr int EDGE = 3;
        if (!mParts || cairo_image_surface_get_width(mParts) != w ||
            cairo_image_surface_get_height(mParts) != h) {
            if (mParts)
                cairo_surface_destroy(mParts);
            mParts = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        }
        unsigned char* parts = cairo_image_surface_get_data(mParts);
        const int partsStride = cairo_image_surface_get_stride(mParts);
        cairo_surface_flush(surface);
        unsigned char* to = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (const Damage::Box& b : area.boxes) {
            const int x0 = std::max(0, b.x - EDGE), y0 = std::max(0, b.y - EDGE);
            const int x1 = std::min(w, b.x + b.width + EDGE), y1 = std::min(h, b.y + b.height + EDGE);
            cairo_t* cr = cairo_create(mParts);
            cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
            cairo_clip(cr);
            // Every drawing of the stage records where each bitmap shows, in the boxes or not.
            Damage::begin();
            mStage->renderTo(cr);
            Damage::finish();
            cairo_destroy(cr);
            cairo_surface_flush(mParts);
            // Copied before the next box is drawn: its wider edge may lie over this box.
            for (int y = b.y; y < b.y + b.height; ++y) {
                const std::size_t from =
                    static_cast<std::size_t>(y) * partsStride + static_cast<std::size_t>(b.x) * 4;
                const std::size_t at =
                    static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(b.x) * 4;
                std::memcpy(to + at, parts + from, static_cast<std::size_t>(b.width) * 4);
            }
            changed.push_back({b.x, b.y, b.width, b.height});
        }
        cairo_surface_mark_dirty(surface);
    }
    cairo_surface_flush(surface);
    mBackend->present(reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface)), w, h,
                      cairo_image_surface_get_stride(surface), changed);
}

bool Runtime::writeFramePng(const std::string& path) {
    renderIfChanged();
    cairo_surface_t* surface = mSurface;
    if (!surface) {
        platform::warn() << "no frame to write to " << path << "\n";
        return false;
    }
    cairo_status_t st = cairo_surface_write_to_png(surface, path.c_str());
    if (st != CAIRO_STATUS_SUCCESS) {
        platform::warn() << "cannot write " << path << ": " << cairo_status_to_string(st) << "\n";
        return false;
    }
    return true;
}

int getTimer() {
    auto* rt = Runtime::current();
    return rt ? static_cast<int>(rt->now()) : 0;
}

} // namespace platform
