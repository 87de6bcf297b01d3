#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Facts about the device the game adapts to.
class Capabilities {
  public:
    // The user's language code without region, from LANGUAGE, LC_ALL, LC_MESSAGES, LANG (the first
    // that is set and not empty): "de_DE.UTF-8" and "de:en" give "de"; unset, "C" and "POSIX" give "en".
    static std::string language();

    // True only when asked for explicitly: setDebugger(true) (a command-line option) or the environment
    // variable ARITHMETIC_TRAINER_DEBUGGER=1. Never from the build type: it turns on debug aids that
    // overwrite stored progress.
    static bool isDebugger();
    static void setDebugger(bool debugger);

    // Memory that belongs to this process alone, in bytes (0 when the system does not say).
    static std::uint64_t privateMemory();
};

} // namespace platform
