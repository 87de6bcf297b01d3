#pragma once

// Debug checks of the thread rules: display objects, events, timers and stores belong to the main
// thread, the one that made the runtime; a channel's events belong to its receiver's thread. On in
// builds without NDEBUG and in the sanitizer builds (PLATFORM_THREAD_CHECKS=1); a release build
// compiles them away.

#ifndef PLATFORM_THREAD_CHECKS
#ifdef NDEBUG
#define PLATFORM_THREAD_CHECKS 0
#else
#define PLATFORM_THREAD_CHECKS 1
#endif
#endif

namespace platform::threadcheck {

// Runtime: the calling thread becomes the main thread; cleared when the runtime ends.
void setMainThread();
void clearMainThread();
// True on the main thread, and on every thread while no runtime exists (nothing is shared then).
bool onMainThread();
// Names the call and the thread it belongs to, then aborts: a thread rule broken is a bug to fix, not
// a state to go on from.
[[noreturn]] void fail(const char* call, const char* owner);

} // namespace platform::threadcheck

#if PLATFORM_THREAD_CHECKS
#define PLATFORM_CHECK_THREAD(ok, call, owner)                                                               \
    do {                                                                                                     \
        if (!(ok))                                                                                           \
            ::platform::threadcheck::fail(call, owner);                                                      \
    } while (false)
#else
#define PLATFORM_CHECK_THREAD(ok, call, owner) ((void)0)
#endif

#define PLATFORM_CHECK_MAIN_THREAD(call)                                                                     \
    PLATFORM_CHECK_THREAD(::platform::threadcheck::onMainThread(), call, "the main thread")
