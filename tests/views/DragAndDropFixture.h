#pragma once

// The test edition with the drag-and-drop game on the headless stage: sounds silent and ending on the
// virtual clock, every sound started recorded, and a child's presses, drags and taps.

#include "app/Main.h"
#include "platform/Random.h"
#include "platform/SimpleButton.h"
#include "platform/Sound.h"
#include "support/AppFixture.h"
#include "support/DragAndDropEdition.h"
#include "utils/AssetFactory.h"
#include "utils/GameEngine.h"
#include "utils/SoundManager.h"
#include "utils/drag_and_drop/DigitSprite.h"
#include "utils/drag_and_drop/DragAndDropOperand.h"
#include "views/BitmapButton.h"
#include "views/ButtonLockManager.h"
#include "views/DragAndDropTaskView.h"
#include "views/GameTypeSelectionDialog.h"
#include "views/MainView.h"
#include "views/SelectionView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

// Records the sounds started and plays them (silently, see the fixture).
class RecordingSoundManager : public SoundManager {
  public:
    std::vector<const platform::Sound*> started;

  protected:
    std::shared_ptr<platform::SoundChannel> startSound(platform::Sound& sound) override {
        started.push_back(&sound);
        return sound.play();
    }
};

class DragAndDropTest : public testsupport::AppFixture {
  protected:
    static constexpr int SUCCESS = -1;
    static constexpr int STAR = -2;
    static constexpr int OTHER = -3;
    static constexpr double TICK = 1000.0 / 24;

    void SetUp() override {
        AppFixture::SetUp();
        platform::Sound::setAlwaysSilent(true);
    }
    void TearDown() override {
        AppFixture::TearDown();
        platform::Sound::setAlwaysSilent(false);
        platform::Random::clearScript();
    }

    // The test edition speaking `language`, on the topic selection screen.
    Main& launch(int language = AppSettings::ENGLISH_LANGUAGE) {
        Main::sAfterEditionConfig = testsupport::DragAndDropEdition::installer(language);
        EXPECT_TRUE(AssetFactory::registerFonts());
        Main& app = start();
        auto sounds = std::make_unique<RecordingSoundManager>();
        // Main's hook to the drag-and-drop engine goes with the manager that plays.
        sounds->onSuccessSoundFinish = std::move(app.mSoundManager->onSuccessSoundFinish);
        mSounds = sounds.get();
        app.mSoundManager = std::move(sounds);
        rt.frame();
        return app;
    }
    // Topic (1-6), the drag-and-drop kind, the range (0: up to 6, 1: up to 10), then level button
    // `button` (1-13), by taps.
    DragAndDropTaskView& openLevel(Main& app, int topic, int button = 1, int range = 1) {
        tapOn(*app.mSelectionView->mBtn[static_cast<std::size_t>(topic)]);
        tapOn(*app.mSelectionView->mGameTypeSelectionDialog
                   ->mKindButtons[GameTypeSelectionDialog::DragAndDrop]);
        tapOn(*app.mMainView->mButtonLockManager->mTaskRangeButtons[static_cast<std::size_t>(range)]);
        EXPECT_EQ(app.mGameEngine->getGameTaskRange(), range);
        tapOn(*app.mMainView->mBtn[static_cast<std::size_t>(button)]);
        return *app.mDragAndDropView;
    }

    // The sounds started since the last call: a spoken word by its index, or SUCCESS, STAR, OTHER.
    std::vector<int> sounds() {
        std::vector<int> out;
        for (const platform::Sound* s : mSounds->started) {
            const auto& words = mSounds->mSoundArray;
            auto w = std::find_if(words.begin(), words.end(), [s](const auto& p) { return p.get() == s; });
            if (w != words.end())
                out.push_back(static_cast<int>(w - words.begin()));
            else if (s == mSounds->mSuccess.get())
                out.push_back(SUCCESS);
            else if (s == mSounds->mStar.get())
                out.push_back(STAR);
            else
                out.push_back(OTHER);
        }
        mSounds->started.clear();
        return out;
    }
    double wordLength(int index) const {
        return mSounds->mSoundArray.at(static_cast<std::size_t>(index))->length();
    }

    void tapOn(const platform::DisplayObject& object) {
        auto r = object.getBounds(&rt.stage());
        rt.tap(r.x + r.width / 2, r.y + r.height / 2);
    }
    // Presses a digit in its middle and lets go where its top-left corner lies at (x, y) of the screen,
    // moving in steps, one a frame.
    void dropAt(const DigitSprite& digit, double x, double y, int steps = 6) {
        const double gx = digit.width() / 2, gy = digit.height() / 2;
        const double x0 = digit.x() + gx, y0 = digit.y() + gy;
        rt.backend().pointerDown(x0, y0);
        rt.frame();
        for (int i = 1; i <= steps; ++i) {
            const double t = static_cast<double>(i) / steps;
            rt.backend().pointerMove(x0 + (x + gx - x0) * t, y0 + (y + gy - y0) * t);
            rt.frame();
        }
        rt.backend().pointerUp(x + gx, y + gy);
        rt.frame();
    }
    // Scripts the draws of one task: n = int(r1 * 9 + 2) (range index > 0), k = int((n - 1) * r2 + 1).
    static std::vector<double> draw(int n, int k) { return {(n - 2 + 0.5) / 9, (k - 1 + 0.5) / (n - 1)}; }

    RecordingSoundManager* mSounds = nullptr;
};
