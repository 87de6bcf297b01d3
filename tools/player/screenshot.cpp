// Writes a picture of the game screen with a handwritten answer on the board, as the player writes it:
// the first task of the first topic's trainer level at 1280 x 800, taken just before the pen leaves the
// board after the answer's last stroke.
//
//   game-screenshot OUTPUT.png [--pen-data DIR]

#include "player/PenSamples.h"
#include "player/Player.h"
#include "workers/RecognizerWorker.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    // Headless: no window, and no sound card needed.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--pen-data")) {
        std::cerr << "usage: game-screenshot OUTPUT.png [--pen-data DIR]\n";
        return 2;
    }
    const std::filesystem::path output = argv[1];
    const std::filesystem::path penData = argc == 4 ? argv[3] : PENDIGITS_DIR;
    std::string dir = (std::filesystem::temp_directory_path() / "game-screenshot-XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        std::cerr << "game-screenshot: cannot make a data folder\n";
        return 1;
    }
    int status = 1;
    try {
        player::Options options;
        options.assetDir = GAME_ASSET_DIR;
        options.dataDir = dir;
        options.samples = std::make_shared<const player::PenSamples>(penData, 1);
        options.registerRecognizer = [] { RecognizerWorker::registerEntry(); };
        options.stageWidth = 1280;
        options.stageHeight = 800;
        player::Player p(options);
        p.start();
        p.chooseTopic(1);
        p.chooseTrainer();
        p.startLevel(1);
        bool written = false;
        p.beforeLastPenUp = [&] { written = p.runtime().runtime().writeFramePng(output.string()); };
        p.answerTask();
        if (written) {
            std::cout << "wrote " << output.string() << "\n";
            status = 0;
        } else {
            std::cerr << "game-screenshot: no picture written to " << output.string() << "\n";
        }
    } catch (const std::exception& e) {
        std::cerr << "game-screenshot: " << e.what() << "\n";
    }
    std::filesystem::remove_all(dir);
    return status;
}
