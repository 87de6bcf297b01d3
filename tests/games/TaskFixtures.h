#pragma once

// Shared test doubles for the task managers: a random source the test controls, a renderer that records what
// it is told, a game screen whose setNextTask() draws through the installed manager, and the reply the
// recogniser would send for a written number.

#include "games/ITaskHost.h"
#include "games/ITaskProgress.h"
#include "games/ITaskRenderer.h"
#include "games/ITaskRendererFactory.h"
#include "games/TaskContext.h"
#include "games/firstGrade/FirstGradeManager.h"
#include "games/firstGrade/FirstGradeRelationManager.h"
#include "games/firstGrade/FirstGradeThreeOperandsManager.h"
#include "games/fourthGrade/FourthGradeManager.h"
#include "games/fourthGrade/FourthGradeThreeOperandsManager.h"
#include "games/generic/FractionsToNumbersManager.h"
#include "games/generic/FractionsWholeNumbersManager.h"
#include "games/generic/NumNumManager.h"
#include "games/generic/NumbersToFractionsManager.h"
#include "games/generic/SimleMathTaskManager.h"
#include "games/generic/ThreeFractionsManager.h"
#include "games/kindergarten/KindergartenManager.h"
#include "games/secondGrade/SecondGradeBalanceEquationsManager.h"
#include "games/secondGrade/SecondGradeManager.h"
#include "games/secondGrade/SecondGradeThreeOperandsManager.h"
#include "games/thirdGrade/ThirdGradeBalanceEquationsManager.h"
#include "games/thirdGrade/ThirdGradeFractionsManager.h"
#include "games/thirdGrade/ThirdGradeManager.h"
#include "games/thirdGrade/ThirdGradeSimpleFractionsManager.h"
#include "games/thirdGrade/ThirdGradeThreeOperandsManager.h"
#include "renderer/GlyphFixtures.h"
#include "renderer/Operand.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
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

class RecordingRenderer : public ITaskRenderer {
  public:
    struct Answer {
        std::vector<int> result;
        bool showInRed;
        bool showInGreen;
    };

    std::vector<int> signs;
    std::vector<Answer> answers;
    int hides = 0;
    int prepares = 0;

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

class RecordingRendererFactory : public ITaskRendererFactory {
  public:
    int made = 0;
    glyphfixtures::TestNotation notation;

    bool makesRendererFor(TaskManagerId) const override { return true; }
    std::unique_ptr<ITaskRenderer> makeRenderer(FirstGradeManager&) override { return make(); }
    std::unique_ptr<ITaskRenderer> makeRenderer(FirstGradeRelationManager&) override { return make(); }
    std::unique_ptr<ITaskRenderer> makeRenderer(FirstGradeThreeOperandsManager&) override { return make(); }
    std::unique_ptr<ITaskRenderer> makeRenderer(KindergartenManager&) override { return make(); }
    std::unique_ptr<ITaskRenderer> makeRenderer(SecondGradeManager&) override { return make(); }
    std::unique_ptr<ITaskRenderer> makeRenderer(SecondGradeThreeOperandsManager&) override { return make(); }
    std::unique_ptr<ITaskRenderer> makeRenderer(SimleMathTaskManager&) override { return make(); }
    std::unique_ptr<IFractionTaskRenderer> makeRenderer(ThirdGradeFractionsManager&) override {
        return makeFraction();
    }
    std::unique_ptr<IFractionTaskRenderer> makeRenderer(ThirdGradeSimpleFractionsManager&) override {
        return makeFraction();
    }
    std::unique_ptr<IFractionTaskRenderer> makeRenderer(NumbersToFractionsManager&) override {
        return makeFraction();
    }
    std::unique_ptr<IFractionTaskRenderer> makeRenderer(FractionsWholeNumbersManager&) override {
        return makeFraction();
    }
    std::unique_ptr<IFractionTaskRenderer> makeRenderer(ThreeFractionsManager&) override {
        return makeFraction();
    }
    std::unique_ptr<ITaskRenderer> makeRenderer(FractionsToNumbersManager&) override { return make(); }
    std::unique_ptr<ITaskRenderer> makeRenderer(ThirdGradeManager&) override { return make(); }
    std::unique_ptr<ITaskRenderer> makeRenderer(ThirdGradeThreeOperandsManager&) override { return make(); }
    std::unique_ptr<ITaskRenderer> makeRenderer(FourthGradeThreeOperandsManager&) override { return make(); }
    std::unique_ptr<ITaskRenderer> makeRenderer(SecondGradeBalanceEquationsManager&) override {
        return make();
    }
    std::unique_ptr<ITaskRenderer> makeRenderer(ThirdGradeBalanceEquationsManager&) override {
        return make();
    }
    std::unique_ptr<ITaskRenderer> makeRenderer(FourthGradeManager&) override { return make(); }
    std::unique_ptr<ITaskRenderer> makeRenderer(NumNumManager&) override { return make(); }

  private:
    std::unique_ptr<IFractionTaskRenderer> makeFraction() {
        ++made;
        return std::make_unique<RecordingFractionRenderer>(notation);
    }

    std::unique_ptr<ITaskRenderer> make() {
        ++made;
        return std::make_unique<RecordingRenderer>();
    }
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

    RecordingRenderer& renderer() { return dynamic_cast<RecordingRenderer&>(*manager.mNativeTaskRenderer); }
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
inline std::vector<double> taskFields(const SimleMathTaskManager& m) {
    return {double(m.mMathOperand1), double(m.mMathOperand2), double(m.mMathResult)};
}

// The random number that makes a draw of an integer from `from` to `to` give `value` (the middle of its
// interval, clear of the edges).
inline double drawFor(int value, int from, int to) {
    return (value - from + 0.5) / (to - from + 1);
}

// The recogniser's reply for a written whole number: status -1, its digits from slot 1, the minus flag, no
// comma.
inline std::vector<int> replyFor(long long value) {
    std::vector<int> reply(9, -1);
    const std::string digits = std::to_string(value < 0 ? -value : value);
    if (digits.size() > 6) {
        ADD_FAILURE() << value << " has more digits than a reply holds";
        return reply;
    }
    for (std::size_t i = 0; i < digits.size(); ++i)
        reply[1 + i] = digits[i] - '0';
    if (value < 0)
        reply[7] = 1;
    return reply;
}

} // namespace taskfixtures
