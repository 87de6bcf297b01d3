// Plays many trainer levels by handwriting, across all topics, on one running
// program: levels and replies per second, rewrites, and the process's memory
// after every level. Not a Google Benchmark: a run is minutes long and its
// figures are totals.
//
//   soak_levels [--levels N] [--pen-data DIR] [--seed S] [--cap K]

#include "app/Main.h"
#include "platform/Capabilities.h"
#include "platform/SimpleButton.h"
#include "player/PenSamples.h"
#include "player/Player.h"
#include "utils/GameEngine.h"
#include "utils/physics/UI/YouWon.h"
#include "views/GameView.h"
#include "views/MainView.h"
#include "workers/RecognizerWorker.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr int kTopics = 8;
constexpr int kLevelButtons = 13;
// Levels played before the memory is taken as the settled baseline.
constexpr int kWarmUpLevels = 24;

double megabytes(std::uint64_t bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

int usage() {
    std::cerr << "usage: soak_levels [--levels N] [--pen-data DIR] [--seed S] "
                 "[--cap K]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // Headless: no window, and no sound card needed.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    int levels = 300;
    std::filesystem::path penData = PENDIGITS_DIR;
    std::uint32_t seed = 1;
    int cap = player::Options().cap;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc)
            return usage();
        const std::string value = argv[++i];
        try {
            if (arg == "--levels")
                levels = std::stoi(value);
            else if (arg == "--pen-data")
                penData = value;
            else if (arg == "--seed")
                seed = static_cast<std::uint32_t>(std::stoul(value));
            else if (arg == "--cap")
                cap = std::stoi(value);
            else
                return usage();
        } catch (const std::exception&) {
            return usage();
        }
    }
    if (levels < 1 || cap < 1)
        return usage();

    std::string dir = (std::filesystem::temp_directory_path() / "soak-levels-XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        std::cerr << "soak_levels: cannot make a data folder in " << std::filesystem::temp_directory_path()
                  << "\n";
        return 1;
    }
    const std::filesystem::path dataDir = dir;
    int status = 0;
    try {
        player::Options options;
        options.assetDir = GAME_ASSET_DIR;
        options.dataDir = dataDir;
        options.samples = std::make_shared<const player::PenSamples>(penData, seed);
        options.registerRecognizer = [] { RecognizerWorker::registerEntry(); };
        options.cap = cap;
        // A digit misread `cap` times in a row is counted, not the end of the run.
        options.goOnAfterCap = true;
        player::Player p(options);
        p.start();

        // Stars each level of each topic should hold: one more per win, three at
        // most.
        std::array<std::array<int, kLevelButtons>, kTopics> wins{};
        std::uint64_t peak = 0, warm = 0, last = 0;
        // The memory every 50 levels, to show a trend rather than two points.
        std::vector<std::pair<int, std::uint64_t>> trend;
        const auto begin = std::chrono::steady_clock::now();
        for (int n = 0; n < levels; ++n) {
            const int topic = n % kTopics + 1;
            const int button = n / kTopics % kLevelButtons + 1;
            p.chooseTopic(topic);
            p.chooseTrainer();
            p.startLevel(button);
            p.playLevel();
            const int level = button - 1;
            int& w = wins[static_cast<std::size_t>(topic - 1)][static_cast<std::size_t>(level)];
            w = std::min(w + 1, 3);
            const int stars = p.app().mGameEngine->getLevelNumberOfStars(level);
            if (stars != w) {
                std::cerr << "soak_levels: topic " << topic << " level " << level << " holds " << stars
                          << " stars after a win, not " << w << "\n";
                status = 1;
            }
            // Back to the topics, as a child would go.
            p.tap(*p.game().mBtnBack);
            p.tap(*p.app().mMainView->mBtn_BackToSelection);
            last = platform::Capabilities::privateMemory();
            peak = std::max(peak, last);
            if (n + 1 == std::min(kWarmUpLevels, levels))
                warm = last;
            if ((n + 1) % 50 == 0)
                trend.emplace_back(n + 1, last);
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();

        // Every star is in the stores: a new program on the same folder reads them
        // back.
        p.restart();
        int checked = 0;
        for (int topic = 1; topic <= kTopics; ++topic) {
            p.chooseTopic(topic);
            p.chooseTrainer();
            for (int level = 0; level < kLevelButtons; ++level) {
                const int want = wins[static_cast<std::size_t>(topic - 1)][static_cast<std::size_t>(level)];
                const int stored = p.app().mGameEngine->getLevelNumberOfStars(level);
                if (stored != want) {
                    std::cerr << "soak_levels: topic " << topic << " level " << level << " has " << stored
                              << " stars stored, not " << want << "\n";
                    status = 1;
                }
                checked += want;
            }
            p.tap(*p.app().mMainView->mBtn_BackToSelection);
        }

        std::printf("levels: %d in %.1f s (%.3f per second)\n", levels, seconds, levels / seconds);
        std::printf("tasks: %d, digits written: %d, replies: %d (%.1f per second)\n", p.tasks(),
                    p.digitsWritten(), p.replies(), p.replies() / seconds);
        std::printf("rewrites: %d (%.3f per task), most samples for one digit: %d\n", p.rewrites(),
                    static_cast<double>(p.rewrites()) / p.tasks(), p.mostSamplesForADigit());
        std::printf("gave up: %d times a digit was still misread after %d samples\n", p.gaveUp(), cap);
        std::printf("memory: %.1f MB after %d levels, peak %.1f MB, final %.1f MB "
                    "(%+.1f MB after warm-up)\n",
                    megabytes(warm), std::min(kWarmUpLevels, levels), megabytes(peak), megabytes(last),
                    megabytes(last) - megabytes(warm));
        std::printf("memory by level:");
        for (const auto& [level, bytes] : trend)
            std::printf(" %d: %.1f MB", level, megabytes(bytes));
        std::printf("\n");
        std::printf("stars stored: %d %s\n", checked, status == 0 ? "(all)" : "(MISMATCH)");
    } catch (const std::exception& e) {
        std::cerr << "soak_levels: " << e.what() << "\n";
        status = 1;
    }
    std::filesystem::remove_all(dataDir);
    return status;
}
