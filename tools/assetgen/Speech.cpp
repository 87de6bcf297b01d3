/*
 * Turns the name of a spoken asset into a trimmed WAV file by running espeak-ng as a child
 * process. spokenWord maps the name to a voice and a text, and speak passes these to the program,
 * reads back the file it wrote, trims and levels the samples and writes the result.
 * speechAvailable makes a trial run, so a caller can find out beforehand whether the program
 * starts. Failures of the program or of file access are reported through a false result and an
 * error string.
 */
#include "Speech.h"

#include "WavFile.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <vector>

// POSIX leaves it to the program to declare this; it hands the child our own environment.
extern char** environ;

namespace assetgen {

namespace {

// A clear, friendly voice at a calm pace for young listeners.
constexpr const char* kGermanVoice = "de+f3";
constexpr const char* kEnglishVoice = "en-gb+f3";
// Passed to -s, in words per minute.
constexpr const char* kSpeed = "135";

// Index n of the spoken table says the word of constant <Lang>Snd<suffix>.
const std::map<std::string, std::pair<const char*, const char*>>& words() {
    static const std::map<std::string, std::pair<const char*, const char*>> table = {
        {"1", {"eins", "one"}},
        {"2", {"zwei", "two"}},
        {"3", {"drei", "three"}},
        {"4", {"vier", "four"}},
        {"5", {"fünf", "five"}},
        {"6", {"sechs", "six"}},
        {"7", {"sieben", "seven"}},
        {"8", {"acht", "eight"}},
        {"9", {"neun", "nine"}},
        {"10", {"zehn", "ten"}},
        {"Plus", {"plus", "plus"}},
        {"Minus", {"minus", "minus"}},
        {"Equals", {"gleich", "equals"}},
        {"Success1", {"gut gemacht", "well done"}},
        {"Success2", {"klasse", "great"}},
        {"Success3", {"spitze", "excellent"}},
        {"Success4", {"super", "super"}},
        {"Success5", {"das stimmt", "that's right"}},
        {"Success6", {"ganz genau richtig", "exactly right"}},
    };
    return table;
}

// Runs a program with the given arguments (no shell); returns its exit status, or -1 with `error`.
int run(const std::vector<std::string>& args, std::string& error) {
    // The pointers borrow the strings in `args`, which therefore must outlive the spawn. The list
    // must not be empty, since its first entry names the program, and the array has to end in a
    // null pointer.
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // espeak-ng's chatter is of no use in a build log.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // Searches PATH for the program. The error number comes back as the return value rather than
    // in errno, hence strerror(rc).
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        error = args[0] + ": " + std::strerror(rc);
        return -1;
    }
    int status = 0;
    // A signal can interrupt the wait before the child has ended; then it is simply repeated.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            error = "waitpid: " + std::string(std::strerror(errno));
            return -1;
        }
    }
    if (!WIFEXITED(status)) {
        error = args[0] + " was killed";
        return -1;
    }
    // An exit status lies between 0 and 255, so it cannot be confused with the -1 used for
    // failures here.
    return WEXITSTATUS(status);
}

// Cuts leading and trailing near-silence (keeping a few milliseconds) and brings the peak to -1 dB.
void trimAndNormalise(Pcm& pcm) {
    auto& s = pcm.samples;
    const int threshold = 500;
    auto loud = [&](std::int16_t v) { return std::abs(int(v)) > threshold; };
    const auto first = std::find_if(s.begin(), s.end(), loud);
    // Samples that never exceed the threshold are left unchanged, as there is no word to trim
    // around.
    if (first == s.end())
        return;
    // base() of the reverse iterator points one past the last loud sample, which suits the
    // exclusive end computed below.
    const auto last = std::find_if(s.rbegin(), s.rend(), loud).base();
    const std::ptrdiff_t lead = pcm.rate / 100; // 10 ms
    const std::ptrdiff_t tail = pcm.rate / 25;  // 40 ms: lets the word's end ring out
    // The margins are limited to the recording. At 22050 Hz the lead is 220 samples, so a word
    // starting at sample 100 keeps everything from 0.
    const std::ptrdiff_t begin = std::max<std::ptrdiff_t>(0, (first - s.begin()) - lead);
    const std::ptrdiff_t end = std::min<std::ptrdiff_t>(std::ptrdiff_t(s.size()), (last - s.begin()) + tail);
    std::vector<std::int16_t> kept(s.begin() + begin, s.begin() + end);
    int peak = 1;
    for (std::int16_t v : kept)
        peak = std::max(peak, std::abs(int(v)));
    // 29000 of 32767 is about -1 dB. A peak of 14500 gives gain 2; a louder one than 29000 is
    // turned down.
    const double gain = 29000.0 / peak;
    for (std::int16_t& v : kept)
        v = std::int16_t(std::lround(std::clamp(v * gain, -32767.0, 32767.0)));
    s = std::move(kept);
}

} // namespace

// Writes `voice` and `text` only when it returns true.
bool spokenWord(const std::string& constant, std::string& voice, std::string& text) {
    const bool german = constant.rfind("DeSnd", 0) == 0;
    const bool english = constant.rfind("EnSnd", 0) == 0;
    if (!german && !english)
        return false;
    // Both prefixes are five characters long, so the rest is the table key: DeSnd10 looks up 10
    // and yields "zehn".
    const auto it = words().find(constant.substr(5));
    if (it == words().end())
        return false;
    voice = german ? kGermanVoice : kEnglishVoice;
    text = german ? it->second.first : it->second.second;
    return true;
}

bool speechAvailable(std::string& error) {
    std::string runError;
    if (run({"espeak-ng", "--version"}, runError) == 0)
        return true;
    error = "espeak-ng is needed to make the spoken sounds and could not be run (" + runError +
            "); install it with scripts/setup";
    return false;
}

bool speak(const std::string& voice, const std::string& text, const std::string& outPath,
           std::string& error) {
    // The raw recording goes to a temporary file beside the output and is removed on success and
    // failure alike, before the result is judged.
    const std::string raw = outPath + ".espeak.wav";
    const int rc = run({"espeak-ng", "-v", voice, "-s", kSpeed, "-w", raw, text}, error);
    if (rc != 0) {
        // A negative rc means run has already filled in `error`; only a real exit status needs a
        // message here.
        if (rc > 0)
            error = "espeak-ng failed (status " + std::to_string(rc) + ") on \"" + text + "\"";
        std::filesystem::remove(raw);
        return false;
    }
    Pcm pcm;
    const bool ok = readWav(raw, pcm, error);
    std::filesystem::remove(raw);
    if (!ok)
        return false;
    trimAndNormalise(pcm);
    // Catches a valid WAV whose data chunk holds no samples.
    if (pcm.samples.empty()) {
        error = "espeak-ng produced no sound for \"" + text + "\"";
        return false;
    }
    return writeWav(outPath, pcm, error);
}

} // namespace assetgen
