#include "platform/SharedObject.h"
#include "platform/Trace.h"
#include "platform/internal/ThreadCheck.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <limits>
#include <map>
#include <mutex>
#include <optional>

namespace platform {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* kProgram = "arithmetic-trainer";

std::mutex gMutex;
std::optional<fs::path> gDataDirectory;
std::map<std::string, std::shared_ptr<SharedObject>> gOpen;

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

bool writeAll(int fd, const std::string& text) {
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

// Reads a whole file. nullopt with errno set when it cannot be opened or read.
std::optional<std::string> readFile(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::string text;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            int error = errno;
            ::close(fd);
            errno = error;
            return std::nullopt;
        }
        if (n == 0)
            break;
        text.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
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
    std::error_code ec;
    fs::create_directories(mPath.parent_path(), ec);
    if (ec) {
        platform::warn() << "cannot create the data folder " << mPath.parent_path() << ": " << ec.message()
                         << "; progress will not be saved\n";
    }
    auto text = readFile(mPath);
    if (!text) {
        if (errno == ENOENT)
            return; // a new store
        moveDamagedFileAside("cannot be read: " + errnoText(errno));
        return;
    }
    std::string reason;
    try {
        json parsed = json::parse(*text, signedIntegers);
        if (parsed.is_object()) {
            mData = std::move(parsed);
            return;
        }
        reason = "does not hold a JSON object";
    } catch (const json::exception& e) {
        reason = std::string("is not valid JSON (") + e.what() + ")";
    }
    moveDamagedFileAside(reason);
}

bool SharedObject::moveDamagedFileAside(const std::string& reason) {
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
                         << " and started the store empty\n";
        mDamagedFileInPlace = false;
        return true;
    }
    platform::warn() << "store " << mPath << " " << reason << "; it could not be moved aside ("
                     << errnoText(error) << "), so it will not be overwritten; starting the store empty\n";
    mDamagedFileInPlace = true;
    return false;
}

bool SharedObject::flush() {
    PLATFORM_CHECK_MAIN_THREAD("SharedObject::flush");
    if (mDamagedFileInPlace && !moveDamagedFileAside("was damaged when opened")) {
        platform::warn() << "store " << mPath << " not saved: the damaged file is still in the way\n";
        return false;
    }
    if (!mData.is_object()) {
        platform::warn() << "store " << mPath << " not saved: its data is not an object\n";
        return false;
    }
    const fs::path dir = mPath.parent_path();
    std::error_code ec;
    fs::create_directories(dir, ec);

    std::string text = mData.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
    // The temporary file sits next to the store: rename is atomic only within one file system.
    std::string tmp = mPath.string() + ".tmp-XXXXXX";
    std::string step = "create a temporary file";
    int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    int error = 0;
    if (fd < 0) {
        error = errno;
    } else {
        bool ok = true;
        if (ok && !writeAll(fd, text))
            step = "write", ok = false;
        if (ok && ::fsync(fd) != 0)
            step = "sync", ok = false;
        if (!ok)
            error = errno;
        if (::close(fd) != 0 && ok)
            step = "close", error = errno, ok = false;
        if (ok && ::rename(tmp.c_str(), mPath.c_str()) != 0)
            step = "rename", error = errno, ok = false;
        if (!ok)
            ::unlink(tmp.c_str());
    }
    if (error != 0) {
        platform::warn() << "store " << mPath << " not saved: cannot " << step << " in " << dir << ": "
                         << errnoText(error) << "; the previous file is unchanged\n";
        return false;
    }
    syncDirectory(dir);
    return true;
}

fs::path SharedObject::keepAside() {
    PLATFORM_CHECK_MAIN_THREAD("SharedObject::keepAside");
    auto text = readFile(mPath);
    if (!text) {
        platform::warn() << "store " << mPath << " not kept aside: " << errnoText(errno) << "\n";
        return {};
    }
    std::string time = timestamp();
    for (int n = 1; n < 1000; ++n) {
        fs::path copy = asideName(mPath, ".kept-", time, n);
        int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST)
            continue;
        bool ok = fd >= 0 && writeAll(fd, *text) && ::fsync(fd) == 0;
        int error = errno;
        if (fd >= 0 && ::close(fd) != 0 && ok)
            ok = false, error = errno;
        if (!ok) {
            if (fd >= 0)
                ::unlink(copy.c_str());
            platform::warn() << "store " << mPath << " not kept aside: cannot write " << copy << ": "
                             << errnoText(error) << "\n";
            return {};
        }
        syncDirectory(mPath.parent_path());
        platform::warn() << "kept a copy of store " << mPath << " as " << copy << "\n";
        return copy;
    }
    platform::warn() << "store " << mPath << " not kept aside: too many copies from this second\n";
    return {};
}

} // namespace platform
