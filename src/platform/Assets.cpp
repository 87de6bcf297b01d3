/*
 * Keeps the folder of the packaged files and turns relative names into paths inside it. The folder
 * is one setting for the whole process, guarded by a mutex: it is worked out on first use and kept
 * until setDirectory replaces or resets it. resolve checks the name's form only, not whether the
 * file exists.
 */
#include "platform/Assets.h"
#include "platform/Trace.h"

#include <iostream>
#include <mutex>

namespace platform {

namespace {
std::mutex gMutex;
std::optional<std::filesystem::path> gDirectory;

std::filesystem::path besideExecutable() {
    std::error_code ec;
    // The link names the running program, so the folder it was started from does not matter:
    // /opt/app/game gives /opt/app/assets. If the link cannot be read, the current folder is used.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return std::filesystem::current_path(ec) / "assets";
    return exe.parent_path() / "assets";
}
} // namespace

std::filesystem::path Assets::directory() {
    std::lock_guard lock(gMutex);
    if (!gDirectory)
        gDirectory = besideExecutable();
    return *gDirectory;
}

void Assets::setDirectory(const std::filesystem::path& directory) {
    std::lock_guard lock(gMutex);
    if (directory.empty()) {
        gDirectory.reset();
    } else {
        gDirectory = directory;
    }
}

std::optional<std::filesystem::path> Assets::resolve(const std::string& relativePath) {
    std::filesystem::path path(relativePath);
    bool refused = relativePath.empty() || path.is_absolute() || relativePath.find('\0') != std::string::npos;
    // Whole path parts are compared: "a/../b.png" is refused, while "a..b.png" is an ordinary
    // name.
    for (const auto& part : path) {
        if (part == "..")
            refused = true;
    }
    if (refused) {
        platform::warn() << "packaged file \"" << relativePath
                         << "\" refused: give a path inside the asset folder, without \"..\"\n";
        return std::nullopt;
    }
    return directory() / path;
}

} // namespace platform
