// Starts the runtime in a window with the game's document object on its stage.

#include "app/Main.h"
#include "platform/Assets.h"
#include "platform/Capabilities.h"
#include "platform/Runtime.h"
#include "platform/SdlBackend.h"
#include "platform/SharedObject.h"
#include "platform/Stage.h"
#include "platform/Trace.h"
#include "utils/AssetFactory.h"
#include "workers/RecognizerWorker.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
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
    // Two copies on one data folder would each write whole stores, and the last writer would win.
    std::string problem;
    if (!platform::SharedObject::lockDataDirectory(&problem)) {
        platform::warn() << "arithmetic-trainer: " << problem << "\n";
        return 1;
    }
    try {
        platform::Runtime runtime(std::make_unique<platform::SdlBackend>("Arithmetic Trainer", 1280, 800),
                                  platform::Runtime::Clock::Real);
        // A closed terminal ends the program the way SIGTERM does, through the main loop (the video
        // system's handler turns SIGTERM into quit), not in the middle of a write. Left alone when the
        // caller ignores it (nohup).
        struct sigaction hup {};
        if (sigaction(SIGHUP, nullptr, &hup) == 0 && hup.sa_handler == SIG_DFL)
            std::signal(SIGHUP, [](int) { std::raise(SIGTERM); });
        // Decoded beside the fonts and the screens being made. Not sooner: a thread running beside the
        // start of the video system slows that down more than it gains.
        Main::decodeFirstScreenAhead();
        AssetFactory::registerFonts();
        RecognizerWorker::registerEntry();
        runtime.stage().addChild(std::make_shared<Main>());
        int code = runtime.run();
        // Every store was written when it changed, and run() saved what was left unsaved. Taking the screens,
        // their pixels, the worker and the window apart piece by piece only delays the exit, the more the
        // more was played: the system frees all of it at once.
        std::cout.flush();
        std::cerr.flush();
        std::_Exit(code);
    } catch (const std::exception& e) {
        platform::warn() << "arithmetic-trainer: " << e.what() << "\n";
        return 1;
    }
}
