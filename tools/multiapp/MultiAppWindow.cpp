// The game in a window as a multi-app bundle of three apps, to try the app strip by hand.

#include "app/Main.h"
#include "app/WindowProgram.h"
#include "multiapp/MultiAppEdition.h"
#include "platform/Assets.h"
#include "platform/Capabilities.h"
#include "platform/SharedObject.h"
#include "platform/Trace.h"

#include <iostream>
#include <string>

namespace {
const char* USAGE = R"(usage: multiapp-window [options]
  --data-dir DIR   where progress is stored (required: keep it apart from the game's own)
  --assets DIR     where the images, sounds and fonts are (default: "assets" next to the program)
  --no-scrolling   the app strip without arrows and drag
  --debugger       turn on the debug aids (choosing a topic fills it with random stars)
)";
} // namespace

int main(int argc, char** argv) {
    bool scrolling = true;
    // Remembers whether a data folder was given, since there is no default to fall back on.
    bool dataDir = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help") {
            std::cout << USAGE;
            // Only a non-empty value that follows lets this branch match. --data-dir as the last
            // word, or with "", therefore ends in the last branch as incomplete.
            return 0;
        } else if ((arg == "--assets" || arg == "--data-dir") && i + 1 < argc && argv[i + 1][0] != '\0') {
            if (arg == "--assets") {
                platform::Assets::setDirectory(argv[++i]);
            } else {
                // ++i consumes the value, so the loop does not read it as an option.
                platform::SharedObject::setDataDirectory(argv[++i]);
                dataDir = true;
            }
        } else if (arg == "--no-scrolling") {
            scrolling = false;
        } else if (arg == "--debugger") {
            platform::Capabilities::setDebugger(true);
        } else {
            platform::warn() << "multiapp-window: unknown or incomplete option " << arg << "\n" << USAGE;
            return 2;
        }
    }
    // Checked after the loop, so the options may come in any order and --help works without a data
    // folder.
    if (!dataDir) {
        platform::warn() << "multiapp-window: --data-dir is required\n" << USAGE;
        return 2;
    }
    // The outer function installs the hook, and the inner one sets up the bundle when the hook is
    // called. The inner one needs its own copy of scrolling because the outer call has ended by
    // then.
    WindowProgram::run("multiapp-window", "Multi-app bundle", [scrolling] {
        Main::sAfterEditionConfig = [scrolling] { MultiAppEdition::configure(scrolling); };
    });
}
