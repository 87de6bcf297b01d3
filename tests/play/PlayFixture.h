#pragma once

// A fresh data folder for the headless player, and the recorded digits read once per test program.

#include "player/PenSamples.h"
#include "player/Player.h"
#include "support/PenDataFile.h"
#include "support/TempDir.h"
#include "workers/RecognizerWorker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace playtest {

constexpr std::uint32_t kSeed = 20240601;

// Throws (naming the folder) when the recorded digits are missing; a test that writes with them checks
// testsupport::missingPenData() first, so it fails with one line naming the file, never skips.
inline std::shared_ptr<const player::PenSamples> penSamples() {
    static std::shared_ptr<const player::PenSamples> samples =
        std::make_shared<const player::PenSamples>(testsupport::penDataFolder(), kSeed);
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

    // The player with the recorded digits and the real recogniser, started and on level 1 of topic 1 in
    // that game kind.
    player::Player& startLevelOne(GameTypeSelectionDialog::Kind kind) {
        auto o = options();
        o.samples = penSamples();
        o.registerRecognizer = [] { RecognizerWorker::registerEntry(); };
        mPlayer = std::make_unique<player::Player>(o);
        mPlayer->start();
        mPlayer->chooseTopic(1);
        mPlayer->chooseKind(kind);
        mPlayer->startLevel(1);
        return *mPlayer;
    }

    testsupport::TempDir mTemp{"play-test"};
    // Made by the player's first store.
    const std::filesystem::path mDataDir = mTemp.path() / "data";
    std::unique_ptr<player::Player> mPlayer;
};

} // namespace playtest
