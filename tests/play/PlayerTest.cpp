// The player's own rules, against a stand-in recogniser that reads each area as the digit written there,
// except the samples it is told to misread.

#include "play/PlayFixture.h"

#include "platform/Event.h"
#include "platform/Graphics.h"
#include "platform/MessageChannel.h"
#include "platform/MouseEvent.h"
#include "platform/Runtime.h"
#include "platform/Sprite.h"
#include "platform/Worker.h"
#include "platform/WorkerDomain.h"
#include "utils/GameManagerLoader.h"
#include "utils/physics/UI/YouWon.h"
#include "views/GameView.h"
#include "workers/RecognitionMessages.h"
#include "workers/RecognizerEntry.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <stdexcept>

using namespace playtest;

namespace {

// Held where the recogniser reads the two collections below and where the player's symbol callback
// adds to them, because the reply is worked out from both while a pass is being written.
std::mutex gMutex;
// The symbols of the pass being written, left to right.
std::vector<player::WrittenSymbol> gWritten;
// Samples read as the next digit up.
std::set<int> gMisread;

// Answers from the position of each area alone: the ink is not looked at, so which digits come out
// wrong is decided entirely by gMisread.
class OracleRecognizer {
  public:
    using Channel = std::shared_ptr<platform::MessageChannel>;
    OracleRecognizer()
        : mIn(std::any_cast<Channel>(platform::Worker::current()->getSharedProperty("mainToWorker"))),
          mOut(std::any_cast<Channel>(platform::Worker::current()->getSharedProperty("workerToMain"))) {
        // The listener is registered with a plain pointer to this object, so the destructor has to
        // take it off again before the object goes.
        mIn->addEventListener(platform::Event::CHANNEL_MESSAGE, this, &OracleRecognizer::onMessage);
    }
    ~OracleRecognizer() {
        mIn->removeEventListener(platform::Event::CHANNEL_MESSAGE, this, &OracleRecognizer::onMessage);
    }

    void onMessage(platform::Event&) {
        // Area k is answered in slot k + 1, so the six areas handled at most fill slots 1 to 6.
        RecognitionReply reply(9, -1);
        if (auto request = mIn->receive<RecognitionRequest>()) {
            std::lock_guard lock(gMutex);
            for (std::size_t k = 0; k < request->size() && k < 6; ++k) {
                const AreaRecord& a = (*request)[k];
                const double mid = (a.topLeftX + a.bottomRightX) / 2;
                // Stays 10, outside the digits 0 to 9, when no written symbol lies over the middle
                // of the area.
                int digit = 10;
                for (const auto& w : gWritten) {
                    // Both edges count as inside, and if two symbols cover the middle the later
                    // one wins. A misread 3 comes back as 4, and a misread 9 wraps round to 0.
                    if (mid >= w.left && mid <= w.right)
                        digit = gMisread.count(w.sample) ? (w.digit + 1) % 10 : w.digit;
                }
                reply[k + 1] = digit;
            }
        }
        // Sent even when no request could be taken from the channel, so each message event gets
        // one reply.
        mOut->send(reply);
    }

  private:
    Channel mIn, mOut;
};

// Six samples of every digit, each one slanted stroke; the file indexes run digit by digit.
std::vector<pendata::Sample> syntheticSamples() {
    // The order of pushing gives a sample its index, digit * 6 + s: sample 2 of digit 3 has index
    // 20. The tests fill gMisread by this formula.
    std::vector<pendata::Sample> out;
    for (int d = 0; d <= 9; ++d) {
        for (int s = 0; s < 6; ++s) {
            pendata::Stroke stroke;
            // Only the slant tells the samples of a digit apart: over 30 points x runs from 100 to
            // 129 for s = 0 and to 274 for s = 5, while y goes from 400 to 110 in each.
            for (int i = 0; i < 30; ++i)
                stroke.push_back({100 + i * (1.0 + s), 400 - i * 10.0});
            out.push_back({d, s, {stroke}});
        }
    }
    return out;
}

class PlayerRulesTest : public PlayTest {
  protected:
    void SetUp() override {
        PlayTest::SetUp();
        // These globals outlive a fixture, so what an earlier test left is dropped here. A test
        // therefore marks its misread samples in its own body, after this has run.
        std::lock_guard lock(gMutex);
        gWritten.clear();
        gMisread.clear();
    }

    // The cap is the number of samples the player may try for one digit before it gives up with an
    // error. The symbol callback is set before start(), so that no symbol goes unrecorded.
    player::Player& startPlayer(int cap) {
        auto o = options();
        o.cap = cap;
        o.samples = std::make_shared<const player::PenSamples>(syntheticSamples(), kSeed);
        o.registerRecognizer = [] {
            platform::WorkerDomain::registerEntry(RECOGNIZER_ENTRY_NAME,
                                                  [] { return std::make_shared<OracleRecognizer>(); });
        };
        player::Player& p = makePlayer(o);
        // Every pass starts again at the left; the stand-in and the test see the same symbols.
        p.onSymbol = [this](const player::WrittenSymbol& w) {
            std::lock_guard lock(gMutex);
            // A symbol starting left of the last one's right edge opens a new pass: after one
            // spanning 300 to 340, a symbol at 120 does, one at 340 does not.
            if (!gWritten.empty() && w.left < gWritten.back().right) {
                mPasses.push_back(gWritten);
                gWritten.clear();
            }
            gWritten.push_back(w);
        };
        p.start();
        return p;
    }

    // Finished passes only. The pass written last stays in gWritten until another begins, so a
    // test adds it itself before counting.
    std::vector<std::vector<player::WrittenSymbol>> mPasses;
};

} // namespace

TEST(PenSamplesTest, MissingFolderIsNamed) {
    const std::string folder = "/nonexistent/pen-data-folder";
    try {
        player::PenSamples samples(folder, 1);
        FAIL() << "no error for a missing folder";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(folder), std::string::npos) << e.what();
    }
}

TEST(PenSamplesTest, EachDigitComesInOneSeededOrder) {
    const player::PenSamples a(syntheticSamples(), kSeed), b(syntheticSamples(), kSeed),
        other(syntheticSamples(), kSeed + 1);
    bool differs = false;
    for (int d = 0; d <= 9; ++d) {
        ASSERT_EQ(a.count(d), 6u);
        std::set<int> seen;
        // Twelve draws go twice round the six samples: the first round must show each sample once,
        // the second must repeat it in the same order.
        for (std::size_t k = 0; k < 12; ++k) {
            int ia = -1, ib = -1, io = -1;
            EXPECT_EQ(a.get(d, k, &ia).digit, d);
            b.get(d, k, &ib);
            other.get(d, k, &io);
            EXPECT_EQ(ia, ib) << d << " " << k;
            // Gathered over all digits and draws, since two seeds may well agree at single places.
            differs |= ia != io;
            if (k < 6) {
                seen.insert(ia);
            } else {
                int again = -1;
                a.get(d, k - 6, &again);
                EXPECT_EQ(ia, again) << "counts round again";
            }
        }
        EXPECT_EQ(seen.size(), 6u) << d;
    }
    EXPECT_TRUE(differs);
    EXPECT_THROW(a.get(10, 0), std::out_of_range);
}

TEST(SampleCapTest, SmallestCountBelowOneInAThousand) {
    struct Case {
        double accuracy;
        // The smallest n with (1 - accuracy)^n below 0.001, but not under 5: at 0.99 two samples
        // would do, yet 5 is expected. At 0.6, 0.4^7 is about 0.0016 and 0.4^8 about 0.0007, hence
        // 8.
        int cap;
    };
    // 0.25^5 is just under 0.001; 0.3^5 is not, 0.3^6 is.
    for (Case c : {Case{1.0, 5}, Case{0.99, 5}, Case{0.75, 5}, Case{0.7, 6}, Case{0.6, 8}, Case{0.5, 10}})
        EXPECT_EQ(player::sampleCap(c.accuracy), c.cap) << c.accuracy;
    EXPECT_THROW(player::sampleCap(0), std::invalid_argument);
    EXPECT_THROW(player::sampleCap(1.5), std::invalid_argument);
}

TEST_F(PlayerRulesTest, OnlyMisreadDigitsGetANewSampleOnRewriting) {
    // Half the samples of every odd digit are read wrong.
    {
        std::lock_guard lock(gMutex);
        for (int d = 1; d <= 9; d += 2) {
            for (int s = 0; s < 6; s += 2)
                gMisread.insert(d * 6 + s);
        }
    }
    // Three of an odd digit's six samples are read right, so the fourth in turn is right at the
    // latest and the cap of 5 is not reached.
    player::Player& p = startPlayer(5);
    p.chooseTopic(8);
    p.chooseTrainer();
    p.chooseRange(2);
    p.startLevel(1);
    GameView& gv = p.game();
    std::vector<int> rewritesPerTask;
    int tasks = 0;
    do {
        const int before = p.rewrites();
        // Both are emptied before each task. Otherwise the first symbol of this task would push
        // the previous task's last pass into mPasses and upset the count below.
        mPasses.clear();
        {
            std::lock_guard lock(gMutex);
            gWritten.clear();
        }
        p.answerTask();
        ++tasks;
        mPasses.push_back(gWritten);
        // The first writing is no rewrite: two rewrites make three passes.
        ASSERT_EQ(static_cast<int>(mPasses.size()), p.rewrites() - before + 1);
        for (std::size_t pass = 0; pass + 1 < mPasses.size(); ++pass) {
            const auto& now = mPasses[pass];
            const auto& next = mPasses[pass + 1];
            ASSERT_EQ(now.size(), next.size());
            bool anyWrong = false;
            for (std::size_t i = 0; i < now.size(); ++i) {
                const bool wrong = gMisread.count(now[i].sample) > 0;
                anyWrong |= wrong;
                // Holds both ways: a misread digit must change its sample, and a digit read right
                // must keep the one it had.
                EXPECT_EQ(next[i].sample != now[i].sample, wrong) << "task " << tasks << " pass " << pass;
                EXPECT_EQ(next[i].digit, now[i].digit);
            }
            EXPECT_TRUE(anyWrong) << "rewritten though every digit was read right";
        }
        for (const auto& w : mPasses.back())
            EXPECT_EQ(gMisread.count(w.sample), 0u) << "the last pass was read right";
        rewritesPerTask.push_back(p.rewrites() - before);
    } while (p.nextTask());
    EXPECT_EQ(tasks, 10);
    EXPECT_EQ(p.tasks(), 10);
    EXPECT_TRUE(gv.mYouWonPanel->visible());
    EXPECT_GT(p.rewrites(), 0);
    EXPECT_LE(p.mostSamplesForADigit(), 4); // at most three misread samples in a row
    // Every stroke of every pass had its reply handled.
    EXPECT_EQ(p.replies(), p.requests());
}

TEST_F(PlayerRulesTest, ADigitStillMisreadAtTheCapFailsNamingItAndItsSamples) {
    {
        std::lock_guard lock(gMutex);
        // Ten digits of six samples have the indexes 0 to 59, so whatever sample is chosen is
        // misread.
        for (int i = 0; i < 60; ++i)
            gMisread.insert(i);
    }
    player::Player& p = startPlayer(3);
    p.chooseTopic(1);
    p.chooseTrainer();
    p.startLevel(1);
    // Read before answering, because the expected digit is needed after answerTask() has thrown.
    const player::ShownTask task = p.readTask();
    try {
        p.answerTask();
        FAIL() << "no error though nothing is read right";
    } catch (const std::runtime_error& e) {
        const std::string what = e.what();
        mPasses.push_back(gWritten);
        ASSERT_EQ(mPasses.size(), 3u);
        // The leftmost digit of the answer, 1 for an answer of 12. It is misread like the others,
        // and the error is expected to name it with the sample used for it in each pass.
        const int first = static_cast<int>(std::to_string(static_cast<int>(task.answer))[0] - '0');
        EXPECT_NE(what.find("the digit " + std::to_string(first)), std::string::npos) << what;
        EXPECT_NE(what.find("3 samples"), std::string::npos) << what;
        for (const auto& pass : mPasses)
            EXPECT_NE(what.find("#" + std::to_string(pass[0].sample)), std::string::npos) << what;
    }
    // Three samples for a digit are one writing and two rewrites.
    EXPECT_EQ(p.rewrites(), 2);
}

TEST_F(PlayerRulesTest, ADragOnTheGameScreenPressesMovesOnceAFrameAndLetsGoAtItsPoints) {
    player::Player& p = startPlayer(3);
    p.chooseTopic(1);
    p.chooseTrainer();
    p.startLevel(1);
    GameView& gv = p.game();
    // A pad over the whole screen, on top, hears every pointer event in the screen's coordinates.
    auto pad = std::make_shared<platform::Sprite>();
    // An alpha of 0 keeps the pad unseen, while the rectangle still gives it an area for the
    // pointer to hit.
    pad->graphics().beginFill(0, 0);
    pad->graphics().drawRect(0, 0, 1280, 800);
    pad->graphics().endFill();
    gv.addChild(pad);
    struct Seen {
        std::string type;
        double x, y;
        std::uint64_t frame;
    };
    std::vector<Seen> seen;
    for (const char* type :
         {platform::MouseEvent::MOUSE_DOWN, platform::MouseEvent::MOUSE_MOVE, platform::MouseEvent::MOUSE_UP})
        pad->addEventListener(type, [&](platform::Event& e) {
            const auto& m = static_cast<platform::MouseEvent&>(e);
            seen.push_back({m.type, m.localX, m.localY, p.runtime().runtime().frameCount()});
        });

    p.drag({100, 650}, {400, 500}, 3);
    // Three moves split the way into steps of 100 right and 50 up. The release comes one frame
    // after the last move, at the same point.
    const std::vector<Seen> want{{"mouseDown", 100, 650, 0},
                                 {"mouseMove", 200, 600, 1},
                                 {"mouseMove", 300, 550, 2},
                                 {"mouseMove", 400, 500, 3},
                                 {"mouseUp", 400, 500, 4}};
    // Stops the test here on a wrong count, since the loop below reads both lists by the same
    // index.
    ASSERT_EQ(seen.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(seen[i].type, want[i].type) << i;
        EXPECT_NEAR(seen[i].x, want[i].x, 1e-9) << i;
        EXPECT_NEAR(seen[i].y, want[i].y, 1e-9) << i;
        // Counted from the press, so the frames already run before the drag make no difference.
        EXPECT_EQ(seen[i].frame - seen[0].frame, want[i].frame) << i;
    }
}
