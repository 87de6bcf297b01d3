// Starts the runtime in a window and shows a small scene until the game's document object arrives.

#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/Runtime.h"
#include "platform/SdlBackend.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

#include <csignal>
#include <cstring>
#include <iostream>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::cout << "usage: arithmetic-trainer\n";
            return 0;
        }
    }
    try {
        platform::Runtime runtime(std::make_unique<platform::SdlBackend>("Arithmetic Trainer", 1280, 800),
                                  platform::Runtime::Clock::Real);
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
        platform::TextFormat f("Andika", 64, 0xB83B5E);
        text->setDefaultTextFormat(f);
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
