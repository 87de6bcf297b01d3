#pragma once

// A fresh data folder for the headless player, and the recorded digits read once per test program.

#include "app/Main.h"
#include "platform/HeadlessBackend.h"
#include "platform/KeyboardEvent.h"
#include "play/PlayEnvironment.h"
#include "player/PenSamples.h"
#include "player/Player.h"
#include "support/PenDataFile.h"
#include "support/TempDir.h"
#include "utils/GameEngine.h"
#include "utils/ProgressBar.h"
#include "views/GameView.h"
#include "workers/RecognizerWorker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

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
    void TearDown() override {
        endPlayer();
        if (mCheckedFrames == 0)
            return;
        RecordProperty("framesChecked", mCheckedFrames);
        RecordProperty("framesDiffering", mDifferingFrames);
        std::cout << "frames drawn in parts checked against whole frames: " << mCheckedFrames << " ("
                  << mCheckedPartialFrames << " drawn in parts), " << mDifferingFrames << " differing\n";
        EXPECT_GT(mCheckedPartialFrames, 0) << "no frame was drawn in parts";
        EXPECT_EQ(mDifferingFrames, 0) << mDifferingFrames << " of " << mCheckedFrames
                                       << " frames differ from the stage drawn whole; the first are above";
    }

    // The options of every run: the packaged assets, a fresh data folder, and the stage size and game seed
    // of the environment (PLAY_STAGE=WxH, PLAY_SEED=N) where it sets them.
    player::Options options() {
        player::Options o;
        o.assetDir = GAME_ASSET_DIR;
        o.dataDir = mDataDir;
        applyEnvironment(o);
        return o;
    }

    // A new player in place of the last one, not yet started. Every frame it presents is compared with its
    // stage drawn whole: a frame drawn in parts that differs from it fails the test, the first few naming
    // the frame and the pixels, and the whole count at the end.
    player::Player& makePlayer(const player::Options& o) {
        endPlayer();
        mPlayer = std::make_unique<player::Player>(o);
        mPlayer->runtime().backend().checkAgainstWholeFrames([this](const std::string& what) {
            if (++mDifferingFrames <= kFramesReported)
                ADD_FAILURE() << what;
        });
        return *mPlayer;
    }

    // Ends the player, keeping the count of the frames it presented; the frame on show at its end is
    // compared too, so that no change is left unseen.
    void endPlayer() {
        if (!mPlayer)
            return;
        auto& backend = mPlayer->runtime().backend();
        backend.checkShownFrame();
        mCheckedFrames += backend.checkedFrames();
        mCheckedPartialFrames += backend.checkedPartialFrames();
        mPlayer.reset();
    }

    // The player with the recorded digits and the real recogniser, started and on level 1 of topic 1 in
    // that game kind.
    player::Player& startLevelOne(GameTypeSelectionDialog::Kind kind) {
        auto o = options();
        o.samples = penSamples();
        o.registerRecognizer = [] { RecognizerWorker::registerEntry(); };
        makePlayer(o).start();
        mPlayer->chooseTopic(1);
        mPlayer->chooseKind(kind);
        mPlayer->startLevel(1);
        return *mPlayer;
    }

    // Back in the frame after a hit, while the target explodes: two seconds later nothing is marked and
    // no star is stored, and the program started again and back at that kind finds none either. Returns
    // that program.
    Main& backDuringTheExplosion(player::Player& p, GameTypeSelectionDialog::Kind kind) {
        p.runtime().frame();
        p.runtime().backend().keyDown(platform::Keyboard::BACK);
        for (int frame = 0; frame < 120; ++frame)
            p.runtime().frame();
        EXPECT_EQ(p.game().mProgressBar->mProgress, 0);
        EXPECT_EQ(p.app().mCurrentView, p.app().VIEW_MAIN);
        EXPECT_EQ(p.app().mGameEngine->getLevelNumberOfStars(0), 0);
        Main& again = p.restart();
        p.chooseTopic(1);
        p.chooseKind(kind);
        EXPECT_EQ(again.mGameEngine->getLevelNumberOfStars(0), 0);
        return again;
    }

    testsupport::TempDir mTemp{"play-test"};
    // Made by the player's first store.
    const std::filesystem::path mDataDir = mTemp.path() / "data";
    std::unique_ptr<player::Player> mPlayer;
    // Differing frames named one by one; the rest are counted.
    static constexpr int kFramesReported = 5;
    int mCheckedFrames = 0;
    int mCheckedPartialFrames = 0;
    int mDifferingFrames = 0;
};

} // namespace playtest
