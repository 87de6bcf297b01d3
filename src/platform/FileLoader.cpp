/*
 * Reads a packaged file inside load() itself, but stores the bytes and sends the event from a task
 * posted to the Runtime. The task holds a weak pointer and a request number, and does nothing if
 * the loader is gone or has been asked for another file.
 */
#include "platform/FileLoader.h"
#include "platform/Trace.h"

#include "platform/Assets.h"
#include "platform/Runtime.h"
#include "platform/internal/BoundedRead.h"

#include <cerrno>
#include <cstring>
#include <iostream>

namespace platform {

namespace {
// A packaged file is at most a few MB; this keeps a wrong path from reading a disk into memory.
constexpr std::size_t kMaxFileBytes = 16u << 20;
} // namespace

FileLoader::FileLoader() : mSelf(std::make_shared<FileLoader*>(this)) {}

FileLoader::~FileLoader() = default;

void FileLoader::load(const std::string& relativePath) {
    // Two calls in a row get numbers 1 and 2; the first task then finds 2 in mRequest and drops
    // its result.
    std::uint64_t request = ++mRequest;
    mPath = relativePath;
    mBytes.clear();

    // Stays false for a path that does not resolve, which also ends in ioError.
    bool ok = false;
    ByteArray bytes;
    if (auto full = Assets::resolve(relativePath)) {
        std::string text;
        const std::string problem = readRegularFile(full->string(), kMaxFileBytes, kMaxFileBytes, text);
        bytes.assign(text.begin(), text.end());
        ok = problem.empty();
        if (!ok)
            platform::warn() << "cannot load packaged file " << *full << ": " << problem << "\n";
    }

    Runtime* rt = Runtime::current();
    if (!rt) {
        platform::warn() << "cannot load packaged file \"" << relativePath
                         << "\": no main loop to report to\n";
        // Neither event is sent in this case, and bytes() stays empty.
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
        // Comes last because a handler may start another load or destroy the loader.
        loader->dispatchEvent(e);
    });
}

} // namespace platform
