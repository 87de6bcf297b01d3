// The level screen: level buttons 1 to 14 (normal, pressed, locked), the star-level button, the
// star rows under the buttons and the halo behind them.
//
// Buttons fill a 196 x 148 face of the 216 x 192 grid cell; the star row hangs from 12 pixels above the
// face's bottom edge and still ends inside the cell. The normal and pressed faces go through the
// edition's colour transform on screen, so they are drawn in the colours that transform turns into the
// palette; the locked faces are shown as drawn.

#include "Art.h"
#include "Palette.h"
#include "Shapes.h"

#include <string>

namespace assetgen {

namespace {

constexpr int kW = 196;
constexpr int kH = 148;
constexpr double kRadius = 30;
constexpr double kBorder = 7;

enum class Look { Normal, Pressed, Locked };

struct Face {
    Rgb body;
    Rgb border;
    Rgb mark; // the number or star
    Rgb shadow;
};

Face faceFor(Look look) {
    using shapes::levelScreenSource;
    switch (look) {
    case Look::Normal:
        return {levelScreenSource(palette::kButton), levelScreenSource(palette::kButtonDark),
                levelScreenSource(palette::kWhite), levelScreenSource(palette::kButtonDark)};
    case Look::Pressed:
        // Dark on the light orange: the light number would nearly vanish there.
        return {levelScreenSource(palette::kButtonDown), levelScreenSource({0xC8603A}),
                levelScreenSource({0x7A1F3D}), levelScreenSource({0xF7B08F})};
    case Look::Locked:
        break;
    }
    return {{0xE9D0C9}, {0xD5B3AA}, {0xFBF1EE}, {0xD5B3AA}};
}

void drawFace(Canvas& c, const Face& f) {
    c.roundedRect(kBorder / 2, kBorder / 2, kW - kBorder, kH - kBorder, kRadius);
    c.fillPreserve(f.body);
    c.stroke(f.border, kBorder);
    // A light band on the upper half gives the face some depth.
    c.roundedRect(kBorder + 6, kBorder + 5, kW - 2 * kBorder - 12, kH * 0.36, kRadius - 10);
    c.fill(palette::kWhite.withAlpha(0.12));
}

void lockBadge(Canvas& c) {
    c.circle(kW - 34, kH - 34, 25);
    c.fill({0xD5B3AA});
    shapes::padlock(c, kW - 49, kH - 60, 30, {0xFBF1EE}, {0xD5B3AA});
}

void levelButton(Canvas& c, int level, Look look) {
    const Face f = faceFor(look);
    drawFace(c, f);
    const std::string text = std::to_string(level);
    const double cx = kW / 2.0 - (look == Look::Locked ? 14 : 0);
    if (look != Look::Locked)
        c.text(text, palette::kFontBold, 100, cx + 3, kH / 2.0 + 5, f.shadow);
    c.text(text, palette::kFontBold, 100, cx, kH / 2.0, f.mark);
    if (look == Look::Locked)
        lockBadge(c);
}

// The star level: a big star when won, its outline before.
void starButton(Canvas& c, Look look, bool completed) {
    const Face f = faceFor(look);
    drawFace(c, f);
    const double cx = kW / 2.0 - (look == Look::Locked ? 14 : 0);
    const double cy = kH / 2.0 + 4;
    if (completed) {
        shapes::roundStar(c, cx, cy, 58, shapes::levelScreenSource(palette::kGold),
                          shapes::levelScreenSource(palette::kGoldEdge), 4);
    } else {
        c.star(cx, cy, 52, 26);
        c.fillPreserve(f.mark.withAlpha(0.18));
        c.stroke(f.mark, 8);
    }
    if (look == Look::Locked)
        lockBadge(c);
}

// A row of three stars, `earned` of them gold.
void starRow(Canvas& c, int earned) {
    for (int i = 0; i < 3; ++i) {
        const double cx = 28 + i * 52;
        if (i < earned)
            shapes::roundStar(c, cx, 27, 25, palette::kGold, palette::kGoldEdge, 3);
        else
            shapes::roundStar(c, cx, 27, 25, palette::kStarEmpty, palette::kStarEmptyEdge, 3);
    }
}

} // namespace

void addLevelButtonArt(ArtCatalogue& art) {
    for (int level = 1; level <= 14; ++level) {
        const std::string n = std::to_string(level);
        art["ImgBtn_" + n] = {kW, kH, [level](Canvas& c) { levelButton(c, level, Look::Normal); }};
        art["ImgBtn_" + n + "_H"] = {kW, kH, [level](Canvas& c) { levelButton(c, level, Look::Pressed); }};
        if (level >= 2)
            art["ImgBtn_" + n + "_Disabled"] = {kW, kH,
                                                [level](Canvas& c) { levelButton(c, level, Look::Locked); }};
    }
    art["ImgBtn_Star"] = {kW, kH, [](Canvas& c) { starButton(c, Look::Normal, true); }};
    art["ImgBtn_Star_H"] = {kW, kH, [](Canvas& c) { starButton(c, Look::Pressed, true); }};
    art["ImgBtn_Star_Empty"] = {kW, kH, [](Canvas& c) { starButton(c, Look::Normal, false); }};
    art["ImgBtn_Star_Empty_H"] = {kW, kH, [](Canvas& c) { starButton(c, Look::Pressed, false); }};
    art["ImgBtn_Star_Disabled"] = {kW, kH, [](Canvas& c) { starButton(c, Look::Locked, false); }};

    // Placed 4 pixels up and left of the face and tinted in code: a halo of 4 pixels all round.
    art["ImgBtn_Background"] = {kW + 8, kH + 8, [](Canvas& c) {
                                    c.roundedRect(0, 0, kW + 8, kH + 8, kRadius + 4);
                                    c.fill({0xFFAAA6});
                                }};

    for (int earned = 0; earned <= 3; ++earned)
        art["ImgStars_" + std::to_string(earned)] = {160, 54, [earned](Canvas& c) { starRow(c, earned); }};
    art["ImgStar"] = {
        52, 52, [](Canvas& c) { shapes::roundStar(c, 26, 27, 25, palette::kGold, palette::kGoldEdge, 3); }};
}

} // namespace assetgen
