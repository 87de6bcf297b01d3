/*
 * Keeps the samples in one vector and, for each digit 0 to 9, a list of indices into it. The
 * folder constructor reads the file and delegates to the other, which fills the lists by label and
 * then shuffles them. Nothing changes afterwards, so what get returns depends on digit and k
 * alone.
 */
#include "player/PenSamples.h"

#include <random>
#include <stdexcept>
#include <string>
#include <utility>

namespace player {

namespace {

std::vector<pendata::Sample> readFolder(const std::filesystem::path& folder) {
    // With an error code the checks do not throw themselves; a folder that cannot be examined is
    // reported as not found.
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        throw std::runtime_error("pen data folder not found: " + folder.string());
    const std::filesystem::path file = folder / PenSamples::FILE_NAME;
    if (!std::filesystem::is_regular_file(file, ec))
        throw std::runtime_error("pen data file " + std::string(PenSamples::FILE_NAME) + " not found in " +
                                 folder.string());
    return pendata::readUnipen(file.string());
}

} // namespace

PenSamples::PenSamples(const std::filesystem::path& folder, std::uint32_t seed)
    : PenSamples(readFolder(folder), seed) {}

PenSamples::PenSamples(std::vector<pendata::Sample> samples, std::uint32_t seed)
    : mSamples(std::move(samples)) {
    for (std::size_t i = 0; i < mSamples.size(); ++i) {
        const int digit = mSamples[i].digit;
        // A sample with another label stays in mSamples, so indices still match the file.
        if (digit >= 0 && digit <= 9)
            mOrder[static_cast<std::size_t>(digit)].push_back(static_cast<int>(i));
    }
    shuffle(seed);
}

void PenSamples::shuffle(std::uint32_t seed) {
    // Fisher-Yates on the raw engine output: std::shuffle and the distributions may differ between
    // standard libraries, the 32-bit Mersenne twister does not.
    std::mt19937 engine(seed);
    // One engine serves all ten lists, so the length of one list affects the shuffle of those
    // after it.
    for (auto& order : mOrder) {
        for (std::size_t i = order.size(); i > 1; --i) {
            const std::size_t j = engine() % i;
            std::swap(order[i - 1], order[j]);
        }
    }
}

const pendata::Sample& PenSamples::get(int digit, std::size_t k, int* index) const {
    if (digit < 0 || digit > 9 || mOrder[static_cast<std::size_t>(digit)].empty())
        throw std::out_of_range("no pen samples of the digit " + std::to_string(digit));
    const auto& order = mOrder[static_cast<std::size_t>(digit)];
    // With 3 samples, k = 4 gives order[1].
    const int i = order[k % order.size()];
    if (index)
        *index = i;
    return mSamples[static_cast<std::size_t>(i)];
}

std::size_t PenSamples::count(int digit) const {
    return digit < 0 || digit > 9 ? 0 : mOrder[static_cast<std::size_t>(digit)].size();
}

} // namespace player
