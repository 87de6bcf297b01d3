/*
 * Reads handwritten digits from UNIPEN text, plain or .Z compressed, and converts their strokes to
 * board coordinates at a chosen size, place and point rate. readUnipen loads the whole text first,
 * through gzip if needed, then walks it line by line, adding points to the newest stroke of the
 * newest sample. toBoardStrokes takes one such sample and works on it without touching files.
 * Unreadable or malformed files end in a runtime_error that names the path, unusable options in an
 * invalid_argument.
 */
#include "PenData.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program; it passes our environment on to gzip.
extern char** environ;

namespace pendata {

namespace {

[[noreturn]] void fail(const std::string& path, const std::string& what) {
    throw std::runtime_error("pen data " + path + ": " + what);
}

// Closes a descriptor when it goes out of scope.
struct Fd {
    // -1 means that nothing is held.
    int fd = -1;
    ~Fd() {
        if (fd >= 0)
            ::close(fd);
    }
    void close() {
        if (fd >= 0)
            ::close(fd);
        // Without the reset the destructor would close the number again, and by then it could
        // belong to another open file.
        fd = -1;
    }
};

// Unpacks a .Z file by running `gzip -dc -- path` and reading its standard output. The path is one
// argument of the list, so nothing in it can change the command.
std::string unpack(const std::string& path) {
    int ends[2];
    // Close-on-exec keeps both pipe ends out of the child. The copy that dup2 makes as its
    // standard output does not carry the flag, so that one survives.
    if (::pipe2(ends, O_CLOEXEC) != 0)
        fail(path, std::string("cannot make a pipe: ") + std::strerror(errno));
    Fd readEnd{ends[0]}, writeEnd{ends[1]};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, writeEnd.fd, STDOUT_FILENO);
    // gzip's own messages are dropped; a failure is seen from the exit status.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = "gzip", decompress = "-dc", endOfOptions = "--", file = path;
    char* argv[] = {program.data(), decompress.data(), endOfOptions.data(), file.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, "gzip", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number instead of setting errno.
    if (spawned != 0)
        fail(path, std::string("cannot run gzip: ") + std::strerror(spawned));
    // While the parent holds a write end, read never reports the end of the data and the loop
    // below would hang.
    writeEnd.close();

    std::string text;
    char buffer[65536];
    for (;;) {
        // Reading comes before waiting: gzip blocks once the pipe is full, so waiting first could
        // deadlock on a large file. An interrupted read is tried again.
        const ssize_t n = ::read(readEnd.fd, buffer, sizeof buffer);
        if (n > 0) {
            text.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    // If reading stopped early, closing this end makes gzip's next write fail instead of blocking
    // for ever, so the wait below can finish.
    readEnd.close();
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // Death by a signal and any non-zero status both discard the text, so partial output is never
    // returned.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(path, "gzip could not unpack it");
    return text;
}

// The whole text of the file, unpacked when it starts with the .Z magic.
std::string load(const std::string& path) {
    std::error_code ignored;
    // Opening a folder for reading can succeed on Linux and fail only later, so it is caught here.
    // A missing path gives false and is reported by the open below.
    if (std::filesystem::is_directory(path, ignored))
        fail(path, "is a folder, not a file");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        fail(path, std::string("cannot open: ") + std::strerror(errno));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        fail(path, "cannot read");
    // The casts matter where char is signed: the byte 0x9D would compare as -99.
    if (text.size() >= 2 && static_cast<unsigned char>(text[0]) == 0x1F &&
        static_cast<unsigned char>(text[1]) == 0x9D)
        return unpack(path);
    return text;
}

bool startsWith(const std::string& line, const char* keyword) {
    return line.rfind(keyword, 0) == 0;
}

} // namespace

std::vector<Sample> readUnipen(const std::string& path) {
    const std::string text = load(path);
    std::vector<Sample> samples;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    // While this is true, the newest sample exists and its last stroke is open: .PEN_DOWN requires
    // a segment and adds the stroke, and .SEGMENT is refused until .PEN_UP. Adding a point relies
    // on that when it uses back() twice.
    bool penDown = false;
    auto malformed = [&](const std::string& what) {
        fail(path, "line " + std::to_string(lineNumber) + ": " + what);
    };

    while (std::getline(lines, line)) {
        ++lineNumber;
        // getline leaves the carriage return of Windows line ends in place.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos)
            continue;
        if (line[first] != '.') {
            if (!penDown)
                malformed("a point outside a stroke");
            std::istringstream numbers(line);
            double x = 0, y = 0;
            std::string rest;
            // The second read has to fail: "10 20" is a point, while "10" and "10 20 30" are
            // refused.
            if (!(numbers >> x >> y) || (numbers >> rest))
                malformed("not an \"x y\" point");
            samples.back().strokes.back().push_back({x, y});
        } else if (startsWith(line, ".SEGMENT")) {
            if (penDown)
                malformed("a segment inside a stroke");
            const std::size_t open = line.find('"');
            const std::size_t close = open == std::string::npos ? open : line.find('"', open + 1);
            // The closing quote must be two places after the opening one, so "7" passes and "" or
            // "12" does not. The npos test comes first and protects the indexing.
            if (close == std::string::npos || close != open + 2 || line[open + 1] < '0' ||
                line[open + 1] > '9')
                malformed("a segment without a digit label");
            // The writer stays -1 unless a .COMMENT line with two leading numbers follows.
            samples.push_back(Sample{line[open + 1] - '0', -1, {}});
        } else if (startsWith(line, ".COMMENT")) {
            // label, writer, sample index
            std::istringstream fields(line.substr(8));
            int label = 0, writer = 0;
            if (!samples.empty() && fields >> label >> writer)
                samples.back().writer = writer;
        } else if (startsWith(line, ".PEN_DOWN")) {
            if (samples.empty())
                malformed("a stroke before the first segment");
            if (penDown)
                malformed("a stroke inside a stroke");
            samples.back().strokes.emplace_back();
            penDown = true;
        } else if (startsWith(line, ".PEN_UP")) {
            if (!penDown)
                malformed("a pen-up without a stroke");
            penDown = false;
        }
        // Other keywords (.INCLUDE, .LEXICON, .HIERARCHY, .DT ...) say nothing about the strokes.
    }
    if (penDown)
        malformed("the last stroke is not ended");
    return samples;
}

std::vector<Stroke> toBoardStrokes(const Sample& sample, const FeedOptions& options) {
    // Written as a negated comparison so that NaN is refused as well.
    if (!(options.height > 0) || !std::isfinite(options.height))
        throw std::invalid_argument("pen data: the height must be a positive number");
    if (!(options.rate > 0) || !std::isfinite(options.rate))
        throw std::invalid_argument("pen data: the rate must be a positive number");

    // The limits start inside out, so the first point sets all four. If they are still inside out
    // afterwards, the sample has no points and the result is empty.
    double minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
    for (const Stroke& stroke : sample.strokes) {
        for (const Point& p : stroke) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    }
    std::vector<Stroke> out;
    if (minX > maxX)
        return out;
    // A digit without height (a flat dash) is scaled by its width instead; a single dot keeps its size.
    const double extent = maxY > minY ? maxY - minY : maxX - minX;
    // A digit 400 units high with a wanted height of 100 gets the scale 0.25, applied to both axes
    // so its shape is kept.
    const double scale = extent > 0 ? options.height / extent : 1.0;
    const double midX = (minX + maxX) / 2, midY = (minY + maxY) / 2;
    auto toBoard = [&](double x, double y) {
        // The y axis is flipped: at scale 0.25, a point 200 units above the middle in tablet terms
        // lands at centreY - 50.
        return Point{options.centreX + (x - midX) * scale, options.centreY - (y - midY) * scale};
    };

    for (const Stroke& stroke : sample.strokes) {
        Stroke points;
        // Converted before subtracting, so an empty stroke gives -1 instead of a huge unsigned
        // number; the loop then stops at once and the stroke is left out.
        const double last = static_cast<double>(stroke.size()) - 1;
        for (long k = 0;; ++k) {
            // The position in tablet samples of the k-th point in time.
            const double u = static_cast<double>(k) * TABLET_RATE / options.rate;
            if (u > last)
                break;
            const std::size_t i = static_cast<std::size_t>(u);
            const double f = u - static_cast<double>(i);
            const Point& a = stroke[i];
            // When u lands exactly on the last sample, f is 0 and there is no next one to read.
            const Point& b = f > 0 ? stroke[i + 1] : a;
            const Point p = toBoard(a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f);
            // A resting pen repeats its position; repeats are dropped, so neighbouring points of a
            // stroke always differ.
            if (points.empty() || p.x != points.back().x || p.y != points.back().y)
                points.push_back(p);
        }
        if (!points.empty())
            out.push_back(std::move(points));
    }
    return out;
}

} // namespace pendata
