#pragma once

#include <string>

namespace assetgen {

// What the spoken asset `constant` (DeSnd1, EnSndSuccess3, ...) says, and in which espeak-ng voice;
// false for a constant that is not a spoken word.
bool spokenWord(const std::string& constant, std::string& voice, std::string& text);

// True when espeak-ng can be started; otherwise `error` says what to do.
bool speechAvailable(std::string& error);

// Speaks `text` with espeak-ng into a 16-bit mono WAV at `outPath`, with the silence espeak-ng adds
// around the word trimmed, so words chained one after another follow closely.
bool speak(const std::string& voice, const std::string& text, const std::string& outPath, std::string& error);

} // namespace assetgen
