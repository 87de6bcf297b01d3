#pragma once

// The stage size and the game's seed of the end-to-end runs, from the environment: PLAY_STAGE=WxH and
// PLAY_SEED=N. Unset, the player's own defaults hold; a value that is set but not understood throws, so a
// misspelt run never passes quietly at the default.

#include "player/Player.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

namespace playtest {

// The largest stage side taken: a frame of it is still drawn twice a frame in memory.
constexpr int kLargestStageSide = 8192;

struct StageSize {
    int width = 0;
    int height = 0;
};

// Decimal digits only, at most `largest`; nullopt otherwise.
inline std::optional<std::uint64_t> parseCount(const std::string& text, std::uint64_t largest) {
    if (text.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        if (value > (largest - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

inline StageSize parseStage(const std::string& text) {
    const auto x = text.find('x');
    if (x != std::string::npos) {
        const auto w = parseCount(text.substr(0, x), kLargestStageSide);
        const auto h = parseCount(text.substr(x + 1), kLargestStageSide);
        if (w && h && *w > 0 && *h > 0)
            return {static_cast<int>(*w), static_cast<int>(*h)};
    }
    throw std::invalid_argument("PLAY_STAGE=\"" + text + "\": expected WIDTHxHEIGHT in pixels, each 1 to " +
                                std::to_string(kLargestStageSide) + ", such as 1000x677");
}

inline std::uint64_t parseSeed(const std::string& text) {
    if (const auto seed = parseCount(text, std::numeric_limits<std::uint64_t>::max()))
        return *seed;
    throw std::invalid_argument("PLAY_SEED=\"" + text + "\": expected a whole number from 0 to " +
                                std::to_string(std::numeric_limits<std::uint64_t>::max()));
}

// The options with the environment's stage size and seed, where it sets them.
inline void applyEnvironment(player::Options& o) {
    if (const char* stage = std::getenv("PLAY_STAGE")) {
        const StageSize s = parseStage(stage);
        o.stageWidth = s.width;
        o.stageHeight = s.height;
    }
    if (const char* seed = std::getenv("PLAY_SEED"))
        o.gameSeed = parseSeed(seed);
}

} // namespace playtest
