/*
 * Plays the program by sending pointer input through the runtime and reading the outcome from the
 * views' members. A run goes from start through the topic, kind, range and type choices to
 * startLevel and then playLevel, which alternates answerTask and nextTask. answerTask works out
 * the answer, writes it stroke by stroke and, after a misreading, clears the board and writes
 * again with new samples for the digits at fault. Two counters keep the writing in step with the
 * recogniser: mExpected counts requests, mHandled replies, and the next stroke waits until the
 * replies have caught up.
 */
#include "player/Player.h"

#include "app/AppSettings.h"
#include "app/Main.h"
#include "games/RowRenderer.h"
#include "games/firstGrade/FirstGradeRelationRenderer.h"
#include "platform/Assets.h"
#include "platform/Capabilities.h"
#include "platform/Event.h"
#include "platform/MessageChannel.h"
#include "platform/Random.h"
#include "platform/SharedObject.h"
#include "platform/SimpleButton.h"
#include "platform/Stage.h"
#include "platform/Worker.h"
#include "platform/WorkerDomain.h"
#include "renderer/GlyphCode.h"
#include "renderer/Operand.h"
#include "utils/AssetFactory.h"
#include "utils/Board.h"
#include "utils/ProgressBar.h"
#include "utils/RAM.h"
#include "utils/StartGameButton.h"
#include "utils/physics/UI/YouWon.h"
#include "views/BitmapButton.h"
#include "views/ButtonLockManager.h"
#include "views/GameTypeSelectionDialog.h"
#include "views/GameView.h"
#include "views/MainView.h"
#include "views/SelectionView.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace player {

namespace {

// Frames the program may take to load and connect its recogniser worker.
constexpr int kStartFrames = 30;
// Where an answer is centred on the board, in board pixels.
constexpr double kCentreX = 740;
constexpr double kCentreY = 500;
// In board pixels; writeAnswer crosses it in steps of 8, which makes 11 points.
constexpr double kMinusWidth = 80;

std::runtime_error error(const std::string& what) {
    return std::runtime_error("player: " + what);
}

// The glyph codes an operand shows, as a number; NaN when it shows something else.
double shownValue(const Operand& o) {
    const int parts[] = {o.mLastValuePart1, o.mLastValuePart2, o.mLastValuePart3,
                         o.mLastValuePart4, o.mLastValuePart5, o.mLastValuePart6};
    double value = 0;
    int count = 0;
    for (int p : parts) {
        // -1 marks a slot without a glyph.
        if (p == -1)
            continue;
        if (p < 0 || p > 9)
            return std::numeric_limits<double>::quiet_NaN();
        value = value * 10 + p;
        ++count;
    }
    if (count == 0)
        return std::numeric_limits<double>::quiet_NaN();
    // The comma position counts the digits before the comma: 1, 2, 5 with position 1 is 125 / 10^2
    // = 1.25. A negative position means there is no comma.
    if (o.mLastValueCommaPosition >= 0)
        value /= std::pow(10, count - o.mLastValueCommaPosition);
    return o.mLastValueNegativeFlag == 1 ? -value : value;
}

// Starts inside out, so that the first point sets all four sides.
struct Box {
    double left = std::numeric_limits<double>::infinity();
    double top = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
    double bottom = -std::numeric_limits<double>::infinity();
};

Box inkBox(const std::vector<pendata::Stroke>& strokes) {
    Box b;
    for (const auto& s : strokes) {
        for (const auto& p : s) {
            b.left = std::min(b.left, p.x);
            b.right = std::max(b.right, p.x);
            b.top = std::min(b.top, p.y);
            b.bottom = std::max(b.bottom, p.y);
        }
    }
    return b;
}

} // namespace

// Counts k up from 5. For WEAKEST_DIGIT_ACCURACY, 1 - p is about 0.42; its 7th power is about
// 0.0023 and its 8th about 0.00096, so the cap is 8. An accuracy of 1 gives 5 at once.
int sampleCap(double weakestAccuracy) {
    // Written as a negation so that NaN is refused too. An accuracy of 0 would keep the loop below
    // from ending.
    if (!(weakestAccuracy > 0 && weakestAccuracy <= 1))
        throw std::invalid_argument("player: an accuracy must lie in (0, 1]");
    int k = 5;
    while (std::pow(1 - weakestAccuracy, k) >= 0.001)
        ++k;
    return k;
}

// mRuntime is built from mOptions, not from the moved-from parameter, so mOptions must stay
// declared before it in the class.
Player::Player(Options options)
    : mOptions(std::move(options)), mRuntime(mOptions.stageWidth, mOptions.stageHeight) {
    if (!mOptions.samples)
        throw error("no pen samples given");
    // answerTask takes a remainder by the cap, so zero must not get through.
    if (mOptions.cap < 1)
        throw error("the cap of samples per digit must be at least 1");
}

Player::~Player() {
    stop();
}

// The reference is good until the next start() or restart(), which drops the program it belongs
// to.
Main& Player::app() {
    if (!mApp)
        throw error("the program is not running");
    return *mApp;
}

GameView& Player::game() {
    return *app().mGameView;
}

// Takes the reply counter away first, as its lambda points to this player, then the program, then
// the worker. It also runs with no program or a half-started one, hence the guards; start() and
// the destructor rely on that.
void Player::stop() {
    if (mApp && mApp->mGameView && mApp->mGameView->mWorkerToMain && mCounter)
        mApp->mGameView->mWorkerToMain->removeEventListener(platform::Event::CHANNEL_MESSAGE, mCounter);
    mCounter = 0;
    if (mApp)
        mRuntime.stage().removeChild(mApp);
    mApp.reset();
    // Workers end before the runtime they report to, and a new program gets a worker of its own.
    platform::WorkerDomain::shutdown();
    platform::SharedObject::clearCache();
}

// Prepares the static state first (settings, hooks, folders, random seed, recogniser entry), then
// builds Main and runs frames until the worker is connected. If that fails, mApp stays set, and
// the next start() or the destructor clears it away.
Main& Player::start() {
    stop();
    AppSettings::writeDefaults();
    // The hooks are static and outlive a program, so one left by an earlier start, perhaps of
    // another Player, is dropped before this edition's is set.
    Main::sAfterEditionConfig = nullptr;
    Main::sOnUpdateOffset = nullptr;
    if (mOptions.edition)
        Main::sAfterEditionConfig = mOptions.edition;
    // The debug aids would overwrite the stored progress with random stars.
    platform::Capabilities::setDebugger(false);
    platform::Assets::setDirectory(mOptions.assetDir);
    platform::SharedObject::setDataDirectory(mOptions.dataDir);
    platform::SharedObject::clearCache();
    AssetFactory::registerFonts();
    platform::Random::seed(mOptions.gameSeed);
    if (mOptions.registerRecognizer)
        mOptions.registerRecognizer();

    mApp = std::make_shared<Main>();
    mRuntime.stage().addChild(mApp);
    // The recogniser is loaded a frame or two after the start.
    for (int i = 0; i < kStartFrames && !(mApp->mVCWorker && mApp->mGameView->mMainToWorker); ++i)
        frame();
    GameView& gv = *mApp->mGameView;
    if (!mApp->mVCWorker || !gv.mMainToWorker || !gv.mWorkerToMain)
        throw error("the recogniser worker did not start within " + std::to_string(kStartFrames) + " frames");
    // Replies still owed by the old program's worker will not come.
    mExpected = mHandled;
    // After the game's own listener: a reply counted here has been handled.
    mCounter = gv.mWorkerToMain->addEventListener(
        platform::Event::CHANNEL_MESSAGE, [this](platform::Event&) { ++mHandled; }, false, -1);
    frame();
    return *mApp;
}

Main& Player::restart() {
    return start();
}

// An object can be visible itself while a view above it is not, so the whole parent chain is
// checked. The bounds are taken in stage coordinates, where the pointer works.
void Player::tap(const platform::DisplayObject& object) {
    for (const platform::DisplayObject* o = &object; o; o = o->parent()) {
        if (!o->visible())
            throw error("cannot tap a hidden object");
    }
    const auto r = object.getBounds(&mRuntime.stage());
    mRuntime.tap(r.x + r.width / 2, r.y + r.height / 2);
}

void Player::drag(const platform::DisplayObject& object, double toX, double toY, int steps) {
    for (const platform::DisplayObject* o = &object; o; o = o->parent()) {
        if (!o->visible())
            throw error("cannot drag a hidden object");
    }
    const auto r = object.getBounds(&mRuntime.stage());
    dragOnStage({r.x + r.width / 2, r.y + r.height / 2}, {toX, toY}, steps);
}

void Player::drag(platform::Point from, platform::Point to, int steps) {
    const GameView& gv = game();
    dragOnStage(gv.localToGlobal(from), gv.localToGlobal(to), steps);
}

// Takes steps + 2 frames: the press, each move and the release. From x = 100 to 220 in 12 steps
// the moves go to 110, 120 and so on up to 220, so the pointer is already at the target when it is
// released.
void Player::dragOnStage(platform::Point from, platform::Point to, int steps) {
    if (steps < 1)
        throw error("a drag needs at least one move");
    auto& in = mRuntime.backend();
    in.pointerDown(from.x, from.y);
    frame();
    for (int i = 1; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        in.pointerMove(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
        frame();
    }
    in.pointerUp(to.x, to.y);
    frame();
}

void Player::chooseTopic(int topic) {
    Main& a = app();
    if (a.mCurrentView != a.VIEW_SELECTION || !a.mSelectionView)
        throw error("the topic selection screen is not on show");
    // Topics count from 1, and the range is tested before the array is indexed.
    if (topic < 1 || topic > a.mSelectionView->mNumberOfButtons || !a.mSelectionView->mBtn[topic])
        throw error("no topic button " + std::to_string(topic));
    tap(*a.mSelectionView->mBtn[static_cast<std::size_t>(topic)]);
}

// A null button means that the edition leaves this kind out. The view is compared right after the
// tap, so a tap without effect is reported here and not by some later step.
void Player::chooseKind(GameTypeSelectionDialog::Kind kind) {
    Main& a = app();
    const auto& button = a.mSelectionView->mGameTypeSelectionDialog->mKindButtons.at(kind);
    if (!button)
        throw error("this edition offers no game kind " + std::to_string(kind));
    tap(*button);
    if (a.mCurrentView != a.VIEW_MAIN)
        throw error("game kind " + std::to_string(kind) + " did not open the level screen");
}

void Player::chooseTrainer() {
    chooseKind(GameTypeSelectionDialog::Trainer);
}

// Ranges count from 0, unlike topics and levels. The test here looks at the button alone; tap then
// checks its parents as well.
void Player::chooseRange(int range) {
    auto& buttons = app().mMainView->mButtonLockManager->mTaskRangeButtons;
    if (range < 0 || range >= static_cast<int>(buttons.size()) || !buttons[range]->visible())
        throw error("range button " + std::to_string(range) + " is not on show");
    tap(*buttons[static_cast<std::size_t>(range)]);
}

void Player::chooseTaskType(int type) {
    auto& buttons = app().mMainView->mButtonLockManager->mTaskTypeButtons;
    if (type < 0 || type >= static_cast<int>(buttons.size()) || !buttons[type]->visible())
        throw error("task type button " + std::to_string(type) + " is not on show");
    tap(*buttons[static_cast<std::size_t>(type)]);
}

// A locked level has a button, but a hidden one, so it gets an error of its own, apart from a
// number that has no button.
void Player::startLevel(int button) {
    Main& a = app();
    if (button < 1 || button > 13 || !a.mMainView->mBtn[static_cast<std::size_t>(button)])
        throw error("no level button " + std::to_string(button));
    const auto& b = a.mMainView->mBtn[static_cast<std::size_t>(button)];
    if (!b->visible())
        throw error("level button " + std::to_string(button) + " is locked");
    tap(*b);
    if (a.mCurrentView != a.VIEW_GAME)
        throw error("level button " + std::to_string(button) + " did not start a level");
}

// True while a task waits for its answer. It turns false once the answer is taken as right, so
// readTask refuses to work in the pause before the next task.
bool Player::onShow() {
    Main& a = app();
    GameView& gv = *a.mGameView;
    return a.mCurrentView == a.VIEW_GAME && gv.visible() && !gv.mStopped &&
           !gv.mCurrentTaskCorrectlyAndwered && !gv.mYouWonPanel->visible();
}

// Solves the task from the operands on show: it finds the one empty operand and computes it from
// the other two. For 7 - _ = 3 the answer is 7 - 3 = 4; for _ - 4 = 3 it is 3 + 4 = 7.
// answerOperand points into the renderer, and misread later takes the recognised digits from it.
ShownTask Player::readTask() {
    if (!onShow())
        throw error("no task is on show");
    GameView& gv = game();
    std::array<Operand*, 5> row{};
    if (auto* r = dynamic_cast<RowRenderer*>(gv.mTaskRenderer)) {
        row = {r->mOperand1.get(), r->mOperator.get(), r->mOperand2.get(), r->mEquals.get(),
               r->mResult.get()};
    } else if (auto* r = dynamic_cast<FirstGradeRelationRenderer*>(gv.mTaskRenderer)) {
        // The first row is the complete equation; the second has the gap.
        row = {r->mOperand2_1.get(), r->mOperator2.get(), r->mOperand2_2.get(), r->mEquals2.get(),
               r->mResult2.get()};
    } else {
        throw error("the task renderer of this topic is not one the player reads");
    }
    ShownTask task;
    int gaps = 0;
    double values[3] = {0, 0, 0};
    const ShownTask::Missing kinds[3] = {ShownTask::LeftOperand, ShownTask::RightOperand, ShownTask::Result};
    // Places of the three numbers in row, in the order of kinds; place 1 is the sign.
    const int slots[3] = {0, 2, 4};
    for (int i = 0; i < 3; ++i) {
        Operand& o = *row[static_cast<std::size_t>(slots[i])];
        // An operand without children is the gap. This is asked before visibility, so a hidden
        // empty operand is still accepted as the gap.
        if (o.numChildren() == 0) {
            ++gaps;
            task.missing = kinds[i];
            task.answerOperand = &o;
            continue;
        }
        if (!o.visible())
            throw error("a number of the task is hidden");
        values[i] = shownValue(o);
        if (std::isnan(values[i]))
            throw error("a number of the task is not one the player reads");
    }
    if (gaps != 1)
        throw error("the task shows " + std::to_string(gaps) + " gaps, not one");
    task.sign = row[1]->mLastValuePart1;
    if (task.sign != GlyphCode::PLUS && task.sign != GlyphCode::MINUS)
        throw error("the task's sign is not a plus or a minus");
    task.operand1 = values[0];
    task.operand2 = values[1];
    task.result = values[2];
    const bool plus = task.sign == GlyphCode::PLUS;
    switch (task.missing) {
    case ShownTask::Result:
        task.answer = plus ? task.operand1 + task.operand2 : task.operand1 - task.operand2;
        task.result = task.answer;
        break;
    case ShownTask::RightOperand:
        task.answer = plus ? task.result - task.operand1 : task.operand1 - task.result;
        task.operand2 = task.answer;
        break;
    case ShownTask::LeftOperand:
        task.answer = plus ? task.result - task.operand2 : task.result + task.operand2;
        task.operand1 = task.answer;
        break;
    }
    return task;
}

// mNextSample runs on per digit for the life of the player, across tasks and restarts. The two
// digits of 33 therefore get different handwriting, and so does a retry, until the digit's list
// wraps round.
void Player::takeSample(Digit& digit) {
    const auto d = static_cast<std::size_t>(digit.value);
    int index = -1;
    const pendata::Sample& s = mOptions.samples->get(digit.value, mNextSample[d]++, &index);
    digit.tried.push_back(index);
    pendata::FeedOptions feed;
    feed.height = mOptions.digitHeight;
    feed.centreX = kCentreX;
    feed.centreY = kCentreY;
    digit.strokes = pendata::toBoardStrokes(s, feed);
}

// Repeats whole passes until one comes out right. Digits not found at fault keep their strokes,
// while the others take a new sample, so each digit's tried list counts its own attempts.
void Player::answerTask() {
    const ShownTask task = readTask();
    // Six digits is also the number of slots that misread can compare.
    if (task.answer != std::trunc(task.answer) || std::fabs(task.answer) > 999999)
        throw error("the answer " + std::to_string(task.answer) +
                    " is not a whole number of six digits at most");
    const bool negative = task.answer < 0;
    std::vector<Digit> digits;
    // -12 gives the digits 1 and 2, with the sign kept in negative; 0 gives the single digit 0, so
    // digits is never empty.
    for (char c : std::to_string(static_cast<long long>(std::fabs(task.answer))))
        digits.push_back(Digit{c - '0', {}, {}});
    for (Digit& d : digits)
        takeSample(d);

    for (bool first = true;; first = false) {
        if (!first) {
            clearBoard();
            ++mRewrites;
        }
        std::vector<WrittenSymbol> layout;
        const Pass pass = writeAnswer(digits, negative, layout);
        if (pass.right)
            break;
        std::vector<std::size_t> wrong;
        // erasedBy counts the minus as a symbol: in -12, symbol 2 is the digit at index 1. If the
        // minus itself is named, the first digit is replaced.
        if (pass.erasedBy >= 0) {
            // An erase gesture came out of a sample: the minus is drawn, only a digit can be at fault.
            wrong.push_back(
                static_cast<std::size_t>(negative ? std::max(0, pass.erasedBy - 1) : pass.erasedBy));
        } else {
            wrong = misread(task, digits, layout);
        }
        for (std::size_t i : wrong) {
            Digit& d = digits[i];
            const int tried = static_cast<int>(d.tried.size());
            const int limit = mOptions.goOnAfterCap ? 10 * mOptions.cap : mOptions.cap;
            // With a cap of 8 and goOnAfterCap, a digit still misread after 8, 16 and so on up to
            // 72 samples is counted each time, and at 80 it throws. Without goOnAfterCap the limit
            // is 8 itself, so the eighth misreading throws and nothing is counted.
            if (tried % mOptions.cap == 0 && tried < limit)
                ++mGaveUp;
            if (tried >= limit) {
                std::ostringstream s;
                s << "the digit " << d.value << " of the answer " << task.answer << " was not read after "
                  << d.tried.size() << " samples (";
                for (std::size_t k = 0; k < d.tried.size(); ++k)
                    s << (k ? ", " : "") << "#" << d.tried[k];
                s << ")";
                throw error(s.str());
            }
            takeSample(d);
        }
    }
    for (const Digit& d : digits)
        mMostSamples = std::max(mMostSamples, static_cast<int>(d.tried.size()));
    ++mTasks;
}

// Places all symbols first, filling layout, and then writes them. It shifts copies of the strokes,
// so the digits can be placed afresh in the next pass, when a new sample may have changed the
// widths. It returns early when a stroke adds no ink or the game accepts the answer.
Player::Pass Player::writeAnswer(const std::vector<Digit>& digits, bool negative,
                                 std::vector<WrittenSymbol>& layout) {
    // Symbols left to right, their ink boxes a fixed gap apart, the whole answer centred on the board.
    std::vector<std::vector<pendata::Stroke>> symbols;
    std::vector<int> values;
    if (negative) {
        // A short flat stroke, level with the middle of the digits, one point per frame.
        pendata::Stroke minus;
        for (double x = 0; x <= kMinusWidth; x += 8)
            minus.push_back({kCentreX + x, kCentreY});
        symbols.push_back({minus});
        values.push_back(-1);
    }
    for (const Digit& d : digits) {
        symbols.push_back(d.strokes);
        values.push_back(d.value);
    }
    std::vector<Box> boxes;
    double total = 0;
    for (const auto& s : symbols) {
        boxes.push_back(inkBox(s));
        total += boxes.back().right - boxes.back().left;
    }
    total += mOptions.digitGap * static_cast<double>(symbols.size() - 1);
    // Two digits 100 and 120 wide with a gap of 60 make 280, so x starts at 740 - 140 = 600 and
    // the boxes run from 600 to 700 and from 760 to 880.
    double x = kCentreX - total / 2;
    layout.clear();
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        // Only x is shifted; toBoardStrokes has already centred each digit on kCentreY.
        const double dx = x - boxes[i].left;
        for (auto& stroke : symbols[i]) {
            for (auto& p : stroke)
                p.x += dx;
        }
        WrittenSymbol w;
        w.digit = values[i];
        // For the minus at i = 0 this wraps round to a huge number, but the next line does not
        // index digits in that case.
        const std::size_t digitIndex = negative ? i - 1 : i;
        w.sample = values[i] < 0 ? -1 : digits[digitIndex].tried.back();
        w.left = boxes[i].left + dx;
        w.right = boxes[i].right + dx;
        w.top = boxes[i].top;
        w.bottom = boxes[i].bottom;
        layout.push_back(w);
        x = w.right + mOptions.digitGap;
    }

    Pass pass;
    GameView& gv = game();
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        if (onSymbol)
            onSymbol(layout[i]);
        if (values[i] >= 0)
            ++mDigitsWritten;
        for (std::size_t k = 0; k < symbols[i].size(); ++k) {
            // True for the final stroke of the whole answer, not of each symbol.
            const bool last = i + 1 == symbols.size() && k + 1 == symbols[i].size();
            if (!writeStroke(symbols[i][k], last)) {
                pass.erasedBy = static_cast<int>(i);
                return pass;
            }
            if (gv.mCurrentTaskCorrectlyAndwered) {
                // Read right before the last stroke: the game has cleared the board.
                pass.right = true;
                return pass;
            }
        }
    }
    pass.right = gv.mCurrentTaskCorrectlyAndwered;
    return pass;
}

// Adds up the strokes of all stored areas; writeStroke compares the sum before and after the pen
// lifts to learn what a stroke did.
std::size_t Player::storedStrokes() {
    std::size_t n = 0;
    for (const AreaRecord& a : game().mBoard->mRAM->mAreas)
        n += a.vectors.size();
    return n;
}

// Sends one point a frame and, once the pen is up, holds until the reply is handled. Requests
// therefore do not overlap, which the reading of the store below depends on.
bool Player::writeStroke(const pendata::Stroke& stroke, bool last) {
    if (stroke.empty())
        return true;
    GameView& gv = game();
    auto& in = mRuntime.backend();
    auto global = [&](const pendata::Point& p) { return gv.mBoard->localToGlobal({p.x, p.y}); };
    auto p = global(stroke.front());
    in.pointerDown(p.x, p.y);
    frame();
    for (std::size_t i = 1; i < stroke.size(); ++i) {
        p = global(stroke[i]);
        in.pointerMove(p.x, p.y);
        frame();
    }
    if (last && beforeLastPenUp)
        beforeLastPenUp();
    // Taken after the moves and before the release, so that the difference shows what the release
    // set off.
    const std::size_t before = storedStrokes();
    in.pointerUp(p.x, p.y);
    frame();
    // A single point counts as written, and no reply is waited for.
    if (stroke.size() < 2)
        return true;
    // Every earlier reply has been handled, so a right answer judged in this frame is the reply to this
    // stroke. Otherwise the store says what the stroke did: kept, it sent the areas; a strike-out sent
    // the areas left, if any; a clear-all stroke sent nothing.
    const bool right = gv.mCurrentTaskCorrectlyAndwered;
    const std::size_t after = storedStrokes();
    const bool kept = after > before;
    // Say 3 strokes were stored: 4 now means kept; 2 with areas left is an erasure that also
    // brings a reply; 0 with no areas brings none. A right answer may have emptied the board, so
    // it has its own test; its reply is already in mHandled and the wait ends at once.
    if (right || kept || (after < before && !gv.mBoard->mRAM->mAreas.empty())) {
        ++mExpected;
        waitForReplies();
    }
    return right || kept;
}

// Frames run only when a message is there to be handed over, so waiting on a slow recogniser does
// not by itself move the game on. The deadline is real time and covers the whole call, not each
// reply.
void Player::waitForReplies() {
    GameView& gv = game();
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                               std::chrono::duration<double>(mOptions.replyTimeoutSeconds));
    while (mHandled < mExpected) {
        // A reply is handed to the main thread at the start of a frame.
        if (gv.mWorkerToMain->messageAvailable()) {
            frame();
            continue;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            std::ostringstream s;
            s << "no reply from the recogniser within " << mOptions.replyTimeoutSeconds << " s (" << mHandled
              << " of " << mExpected << " requests answered)";
            throw error(s.str());
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

// Matches areas to digits by position. A digit counts as read when exactly one area has its middle
// inside the digit's box widened by half a gap, and that area's slot shows the digit's value. A
// digit without an area of its own, or one broken into two areas, is wrong.
std::vector<std::size_t> Player::misread(const ShownTask& task, const std::vector<Digit>& digits,
                                         const std::vector<WrittenSymbol>& layout) {
    // The answer on show is the last reply: slot k holds the digit read in the k-th area from the left.
    const Operand& shown = *task.answerOperand;
    const int slots[6] = {shown.mLastValuePart1, shown.mLastValuePart2, shown.mLastValuePart3,
                          shown.mLastValuePart4, shown.mLastValuePart5, shown.mLastValuePart6};
    // A copy is sorted, so the board's own list keeps its order.
    std::vector<AreaRecord> areas = game().mBoard->mRAM->mAreas;
    std::sort(areas.begin(), areas.end(),
              [](const AreaRecord& a, const AreaRecord& b) { return a.topLeftX < b.topLeftX; });
    const std::size_t offset = layout.size() - digits.size();
    // Areas of the minus are not digits.
    std::vector<AreaRecord> digitAreas;
    for (const AreaRecord& a : areas) {
        const double mid = (a.topLeftX + a.bottomRightX) / 2;
        // With a minus ending at 680 and a gap of 60, areas whose middle lies left of 710 are
        // dropped, so that slot 0 meets the first digit.
        if (!(offset == 1 && mid < layout[0].right + mOptions.digitGap / 2))
            digitAreas.push_back(a);
    }
    std::vector<std::size_t> wrong;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const WrittenSymbol& w = layout[i + offset];
        int owned = 0;
        std::size_t at = 0;
        for (std::size_t k = 0; k < digitAreas.size(); ++k) {
            const double mid = (digitAreas[k].topLeftX + digitAreas[k].bottomRightX) / 2;
            // Neighbouring windows meet but do not overlap: boxes 600 to 700 and 760 to 880 give
            // 570 to 730 and 730 to 910, so no area is claimed by two digits.
            if (mid > w.left - mOptions.digitGap / 2 && mid < w.right + mOptions.digitGap / 2) {
                ++owned;
                at = k;
            }
        }
        // at counts all digit areas, so when the first digit splits in two, the second is compared
        // with slot 2, its own reading, and need not be rewritten.
        if (owned != 1 || at >= 6 || slots[at] != digits[i].value)
            wrong.push_back(i);
    }
    // Read digit for digit yet judged wrong (the minus, say): every digit is written anew.
    if (wrong.empty()) {
        // An empty list would make answerTask write the same strokes again without using up
        // samples, and the cap could not end its loop.
        for (std::size_t i = 0; i < digits.size(); ++i)
            wrong.push_back(i);
    }
    return wrong;
}

// Tries the reset button first and goes by the stored areas, not by the tap, to decide whether the
// stroke is still needed.
void Player::clearBoard() {
    GameView& gv = game();
    if (gv.mBtnResetBoard->visible())
        tap(*gv.mBtnResetBoard);
    if (!gv.mBoard->mRAM->mAreas.empty()) {
        // The reset button is not offered (an erase gesture hid it): wipe the board with one wide stroke.
        pendata::Stroke wipe;
        for (double x = 150; x <= 1350; x += 20)
            wipe.push_back({x, kCentreY});
        // The result is ignored, since false, an erasure, is what is wanted here; the test below
        // decides. Passing false for last keeps beforeLastPenUp from being called.
        writeStroke(wipe, false);
    }
    if (!gv.mBoard->mRAM->mAreas.empty())
        throw error("the answer board could not be cleared");
}

bool Player::nextTask() {
    GameView& gv = game();
    if (!gv.mCurrentTaskCorrectlyAndwered)
        throw error("the task on show has not been answered");
    // The next task, or the won panel, comes two seconds after a right answer.
    mRuntime.advance(2000);
    // False leaves open whether the level was won; playLevel looks at the panel to tell.
    return onShow();
}

// Must begin on a level with no task answered yet, because the progress bar is compared with the
// count kept here. If the won panel is already up, it returns 0.
int Player::playLevel() {
    GameView& gv = game();
    int answered = 0;
    while (!gv.mYouWonPanel->visible()) {
        // Tested before answering, so MAX_TASKS tasks are allowed and the error comes only when
        // the panel is still missing after them.
        if (answered >= ProgressBar::MAX_TASKS)
            throw error("the level did not end after " + std::to_string(answered) + " tasks");
        answerTask();
        ++answered;
        if (gv.mProgressBar->mProgress != answered)
            throw error("the progress bar shows " + std::to_string(gv.mProgressBar->mProgress) + " after " +
                        std::to_string(answered) + " right answers");
        if (!nextTask() && !gv.mYouWonPanel->visible())
            throw error("neither a next task nor the won panel came after a right answer");
    }
    return answered;
}

} // namespace player
