#pragma once

#include <functional>
#include <sstream>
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

// The one warning sink: a failure of the environment (a file, a device, stored data) that the program
// survives. Always printed on stderr, one line per warning, and passed to the trace capture as well.
// Use: platform::warn() << "cannot read " << path; the line is written when the statement ends.
class WarnLine {
  public:
    WarnLine() = default;
    WarnLine(const WarnLine&) = delete;
    WarnLine& operator=(const WarnLine&) = delete;
    ~WarnLine();

    template <typename T> WarnLine& operator<<(const T& value) {
        mText << value;
        return *this;
    }
    WarnLine& operator<<(std::ostream& (*manipulator)(std::ostream&)) {
        mText << manipulator;
        return *this;
    }

  private:
    std::ostringstream mText;
};

inline WarnLine warn() {
    return {};
}
void warn(const std::string& text);

} // namespace platform
