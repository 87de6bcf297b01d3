// The board's fuzz driver without libFuzzer: the corpus first, then random inputs from a seed for a given
// time. Prints how many inputs ran and the slowest one's time; a fault ends it through the sanitizers.
//
//   board_fuzz_loop [--seed N] [--seconds S] [corpus folder]

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Clock = std::chrono::steady_clock;

double run(const std::vector<std::uint8_t>& input) {
    const auto start = Clock::now();
    LLVMFuzzerTestOneInput(input.data(), input.size());
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) {
    unsigned seed = 1;
    double seconds = 60;
    std::filesystem::path corpus;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seed" && i + 1 < argc)
            seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        else if (arg == "--seconds" && i + 1 < argc)
            seconds = std::strtod(argv[++i], nullptr);
        else
            corpus = arg;
    }
    long inputs = 0;
    double worst = 0;
    if (!corpus.empty()) {
        for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::vector<std::uint8_t> input{std::istreambuf_iterator<char>(in), {}};
            worst = std::max(worst, run(input));
            ++inputs;
        }
    }
    std::mt19937 random(seed);
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < end) {
        // Mostly short inputs, some long enough for many strokes.
        std::vector<std::uint8_t> input(random() % 400);
        for (std::size_t i = 0; i < input.size(); ++i) {
            input[i] = static_cast<std::uint8_t>(random());
            // A coordinate's high byte: one in sixteen is a wild value, the rest lie on or near the board.
            if ((i % 5 == 1 || i % 5 == 3) && random() % 16 != 0)
                input[i] &= 0x7F;
        }
        worst = std::max(worst, run(input));
        ++inputs;
    }
    std::cout << "board_fuzz_loop: seed " << seed << ", " << inputs << " inputs, slowest " << worst
              << " ms\n";
    return 0;
}
