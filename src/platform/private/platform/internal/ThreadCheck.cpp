#include "platform/internal/ThreadCheck.h"
#include "platform/Trace.h"

#include <atomic>
#include <cstdlib>
#include <thread>

namespace platform::threadcheck {

namespace {
// Read from any thread that asks; written only while a runtime is made or ends.
std::atomic<std::thread::id> gMainThread{};
} // namespace

void setMainThread() {
    gMainThread = std::this_thread::get_id();
}

void clearMainThread() {
    gMainThread = std::thread::id();
}

bool onMainThread() {
    std::thread::id main = gMainThread;
    return main == std::thread::id() || main == std::this_thread::get_id();
}

void fail(const char* call, const char* owner) {
    platform::warn() << call << " called on a thread that does not own it: it belongs to " << owner;
    std::abort();
}

} // namespace platform::threadcheck
