// Backgrounds, 1880 x 1000: the 1280 x 800 design plus 300 pixels at each side and 100 above and
// below, so wide and tall screens show picture instead of bars. The design's floor line (y 780) is
// image row 880.

#include "Art.h"
#include "Palette.h"
#include "Shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace assetgen {

namespace {

constexpr int kW = 1880;
constexpr int kH = 1000;

// Repeatable scatter for decorations.
class Scatter {
  public:
    explicit Scatter(std::uint32_t seed) : mState(seed) {}
    double next() {
        mState = mState * 1664525u + 1013904223u;
        return (mState >> 8) / double(1u << 24);
    }
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

  private:
    std::uint32_t mState;
};

// The sky is shown through the edition's transform (red x1.02 + 70, green + 20, blue x1.1 - 40), which
// is applied to its pixels once at start-up; these are the colours that come out as the wanted sky.
Rgb skySource(Rgb onScreen) {
    auto ch = [](double v, double mult, double offset) {
        return std::uint32_t(std::lround(std::clamp((v - offset) / mult, 0.0, 255.0)));
    };
    return {(ch((onScreen.hex >> 16) & 0xFF, 1.02, 70) << 16) | (ch((onScreen.hex >> 8) & 0xFF, 1, 20) << 8) |
                ch(onScreen.hex & 0xFF, 1.1, -40),
            onScreen.alpha};
}

void gradient(const Canvas& c, Rgb top, Rgb bottom, double y0, double y1) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r(), top.g(), top.b());
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r(), bottom.g(), bottom.b());
    cairo_set_source(c.cr(), p);
    cairo_paint(c.cr());
    cairo_pattern_destroy(p);
}

void cloud(const Canvas& c, double x, double y, double w, Rgb colour) {
    shapes::cloudPath(c, x, y, w, w * 0.5);
    c.fill(colour);
}

void sky(Canvas& c) {
    gradient(c, skySource({0x9ED3F2}), skySource({0xEAF6FB}), 0, 900);
    const Rgb white = skySource({0xFFFFFF});
    cloud(c, 120, 150, 300, white.withAlpha(0.9));
    cloud(c, 620, 90, 220, white.withAlpha(0.85));
    cloud(c, 1050, 190, 340, white.withAlpha(0.9));
    cloud(c, 1540, 120, 240, white.withAlpha(0.85));
    cloud(c, 380, 380, 160, white.withAlpha(0.6));
    cloud(c, 1350, 420, 180, white.withAlpha(0.6));
    // Far hills, pale so the game's objects stand out in front of them.
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 820);
    for (int x = 0; x <= kW; x += 20)
        cairo_line_to(cr, x, 800 - 45 * std::sin(x / 260.0) - 25 * std::sin(x / 97.0 + 1));
    cairo_line_to(cr, kW, kH);
    cairo_line_to(cr, 0, kH);
    cairo_close_path(cr);
    c.fill(skySource({0xCFE8D6}));
}

// The ground strip under the floor line; tinted in code, so only its outline matters.
void groundStrip(Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 14);
    for (int x = 0; x <= kW; x += 10)
        cairo_line_to(cr, x, 12 + 5 * std::sin(x / 70.0) + 3 * std::sin(x / 23.0));
    cairo_line_to(cr, kW, c.height());
    cairo_line_to(cr, 0, c.height());
    cairo_close_path(cr);
    c.fill(palette::kButton);
    Scatter s(7);
    for (int x = 15; x < kW; x += 46) {
        const double h = s.range(8, 14);
        const double base = 14 + 5 * std::sin(x / 70.0);
        for (double dx : {-5.0, 0.0, 5.0})
            c.line(x, base, x + dx * 1.4, base - h + std::fabs(dx), palette::kButton, 4);
    }
}

// The edition's own background: the plain background colour (the same colour shows past its edges)
// with faint numbers and signs scattered about, too pale to compete with the buttons.
void editionBackground(Canvas& c) {
    c.setColour(palette::kBackground);
    cairo_paint(c.cr());
    // A jittered grid spreads the marks evenly: no clumps, no bare patches.
    Scatter s(2024);
    const char* marks[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "+", "\u2212", "="};
    const Rgb tones[] = {{0xF6D5C9}, {0xFCEDE6}, {0xF7DACF}};
    int i = 0;
    for (double gy = 90; gy < kH; gy += 205) {
        for (double gx = 100; gx < kW; gx += 210, ++i) {
            const double x = gx + s.range(-60, 60) + (int(gy) / 205 % 2) * 105;
            const double y = gy + s.range(-50, 50);
            const double size = s.range(70, 120);
            const Rgb tone = tones[i % 3];
            cairo_t* cr = c.cr();
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, s.range(-0.4, 0.4));
            if (i % 5 == 2) {
                c.circle(0, 0, size * 0.22);
                c.fill(tone);
            } else {
                c.text(marks[int(s.next() * 12) % 12], palette::kFontBold, size, 0, 0, tone);
            }
            cairo_restore(cr);
        }
    }
}

// Shown instead of the sky for promotional pictures: warm and festive.
void promo(Canvas& c) {
    gradient(c, {0xFFD9C7}, {0xFAE3D9}, 0, kH);
    Scatter s(99);
    for (int i = 0; i < 40; ++i) {
        const double x = s.range(0, kW);
        const double y = s.range(0, kH);
        if (i % 2 == 0) {
            shapes::roundStar(c, x, y, s.range(18, 40), palette::kGold.withAlpha(0.55),
                              palette::kGoldEdge.withAlpha(0.4), 3);
        } else {
            c.circle(x, y, s.range(8, 22));
            c.fill(Rgb{i % 4 == 1 ? 0xF08A5Du : 0xB83B5Eu, 0.25});
        }
    }
    cloud(c, 100, 700, 420, palette::kWhite.withAlpha(0.5));
    cloud(c, 1400, 660, 460, palette::kWhite.withAlpha(0.5));
}

} // namespace

void addSceneArt(ArtCatalogue& art) {
    art["ImgBg"] = {kW, kH, sky};
    art["ImgBgPromo"] = {kW, kH, promo};
    art["ImgBgBottom"] = {kW, 120, groundStrip};
    art["custom_bg_png"] = {kW, kH, editionBackground};
}

} // namespace assetgen
