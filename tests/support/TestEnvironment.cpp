// Linked into every test program: headless video and audio, and a data folder of its own. The
// sanitizers' suppression lists come from tests/lsan.supp and tests/tsan.supp (see tests/CMakeLists.txt).

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
struct HeadlessEnvironment {
    HeadlessEnvironment() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // No test writes into the real data folder of the user running them.
        std::string dir =
            (std::filesystem::temp_directory_path() / "arithmetic-trainer-tests-XXXXXX").string();
        if (mkdtemp(dir.data()))
            setenv("ARITHMETIC_TRAINER_DATA_DIR", dir.c_str(), 0);
    }
} headless;
} // namespace
