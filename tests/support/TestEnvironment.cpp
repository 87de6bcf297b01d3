// Linked into every test program: headless video and audio, a data folder of its own, and the leak
// checker told about the caches system libraries keep for the life of the process.

#include <cstdlib>
#include <filesystem>
#include <string>

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libpango\n"
           "leak:libglib\n"
           "leak:libgobject\n"
           "leak:libharfbuzz\n"
           "leak:libSDL2\n"
           "leak:libdbus\n"
           "leak:libX11\n";
}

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
