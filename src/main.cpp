// Starts the runtime in a window with the game's document object on its stage.

#include "app/WindowProgram.h"
#include "platform/Assets.h"
#include "platform/Capabilities.h"
#include "platform/SharedObject.h"
#include "platform/Trace.h"

#include <iostream>
#include <string>

namespace {
const char* USAGE = R"(usage: arithmetic-trainer [options]
  --assets DIR     where the images, sounds and fonts are (default: "assets" next to the program)
  --data-dir DIR   where progress is stored (default: $XDG_DATA_HOME/arithmetic-trainer;
                   also ARITHMETIC_TRAINER_DATA_DIR)
  --debugger       turn on the debug aids (they overwrite stored progress with random progress)
  --trace          write the debug trace to stderr
)";
} // namespace

int main(int argc, char** argv) {
    // Options are handled from left to right, before the window opens. The first one that is not
    // accepted ends the program with 2, so an unknown option in front of --help still gives 2 and
    // not 0.
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help") {
            std::cout << USAGE;
            return 0;
        } else if (arg == "--assets" || arg == "--data-dir") {
            // An empty folder would quietly mean the default one.
            if (i + 1 >= argc || argv[i + 1][0] == '\0') {
                platform::warn() << "arithmetic-trainer: " << arg << " needs a folder\n";
                return 2;
            }
            // The increment also consumes the folder, so in "--assets pics --trace" the next
            // argument looked at is --trace. The folder's text is taken as it stands, even when it
            // begins with dashes.
            if (arg == "--assets")
                platform::Assets::setDirectory(argv[++i]);
            else
                platform::SharedObject::setDataDirectory(argv[++i]);
        } else if (arg == "--debugger") {
            platform::Capabilities::setDebugger(true);
        } else if (arg == "--trace") {
            platform::setTraceEnabled(true);
        } else {
            platform::warn() << "arithmetic-trainer: unknown option " << arg << "\n" << USAGE;
            return 2;
        }
    }
    // Reached only when no argument ended the program. Once run returns, main ends without a
    // return statement and so reports 0.
    WindowProgram::run("arithmetic-trainer", "Arithmetic Trainer");
}
