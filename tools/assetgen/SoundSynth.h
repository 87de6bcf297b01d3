#pragma once

#include <string>
#include <vector>

namespace assetgen {

// Makes the effect sound whose file stem is `stem` (click, whoosh, ...) as float samples at `rate`;
// empty for a stem it does not know. The same stem always gives the same samples.
std::vector<float> synthesizeEffect(const std::string& stem, int rate);
// Whether `stem` has a recipe.
bool knowsEffect(const std::string& stem);

} // namespace assetgen
