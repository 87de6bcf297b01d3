#pragma once

#include <functional>
#include <string>

namespace platform {

// The runtime's trace(): a debugging line on stderr, written only while tracing is switched on
// (the --trace option). Safe to call from any thread, the recogniser's worker included.
void trace(const std::string& text);

void setTraceEnabled(bool enabled);
bool traceEnabled();

// Tests: while a capture is set, every traced line goes to it as well, whether or not tracing is on.
// It runs under the trace lock, so it needs no locking of its own; pass an empty function to remove it.
void setTraceCapture(std::function<void(const std::string&)> capture);

} // namespace platform
