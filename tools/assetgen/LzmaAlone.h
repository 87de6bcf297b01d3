#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

// Compresses bytes into the legacy ".lzma" container (lzma_alone), the form the game's
// uncompress("lzma") reads. False with `error` set when liblzma refuses.
bool compressLzmaAlone(std::string_view input, std::vector<std::uint8_t>& output, std::string& error);

} // namespace assetgen
