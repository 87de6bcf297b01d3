// The game in a window, as src/main.cpp starts it, but in the test edition that offers the drag-and-drop
// game.

#include "app/Main.h"
#include "app/AppSettings.h"
#include "app/WindowProgram.h"
#include "platform/Assets.h"
#include "platform/SharedObject.h"
#include "platform/Trace.h"
#include "support/DragAndDropEdition.h"

#include <iostream>
#include <string>

namespace {
const char* USAGE = R"(usage: dragdrop-window [options]
  --assets DIR       where the images, sounds and fonts are (default: "assets" next to the program)
  --data-dir DIR     where progress is stored (default as for arithmetic-trainer)
  --language LANG    what the drag-and-drop game speaks: en (default), de or none
)";
} // namespace

int main(int argc, char** argv) {
    int language = AppSettings::ENGLISH_LANGUAGE;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Tested before the check for a value, because this is the one option that takes none.
        if (arg == "--help") {
            std::cout << USAGE;
            return 0;
        }
        // An empty value counts as missing, so --assets "" is refused like --assets at the end of
        // the line.
        if (i + 1 >= argc || argv[i + 1][0] == '\0') {
            platform::warn() << "dragdrop-window: " << arg << " needs a value\n" << USAGE;
            return 2;
        }
        // Steps onto the value; the loop's own increment then moves to the next option.
        const std::string value = argv[++i];
        if (arg == "--assets") {
            platform::Assets::setDirectory(value);
        } else if (arg == "--data-dir") {
            // The value is part of the condition, so --language fr falls through to the last
            // branch and is reported there together with its value.
            platform::SharedObject::setDataDirectory(value);
        } else if (arg == "--language" && (value == "en" || value == "de" || value == "none")) {
            language = value == "en"   ? AppSettings::ENGLISH_LANGUAGE
                       : value == "de" ? AppSettings::GERMAN_LANGUAGE
                                       : AppSettings::NO_LANGUAGE;
        } else {
            platform::warn() << "dragdrop-window: unknown option " << arg << " " << value << "\n" << USAGE;
            return 2;
        }
    }
    // By now the folders are set, since the loop applies them as it reads them. The language is
    // captured by value and handed to the edition's installer, which is stored in Main's static
    // hook for use after the edition has been configured.
    WindowProgram::run("dragdrop-window", "Drag and Drop", [language] {
        Main::sAfterEditionConfig = testsupport::DragAndDropEdition::installer(language);
    });
}
