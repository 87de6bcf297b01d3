#include "platform/FileLoader.h"
#include "platform/Trace.h"

#include "platform/Assets.h"
#include "platform/Runtime.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

namespace platform {

namespace {
// A packaged file is at most a few MB; this keeps a wrong path from reading a disk into memory.
constexpr std::uint64_t kMaxFileBytes = 16u << 20;

// Reads a regular file of at most kMaxFileBytes. Empty when it was read, else why not: a FIFO must not
// block the main loop and a device or a huge file must not be read into memory.
std::string readAll(const std::filesystem::path& path, ByteArray& out) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::strerror(errno);
    struct stat st {};
    std::string problem;
    if (::fstat(fd, &st) != 0)
        problem = std::strerror(errno);
    else if (!S_ISREG(st.st_mode))
        problem = "not a regular file";
    else if (static_cast<std::uint64_t>(st.st_size) > kMaxFileBytes)
        problem = "larger than " + std::to_string(kMaxFileBytes) + " bytes";
    std::uint8_t buf[65536];
    while (problem.empty()) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            problem = std::strerror(errno);
        if (n <= 0)
            break;
        out.insert(out.end(), buf, buf + n);
        if (out.size() > kMaxFileBytes)
            problem = "larger than " + std::to_string(kMaxFileBytes) + " bytes";
    }
    ::close(fd);
    if (!problem.empty())
        out.clear();
    return problem;
}
} // namespace

FileLoader::FileLoader() : mSelf(std::make_shared<FileLoader*>(this)) {}

FileLoader::~FileLoader() = default;

void FileLoader::load(const std::string& relativePath) {
    std::uint64_t request = ++mRequest;
    mPath = relativePath;
    mBytes.clear();

    bool ok = false;
    ByteArray bytes;
    if (auto full = Assets::resolve(relativePath)) {
        const std::string problem = readAll(*full, bytes);
        ok = problem.empty();
        if (!ok)
            platform::warn() << "cannot load packaged file " << *full << ": " << problem << "\n";
    }

    Runtime* rt = Runtime::current();
    if (!rt) {
        platform::warn() << "cannot load packaged file \"" << relativePath
                         << "\": no main loop to report to\n";
        return;
    }
    std::weak_ptr<FileLoader*> weak = mSelf;
    rt->post([weak, request, ok, bytes = std::move(bytes)]() mutable {
        auto self = weak.lock();
        if (!self || (*self)->mRequest != request)
            return;
        FileLoader* loader = *self;
        if (ok)
            loader->mBytes = std::move(bytes);
        Event e(ok ? Event::COMPLETE : Event::IO_ERROR);
        loader->dispatchEvent(e);
    });
}

} // namespace platform
