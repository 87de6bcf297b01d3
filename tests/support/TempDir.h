#pragma once

// A fresh folder of its own for a test, removed with all it holds when the object goes.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace testsupport {

class TempDir {
  public:
    // A folder named `prefix` and six random characters, in `base` (the system's temporary folder unless
    // given).
    explicit TempDir(const std::string& prefix = "test",
                     const std::filesystem::path& base = std::filesystem::temp_directory_path()) {
        std::string pattern = (base / (prefix + "-XXXXXX")).string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder in " + base.string());
        mPath = pattern;
    }
    ~TempDir() {
        // A test may have taken the owner's rights away to see a write fail; they are needed to remove it.
        std::error_code ignored;
        std::filesystem::permissions(mPath, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(mPath, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return mPath; }

    // Writes `content` into the file `name` in the folder; returns its path.
    std::filesystem::path write(const std::string& name, const std::string& content) const {
        std::filesystem::path p = mPath / name;
        std::ofstream(p, std::ios::binary) << content;
        return p;
    }

  private:
    std::filesystem::path mPath;
};

} // namespace testsupport
