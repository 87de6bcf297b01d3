#include "platform/SharedObject.h"
#include "platform/Trace.h"
#include "platform/internal/ThreadCheck.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

namespace platform {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* kProgram = "arithmetic-trainer";
// A store is a few KB; anything near this is not one of ours, and reading it would cost the start-up.
constexpr std::size_t kMaxStoreBytes = 16u << 20;
// Our stores nest four deep; dumping deeper content recurses and could overflow the stack.
constexpr int kMaxDepth = 64;
// Beside each store: the last content the game accepted or wrote.
constexpr const char* kBackupSuffix = ".backup";

std::mutex gMutex;
std::optional<fs::path> gDataDirectory;
std::map<std::string, std::shared_ptr<SharedObject>> gOpen;
// Data folders already reported as unusable: one line per folder, not one per store.
std::set<std::string> gReportedFolders;
std::atomic<int> gOpenFailure{0};
std::atomic<int> gWriteFailure{0};
// The one file name the injected failures apply to; empty: every file.
std::mutex gFailureMutex;
std::string gFailureFile;

// The injected errno value for opening or writing `file`, or 0.
int injectedFailure(const std::atomic<int>& failure, const fs::path& file) {
    const int error = failure.load();
    if (error == 0)
        return 0;
    std::lock_guard lock(gFailureMutex);
    return gFailureFile.empty() || file.filename() == gFailureFile ? error : 0;
}

std::string errnoText(int error) {
    return std::strerror(error);
}

std::string envValue(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

fs::path defaultDataDirectory() {
    std::string dir = envValue("ARITHMETIC_TRAINER_DATA_DIR");
    if (!dir.empty())
        return dir;
    // XDG: a relative XDG_DATA_HOME is invalid and is ignored.
    std::string xdg = envValue("XDG_DATA_HOME");
    if (!xdg.empty() && fs::path(xdg).is_absolute())
        return fs::path(xdg) / kProgram;
    std::string home = envValue("HOME");
    if (home.empty()) {
        if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir)
            home = pw->pw_dir;
    }
    if (home.empty())
        home = ".";
    return fs::path(home) / ".local" / "share" / kProgram;
}

bool validName(const std::string& name) {
    return !name.empty() && name.front() != '.' &&
           name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

// "20250314-093005": when a file was kept aside, readable in a file listing.
std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// The n-th candidate for an aside name: <file><tag><time>, then <file><tag><time>-2, -3, ...
fs::path asideName(const fs::path& file, const std::string& tag, const std::string& time, int n) {
    std::string name = file.string() + tag + time;
    if (n > 1)
        name += "-" + std::to_string(n);
    return name;
}

// Renames without ever replacing an existing file. Returns 0 or an errno value.
int renameNoReplace(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    int error = errno;
    if (error != EINVAL && error != ENOSYS)
        return error;
    // File systems without RENAME_NOREPLACE: check, then rename.
    if (::access(to.c_str(), F_OK) == 0)
        return EEXIST;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

bool writeAll(int fd, const std::string& text, const fs::path& file) {
    if (int injected = injectedFailure(gWriteFailure, file)) {
        errno = injected;
        return false;
    }
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// What reading a store's file found.
struct ReadResult {
    enum Kind { Ok, Missing, Unreadable, Damaged } kind = Ok;
    std::string text;   // Ok: the content
    int error = 0;      // Unreadable: errno
    std::string reason; // Damaged: why it is not a store
};

const char* fileKind(mode_t mode) {
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a regular file";
}

// Reads a whole store file, bounded: a FIFO must not block the start-up and a device or a huge file must
// not be read into memory. Without `follow`, a symbolic link is unreadable (ELOOP).
ReadResult readFile(const fs::path& path, bool follow = true) {
    ReadResult r;
    int fd = -1;
    if (int injected = injectedFailure(gOpenFailure, path))
        errno = injected;
    else
        fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW));
    if (fd < 0) {
        r.error = errno;
        r.kind = r.error == ENOENT ? ReadResult::Missing : ReadResult::Unreadable;
        // A socket (or a device without a driver) cannot even be opened: still not a store file.
        if (r.error == ENXIO) {
            r.kind = ReadResult::Damaged;
            r.reason = "is not a regular file, not a store file";
        }
        return r;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        r.error = errno;
        r.kind = ReadResult::Unreadable;
    } else if (!S_ISREG(st.st_mode)) {
        r.kind = ReadResult::Damaged;
        r.reason = std::string("is ") + fileKind(st.st_mode) + ", not a store file";
    } else if (static_cast<std::uint64_t>(st.st_size) > kMaxStoreBytes) {
        r.kind = ReadResult::Damaged;
        r.reason = "is " + std::to_string(st.st_size) + " bytes, more than a store may hold (" +
                   std::to_string(kMaxStoreBytes) + ")";
    }
    if (r.kind != ReadResult::Ok) {
        ::close(fd);
        return r;
    }
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            r.error = errno;
            r.kind = ReadResult::Unreadable;
            break;
        }
        if (n == 0)
            break;
        r.text.append(buf, static_cast<std::size_t>(n));
        // It grew while we read it.
        if (r.text.size() > kMaxStoreBytes) {
            r.kind = ReadResult::Damaged;
            r.reason =
                "is more than " + std::to_string(kMaxStoreBytes) + " bytes, more than a store may hold";
            break;
        }
    }
    ::close(fd);
    if (r.kind != ReadResult::Ok)
        r.text.clear();
    return r;
}

// Why a file that exists cannot be read, for a line on stderr.
std::string unreadable(int error) {
    if (error == ELOOP)
        return "is a symbolic link, which is not followed";
    return "cannot be read (" + errnoText(error) + ")";
}

// When this process started, on the real-time clock: a temporary file older than that belongs to a writer
// that has died. The kernel keeps the start on the boot-time clock (in clock ticks), so the age of the
// process is measured there. Before the first call by a process that cannot read /proc: its first use.
timespec processStart() {
    timespec now{}, boot{};
    clock_gettime(CLOCK_REALTIME, &now);
    clock_gettime(CLOCK_BOOTTIME, &boot);
    std::ifstream in("/proc/self/stat");
    std::string stat;
    std::getline(in, stat);
    std::size_t close = stat.rfind(')');
    if (close != std::string::npos) {
        std::istringstream fields(stat.substr(close + 1));
        std::string field;
        // Field 22 is the start time; the text after ')' begins with field 3.
        for (int i = 3; i <= 22 && fields >> field; ++i) {
        }
        const long ticks = ::sysconf(_SC_CLK_TCK);
        if (fields && ticks > 0) {
            const unsigned long long started = std::strtoull(field.c_str(), nullptr, 10);
            const long double age =
                (boot.tv_sec + boot.tv_nsec / 1e9L) - static_cast<long double>(started) / ticks;
            const long double start = (now.tv_sec + now.tv_nsec / 1e9L) - std::max(age, 0.0L);
            timespec t{};
            t.tv_sec = static_cast<time_t>(start);
            t.tv_nsec = static_cast<long>((start - t.tv_sec) * 1e9L);
            return t;
        }
    }
    static const timespec firstUse = now;
    return firstUse;
}

bool before(const timespec& a, const timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// The names mkostemp gives our temporary files: <store file>.tmp- and six letters or digits.
bool isTemporaryOf(const std::string& entry, const std::string& storeFile) {
    const std::string prefix = storeFile + ".tmp-";
    if (entry.size() != prefix.size() + 6 || entry.compare(0, prefix.size(), prefix) != 0)
        return false;
    return std::all_of(entry.begin() + static_cast<std::ptrdiff_t>(prefix.size()), entry.end(),
                       [](unsigned char c) { return std::isalnum(c); });
}

void syncDirectory(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// The parser gives non-negative integers the unsigned type; we keep everything that was written as an
// int signed so that a value compares the same before and after a round trip.
bool signedIntegers(int, json::parse_event_t event, json& parsed) {
    if (event == json::parse_event_t::value && parsed.is_number_unsigned()) {
        auto v = parsed.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            parsed = static_cast<std::int64_t>(v);
        }
    }
    return true;
}

// A valid UTF-8 sequence starting at text[i]: its length, or 0.
std::size_t utf8Length(const std::string& text, std::size_t i) {
    auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = at(i);
    if (c < 0x80)
        return 1;
    std::size_t n = 0;
    unsigned char lo = 0x80, hi = 0xBF; // the range of the second byte
    if (c >= 0xC2 && c <= 0xDF)
        n = 2;
    else if (c >= 0xE0 && c <= 0xEF)
        n = 3, lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
    else if (c >= 0xF0 && c <= 0xF4)
        n = 4, lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
    else
        return 0;
    if (i + n > text.size() || at(i + 1) < lo || at(i + 1) > hi)
        return 0;
    for (std::size_t k = 2; k < n; ++k) {
        if (at(i + k) < 0x80 || at(i + k) > 0xBF)
            return 0;
    }
    return n;
}

// The text with every byte that does not belong to a valid UTF-8 sequence replaced by U+FFFD.
std::string validUtf8(const std::string& text, std::size_t& replaced) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = utf8Length(text, i);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            ++replaced;
            ++i;
        } else {
            out.append(text, i, n);
            i += n;
        }
    }
    return out;
}

// A store's text parsed: the object, or why it is not one. Content the program cannot hold (bytes that are
// not UTF-8, nesting past the limit) is repaired, and said so in `repairs`, so that one stray value does
// not cost the rest of the store.
struct Parsed {
    bool ok = false;
    json data;
    std::string reason;  // not ok: why
    std::string repairs; // ok: what was replaced or dropped, empty when nothing was
};

Parsed parseStore(const std::string& raw) {
    Parsed result;
    std::size_t replaced = 0;
    const std::string text = validUtf8(raw, replaced);
    std::set<std::string> tooDeepUnder;
    std::string topKey;
    auto callback = [&](int depth, json::parse_event_t event, json& parsed) {
        if (event == json::parse_event_t::key && depth == 1)
            topKey = parsed.get<std::string>();
        if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) &&
            depth >= kMaxDepth) {
            tooDeepUnder.insert(topKey);
            return false; // the parser leaves out this value and all it holds
        }
        return signedIntegers(depth, event, parsed);
    };
    try {
        json parsed = json::parse(text, callback);
        if (!parsed.is_object()) {
            result.reason = tooDeepUnder.empty()
                                ? "does not hold a JSON object"
                                : "is nested more than " + std::to_string(kMaxDepth) + " levels deep";
            return result;
        }
        result.ok = true;
        result.data = std::move(parsed);
    } catch (const json::exception& e) {
        result.reason = std::string("is not valid JSON (") + e.what() + ")";
        return result;
    }
    std::ostringstream repairs;
    if (replaced > 0)
        repairs << " " << replaced << (replaced == 1 ? " byte that is" : " bytes that are")
                << " not UTF-8 replaced with U+FFFD;";
    for (const std::string& key : tooDeepUnder)
        repairs << " content nested more than " << kMaxDepth << " levels deep under \"" << key
                << "\" dropped;";
    result.repairs = repairs.str();
    return result;
}

// Writes `text` to a temporary file beside `target`, syncs it and renames it over `target`. Returns 0 or
// the errno value, with the step that failed in `step`.
int replaceFile(const fs::path& target, const std::string& text, std::string& step) {
    // The temporary file sits next to the target: rename is atomic only within one file system.
    std::string tmp = target.string() + ".tmp-XXXXXX";
    step = "create a temporary file";
    int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0)
        return errno;
    int error = 0;
    bool ok = true;
    if (!writeAll(fd, text, target))
        step = "write", ok = false;
    if (ok && ::fsync(fd) != 0)
        step = "sync", ok = false;
    if (!ok)
        error = errno;
    if (::close(fd) != 0 && ok)
        step = "close", error = errno, ok = false;
    if (ok && ::rename(tmp.c_str(), target.c_str()) != 0)
        step = "rename", error = errno, ok = false;
    if (!ok)
        ::unlink(tmp.c_str());
    return error;
}

} // namespace

SharedObject::SharedObject(std::string name, fs::path path)
    : mName(std::move(name)), mPath(std::move(path)) {}

SharedObject::~SharedObject() = default;

fs::path SharedObject::dataDirectory() {
    std::lock_guard lock(gMutex);
    return gDataDirectory ? *gDataDirectory : defaultDataDirectory();
}

void SharedObject::setDataDirectory(const fs::path& directory) {
    std::lock_guard lock(gMutex);
    if (directory.empty()) {
        gDataDirectory.reset();
    } else {
        std::error_code ec;
        fs::path absolute = fs::absolute(directory, ec);
        gDataDirectory = ec ? directory : absolute;
    }
}

void SharedObject::clearCache() {
    std::lock_guard lock(gMutex);
    gOpen.clear();
    gReportedFolders.clear();
}

void SharedObject::failForTesting(Step step, int error, const std::string& fileName) {
    {
        std::lock_guard lock(gFailureMutex);
        gFailureFile = fileName;
    }
    (step == Step::Open ? gOpenFailure : gWriteFailure).store(error);
}

bool SharedObject::lockDataDirectory(std::string* problem) {
    static int held = -1;
    if (held >= 0)
        return true;
    auto refuse = [&](const std::string& why) {
        if (problem)
            *problem = why;
        return false;
    };
    const fs::path dir = dataDirectory();
    std::error_code ec;
    fs::create_directories(dir, ec);
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0) {
        const int error = errno;
        return refuse("the data folder " + dir.string() +
                      " cannot be used: " + (ec ? ec.message() : errnoText(error)));
    }
    if (!S_ISDIR(st.st_mode))
        return refuse("the data folder " + dir.string() + " cannot be used: it is not a folder");
    const fs::path file = dir / (std::string(kProgram) + ".lock");
    // Never through a link: a planted one would have us create a file wherever it points, and lock that
    // file rather than the folder's. O_NONBLOCK: a FIFO in its place must not hang the start.
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | flags, 0644);
    // flock needs no write access: a lock file left by another user, or a folder of that name, locks as
    // well when opened for reading.
    if (fd < 0 && errno != ENOENT && errno != ELOOP)
        fd = ::open(file.c_str(), O_RDONLY | flags);
    if (fd < 0) {
        const int error = errno;
        // Nothing there and nothing can be made: the folder cannot be written, so neither copy can save
        // over the other.
        if (error == ENOENT)
            return true;
        struct stat link {};
        const bool found = ::lstat(file.c_str(), &link) == 0;
        if (found && S_ISLNK(link.st_mode))
            return refuse("the lock file " + file.string() +
                          " is a symbolic link, which is not followed; remove it to start");
        // A socket cannot be opened at all: name it, not the system's "no such device".
        if (found && !S_ISREG(link.st_mode) && !S_ISDIR(link.st_mode))
            return refuse("the lock file " + file.string() + " is " + fileKind(link.st_mode) +
                          ", not a regular file; remove it to start");
        // Something there that cannot even be opened would let two copies in.
        return refuse("the lock file " + file.string() + " cannot be opened: " + errnoText(error));
    }
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        return refuse("the lock file " + file.string() + " cannot be examined: " + errnoText(error));
    }
    if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
        ::close(fd);
        return refuse("the lock file " + file.string() + " is " + fileKind(st.st_mode) +
                      ", not a regular file; remove it to start");
    }
    // Advisory and released by the kernel when the process ends, however it ends. On some network file
    // systems flock does not lock across machines; two copies there are not caught.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return refuse("already running with this data folder (" + dir.string() + ")");
        return true;
    }
    held = fd; // kept open for the life of the process
    return true;
}

std::shared_ptr<SharedObject> SharedObject::getLocal(const std::string& name) {
    PLATFORM_CHECK_MAIN_THREAD("SharedObject::getLocal");
    if (!validName(name)) {
        platform::warn() << "shared object name \"" << name
                         << "\" refused: it must not be empty, start with '.', or contain '/' or '\\'\n";
        return nullptr;
    }
    fs::path path = dataDirectory() / (name + ".json");
    std::lock_guard lock(gMutex);
    auto& slot = gOpen[path.string()];
    if (!slot) {
        slot.reset(new SharedObject(name, path));
        slot->load();
    }
    return slot;
}

void SharedObject::load() {
    const fs::path dir = mPath.parent_path();
    mOnDisk = serialized();
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        refuseWrites(ec.value());
        if (gReportedFolders.insert(dir.string()).second) {
            platform::warn() << "the data folder " << dir << " cannot be used: " << ec.message()
                             << "; progress will not be saved\n";
        }
        return;
    }
    removeStaleTemporaryFiles();
    readBackup();
    ReadResult file = readFile(mPath);
    switch (file.kind) {
    case ReadResult::Missing:
        // A new store, or one lost between a restore's writes: the backup holds the last good save.
        startFromBackup("");
        return;
    case ReadResult::Unreadable:
        // A healthy store the user cannot read now (permissions, a failing disk) is no reason to lose it.
        refuseWrites(file.error);
        platform::warn() << "store " << mPath << " cannot be read: " << errnoText(file.error)
                         << "; it is left as it is, and this run uses defaults and saves nothing to it\n";
        return;
    case ReadResult::Damaged:
        startFromBackup(file.reason);
        return;
    case ReadResult::Ok:
        break;
    }
    Parsed parsed = parseStore(file.text);
    if (!parsed.ok) {
        startFromBackup(parsed.reason);
        return;
    }
    mData = std::move(parsed.data);
    if (parsed.repairs.empty()) {
        // The backup waits for the owner's checks (accept()).
        mOnDisk = serialized();
        mOnDiskRead = true;
        return;
    }
    platform::warn() << "store " << mPath << " repaired:" << parsed.repairs << " the rest is kept\n";
    // As for any repair: the file as found is kept, then the repaired store replaces it.
    keepAside();
    save();
}

void SharedObject::readBackup() {
    ReadResult file = readFile(backupPath(), false);
    switch (file.kind) {
    case ReadResult::Missing:
        mBackupState = BackupState::Absent;
        return;
    case ReadResult::Unreadable:
        mBackupState = BackupState::Unreadable;
        mBackupProblem = unreadable(file.error);
        return;
    case ReadResult::Damaged:
        mBackupState = BackupState::Damaged;
        mBackupProblem = file.reason;
        return;
    case ReadResult::Ok:
        break;
    }
    Parsed parsed = parseStore(file.text);
    if (!parsed.ok) {
        mBackupState = BackupState::Damaged;
        mBackupProblem = parsed.reason;
        return;
    }
    mBackupState = BackupState::Good;
    mBackup = std::move(parsed.data);
}

void SharedObject::startFromBackup(const std::string& reason) {
    const bool missing = reason.empty();
    if (mBackupState == BackupState::Good) {
        mData = mBackup;
        // The store file is whole again at once: a start after this one finds it.
        if (missing) {
            platform::warn() << "store " << mPath << " is missing; started it from its backup "
                             << backupPath() << "\n";
            save();
        } else if (moveDamagedFileAside(reason, "from its backup " + backupPath().string())) {
            save();
        }
        return;
    }
    if (missing) {
        if (mBackupState != BackupState::Absent)
            platform::warn() << "store " << mPath << " is missing" << backupFate()
                             << "; started the store empty\n";
        return;
    }
    moveDamagedFileAside(reason, "empty" + backupFate());
}

std::string SharedObject::backupFate() {
    const fs::path backup = backupPath();
    switch (mBackupState) {
    case BackupState::Good:
        return {};
    case BackupState::Absent:
        return "; it has no backup";
    case BackupState::Unreadable:
        mBackupRefused = true;
        return "; its backup " + backup.string() + " " + mBackupProblem +
               ", so it is left as it is and not written over during this run";
    case BackupState::Damaged:
        break;
    }
    // Both damaged: the backup too is kept for whoever can mend it by hand, before anything replaces it.
    const std::string time = timestamp();
    int error = 0;
    fs::path aside;
    for (int n = 1; n < 1000; ++n) {
        aside = asideName(backup, ".corrupt-", time, n);
        error = renameNoReplace(backup, aside);
        if (error != EEXIST)
            break;
    }
    if (error == 0)
        return "; its backup " + backup.string() + " " + mBackupProblem + "; kept it as \"" + aside.string() +
               "\"";
    mBackupRefused = true;
    return "; its backup " + backup.string() + " " + mBackupProblem + " and could not be moved aside (" +
           errnoText(error) + "), so it is not written over during this run";
}

void SharedObject::removeStaleTemporaryFiles() {
    const std::string storeFile = mPath.filename().string();
    const timespec started = processStart();
    std::error_code ec;
    for (fs::directory_iterator it(mPath.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path entry = it->path();
        const std::string name = entry.filename().string();
        if (!isTemporaryOf(name, storeFile) && !isTemporaryOf(name, storeFile + kBackupSuffix))
            continue;
        struct stat st {};
        if (::lstat(entry.c_str(), &st) == 0 && S_ISREG(st.st_mode) && before(st.st_mtim, started))
            ::unlink(entry.c_str());
    }
}

bool SharedObject::moveDamagedFileAside(const std::string& reason, const std::string& startedFrom) {
    std::string time = timestamp();
    int error = 0;
    fs::path aside;
    for (int n = 1; n < 1000; ++n) {
        aside = asideName(mPath, ".corrupt-", time, n);
        error = renameNoReplace(mPath, aside);
        if (error != EEXIST)
            break;
    }
    if (error == 0) {
        platform::warn() << "store " << mPath << " " << reason << "; kept it as " << aside
                         << " and started the store " << startedFrom << "\n";
        mDamagedFileInPlace = false;
        return true;
    }
    if (!mRetrying || !mDamagedFileInPlace) {
        platform::warn() << "store " << mPath << " " << reason << "; it could not be moved aside ("
                         << errnoText(error) << "), so it will not be overwritten; starting the store "
                         << startedFrom << "\n";
    }
    mDamagedFileInPlace = true;
    return false;
}

bool SharedObject::flush() {
    PLATFORM_CHECK_MAIN_THREAD("SharedObject::flush");
    mBackupAllowed = true;
    return save();
}

void SharedObject::accept() {
    PLATFORM_CHECK_MAIN_THREAD("SharedObject::accept");
    mBackupAllowed = true;
    // Quietly: a folder this run cannot write is reported when a write is asked for, if ever.
    if (mOnDiskRead && mSaveError == 0 && serialized() == mOnDisk)
        writeBackup(mOnDisk, false);
}

bool SharedObject::save() {
    if (mWritesRefused)
        return false; // reported once, when it was decided
    if (mSafetyCopyOwed) {
        keepAside();
        if (mSafetyCopyOwed)
            return false; // keepAside said why
    }
    if (mDamagedFileInPlace && !moveDamagedFileAside("was damaged when opened")) {
        if (!mRetrying)
            platform::warn() << "store " << mPath << " not saved: the damaged file is still in the way\n";
        mSaveError = EEXIST;
        return false;
    }
    if (!mData.is_object()) {
        platform::warn() << "store " << mPath << " not saved: its data is not an object\n";
        mSaveError = EINVAL;
        return false;
    }
    const fs::path dir = mPath.parent_path();
    std::error_code ec;
    fs::create_directories(dir, ec);

    const std::string text = serialized();
    std::string step;
    const int error = replaceFile(mPath, text, step);
    if (error != 0) {
        // A retry that fails as the last attempt did has nothing new to say.
        if (!mRetrying || error != mSaveError) {
            const bool existed = ::access(mPath.c_str(), F_OK) == 0;
            platform::warn() << "store " << mPath << " not saved: cannot " << step << " in " << dir << ": "
                             << errnoText(error)
                             << (existed ? "; the previous file is unchanged\n"
                                         : "; nothing was saved yet\n");
        }
        mSaveError = error;
        return false;
    }
    syncDirectory(dir);
    mSaveError = 0;
    mOnDisk = text;
    mOnDiskRead = true;
    writeBackup(text);
    return true;
}

fs::path SharedObject::backupPath() const {
    return mPath.string() + kBackupSuffix;
}

std::string SharedObject::serialized() const {
    return mData.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

void SharedObject::writeBackup(const std::string& text, bool report) {
    if (!mBackupAllowed || mBackupRefused)
        return;
    const fs::path backup = backupPath();
    // Unchanged backups are not written again: a start reads it instead.
    ReadResult current = readFile(backup, false);
    if (current.kind == ReadResult::Ok && current.text == text) {
        mBackupOwed = false;
        return;
    }
    // It may hold the only good copy of the player's progress.
    if (current.kind == ReadResult::Unreadable) {
        mBackupRefused = true;
        mBackupOwed = false;
        platform::warn() << "store " << mPath << ": its backup " << backup << " " << unreadable(current.error)
                         << ", so it is left as it is and not written over during this run\n";
        return;
    }
    std::string step;
    const int error = replaceFile(backup, text, step);
    if (error == 0) {
        syncDirectory(mPath.parent_path());
        mBackupOwed = false;
        return;
    }
    // The store itself is saved: a missing backup costs only the protection against later damage.
    if (report && !mBackupOwed) {
        platform::warn() << "store " << mPath << ": its backup " << backup << " not written: cannot " << step
                         << ": " << errnoText(error) << "\n";
    }
    mBackupOwed = mBackupOwed || report;
}

bool SharedObject::retry() {
    mRetrying = true;
    bool saved = true;
    if (mSaveError != 0 || serialized() != mOnDisk)
        saved = save();
    else if (mBackupOwed)
        writeBackup(mOnDisk);
    mRetrying = false;
    return saved && !mBackupOwed;
}

bool SharedObject::retryFailedSaves() {
    PLATFORM_CHECK_MAIN_THREAD("SharedObject::retryFailedSaves");
    std::vector<std::shared_ptr<SharedObject>> stores;
    {
        std::lock_guard lock(gMutex);
        for (const auto& [path, so] : gOpen) {
            if (so && so->retryPending())
                stores.push_back(so);
        }
    }
    bool allSaved = true;
    for (const auto& so : stores)
        allSaved &= so->retry();
    return allSaved;
}

void SharedObject::flushAll() {
    PLATFORM_CHECK_MAIN_THREAD("SharedObject::flushAll");
    std::vector<std::shared_ptr<SharedObject>> stores;
    {
        std::lock_guard lock(gMutex);
        for (const auto& [path, so] : gOpen) {
            if (so && ((!so->mWritesRefused && (so->mSaveError != 0 || so->serialized() != so->mOnDisk)) ||
                       so->mBackupOwed))
                stores.push_back(so);
        }
    }
    for (const auto& so : stores) {
        // The last chance: said even when it fails as before.
        if (!so->retry() && so->mSaveError != 0) {
            const bool existed = ::access(so->mPath.c_str(), F_OK) == 0;
            platform::warn() << "store " << so->mPath
                             << " not saved at the end of the run: " << errnoText(so->mSaveError)
                             << (existed ? "; the previous file is unchanged\n" : "; nothing was saved\n");
        }
    }
}

void SharedObject::refuseWrites(int error) {
    mWritesRefused = true;
    mSaveError = error;
}

fs::path SharedObject::keepAside() {
    PLATFORM_CHECK_MAIN_THREAD("SharedObject::keepAside");
    ReadResult file = readFile(mPath);
    if (file.kind == ReadResult::Missing) {
        mSafetyCopyOwed = false;
        return {}; // nothing to protect
    }
    if (file.kind != ReadResult::Ok) {
        refuseWrites(file.kind == ReadResult::Unreadable ? file.error : EIO);
        platform::warn() << "store " << mPath << " cannot be copied aside ("
                         << (file.kind == ReadResult::Unreadable ? errnoText(file.error) : file.reason)
                         << "); it will not be overwritten during this run\n";
        return {};
    }
    std::string time = timestamp();
    for (int n = 1; n < 1000; ++n) {
        fs::path copy = asideName(mPath, ".kept-", time, n);
        int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST)
            continue;
        bool ok = fd >= 0 && writeAll(fd, file.text, mPath) && ::fsync(fd) == 0;
        int error = errno;
        if (fd >= 0 && ::close(fd) != 0 && ok)
            ok = false, error = errno;
        if (!ok) {
            if (fd >= 0)
                ::unlink(copy.c_str());
            // Writing over the only copy of the player's progress is not an option; the next flush tries
            // the copy again.
            const bool repeated = mRetrying && mSafetyCopyOwed && error == mSaveError;
            mSafetyCopyOwed = true;
            mSaveError = error;
            const bool full = error == ENOSPC || error == EDQUOT || error == EFBIG;
            if (!repeated) {
                platform::warn() << "store " << mPath << ": no safety copy could be made ("
                                 << errnoText(error) << ")"
                                 << (full ? "; progress will not be saved until space is freed\n"
                                          : "; it will not be overwritten until a copy can be made\n");
            }
            return {};
        }
        mSafetyCopyOwed = false;
        syncDirectory(mPath.parent_path());
        platform::warn() << "kept a copy of store " << mPath << " as " << copy << "\n";
        return copy;
    }
    refuseWrites(EEXIST);
    platform::warn() << "store " << mPath
                     << " not kept aside: too many copies from this second; it will not be overwritten "
                        "during this run\n";
    return {};
}

} // namespace platform
