/*
 * Checks that what platform::compress packs, platform::uncompress restores, that streams written
 * by other tools can be read, and that damaged or oversized input is refused. sample() supplies
 * repeatable data, while zlibZeros() and lzmaZeros() drive zlib and liblzma directly, so the size
 * limit is tested without going through compress(). A refusal is an optional without a value plus
 * a message on stderr. The tests read that message by capturing stderr round the single call they
 * check, and each capture is closed before the next one starts.
 */
#include "platform/ByteArray.h"

#include <gtest/gtest.h>
#include <lzma.h>
#include <zlib.h>

#include <functional>

#include <algorithm>
#include <random>
#include <string>

using platform::ByteArray;
namespace CompressionAlgorithm = platform::CompressionAlgorithm;

namespace {

ByteArray sample(std::size_t size) {
    ByteArray data(size);
    // The fixed seed gives the same bytes on every run, so a failing size can be reproduced.
    std::mt19937 rng(7);
    // Half text-like, half noise: both compressible and not.
    for (std::size_t i = 0; i < size; ++i)
        data[i] = i % 2 ? static_cast<std::uint8_t>('a' + i % 7) : rng() & 0xff;
    return data;
}

TEST(ByteArrayTest, RoundTripsBothMethods) {
    for (const char* method : {CompressionAlgorithm::ZLIB, CompressionAlgorithm::LZMA}) {
        // An empty original is valid: it packs to a stream, which must unpack to a present but
        // empty result. That differs from an empty packed stream, which is refused below.
        for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{300000}}) {
            SCOPED_TRACE(std::string(method) + " " + std::to_string(size));
            ByteArray data = sample(size);
            auto packed = platform::compress(data, method);
            ASSERT_TRUE(packed.has_value());
            auto unpacked = platform::uncompress(*packed, method);
            ASSERT_TRUE(unpacked.has_value());
            EXPECT_EQ(*unpacked, data);
        }
    }
}

TEST(ByteArrayTest, ReadsTheStandardContainers) {
    // "hello\n" as written by `printf 'hello\n' | xz --format=lzma` and by zlib's compress().
    const ByteArray lzmaFile = {0x5d, 0x00, 0x00, 0x80, 0x00, 0xff, 0xff, 0xff, 0xff, 0xff,
                                0xff, 0xff, 0xff, 0x00, 0x34, 0x19, 0x49, 0xee, 0x8d, 0xdd,
                                0x3d, 0x3a, 0xdf, 0xff, 0xff, 0xdd, 0x12, 0x00, 0x00};
    const ByteArray zlibStream = {0x78, 0x9c, 0xcb, 0x48, 0xcd, 0xc9, 0xc9,
                                  0xe7, 0x02, 0x00, 0x08, 0x4b, 0x02, 0x1f};
    const ByteArray hello = {'h', 'e', 'l', 'l', 'o', '\n'};
    // An optional without a value never equals a ByteArray, so a refused stream fails here without
    // being dereferenced.
    EXPECT_EQ(platform::uncompress(lzmaFile, "lzma"), hello);
    EXPECT_EQ(platform::uncompress(zlibStream, "zlib"), hello);
}

TEST(ByteArrayTest, BadInputGivesMessageAndNoResult) {
    ByteArray good = *platform::compress(sample(5000), CompressionAlgorithm::LZMA);
    // Half of the 5000 sample bytes are noise that cannot shrink, so this half still holds the
    // whole 13-byte header and the loss shows only when the input runs out.
    ByteArray truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    ByteArray flipped = good;
    // The length stays the same and four bits of one byte in the middle change, so only the
    // content can give the damage away.
    flipped[flipped.size() / 2] ^= 0x55;
    ByteArray zgood = *platform::compress(sample(5000), CompressionAlgorithm::ZLIB);
    ByteArray ztruncated(zgood.begin(), zgood.begin() + static_cast<long>(zgood.size() / 2));
    ByteArray ztrailing = zgood;
    // The stream before this byte is complete; the extra byte alone has to cause the refusal.
    ztrailing.push_back(0);

    struct Case {
        const char* what;
        ByteArray data;
        const char* method;
    };
    const Case cases[] = {
        {"lzma empty", {}, "lzma"},
        {"lzma truncated", truncated, "lzma"},
        {"lzma damaged", flipped, "lzma"},
        {"lzma garbage header", ByteArray(64, 0xff), "lzma"},
        {"zlib given lzma", good, "zlib"},
        {"zlib empty", {}, "zlib"},
        {"zlib truncated", ztruncated, "zlib"},
        {"zlib trailing bytes", ztrailing, "zlib"},
        {"unknown method", zgood, "deflate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing::internal::CaptureStderr();
        auto result = platform::uncompress(c.data, c.method);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(result.has_value());
        EXPECT_FALSE(err.empty());
        // One newline means one line of message for each failure, however many checks it passed
        // through.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
    testing::internal::CaptureStderr();
    EXPECT_FALSE(platform::compress(sample(10), "zip").has_value());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("zip"), std::string::npos);
}

// n zero bytes packed, fed to the encoder a piece at a time so that they are never held whole: zeros
// pack into a few KB, and only the reader under test makes n bytes of them.
constexpr std::size_t kPiece = 1u << 20;

// Returns an empty array on any failure, which callers must check. For 64 MB plus one byte the
// outer loop feeds 64 full pieces and then a single byte with Z_FINISH; for n = 0 it still runs
// once and writes a valid empty stream.
ByteArray zlibZeros(std::size_t n) {
    z_stream zs{};
    if (deflateInit(&zs, Z_BEST_SPEED) != Z_OK)
        return {};
    std::vector<Bytef> zeros(kPiece, 0), chunk(1u << 16);
    ByteArray out;
    int flush = Z_NO_FLUSH, rc = Z_OK;
    do {
        const std::size_t take = std::min(n, kPiece);
        n -= take;
        zs.next_in = zeros.data();
        zs.avail_in = static_cast<uInt>(take);
        flush = n == 0 ? Z_FINISH : Z_NO_FLUSH;
        // A full chunk may mean that more output is waiting, so deflate is called again with the
        // chunk emptied before new input is supplied.
        do {
            zs.next_out = chunk.data();
            zs.avail_out = static_cast<uInt>(chunk.size());
            rc = deflate(&zs, flush);
            out.insert(out.end(), chunk.data(), chunk.data() + (chunk.size() - zs.avail_out));
        } while (zs.avail_out == 0 && rc == Z_OK);
    } while (flush != Z_FINISH && rc == Z_OK);
    deflateEnd(&zs);
    // Only Z_STREAM_END says that the trailer was written; anything else would be a partial
    // stream.
    return rc == Z_STREAM_END ? out : ByteArray{};
}

// The .lzma container at the fastest preset: the library's default takes seconds on 64 MB.
ByteArray lzmaZeros(std::size_t n) {
    lzma_options_lzma options;
    lzma_stream strm = LZMA_STREAM_INIT;
    // lzma_lzma_preset returns true on failure, unlike the encoder call, which returns a status
    // code.
    if (lzma_lzma_preset(&options, 0) || lzma_alone_encoder(&strm, &options) != LZMA_OK)
        return {};
    const std::vector<std::uint8_t> zeros(kPiece, 0);
    std::vector<std::uint8_t> chunk(1u << 16);
    ByteArray out;
    lzma_action action = LZMA_RUN;
    lzma_ret rc = LZMA_OK;
    do {
        const std::size_t take = std::min(n, kPiece);
        n -= take;
        strm.next_in = zeros.data();
        strm.avail_in = take;
        action = n == 0 ? LZMA_FINISH : LZMA_RUN;
        // Finishing can take several calls even when the chunk is not full, so with LZMA_FINISH
        // the loop runs until the status is no longer LZMA_OK.
        do {
            strm.next_out = chunk.data();
            strm.avail_out = chunk.size();
            rc = lzma_code(&strm, action);
            out.insert(out.end(), chunk.data(), chunk.data() + (chunk.size() - strm.avail_out));
        } while (rc == LZMA_OK && (strm.avail_out == 0 || action == LZMA_FINISH));
    } while (action != LZMA_FINISH && rc == LZMA_OK);
    lzma_end(&strm);
    return rc == LZMA_STREAM_END ? out : ByteArray{};
}

TEST(ByteArrayTest, ResultsPastTheLimitAreRefused) {
    // A small input that would inflate past the 64 MB limit.
    constexpr std::size_t limit = 64u << 20;
    const std::vector<std::pair<const char*, std::function<ByteArray(std::size_t)>>> methods = {
        {CompressionAlgorithm::ZLIB, zlibZeros},
        {CompressionAlgorithm::LZMA, lzmaZeros},
    };
    // Exactly at the limit is still accepted (one method: the boundary check is the same in both).
    const ByteArray atLimit = zlibZeros(limit);
    ASSERT_FALSE(atLimit.empty());
    auto fits = platform::uncompress(atLimit, "zlib");
    ASSERT_TRUE(fits.has_value());
    EXPECT_EQ(fits->size(), limit);
    // Frees the 64 MB result before the larger inputs are unpacked.
    fits.reset();
    for (const auto& [method, pack] : methods) {
        SCOPED_TRACE(method);
        const ByteArray packed = pack(limit + 1);
        // An empty array here means the encoder failed; it would be refused too, but for the wrong
        // reason.
        ASSERT_FALSE(packed.empty());
        testing::internal::CaptureStderr();
        EXPECT_FALSE(platform::uncompress(packed, method).has_value());
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("larger than 64 MB"), std::string::npos) << err;
    }
}

} // namespace
