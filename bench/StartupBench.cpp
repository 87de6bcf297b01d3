// Start-up of the whole program on a headless stage at 1280 x 800, each run in a fresh process as a
// user would start it: milliseconds to the first presented frame, the images decoded by then (count
// and bytes) and the peak resident memory (VmHWM) on the first screen.

#include "app/Main.h"
#include "platform/Assets.h"
#include "platform/BitmapData.h"
#include "platform/HeadlessBackend.h"
#include "platform/Runtime.h"
#include "platform/SharedObject.h"
#include "platform/Stage.h"
#include "utils/AssetFactory.h"

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Sent through a pipe as raw bytes, so it must stay trivially copyable: no strings, pointers or
// containers.
struct Figures {
    double firstFrameMs = 0;
    double imagesDecoded = 0;
    double bytesDecoded = 0;
    double peakKiB = 0;
};

// Reads the process's own high-water mark from Linux's proc file; gives 0 if the line is not
// there.
double peakResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The label is six characters long; std::stod then skips the blanks and stops at the unit,
        // so "VmHWM:   20480 kB" gives 20480.
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6));
    }
    return 0;
}

// Runs in the child: starts the program and stops at its first frame.
Figures startOnce(const std::filesystem::path& dataDir) {
    auto begin = std::chrono::steady_clock::now();
    platform::Assets::setDirectory(GAME_ASSET_DIR);
    platform::SharedObject::setDataDirectory(dataDir);
    auto backend = std::make_unique<platform::HeadlessBackend>(1280, 800);
    auto* screen = backend.get();
    platform::Runtime rt(std::move(backend), platform::Runtime::Clock::Virtual);
    AssetFactory::registerFonts();
    auto app = std::make_shared<Main>();
    rt.stage().addChild(app);
    // The virtual clock moves in steps of 1 ms, while the result is real time from the steady
    // clock.
    while (screen->presentedFrames() == 0)
        rt.advance(1);
    Figures f;
    // Taken first, so that gathering the other figures does not count as start-up time.
    f.firstFrameMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    f.imagesDecoded = static_cast<double>(platform::BitmapData::decodedImages());
    f.bytesDecoded = static_cast<double>(platform::BitmapData::decodedBytes());
    f.peakKiB = peakResidentKiB();
    rt.stage().removeChild(app);
    return f;
}

void BM_StartupToFirstFrame(benchmark::State& state) {
    // Set before any fork, so each child inherits it.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Named once in the parent, so parent and child agree on the folder and two benchmark
    // processes do not share one.
    std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("startup-bench-" + std::to_string(::getpid()));
    Figures last;
    for (auto _ : state) {
        // Each start begins without data saved by the one before.
        std::filesystem::remove_all(dataDir);
        int fds[2];
        if (pipe(fds) != 0) {
            state.SkipWithError("pipe failed");
            break;
        }
        pid_t child = fork();
        if (child == 0) {
            close(fds[0]);
            Figures f = startOnce(dataDir);
            ssize_t written = write(fds[1], &f, sizeof f);
            // Leaves without exit handlers or flushing stdio buffers copied from the parent, which
            // could otherwise be printed twice.
            _exit(written == sizeof f ? 0 : 1);
        }
        // With the parent's write end still open, the read below would never see end of file and
        // would hang if the child died without writing.
        close(fds[1]);
        Figures f;
        ssize_t got = read(fds[0], &f, sizeof f);
        close(fds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (child < 0 || got != sizeof f || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the program did not start");
            break;
        }
        // Only the child's own figure counts, converted to seconds; fork, pipe and clean-up stay
        // out.
        state.SetIterationTime(f.firstFrameMs / 1000.0);
        last = f;
    }
    std::filesystem::remove_all(dataDir);
    // The counters describe the last successful start, not an average.
    state.counters["images"] = last.imagesDecoded;
    state.counters["decodedMB"] = last.bytesDecoded / (1024.0 * 1024.0);
    state.counters["peakMB"] = last.peakKiB / 1024.0;
}

} // namespace

// Five starts per repetition, three repetitions: 15 processes in a full run.
BENCHMARK(BM_StartupToFirstFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(3);
BENCHMARK_MAIN();
