// assetgen: writes every packaged resource of the game into an asset folder.
//
//   assetgen OUTDIR                  images, sounds, fonts and the recogniser module
//   assetgen --sheet FILE.png OUTDIR the same, then one review sheet of every image
//
// What to write comes from the game's own asset tables (utils/AssetList.h), so a name the game binds is
// a file this tool makes; an entry without art or sound is an error, not a silent gap.

#include "Art.h"
#include "ContactSheet.h"
#include "LzmaAlone.h"
#include "SoundSynth.h"
#include "Speech.h"
#include "WavFile.h"

#include "utils/AssetList.h"
#include "workers/RecognizerEntry.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

// The trailing slash matters, since file names are appended to this by plain string concatenation.
constexpr const char* kFontDir = "/usr/share/fonts/truetype/andika/";
constexpr const char* kShippedFont = "Andika-Regular.ttf";
// The art also uses the bold cut; only the regular one ships with the game.
constexpr const char* kArtFonts[] = {"Andika-Regular.ttf", "Andika-Bold.ttf"};
// One rate goes to both the synthesis and the WAV data, so an effect plays at the pitch and length
// it was made with.
constexpr int kEffectRate = 44100;

// One unit of work for runJobs. The function runs on some worker thread, later than the code that
// built it, so it captures values, or pointers to data that outlives runJobs. On failure it
// returns false and may leave a reason in error; what names it in the report.
struct Job {
    std::string what;
    std::function<bool(std::string& error)> run;
};

// Jobs fail on several threads at once; the lock keeps each message line whole.
std::mutex gReportMutex;

void report(const std::string& message) {
    std::lock_guard<std::mutex> lock(gReportMutex);
    std::fprintf(stderr, "assetgen: %s\n", message.c_str());
}

bool writeBytes(const fs::path& path, const void* data, std::size_t size, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), std::streamsize(size));
    // Closing before the test flushes the buffer, so a full disk shows up in the stream state. A
    // failed open sets that state too, which lets one test cover opening, writing and closing.
    out.close();
    if (!out) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

bool registerArtFonts(std::string& error) {
    for (const char* file : kArtFonts) {
        const std::string path = std::string(kFontDir) + file;
        // The fonts are added to this process's Fontconfig configuration only, nothing is
        // installed. This has to happen before the first image job draws.
        if (!fs::exists(path) ||
            !FcConfigAppFontAddFile(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(path.c_str()))) {
            error = "font " + path + " is missing; install fonts-sil-andika with scripts/setup";
            return false;
        }
    }
    return true;
}

// Runs the jobs on all cores; returns the number that failed (each failure already reported).
int runJobs(const std::vector<Job>& jobs) {
    // The shared position in the job list. Each next++ hands out a different index, so no job runs
    // twice: with three jobs the workers draw 0, 1 and 2, and whoever draws 3 or more stops.
    std::atomic<std::size_t> next{0};
    std::atomic<int> failures{0};
    auto worker = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            std::string error;
            bool ok = false;
            // An exception that left the thread function would end the whole program. Caught here
            // it counts as the failure of this one job, and the worker goes on with the next.
            try {
                ok = jobs[i].run(error);
            } catch (const std::exception& e) {
                error = e.what();
            }
            if (!ok) {
                report(jobs[i].what + ": " + (error.empty() ? "failed" : error));
                ++failures;
            }
        }
    };
    // hardware_concurrency may return 0 when the number is unknown, which becomes one thread; a
    // machine with 64 cores gets 16.
    const unsigned count = std::max(1u, std::min(std::thread::hardware_concurrency(), 16u));
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < count; ++i)
        threads.emplace_back(worker);
    // The workers hold references to the counters and the job list, so all must have ended before
    // this function returns.
    for (std::thread& t : threads)
        t.join();
    return failures;
}

void usage() {
    std::fprintf(stderr, "usage: assetgen OUTDIR\n       assetgen --sheet FILE.png OUTDIR\n");
}

} // namespace

// Exit status: 2 for a wrong command line, 1 for any failure while checking or writing, 0 when
// everything was written.
int main(int argc, char** argv) {
    std::string sheetPath;
    std::string outArg;
    // A lone argument with a leading dash is refused, so a mistyped option doesn't become the name
    // of an output folder.
    if (argc == 2 && argv[1][0] != '-') {
        outArg = argv[1];
    } else if (argc == 4 && std::strcmp(argv[1], "--sheet") == 0 && argv[2][0] != '\0' &&
               argv[3][0] != '\0') {
        sheetPath = argv[2];
        outArg = argv[3];
    } else {
        usage();
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    const fs::path out(outArg);

    std::string error;
    // Both requirements are checked before anything is created. The second check is skipped when
    // the first fails, so error holds the message of the one that failed.
    if (!registerArtFonts(error) || !speechAvailable(error)) {
        report(error);
        return 1;
    }
    std::error_code ec;
    for (const char* dir : {"images", "sounds/de", "sounds/en", "fonts", "data", "workers"}) {
        fs::create_directories(out / dir, ec);
        // The error code is tested, not the return value, because create_directories also returns
        // false when the folder already exists.
        if (ec) {
            report("cannot create " + (out / dir).string() + ": " + ec.message());
            return 1;
        }
    }

    // Must stay alive and unchanged until runJobs returns: the image jobs keep pointers into it.
    const ArtCatalogue art = buildArtCatalogue();
    std::vector<Job> jobs;
    std::vector<std::pair<std::string, std::string>> sheetImages;
    std::vector<std::string> drawn;

    // Queues the drawing of one image and notes it for the sheet and for the check of unused art.
    // A missing picture is reported and returned as false, so the caller can go on and find
    // further gaps.
    auto addImage = [&](const assets::AssetEntry& e) {
        const auto it = art.find(e.name);
        if (it == art.end()) {
            report(std::string("no art for image ") + e.name);
            return false;
        }
        const fs::path file = out / e.path;
        const ImageArt* image = &it->second;
        jobs.push_back({e.name, [image, file](std::string& err) {
                            return renderArt(*image).writePng(file.string(), err);
                        }});
        sheetImages.emplace_back(e.name, file.string());
        drawn.push_back(e.name);
        return true;
    };

    // Gathers the result over all tables, so one run reports every gap. No job has started yet at
    // this stage.
    bool tablesOk = true;
    for (const assets::AssetEntry& e : assets::kRegistry) {
        const fs::path file = out / e.path;
        switch (e.kind) {
        case assets::AssetKind::Image:
            // &= evaluates its right side even when tablesOk is already false, so later images are
            // still checked.
            tablesOk &= addImage(e);
            break;
        case assets::AssetKind::Sound: {
            std::string voice;
            std::string text;
            // Speech is tried first and fills voice and text; only names that are not spoken words
            // are looked up as effects.
            if (spokenWord(e.name, voice, text)) {
                jobs.push_back({e.name, [voice, text, file](std::string& err) {
                                    return speak(voice, text, file.string(), err);
                                }});
                break;
            }
            // Recipes go by the file's stem, not the entry's name: a path ending in tick.wav would
            // ask for "tick".
            const std::string stem = fs::path(e.path).stem().string();
            if (!knowsEffect(stem)) {
                report(std::string("no sound recipe for ") + e.name);
                tablesOk = false;
                break;
            }
            jobs.push_back({e.name, [stem, file](std::string& err) {
                                Pcm pcm{kEffectRate, toPcm16(synthesizeEffect(stem, kEffectRate))};
                                return writeWav(file.string(), pcm, err);
                            }});
            break;
        }
        case assets::AssetKind::Data:
            // The only data resource: the recogniser module, which names its worker entry.
            jobs.push_back({e.name, [file](std::string& err) {
                                std::vector<std::uint8_t> packed;
                                return compressLzmaAlone(RECOGNIZER_ENTRY_NAME, packed, err) &&
                                       writeBytes(file, packed.data(), packed.size(), err);
                            }});
            break;
        case assets::AssetKind::Font:
            report(std::string("unexpected font in the registry: ") + e.name);
            tablesOk = false;
            break;
        }
    }
    for (const assets::AssetEntry& e : assets::kExtraImages)
        tablesOk &= addImage(e);
    // The check in the other direction: a picture that no table entry asked for is an error too.
    for (const auto& [name, unused] : art) {
        if (std::find(drawn.begin(), drawn.end(), name) == drawn.end()) {
            report("art for " + name + " matches no asset entry");
            tablesOk = false;
        }
    }
    if (!tablesOk)
        return 1;

    for (const assets::FontAsset& f : assets::kFonts) {
        const fs::path file = out / f.entry.path;
        jobs.push_back({f.entry.name, [file](std::string& err) {
                            std::error_code copyError;
                            // Overwriting lets the tool run again into the same folder; without it
                            // the copy would fail on the existing file.
                            fs::copy_file(std::string(kFontDir) + kShippedFont, file,
                                          fs::copy_options::overwrite_existing, copyError);
                            if (copyError)
                                err = copyError.message();
                            return !copyError;
                        }});
    }
    // This file holds the bare entry name as text, the same string that the data job stores
    // compressed.
    jobs.push_back({"workers/vecl.swf", [out](std::string& err) {
                        const std::string_view name = RECOGNIZER_ENTRY_NAME;
                        return writeBytes(out / "workers" / "vecl.swf", name.data(), name.size(), err);
                    }});

    if (runJobs(jobs) > 0)
        return 1;

    // The sheet comes after the jobs because the image files it is given exist only then.
    if (!sheetPath.empty() && !writeContactSheet(sheetPath, sheetImages, error)) {
        report(error);
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Each job stands for one file, so the job count serves as the file count; the sheet is not
    // included.
    std::fprintf(stderr, "assetgen: %zu files in %s (%.1f s)\n", jobs.size(), out.string().c_str(), seconds);
    return 0;
}
