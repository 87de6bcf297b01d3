#pragma once

#include "platform/ByteArray.h"
#include "platform/EventDispatcher.h"

#include <memory>
#include <string>

namespace platform {

// Reads a packaged file (a path relative to the asset directory, see Assets) into bytes. The result
// arrives on a later frame: "complete" (bytes() then holds the file) or "ioError" (with one line on
// stderr naming the file). A loader destroyed before then delivers nothing; a second load() replaces
// the first. Main thread only.
class FileLoader : public EventDispatcher {
  public:
    FileLoader();
    ~FileLoader() override;

    void load(const std::string& relativePath);

    const ByteArray& bytes() const { return mBytes; }
    const std::string& path() const { return mPath; }

  private:
    std::string mPath;
    ByteArray mBytes;
    std::uint64_t mRequest = 0;
    // Tells queued deliveries whether the loader still exists.
    std::shared_ptr<FileLoader*> mSelf;
};

} // namespace platform
