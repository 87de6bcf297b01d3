#pragma once

// Codes of the glyph images a task row is drawn from. Digits 0-9 are their own codes (20-29 in red,
// 30-39 in green); the named ones below are the signs. PLUS to DIVIDE are also the operator values the
// task managers hand to their renderer.
namespace GlyphCode {

// The colour a glyph row was last drawn in (0 while it is empty).
inline constexpr int COLOR_NORMAL = 1;
inline constexpr int COLOR_RED = 2;
inline constexpr int COLOR_GREEN = 3;

inline constexpr int QUESTION = 10;
inline constexpr int PLUS = 11;
inline constexpr int MINUS = 12;
inline constexpr int MULTIPLY = 13;
inline constexpr int DIVIDE = 14;
inline constexpr int EQUALS = 15;
inline constexpr int MINUS_RED = 16;
inline constexpr int MINUS_GREEN = 17;
inline constexpr int COMMA = 40;
inline constexpr int COMMA_RED = 41;
inline constexpr int COMMA_GREEN = 42;
inline constexpr int BRACKET_LEFT = 1000;
inline constexpr int BRACKET_RIGHT = 1001;

} // namespace GlyphCode
