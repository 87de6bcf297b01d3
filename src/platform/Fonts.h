#pragma once

#include <string>

namespace platform {

// Fonts the program ships, registered under the names its text formats use.
class Fonts {
  public:
    // Makes the font file available as `name`; false (with a message on stderr) when it cannot be read.
    static bool registerFont(const std::string& name, const std::string& path);
    // The family to ask the font system for: the registered font's family, else the name itself.
    static std::string familyFor(const std::string& name);
};

} // namespace platform
