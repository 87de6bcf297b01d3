#pragma once

// A fresh data folder for the headless player, and the recorded digits read once per test program.

#include "player/PenSamples.h"
#include "player/Player.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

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
    void TearDown() override { mPlayer.reset(); }

    player::Options options() {
        player::Options o;
        o.assetDir = GAME_ASSET_DIR;
        o.dataDir = mDataDir;
        return o;
    }

    testsupport::TempDir mTemp{"play-test"};
    // Made by the player's first store.
    const std::filesystem::path mDataDir = mTemp.path() / "data";
    std::unique_ptr<player::Player> mPlayer;
};

} // namespace playtest
