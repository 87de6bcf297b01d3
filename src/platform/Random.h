#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// The program's one source of uniform random numbers in [0, 1); never 1.0. Seeded from the system;
// tests set a seed, or a script of values returned as given.
class Random {
  public:
    // The next number: the next scripted value while a script lasts, else from the generator.
    static double next();

    static void seed(std::uint64_t seed);
    static void seedFromSystem();

    // Values returned in order by the following calls to next(). Each must lie in [0, 1).
    static void script(std::vector<double> values);
    // Scripted values not yet taken.
    static std::size_t scriptRemaining();
    // How many calls asked past the end of the last script (they got generator values).
    static std::size_t scriptOverruns();
    static void clearScript();
};

// The runtime's Math.random().
inline double random() {
    return Random::next();
}

} // namespace platform
