#include "platform/Capabilities.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace platform {

namespace {
// 0: not set by the program (the environment decides), 1: off, 2: on.
std::atomic<int> gDebuggerOverride{0};

// Sums the named "Key:   123 kB" lines of a /proc file; false when none is there.
bool sumKilobytes(const char* file, std::initializer_list<const char*> keys, std::uint64_t& bytes) {
    std::ifstream in(file);
    if (!in)
        return false;
    bool found = false;
    std::uint64_t total = 0;
    std::string line;
    while (std::getline(in, line)) {
        for (const char* key : keys) {
            std::string prefix = std::string(key) + ":";
            if (line.compare(0, prefix.size(), prefix) != 0)
                continue;
            std::istringstream fields(line.substr(prefix.size()));
            std::uint64_t kb = 0;
            if (fields >> kb) {
                total += kb * 1024;
                found = true;
            }
        }
    }
    bytes = total;
    return found;
}
} // namespace

std::string Capabilities::language() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0')
            continue;
        // LANGUAGE is a priority list ("de:en"): its first entry counts. A locale name carries region,
        // codeset and modifier after the language ("pt_BR.UTF-8@euro").
        std::string list(value);
        std::string code = list.substr(0, list.find(':'));
        code = code.substr(0, code.find_first_of("_.@"));
        if (code.empty() || code == "C" || code == "POSIX")
            return "en";
        return code;
    }
    return "en";
}

bool Capabilities::isDebugger() {
    int forced = gDebuggerOverride;
    if (forced != 0)
        return forced == 2;
    const char* env = std::getenv("ARITHMETIC_TRAINER_DEBUGGER");
    return env != nullptr && std::string(env) == "1";
}

void Capabilities::setDebugger(bool debugger) {
    gDebuggerOverride = debugger ? 2 : 1;
}

std::uint64_t Capabilities::privateMemory() {
    std::uint64_t bytes = 0;
    if (sumKilobytes("/proc/self/smaps_rollup", {"Private_Clean", "Private_Dirty"}, bytes))
        return bytes;
    // Older kernels: the resident anonymous memory is the closest figure.
    if (sumKilobytes("/proc/self/status", {"RssAnon"}, bytes))
        return bytes;
    return 0;
}

} // namespace platform
