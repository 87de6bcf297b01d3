#pragma once

#include <string>
#include <utility>
#include <vector>

namespace assetgen {

// Draws every image (name, PNG file) into one review sheet, each scaled to its cell with its name and
// size under it. False with `error` set when a file cannot be read or the sheet cannot be written.
bool writeContactSheet(const std::string& sheetPath,
                       const std::vector<std::pair<std::string, std::string>>& images, std::string& error);

} // namespace assetgen
