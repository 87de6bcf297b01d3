/*
 * Hands the whole input to liblzma's lzma_alone encoder and gathers the result in 4096-byte pieces
 * until the encoder reports the end of the stream.
 */
#include "LzmaAlone.h"

#include <lzma.h>

namespace assetgen {

bool compressLzmaAlone(std::string_view input, std::vector<std::uint8_t>& output, std::string& error) {
    lzma_options_lzma options;
    if (lzma_lzma_preset(&options, 6)) {
        error = "liblzma: preset 6 not supported";
        return false;
    }
    lzma_stream strm = LZMA_STREAM_INIT;
    lzma_ret ret = lzma_alone_encoder(&strm, &options);
    if (ret != LZMA_OK) {
        error = "liblzma: cannot start the encoder (" + std::to_string(ret) + ")";
        return false;
    }
    output.clear();
    std::uint8_t buffer[4096];
    strm.next_in = reinterpret_cast<const std::uint8_t*>(input.data());
    strm.avail_in = input.size();
    // LZMA_FINISH fits from the first call because all the input is already attached. Each round
    // appends just the bytes written: with 4000 left in avail_out, 96 are added.
    do {
        strm.next_out = buffer;
        strm.avail_out = sizeof buffer;
        ret = lzma_code(&strm, LZMA_FINISH);
        output.insert(output.end(), buffer, buffer + (sizeof buffer - strm.avail_out));
    } while (ret == LZMA_OK);
    lzma_end(&strm);
    if (ret != LZMA_STREAM_END) {
        error = "liblzma: compression failed (" + std::to_string(ret) + ")";
        return false;
    }
    return true;
}

} // namespace assetgen
