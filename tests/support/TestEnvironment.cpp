// Linked into every test program: headless video and audio, and a data folder of its own, removed when the
// program ends. The sanitizers' suppression lists come from tests/lsan.supp and tests/tsan.supp (see
// tests/CMakeLists.txt).

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace {
struct HeadlessEnvironment {
    HeadlessEnvironment() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // No test writes into the real data folder of the user running them. A folder given from outside
        // is used as it is, and kept.
        if (getenv("ARITHMETIC_TRAINER_DATA_DIR"))
            return;
        std::string dir =
            (std::filesystem::temp_directory_path() / "arithmetic-trainer-tests-XXXXXX").string();
        if (!mkdtemp(dir.data()))
            return;
        setenv("ARITHMETIC_TRAINER_DATA_DIR", dir.c_str(), 1);
        dataDir = dir;
    }
    ~HeadlessEnvironment() {
        std::error_code ignored;
        if (!dataDir.empty())
            std::filesystem::remove_all(dataDir, ignored);
    }
    HeadlessEnvironment(const HeadlessEnvironment&) = delete;
    HeadlessEnvironment& operator=(const HeadlessEnvironment&) = delete;

    std::filesystem::path dataDir;
} headless;
} // namespace
