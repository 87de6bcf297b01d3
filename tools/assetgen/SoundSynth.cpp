// Effect sounds built from short envelopes of tones and filtered noise. Kept short and soft: they play
// on every tap, and several may sound at once.

#include "SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>

namespace assetgen {

namespace {

// Warm is a sine with weaker second and third harmonics added.
enum class Wave { Sine, Triangle, Warm };

// Amplitude over a note: linear attack, exponential decay (time constant; 0 holds), linear release.
struct Env {
    double attack = 0.005;
    double decay = 0;
    double release = 0.02;
};

// Mixes tones and noise into one mono buffer of fixed length. Each call adds to what is there, so
// layers may overlap and exceed 1 until finish scales them. finish alters the buffer in place, so
// it belongs once, at the end.
class Synth {
  public:
    Synth(int rate, double seconds, std::uint32_t seed)
        : mRate(rate), mBuf(std::size_t(rate * seconds), 0.0f), mNoise(seed ? seed : 1) {}

    // A tone from f0 to f1 (exponential glide), optionally with vibrato.
    void tone(double start, double dur, double f0, double f1, double amp, Env env, Wave wave = Wave::Sine,
              double vibratoHz = 0, double vibratoDepth = 0) {
        // Phase is accumulated sample by sample, in cycles, so the wave stays continuous while its
        // frequency glides or wobbles.
        double phase = 0;
        forEach(start, dur, [&](double t, float& out) {
            // The glide is even in pitch rather than in Hz: from 400 to 100 the halfway point is
            // 200. Both frequencies must therefore be above zero.
            const double f =
                f0 * std::pow(f1 / f0, t / dur) * (1 + vibratoDepth * std::sin(2 * M_PI * vibratoHz * t));
            phase += f / mRate;
            out += float(amp * envelope(env, t, dur) * shape(wave, phase));
        });
    }

    // Noise through a band from `low` to `high` Hz; each edge glides linearly to its end value.
    void noise(double start, double dur, double amp, Env env, double low0, double high0, double low1,
               double high1) {
        // The band is the difference of two chained low-passes: the first removes what lies above
        // `high`, and subtracting the second removes what lies below `low`. Their state starts at
        // zero for each call and carries over between samples.
        double lp1 = 0;
        double lp2 = 0;
        forEach(start, dur, [&](double t, float& out) {
            const double k = t / dur;
            const double high = high0 + (high1 - high0) * k;
            const double low = low0 + (low1 - low0) * k;
            const double white = nextNoise();
            lp1 += onePole(high) * (white - lp1);
            lp2 += onePole(low) * (lp1 - lp2);
            out += float(amp * envelope(env, t, dur) * (lp1 - lp2) * 2.5);
        });
    }

    // Scales to a fixed peak, with a few milliseconds of fade at both ends against clicks.
    std::vector<float> finish(double peak = 0.8) {
        float max = 0;
        for (float s : mBuf)
            max = std::max(max, std::fabs(s));
        // A silent buffer gets gain 0 instead of a division by zero.
        const double gain = max > 0 ? peak / max : 0;
        // 4 ms is 176 samples at 44100 Hz. At a rate so low that this becomes 0, neither fade
        // condition below holds, so nothing is divided by it.
        const std::size_t fade = std::size_t(mRate * 0.004);
        for (std::size_t i = 0; i < mBuf.size(); ++i) {
            double g = gain;
            if (i < fade)
                g *= double(i) / fade;
            if (mBuf.size() - i <= fade)
                g *= double(mBuf.size() - i) / fade;
            // tanh rounds off loud samples gently, and the divisor maps an input of 1 back to 1.
            // Quieter input is lifted a little: a sample scaled to 0.8 leaves at about 0.88.
            mBuf[i] = float(std::tanh(mBuf[i] * g * 1.1) / std::tanh(1.1));
        }
        return mBuf;
    }

    // Maps noise to 0..1. It advances the same generator as noise(), so the order of calls affects
    // every later value.
    double random() { return (nextNoise() + 1) / 2; }

  private:
    // Calls fn with the time since the note's start, not since the start of the buffer. Samples
    // past the end of the buffer are dropped, so a note that is too long is cut off. `start` must
    // not be negative, as it is converted to an unsigned index.
    void forEach(double start, double dur, const std::function<void(double, float&)>& fn) {
        const std::size_t first = std::size_t(start * mRate);
        const std::size_t count = std::size_t(dur * mRate);
        for (std::size_t i = 0; i < count && first + i < mBuf.size(); ++i)
            fn(double(i) / mRate, mBuf[first + i]);
    }

    // Multiplies the three stages, so in a short note release can overlap attack. Decay counts
    // from the end of the attack: with attack 0.01 and decay 0.1 the level at t = 0.11 is 1/e,
    // about 0.37.
    static double envelope(const Env& e, double t, double dur) {
        double a = e.attack > 0 ? std::min(1.0, t / e.attack) : 1.0;
        if (e.decay > 0 && t > e.attack)
            a *= std::exp(-(t - e.attack) / e.decay);
        if (e.release > 0 && t > dur - e.release)
            a *= std::max(0.0, (dur - t) / e.release);
        return a;
    }

    // Takes phase in cycles and uses only its fraction. The triangle starts at its peak of 1,
    // crosses 0 at a quarter and reaches -1 at half, so it relies on the attack for a start
    // without a jump.
    static double shape(Wave w, double phase) {
        const double p = phase - std::floor(phase);
        switch (w) {
        case Wave::Sine:
            return std::sin(2 * M_PI * p);
        case Wave::Triangle:
            return 4 * std::fabs(p - 0.5) - 1;
        case Wave::Warm:
            return 0.75 * std::sin(2 * M_PI * p) + 0.2 * std::sin(4 * M_PI * p) +
                   0.08 * std::sin(6 * M_PI * p);
        }
        return 0;
    }

    // Smoothing factor of a one-pole low-pass: 0 for a cutoff of 0, nearing 1 as the cutoff rises.
    // 1000 Hz at a rate of 44100 gives about 0.13.
    double onePole(double cutoff) const { return 1 - std::exp(-2 * M_PI * cutoff / mRate); }

    // A 32-bit xorshift: a nonzero state never becomes zero, and the same seed repeats the same
    // sequence. The result is scaled to -1..1.
    double nextNoise() {
        mNoise ^= mNoise << 13;
        mNoise ^= mNoise >> 17;
        mNoise ^= mNoise << 5;
        return (mNoise / 4294967295.0) * 2 - 1;
    }

    int mRate;
    std::vector<float> mBuf;
    std::uint32_t mNoise;
};

// Note frequencies in Hz; doubling one raises it by an octave, as star does with E6 and G6.
constexpr double C5 = 523.25, E5 = 659.25, G5 = 783.99, C6 = 1046.5, E6 = 1318.5, G6 = 1567.98, C7 = 2093.0;

// Like the other recipes it uses a fixed seed, so its samples depend on the rate alone. The braces
// give attack, decay and release in seconds.
std::vector<float> click(int rate) {
    Synth s(rate, 0.07, 11);
    s.noise(0, 0.006, 0.5, {0.0005, 0, 0.003}, 1500, 9000, 1500, 9000);
    s.tone(0, 0.06, 1400, 1100, 0.6, {0.001, 0.012, 0.01});
    return s.finish(0.6);
}

// The band climbs and widens, from 300-900 Hz to 500-3200 Hz, while the slow attack lets the sound
// swell.
std::vector<float> whoosh(int rate) {
    Synth s(rate, 0.45, 12);
    s.noise(0, 0.45, 1.0, {0.18, 0.12, 0.1}, 300, 900, 500, 3200);
    return s.finish(0.7);
}

// The second tone lies an octave above the first and dies away sooner, which brightens only the
// start.
std::vector<float> pong(int rate) {
    Synth s(rate, 0.3, 13);
    s.tone(0, 0.3, 820, 700, 0.8, {0.002, 0.07, 0.03}, Wave::Warm);
    s.tone(0, 0.12, 1640, 1400, 0.25, {0.001, 0.03, 0.02});
    return s.finish(0.7);
}

std::vector<float> explosion(int rate) {
    Synth s(rate, 1.2, 14);
    // The upper edge falls from 2500 to 200 Hz, so the blast dulls into a rumble over the sinking
    // bass tone.
    s.noise(0, 1.2, 1.0, {0.004, 0.3, 0.2}, 40, 2500, 20, 200);
    s.tone(0, 0.6, 95, 35, 0.9, {0.004, 0.2, 0.1});
    return s.finish(0.85);
}

std::vector<float> poof(int rate) {
    Synth s(rate, 0.28, 15);
    s.noise(0, 0.28, 1.0, {0.015, 0.07, 0.05}, 150, 1600, 100, 400);
    s.tone(0, 0.16, 320, 150, 0.35, {0.005, 0.05, 0.04});
    return s.finish(0.6);
}

// Notes start 60 ms apart but last 350 ms, so they ring into each other; the last ends at 0.53 s,
// inside the buffer.
std::vector<float> star(int rate) {
    Synth s(rate, 0.6, 16);
    const double notes[] = {G6, C7, E6 * 2, G6 * 2};
    for (int i = 0; i < 4; ++i)
        s.tone(0.06 * i, 0.35, notes[i], notes[i], 0.5, {0.003, 0.1, 0.05});
    return s.finish(0.6);
}

std::vector<float> success(int rate) {
    Synth s(rate, 0.85, 17);
    const double notes[] = {C5, E5, G5};
    for (int i = 0; i < 3; ++i)
        s.tone(0.09 * i, 0.3, notes[i], notes[i], 0.5, {0.005, 0.12, 0.05}, Wave::Warm);
    s.tone(0.27, 0.55, C6, C6, 0.6, {0.005, 0.2, 0.15}, Wave::Warm, 5.5, 0.004);
    return s.finish(0.7);
}

std::vector<float> won(int rate) {
    Synth s(rate, 1.5, 18);
    const double run[] = {392.0, C5, E5, G5};
    for (int i = 0; i < 4; ++i)
        s.tone(0.12 * i, 0.16, run[i], run[i], 0.5, {0.005, 0.1, 0.03}, Wave::Warm);
    // The chord enters at 0.5 s, 20 ms before the last note of the run ends, and lasts exactly to
    // the end of the buffer.
    for (double f : {C5, E5, G5, C6})
        s.tone(0.5, 1.0, f, f, 0.35, {0.01, 0.45, 0.3}, Wave::Warm, 5, 0.005);
    return s.finish(0.75);
}

// Every note sags in pitch, the first three by 2 percent, and 20 ms of silence separates each from
// the next.
std::vector<float> lost(int rate) {
    Synth s(rate, 1.8, 19);
    const double notes[] = {392.0, 370.0, 349.2};
    for (int i = 0; i < 3; ++i)
        s.tone(0.32 * i, 0.3, notes[i], notes[i] * 0.98, 0.5, {0.01, 0.25, 0.05}, Wave::Triangle);
    s.tone(0.96, 0.8, 329.6, 300.0, 0.5, {0.01, 0.5, 0.3}, Wave::Triangle, 5, 0.012);
    return s.finish(0.65);
}

std::vector<float> split(int rate) {
    Synth s(rate, 0.32, 20);
    for (int i = 0; i < 3; ++i)
        s.tone(0.07 * i, 0.11, 600 + 150 * i, 1200 + 200 * i, 0.5, {0.003, 0.04, 0.02});
    s.noise(0, 0.08, 0.3, {0.002, 0.02, 0.02}, 800, 5000, 800, 5000);
    return s.finish(0.6);
}

std::vector<float> trash(int rate) {
    Synth s(rate, 0.6, 21);
    double t = 0;
    while (t < 0.33) {
        const double len = 0.012 + 0.025 * s.random();
        s.noise(t, len, 0.6 + 0.4 * s.random(), {0.002, 0.008, 0.004}, 600, 5000, 600, 4000);
        t += len * (0.6 + 0.5 * s.random());
    }
    s.tone(0.36, 0.22, 130, 60, 0.9, {0.003, 0.06, 0.05});
    s.noise(0.36, 0.12, 0.4, {0.002, 0.03, 0.03}, 60, 700, 60, 300);
    return s.finish(0.7);
}

std::vector<float> timeWarpEnabled(int rate) {
    Synth s(rate, 0.8, 22);
    const double notes[] = {880.0, 1174.7, G6};
    for (int i = 0; i < 3; ++i)
        s.tone(0.1 * i, 0.5, notes[i], notes[i], 0.45, {0.01, 0.18, 0.1}, Wave::Sine, 7, 0.006);
    return s.finish(0.6);
}

std::vector<float> timeWarp(int rate) {
    Synth s(rate, 1.0, 23);
    // A decay of 0 holds the level until the release. The second tone runs an octave lower without
    // vibrato.
    s.tone(0, 1.0, 900, 180, 0.6, {0.03, 0, 0.25}, Wave::Warm, 4, 0.03);
    s.tone(0, 1.0, 450, 90, 0.3, {0.03, 0, 0.25}, Wave::Sine);
    return s.finish(0.6);
}

// Reverses the glide of timeWarp, rising from 180 to 900 Hz in a shorter time.
std::vector<float> endTimeWarp(int rate) {
    Synth s(rate, 0.7, 24);
    s.tone(0, 0.7, 180, 900, 0.6, {0.03, 0, 0.15}, Wave::Warm, 6, 0.02);
    s.tone(0, 0.7, 90, 450, 0.3, {0.03, 0, 0.15}, Wave::Sine);
    return s.finish(0.6);
}

using Recipe = std::vector<float> (*)(int);

// The one table behind both synthesizeEffect and knowsEffect, built on first use; a new recipe
// becomes reachable by an entry here.
const std::map<std::string, Recipe>& recipes() {
    static const std::map<std::string, Recipe> effects = {
        {"click", click},       {"whoosh", whoosh},
        {"pong", pong},         {"explosion", explosion},
        {"poof", poof},         {"star", star},
        {"success", success},   {"won", won},
        {"lost", lost},         {"split", split},
        {"trash", trash},       {"timeWarpEnabled", timeWarpEnabled},
        {"timeWarp", timeWarp}, {"endTimeWarp", endTimeWarp},
    };
    return effects;
}

} // namespace

std::vector<float> synthesizeEffect(const std::string& stem, int rate) {
    const auto it = recipes().find(stem);
    return it == recipes().end() ? std::vector<float>{} : it->second(rate);
}

bool knowsEffect(const std::string& stem) {
    return recipes().count(stem) > 0;
}

} // namespace assetgen
