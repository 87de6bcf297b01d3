#pragma once

// Shared test doubles for the task managers: a random source the test controls, a renderer that records what
// it is told, a game screen whose setNextTask() draws through the installed manager, and the reply the
// recogniser would send for a written number.

#include "games/ITaskHost.h"
#include "games/ITaskProgress.h"
#include "games/ITaskRenderer.h"
#include "games/ITaskRendererFactory.h"
#include "games/TaskContext.h"
#include "games/TaskManagerHeaders.h"
#include "games/generic/ThreeNumbersRenderer.h"
#include "platform/Sprite.h"
#include "renderer/GlyphFixtures.h"
#include "renderer/Operand.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace taskfixtures {

// Seeded, scripted or constant. A script that runs dry throws, so the manager call under test stops there;
// one left with values fails the test when the bench goes (see TaskBench).
class TestRandom {
  public:
    void seed(std::uint64_t seed) {
        mScripted = false;
        mConstant = false;
        mEngine.seed(seed);
    }
    void script(std::vector<double> values) {
        mScripted = true;
        mConstant = false;
        mScript.assign(values.begin(), values.end());
    }
    void constant(double value) {
        mScripted = false;
        mConstant = true;
        mConstantValue = value;
    }

    double next() {
        ++mTaken;
        if (mConstant)
            return mConstantValue;
        if (!mScripted)
            return static_cast<double>(mEngine() >> 11) * 0x1.0p-53; // [0, 1), never 1.0
        if (mScript.empty())
            throw std::runtime_error("the random script ran out");
        const double value = mScript.front();
        mScript.pop_front();
        return value;
    }

    bool scripted() const { return mScripted; }
    std::size_t remaining() const { return mScript.size(); }
    std::size_t taken() const { return mTaken; }

  private:
    std::mt19937_64 mEngine{1};
    std::deque<double> mScript;
    bool mScripted = false;
    bool mConstant = false;
    double mConstantValue = 0;
    std::size_t mTaken = 0;
};

// What a recording renderer was told.
struct RendererRecord {
    struct Answer {
        std::vector<int> result;
        bool showInRed;
        bool showInGreen;
    };

    virtual ~RendererRecord() = default;

    std::vector<int> signs;
    std::vector<Answer> answers;
    int hides = 0;
    int prepares = 0;
};

class RecordingRenderer : public ITaskRenderer, public RendererRecord {
  public:
    void step1Initialize() override {}
    void step2HideTask() override { ++hides; }
    void step3SetOperatorSign(int sign) override { signs.push_back(sign); }
    void step4PrepareConfiguredTaskForDisplay() override { ++prepares; }
    void step5ShowTask() override {}
    void step6OnBoardPaint(double) override {}
    void step7PositionShiftableObjects() override {}
    void step8SetAnswerValue(const std::vector<int>& result, bool showInRed, bool showInGreen) override {
        answers.push_back({result, showInRed, showInGreen});
    }
    void step9SetFinalPositionAndShowAnswer() override {}
    void step10HideIncorrectAnswer() override {}
};

// A fraction renderer that records what it is told, with real part sprites; the glyphs a part draws are
// 60 x 131 blocks while a glyphfixtures::BlockGlyphs lives.
class RecordingFractionRenderer : public IFractionTaskRenderer {
  public:
    std::vector<int> signs;
    int hides = 0;
    int prepares = 0;
    int finalPlacings = 0;

    explicit RecordingFractionRenderer(IGameEngineHost& notation) {
        for (auto* part : {&mLFracLeftOperand, &mLFracTopOperand, &mLFracBottomOperand, &mRFracLeftOperand,
                           &mRFracTopOperand, &mRFracBottomOperand, &mResFracLeftOperand, &mResFracTopOperand,
                           &mResFracBottomOperand})
            *part = std::make_shared<Operand>(notation);
    }

    void step1Initialize() override {}
    void step2HideTask() override { ++hides; }
    void step3SetOperatorSign(int sign) override { signs.push_back(sign); }
    void step4PrepareConfiguredTaskForDisplay() override { ++prepares; }
    void step5ShowTask() override {}
    void step6OnBoardPaint(double) override {}
    void step7PositionShiftableObjects() override {}
    void step8SetAnswerValue(const std::vector<int>&, bool, bool) override {}
    void step9SetFinalPositionAndShowAnswer() override { ++finalPlacings; }
    void step10HideIncorrectAnswer() override {}
};

// The real row of the three-number manager, recording what it is told; at step 8 it also notes what its
// second number showed just before.
class RecordingThreeNumbersRenderer : public ThreeNumbersRenderer, public RendererRecord {
  public:
    struct Operand2AtStep8 {
        std::string glyphs;
        bool brackets;
    };
    std::vector<Operand2AtStep8> operand2AtStep8;

    using ThreeNumbersRenderer::ThreeNumbersRenderer;

    void step2HideTask() override {
        ++hides;
        ThreeNumbersRenderer::step2HideTask();
    }
    void step3SetOperatorSign(int sign) override {
        signs.push_back(sign);
        ThreeNumbersRenderer::step3SetOperatorSign(sign);
    }
    void step4PrepareConfiguredTaskForDisplay() override {
        ++prepares;
        ThreeNumbersRenderer::step4PrepareConfiguredTaskForDisplay();
    }
    void step8SetAnswerValue(const std::vector<int>& result, bool showInRed, bool showInGreen) override {
        answers.push_back({result, showInRed, showInGreen});
        operand2AtStep8.push_back({glyphfixtures::glyphs(*mOperand2), mOperand2->mWrapInBrackets});
        ThreeNumbersRenderer::step8SetAnswerValue(result, showInRed, showInGreen);
    }
};

class RecordingRendererFactory : public ITaskRendererFactory {
  public:
    int made = 0;
    glyphfixtures::TestNotation notation;

    bool makesRendererFor(TaskManagerId) const override { return true; }
#define X(Manager, slot, Renderer, Handed, folder)                                                           \
    std::unique_ptr<Handed> makeRenderer(Manager& m) override {                                              \
        return make<Handed>(m);                                                                              \
    }
    TASK_MANAGERS(X)
#undef X

  private:
    // A recording renderer of the kind the factory hands over; the three-number row is the real one, onto
    // a plain sprite, with 60 x 131 glyphs while this factory lives.
    template <class Handed, class Manager> std::unique_ptr<Handed> make(Manager& m) {
        ++made;
        if constexpr (std::is_same_v<Handed, IFractionTaskRenderer>) {
            return std::make_unique<RecordingFractionRenderer>(notation);
        } else if constexpr (std::is_same_v<Handed, ThreeNumbersRenderer>) {
            if (!mBlocks)
                mBlocks.emplace();
            return std::make_unique<RecordingThreeNumbersRenderer>(m, *mParent, mNotation);
        } else {
            return std::make_unique<RecordingRenderer>();
        }
    }

    std::optional<glyphfixtures::BlockGlyphs> mBlocks;
    glyphfixtures::TestNotation mNotation;
    // A game screen with its bottom child, above which the rows go.
    std::shared_ptr<platform::Sprite> mParent = [] {
        auto parent = std::make_shared<platform::Sprite>();
        parent->addChild(std::make_shared<platform::Sprite>());
        return parent;
    }();
};

// The game screen's task cycle: hide, draw through the installed manager, prepare.
class FakeHost : public ITaskHost {
  public:
    int setNextTaskCalls = 0;
    // Runs at the start of every setNextTask(), before the manager draws.
    std::function<void()> onSetNextTask;

    void setNextTask() override {
        ++setNextTaskCalls;
        if (onSetNextTask)
            onSetNextTask();
        mTaskRenderer->step2HideTask();
        mTaskManager->step3GenerateTask();
        mTaskRenderer->step4PrepareConfiguredTaskForDisplay();
    }
};

class FakeProgress : public ITaskProgress {
  public:
    int range = 0;
    int getGameTaskRange() override { return range; }
};

// One manager installed in a fake game screen, as the loader would install it.
template <class Manager> class TaskBench {
  public:
    FakeHost host;
    FakeProgress progress;
    RecordingRendererFactory factory;
    TestRandom random;
    TaskContext context{host, progress, factory, [this] { return random.next(); }};
    Manager manager{context};

    TaskBench() {
        host.mTaskManager = &manager;
        host.mTaskRenderer = manager.mNativeTaskRenderer.get();
    }
    ~TaskBench() {
        if (random.scripted() && random.remaining() != 0)
            ADD_FAILURE() << random.remaining() << " scripted random values were never used";
    }
    TaskBench(const TaskBench&) = delete;
    TaskBench& operator=(const TaskBench&) = delete;

    RendererRecord& renderer() { return dynamic_cast<RendererRecord&>(*manager.mNativeTaskRenderer); }
    RecordingFractionRenderer& fractionRenderer() {
        return dynamic_cast<RecordingFractionRenderer&>(*manager.mNativeTaskRenderer);
    }

    void start(int mode, int type, int range = 0) {
        progress.range = range;
        manager.step2Start(mode, type);
    }
};

// The numbers of the current task, as the renderer reads them.
inline std::vector<double> taskFields(const FirstGradeManager& m) {
    return {m.mNumOperand1, m.mNumOperand2, m.mNumResult};
}
inline std::vector<double> taskFields(const KindergartenManager& m) {
    return {m.mNumOperand1, m.mNumOperand2, m.mNumResult};
}
inline std::vector<double> taskFields(const SecondGradeManager& m) {
    return {m.mNumOperand1, m.mNumOperand2, m.mNumResult};
}
inline std::vector<double> taskFields(const FirstGradeThreeOperandsManager& m) {
    return {m.mNumOperand1, m.mNumOperand2, m.mNumOperand3, m.mNumResult};
}
inline std::vector<double> taskFields(const SecondGradeThreeOperandsManager& m) {
    return {m.mNumOperand1, m.mNumOperand2, m.mNumOperand3, m.mNumResult};
}
inline std::vector<double> taskFields(const FirstGradeRelationManager& m) {
    return {m.mNumTask1Operand1, m.mNumTask1Operand2, m.mNumTask1Result,
            m.mNumTask2Operand1, m.mNumTask2Operand2, m.mNumTask2Result};
}
inline std::vector<double> taskFields(const ThirdGradeManager& m) {
    return {m.mNumOperand1, m.mNumOperand2, m.mNumResult};
}
inline std::vector<double> taskFields(const FourthGradeManager& m) {
    return {m.mNumOperand1, m.mNumOperand2, m.mNumResult};
}
inline std::vector<double> taskFields(const ThirdGradeThreeOperandsManager& m) {
    return {m.mNumOperand1, m.mNumOperand2, m.mNumOperand3, m.mNumResult};
}
inline std::vector<double> taskFields(const FourthGradeThreeOperandsManager& m) {
    return {m.mNumOperand1, m.mNumOperand2, m.mNumOperand3, m.mNumResult};
}
inline std::vector<double> taskFields(const BalanceEquationsManager& m) {
    return {m.mNumLeftOperand1, m.mNumLeftOperand2, m.mNumRightOperand1, m.mNumRightOperand2};
}
inline std::vector<double> taskFields(const NumNumManager& m) {
    return {m.mNumOperand1, m.mNumResult};
}
inline std::vector<double> taskFields(const ThreeNumbersManager& m) {
    return {m.mNumOperand1, m.mNumOperand2, m.mNumResult};
}
inline std::vector<double> taskFields(const SimleMathTaskManager& m) {
    return {double(m.mMathOperand1), double(m.mMathOperand2), double(m.mMathResult)};
}

// The random number that makes a draw of an integer from `from` to `to` give `value` (the middle of its
// interval, clear of the edges).
inline double drawFor(int value, int from, int to) {
    return (value - from + 0.5) / (to - from + 1);
}

// The recogniser's reply for a written number: status -1, its digits from slot 1 (a decimal with its
// leading 0 and at most six places), the minus flag and the number of digits before the comma.
inline std::vector<int> replyFor(double value) {
    std::vector<int> reply(9, -1);
    char text[64];
    char* end = std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::fixed, 6).ptr;
    while (end[-1] == '0')
        --end;
    if (end[-1] == '.')
        --end;
    std::string digits;
    int beforeComma = -1;
    for (const char* c = text; c != end; ++c) {
        if (*c == '.')
            beforeComma = static_cast<int>(digits.size());
        else
            digits += *c;
    }
    if (digits.size() > 6) {
        ADD_FAILURE() << value << " has more digits than a reply holds";
        return reply;
    }
    for (std::size_t i = 0; i < digits.size(); ++i)
        reply[1 + i] = digits[i] - '0';
    if (value < 0)
        reply[7] = 1;
    reply[8] = beforeComma;
    return reply;
}

} // namespace taskfixtures
