/*
 * Draws numbers from one shared state, a queued script first and the generator after it. Seeding
 * leaves a script in place, and setting a script does not touch the generator.
 */
#include "platform/Random.h"

#include <deque>
#include <random>
#include <stdexcept>

namespace platform {

namespace {
struct State {
    std::mt19937_64 engine{std::random_device{}()};
    std::deque<double> script;
    bool scripted = false;
    std::size_t overruns = 0;
};
State& state() {
    static State s;
    return s;
}
} // namespace

double Random::next() {
    auto& s = state();
    if (!s.script.empty()) {
        double v = s.script.front();
        s.script.pop_front();
        return v;
    }
    // Stays set after the script runs out, so that calls past its end are counted; after
    // script({}) that is each call.
    if (s.scripted)
        ++s.overruns;
    // 53 random bits over 2^53: uniform in [0, 1), 1.0 cannot occur.
    return static_cast<double>(s.engine() >> 11) * 0x1.0p-53;
}

void Random::seed(std::uint64_t seed) {
    state().engine.seed(seed);
}

void Random::seedFromSystem() {
    state().engine.seed(std::random_device{}());
}

void Random::script(std::vector<double> values) {
    for (double v : values) {
        // Written as a negation so that NaN is refused too. The whole list is checked first, so a
        // throw leaves the earlier script in force.
        if (!(v >= 0.0 && v < 1.0))
            throw std::invalid_argument("scripted random values lie in [0, 1)");
    }
    auto& s = state();
    s.script.assign(values.begin(), values.end());
    s.scripted = true;
    s.overruns = 0;
}

std::size_t Random::scriptRemaining() {
    return state().script.size();
}

std::size_t Random::scriptOverruns() {
    return state().overruns;
}

void Random::clearScript() {
    auto& s = state();
    s.script.clear();
    s.scripted = false;
    s.overruns = 0;
}

} // namespace platform
