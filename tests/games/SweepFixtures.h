#pragma once

// Seeded sweeps over a manager's modes, ranges and configured task types, and the bounds their tasks are
// checked against.

#include "TaskFixtures.h"

#include "renderer/GlyphCode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <vector>

namespace sweepfixtures {

using Check = testing::AssertionResult;

constexpr int kSamples = 60;
constexpr int PLUS = GlyphCode::PLUS;
constexpr int MINUS = GlyphCode::MINUS;
constexpr int MULTIPLY = GlyphCode::MULTIPLY;
constexpr int DIVIDE = GlyphCode::DIVIDE;

// A whole number in [least, most].
inline bool in(double x, double least, double most) {
    return x == std::trunc(x) && x >= least && x <= most;
}
// A multiple of ten whose tens lie in [least, most].
inline bool tens(double x, double least, double most) {
    return in(x / 10, least, most);
}
inline bool hundreds(double x, double least, double most) {
    return in(x / 100, least, most);
}
// The bound of a range index; the last one serves every higher index.
inline int byRange(int range, std::initializer_list<int> bounds) {
    return *(bounds.begin() + std::min<std::size_t>(static_cast<std::size_t>(range), bounds.size() - 1));
}
// One of a and b passes `first`, the other `second`.
inline bool either(double a, double b, const std::function<bool(double)>& first,
                   const std::function<bool(double)>& second) {
    return (first(a) && second(b)) || (first(b) && second(a));
}

// Fails when the task is one of the last three; keeps the last three.
inline Check keyIsNew(std::deque<TaskKey>& recent, const TaskKey& key) {
    if (std::find(recent.begin(), recent.end(), key) != recent.end())
        return testing::AssertionFailure() << "a task among the last three came again";
    recent.push_back(key);
    if (recent.size() > 3)
        recent.pop_front();
    return testing::AssertionSuccess();
}

inline Check signIs(const taskfixtures::RendererRecord& renderer, int sign) {
    if (renderer.signs.empty() || renderer.signs.back() != sign)
        return testing::AssertionFailure() << "wrong sign";
    return testing::AssertionSuccess();
}

// Two numbers and a result; valid says whether the first two fit the topic at the range.
struct TwoOperandRule {
    int mode;
    int sign;
    std::function<bool(double a, double b, int range)> valid;
};

// One run of a sweep.
struct Run {
    int mode;
    int range;
    int type;
};

// One seeded run of `samples` tasks for each mode, range (falling from `topRange`, so that bounds kept from a
// wider range would show) and configured type 0 to 3, the seeds counting up from 1. `startRun` prepares a run
// before it is seeded and started; `checkTask` judges each task, and its first failure ends the run;
// `checkRun`, when given, judges the whole run. Failures name the run (and the task).
template <class Bench>
void sweepRuns(Bench& bench, const std::vector<int>& modes, int topRange, int samples,
               const std::function<void(const Run&)>& startRun,
               const std::function<Check(const Run&)>& checkTask,
               const std::function<Check(const Run&)>& checkRun = {}) {
    std::uint64_t seed = 1;
    for (int mode : modes) {
        for (int range = topRange; range >= 0; --range) {
            for (int type = 0; type <= 3; ++type) {
                const Run run{mode, range, type};
                startRun(run);
                bench.random.seed(seed++);
                bench.start(mode, type, range);
                for (int i = 0; i < samples; ++i) {
                    if (i > 0)
                        bench.host.setNextTask();
                    if (const Check check = checkTask(run); !check) {
                        ADD_FAILURE() << "mode " << mode << ", range " << range << ", type " << type
                                      << ", task " << i << ": " << check.message();
                        break;
                    }
                }
                if (!checkRun)
                    continue;
                if (const Check check = checkRun(run); !check)
                    ADD_FAILURE() << "mode " << mode << ", range " << range << ", type " << type << ": "
                                  << check.message();
            }
        }
    }
}

} // namespace sweepfixtures
