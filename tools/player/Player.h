#pragma once

// Plays the game on a headless stage as a child would: taps the screens' buttons, reads the task from the
// numbers on show and writes the answer on the answer board with recorded handwriting, one pointer point
// per frame, until the game takes it as right.

#include "headless/HeadlessRuntime.h"
#include "platform/EventDispatcher.h"
#include "platform/Point.h"
#include "player/PenSamples.h"
#include "views/GameTypeSelectionDialog.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class GameView;
class Main;
class Operand;
namespace platform {
class DisplayObject;
}

namespace player {

// Samples to try per digit before giving up: the smallest k >= 5 with (1 - p)^k < 0.001, p the accuracy of
// the digit the recogniser reads worst, so a digit that merely had bad luck almost never fails a run.
int sampleCap(double weakestAccuracy);

// The share of its recorded samples that recognition_accuracy's default run reads right for the digit the
// recogniser reads worst (the 1: 452 of 779).
constexpr double WEAKEST_DIGIT_ACCURACY = 452.0 / 779;

struct Options {
    // The packaged images, sounds and fonts; the folder the stores are written to.
    std::filesystem::path assetDir;
    std::filesystem::path dataDir;
    std::shared_ptr<const PenSamples> samples;
    // Registers the recogniser's worker entry; run before every start of the program.
    std::function<void()> registerRecognizer;
    // Another edition's settings, run right after the shipped edition is configured (as
    // Main::sAfterEditionConfig); empty: the shipped edition.
    std::function<void()> edition;
    // A small stage keeps frames cheap; the program scales the design to fit it.
    int stageWidth = 640;
    int stageHeight = 400;
    // Seeds the game's random numbers at every start, so that a run deals the same tasks every time.
    std::uint64_t gameSeed = 1;
    // Samples tried per digit of one answer before the player gives up.
    int cap = sampleCap(WEAKEST_DIGIT_ACCURACY);
    // What giving up means: false throws (the tests); true counts it and goes on with further samples,
    // up to ten caps for one digit (the soak program, where an unlucky run of samples is a figure).
    bool goOnAfterCap = false;
    double replyTimeoutSeconds = 10;
    // Height of a written digit and the least gap between two, in board pixels.
    double digitHeight = 200;
    double digitGap = 60;
};

// One symbol of an answer as written: the digit (-1 for the minus), the sample (-1 for the minus) and the
// box of its ink in board pixels.
struct WrittenSymbol {
    int digit = -1;
    int sample = -1;
    double left = 0, top = 0, right = 0, bottom = 0;
};

// A task as the screen shows it: a op b = c with one of the three missing.
struct ShownTask {
    enum Missing { Result, RightOperand, LeftOperand };
    double operand1 = 0, operand2 = 0, result = 0;
    // GlyphCode::PLUS or GlyphCode::MINUS.
    int sign = 0;
    Missing missing = Result;
    double answer = 0;
    // Where the game shows the recognised answer.
    Operand* answerOperand = nullptr;
};

class Player {
  public:
    explicit Player(Options options);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    testsupport::HeadlessRuntime& runtime() { return mRuntime; }
    Main& app();
    GameView& game();

    // A fresh program on the data folder: runs frames until its recogniser worker is connected.
    Main& start();
    // Ends the program and its worker, then starts a new one on the same data folder.
    Main& restart();

    // Taps the middle of an object as it is on the stage; throws when it is hidden.
    void tap(const platform::DisplayObject& object);
    // Presses the middle of an object, moves the pointer to the stage point (toX, toY) in `steps` equal
    // moves, one a frame, and lets go there; throws when the object is hidden.
    void drag(const platform::DisplayObject& object, double toX, double toY, int steps = 12);
    // The same from one point of the game screen to another, in its (the design's) coordinates, in which
    // a sling's pull is aimed.
    void drag(platform::Point from, platform::Point to, int steps = 12);
    // The screens, in the order a child goes through them. topic 1-8; range 0-5; type 0-3; button 1-13.
    void chooseTopic(int topic);
    // A game kind the topic's dialog offers; the level screen opens.
    void chooseKind(GameTypeSelectionDialog::Kind kind);
    void chooseTrainer();
    void chooseRange(int range);
    void chooseTaskType(int type);
    void startLevel(int button);

    ShownTask readTask();
    // Writes the answer of the task on show, clearing the board and writing again after a wrong reading,
    // until the game takes it as right. Throws when a digit is still misread after `cap` samples (with
    // goOnAfterCap, after ten times that).
    void answerTask();
    // After a right answer: lets the game's two seconds pass; true when a next task is on show.
    bool nextTask();
    // Answers every task of the level on show up to the won panel; the number of tasks.
    int playLevel();

    // Counts since construction.
    int tasks() const { return mTasks; }
    int rewrites() const { return mRewrites; }
    int replies() const { return mHandled; }
    // Strokes that sent the board's areas to the recogniser.
    int requests() const { return mExpected; }
    int digitsWritten() const { return mDigitsWritten; }
    // Most samples one digit of one answer needed.
    int mostSamplesForADigit() const { return mMostSamples; }
    // Digits still misread after `cap` samples, each time it happened (goOnAfterCap only).
    int gaveUp() const { return mGaveUp; }

    // Called for every symbol before its strokes are written, and before the pen leaves the board after
    // the last stroke of an answer.
    std::function<void(const WrittenSymbol&)> onSymbol;
    std::function<void()> beforeLastPenUp;

  private:
    struct Digit {
        int value = 0;
        std::vector<int> tried;
        std::vector<pendata::Stroke> strokes;
    };
    struct Pass {
        bool right = false;
        // The symbol a stroke of which erased ink instead of adding it; -1 when none did.
        int erasedBy = -1;
    };

    void stop();
    void frame() { mRuntime.frame(); }
    // Press at one stage point, `steps` equal moves, one a frame, and let go at the other.
    void dragOnStage(platform::Point from, platform::Point to, int steps);
    void takeSample(Digit& digit);
    Pass writeAnswer(const std::vector<Digit>& digits, bool negative, std::vector<WrittenSymbol>& layout);
    // Writes one stroke and waits for the reply it brings; false when a stroke of two or more points
    // erased ink instead of adding to it.
    bool writeStroke(const pendata::Stroke& stroke, bool last);
    void waitForReplies();
    std::vector<std::size_t> misread(const ShownTask& task, const std::vector<Digit>& digits,
                                     const std::vector<WrittenSymbol>& layout);
    void clearBoard();
    std::size_t storedStrokes();
    bool onShow();

    Options mOptions;
    testsupport::HeadlessRuntime mRuntime;
    std::shared_ptr<Main> mApp;
    platform::ListenerId mCounter = 0;
    std::array<std::size_t, 10> mNextSample{};
    int mHandled = 0;
    int mExpected = 0;
    int mTasks = 0;
    int mRewrites = 0;
    int mDigitsWritten = 0;
    int mMostSamples = 0;
    int mGaveUp = 0;
};

} // namespace player
