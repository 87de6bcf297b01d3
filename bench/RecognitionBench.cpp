// Time for the recogniser to read one request, as the board sends it: one written digit, and six digits
// side by side (two batches of three). The digits are recorded handwriting written on an answer board's
// stroke store; the requests rotate over a fixed set so that no single shape is measured.

#include "BoardFeed.h"

#include "pendata/PenData.h"
#include "workers/Vecl.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <vector>

namespace {

constexpr std::size_t REQUESTS = 60;

const std::vector<pendata::Sample>& samples() {
    static const std::vector<pendata::Sample> all = [] {
        try {
            return pendata::readUnipen(PENDIGITS_DIR "/pendigits-orig.tra.Z");
        } catch (const std::exception& e) {
            std::cerr << "RecognitionBench: " << e.what() << "\n";
            std::exit(1);
        }
    }();
    return all;
}

// Requests of `areas` digits each, written 240 px apart across the board.
std::vector<RecognitionRequest> requests(int areas) {
    benchfeed::BoardFeed feed;
    std::vector<RecognitionRequest> out;
    std::size_t next = 0;
    while (out.size() < REQUESTS && next < samples().size()) {
        feed.store().reset();
        std::optional<RecognitionRequest> sent;
        for (int a = 0; a < areas && next < samples().size(); ++a) {
            pendata::FeedOptions options;
            options.centreX = 140 + 240 * a;
            if (auto r = feed.write(pendata::toBoardStrokes(samples()[next++], options)))
                sent = r;
        }
        if (sent && sent->size() == static_cast<std::size_t>(areas))
            out.push_back(*sent);
    }
    return out;
}

void readRequests(benchmark::State& state) {
    const auto list = requests(static_cast<int>(state.range(0)));
    if (list.empty()) {
        state.SkipWithError("no request could be written");
        return;
    }
    Vecl reader;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(reader.recognize(list[i]));
        i = (i + 1) % list.size();
    }
    state.counters["areas"] = static_cast<double>(state.range(0));
}

BENCHMARK(readRequests)->Arg(1)->Arg(6)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
