#pragma once

#include "Canvas.h"

namespace assetgen::palette {

// The edition's colours; images the game recolours are drawn in the colour they end up in, so the
// contact sheet shows them as a child sees them.
inline constexpr Rgb kBackground{0xFAE3D9};
inline constexpr Rgb kButton{0xB83B5E};
inline constexpr Rgb kButtonDown{0xF08A5D};
inline constexpr Rgb kButtonDark{0x8E2848};
inline constexpr Rgb kCream{0xFFF8EE};
inline constexpr Rgb kWhite{0xFFFFFF};

// Task glyphs: dark plum reads softer than black on the peach background; red and green are the
// judged answers.
inline constexpr Rgb kInk{0x45283C};
inline constexpr Rgb kRed{0xC43034};
inline constexpr Rgb kGreen{0x2B9348};

inline constexpr Rgb kGold{0xFFC83D};
inline constexpr Rgb kGoldEdge{0xD9890B};
inline constexpr Rgb kStarEmpty{0xFFF3EC};
inline constexpr Rgb kStarEmptyEdge{0xDDB0A6};

inline constexpr Rgb kWood{0xB7773E};
inline constexpr Rgb kWoodDark{0x7A4A22};
inline constexpr Rgb kWoodLight{0xD9A066};
inline constexpr Rgb kBirdBody{0xFF9F1C};
inline constexpr Rgb kBirdBelly{0xFFE6B0};
inline constexpr Rgb kOutline{0x3B2433};

inline constexpr const char* kFontBold = "Andika Bold";
inline constexpr const char* kFont = "Andika";

} // namespace assetgen::palette
