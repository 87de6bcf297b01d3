// Task glyphs: the digits and signs a task row is built from. Glyphs stand side by side with no gap and
// top-aligned, so every one is 131 high with the same baseline and carries its own side bearings.

#include "Art.h"
#include "Palette.h"

#include <string>

namespace assetgen {

namespace {

constexpr int kHeight = 131;
constexpr double kBaseline = 110;
constexpr double kMathAxis = 62;   // halfway up a digit: where plus, minus and friends sit
constexpr double kDigitSize = 132; // Andika Bold at this size gives 96-pixel digits
constexpr int kDigitWidth = 81;    // the font's tabular advance at that size
constexpr double kStroke = 13;     // about the digits' stem width, so signs look like the same pen
constexpr int kSignWidth = 84;
constexpr double kArm = 28;

// A thin light halo keeps the glyphs readable where they cross a busy picture; on the plain
// background it cannot be seen.
const Rgb kHalo = palette::kWhite.withAlpha(0.8);

void fontGlyph(Canvas& c, const std::string& text, Rgb colour) {
    c.textPath(text, palette::kFontBold, kDigitSize, c.width() / 2.0, kBaseline, TextAnchor::Baseline);
    c.strokePreserve(kHalo, 6);
    c.fill(colour);
}

// Strokes with the halo first so signs get the same edge as the digits.
void haloLine(Canvas& c, double x0, double y0, double x1, double y1, Rgb colour) {
    c.line(x0, y0, x1, y1, kHalo, kStroke + 6);
    c.line(x0, y0, x1, y1, colour, kStroke);
}

void haloDot(Canvas& c, double x, double y, double r, Rgb colour) {
    c.circle(x, y, r + 3);
    c.fill(kHalo);
    c.circle(x, y, r);
    c.fill(colour);
}

void minusSign(Canvas& c, Rgb colour) {
    const double m = c.width() / 2.0;
    haloLine(c, m - kArm, kMathAxis, m + kArm, kMathAxis, colour);
}

void plusSign(Canvas& c, Rgb colour) {
    const double m = c.width() / 2.0;
    c.line(m - kArm, kMathAxis, m + kArm, kMathAxis, kHalo, kStroke + 6);
    c.line(m, kMathAxis - kArm, m, kMathAxis + kArm, kHalo, kStroke + 6);
    c.line(m - kArm, kMathAxis, m + kArm, kMathAxis, colour, kStroke);
    c.line(m, kMathAxis - kArm, m, kMathAxis + kArm, colour, kStroke);
}

void equalsSign(Canvas& c, Rgb colour) {
    const double m = c.width() / 2.0;
    haloLine(c, m - kArm, kMathAxis - 14, m + kArm, kMathAxis - 14, colour);
    haloLine(c, m - kArm, kMathAxis + 14, m + kArm, kMathAxis + 14, colour);
}

// US multiplication: a cross, a little smaller than the plus so the two are not confused.
void crossSign(Canvas& c, Rgb colour) {
    const double m = c.width() / 2.0;
    const double a = 20;
    c.line(m - a, kMathAxis - a, m + a, kMathAxis + a, kHalo, kStroke + 6);
    c.line(m - a, kMathAxis + a, m + a, kMathAxis - a, kHalo, kStroke + 6);
    c.line(m - a, kMathAxis - a, m + a, kMathAxis + a, colour, kStroke);
    c.line(m - a, kMathAxis + a, m + a, kMathAxis - a, colour, kStroke);
}

void obelusSign(Canvas& c, Rgb colour) {
    const double m = c.width() / 2.0;
    haloLine(c, m - kArm, kMathAxis, m + kArm, kMathAxis, colour);
    haloDot(c, m, kMathAxis - 25, 8, colour);
    haloDot(c, m, kMathAxis + 25, 8, colour);
}

void commaGlyph(Canvas& c, Rgb colour) {
    const double x = c.width() / 2.0;
    cairo_t* cr = c.cr();
    auto tail = [&](Rgb col, double w) {
        cairo_new_path(cr);
        cairo_move_to(cr, x + 6, kBaseline - 9);
        cairo_curve_to(cr, x + 9, kBaseline + 2, x + 4, kBaseline + 12, x - 6, kBaseline + 17);
        c.stroke(col, w);
    };
    tail(kHalo, 13);
    haloDot(c, x, kBaseline - 9, 9.5, colour);
    tail(colour, 7);
}

void bracket(Canvas& c, bool left, Rgb colour) {
    const double w = c.width();
    const double outer = left ? w - 12 : 12;
    const double bulge = left ? 6 : w - 6;
    cairo_t* cr = c.cr();
    auto arc = [&](Rgb col, double lw) {
        cairo_new_path(cr);
        cairo_move_to(cr, outer, 12);
        cairo_curve_to(cr, bulge, 40, bulge, 96, outer, 124);
        c.stroke(col, lw);
    };
    arc(kHalo, 17);
    arc(colour, 11);
}

struct Tint {
    const char* suffix;
    Rgb colour;
};

} // namespace

void addGlyphArt(ArtCatalogue& art) {
    const Tint digitTints[] = {{"", palette::kInk}, {"W", palette::kRed}, {"R", palette::kGreen}};
    for (const Tint& t : digitTints) {
        for (int d = 0; d <= 9; ++d) {
            const std::string text = std::to_string(d);
            art["Img" + text + t.suffix] = {kDigitWidth, kHeight,
                                            [text, t](Canvas& c) { fontGlyph(c, text, t.colour); }};
        }
    }
    art["ImgQuestion"] = {72, kHeight, [](Canvas& c) { fontGlyph(c, "?", palette::kInk); }};

    art["ImgPlus"] = {kSignWidth, kHeight, [](Canvas& c) { plusSign(c, palette::kInk); }};
    art["ImgMinus"] = {kSignWidth, kHeight, [](Canvas& c) { minusSign(c, palette::kInk); }};
    art["ImgMinusRed"] = {kSignWidth, kHeight, [](Canvas& c) { minusSign(c, palette::kRed); }};
    art["ImgMinusGreen"] = {kSignWidth, kHeight, [](Canvas& c) { minusSign(c, palette::kGreen); }};
    art["ImgEquals"] = {kSignWidth, kHeight, [](Canvas& c) { equalsSign(c, palette::kInk); }};
    art["ImgMultiplyEN"] = {kSignWidth, kHeight, [](Canvas& c) { crossSign(c, palette::kInk); }};
    art["ImgDivideEN"] = {kSignWidth, kHeight, [](Canvas& c) { obelusSign(c, palette::kInk); }};
    // European notation: a centred dot and a colon, narrower like handwriting has them.
    art["ImgMultiply"] = {50, kHeight, [](Canvas& c) { haloDot(c, 25, kMathAxis, 9, palette::kInk); }};
    art["ImgDivide"] = {50, kHeight, [](Canvas& c) {
                            haloDot(c, 25, kMathAxis - 20, 9, palette::kInk);
                            haloDot(c, 25, kMathAxis + 20, 9, palette::kInk);
                        }};

    const Tint tints[] = {{"", palette::kInk}, {"Red", palette::kRed}, {"Green", palette::kGreen}};
    for (const Tint& t : tints) {
        const std::string s = t.suffix;
        art["ImgComma" + s] = {36, kHeight, [t](Canvas& c) { commaGlyph(c, t.colour); }};
        art["ImgDot" + s] = {36, kHeight, [t](Canvas& c) { haloDot(c, 18, kBaseline - 9, 9.5, t.colour); }};
        // The fraction bar is stretched sideways in code; only its height and colour matter.
        art["ImgFractionSeparator" + s] = {100, 8, [t](Canvas& c) {
                                               cairo_rectangle(c.cr(), 0, 0, 100, 8);
                                               c.fill(t.colour);
                                           }};
    }
    art["ImgBracketLeft"] = {44, kHeight, [](Canvas& c) { bracket(c, true, palette::kInk); }};
    art["ImgBracketRight"] = {44, kHeight, [](Canvas& c) { bracket(c, false, palette::kInk); }};
}

} // namespace assetgen
