#include "platform/FileLoader.h"
#include "platform/Trace.h"

#include "platform/Assets.h"
#include "platform/Runtime.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

namespace platform {

namespace {
// False with errno set when the file cannot be opened or read (a folder, say).
bool readAll(const std::filesystem::path& path, ByteArray& out) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    std::uint8_t buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            int error = errno;
            ::close(fd);
            errno = error;
            return n == 0;
        }
        out.insert(out.end(), buf, buf + n);
    }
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
        ok = readAll(*full, bytes);
        if (!ok)
            platform::warn() << "cannot load packaged file " << *full << ": " << std::strerror(errno) << "\n";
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
