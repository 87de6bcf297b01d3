#pragma once

#include "pendata/PenData.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace player {

// Recorded handwritten digits, each digit's samples in an order shuffled once from a seed, so that a run
// that asks for the same samples gets the same ones on every machine.
class PenSamples {
  public:
    static constexpr const char* FILE_NAME = "pendigits-orig.tra.Z";

    // Reads FILE_NAME in folder. Throws std::runtime_error naming the folder when it or the file is missing,
    // and passes on the reader's error for a file it cannot read.
    PenSamples(const std::filesystem::path& folder, std::uint32_t seed);
    PenSamples(std::vector<pendata::Sample> samples, std::uint32_t seed);

    // The k-th sample of digit (0-9) in this order, counting round again past the last; its index in the
    // file through index. Throws std::out_of_range for a digit without samples.
    const pendata::Sample& get(int digit, std::size_t k, int* index = nullptr) const;
    std::size_t count(int digit) const;
    const std::vector<pendata::Sample>& all() const { return mSamples; }

  private:
    void shuffle(std::uint32_t seed);

    std::vector<pendata::Sample> mSamples;
    std::array<std::vector<int>, 10> mOrder;
};

} // namespace player
