// How well the recogniser reads real handwriting: every recorded digit of a UNIPEN file is written on an
// answer board's stroke store as a finger would (scaled, flipped, centred, sampled at the pointer rate),
// the last area list the board would have sent is read in-process, and the answers are tallied per
// digit, with a confusion matrix and the time per request. A digit whose last stroke left the board
// empty (taken for an erase gesture) counts as erased, whatever was read before it.
//
//   recognition_accuracy [--rate POINTS_PER_SECOND] [--height BOARD_PX] FILE
//
// FILE is pendigits-orig.tra.Z or any file of that format, compressed (.Z) or plain.

#include "BoardFeed.h"

#include "pendata/PenData.h"
#include "workers/Vecl.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Columns of the confusion matrix after the digits 0-9.
constexpr int READ_10 = 10;
constexpr int SEVERAL = 11;
constexpr int NOTHING = 12;
constexpr int ERASED = 13;
constexpr int OUTCOMES = 14;

void usage() {
    std::cerr << "usage: recognition_accuracy [--rate POINTS_PER_SECOND] [--height BOARD_PX] FILE\n"
                 "  FILE      recorded digits in UNIPEN text, plain or compressed (.Z)\n"
                 "  --rate    pointer points per second (default 60)\n"
                 "  --height  height of each digit on the board in pixels (default 200)\n";
}

bool parsePositive(const char* text, double& out) {
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    if (end == text || *end != '\0' || !(v > 0) || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

// What the reader made of one written digit.
int outcome(bool erased, const std::optional<RecognitionRequest>& request, const RecognitionReply& reply) {
    if (erased)
        return ERASED;
    if (!request)
        return NOTHING;
    // reply: status, areas 1-6, minus flag, comma index
    if (request->size() > 1 || reply.at(7) == 1 || reply.at(8) != -1)
        return SEVERAL;
    const int digit = reply.at(1);
    return digit >= 0 && digit <= 9 ? digit : READ_10;
}

} // namespace

int main(int argc, char** argv) {
    pendata::FeedOptions options;
    std::string file;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--rate" || arg == "--height") && i + 1 < argc) {
            double& target = arg == "--rate" ? options.rate : options.height;
            if (!parsePositive(argv[++i], target)) {
                std::cerr << "recognition_accuracy: " << arg << " needs a positive number, not \"" << argv[i]
                          << "\"\n";
                return 2;
            }
        } else if (arg == "--help" || arg == "-h") {
            usage();
            return 0;
        } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
            std::cerr << "recognition_accuracy: unknown option " << arg << "\n";
            usage();
            return 2;
        } else if (file.empty()) {
            file = arg;
        } else {
            usage();
            return 2;
        }
    }
    if (file.empty()) {
        usage();
        return 2;
    }

    std::vector<pendata::Sample> samples;
    try {
        samples = pendata::readUnipen(file);
    } catch (const std::exception& e) {
        std::cerr << "recognition_accuracy: " << e.what() << "\n";
        return 1;
    }
    if (samples.empty()) {
        std::cerr << "recognition_accuracy: pen data " << file << ": no digits in it\n";
        return 1;
    }

    benchfeed::BoardFeed feed;
    Vecl reader;
    std::array<std::array<long, OUTCOMES>, 10> matrix{};
    std::vector<double> micros;
    micros.reserve(samples.size());
    for (const pendata::Sample& sample : samples) {
        const auto request = feed.writeAlone(pendata::toBoardStrokes(sample, options));
        const bool erased = feed.store().mAreas.empty();
        RecognitionReply reply;
        if (request) {
            const auto begin = std::chrono::steady_clock::now();
            reply = reader.recognize(*request);
            micros.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
        }
        ++matrix.at(static_cast<std::size_t>(
            sample.digit))[static_cast<std::size_t>(outcome(erased, request, reply))];
    }

    std::printf("%s: %zu digits, %.0f px high, %.0f points per second\n\n", file.c_str(), samples.size(),
                options.height, options.rate);
    std::printf("digit  samples    right  accuracy  read 10  several  nothing   erased\n");
    long total = 0, right = 0;
    for (int d = 0; d < 10; ++d) {
        const auto& row = matrix[static_cast<std::size_t>(d)];
        long n = 0;
        for (long c : row)
            n += c;
        const long r = row[static_cast<std::size_t>(d)];
        total += n;
        right += r;
        std::printf("%5d  %7ld  %7ld  %7.1f%%  %7ld  %7ld  %7ld  %7ld\n", d, n, r, n ? 100.0 * r / n : 0.0,
                    row[READ_10], row[SEVERAL], row[NOTHING], row[ERASED]);
    }

    std::printf("\nconfusion (rows: written, columns: read)\n");
    std::printf("     ");
    for (int c = 0; c < 10; ++c)
        std::printf(" %5d", c);
    std::printf("    10  sev.  none  ers.\n");
    for (int d = 0; d < 10; ++d) {
        std::printf("%5d", d);
        for (long c : matrix[static_cast<std::size_t>(d)])
            std::printf(" %5ld", c);
        std::printf("\n");
    }

    double mean = 0, p95 = 0;
    if (!micros.empty()) {
        for (double m : micros)
            mean += m;
        mean /= static_cast<double>(micros.size());
        std::vector<double> sorted = micros;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t at =
            static_cast<std::size_t>(std::ceil(0.95 * static_cast<double>(sorted.size()))) - 1;
        p95 = sorted[std::min(at, sorted.size() - 1)];
    }
    std::printf("\ntime per request (one thread, %zu requests): mean %.1f us, 95th percentile %.1f us\n",
                micros.size(), mean, p95);
    std::printf("overall: %.1f%% of %ld samples, %.1f us per request\n", 100.0 * right / total, total, mean);
    return 0;
}
