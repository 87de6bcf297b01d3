#pragma once

// The program on the headless stage with a stand-in recogniser: the worker answers every request with
// the next queued reply (status 10 when none is queued), so the game screen's side is tested for real.

#include "games/ITaskManager.h"
#include "games/TaskFixtures.h"
#include "platform/Event.h"
#include "platform/KeyboardEvent.h"
#include "platform/MessageChannel.h"
#include "platform/Timer.h"
#include "platform/Worker.h"
#include "platform/WorkerDomain.h"
#include "support/ChildOf.h"
#include "utils/Board.h"
#include "utils/GameEngine.h"
#include "utils/ProgressBar.h"
#include "views/GameTypeSelectionDialog.h"
#include "views/GameView.h"
#include "views/MainView.h"
#include "views/SelectionView.h"
#include "views/ViewFixture.h"
#include "workers/RecognitionMessages.h"
#include "workers/RecognizerEntry.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace gameviewtest {

inline std::mutex gRepliesMutex;
inline std::deque<RecognitionReply> gReplies;
inline std::atomic<int> gAnswered{0};

class FakeRecognizer {
  public:
    using Channel = std::shared_ptr<platform::MessageChannel>;
    FakeRecognizer()
        : mIn(std::any_cast<Channel>(platform::Worker::current()->getSharedProperty("mainToWorker"))),
          mOut(std::any_cast<Channel>(platform::Worker::current()->getSharedProperty("workerToMain"))) {
        mIn->addEventListener(platform::Event::CHANNEL_MESSAGE, this, &FakeRecognizer::onMessage);
    }
    ~FakeRecognizer() {
        mIn->removeEventListener(platform::Event::CHANNEL_MESSAGE, this, &FakeRecognizer::onMessage);
    }

    void onMessage(platform::Event&) {
        mIn->receive();
        RecognitionReply reply{10, 10, -1, -1, -1, -1, -1, -1, -1};
        {
            std::lock_guard lock(gRepliesMutex);
            if (!gReplies.empty()) {
                reply = gReplies.front();
                gReplies.pop_front();
            }
        }
        mOut->send(reply);
        ++gAnswered;
    }

  private:
    Channel mIn, mOut;
};

// Judges by the first digit: 7 is right, anything else wrong; draws like a real manager.
class ScriptedManager : public ITaskManager {
  public:
    explicit ScriptedManager(ITaskRenderer& renderer) : mRenderer(renderer) {}
    void step2Start(int, int) override {}
    void step3GenerateTask() override { ++generated; }
    bool step4ProcessAnswer(const std::vector<int>& result) override {
        ++judged;
        const bool right = result.size() > 1 && result[1] == 7;
        mRenderer.step8SetAnswerValue(result, !right, right);
        return right;
    }
    void resetDontRepeatArray() override { ++forgets; }

    int generated = 0, judged = 0, forgets = 0;

  private:
    ITaskRenderer& mRenderer;
};

inline const RecognitionReply RIGHT{-1, 7, -1, -1, -1, -1, -1, -1, -1};
inline const RecognitionReply WRONG{-1, 3, -1, -1, -1, -1, -1, -1, -1};
inline const RecognitionReply UNKNOWN{10, 10, -1, -1, -1, -1, -1, -1, -1};

class GameViewTest : public ViewTest {
  protected:
    void SetUp() override {
        ViewTest::SetUp();
        std::lock_guard lock(gRepliesMutex);
        gReplies.clear();
        gAnswered = 0;
    }
    // Workers end before the runtime they report to.
    void TearDown() override {
        platform::WorkerDomain::shutdown();
        ViewTest::TearDown();
    }

    // Starts level 0 of the first topic as a trainer, through the screens a child taps.
    GameView& startTrainer() {
        Main& app = launch();
        tapOn(*app.mSelectionView->mBtn[1]);
        tapOn(*app.mSelectionView->mGameTypeSelectionDialog->mKindButtons[GameTypeSelectionDialog::Trainer]);
        tapOn(*app.mMainView->mBtn[1]);
        return *app.mGameView;
    }

    // The same level with a recording renderer and a scripted manager in place of the topic's own.
    GameView& startScripted(unsigned level = 0) {
        GameView& gv = startTrainer();
        gv.mTaskRenderer = &renderer;
        gv.mTaskManager = &manager;
        gv.activate(level);
        return gv;
    }

    // Has the stand-in recogniser answer one request with `reply` and waits until the game screen has
    // taken it off the reply channel.
    void answer(const RecognitionReply& reply) {
        GameView& gv = *mApp->mGameView;
        ASSERT_TRUE(gv.mMainToWorker) << "no recogniser worker";
        {
            std::lock_guard lock(gRepliesMutex);
            gReplies.push_back(reply);
        }
        const int before = gAnswered;
        gv.mMainToWorker->send(RecognitionRequest{});
        waitForReply(before);
    }
    void waitForReply(int answeredBefore) {
        GameView& gv = *mApp->mGameView;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (gAnswered == answeredBefore || gv.mWorkerToMain->messageAvailable()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "no reply";
            // Replies are handed to the main thread at the start of a frame.
            rt.frame();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    // Screenshots for a person to look at, only when asked for.
    void writeShot(const char* name) {
        if (const char* dir = std::getenv("GAMEVIEW_SHOTS")) {
            rt.frame();
            rt.runtime().writeFramePng(std::string(dir) + "/" + name);
        }
    }

    void pressKey(unsigned keyCode) {
        rt.backend().keyDown(keyCode);
        rt.frame();
    }

    taskfixtures::RecordingRenderer renderer;
    ScriptedManager manager{renderer};
};

// A physics game's screen, reached through the screens a child taps, with the stand-in recogniser.
class PhysicsRowsTest : public GameViewTest {
  protected:
    void SetUp() override {
        GameViewTest::SetUp();
        platform::WorkerDomain::registerEntry(RECOGNIZER_ENTRY_NAME,
                                              [] { return std::make_shared<FakeRecognizer>(); });
    }

    // Level 0 of the first topic in the chosen game, through the screens a child taps, judged by the
    // scripted manager.
    GameView& startKind(GameTypeSelectionDialog::Kind kind) {
        Main& app = launch();
        tapOn(*app.mSelectionView->mBtn[1]);
        tapOn(*app.mSelectionView->mGameTypeSelectionDialog->mKindButtons[kind]);
        tapOn(*app.mMainView->mBtn[1]);
        GameView& gv = *app.mGameView;
        gv.mTaskRenderer = &renderer;
        gv.mTaskManager = &manager;
        return gv;
    }
    // The game screen's world of that class.
    template <class World> World& worldOf() {
        World* world = testsupport::childOf<World>(*mApp->mGameView);
        if (!world)
            throw std::runtime_error("the game screen has no such world");
        return *world;
    }
};

} // namespace gameviewtest
