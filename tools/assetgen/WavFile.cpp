/*
 * Converts between samples in memory and WAV files, handling the little-endian fields byte by byte
 * so the host's byte order does not matter. writeWav builds the complete file in memory and writes
 * it in one go. readWav loads the whole file and walks its chunks until it has seen a format and
 * then the data. toPcm16 turns float samples into the 16-bit form that Pcm holds.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace assetgen {

namespace {

void put16(std::vector<unsigned char>& out, std::uint16_t v) {
    out.push_back(v & 0xFF);
    out.push_back(v >> 8);
}

void put32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back((v >> (8 * i)) & 0xFF);
}

// The top byte is widened to unsigned first, because shifting it as an int could run into the sign
// bit.
std::uint32_t get32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint16_t get16(const unsigned char* p) {
    return std::uint16_t(p[0] | (p[1] << 8));
}

} // namespace

bool writeWav(const std::string& path, const Pcm& pcm, std::string& error) {
    const std::uint32_t dataBytes = std::uint32_t(pcm.samples.size() * 2);
    std::vector<unsigned char> out;
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own first 8 bytes, hence 36 rather than the full 44 bytes of
    // header. 100 samples give 200 data bytes, 236 here and a file of 244.
    put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, std::uint32_t(pcm.rate));
    // Bytes per second, followed by bytes per frame and bits per sample; all three follow from
    // 16-bit mono.
    put32(out, std::uint32_t(pcm.rate * 2));
    put16(out, 2);
    put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(out, dataBytes);
    for (std::int16_t s : pcm.samples)
        put16(out, std::uint16_t(s));

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
    // Closing flushes the buffer, so the check after it also notices a write that fails late, such
    // as on a full disk.
    file.close();
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

// On failure `pcm` may already hold the file's rate, so its contents count only when the result is
// true.
bool readWav(const std::string& path, Pcm& pcm, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open " + path;
        return false;
    }
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)),
                                           std::istreambuf_iterator<char>());
    // The length is tested first, so the comparisons never read past the end of a short file.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = path + " is not a WAV file";
        return false;
    }
    int channels = 0;
    int bits = 0;
    bool haveFormat = false;
    std::size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const unsigned char* chunk = bytes.data() + pos;
        // Streaming writers leave the size of the last chunk open (0 or all ones): take what is there.
        std::size_t size = get32(chunk + 4);
        const std::size_t available = bytes.size() - pos - 8;
        // Limiting the size to what remains also keeps the sample loop below within the file.
        if (size > available || (size == 0 && std::memcmp(chunk, "data", 4) == 0))
            size = available;
        // Offsets count from the chunk's 8 byte header: format tag at 8, channels at 10, rate at
        // 12, bits at 22. Longer format chunks are accepted and their extra bytes ignored.
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            if (get16(chunk + 8) != 1)
                break;
            channels = get16(chunk + 10);
            pcm.rate = int(get32(chunk + 12));
            bits = get16(chunk + 22);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0 && haveFormat) {
            if (bits != 16 || channels < 1)
                break;
            // Division drops an incomplete last frame: 10 bytes of stereo make 2 frames of 4
            // bytes.
            const std::size_t frames = size / (2 * std::size_t(channels));
            pcm.samples.resize(frames);
            // Steps a whole frame at a time and reads its first sample, which picks the first
            // channel.
            for (std::size_t i = 0; i < frames; ++i)
                pcm.samples[i] = std::int16_t(get16(chunk + 8 + i * 2 * std::size_t(channels)));
            return true;
        }
        // Chunks are padded to an even length that the size field does not count, so an odd size
        // skips one more byte.
        pos += 8 + size + (size & 1);
    }
    error = path + " is not 16-bit PCM";
    return false;
}

// Scales by 32767 on both sides, so -1 becomes -32767 and -32768 is never produced. Clamping first
// keeps louder samples from wrapping round to the opposite sign.
std::vector<std::int16_t> toPcm16(const std::vector<float>& samples) {
    std::vector<std::int16_t> out(samples.size());
    std::transform(samples.begin(), samples.end(), out.begin(),
                   [](float s) { return std::int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)); });
    return out;
}

} // namespace assetgen
