#include "platform/Trace.h"

#include <atomic>
#include <iostream>
#include <mutex>

namespace platform {

namespace {
struct TraceState {
    std::mutex mutex;
    std::atomic<bool> enabled{false};
    std::function<void(const std::string&)> capture;
};
// Never destroyed: worker threads may still trace while the program's statics are torn down.
TraceState& state() {
    static auto* s = new TraceState;
    return *s;
}
} // namespace

void trace(const std::string& text) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (s.capture)
        s.capture(text);
    if (s.enabled)
        std::cerr << text << '\n';
}

void warn(const std::string& text) {
    // A trailing line break belongs to the sink, not to the message.
    std::string line = text;
    while (!line.empty() && line.back() == '\n')
        line.pop_back();
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (s.capture)
        s.capture(line);
    std::cerr << line << '\n';
}

WarnLine::~WarnLine() {
    warn(mText.str());
}

void setTraceEnabled(bool enabled) {
    state().enabled = enabled;
}

bool traceEnabled() {
    return state().enabled;
}

void setTraceCapture(std::function<void(const std::string&)> capture) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.capture = std::move(capture);
}

} // namespace platform
