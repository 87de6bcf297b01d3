#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// Character and paragraph settings. Unset fields leave what is there when applied.
struct TextFormat {
    TextFormat() = default;
    TextFormat(std::string font, double size, std::uint32_t color, bool bold = false)
        : font(std::move(font)), size(size), color(color), bold(bold) {}

    std::optional<std::string> font;
    std::optional<double> size;
    std::optional<std::uint32_t> color;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    // "left", "center", "right", "justify"
    std::optional<std::string> align;
    std::optional<double> leading;
    std::optional<double> letterSpacing;
    std::optional<double> leftMargin;
    std::optional<double> rightMargin;
    std::optional<bool> kerning;

    // Copies every field o has set.
    void merge(const TextFormat& o);
};

} // namespace platform
