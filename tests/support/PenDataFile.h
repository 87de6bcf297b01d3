#pragma once

// The recorded handwriting shipped with the tests (tests/data/pendigits/), and the one-line failure a
// test gives when it is missing.

#include <filesystem>
#include <string>

namespace testsupport {

inline std::filesystem::path penDataFolder() {
    return PENDIGITS_DIR;
}

inline std::filesystem::path penDataFile() {
    return penDataFolder() / "pendigits-orig.tra.Z";
}

// Empty when the file is there; otherwise the message to fail with.
inline std::string missingPenData() {
    std::error_code ec;
    if (std::filesystem::is_regular_file(penDataFile(), ec))
        return {};
    return "pen data file missing: " + penDataFile().string();
}

} // namespace testsupport
