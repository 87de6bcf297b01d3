// Starts the runtime in a window. Until the game's document object arrives it shows a small scene.

#include "platform/Assets.h"
#include "platform/Capabilities.h"
#include "platform/Runtime.h"
#include "platform/SdlBackend.h"
#include "platform/SharedObject.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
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
            std::cerr << "arithmetic-trainer: unknown option " << arg << "\n" << USAGE;
            return 2;
        }
    }
    try {
        platform::Runtime runtime(std::make_unique<platform::SdlBackend>("Arithmetic Trainer", 1280, 800),
                                  platform::Runtime::Clock::Real);
        AssetFactory::registerFonts();
        auto& stage = runtime.stage();
        stage.setColor(0xFAE3D9);
        auto card = std::make_shared<platform::Sprite>();
        card->graphics().lineStyle(4, 0xB83B5E);
        card->graphics().beginFill(0xFFF8EE);
        card->graphics().drawRoundRect(0, 0, 600, 200, 40);
        card->graphics().endFill();
        card->setX(340);
        card->setY(300);
        auto text = std::make_shared<platform::TextField>();
        text->setDefaultTextFormat(platform::TextFormat("MainAppFont", 64, 0xB83B5E));
        text->setAutoSize("left");
        text->setText("10 - 3 = 7");
        text->setX((600 - text->width()) / 2);
        text->setY((200 - text->height()) / 2);
        card->addChild(text);
        stage.addChild(card);
        return runtime.run();
    } catch (const std::exception& e) {
        std::cerr << "arithmetic-trainer: " << e.what() << "\n";
        return 1;
    }
}
