#pragma once

// A fresh data folder for the headless player, and the recorded digits read once per test program.

#include "player/PenSamples.h"
#include "player/Player.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace playtest {

constexpr std::uint32_t kSeed = 20240601;

// Throws (naming the folder) when the recorded digits are missing: the tests then fail, never skip.
inline std::shared_ptr<const player::PenSamples> penSamples() {
    static std::shared_ptr<const player::PenSamples> samples =
        std::make_shared<const player::PenSamples>(PENDIGITS_DIR, kSeed);
    return samples;
}

class PlayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        mDataDir = std::filesystem::temp_directory_path() /
                   ("play-test-" + std::to_string(::getpid()) + "-" + std::to_string(sCounter++));
        std::filesystem::remove_all(mDataDir);
    }
    void TearDown() override {
        mPlayer.reset();
        std::filesystem::remove_all(mDataDir);
    }

    player::Options options() {
        player::Options o;
        o.assetDir = GAME_ASSET_DIR;
        o.dataDir = mDataDir;
        return o;
    }

    std::unique_ptr<player::Player> mPlayer;
    std::filesystem::path mDataDir;
    static inline int sCounter = 0;
};

} // namespace playtest
