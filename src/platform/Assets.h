#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// Where the packaged files (images, sounds, fonts, the worker file) are found.
class Assets {
  public:
    // Default: the folder "assets" next to the executable; main sets it from its --assets option. An
    // empty path returns to the default.
    static std::filesystem::path directory();
    static void setDirectory(const std::filesystem::path& directory);

    // The full path of a packaged file given relative to the asset directory ("sounds/click.wav").
    // Absolute paths, empty paths and paths with ".." parts are refused with a line on stderr.
    static std::optional<std::filesystem::path> resolve(const std::string& relativePath);
};

} // namespace platform
