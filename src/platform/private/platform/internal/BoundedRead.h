#pragma once

// Internal to the platform layer: reading files that may be anything a path can name.

#include <cstddef>
#include <string>

namespace platform {

// Reads a regular file of at most maxSize bytes into out, stopping after `limit` bytes (the whole file
// when limit >= maxSize). A FIFO or a device must not block the main loop, and a huge file must not be
// read into memory. Returns an empty string when it was read, else why not (out is then empty).
std::string readRegularFile(const std::string& path, std::size_t maxSize, std::size_t limit,
                            std::string& out);

} // namespace platform
