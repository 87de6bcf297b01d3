// The drag-and-drop tasks: number cards 1 to 10 (the numeral with as many dots, for counting), the
// question card and the signs between the cards.

#include "Art.h"
#include "Palette.h"

#include <algorithm>
#include <string>

namespace assetgen {

namespace {

constexpr int kCard = 200;

// The inset of 5 leaves room for the outer half of the 8 wide border, which would otherwise be cut
// off at the image's edge.
void card(Canvas& c, bool dashed) {
    c.roundedRect(5, 5, kCard - 10, kCard - 10, 30);
    c.fillPreserve(dashed ? palette::kCream.withAlpha(0.6) : palette::kCream);
    if (dashed) {
        const double dash[] = {18, 12};
        cairo_set_dash(c.cr(), dash, 2, 0);
    }
    c.stroke(palette::kButton, 8);
    // The dash pattern is context state that outlasts the stroke, so it is cleared to keep later
    // strokes solid.
    cairo_set_dash(c.cr(), nullptr, 0, 0);
}

// Expects n from 1 to 10, as there are two rows of dots at most.
void numberCard(Canvas& c, int n) {
    card(c, false);
    c.text(std::to_string(n), palette::kFontBold, 112, kCard / 2.0, 80, palette::kInk);
    // The dots in rows of five, like fingers on a hand.
    const int rows = n > 5 ? 2 : 1;
    for (int i = 0; i < n; ++i) {
        const int row = i / 5;
        // Each row is centred by its own count. For n = 7 the second row has 2 dots, at x 86.5 and
        // 113.5, under five running from 46 to 154.
        const int inRow = (row == 0) ? std::min(n, 5) : n - 5;
        const double x = kCard / 2.0 + (i % 5 - (inRow - 1) / 2.0) * 27;
        const double y = rows == 1 ? 156 : 146 + row * 26;
        c.circle(x, y, 10);
        c.fill(palette::kButtonDown);
    }
}

// The upright is centred on the image's height, so a plus needs its bar at half of that: 40 in an
// image 80 high.
void signLines(Canvas& c, std::initializer_list<double> ys, bool vertical) {
    const double m = c.width() / 2.0;
    for (double y : ys)
        c.line(m - 32, y, m + 32, y, palette::kInk, 18);
    if (vertical)
        c.line(m, c.height() / 2.0 - 32, m, c.height() / 2.0 + 32, palette::kInk, 18);
}

} // namespace

void addDragDropArt(ArtCatalogue& art) {
    // The lambda takes n by value because it is stored in the catalogue and outlives the loop
    // variable.
    for (int n = 1; n <= 10; ++n)
        art["ImgD" + std::to_string(n)] = {kCard, kCard, [n](Canvas& c) { numberCard(c, n); }};
    art["ImgQuestion2"] = {kCard, kCard, [](Canvas& c) {
                               card(c, true);
                               c.text("?", palette::kFontBold, 130, kCard / 2.0, kCard / 2.0,
                                      palette::kButton);
                           }};
    art["ImgPlus2"] = {100, 80, [](Canvas& c) { signLines(c, {40}, true); }};
    art["ImgMinus2"] = {100, 80, [](Canvas& c) { signLines(c, {40}, false); }};
    art["ImgEqual"] = {100, 62, [](Canvas& c) { signLines(c, {17, 45}, false); }};
}

} // namespace assetgen
