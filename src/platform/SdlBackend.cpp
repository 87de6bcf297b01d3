#include "platform/SdlBackend.h"

#include "platform/KeyboardEvent.h"
#include "platform/internal/PageWarmer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace platform {

struct SdlBackend::Impl {
    SDL_Window* window = nullptr;
    Uint32 wakeEvent = 0;
    bool hidden = false;
    // Drivers without a real event source (offscreen, dummy): SDL would poll every millisecond, so the
    // loop sleeps on this instead. Waits between frames sleep on it with every driver; wake() signals it.
    bool noEventSource = false;
    std::mutex wakeMutex;
    std::condition_variable wakeSignal;
    bool woken = false;
    // The window surface the last frame went to, and its size: a new one gets a whole frame.
    SDL_Surface* presentedTo = nullptr;
    int presentedWidth = 0, presentedHeight = 0;
    // Touches the first window surface's pages while the game builds its first screen; finished before
    // SDL may see a resize (and free that surface) and before the first frame goes there.
    PageWarmer surfaceWarmer;

    // The window system lost what the window showed (uncovered, restored): the last frame, whole in the
    // window surface, goes to the window again. A still screen draws no new one.
    void showLastFrame() {
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        if (surface && surface == presentedTo && surface->w == presentedWidth &&
            surface->h == presentedHeight)
            SDL_UpdateWindowSurface(window);
    }
};

SdlBackend::SdlBackend(const std::string& title, int width, int height) : mImpl(std::make_unique<Impl>()) {
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    // The window surface in plain memory: SDL would otherwise back it with an OpenGL texture and
    // re-create the window for it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("cannot start the video system: ") + SDL_GetError());
    }
    // Without a display SDL falls back to a driver that shows nothing: a window no one can see is of no
    // use unless that driver was asked for (headless runs and tests).
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (driver && (SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0) &&
        !(asked && SDL_strcasestr(asked, driver))) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("no display found; set DISPLAY or SDL_VIDEODRIVER=offscreen");
    }
    // Cairo draws every pixel: frames go to the window surface in software. An OpenGL renderer would
    // only add a copy, and without a GPU driver it costs hundreds of milliseconds and tens of MB.
    mImpl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                     height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!mImpl->window)
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    mImpl->wakeEvent = SDL_RegisterEvents(1);
    mImpl->noEventSource =
        driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    if (SDL_Surface* surface = SDL_GetWindowSurface(mImpl->window))
        mImpl->surfaceWarmer.start(surface->pixels, static_cast<std::size_t>(surface->pitch) * surface->h);
}

SdlBackend::~SdlBackend() {
    mImpl->surfaceWarmer.finish();
    if (mImpl->window)
        SDL_DestroyWindow(mImpl->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int SdlBackend::pixelWidth() const {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(mImpl->window, &w, &h);
    return w;
}

int SdlBackend::pixelHeight() const {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(mImpl->window, &w, &h);
    return h;
}

namespace {
// The window may be scaled against its pixels (high-density screens): pointer positions are in pixels.
void toPixels(SDL_Window* window, double& x, double& y) {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetWindowSizeInPixels(window, &pw, &ph);
    if (ww > 0 && wh > 0) {
        x = x * pw / ww;
        y = y * ph / wh;
    }
}

unsigned keyCodeFor(SDL_Keycode key) {
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK)
        return Keyboard::BACK;
    if (key >= 'a' && key <= 'z')
        return static_cast<unsigned>(key - 'a' + 'A');
    if (key >= '0' && key <= '9')
        return static_cast<unsigned>(key);
    switch (key) {
    case SDLK_RETURN:
        return 13;
    case SDLK_SPACE:
        return 32;
    case SDLK_BACKSPACE:
        return 8;
    case SDLK_TAB:
        return 9;
    case SDLK_LEFT:
        return 37;
    case SDLK_UP:
        return 38;
    case SDLK_RIGHT:
        return 39;
    case SDLK_DOWN:
        return 40;
    default:
        return 0;
    }
}
} // namespace

void SdlBackend::pollInput(std::vector<InputEvent>& out) {
    mImpl->surfaceWarmer.finish();
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        InputEvent e{InputEvent::Kind::PointerMove};
        switch (ev.type) {
        case SDL_QUIT:
            out.push_back({InputEvent::Kind::Quit});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (ev.button.button != SDL_BUTTON_LEFT)
                break;
            e.kind =
                ev.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp;
            e.x = ev.button.x;
            e.y = ev.button.y;
            toPixels(mImpl->window, e.x, e.y);
            out.push_back(e);
            break;
        case SDL_MOUSEMOTION:
            e.x = ev.motion.x;
            e.y = ev.motion.y;
            toPixels(mImpl->window, e.x, e.y);
            out.push_back(e);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            e.kind = ev.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
            e.keyCode = keyCodeFor(ev.key.keysym.sym);
            if (e.keyCode == 0)
                break;
            e.charCode = (ev.key.keysym.sym >= 32 && ev.key.keysym.sym < 127)
                             ? static_cast<unsigned>(ev.key.keysym.sym)
                             : 0;
            out.push_back(e);
            break;
        case SDL_WINDOWEVENT:
            switch (ev.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                e.kind = InputEvent::Kind::Resize;
                e.width = pixelWidth();
                e.height = pixelHeight();
                out.push_back(e);
                break;
            case SDL_WINDOWEVENT_LEAVE:
                out.push_back({InputEvent::Kind::PointerLeave});
                break;
            case SDL_WINDOWEVENT_EXPOSED:
                mImpl->showLastFrame();
                break;
            // Going to the background is the window being minimised or hidden, not a loss of focus.
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                if (!mImpl->hidden)
                    out.push_back({InputEvent::Kind::Deactivate});
                mImpl->hidden = true;
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
                if (mImpl->hidden)
                    out.push_back({InputEvent::Kind::Activate});
                mImpl->hidden = false;
                mImpl->showLastFrame();
                break;
            default:
                break;
            }
            break;
        default:
            break;
        }
    }
}

void SdlBackend::present(const std::uint32_t* pixels, int width, int height, int strideBytes,
                         const std::vector<Area>& changed) {
    mImpl->surfaceWarmer.finish();
    SDL_Surface* surface = SDL_GetWindowSurface(mImpl->window);
    if (!surface)
        return;
    // A frame drawn before a resize reached us fills what it can; the next one fits again.
    int w = std::min(width, surface->w), h = std::min(height, surface->h);
    if (w < 1 || h < 1)
        return;
    // Only the changed parts go to the window, unless the window's surface is a new one.
    std::vector<SDL_Rect> rects;
    if (surface == mImpl->presentedTo && surface->w == mImpl->presentedWidth &&
        surface->h == mImpl->presentedHeight) {
        for (const Area& a : changed) {
            int x0 = std::max(a.x, 0), y0 = std::max(a.y, 0);
            int x1 = std::min(a.x + a.width, w), y1 = std::min(a.y + a.height, h);
            if (x1 > x0 && y1 > y0)
                rects.push_back({x0, y0, x1 - x0, y1 - y0});
        }
        if (rects.empty())
            return;
    } else {
        rects.push_back({0, 0, w, h});
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0)
        return;
    // Cairo's ARGB32 is SDL's native-endian ARGB8888; other window formats are converted.
    for (const SDL_Rect& r : rects) {
        const auto* from = reinterpret_cast<const unsigned char*>(pixels) +
                           static_cast<std::size_t>(r.y) * strideBytes + static_cast<std::size_t>(r.x) * 4;
        auto* to = static_cast<unsigned char*>(surface->pixels) +
                   static_cast<std::size_t>(r.y) * surface->pitch +
                   static_cast<std::size_t>(r.x) * surface->format->BytesPerPixel;
        SDL_ConvertPixels(r.w, r.h, SDL_PIXELFORMAT_ARGB8888, from, strideBytes, surface->format->format, to,
                          surface->pitch);
    }
    if (SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);
    SDL_UpdateWindowSurfaceRects(mImpl->window, rects.data(), static_cast<int>(rects.size()));
    mImpl->presentedTo = surface;
    mImpl->presentedWidth = surface->w;
    mImpl->presentedHeight = surface->h;
}

void SdlBackend::waitForInput(double timeoutMs) {
    mImpl->surfaceWarmer.finish();
    if (mImpl->noEventSource) {
        // Window events SDL queued itself (shown, resized) and quit requests come through SDL's queue;
        // the rest of this wait is for wake(). A signal (Ctrl+C) is seen within a second.
        SDL_PumpEvents();
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT))
            return;
        waitForWork(std::min(timeoutMs, 1000.0));
        return;
    }
    {
        // A wake() from now on arrives as an event; one from before was for a wait already over.
        std::lock_guard lock(mImpl->wakeMutex);
        mImpl->woken = false;
    }
    if (timeoutMs == std::numeric_limits<double>::infinity()) {
        SDL_WaitEvent(nullptr);
        return;
    }
    // Rounded up: waking a millisecond early only means waking twice.
    double ms = std::ceil(timeoutMs);
    SDL_WaitEventTimeout(nullptr, ms > 1e9 ? 1000000000 : std::max(1, static_cast<int>(ms)));
}

void SdlBackend::waitForWork(double timeoutMs) {
    std::unique_lock lock(mImpl->wakeMutex);
    mImpl->wakeSignal.wait_for(lock, std::chrono::duration<double, std::milli>(std::min(timeoutMs, 1000.0)),
                               [this] { return mImpl->woken; });
    mImpl->woken = false;
}

void SdlBackend::wake() {
    {
        std::lock_guard lock(mImpl->wakeMutex);
        mImpl->woken = true;
    }
    mImpl->wakeSignal.notify_one();
    if (mImpl->noEventSource)
        return;
    SDL_Event ev{};
    ev.type = mImpl->wakeEvent;
    SDL_PushEvent(&ev);
}

double SdlBackend::realTimeMs() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 / SDL_GetPerformanceFrequency();
}

} // namespace platform
