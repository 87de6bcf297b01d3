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
        bool hasValue = i + 1 < argc;
        if (arg == "--help") {
            std::cout << USAGE;
            return 0;
        } else if (arg == "--assets" && hasValue) {
            platform::Assets::setDirectory(argv[++i]);
        } else if (arg == "--data-dir" && hasValue) {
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
    try {
        platform::Runtime runtime(std::make_unique<platform::SdlBackend>("Arithmetic Trainer", 1280, 800),
                                  platform::Runtime::Clock::Real);
        AssetFactory::registerFonts();
        runtime.stage().addChild(std::make_shared<Main>());
        return runtime.run();
    } catch (const std::exception& e) {
        platform::warn() << "arithmetic-trainer: " << e.what() << "\n";
        return 1;
    }
}
