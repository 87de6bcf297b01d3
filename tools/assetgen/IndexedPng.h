#pragma once

#include <cairo.h>

#include <optional>
#include <vector>

namespace assetgen {

// An opaque picture of at most 256 colours as a palette PNG: it decodes to the same pixels as the
// true-colour file, with a third of the data to inflate. Nothing for any other picture.
std::optional<std::vector<unsigned char>> indexedPng(cairo_surface_t* surface);

} // namespace assetgen
