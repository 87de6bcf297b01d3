/*
 * Packs and unpacks byte arrays held in memory, as zlib streams or as .lzma data. uncompress() and
 * compress() choose the codec from a method name. Both decoders and the LZMA encoder let the
 * library fill an output array that grows chunk by chunk, while zlib compression makes one call
 * into a buffer sized in advance. A failure writes a warning and gives an empty optional, so
 * callers never receive partial output. Unpacked results are capped in size; compressed ones are
 * not.
 */
#include "platform/ByteArray.h"
#include "platform/Trace.h"

#include <lzma.h>
#include <zlib.h>

#include <iostream>
#include <limits>
#include <string>

namespace platform {

namespace {

// Damaged headers can ask for huge dictionaries; our packaged files need a few MiB.
constexpr std::uint64_t kLzmaMemoryLimit = 256ull << 20;
constexpr std::size_t kChunk = 64 * 1024;
// What we uncompress is a worker's code of a few hundred KB; a small damaged or hostile input must not
// inflate into gigabytes.
constexpr std::size_t kMaxUncompressed = 64u << 20;

void reportTooLarge(const char* what, const char* method) {
    platform::warn() << what << " (" << method << "): the result would be larger than "
                     << (kMaxUncompressed >> 20) << " MB; refused\n";
}

std::optional<ByteArray> zlibInflate(const ByteArray& data) {
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) {
        platform::warn() << "uncompress (zlib): cannot start the decoder\n";
        return std::nullopt;
    }
    // zlib counts input in uInt; anything this large is past the output limit anyway.
    if (data.size() > std::numeric_limits<uInt>::max()) {
        // The decoder is already initialised here, so each early return has to release its state.
        // Past this check the cast of the size to uInt loses nothing.
        inflateEnd(&zs);
        reportTooLarge("uncompress", "zlib");
        return std::nullopt;
    }
    ByteArray out;
    zs.next_in = const_cast<Bytef*>(data.data());
    zs.avail_in = static_cast<uInt>(data.size());
    int rc = Z_OK;
    while (rc == Z_OK) {
        // Checked before growing, so out never exceeds the limit by more than one chunk. Exactly
        // 64 MiB still passes, which lets a stream of that length take another turn and report its
        // end.
        if (out.size() > kMaxUncompressed) {
            inflateEnd(&zs);
            reportTooLarge("uncompress", "zlib");
            return std::nullopt;
        }
        std::size_t used = out.size();
        out.resize(used + kChunk);
        zs.next_out = out.data() + used;
        zs.avail_out = static_cast<uInt>(kChunk);
        rc = inflate(&zs, Z_NO_FLUSH);
        // Keeps just the bytes produced. For a 100000-byte result the first turn fills 65536; the
        // second leaves avail_out at 31072, so the size becomes 65536 + 34464 = 100000.
        out.resize(used + (kChunk - zs.avail_out));
        // Out of input before the end of the stream: truncated.
        if (rc == Z_BUF_ERROR || (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0))
            rc = Z_BUF_ERROR;
    }
    // msg may be null, and a std::string must not be built from a null pointer.
    std::string error = zs.msg ? zs.msg : "";
    std::size_t trailing = zs.avail_in;
    inflateEnd(&zs);
    // The turn that crosses the limit may also end the stream, and then the check inside the loop
    // is not reached again.
    if (out.size() > kMaxUncompressed) {
        reportTooLarge("uncompress", "zlib");
        return std::nullopt;
    }
    if (rc != Z_STREAM_END) {
        platform::warn() << "uncompress (zlib): damaged or truncated data"
                         << (error.empty() ? "" : " (" + error + ")") << "\n";
        return std::nullopt;
    }
    if (trailing != 0) {
        platform::warn() << "uncompress (zlib): " << trailing << " bytes after the end of the stream\n";
        return std::nullopt;
    }
    return out;
}

std::optional<ByteArray> zlibDeflate(const ByteArray& data) {
    // compressBound gives the worst-case size, so one call is enough. compress2 then overwrites
    // size with the length really written, and out is cut to it.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    ByteArray out(size);
    if (compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), Z_BEST_COMPRESSION) !=
        Z_OK) {
        platform::warn() << "compress (zlib): failed\n";
        return std::nullopt;
    }
    out.resize(size);
    return out;
}

const char* lzmaMessage(lzma_ret rc) {
    switch (rc) {
    case LZMA_MEM_ERROR:
        return "out of memory";
    case LZMA_MEMLIMIT_ERROR:
        return "the header asks for too much memory";
    case LZMA_FORMAT_ERROR:
        return "not .lzma data";
    case LZMA_OPTIONS_ERROR:
        return "unsupported options in the header";
    case LZMA_DATA_ERROR:
        return "damaged data";
    case LZMA_BUF_ERROR:
        return "truncated data";
    default:
        return "error";
    }
}

// Runs an initialised stream over all of data; a result of more than `limit` bytes is refused.
std::optional<ByteArray> lzmaRun(lzma_stream& strm, const ByteArray& data, const char* what,
                                 std::size_t limit) {
    // Takes over the caller's stream: lzma_end is called on every way out, so callers must not end
    // it again.
    ByteArray out;
    strm.next_in = data.data();
    strm.avail_in = data.size();
    lzma_ret rc = LZMA_OK;
    while (rc == LZMA_OK) {
        if (out.size() > limit) {
            lzma_end(&strm);
            reportTooLarge(what, "lzma");
            return std::nullopt;
        }
        std::size_t used = out.size();
        out.resize(used + kChunk);
        strm.next_out = out.data() + used;
        strm.avail_out = kChunk;
        // All input is supplied up front, hence LZMA_FINISH from the first call. Truncated input
        // stops making progress, which liblzma soon reports as LZMA_BUF_ERROR, ending the loop.
        rc = lzma_code(&strm, LZMA_FINISH);
        out.resize(used + (kChunk - strm.avail_out));
    }
    std::size_t trailing = strm.avail_in;
    lzma_end(&strm);
    if (out.size() > limit) {
        reportTooLarge(what, "lzma");
        return std::nullopt;
    }
    if (rc != LZMA_STREAM_END) {
        platform::warn() << what << " (lzma): " << lzmaMessage(rc) << "\n";
        return std::nullopt;
    }
    if (trailing != 0) {
        platform::warn() << what << " (lzma): " << trailing << " bytes after the end of the stream\n";
        return std::nullopt;
    }
    return out;
}

std::optional<ByteArray> lzmaDecode(const ByteArray& data) {
    lzma_stream strm = LZMA_STREAM_INIT;
    // The memory limit is applied once the header has been read, so exceeding it shows up in
    // lzmaRun, not here.
    lzma_ret rc = lzma_alone_decoder(&strm, kLzmaMemoryLimit);
    if (rc != LZMA_OK) {
        platform::warn() << "uncompress (lzma): cannot start the decoder: " << lzmaMessage(rc) << "\n";
        return std::nullopt;
    }
    return lzmaRun(strm, data, "uncompress", kMaxUncompressed);
}

std::optional<ByteArray> lzmaEncode(const ByteArray& data) {
    lzma_options_lzma options;
    lzma_stream strm = LZMA_STREAM_INIT;
    // lzma_lzma_preset returns true on failure, unlike the lzma_ret calls.
    if (lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT) || lzma_alone_encoder(&strm, &options) != LZMA_OK) {
        platform::warn() << "compress (lzma): cannot start the encoder\n";
        return std::nullopt;
    }
    // No size can exceed this limit, so the checks in lzmaRun never refuse compressed output.
    return lzmaRun(strm, data, "compress", std::numeric_limits<std::size_t>::max());
}

} // namespace

std::optional<ByteArray> uncompress(const ByteArray& data, std::string_view algorithm) {
    if (algorithm == CompressionAlgorithm::ZLIB)
        return zlibInflate(data);
    if (algorithm == CompressionAlgorithm::LZMA)
        return lzmaDecode(data);
    platform::warn() << "uncompress: unknown method \"" << algorithm << "\" (known: zlib, lzma)\n";
    return std::nullopt;
}

std::optional<ByteArray> compress(const ByteArray& data, std::string_view algorithm) {
    if (algorithm == CompressionAlgorithm::ZLIB)
        return zlibDeflate(data);
    if (algorithm == CompressionAlgorithm::LZMA)
        return lzmaEncode(data);
    platform::warn() << "compress: unknown method \"" << algorithm << "\" (known: zlib, lzma)\n";
    return std::nullopt;
}

} // namespace platform
