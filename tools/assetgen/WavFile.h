#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

// 16-bit mono PCM, the one audio format the generator writes.
struct Pcm {
    int rate = 44100;
    std::vector<std::int16_t> samples;
};

// False with `error` set when the file cannot be written.
bool writeWav(const std::string& path, const Pcm& pcm, std::string& error);
// Reads a 16-bit PCM WAV (mono or the first channel of several); false with `error` set otherwise.
bool readWav(const std::string& path, Pcm& pcm, std::string& error);

// Float samples in [-1, 1] to 16-bit, clipping what lies outside.
std::vector<std::int16_t> toPcm16(const std::vector<float>& samples);

} // namespace assetgen
