#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

// Raw bytes: loaded files, compressed data, the name of a worker entry point.
using ByteArray = std::vector<std::uint8_t>;

// The compression methods by the names the game uses.
namespace CompressionAlgorithm {
inline constexpr const char* ZLIB = "zlib"; // the zlib stream format
inline constexpr const char* LZMA = "lzma"; // the legacy .lzma container ("LZMA alone")
} // namespace CompressionAlgorithm

// Uncompresses data written in the given format. Damaged data or an unknown method gives nullopt and
// one line on stderr.
std::optional<ByteArray> uncompress(const ByteArray& data, std::string_view algorithm);

// The inverse of uncompress, for the asset tool and tests.
std::optional<ByteArray> compress(const ByteArray& data, std::string_view algorithm);

} // namespace platform
